#pragma once
// An arrival profile: how the entities of the demand lines that follow it arrive over the model run.

#include "platform/kivora/CDataProfile.h"

class CDemandProfile : public CDataProfile
{
    DECLARE_SMART_DYNCREATE(CDemandProfile)
};
