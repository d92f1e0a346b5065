#pragma once
// A gate-control profile: in which mode a gate works during the periods of the model run.

#include "platform/kivora/CDataProfile.h"

class CGateModeProfile : public CDataProfile
{
    DECLARE_SMART_DYNCREATE(CGateModeProfile)

public:
    CGateModeProfile();
    ~CGateModeProfile() override;

    int GetLogicalId() const override;
};
