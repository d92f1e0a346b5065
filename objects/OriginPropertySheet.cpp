/*
 * Carries origins through the two tabs, with the demand lines held in a working list of the sheet
 * between load and save. A single origin is loaded and saved directly; a group is shown through a
 * temporary origin made from the sheet's class, while saving goes to the real origins. Both
 * transfers fill the working list before the parameters page loads, since the page shows it. On
 * saving they let that page write first, so the link options are in place before the routing is
 * stored.
 */
#include "objects/OriginPropertySheet.h"

#include "objects/OriginParametersPage.h"
#include "routing/NodeRoutingTransfer.h"
#include "routing/Route_Type_Dialog.h"

#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CFinalDestinations.h"
#include "platform/kivora/CLinkRoutingProperties.h"
#include "platform/kivora/CModelObject.h"
#include "platform/kivora/CSourceNodeOrigin.h"
#include "platform/kivora/ILinkSource.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CSmartTimeClass.h"

#include <typeinfo>

namespace {

using Vantel::UI::Kivora::ILinkSource;

// Lines of their own, equal to the given ones; a line of a kind the database cannot copy stays shared.
OriginPropertySheet::DemandLines CopiesOf(const OriginPropertySheet::DemandLines& lines)
{
    OriginPropertySheet::DemandLines copies;
    copies.reserve(lines.size());
    for (const boost::shared_ptr<IDemandData>& line : lines) {
        const auto* copyable = dynamic_cast<const CDemandData*>(line.get());
        copies.push_back(copyable != nullptr ? boost::shared_ptr<IDemandData>(copyable->Clone()) : line);
    }
    return copies;
}

// The reference cast throws std::bad_cast on an object without demand lines. Callers pass objects
// that OriginOf or the temporary's own test has already checked.
CSourceNodeOrigin& LinesOf(CModelObject& origin)
{
    return dynamic_cast<CSourceNodeOrigin&>(origin);
}

// Null for an origin that is no link source; the routing transfer is handed that null as it is.
CLinking* RoutingOf(CModelObject& origin)
{
    auto* source = dynamic_cast<ILinkSource*>(&origin);
    return source != nullptr ? source->GetLinking(true) : nullptr;
}

} // namespace

IMPLEMENT_DYNAMIC(OriginPropertySheet, CKivUIDataClonePropertySheet)

OriginPropertySheet::OriginPropertySheet(const CSmartTimeClass& originClass, UINT nIDCaption, CWnd* pParentWnd,
                                         UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage), m_originClass(originClass),
      m_linksPage(Route_Type_Dialog::e_nodeLinks, &m_provider, nullptr)
{
}

OriginPropertySheet::OriginPropertySheet(const CSmartTimeClass& originClass, LPCTSTR pszCaption, CWnd* pParentWnd,
                                         UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage), m_originClass(originClass),
      m_linksPage(Route_Type_Dialog::e_nodeLinks, &m_provider, nullptr)
{
}

OriginPropertySheet::OriginPropertySheet(const CSmartTimeClass& originClass)
    : m_originClass(originClass), m_linksPage(Route_Type_Dialog::e_nodeLinks, &m_provider, nullptr)
{
}

OriginPropertySheet::~OriginPropertySheet() = default;

// Called from the derived editor's constructor body, because its page member does not exist yet
// while this base is being constructed. The order of the AddPage calls fixes the tab positions,
// which the linksTab of the page's shape has to match.
void OriginPropertySheet::AddPages(OriginParametersPage& parametersPage)
{
    UseParametersPage(parametersPage);
    AddPage(&parametersPage);
    AddPage(&m_linksPage);
}

CPropertyPage* OriginPropertySheet::GetPropertyPage(PageIndex)
{
    return nullptr;
}

CModelObject& OriginPropertySheet::OriginOf(CGenericObject* object) const
{
    // Null, another class and a class without demand lines all end in the same std::bad_cast, so a
    // caller that gets a reference needs no further test.
    auto* origin = dynamic_cast<CModelObject*>(object);
    if (origin == nullptr || !origin->IsSmartKindOf(&m_originClass) ||
        dynamic_cast<CSourceNodeOrigin*>(origin) == nullptr)
        throw std::bad_cast();
    return *origin;
}

int OriginPropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    m_provider.SetDocument(GetDocument());
    CModelObject& origin = OriginOf(object);
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    if (direction == e_objectIntoPages) {
        NodeRoutingTransfer::Load(editor, GetDocument(), RoutingOf(origin), &origin, nullptr);
        // Copies: what the grid changes reaches the origin only through OK.
        m_demandLines = CopiesOf(LinesOf(origin).GetDemandLines());
        // The owner and the lines are set before the page loads, since loading hands both to the
        // demand-line control.
        m_parametersPage->SetDemandOwner(&origin);
        m_parametersPage->TransOriginData(&origin, pageDirection);
    } else {
        m_parametersPage->TransOriginData(&origin, pageDirection);
        // Copied again on the way out, so that the origin does not share lines with the working
        // list and further edits in the grid leave it alone.
        LinesOf(origin).SetDemandLines(CopiesOf(m_demandLines));
        NodeRoutingTransfer::Store(editor, GetDocument(), RoutingOf(origin), &origin, nullptr);
    }
    return 1;
}

int OriginPropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 0;
    // Checked first, so that a group holding another class is refused before the sheet opens, and no origin is
    // written when it is saved.
    for (CGenericObject* object : *objects)
        OriginOf(object);
    m_provider.SetDocument(GetDocument());
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    if (direction == e_objectIntoPages) {
        m_temporaryOrigin.reset();
        std::unique_ptr<CGenericBaseClass> made(m_originClass.CreateObject());
        auto* temporary = dynamic_cast<CModelObject*>(made.get());
        // On this return the object is still held by made, which destroys it. Past this point
        // ownership moves to m_temporaryOrigin, with release first so that two owners never hold
        // it.
        if (temporary == nullptr || dynamic_cast<CSourceNodeOrigin*>(temporary) == nullptr) return 0;
        made.release();
        m_temporaryOrigin.reset(temporary);
        // The temporary stands for the group from here on: the working lines are copied from it
        // and the routing editor is loaded with it. It lives in a member because the page keeps
        // its pointer as demand owner after this call.
        temporary->CommonAttributeCopy(*objects);
        m_demandLines = CopiesOf(LinesOf(*temporary).GetDemandLines());
        m_parametersPage->SetDemandOwner(temporary);
        m_parametersPage->TransOriginArrayData(objects, pageDirection);
        NodeRoutingTransfer::LoadGroup(editor, GetDocument(), *objects, *temporary);
        return 1;
    }
    // Must come before the loop, which reads each origin's link option and has to see the one just
    // chosen. If the user picked specify links for three link sources, all three are collected;
    // with no choice made, only those that specified links already.
    m_parametersPage->TransOriginArrayData(objects, pageDirection);
    const bool linesChanged = m_parametersPage->HaveDemandLinesChanged();
    // Unless the sheet says otherwise, only the origins whose links are specified take the routing editor's changes.
    CGenericObjectArray specifying;
    for (CGenericObject* object : *objects) {
        CModelObject& origin = OriginOf(object);
        // A new set of copies for each origin, as one set would tie the origins' lines together.
        // An unchanged list is not written, so origins with different lines keep them.
        if (linesChanged) LinesOf(origin).SetDemandLines(CopiesOf(m_demandLines));
        auto* source = dynamic_cast<ILinkSource*>(&origin);
        if (m_groupRoutingToEveryOrigin ||
            (source != nullptr && source->GetLinkPropertyMode(true) == CLinkRoutingProperties::e_specifyLinks))
            specifying.Add(&origin);
    }
    NodeRoutingTransfer::StoreGroup(editor, specifying);
    // The array only borrows the origins, so it is emptied before it goes out of scope.
    specifying.RemoveAll();
    // Clears the links of the working lines once the origins have taken their copies. It has to
    // stay after the loop, which copies these same lines for each origin.
    if (linesChanged)
        for (const boost::shared_ptr<IDemandData>& line : m_demandLines)
            if (CFinalDestinations* destinations = line->GetFinalDestinations()) destinations->DeleteAllLinks();
    return 1;
}

void OriginPropertySheet::UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties)
{
    // Reached from a click on the parameters page, so the routing editor follows the option before
    // anything is saved.
    m_linksPage.GetLinkControl().UpdateLinkRoutingProperties(properties);
}
