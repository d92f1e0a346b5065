/*
 * Loads one gate or a group of gates into a set of property pages and writes the pages back,
 * adding or removing gate sides when the chosen type differs from the sides a gate has. For one
 * gate a spare side is held for the missing direction; for a group a template gate with an IN and
 * an OUT side holds the common values, and clones of its sides fill the gaps. OnOK settles the
 * questions about losing a side first and keeps the answers by gate. The save then reshapes each
 * gate before writing page values, so these reach the sides that remain. Loading has to come
 * before storing, as it creates the spare side and the templates.
 */
#include "objects/CKivUIGatePropertySheet.h"

#include "controls/CYesNoAllListDialog.h"
#include "framework/CKivUIDataFactory.h"
#include "framework/ObjectAs.h"
#include "framework/StandardException.h"
#include "geometry/StepAndAngleFunctions.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CKivSingleGate.h"
#include "platform/kivora/CKivUIDefinition.h"
#include "platform/kivora/CKivUIPropertyDefinitions.h"
#include "platform/kivora/CLayer.h"
#include "platform/kivora/CLinkRoutingProperties.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CVantelUlvoLinkArray.h"
#include "platform/mfc/WinTabControl.h"
#include "platform/welbric/DXF_Gate.h"
#include "platform/welbric/DXF_SingleGate.h"
#include "platform/zantor/CG3DColour.h"
#include "platform/zantor/VISUAL.h"
#include "routing/NodeRoutingTransfer.h"

#include <algorithm>
#include <optional>

namespace {

using Vantel::Model::e_gateIn;
using Vantel::Model::e_gateOut;
using Vantel::Model::GateDirection;
using GateType = CKivUIGateCommon::GateType;

// The order matters where a later direction overwrites an earlier one: LoadOne relies on OUT
// coming last for the focal point flag.
constexpr GateDirection Directions[] = {e_gateIn, e_gateOut};
constexpr const char* TypeChangeCaption = "Gate type change";
// The element a gate side is drawn with.
constexpr int SideElementKey = 2;

GateDirection Other(GateDirection direction)
{
    return direction == e_gateIn ? e_gateOut : e_gateIn;
}

// Runs the proxy's action for the side the gate keeps.
void RunForExistingSide(const DXF_Gate::ProxyDXFGate& proxy, bool existingIsIn)
{
    // An action may be empty, and calling an empty std::function would throw, hence the test.
    const std::function<void()>& action = existingIsIn ? proxy.second : proxy.first;
    if (action) action();
}

// A "Gate type change" question over the objects; true when the user goes on.
bool AskToContinue(const CString& text, CGenericObjectArray& objects, CProjectDatabase* database, CWnd* parent)
{
    CYesNoAllListDialog question(TypeChangeCaption, text, &objects, database, parent);
    const INT_PTR answer = question.DoModal();
    // Anything but the two yes answers, closing the dialog included, counts as a refusal. A "yes
    // to all" is not remembered here, so the next call asks again.
    return answer == CYesNoAllDialog::e_yes || answer == CYesNoAllDialog::e_yesToAll;
}

// Whether a gate of the type (e_typeMixed for several types) has a side of the direction to edit.
bool TypeHasSide(GateType type, GateDirection direction)
{
    // The range test relies on the enum's order: it drops e_typeNone (0) and lets 1 to 4 through.
    // For e_gateOut, e_typeIn (2) then fails the second test, while e_typeMixed (1), e_typeOut (3)
    // and e_typeSwitch (4) pass.
    const bool valid = type >= CKivUIGateCommon::e_typeMixed && type <= CKivUIGateCommon::e_typeSwitch;
    return valid && type != (direction == e_gateIn ? CKivUIGateCommon::e_typeOut : CKivUIGateCommon::e_typeIn);
}

void SetTabText(CTabCtrl& tabs, int index, const char* text)
{
    TCITEM item{};
    // With TCIF_TEXT alone in the mask, the tab's image and item data stay as they are. The cast
    // is acceptable because setting an item reads the text and does not write to it. The message
    // is the ANSI one, so narrow text works whatever character set the build uses.
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(text);
    tabs.SendMessage(TCM_SETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

CKivGate* GateOf(CGenericObject* object)
{
    // The side is tried first so that a selected side leads to its gate. The result is null for a
    // null object, for one that is neither side nor gate, and for a side whose GetGate answers
    // null.
    if (auto* side = dynamic_cast<CKivSingleGate*>(object)) return side->GetGate();
    return dynamic_cast<CKivGate*>(object);
}

// The gates of the objects, a side standing for its gate, each gate once.
std::vector<CKivGate*> GatesOf(CGenericObjectArray& objects)
{
    // Keeps the order of the selection. If the IN and the OUT side of one gate are both selected,
    // the gate is listed once, so a save does not reshape or write it twice.
    std::vector<CKivGate*> gates;
    for (CGenericObject* object : objects)
        if (CKivGate* gate = GateOf(object);
            gate != nullptr && std::find(gates.begin(), gates.end(), gate) == gates.end())
            gates.push_back(gate);
    return gates;
}

CKivUIGateCommon::GateType SelectionType(const std::vector<CKivGate*>& gates)
{
    GateType type = CKivUIGateCommon::e_typeNone;
    for (const CKivGate* gate : gates) {
        const GateType own = CKivUIGateCommon::GetGateTypeFromSides(gate);
        // A gate without sides has no say in the result: none, IN, IN gives e_typeIn, while IN
        // followed by a switch gate gives e_typeMixed at once. An empty list, or gates that all
        // lack sides, gives e_typeNone.
        if (own == CKivUIGateCommon::e_typeNone) continue;
        if (type == CKivUIGateCommon::e_typeNone)
            type = own;
        else if (own != type)
            return CKivUIGateCommon::e_typeMixed;
    }
    return type;
}

CKivSingleGate* NewSide(GateDirection direction)
{
    // The caller owns the new side; LoadGroup puts it straight into a smart pointer.
    auto* side = new CKivSingleGate;
    side->SetGateDirection(direction);
    return side;
}

} // namespace

IMPLEMENT_DYNCREATE(CKivUIGatePropertySheet, CKivUIDataClonePropertySheet)

CKivUIGatePropertySheet::CKivUIGatePropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    ConstructPages();
}

CKivUIGatePropertySheet::CKivUIGatePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    ConstructPages();
}

CKivUIGatePropertySheet::CKivUIGatePropertySheet()
{
    ConstructPages();
}

CKivUIGatePropertySheet::~CKivUIGatePropertySheet()
{
    m_pendingSide.reset();
    m_inDelayItems.RecurseDestroy();
    m_outDelayItems.RecurseDestroy();
    // The group arrays list sides that belong to the edited gates, so they are emptied and not
    // destroyed like the delay items.
    m_groupInSides.RemoveAll();
    m_groupOutSides.RemoveAll();
}

void CKivUIGatePropertySheet::ConstructPages()
{
    m_inDelayItems.SetDescription("UnNamed Generic Object Array");
    m_outDelayItems.SetDescription("UnNamed Generic Object Array");
    // The pages are members of the sheet and are handed over by address, so they must not be added
    // to anything that outlives it.
    AddEnabledPage(&m_parametersPage, true);
    AddEnabledPage(&m_queuePage, true);
    AddEnabledPage(&m_inDelaysPage, true);
    AddEnabledPage(&m_outDelaysPage, true);
    AddEnabledPage(&m_inLinksPage, true);
    AddEnabledPage(&m_outLinksPage, true);
    AddEnabledPage(&m_targetPage, true);
}

CPropertyPage* CKivUIGatePropertySheet::GetPropertyPage(PageIndex index)
{
    switch (index) {
    case e_main:
        return &m_parametersPage;
    case e_targetParameters:
        return &m_targetPage;
    // The other pages are not given out by index, so a caller has to expect null.
    default:
        return nullptr;
    }
}

void CKivUIGatePropertySheet::EnablePageTab(CPropertyPage* page, bool enable)
{
    EnablePage(page, enable);
}

void CKivUIGatePropertySheet::EnableQueuePropertiesTab(bool enable)
{
    EnablePageTab(&m_queuePage, enable);
}

void CKivUIGatePropertySheet::EnableLinkingTab(GateDirection direction, bool enable)
{
    EnablePageTab(&LinksPage(direction), enable);
}

void CKivUIGatePropertySheet::UpdateLinkRoutingProperties(GateDirection direction,
                                                          const CLinkRoutingProperties& properties)
{
    LinksPage(direction).GetLinkControl().UpdateLinkRoutingProperties(properties);
}

void CKivUIGatePropertySheet::UpdateQueuePropertiesUI(bool in, bool out)
{
    m_queuePage.UpdateQueuePropertiesUI(in, out);
}

void CKivUIGatePropertySheet::UpdateUIByGateType(GateType type)
{
    // Call this after the parameters page holds the gate's link options and formal queue, because
    // both are read from it here. For e_typeIn the OUT delays and OUT links tabs are closed, the
    // IN delays tab is open, and the IN links tab opens just when the page says that links are
    // specified.
    for (const GateDirection direction : Directions) {
        const bool hasSide = TypeHasSide(type, direction);
        EnablePageTab(&DelaysPage(direction), hasSide);
        EnablePageTab(&LinksPage(direction), hasSide && m_parametersPage.IsSpecifyLinks(direction));
    }
    // A group whose gates differ keeps the queue page open, as each gate with a formal queue needs it.
    EnableQueuePropertiesTab(m_parametersPage.GetFormalQueue().AsBool(CTriBool::IndeterminateEquatesTrue()));
}

void CKivUIGatePropertySheet::SetGroupEdition()
{
    // The sheet can be told this before its window exists, and Invalidate needs a window.
    if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

int CKivUIGatePropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    CKivGate* gate = GateOf(object);
    if (gate == nullptr) gate = &ObjectAs<CKivGate>(object, "CKivUIGatePropertySheet::TransObjectData");
    if (direction == e_objectIntoPages) {
        LoadOne(*gate);
        return 1;
    }
    const bool stored = StoreOne(*gate);
    // The answers hold for one save. If they were kept, a later save would remove a side on an old
    // answer, or skip the gate, without asking. A result of 0 means that the user refused and the
    // gate was left as it was.
    m_removalAnswers.clear();
    return stored ? 1 : 0;
}

int CKivUIGatePropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 0;
    // Sides in the selection are replaced by their gates here, so the code below deals with whole
    // gates.
    const std::vector<CKivGate*> gates = GatesOf(*objects);
    if (direction == e_objectIntoPages) {
        LoadGroup(gates);
        TransTargetPage(gates, direction);
        return 1;
    }
    // A gate the user would not let lose its side receives nothing of the sheet.
    TransTargetPage(StoreGroup(gates), direction);
    m_removalAnswers.clear();
    return 1;
}

BOOL CKivUIGatePropertySheet::OnInitDialog()
{
    // The base call comes first because the tab control has to exist before its tabs can be
    // renamed. The IN and OUT pages come in pairs of the same class, so their tabs get texts that
    // tell them apart.
    CKivUIDataClonePropertySheet::OnInitDialog();
    if (CTabCtrl* tabs = GetTabControl()) {
        SetTabText(*tabs, GetPageIndex(&m_inDelaysPage), "IN Delays");
        SetTabText(*tabs, GetPageIndex(&m_inLinksPage), "Links from IN Gate");
        SetTabText(*tabs, GetPageIndex(&m_outDelaysPage), "OUT Delays");
        SetTabText(*tabs, GetPageIndex(&m_outLinksPage), "Links from OUT Gate");
    }
    // Activating the page shown already would take the focus from its first control.
    if (GetActivePage() != &m_parametersPage) SetActivePage(&m_parametersPage);
    return TRUE;
}

CKivUISingleGate& CKivUIGatePropertySheet::DelaysPage(GateDirection direction)
{
    return direction == e_gateIn ? m_inDelaysPage : m_outDelaysPage;
}

CLinkingPropertyPage& CKivUIGatePropertySheet::LinksPage(GateDirection direction)
{
    return direction == e_gateIn ? m_inLinksPage : m_outLinksPage;
}

CKivSingleGate* CKivUIGatePropertySheet::EditedSide(const CKivGate& gate, GateDirection direction) const
{
    // The gate's own side comes first; the pending side stands in just for the direction the gate
    // lacks. The pointer stays owned by the gate or the sheet, so the caller must not delete it.
    // The result is null when neither has a side of that direction.
    if (CKivSingleGate* side = gate.GetSingleGate(direction)) return side;
    if (m_pendingSide != nullptr && m_pendingSide->GetGateDirection() == direction) return m_pendingSide.get();
    return nullptr;
}

void CKivUIGatePropertySheet::LoadOne(CKivGate& gate)
{
    // The data-clones editor loads one gate after another into the same sheet.
    m_pendingSide.reset();
    const std::vector<CKivSingleGate*> sides = gate.GetSingleGates();
    // A one-sided gate gets a spare side for the other direction, so the pages have something to
    // show and edit if the user changes the type. A gate with IN gets a pending OUT side. It is
    // not part of the gate until StoreOne hands it over.
    if (sides.size() == 1) {
        const CKivSingleGate& existing = *sides.front();
        const GateDirection missing = existing.GetGateDirection() == e_gateIn ? e_gateOut : e_gateIn;
        CGenericObject* made =
            GetDocument()->CreateObject(CKivSingleGate::GetThisSmartTimeClass(), true, gate.GetDescription(), nullptr);
        m_pendingSide.reset(dynamic_cast<CKivSingleGate*>(made));
        if (m_pendingSide == nullptr) {
            // The created object is not yet owned by anything, so one of another class has to be
            // deleted here.
            delete made;
        } else {
            m_pendingSide->SetGateDirection(missing);
            m_pendingSide->SetDescription(gate.GetDescription());
            // The loop below shows the OUT side's flag last, and for a gate with just an IN side
            // that is this pending side. Without the copy the page would show a fresh side's flag,
            // and StoreOne would write it over the existing side's own.
            m_pendingSide->SetUseFocalPointNavigation(existing.GetUseFocalPointNavigation());
        }
    }
    // The page shows the OUT side's flag.
    for (const GateDirection direction : Directions)
        if (const CKivSingleGate* side = EditedSide(gate, direction))
            m_targetPage.SetUseFocalPointNavigation(side->GetUseFocalPointNavigation());
    // The link options go in before the page loads, so that a page already shown shows them.
    for (const GateDirection direction : Directions)
        if (CKivSingleGate* side = EditedSide(gate, direction))
            m_parametersPage.SetLinkRoutingProperties(direction, side->GetLinkPropertyMode(true));
    for (const GateDirection direction : Directions) {
        CKivSingleGate* side = EditedSide(gate, direction);
        if (side == nullptr) continue;
        Route_Type_Dialog& editor = LinksPage(direction).GetLinkControl();
        NodeRoutingTransfer::Load(editor, GetDocument(), side->GetLinking(true), side, nullptr);
        editor.SetDatabaseObject(side);
        editor.SetRoutingMode(side->GetLinking(true)->GetRouteMode());
        DelaysPage(direction).SetDelays(side->GetEntityDelays());
    }
    m_parametersPage.TransObjectData(&gate, e_objectToControls);
    m_queuePage.TransObjectData(&gate, e_objectToControls);
    // The type comes from the sides the gate really has, not from the pending one, so the tabs of
    // the missing direction start closed. This runs after the parameters page is loaded, as
    // UpdateUIByGateType reads that page.
    const GateType stored = CKivUIGateCommon::GetGateTypeFromSides(&gate);
    UpdateUIByGateType(stored);
    UpdateQueuePropertiesUI(TypeHasSide(stored, e_gateIn), TypeHasSide(stored, e_gateOut));
}

bool CKivUIGatePropertySheet::StoreOne(CKivGate& gate)
{
    const GateType chosen = m_parametersPage.GetGateType();
    // The sides change when a type is chosen and differs from the gate's own. From IN to OUT the
    // pending OUT side is added first and the IN side is then removed, so the gate passes through
    // a two-sided state and the new side can take over the old one's placement. From IN to switch
    // only the first step runs; from switch to IN only the second.
    if (chosen != CKivUIGateCommon::e_typeNone && chosen != CKivUIGateCommon::GetGateTypeFromSides(&gate)) {
        CKivSingleGate* unwanted = SideToRemove(gate);
        // The question comes before the first change, so a refusal leaves the gate untouched.
        if (unwanted != nullptr && !ConfirmRemoval(gate, *unwanted)) return false;
        // The pending side goes to the gate (and so to the project), no longer the sheet's.
        if (gate.GetSingleGates().size() == 1 && m_pendingSide != nullptr)
            ConvertToTwoSidesGate(gate, m_pendingSide.release());
        if (chosen != CKivUIGateCommon::e_typeSwitch) ConverToOneSideGate(gate);
    }
    // The pages are written after the sides have changed, so that the loop below finds the final
    // sides and no values go to one that was just removed.
    m_parametersPage.TransObjectData(&gate, e_controlsToObject);
    m_queuePage.TransObjectData(&gate, e_controlsToObject);
    for (const GateDirection direction : Directions) {
        CKivSingleGate* side = gate.GetSingleGate(direction);
        if (side == nullptr) continue;
        side->SetUseFocalPointNavigation(m_targetPage.GetUseFocalPointNavigation());
        side->SetEntityDelays(DelaysPage(direction).GetDelays());
        side->SetLinkPropertyMode(m_parametersPage.GetLinkRoutingProperties(side->GetGateDirection()), true);
        NodeRoutingTransfer::Store(LinksPage(direction).GetLinkControl(), GetDocument(), side->GetLinking(true), side,
                                   nullptr);
    }
    return true;
}

void CKivUIGatePropertySheet::LoadGroup(const std::vector<CKivGate*>& gates)
{
    CGenericObjectArray objects;
    for (CKivGate* gate : gates)
        objects.Add(gate);
    // The template gate lists the two template sides by plain pointer, so it is released before
    // they are replaced. In the other order it would for a moment hold pointers to deleted sides.
    m_templateGate.reset();
    m_templateIn.reset(NewSide(e_gateIn));
    m_templateOut.reset(NewSide(e_gateOut));
    m_templateGate = std::make_unique<CKivGate>();
    TransPagesArrayData(&objects, e_objectIntoPages, m_parametersPage, m_queuePage);
    m_templateGate->CommonAttributeCopy(objects);
    // A selection of one gate would hand the template that gate's sides.
    for (CKivSingleGate* listed : m_templateGate->GetSingleGates())
        m_templateGate->RemoveSingleGate(listed);
    m_templateGate->AddSingleGate(m_templateIn.get());
    m_templateGate->AddSingleGate(m_templateOut.get());

    m_groupInSides.RemoveAll();
    m_groupOutSides.RemoveAll();
    for (const CKivGate* gate : gates)
        for (CKivSingleGate* side : gate->GetSingleGates())
            (side->GetGateDirection() == e_gateIn ? m_groupInSides : m_groupOutSides).Add(side);

    for (const GateDirection direction : Directions) {
        CKivSingleGate& common = direction == e_gateIn ? *m_templateIn : *m_templateOut;
        CGenericObjectArray& sides = direction == e_gateIn ? m_groupInSides : m_groupOutSides;
        // The option the sides of the direction share; none where they differ.
        std::optional<std::int32_t> shared;
        // Modes 1, 1 leave 1; modes 1, 2 give -1, and a following 1 does not match the -1 and so
        // gives -1 again. Once the sides differ the result cannot recover, and a direction without
        // sides also ends at -1.
        for (CGenericObject* side : sides) {
            const std::int32_t mode = static_cast<CKivSingleGate*>(side)->GetLinkPropertyMode(true);
            shared = !shared || *shared == mode ? mode : -1;
        }
        const std::int32_t option = shared.value_or(-1);
        m_parametersPage.SetLinkRoutingProperties(direction, option);
        // The page turns the plain number into a CLinkRoutingProperties, which is read back for
        // the template side. For -1 the template keeps the option it had, as there is no common
        // one to give it.
        if (option != -1) common.SetLinkPropertyMode(m_parametersPage.GetLinkRoutingProperties(direction), true);

        CKivUISingleGate& delays = DelaysPage(direction);
        delays.SetDelays(common.GetEntityDelays());
        delays.SetGroupEdit(true);
        Route_Type_Dialog& editor = LinksPage(direction).GetLinkControl();
        editor.SetDatabaseArray(sides);
        NodeRoutingTransfer::LoadGroup(editor, GetDocument(), sides, common);
        editor.SetRoutingMode(common.GetLinking(true)->GetRouteMode());
    }
    // Gates of differing types give e_typeMixed, for which TypeHasSide accepts both directions, so
    // both delays tabs are open.
    const GateType type = SelectionType(gates);
    UpdateUIByGateType(type);
    UpdateQueuePropertiesUI(TypeHasSide(type, e_gateIn), TypeHasSide(type, e_gateOut));
    objects.RemoveAll();
}

std::vector<CKivGate*> CKivUIGatePropertySheet::StoreGroup(const std::vector<CKivGate*>& gates)
{
    const GateType chosen = m_parametersPage.GetGateType();
    std::vector<CKivGate*> written;
    CGenericObjectArray saved;
    CGenericObjectArray sidesOf[2];
    for (CKivGate* gate : gates) {
        if (chosen != CKivUIGateCommon::e_typeNone && chosen != CKivUIGateCommon::GetGateTypeFromSides(gate)) {
            CKivSingleGate* unwanted = SideToRemove(*gate);
            // A refusal skips this one gate: it joins neither the written list nor the saved
            // array, and the remaining gates are still saved.
            if (unwanted != nullptr && !ConfirmRemoval(*gate, *unwanted)) continue;
            const std::vector<CKivSingleGate*> sides = gate->GetSingleGates();
            if (sides.size() == 1) {
                // Each gate needs a side of its own, so the template side is cloned and the
                // template stays with the sheet for the next gate. The clone takes the direction
                // opposite to the gate's single side.
                CKivSingleGate* added = CloneTemplateSide(Other(sides.front()->GetGateDirection()));
                // Named as a one-sided gate's pending side is.
                added->SetDescription(gate->GetDescription());
                ConvertToTwoSidesGate(*gate, added);
            }
            if (chosen != CKivUIGateCommon::e_typeSwitch) ConverToOneSideGate(*gate);
        }
        CKivUIGateCommon::SetOneSidedGateDirection(gate, chosen);
        written.push_back(gate);
        saved.Add(gate);
        for (const GateDirection direction : Directions) {
            CKivSingleGate* side = gate->GetSingleGate(direction);
            if (side == nullptr) continue;
            // The direction is used as the array index, so e_gateIn and e_gateOut have to be 0 and
            // 1.
            sidesOf[direction].Add(side);
            CKivUISingleGate& delays = DelaysPage(direction);
            // Delays and link options are written just when they were changed on the page.
            // Otherwise a group whose sides differ would have its own values replaced by the
            // common ones.
            if (delays.HasListChanged()) side->SetEntityDelays(delays.GetDelays());
            if (m_parametersPage.HasLinkRoutingPropertiesChanged(direction))
                side->SetLinkPropertyMode(m_parametersPage.GetLinkRoutingProperties(direction), true);
            side->ExchangeVisual(true);
        }
    }
    // The links are stored per direction in one call, after the loop, when the arrays hold the
    // final sides of the gates that accepted the change.
    for (const GateDirection direction : Directions)
        NodeRoutingTransfer::StoreGroup(LinksPage(direction).GetLinkControl(), sidesOf[direction]);
    TransPagesArrayData(&saved, e_pagesIntoObject, m_parametersPage, m_queuePage);
    saved.RemoveAll();
    for (CGenericObjectArray& sides : sidesOf)
        sides.RemoveAll();
    return written;
}

void CKivUIGatePropertySheet::TransTargetPage(const std::vector<CKivGate*>& gates, int direction)
{
    // The sides are read from the gates at the time of the call. On a save StoreGroup has already
    // run, so added sides are included and removed ones are not.
    CGenericObjectArray sides;
    for (const CKivGate* gate : gates)
        for (CKivSingleGate* side : gate->GetSingleGates())
            sides.Add(side);
    m_targetPage.SetGroupEdit(true);
    m_targetPage.TransObjectArrayData(&sides, PageTransferDirection(direction));
    sides.RemoveAll();
}

CKivSingleGate* CKivUIGatePropertySheet::SideToRemove(const CKivGate& gate) const
{
    const GateType chosen = m_parametersPage.GetGateType();
    // A side can be lost only when a one-sided type is chosen. Choosing IN for a switch gate gives
    // its OUT side; choosing OUT for a gate with just an IN side gives that IN side. The result is
    // also null if the gate has no such side.
    if (chosen != CKivUIGateCommon::e_typeIn && chosen != CKivUIGateCommon::e_typeOut) return nullptr;
    if (chosen == CKivUIGateCommon::GetGateTypeFromSides(&gate)) return nullptr;
    return gate.GetSingleGate(chosen == CKivUIGateCommon::e_typeIn ? e_gateOut : e_gateIn);
}

bool CKivUIGatePropertySheet::ConfirmRemoval(CKivGate& gate, CKivSingleGate& side)
{
    // OnOK has normally asked already, and its answer is used without a second question. The key
    // is the gate's address, so for another gate object, or a save that did not come through OnOK,
    // the user is asked here.
    const auto answered = m_removalAnswers.find(&gate);
    return answered != m_removalAnswers.end() ? answered->second : AskAboutSide(side);
}

bool CKivUIGatePropertySheet::AskAboutSide(CKivSingleGate& side)
{
    CKivUIDataFactory& document = *GetDocument();
    CProjectDatabase* database = document.GetProjectDatabase();
    CWnd* parent = GetSafeHwnd() != nullptr ? this : nullptr;

    CGenericObjectArray found;
    document.GetReferencingObjects(&side, found);
    const CKivGate* owner = side.GetGate();
    CGenericObjectArray referring;
    for (CGenericObject* object : found) {
        // The side's own gate refers to it, under its working copy's name as well.
        const auto* gate = dynamic_cast<const CKivGate*>(object);
        if (gate == owner || (gate != nullptr && owner != nullptr && gate->GetDescription() == owner->GetDescription()))
            continue;
        referring.Add(object);
    }
    found.RemoveAll();
    bool go = true;
    // There are up to two questions: one for objects that refer to the side, then one for objects
    // it links to. A question with nothing to list is left out, so a side without either is
    // removed without asking. Refusing the first ends the matter before the second.
    if (referring.GetSize() > 0) {
        CString text;
        text.Format("It is required to delete %s '%s' that is referenced by other objects (shown below). Do you "
                    "still wish to continue?",
                    side.GetSmartTimeClass()->GetDisplayName().GetString(), side.GetDescription().GetString());
        go = AskToContinue(text, referring, database, parent);
    }
    referring.RemoveAll();
    if (!go) return false;

    CGenericObjectArray linked;
    if (CVantelUlvoLinkArray* links = side.GetLinks(true))
        for (INT_PTR i = 0; i < links->GetSize(); ++i)
            if (CGenericObject* target = links->GetAt(i).Link()) linked.Add(target);
    if (linked.GetSize() > 0)
        go = AskToContinue("Links from this gate to the objects shown below will be removed. Do you still wish to "
                           "continue?",
                           linked, database, parent);
    linked.RemoveAll();
    return go;
}

std::vector<CKivGate*> CKivUIGatePropertySheet::EditedGates()
{
    // A single object takes precedence over the array. If it leads to no gate, the list is empty
    // and the array is not consulted.
    if (CGenericObject* object = GetDatabaseObject()) {
        CKivGate* gate = GateOf(object);
        return gate != nullptr ? std::vector<CKivGate*>{gate} : std::vector<CKivGate*>{};
    }
    return GatesOf(GetDatabaseObjectArray());
}

CKivSingleGate* CKivUIGatePropertySheet::CloneTemplateSide(GateDirection direction) const
{
    const CKivSingleGate* templateSide = direction == e_gateIn ? m_templateIn.get() : m_templateOut.get();
    auto* clone = static_cast<CKivSingleGate*>(templateSide->Clone());
    // Several gates may get a clone of the same template, so each clone needs an ID of its own.
    // The caller owns the result until ConvertToTwoSidesGate takes it.
    clone->GenerateUniqueID();
    return clone;
}

void CKivUIGatePropertySheet::ConvertToTwoSidesGate(CKivGate& gate, CKivSingleGate* newSide)
{
    const std::vector<CKivSingleGate*> sides = gate.GetSingleGates();
    // With a null side, or a gate that does not have exactly one side, nothing happens and newSide
    // stays with the caller. Both callers check this first, since they give up their pointer in
    // the call.
    if (newSide == nullptr || sides.size() != 1) return;
    CKivSingleGate& existing = *sides.front();
    const bool existingIsIn = existing.GetGateDirection() == e_gateIn;
    // The new side starts on the frame of the existing one, so it appears where the gate already
    // stands.
    newSide->GetFrame().SetMatrix(existing.GetFrame().GetMatrix());

    VISUAL* visual = nullptr;
    DXF_SingleGate* primitive = nullptr;
    if (const CKivUIDefinition* definition =
            CKivUIPropertyDefinitions::GetInstance()->GetDefinition(CKivSingleGate::GetThisSmartTimeClass())) {
        visual = definition->CreateVisual(SideElementKey);
        visual->Initialise();
        visual->AttachToFrame(newSide->GetFrame());
        primitive = definition->CreatePrimitive(SideElementKey);
        visual->AddPrimitive(*primitive);
        primitive->SetColour(CG3DColour(definition->GetMatteColourId()));
    }

    DXF_Gate& cad = *gate.GetDXF();
    DXF_SingleGate& existingCad = *existing.GetDXF();
    // Each setter answers a pair of actions, one per side. The values passed are the existing
    // side's own, and the action for that side is run.
    RunForExistingSide(cad.SetDelayAreaData(existingCad.GetDelayAreaDistance(), existingCad.m_delayAreaWidth),
                       existingIsIn);
    // The angle is brought into one turn before use, so -90 becomes 270 and 450 becomes 90. Both
    // entry arguments below get the same value.
    const double entry = Geo::WrapIntoRange(existing.GetEntryOrientation(), 0.0, 360.0);
    RunForExistingSide(
        cad.SetFocalNodeData(existingCad.m_focalNodeDistance, existingCad.m_focalNodeOffset, entry, entry),
        existingIsIn);
    RunForExistingSide(cad.ResetQueueParameters(), existingIsIn);

    // The visual is completed after the gate's delay, focal and queue data have been set above,
    // not when it is created.
    if (visual != nullptr) visual->Complete(*primitive);
    gate.AddSingleGate(newSide);
    // The sheet may edit a working copy of the gate: the side belongs to the project's gate.
    CKivGate* owner = &gate;
    if (CProjectDatabase* database = GetDocument()->GetProjectDatabase())
        if (auto* stored = dynamic_cast<CKivGate*>(
                database->FindDatabaseObject(CKivGate::GetThisSmartTimeClass(), gate.GetGUID())))
            owner = stored;
    newSide->SetGate(owner);
    newSide->SetCompositeObject(owner);
    // 2 marks a gate with both sides; ConverToOneSideGate uses 0 for IN alone and 1 for OUT alone.
    cad.SetDxfGateType(2);
    gate.ExchangeVisual(false);

    if (!GetDocument()->AddObject(newSide, true, nullptr, true, true)) {
        // On failure the gate must stop listing the side before it is deleted. The name is copied
        // first because the message needs it after the delete. The exception ends the save at this
        // gate.
        gate.RemoveSingleGate(newSide);
        const CString name = newSide->GetDescription();
        delete newSide;
        throw Vantel::Exception::StandardException(
            "CKivUIGatePropertySheet::ConvertToTwoSidesGate",
            "the host did not add the side '" + std::string(name.GetString()) + "'", 0, true);
    }
    CLayer* gateLayer = gate.GetLayer();
    // The side may have come to a different layer than its gate, so it is moved to the gate's. It
    // leaves the old layer first, and if the gate has no layer the side ends up on none.
    if (newSide->GetLayer() != gateLayer) {
        if (CLayer* own = newSide->GetLayer()) own->RemoveObject(newSide);
        if (gateLayer != nullptr) gateLayer->AddObject(newSide);
    }
}

void CKivUIGatePropertySheet::ConverToOneSideGate(CKivGate& gate)
{
    // Any choice other than e_typeIn keeps the OUT side, so callers must rule out e_typeNone and
    // e_typeSwitch beforehand. With a single side nothing is removed and just the type value is
    // set.
    const GateType chosen = m_parametersPage.GetGateType();
    CKivSingleGate* in = gate.GetSingleGate(e_gateIn);
    CKivSingleGate* out = gate.GetSingleGate(e_gateOut);
    if (in != nullptr && out != nullptr) {
        CKivSingleGate* unwanted = chosen == CKivUIGateCommon::e_typeIn ? out : in;
        CKivSingleGate& remaining = unwanted == out ? *in : *out;
        DXF_SingleGate& remainingCad = *remaining.GetDXF();
        // The remaining side keeps its own start and end points and takes the gate's value. The
        // last argument is true when the IN side remains.
        remainingCad.SetGateData(remainingCad.m_start, remainingCad.m_end, gate.GetDXF()->m_gateValue,
                                 &remaining == in);
        remaining.ExchangeVisual(false);
        // The gate the sheet edits may be a working copy, which the project does not clear.
        gate.RemoveSingleGate(unwanted);
        GetDocument()->RemoveObject(unwanted, true, nullptr, true);
    }
    gate.GetDXF()->SetDxfGateType(chosen == CKivUIGateCommon::e_typeIn ? 0 : 1);
}

void CKivUIGatePropertySheet::OnOK()
{
    CPropertyPage* active = GetActivePage();
    // Leaving the active page moves its controls into its members and validates them. The chosen
    // type read below would otherwise be the one from before the last edits. If the page refuses,
    // the sheet stays open.
    if (active != nullptr && !active->OnKillActive()) return;
    m_removalAnswers.clear();
    const bool single = GetDatabaseObject() != nullptr;
    for (CKivGate* gate : EditedGates()) {
        CKivSingleGate* side = SideToRemove(*gate);
        if (side == nullptr) continue;
        const bool go = AskAboutSide(*side);
        // All questions are asked before the base class goes on. For a single gate a refusal
        // returns to the open sheet with nothing stored. In a group it is recorded as false, and
        // StoreGroup later passes over that gate alone.
        if (single && !go) {
            m_removalAnswers.clear();
            return;
        }
        m_removalAnswers[gate] = go;
    }
    CKivUIDataClonePropertySheet::OnOK();
}
