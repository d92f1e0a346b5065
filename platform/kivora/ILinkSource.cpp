#include "platform/kivora/ILinkSource.h"

#include "platform/kivora/CLinking.h"

namespace Vantel::UI::Kivora {

CVantelUlvoLinkArray* ILinkSource::GetLinks(bool primary, int which)
{
    CLinking* linking = GetLinking(primary, which);
    return linking != nullptr ? &linking->GetLinks() : nullptr;
}

int ILinkSource::GetLinkPropertyMode(bool primary)
{
    CLinking* linking = GetLinking(primary);
    return linking != nullptr ? linking->GetLinkRoutingProperties().LinkPropertyMode : -1;
}

void ILinkSource::SetLinkPropertyMode(const CLinkRoutingProperties& properties, bool primary)
{
    if (CLinking* linking = GetLinking(primary)) linking->SetLinkRoutingProperties(properties);
}

} // namespace Vantel::UI::Kivora
