/*
 * Moves the settings of one direction modifier, or of several edited together, between the model
 * and six property pages. A single object goes through TransObjectData both ways. A group is first
 * reduced to a template of common values that fills pages, and is stored by walking the modifiers
 * and writing to each; storing requires that a group was loaded before. The target links and the
 * final destinations each have a link editor, and both exchange data through NodeRoutingTransfer.
 * Overrides for the links editor are applied only after its links are loaded.
 */
#include "objects/CDirectionModifierPropertySheet.h"

#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "routing/AvailabilityPagesTransfer.h"
#include "routing/NodeRoutingTransfer.h"

#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// Null and an object of another class both end in std::bad_cast, so callers can use the returned
// reference without a check.
Direction_Modifier& ModifierOf(CGenericObject* object)
{
    auto* modifier = dynamic_cast<Direction_Modifier*>(object);
    if (modifier == nullptr) throw std::bad_cast();
    return *modifier;
}

CLinking& LinksOf(Direction_Modifier& modifier)
{
    return *modifier.GetLinking(true);
}

// The one setting of the links routing that modifiers edited together must share to keep a common change of
// target: the link method. Modifiers routing their changed targets by different methods do not share one.
bool ShareTargetLinking(Direction_Modifier& first, Direction_Modifier& other)
{
    return LinksOf(first).GetRouteMode() == LinksOf(other).GetRouteMode();
}

} // namespace

IMPLEMENT_DYNCREATE(CDirectionModifierPropertySheet, CKivUIDataClonePropertySheet)

CDirectionModifierPropertySheet::CDirectionModifierPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CDirectionModifierPropertySheet::CDirectionModifierPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CDirectionModifierPropertySheet::CDirectionModifierPropertySheet()
{
    AddPages();
}

CDirectionModifierPropertySheet::~CDirectionModifierPropertySheet() = default;

void CDirectionModifierPropertySheet::AddPages()
{
    // The order of these calls is the order of the tabs. OnInitDialog addresses the
    // final-destinations tab by its position, so moving a page here means changing the matching
    // tab constant too.
    AddEnabledPage(&m_parametersPage, true);
    AddEnabledPage(&m_filterPage, true);
    AddEnabledPage(&m_linksPage, true);
    AddEnabledPage(&m_targetRulesPage, true);
    AddEnabledPage(&m_finalDestinationsPage, true);
    AddEnabledPage(&m_conditionPage, true);
    m_finalDestinationsProvider.SetUseAllEntityTypes(true);
}

CPropertyPage* CDirectionModifierPropertySheet::GetPropertyPage(PageIndex index)
{
    switch (index) {
    case e_main:
        return &m_parametersPage;
    case e_conditions:
        return &m_conditionPage;
    case e_entityFilter:
        return &m_filterPage;
    case e_links:
        return &m_linksPage;
    case e_finalDestinations:
        return &m_finalDestinationsPage;
    // The index names a role and not a tab position: the condition page, for one, is the last tab.
    // A role this sheet does not serve gives null, so callers must check. The target-rules page
    // cannot be reached this way.
    default:
        return nullptr;
    }
}

BOOL CDirectionModifierPropertySheet::OnInitDialog()
{
    const BOOL result = CKivUIDataClonePropertySheet::OnInitDialog();
    // The tab control is filled by the base class call above, so the caption can be replaced only
    // now. The mask limits the change to the text and leaves the tab's other attributes alone.
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = m_finalDestinationsPage.GetCaption();
    GetTabControl()->SetItem(e_finalDestinationsTab, &item);
    return result;
}

int CDirectionModifierPropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    Direction_Modifier& modifier = ModifierOf(object);
    const bool intoPages = direction == e_objectIntoPages;
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    // Both providers get the document before any links are exchanged, on storing as well as on
    // loading.
    m_linksProvider.SetDocument(GetDocument());
    m_finalDestinationsProvider.SetDocument(GetDocument());

    m_parametersPage.TransObjectData(&modifier, pageDirection);
    m_targetRulesPage.TransObjectData(&modifier, pageDirection);
    // Storing tells the object database of the links only when the user changed them.
    for (auto [page, routing] : {std::pair{&m_linksPage, &LinksOf(modifier)},
                                 std::pair{&m_finalDestinationsPage, modifier.GetFinalDestinationRouting()}}) {
        // The same exchange serves both editors, each with its own routing of the modifier;
        // intoPages decides between loading and storing.
        NodeRoutingTransfer::Exchange(page->GetLinkControl(), GetDocument(), routing, &modifier, nullptr, intoPages);
    }
    // A modifier without a filter leaves the filter page untouched. The last argument is the
    // direction: 0 fills the page and 1 writes the filter.
    if (CModelTargets* filter = modifier.GetFilter())
        CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *filter, intoPages ? 0 : 1);
    AvailabilityPagesTransfer::ExchangeCondition(*this, m_conditionPage, modifier, direction);
    // Runs after the exchange, so that its override and routing mode are the last thing applied to
    // the editor. It changes only the editor, so storing has no use for it.
    if (intoPages) ApplyToLinksEditor(modifier);
    return 1;
}

int CDirectionModifierPropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr || objects->GetSize() == 0) return 0;
    // These two pages deal with the whole group themselves; the others go through LoadGroup and
    // StoreGroup.
    TransPagesArrayData(objects, direction, m_parametersPage, m_targetRulesPage);
    if (direction == e_objectIntoPages) {
        LoadGroup(*objects);
        return 1;
    }
    // Without an earlier group load the remaining pages hold nothing read from a group, so storing
    // stops here with 0.
    if (m_groupTemplate == nullptr) return 0;
    StoreGroup(*objects);
    return 1;
}

void CDirectionModifierPropertySheet::LoadGroup(CGenericObjectArray& objects)
{
    m_linksProvider.SetDocument(GetDocument());
    m_finalDestinationsProvider.SetDocument(GetDocument());
    // A member and not a local, because StoreGroup may run only once it exists and the link
    // editors are loaded from it. Each group load replaces the previous template.
    m_groupTemplate = std::make_unique<Direction_Modifier>();
    m_groupTemplate->CommonAttributeCopy(objects);
    Direction_Modifier& common = *m_groupTemplate;
    if (CModelTargets* filter = common.GetFilter())
        CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *filter, 0);

    Direction_Modifier& first = ModifierOf(objects.ElementAt(0));
    // Comparing each modifier with the first is enough, since equal route modes are equal among
    // themselves too. If two use link percentage and a third uses another method, the third clears
    // the flag. Only the template changes; the modifiers keep their own flags. This must come
    // before ApplyToLinksEditor, which reads the flag.
    for (CGenericObject* object : objects)
        if (auto* other = dynamic_cast<Direction_Modifier*>(object); other != nullptr && other != &first)
            if (!ShareTargetLinking(first, *other)) common.m_changeTarget = false;

    NodeRoutingTransfer::LoadGroup(m_linksPage.GetLinkControl(), GetDocument(), objects, common);
    // Each condition keeps what the user does not change on the page, so the page reads the group itself.
    AvailabilityPagesTransfer::ExchangeConditionGroup(*this, m_conditionPage, &objects, e_objectIntoPages);
    ApplyToLinksEditor(common);
    NodeRoutingTransfer::Load(m_finalDestinationsPage.GetLinkControl(), GetDocument(),
                              common.GetFinalDestinationRouting(), &common, nullptr, &objects);
}

void CDirectionModifierPropertySheet::StoreGroup(CGenericObjectArray& objects)
{
    // All objects are cast before the first write below, so an object of the wrong class throws
    // before this method has stored part of the group.
    std::vector<Direction_Modifier*> modifiers;
    for (CGenericObject* object : objects)
        modifiers.push_back(&ModifierOf(object));
    // Only what the user changed on the condition and filter pages is written, so a group OK that merely visited
    // them leaves each modifier's own condition and filter.
    AvailabilityPagesTransfer::ExchangeConditionGroup(*this, m_conditionPage, &objects, e_pagesIntoObject);
    Route_Type_Dialog& links = m_linksPage.GetLinkControl();
    Route_Type_Dialog& finalDestinations = m_finalDestinationsPage.GetLinkControl();
    for (Direction_Modifier* modifier : modifiers) {
        if (CModelTargets* filter = modifier->GetFilter())
            CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *filter, 1);
        NodeRoutingTransfer::StoreChanged(links, LinksOf(*modifier), modifier, nullptr, true);
        NodeRoutingTransfer::StoreChanged(finalDestinations, *modifier->GetFinalDestinationRouting(), modifier, nullptr,
                                          true, false);
    }
    // Called once for each editor, after the loop has given every modifier its links.
    links.WriteLinksCopiedTo();
    finalDestinations.WriteLinksCopiedTo();
}

void CDirectionModifierPropertySheet::ApplyToLinksEditor(const Direction_Modifier& modifier)
{
    // A modifier that changes the entity type has its links edited for the new type. An entity
    // type wins over a supply type, which is used only when the first is null; with neither, the
    // provider is left as it is.
    if (modifier.m_changeEntityType) {
        if (Entity_Type* type = modifier.m_entityType.Get())
            m_linksProvider.SetOverride(true, type);
        else if (CSupplyType* supply = modifier.m_supplyType.Get())
            m_linksProvider.SetOverride(true, supply);
    }
    // With no change of target the editor is put into link percentage and shown afresh. A group
    // with differing link methods also ends up here, as LoadGroup cleared the template's flag. The
    // modifier is const, so its own stored mode is not altered.
    if (modifier.m_changeTarget) return;
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    editor.SetRoutingMode(CLinking::e_linkPercentage);
    NodeRoutingTransfer::ShowLoaded(editor);
}

void CDirectionModifierPropertySheet::ShowConditionalTab(bool show)
{
    ShowTab(m_conditionPage, show);
}

void CDirectionModifierPropertySheet::ShowFiltersTab(bool show)
{
    ShowTab(m_filterPage, show);
}

void CDirectionModifierPropertySheet::ShowRoutingTab(bool show)
{
    ShowTab(m_linksPage, show);
}

void CDirectionModifierPropertySheet::ShowTargetRulesTab(bool show)
{
    ShowTab(m_targetRulesPage, show);
}

void CDirectionModifierPropertySheet::ShowFinalDestinationsTab(bool show)
{
    ShowTab(m_finalDestinationsPage, show);
}

void CDirectionModifierPropertySheet::UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties)
{
    m_linksPage.GetLinkControl().UpdateLinkRoutingProperties(properties);
}

void CDirectionModifierPropertySheet::EnableTargetRulesControls()
{
    // A property page gets its window only when it is first activated, so before that there are no
    // controls to enable.
    if (m_targetRulesPage.GetSafeHwnd() != nullptr) m_targetRulesPage.DoEnableDisable();
}

void CDirectionModifierPropertySheet::EnableFinalDestinationsControls()
{
    m_finalDestinationsPage.GetLinkControl().DoEnableDisable();
}

// The Show functions all end here. Hiding a page affects only its tab: the transfers above do not
// ask whether a page is shown, so a hidden one is still loaded and stored.
void CDirectionModifierPropertySheet::ShowTab(CPropertyPage& page, bool show)
{
    EnablePage(&page, show);
    RedrawTabCtrl();
}
