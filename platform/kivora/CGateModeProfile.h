#pragma once
// A gate-control profile: in which mode a gate works during the periods of the model run.

#include "platform/kivora/CDataProfile.h"
#include "platform/kivora/ObjectPicture.h"

class CGateModeProfile : public CDataProfile
{
    DECLARE_SMART_DYNCREATE(CGateModeProfile)

public:
    int GetLogicalId() const override { return e_pictureGateModeProfile; }
};
