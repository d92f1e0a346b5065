#pragma once
// A row of the routing editor's list of links by final destination: the final destination, the link's target's name and
// the target.

#include "platform/kivora/CLinkListRow.h"

class CFinalDestinationLink : public CLinkListRow
{
    DECLARE_SMART_CLASS(CFinalDestinationLink)

public:
    CFinalDestinationLink() = default;

    const CString& GetFinalDestinationString() const { return m_item; }
    void SetFinalDestinationString(const CString& text) { m_item = text; }
};
