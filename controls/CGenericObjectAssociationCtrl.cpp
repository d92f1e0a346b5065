/*
 * Lets the user add and delete objects in a report list and carries each change over to the
 * caller's array. The setters only store values; Create leads to OnInitDialog, where
 * InitialiseReport passes them to the report and fills it. The New and Delete buttons and the
 * report's own deletion all end in Mirror, which rewrites the array from the list and destroys
 * what has gone. List notifications raise m_listChanged, and the code that fills the list lowers
 * it again afterwards.
 */
#include "controls/CGenericObjectAssociationCtrl.h"

#include "framework/CKivUIDataFactory.h"
#include "resources/tables/AssociationControl.h"
#include "resources/tables/ObjectPictures.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/MessageMap.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinWindow.h"

using namespace Resources::Control;

// The message map stores the addresses of these two variables, not their values, so they may stay
// zero until the first control is constructed.
UINT CGenericObjectAssociationCtrl::s_msgAllowDeleteSelected = 0;
UINT CGenericObjectAssociationCtrl::s_msgDeleteSelectedComplete = 0;

IMPLEMENT_DYNCREATE(CGenericObjectAssociationCtrl, CDialog)

BEGIN_MESSAGE_MAP(CGenericObjectAssociationCtrl, CDialog)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_ASSOCIATION_LIST, &CGenericObjectAssociationCtrl::OnItemChanged)
ON_NOTIFY(LVN_DELETEITEM, IDC_ASSOCIATION_LIST, &CGenericObjectAssociationCtrl::OnDeleteItem)
ON_REGISTERED_MESSAGE(CGenericObjectAssociationCtrl::s_msgAllowDeleteSelected,
                      &CGenericObjectAssociationCtrl::OnAllowDeleteSelected)
ON_REGISTERED_MESSAGE(CGenericObjectAssociationCtrl::s_msgDeleteSelectedComplete,
                      &CGenericObjectAssociationCtrl::OnDeleteSelectedComplete)
ON_BN_CLICKED(IDC_ASSOCIATION_NEW, &CGenericObjectAssociationCtrl::OnBnClickedNew)
ON_BN_CLICKED(IDC_ASSOCIATION_DELETE, &CGenericObjectAssociationCtrl::OnBnClickedDelete)
END_MESSAGE_MAP()

CGenericObjectAssociationCtrl::CGenericObjectAssociationCtrl(bool embedded, CWnd*) : m_embedded(embedded)
{
    // Windows returns the same number for the same string throughout a session, so further
    // controls store the values that are already there.
    s_msgAllowDeleteSelected = RegisterWindowMessage(CGenericObjectReportCtrl::msgStringAllowDeleteSelected);
    s_msgDeleteSelectedComplete = RegisterWindowMessage(CGenericObjectReportCtrl::msgStringDeleteSelectedComplete);
}

void CGenericObjectAssociationCtrl::SetInitialItems(CGenericObjectArray* items)
{
    m_editedItems = items;
}

void CGenericObjectAssociationCtrl::SetDocument(CKivUIDataFactory* document)
{
    m_document = document;
}

void CGenericObjectAssociationCtrl::SetItemTypes(const CSmartTimeClass* itemType)
{
    m_itemType = itemType;
}

void CGenericObjectAssociationCtrl::SetCaptions(const CString& caption, const CString& firstColumn,
                                                const CString& secondColumn)
{
    m_caption = caption;
    m_firstColumnTitle = firstColumn;
    m_secondColumnTitle = secondColumn;
}

void CGenericObjectAssociationCtrl::SetDontUseCGoParameterFlag(bool dontUse)
{
    m_dontUseCGoParameter = dontUse;
}

void CGenericObjectAssociationCtrl::SetUniqueOccurenceColumn(int column, bool unique)
{
    m_report.SetUniqueSubItemsIndex(column, unique);
}

BOOL CGenericObjectAssociationCtrl::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    // InitialiseReport and Mirror use the array without asking, so no window may come up without
    // one.
    if (m_editedItems == nullptr) return FALSE;
    const BOOL created = CDialog::Create(nIDTemplate, pParentWnd);
    if (created) {
        ShowWindow(SW_SHOW);
        UpdateData(FALSE);
    }
    return created;
}

void CGenericObjectAssociationCtrl::SetPosition(CWnd* parent, CWnd* placeholder)
{
    if (parent == nullptr || placeholder == nullptr || GetSafeHwnd() == nullptr) return;
    // The placeholder's place in the parent's client area: the parent's window rectangle would put the control off
    // by the parent's frame and caption.
    CRect place;
    placeholder->GetWindowRect(&place);
    parent->ScreenToClient(&place);
    SetWindowPos(nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The list keeps its top left corner and grows to the right and bottom edges. With a client
    // area of 400 by 300 and the list at 10, 30 it becomes 390 by 270.
    CRect client;
    GetClientRect(&client);
    CRect list;
    m_report.GetWindowRect(&list);
    ScreenToClient(&list);
    m_report.SetWindowPos(nullptr, 0, 0, client.right - list.left, client.bottom - list.top,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CGenericObjectAssociationCtrl::HasListChanged() const
{
    return m_listChanged;
}

void CGenericObjectAssociationCtrl::GetAssociationItems(std::vector<CGenericObject*>& items) const
{
    if (m_editedItems == nullptr) return;
    items.insert(items.end(), m_editedItems->begin(), m_editedItems->end());
}

void CGenericObjectAssociationCtrl::SetAssociationItems(const std::vector<CGenericObject*>& items)
{
    if (m_editedItems == nullptr) return;
    // The clones are made first, so objects given from the array itself are still there to copy.
    CGenericObjectArray clones;
    // Null entries are left out, so the array can end up shorter than the vector.
    for (const CGenericObject* item : items)
        if (item != nullptr) clones.Add(item->Clone());
    m_editedItems->RecurseDestroy();
    m_editedItems->AddArray(clones);
    // A list still showing the destroyed objects would read them at its next paint or sort.
    if (m_report.GetSafeHwnd() != nullptr) {
        m_report.SetData(*m_editedItems, -1, m_dontUseCGoParameter);
        m_report.SortContents(0);
        Mirror();
    }
    // The list shows what it was given: a change is the user's from here on.
    m_listChanged = false;
}

BOOL CGenericObjectAssociationCtrl::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_report and the buttons to their windows;
    // InitialiseReport needs that done.
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ASSOCIATION_CAPTION, m_caption);
    InitialiseReport();
    // Filling the list sends the same notifications as an edit, so the flag is cleared last.
    m_listChanged = false;
    return TRUE;
}

void CGenericObjectAssociationCtrl::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ASSOCIATION_LIST, m_report);
    DDX_Control(pDX, IDC_ASSOCIATION_NEW, m_new);
    DDX_Control(pDX, IDC_ASSOCIATION_DELETE, m_delete);
}

// Return and Escape pressed in an embedded control must not close it.
void CGenericObjectAssociationCtrl::OnOK()
{
    if (!m_embedded) CDialog::OnOK();
}

void CGenericObjectAssociationCtrl::OnCancel()
{
    if (!m_embedded) CDialog::OnCancel();
}

void CGenericObjectAssociationCtrl::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // Selecting a row or moving the focus reports only LVIF_STATE and is no edit; the flag stays
    // as it was, while the Delete button still follows the selection.
    if (reinterpret_cast<const NMLISTVIEW*>(pNMHDR)->uChanged & (LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM))
        m_listChanged = true;
    EnableDelete();
}

void CGenericObjectAssociationCtrl::OnDeleteItem(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // Rows deleted by code are reported here as well as the user's, which is why
    // SetAssociationItems clears the flag at its very end.
    m_listChanged = true;
    EnableDelete();
}

LRESULT CGenericObjectAssociationCtrl::OnAllowDeleteSelected(WPARAM, LPARAM)
{
    // Agrees without condition; this control sets no limit of its own on deleting the selection.
    return 1;
}

LRESULT CGenericObjectAssociationCtrl::OnDeleteSelectedComplete(WPARAM, LPARAM)
{
    // A deletion the report carries out itself, as with its Delete key, does not pass the button's
    // handler, so the array catches up here.
    Mirror();
    return 0;
}

void CGenericObjectAssociationCtrl::OnBnClickedNew()
{
    m_report.InsertObject(0, m_dontUseCGoParameter);
    // The new object joins the caller's array here, before the user does anything further with it.
    Mirror();
    // Rows count from zero, so the last of five is row 4; an empty list is left alone.
    if (const int count = m_report.GetItemCount(); count > 0) m_report.EnsureVisible(count - 1, FALSE);
}

void CGenericObjectAssociationCtrl::OnBnClickedDelete()
{
    // The array is rewritten only if the report did remove something.
    if (m_report.GetSelectedCount() > 0 && m_report.RemoveSelectedObject()) Mirror();
}

void CGenericObjectAssociationCtrl::InitialiseReport()
{
    CRect client;
    m_report.GetClientRect(&client);
    const int width = client.Width();
    m_report.InsertColumn(0, m_firstColumnTitle, LVCFMT_LEFT, width / 2);
    // The second column takes the remainder, so an odd width is filled too: 301 gives 150 and 151.
    m_report.InsertColumn(1, m_secondColumnTitle, LVCFMT_LEFT, width - width / 2);

    m_report.PrepareControl(0);
    m_report.Initialise(Resources::Images::IDB_LIST_PICTURES, -1, m_dontUseCGoParameter);
    // The document is read when an object is made, not now, so one set later still counts; without
    // a document the report gets null.
    m_report.SetObjectFactory([this](const CSmartTimeClass& itemType) -> CGenericObject* {
        return m_document != nullptr ? m_document->CreateObject(&itemType, true, CString(), nullptr) : nullptr;
    });
    m_report.SetItemType(m_itemType);
    m_report.SetOption(CGenericObjectReportCtrl::e_optionInsert | CGenericObjectReportCtrl::e_optionDeleteKey);

    m_report.SetSortMode(CGenericObjectReportCtrl::e_sortAscending);
    m_report.SetData(*m_editedItems, -1, m_dontUseCGoParameter);
    m_report.SetOption(CGenericObjectReportCtrl::e_optionKeepSorted);
    m_report.SortContents(0);

    // The selection stays visible while the focus is on the New or Delete button, so the user sees
    // what Delete will take.
    m_report.ModifyStyle(0, LVS_SHOWSELALWAYS);
}

void CGenericObjectAssociationCtrl::Mirror()
{
    const CGenericObjectArray& shown = m_report.GetObjectArray();
    // Gathered before the array is rewritten, since afterwards nothing would name the lost
    // objects. With A, B, C in the array and C, A in the list, B is noted, the array becomes C, A,
    // and B is destroyed.
    CGenericObjectArray gone;
    for (CGenericObject* object : *m_editedItems)
        if (shown.Find(object) < 0) gone.Add(object);
    // Only the pointers go here: the objects still shown come straight back with the next line.
    m_editedItems->RemoveAll();
    m_editedItems->AddArray(shown);
    // Destroyed last, when the caller's array no longer lists them.
    gone.RecurseDestroy();
    // A row deleted tells the control while it is still selected.
    EnableDelete();
}

void CGenericObjectAssociationCtrl::EnableDelete()
{
    // The selection is counted first, so the report is asked about removal only when there is a
    // row to remove.
    m_delete.EnableWindow(m_report.GetSelectedCount() > 0 && m_report.IsSelectedRemovable());
}
