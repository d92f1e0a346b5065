#pragma once
// Imported data's an arrival profile that the project does not hold yet, offered grey in the demand-line cells.

#include "platform/kivora/CImportPendingBase.h"

class CImportPendingArrivalProfile : public CImportPendingBase
{
    DECLARE_SMART_DYNCREATE(CImportPendingArrivalProfile)

public:
    CImportPendingArrivalProfile();
};
