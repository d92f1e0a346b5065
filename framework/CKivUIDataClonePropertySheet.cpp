/*
 * Runs an object edit as a load, a modal loop and a write-back, tied together by two flags.
 * DoModal prepares the pages and loads them before the dialog shows; OnCmdMsg records in
 * m_okAccepted whether an OK got through; OnDestroy reads that flag and writes back; DoModal then
 * turns a failed write-back into IDCANCEL. Load and write-back go through the virtual
 * TransObjectData or TransObjectArrayData, so a derived sheet changes what is transferred without
 * touching this sequence. The page methods work by index on the sheet's tabs and skip pages it
 * does not hold.
 */
#include "framework/CKivUIDataClonePropertySheet.h"

#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CKivUIDataFactory.h"
#include "framework/ModalBoundary.h"
#include "framework/StandardException.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WindowMessageMap.h"

#include <string>

IMPLEMENT_DYNAMIC(CKivUIDataClonePropertySheet, CQuendraPropertySheet)

BEGIN_MESSAGE_MAP(CKivUIDataClonePropertySheet, CQuendraPropertySheet)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The run-time class check comes before the static_cast, so a null page or a page of another kind
// gives null, not a wrongly typed pointer.
CKivUIDataClonesPropertyPage* AsObjectPage(CPropertyPage* page)
{
    return page != nullptr && page->IsKindOf(RUNTIME_CLASS(CKivUIDataClonesPropertyPage))
               ? static_cast<CKivUIDataClonesPropertyPage*>(page)
               : nullptr;
}

} // namespace

CKivUIDataClonePropertySheet::CKivUIDataClonePropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CQuendraPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    CommonConstruct();
}

CKivUIDataClonePropertySheet::CKivUIDataClonePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CQuendraPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    CommonConstruct();
}

CKivUIDataClonePropertySheet::CKivUIDataClonePropertySheet()
{
    CommonConstruct();
}

CKivUIDataClonePropertySheet::~CKivUIDataClonePropertySheet() = default;

// Called from the body of each constructor, after the base has set up m_psh: the flag changes
// below adjust what the base put there, and they must be made before the sheet's window is
// created.
void CKivUIDataClonePropertySheet::CommonConstruct()
{
    m_document = nullptr;
    m_object = nullptr;
    m_objects.SetDescription(CGenericObjectArray::DefaultName);
    m_okAccepted = false;
    m_writeBackFailed = false;
    m_makingPageWindows = false;
    m_forNewStuff = false;
    m_editsWorkingCopies = false;
    m_providerManager = nullptr;
    m_undo = nullptr;
    m_psh.dwFlags &= ~PSH_HASHELP;
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

INT_PTR CKivUIDataClonePropertySheet::DoModal(CKivUIDataFactory* document,
                                              CUndoableGeometryReconfigurationInterface* undo, CGenericObject* object)
{
    m_object = object;
    m_document = document;
    m_undo = undo;
    return DoModal();
}

INT_PTR CKivUIDataClonePropertySheet::DoModal(CKivUIDataFactory* document,
                                              CUndoableGeometryReconfigurationInterface* undo,
                                              CGenericObjectArray& objects)
{
    m_objects.AddArray(objects);
    m_document = document;
    m_undo = undo;
    return DoModal();
}

INT_PTR CKivUIDataClonePropertySheet::DoModal()
{
    // The pages get the document and settings before the transfer below, so that a page can
    // already use them while it loads.
    for (int index = 0; index < GetPageCount(); ++index) {
        CKivUIDataClonesPropertyPage& page = ObjectPage(index, "CKivUIDataClonePropertySheet::DoModal");
        page.SetDocument(m_document);
        page.SetPageIsForNewStuff(m_forNewStuff);
        page.SetDataProviderManager(m_providerManager);
    }
    const HWND owner = m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr;
    const bool loaded = ModalBoundary::Run(owner, [this] {
        // A set m_object decides for the single-object transfer, here and again in OnDestroy;
        // m_objects is used when it is null. Both places must choose alike, or the write-back
        // would not match the load.
        if (m_object != nullptr)
            TransObjectData(m_object, e_objectIntoPages);
        else
            TransObjectArrayData(&m_objects, e_objectIntoPages);
    });
    if (!loaded) return IDCANCEL;
    // Each run decides its own write-back: an OK accepted in an earlier run must not write back after a Cancel.
    m_okAccepted = false;
    // OnDestroy assigns this flag when an OK was accepted and leaves it alone otherwise, so a true
    // left from an earlier run would turn a later result into IDCANCEL.
    m_writeBackFailed = false;
    INT_PTR result = IDCANCEL;
    if (!ModalBoundary::Run(owner, [this, &result] { result = CQuendraPropertySheet::DoModal(); })) return IDCANCEL;
    // The sheet's window is gone by now, so OnDestroy has settled the flag. An OK whose write-back
    // failed gives IDOK from the base and IDCANCEL here.
    return m_writeBackFailed ? IDCANCEL : result;
}

CPropertyPage* CKivUIDataClonePropertySheet::GetPropertyPage(PageIndex)
{
    // Null makes the PageIndex form of EnablePage do nothing and that of IsPageEnabled answer
    // false, so a sheet without standard pages needs no override.
    return nullptr;
}

void CKivUIDataClonePropertySheet::RefreshEnableDisableState() {}

int CKivUIDataClonePropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    for (int index = 0; index < GetPageCount(); ++index)
        ObjectPage(index, "CKivUIDataClonePropertySheet::TransObjectData").TransObjectData(object, direction);
    return 1;
}

int CKivUIDataClonePropertySheet::TransObjectArrayData(CGenericObjectArray*, int)
{
    return 0;
}

bool CKivUIDataClonePropertySheet::DoPageResize(CSize*, CPoint*, CDialog*)
{
    return false;
}

void CKivUIDataClonePropertySheet::ObjectDataChanged(CGenericObject*) {}

bool CKivUIDataClonePropertySheet::CanGroupEdit()
{
    return false;
}

void CKivUIDataClonePropertySheet::CommitHeldWrites(const std::vector<const CGenericObject*>&) {}

void CKivUIDataClonePropertySheet::DiscardHeldWrites() {}

void CKivUIDataClonePropertySheet::MakePageWindows()
{
    // Read first, because each page shown below becomes the active one. A page's window is made
    // when the page is first activated, which is why the loop activates those that have none.
    const int active = GetActiveIndex();
    for (int index = 0; index < GetPageCount(); ++index)
        if (GetPage(index)->GetSafeHwnd() == nullptr) ShowPageWithoutExchange(index);
    if (active >= 0) ShowPageWithoutExchange(active);
}

void CKivUIDataClonePropertySheet::ShowPageWithoutExchange(int index)
{
    // The earlier value is put back instead of false, so a call made while pages are already being
    // switched does not end the outer switch's protection.
    const bool outer = m_makingPageWindows;
    m_makingPageWindows = true;
    SetActivePage(index);
    m_makingPageWindows = outer;
}

void CKivUIDataClonePropertySheet::EnablePage(CPropertyPage* page, bool enable)
{
    const int index = page == nullptr ? -1 : GetPageIndex(page);
    if (index >= 0) UpdateTab(index, enable);
}

void CKivUIDataClonePropertySheet::EnablePage(PageIndex index, bool enable)
{
    EnablePage(GetPropertyPage(index), enable);
}

bool CKivUIDataClonePropertySheet::IsPageEnabled(CPropertyPage* page)
{
    const int index = page == nullptr ? -1 : GetPageIndex(page);
    return index >= 0 && GetTabCtrlWithDisable().IsTabEnabled(index);
}

bool CKivUIDataClonePropertySheet::IsPageEnabled(PageIndex index)
{
    return IsPageEnabled(GetPropertyPage(index));
}

bool CKivUIDataClonePropertySheet::TransfersConditionPage(CPropertyPage* page, int direction)
{
    // For an enabled tab whose page was never shown, loading answers true and storing answers
    // false; for a disabled tab both answer false.
    return IsPageEnabled(page) && (direction == e_objectIntoPages || page->GetSafeHwnd() != nullptr);
}

void CKivUIDataClonePropertySheet::HandleEnablePageContent(bool disable)
{
    for (int index = 0; index < GetPageCount(); ++index)
        if (CKivUIDataClonesPropertyPage* page = ObjectPageOrNull(index)) page->HandleEnablePageContent(disable);
}

void CKivUIDataClonePropertySheet::SetDataProviderManager(CVornResEntityDataManagerBase* manager)
{
    m_providerManager = manager;
    // Pages of another kind are passed over here, whereas DoModal throws for them.
    for (int index = 0; index < GetPageCount(); ++index)
        if (CKivUIDataClonesPropertyPage* page = ObjectPageOrNull(index)) page->SetDataProviderManager(manager);
}

std::int32_t CKivUIDataClonePropertySheet::GetStartSeconds() const
{
    return Document("CKivUIDataClonePropertySheet::GetStartSeconds").GetStartSeconds();
}

std::int32_t CKivUIDataClonePropertySheet::GetDurationSeconds() const
{
    return Document("CKivUIDataClonePropertySheet::GetDurationSeconds").GetDurationSeconds();
}

std::int32_t CKivUIDataClonePropertySheet::GetEndSeconds() const
{
    return Document("CKivUIDataClonePropertySheet::GetEndSeconds").GetEndSeconds();
}

BOOL CKivUIDataClonePropertySheet::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Only an OK that is carried out counts, not a look-up of its handler.
    const bool okPressed = nID == IDOK && nCode == CN_COMMAND && pHandlerInfo == nullptr;
    if (okPressed) {
        CKivUIDataClonesPropertyPage* active = AsObjectPage(GetActivePage());
        // A nonzero answer from the active page swallows the OK: the base does not see it,
        // m_okAccepted stays as it was and the dialog stays open.
        if (active != nullptr && active->HoldDialog() != 0) return TRUE;
        m_okAccepted = true;
    }
    const BOOL handled = CQuendraPropertySheet::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    // An OK the pages' validation refused leaves the sheet showing, and as if OK had not been pressed, so that a
    // later Cancel writes nothing back. An accepted one has ended the dialog, which hides it at once.
    if (okPressed && IsWindowVisible()) m_okAccepted = false;
    return handled;
}

BOOL CKivUIDataClonePropertySheet::OnInitDialog()
{
    const BOOL result = CQuendraPropertySheet::OnInitDialog();
    const bool writable = !Document("CKivUIDataClonePropertySheet::OnInitDialog").IsReadOnly();
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(writable);
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) apply->EnableWindow(writable);
    // With OK disabled, Enter would have no working default button, so Cancel becomes the default.
    if (!writable && GetDlgItem(IDCANCEL) != nullptr) SendMessage(DM_SETDEFID, IDCANCEL);
    return result;
}

void CKivUIDataClonePropertySheet::OnDestroy()
{
    // WM_DESTROY reaches a window before its children are destroyed, so the pages' controls can
    // still be read here. The boundary keeps a failure from leaving the message handler and
    // reports it as false.
    if (m_okAccepted) {
        m_writeBackFailed = !ModalBoundary::Run(GetSafeHwnd(), [this] {
            if (m_object != nullptr)
                TransObjectData(m_object, e_pagesIntoObject);
            else
                TransObjectArrayData(&m_objects, e_pagesIntoObject);
        });
    }
    CQuendraPropertySheet::OnDestroy();
}

CKivUIDataClonesPropertyPage& CKivUIDataClonePropertySheet::ObjectPage(int index, const char* function) const
{
    CKivUIDataClonesPropertyPage* page = ObjectPageOrNull(index);
    if (page == nullptr)
        throw Vantel::Exception::StandardException(function, "page " + std::to_string(index) + " is not an object page",
                                                   0, true);
    return *page;
}

CKivUIDataClonesPropertyPage* CKivUIDataClonePropertySheet::ObjectPageOrNull(int index) const
{
    return AsObjectPage(GetPage(index));
}

const CKivUIDataFactory& CKivUIDataClonePropertySheet::Document(const char* function) const
{
    // The function name passed in is the caller's, so the exception names the method that needed
    // the document.
    if (m_document == nullptr) throw Vantel::Exception::StandardException(function, "no document is set", 0, true);
    return *m_document;
}
