#pragma once
// An event profile: the moments of the model run at which the objects that use it act, such as a direction
// modifier's timer or the firing of an event timer.

#include "platform/kivora/CDataProfile.h"

class CEventProfile : public CDataProfile
{
    DECLARE_SMART_DYNCREATE(CEventProfile)
};
