/*
 * Runs a child dialog with two object trees, one offering objects and one holding those chosen,
 * and moves objects between them by button or drag and drop. The setters for objects store their
 * arrays and, once the window exists, show them as well, so they may be called before or after
 * creation. A pending selection is taken out of the stored offer before the trees are filled from
 * it, so that objects starting as chosen are not offered too. Button moves redraw both trees and
 * then tell the page; a completed drop only tells the page.
 */
#include "controls/CObjectSelectionPanel.h"

#include "controls/ObjectTreeMoves.h"
#include "framework/KivoraUIMessages.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinTreeView.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/ObjectSelectionPanel.h"

namespace Vantel::UI::KivoraUI {

using namespace Resources::Control;

BEGIN_MESSAGE_MAP(CObjectSelectionPanel, CDialog)
ON_BN_CLICKED(IDC_CHOICE_ADD, &CObjectSelectionPanel::OnKivuiButtonAdd)
ON_BN_CLICKED(IDC_CHOICE_REMOVE, &CObjectSelectionPanel::OnKivuiButtonRemove)
ON_BN_CLICKED(IDC_CHOICE_ADD_ALL, &CObjectSelectionPanel::OnKivuiButtonAddAll)
ON_BN_CLICKED(IDC_CHOICE_REMOVE_ALL, &CObjectSelectionPanel::OnKivuiButtonRemoveAll)
ON_NOTIFY(NM_DBLCLK, IDC_CHOICE_AVAILABLE, &CObjectSelectionPanel::OnDoubleClickAvailableObjectsTree)
ON_NOTIFY(NM_DBLCLK, IDC_CHOICE_CHOSEN, &CObjectSelectionPanel::OnDoubleClickChosenObjectsTree)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_dropComplete, &CObjectSelectionPanel::OnDropComplete)
END_MESSAGE_MAP()

CObjectSelectionPanel::CObjectSelectionPanel(bool reserved, bool autoExpand, CWnd* pParent)
    : CDialog(Resources::Dialog::IDD_OBJECT_SELECTION_PANEL, pParent),
      m_availableObjects(CGenericObjectArray::DefaultName), m_reserved(reserved),
      m_initialSelection(CGenericObjectArray::DefaultName), m_autoExpand(autoExpand)
{
}

CObjectSelectionPanel::~CObjectSelectionPanel()
{
    // The trees are declared before the stored arrays and are therefore destroyed after them, so
    // they are emptied here while the arrays still exist.
    m_chosen.RemoveAll();
    m_available.RemoveAll();
    m_availableDoubleClick.clear();
    m_chosenDoubleClick.clear();
    m_chosenChanged.clear();
}

void CObjectSelectionPanel::SetDatabase(CProjectDatabase* database)
{
    m_database = database;
}

void CObjectSelectionPanel::SetAvailable(const CGenericObjectArray& objects)
{
    m_availableObjects = objects;
    // Without a window there is nothing to fill yet; OnInitDialog shows the stored copy later.
    if (GetSafeHwnd() == nullptr) return;
    if (m_initialSelection.GetSize() != 0) {
        m_chosen.RemoveAll();
        ShowPendingSelection();
    }
    ShowAvailable();
    Redraw();
}

void CObjectSelectionPanel::SetInitialSelection(const CGenericObjectArray& objects)
{
    m_initialSelection = objects;
    if (GetSafeHwnd() == nullptr) return;
    m_chosen.RemoveAll();
    ShowPendingSelection();
    // Rebuilt only after ShowPendingSelection has shortened the offer; the other way round, the
    // newly chosen objects would still be listed as available.
    ShowAvailable();
    m_available.ClearSelection();
    m_chosen.ClearSelection();
    Redraw();
}

void CObjectSelectionPanel::GetChosenObjects(CGenericObjectArray& objects) const
{
    m_chosen.GetChosenObjects(objects);
}

void CObjectSelectionPanel::GetAvailableObjects(CGenericObjectArray& objects) const
{
    m_available.GetChosenObjects(objects);
}

bool CObjectSelectionPanel::EmbedOver(CWnd* parent, CWnd& placeholder)
{
    // Create runs OnInitDialog before it returns, so the database has to be set before this call.
    // On failure the placeholder stays visible.
    if (parent == nullptr || !Create(Resources::Dialog::IDD_OBJECT_SELECTION_PANEL, parent)) return false;
    CRect place;
    placeholder.GetWindowRect(&place);
    // GetWindowRect gives screen coordinates, but a child is placed in its parent's client
    // coordinates. A placeholder at screen (300, 200) in a parent whose client area starts at
    // (250, 120) puts the panel at (50, 80).
    parent->ScreenToClient(&place);
    placeholder.ShowWindow(SW_HIDE);
    SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOZORDER);
    ShowWindow(SW_SHOW);
    return true;
}

// The change callback is not called here, so a page that mirrors the chosen side has to update
// itself.
void CObjectSelectionPanel::ResetControls()
{
    m_chosen.RemoveAll();
    m_available.RemoveAll();
}

void CObjectSelectionPanel::SetAvailableObjectsTreeDoubleClickCallback(ObjectsCallback callback)
{
    m_availableDoubleClick = std::move(callback);
}

void CObjectSelectionPanel::SetChosenObjectsTreeDoubleClickCallback(ObjectsCallback callback)
{
    m_chosenDoubleClick = std::move(callback);
}

void CObjectSelectionPanel::SetChosenObjectsTreeChangedCallback(ChangedCallback callback)
{
    m_chosenChanged = std::move(callback);
}

void CObjectSelectionPanel::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHOICE_CHOSEN, m_chosen);
    DDX_Control(pDX, IDC_CHOICE_AVAILABLE, m_available);
}

BOOL CObjectSelectionPanel::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches both tree members to their controls;
    // everything below needs those windows.
    CDialog::OnInitDialog();
    ObjectTreeMoves(m_available, m_chosen).Prepare(m_database);
    for (CGenericObjectTreeCtrlByType* tree : {&m_available, &m_chosen}) {
        tree->EnableAutoCheck(false);
        tree->SetAutoExpand(m_autoExpand);
        // Painting is held back while the trees are filled; Redraw below turns it on again.
        tree->SetRedraw(FALSE);
    }
    // Has to run before the offer is added: with A, B and C offered and B pending, B appears as
    // chosen and only A and C as available.
    ShowPendingSelection();
    m_available.AddObjects(&m_availableObjects);
    m_available.ClearSelection();
    m_chosen.ClearSelection();
    Redraw();
    return TRUE;
}

void CObjectSelectionPanel::ShowPendingSelection()
{
    // The stored offer loses the selection for good, so a later SetAvailable with the same objects offers them again.
    m_availableObjects.Remove(m_initialSelection);
    m_chosen.AddObjects(&m_initialSelection);
    // Emptied so that another call does not add the same objects a second time.
    m_initialSelection.RemoveAll();
}

void CObjectSelectionPanel::ShowAvailable()
{
    m_available.RemoveAll();
    m_available.AddObjects(&m_availableObjects);
}

void CObjectSelectionPanel::Redraw()
{
    for (CGenericObjectTreeCtrlByType* tree : {&m_available, &m_chosen}) {
        tree->SetRedraw(TRUE);
        tree->UpdateWindow();
    }
}

void CObjectSelectionPanel::ChosenChanged()
{
    Redraw();
    // The move is finished by now, so the callback can already read the new state through
    // GetChosenObjects.
    if (m_chosenChanged) m_chosenChanged();
}

void CObjectSelectionPanel::OnKivuiButtonAdd()
{
    // The helper is handed only the two trees, not m_availableObjects, so a button move leaves the
    // stored offer as it was.
    ObjectTreeMoves(m_available, m_chosen).AddSelected();
    ChosenChanged();
}

void CObjectSelectionPanel::OnKivuiButtonRemove()
{
    ObjectTreeMoves(m_available, m_chosen).RemoveSelected(nullptr);
    ChosenChanged();
}

void CObjectSelectionPanel::OnKivuiButtonAddAll()
{
    ObjectTreeMoves(m_available, m_chosen).AddAll();
    ChosenChanged();
}

void CObjectSelectionPanel::OnKivuiButtonRemoveAll()
{
    ObjectTreeMoves(m_available, m_chosen).RemoveAll(nullptr);
    ChosenChanged();
}

void CObjectSelectionPanel::OnDoubleClickAvailableObjectsTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    DoubleClicked(m_available, m_availableDoubleClick);
}

void CObjectSelectionPanel::OnDoubleClickChosenObjectsTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    DoubleClicked(m_chosen, m_chosenDoubleClick);
}

LRESULT CObjectSelectionPanel::OnDropComplete(WPARAM, LPARAM)
{
    if (m_chosenChanged) m_chosenChanged();
    return 1;
}

void CObjectSelectionPanel::DoubleClicked(const CGenericObjectTreeCtrlByType& tree, const ObjectsCallback& callback)
{
    // The callback gets an array that lives only for the call; a page that needs the list later
    // has to copy it.
    if (!callback) return;
    CGenericObjectArray selected;
    tree.GetSelectedObjects(selected);
    callback(selected);
}

} // namespace Vantel::UI::KivoraUI
