#pragma once
// A page's side of the graph control's data transport: the graph control asks the page about the external data file
// its graph is linked to and hands it the data read from that file.

#include "platform/mfc/CString.h"

#include <cstdint>

class CDataGraphBase;

class CDataTransportInterfaceHandler
{
public:
    virtual ~CDataTransportInterfaceHandler() = default;

    // The data read from the linked file.
    virtual void AcceptExternalData(CDataGraphBase* data) = 0;
    // Fills in the linked file's name and, where the pointers are not null, three values describing the link.
    virtual bool DataFilenameRequested(CString& filename, std::int64_t* first, std::int64_t* second,
                                       std::int64_t* third) = 0;
    virtual bool DataFilenameChanged(const CString& filename) = 0;
    virtual void GetRelinkFilename(CString& filename) = 0;
    virtual void UpdateLinkStatus(int status) = 0;
};
