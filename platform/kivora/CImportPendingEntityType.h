#pragma once
// Imported data's an entity type that the project does not hold yet, offered grey in the demand-line cells.

#include "platform/kivora/CImportPendingBase.h"

class CImportPendingEntityType : public CImportPendingBase
{
    DECLARE_SMART_DYNCREATE(CImportPendingEntityType)

public:
    CImportPendingEntityType();
};
