#pragma once
// Base of the model's profiles (demand, delays, exits, gate modes, availability): values over the model's run time.

#include "platform/kivora/CDatabaseObject.h"

class CDataProfile : public CDatabaseObject
{
    DECLARE_SMART_CLASS(CDataProfile)

protected:
    CDataProfile() = default;
};
