#include "platform/kivora/CGateModeProfile.h"

#include "platform/kivora/ObjectPicture.h"

IMPLEMENT_SMART_DYNCREATE(CGateModeProfile, CDataProfile, "Gate Control Profile", "Gate Control Profiles",
                          "GateModeProfile")

CGateModeProfile::CGateModeProfile() = default;

CGateModeProfile::~CGateModeProfile() = default;

int CGateModeProfile::GetLogicalId() const
{
    return e_pictureGateModeProfile;
}
