/*
 * Sets the shared origin page up for populated zones. A constant shape supplies the dialog, the
 * population demand basis and the texts, and the page's constructor hands it to OriginPage
 * together with the entity type provider. The message map routes the three link-option buttons to
 * handlers the page inherits, so a button added to the dialog needs an entry here.
 */
#include "objects/CPopulatedZonePropertySheet.h"

#include "resources/tables/OriginEditors.h"

#include "platform/mfc/MessageMap.h"

namespace {

using namespace Resources::Control;

const OriginParametersPage::Shape PopulatedZoneShape = {
    Resources::Dialog::IDD_POPULATED_ZONE_PAGE,
    IDC_POPULATED_ZONE_NO_CHANGE,
    &CModelPopulatedZone::classCModelPopulatedZone,
    IDemandData::e_populationBasis,
    0,
    // Not the "Multiple Populated Zones" of the group load: this is what the page shows.
    "Multiple populated zones",
    "Please specify a routing behaviour under the Link Properties for this Populated Zone.",
    1,
};

} // namespace

BEGIN_MESSAGE_MAP(CPopulatedZoneDialog, OriginPage<CModelPopulatedZone>)
ON_BN_CLICKED(IDC_POPULATED_ZONE_NO_CHANGE, &CPopulatedZoneDialog::OnClickedNoChange)
ON_BN_CLICKED(IDC_POPULATED_ZONE_FINAL_DESTINATION, &CPopulatedZoneDialog::OnClickedFinalDestination)
ON_BN_CLICKED(IDC_POPULATED_ZONE_SPECIFY_LINKS, &CPopulatedZoneDialog::OnClickedSpecifyLinks)
END_MESSAGE_MAP()

CPopulatedZoneDialog::CPopulatedZoneDialog(CEntityTypeProvider* provider)
    : OriginPage<CModelPopulatedZone>(PopulatedZoneShape, provider)
{
}

IMPLEMENT_DYNCREATE(CPopulatedZonePropertySheet, OriginPropertySheet)
