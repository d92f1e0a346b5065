#pragma once
// An availability profile: the periods of the model run in which the objects that use it are available.

#include "platform/kivora/CDataProfile.h"

class CAvailabilityProfile : public CDataProfile
{
    DECLARE_SMART_DYNCREATE(CAvailabilityProfile)
};
