#pragma once
// Imported data's a supply type that the project does not hold yet, offered grey in the demand-line cells.

#include "platform/kivora/CImportPendingBase.h"

class CImportPendingSupplyType : public CImportPendingBase
{
    DECLARE_SMART_DYNCREATE(CImportPendingSupplyType)

public:
    CImportPendingSupplyType();
};
