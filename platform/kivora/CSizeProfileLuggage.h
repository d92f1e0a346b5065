#pragma once
// A size profile of the size of the luggage entities carry.

#include "platform/kivora/CSizeProfileBase.h"
#include "platform/kivora/ObjectPicture.h"

class CSizeProfileLuggage : public CSizeProfileBase
{
    DECLARE_SMART_DYNCREATE(CSizeProfileLuggage)

public:
    CSizeProfileLuggage();

    int GetLogicalId() const override { return e_pictureSizeProfileLuggage; }
    const s_SizeProfileTraits& GetTraits() const override;
    CString GetSizeProfileName() const override;
    CString GetQuantityLabel() const override;
    CString GetQuantityUnit() const override;
};
