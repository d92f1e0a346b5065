/*
 * Supplies what is particular to entrances, namely the page's shape and its link option clicks,
 * and leaves the rest of the editing to the shared origin classes.
 */
#include "objects/CEntrancePropertySheet.h"

#include "resources/tables/OriginEditors.h"

#include "platform/mfc/MessageMap.h"

namespace {

using namespace Resources::Control;

constexpr int MaxNameLength = 255;

// The values are positional, so their order must match the members of Shape. The name limit of 255
// is passed here.
const OriginParametersPage::Shape EntranceShape = {
    Resources::Dialog::IDD_ENTRANCE_PAGE,
    IDC_ENTRANCE_NO_CHANGE,
    &Entrance::classEntrance,
    IDemandData::e_profileBasis,
    MaxNameLength,
    nullptr,
    "Please specify a routing behaviour under the Link Properties for this Entrance.",
    1,
};

} // namespace

BEGIN_MESSAGE_MAP(Entrance_Dialog, OriginPage<Entrance>)
ON_BN_CLICKED(IDC_ENTRANCE_NO_CHANGE, &Entrance_Dialog::OnClickedNoChange)
ON_BN_CLICKED(IDC_ENTRANCE_FINAL_DESTINATION, &Entrance_Dialog::OnClickedFinalDestination)
ON_BN_CLICKED(IDC_ENTRANCE_SPECIFY_LINKS, &Entrance_Dialog::OnClickedSpecifyLinks)
END_MESSAGE_MAP()

Entrance_Dialog::Entrance_Dialog(CEntityTypeProvider* provider) : OriginPage<Entrance>(EntranceShape, provider) {}

IMPLEMENT_DYNCREATE(CEntrancePropertySheet, OriginPropertySheet)
