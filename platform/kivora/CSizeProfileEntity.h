#pragma once
// A size profile of the body size of the entities of an entity type.

#include "platform/kivora/CSizeProfileBase.h"
#include "platform/kivora/ObjectPicture.h"

class CSizeProfileEntity : public CSizeProfileBase
{
    DECLARE_SMART_DYNCREATE(CSizeProfileEntity)

public:
    CSizeProfileEntity();

    int GetLogicalId() const override { return e_pictureSizeProfileEntity; }
    const s_SizeProfileTraits& GetTraits() const override;
    CString GetSizeProfileName() const override;
    CString GetQuantityLabel() const override;
    CString GetQuantityUnit() const override;
};
