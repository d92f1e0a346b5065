/*
 * Extends the node sheet with a parameters page and a target rules page. Transfers go through
 * HostNodeSheet first and reach the two added pages only when it does not answer 0; the links
 * provider is given the sheet's document before the parameters page that uses it is filled. The
 * Show and Enable methods work the other way, letting a page switch tabs and refresh controls on
 * its neighbours.
 */
#include "host/HostDirectionModifierSheet.h"

#include "platform/kivora/Direction_Modifier.h"
#include "platform/pellix/CGenericObjectArray.h"

namespace KivoraHost {

HostDirectionModifierSheet::HostDirectionModifierSheet()
    : HostNodeSheet(Pages::LinksAndFinalDestinations, false, &m_parametersPage),
      m_parametersPage(&m_linksProvider, &m_changeEntityType)
{
    // The parameters page edits the modifiers' profile, condition use and restrictions.
    RemovePage(&GetAvailabilityPage());
    // AddPage appends, so this tab follows those already in the sheet.
    AddPage(&m_targetRulesPage);
}

// Null for the availability index matches the page's removal in the constructor, so callers have
// to test the result.
CPropertyPage* HostDirectionModifierSheet::GetPropertyPage(PageIndex index)
{
    if (index == e_main) return &m_parametersPage;
    if (index == e_availability) return nullptr;
    return HostNodeSheet::GetPropertyPage(index);
}

int HostDirectionModifierSheet::TransObjectData(CGenericObject* object, int direction)
{
    const int answer = HostNodeSheet::TransObjectData(object, direction);
    auto* modifier = dynamic_cast<Direction_Modifier*>(object);
    // An object of another class ends here with the base's answer, the added pages untouched.
    if (answer == 0 || modifier == nullptr) return answer;
    m_linksProvider.SetDocument(GetDocument());
    m_parametersPage.TransObjectData(modifier, PageTransferDirection(direction));
    // The target rules page alone decides the answer; that of the parameters page is not used.
    return m_targetRulesPage.TransObjectData(modifier, PageTransferDirection(direction));
}

int HostDirectionModifierSheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    const int answer = HostNodeSheet::TransObjectArrayData(objects, direction);
    if (answer == 0) return answer;
    m_linksProvider.SetDocument(GetDocument());
    return TransPagesArrayData(objects, direction, m_parametersPage, m_targetRulesPage);
}

void HostDirectionModifierSheet::ShowConditionalTab(bool show)
{
    ShowTab(GetConditionPage(), show);
}

void HostDirectionModifierSheet::ShowRoutingTab(bool show)
{
    ShowTab(GetLinksPage(), show);
}

void HostDirectionModifierSheet::ShowTargetRulesTab(bool show)
{
    ShowTab(m_targetRulesPage, show);
}

void HostDirectionModifierSheet::ShowFinalDestinationsTab(bool show)
{
    // The final destinations are edited one modifier at a time.
    ShowTab(GetSecondPage(), show && !m_parametersPage.GroupEdit());
}

void HostDirectionModifierSheet::UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties)
{
    GetLinksPage().GetLinkControl().UpdateLinkRoutingProperties(properties);
}

void HostDirectionModifierSheet::EnableTargetRulesControls()
{
    // MFC creates a page's window when its tab is first opened; before that there are no controls
    // to enable.
    if (m_targetRulesPage.GetSafeHwnd() != nullptr) m_targetRulesPage.DoEnableDisable();
}

void HostDirectionModifierSheet::EnableFinalDestinationsControls()
{
    GetSecondPage().GetLinkControl().DoEnableDisable();
}

void HostDirectionModifierSheet::ShowTab(CPropertyPage& page, bool show)
{
    EnablePage(&page, show);
    RedrawTabCtrl();
}

} // namespace KivoraHost
