#pragma once
// A delay profile: how long entities are held at a delay (a gate side, a delay point, a transit zone).

#include "platform/kivora/CDataProfile.h"

class CDelayProfile : public CDataProfile
{
    DECLARE_SMART_DYNCREATE(CDelayProfile)
};
