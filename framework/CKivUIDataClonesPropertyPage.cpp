/*
 * Gives object property pages their default behaviour and their way to the sheet around them. The
 * object and array getters go through GetSheet, which needs a page window whose parent is an
 * object sheet, so they yield null until that window exists. Enabling and disabling pass through
 * virtual hooks to one walk over the nested controls. Activation refreshes the control states
 * first, and deactivation skips the usual saving while the sheet is still making its page windows.
 */
#include "framework/CKivUIDataClonesPropertyPage.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/StandardException.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/mfc/CRect.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinWindow.h"

IMPLEMENT_DYNCREATE(CKivUIDataClonesPropertyPage, CQuendraPropertyPage)

BEGIN_MESSAGE_MAP(CKivUIDataClonesPropertyPage, CQuendraPropertyPage)
END_MESSAGE_MAP()

namespace {

// Every descendant, at any depth, ends in the state; children before their parent.
void EnableDescendants(const CWnd& window, bool enable)
{
    // Walks the first child and then its siblings; a window without children ends the recursion.
    // The window passed in keeps its own state, only those below it change.
    for (CWnd* child = window.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        EnableDescendants(*child, enable);
        child->EnableWindow(enable);
    }
}

} // namespace

CKivUIDataClonesPropertyPage::CKivUIDataClonesPropertyPage(UINT nIDTemplate)
    : CQuendraPropertyPage(nIDTemplate), m_groupEdit(false), m_document(nullptr), m_forNewStuff(false),
      m_providerManager(nullptr)
{
    // The flags are read when the page is created, so the help flag has to go in the constructor.
    m_psp.dwFlags &= ~PSP_HASHELP;
}

// Dynamic creation needs a constructor without arguments; template 0 names no dialog, so a page
// made this way has no layout of its own.
CKivUIDataClonesPropertyPage::CKivUIDataClonesPropertyPage() : CKivUIDataClonesPropertyPage(0) {}

CKivUIDataClonesPropertyPage::~CKivUIDataClonesPropertyPage() = default;

int CKivUIDataClonesPropertyPage::HoldDialog()
{
    return 0;
}

bool CKivUIDataClonesPropertyPage::GroupEdit()
{
    return m_groupEdit;
}

bool CKivUIDataClonesPropertyPage::GroupEdit() const
{
    return m_groupEdit;
}

void CKivUIDataClonesPropertyPage::SetGroupEdit(bool groupEdit)
{
    m_groupEdit = groupEdit;
}

void CKivUIDataClonesPropertyPage::SetDocument(CKivUIDataFactory* document)
{
    m_document = document;
}

void CKivUIDataClonesPropertyPage::ResizeToSheet(const CRect& rect)
{
    if (m_hWnd == nullptr) return;
    // SWP_NOZORDER makes the null first argument irrelevant, and SWP_NOACTIVATE keeps the focus
    // where it is. The last two numbers are sizes, not corners: a rectangle from 10,20 to 310,220
    // gives a page at 10,20 that is 300 wide and 200 high.
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CKivUIDataClonesPropertyPage::HandleEnablePageContent(bool disable)
{
    // A request made before the window exists is dropped, not remembered; the caller has to repeat
    // it once the page has been created.
    if (m_hWnd == nullptr) return;
    if (disable)
        OnPropertyPageDisable();
    else
        OnPropertyPageEnable();
}

void CKivUIDataClonesPropertyPage::OnPropertyPageEnable()
{
    EnableDisablePage(true);
}

void CKivUIDataClonesPropertyPage::OnPropertyPageDisable()
{
    EnableDisablePage(false);
}

int CKivUIDataClonesPropertyPage::TransObjectData(CGenericObject*, int)
{
    return 1;
}

void CKivUIDataClonesPropertyPage::RefreshEnableDisableState() {}

CKivUIDataClonePropertySheet* CKivUIDataClonesPropertyPage::GetSheet() const
{
    if (m_hWnd == nullptr) return nullptr;
    CWnd* parent = GetParent();
    // The static_cast below relies on this kind test, since a page may also sit in a parent that
    // is no object sheet.
    if (parent == nullptr || !parent->IsKindOf(RUNTIME_CLASS(CKivUIDataClonePropertySheet))) return nullptr;
    return static_cast<CKivUIDataClonePropertySheet*>(parent);
}

CGenericObject* CKivUIDataClonesPropertyPage::GetEditObject() const
{
    CKivUIDataClonePropertySheet* sheet = GetSheet();
    return sheet == nullptr ? nullptr : sheet->GetDatabaseObject();
}

CGenericObjectArray* CKivUIDataClonesPropertyPage::GetEditArray() const
{
    CKivUIDataClonePropertySheet* sheet = m_groupEdit ? GetSheet() : nullptr;
    // This is the address of the array the sheet refers to, not a copy, so changes made through it
    // reach the sheet.
    return sheet == nullptr ? nullptr : &sheet->GetDatabaseObjectArray();
}

bool CKivUIDataClonesPropertyPage::IsEditingObject() const
{
    const CKivUIDataClonePropertySheet* sheet = GetSheet();
    // A missing sheet cannot be reported as false, because false already means that the sheet has
    // no single edited object.
    if (sheet == nullptr)
        throw Vantel::Exception::StandardException("CKivUIDataClonesPropertyPage::IsEditingObject",
                                                   "the page is not inside an object sheet", 0, true);
    return sheet->GetDatabaseObject() != nullptr;
}

bool CKivUIDataClonesPropertyPage::IsEditObjectImmutable() const
{
    // The cast of a null pointer gives null, so group edit, a missing sheet and an object of
    // another kind all end in false.
    const auto* object = dynamic_cast<const CDatabaseObject*>(GetEditObject());
    return object != nullptr && object->IsImmutable();
}

void CKivUIDataClonesPropertyPage::AcceptExternalData(CDataGraphBase*) {}

bool CKivUIDataClonesPropertyPage::DataFilenameRequested(CString&, std::int64_t*, std::int64_t*, std::int64_t*)
{
    return true;
}

bool CKivUIDataClonesPropertyPage::DataFilenameChanged(const CString&)
{
    return true;
}

void CKivUIDataClonesPropertyPage::GetRelinkFilename(CString&) {}

void CKivUIDataClonesPropertyPage::UpdateLinkStatus(int) {}

BOOL CKivUIDataClonesPropertyPage::OnSetActive()
{
    RefreshEnableDisableState();
    return CQuendraPropertyPage::OnSetActive();
}

BOOL CKivUIDataClonesPropertyPage::OnKillActive()
{
    const CKivUIDataClonePropertySheet* sheet = GetSheet();
    // The class library's own OnKillActive saves and validates the controls, and a refusal would
    // hold this page active in the middle of the sheet's pass over its pages.
    if (sheet != nullptr && sheet->IsMakingPageWindows()) return TRUE;
    return CQuendraPropertyPage::OnKillActive();
}

void CKivUIDataClonesPropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CQuendraPropertyPage::DoDataExchange(pDX);
}

void CKivUIDataClonesPropertyPage::EnableDisablePage(bool enable)
{
    if (m_hWnd != nullptr) EnableDescendants(*this, enable);
}
