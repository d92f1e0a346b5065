#pragma once
// An exit profile: at which rates an exit lets entities leave the model during the run.

#include "platform/kivora/CDataProfile.h"

class CExitProfile : public CDataProfile
{
    DECLARE_SMART_DYNCREATE(CExitProfile)
};
