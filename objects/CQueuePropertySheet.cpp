/*
 * Moves the settings of one queue, or of several edited together, between the model and four pages
 * of a property sheet. The constructors add the pages, a load fills them, and the same call with
 * the other direction writes them back. The sheet turns its own direction value into the one its
 * pages use. The queue page buffers the name in m_name and leaves the other queue settings to its
 * second base class, while links, availability and condition go through shared transfer helpers.
 */
#include "objects/CQueuePropertySheet.h"

#include "framework/ObjectAs.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/QueueEditor.h"
#include "routing/AvailabilityPagesTransfer.h"
#include "routing/NodeRoutingTransfer.h"

#include <typeinfo>

namespace {

using namespace Resources::Control;

constexpr int MaxNameLength = 255;

} // namespace

CQueueDialog::CQueueDialog()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_QUEUE_PAGE),
      CQueuePropertiesPageUI(IDC_QUEUE_DIRECTION, IDC_QUEUE_ALIGNMENT, IDC_QUEUE_PROXIMITY, IDC_QUEUE_RIGIDITY,
                             IDC_QUEUE_VISIBILITY)
{
}

int CQueueDialog::TransObjectData(CModelQueue* queue, UIObjectTransferDirection direction)
{
    if (queue == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    if (intoControls)
        m_name = queue->GetDescription();
    else
        queue->SetDescription(m_name);
    // A save takes m_name as the last data exchange left it, so the controls must have been read
    // before this runs.
    TransSingleObject(queue, direction);
    if (intoControls) ShowLoaded();
    return 1;
}

int CQueueDialog::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    if (intoControls) {
        SetGroupEdit(true);
        // This text is a caption for the group. The save path never reads m_name here, so it
        // cannot end up as a queue's description.
        m_name = "Multiple " + CModelQueue::GetThisSmartTimeClass()->GetPluralName();
    }
    CQueuePropertiesPageUI::TransObjectArrayData(objects, direction);
    if (intoControls) ShowLoaded();
    return 1;
}

BOOL CQueueDialog::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    // The name box shows the group caption, so it is locked. The group flag is read once here,
    // which means it must be set before the dialog is initialised.
    if (GroupEdit()) GetDlgItem(IDC_QUEUE_NAME)->EnableWindow(FALSE);
    return TRUE;
}

void CQueueDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_QUEUE_NAME, m_name);
    // The length check belongs right after the exchange of the same control, because it reports
    // against the control last exchanged. 255 characters pass, 256 are refused.
    DDV_MaxChars(pDX, m_name, MaxNameLength);
    CQueuePropertiesPageUI::DoDataExchange(pDX);
}

void CQueueDialog::ShowLoaded()
{
    if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

IMPLEMENT_DYNCREATE(CQueuePropertySheet, CKivUIDataClonePropertySheet)

CQueuePropertySheet::CQueuePropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage),
      m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr)
{
    AddPages();
}

CQueuePropertySheet::CQueuePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage),
      m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr)
{
    AddPages();
}

CQueuePropertySheet::CQueuePropertySheet() : m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr)
{
    AddPages();
}

void CQueuePropertySheet::AddPages()
{
    AddEnabledPage(&m_queuePage, true);
    AddEnabledPage(&m_linksPage, true);
    // Entities leave a queue by entity choice, for delay points only.
    m_linksPage.GetLinkControl().SetRestrictionMode(Route_Type_Dialog::e_entityChoiceOnly);
    AddEnabledPage(&m_availabilityPage, true);
    AddEnabledPage(&m_conditionPage, true);
}

// The pages are members of the sheet: a caller may use the pointer while the sheet lives and must
// not delete it.
CPropertyPage* CQueuePropertySheet::GetPropertyPage(PageIndex index)
{
    switch (index) {
    case e_main:
        return &m_queuePage;
    case e_conditions:
        return &m_conditionPage;
    case e_links:
        return &m_linksPage;
    case e_availability:
        return &m_availabilityPage;
    default:
        return nullptr;
    }
}

int CQueuePropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    // The conversion comes before the first transfer, so an object of the wrong class leaves the
    // pages and the model as they were.
    CModelQueue& queue = ObjectAs<CModelQueue>(object, "CQueuePropertySheet::TransObjectData");
    const bool intoPages = direction == e_objectIntoPages;
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_queuePage.TransObjectData(&queue, pageDirection);
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    NodeRoutingTransfer::Exchange(editor, GetDocument(), queue.GetLinking(true), &queue, nullptr, intoPages);
    AvailabilityPagesTransfer::Exchange(*this, m_availabilityPage, m_conditionPage, queue, direction);
    return 1;
}

int CQueuePropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 0;
    const bool intoPages = direction == e_objectIntoPages;
    // Checked first, so that a group holding another class is refused with every queue as it was.
    if (!intoPages)
        for (CGenericObject* object : *objects)
            if (dynamic_cast<CModelQueue*>(object) == nullptr) throw std::bad_cast();
    // On a save, null elements have been refused by now as well, since a null pointer fails the
    // cast: {queue, null} throws before the first queue is written.
    TransPagesArrayData(objects, direction, m_queuePage);
    AvailabilityPagesTransfer::ExchangeGroup(*this, m_availabilityPage, m_conditionPage, objects, direction);
    NodeRoutingTransfer::ExchangeGroup(m_linksPage.GetLinkControl(), GetDocument(), *objects, m_templateQueue,
                                       intoPages);
    return 1;
}

BOOL CQueuePropertySheet::OnInitDialog()
{
    const BOOL result = CKivUIDataClonePropertySheet::OnInitDialog();
    // The condition page starts enabled or disabled by the availability page's answer at this
    // moment.
    EnablePage(e_conditions, m_availabilityPage.IsCLEnabled());
    return result;
}
