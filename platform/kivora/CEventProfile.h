#pragma once
// An event profile: when during the run an event happens, such as the firing of an event timer.

#include "platform/kivora/CDataProfile.h"

class CEventProfile : public CDataProfile
{
    DECLARE_SMART_DYNCREATE(CEventProfile)
};
