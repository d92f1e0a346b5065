/*
 * Runs a dialog in which graphs are moved between an available tree and a chosen tree. The base
 * OnInitDialog binds the controls through DoDataExchange; after that the trees are prepared, given
 * their display options and filled. Each button handler builds a short-lived ObjectTreeMoves over
 * the same two trees, so the trees themselves hold the state between clicks. GetChosenObjects
 * reads the result straight from the chosen tree.
 */
#include "controls/CGraphChoiceDialog.h"

#include "controls/CTreeCtrlObjectVisibilityContext.h"
#include "controls/ObjectTreeMoves.h"

#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/ObjectChoiceDialog.h"

#include <boost/make_shared.hpp>

using namespace Resources::Control;

BEGIN_MESSAGE_MAP(CGraphChoiceDialog, CDialog)
ON_BN_CLICKED(IDC_CHOICE_ADD, &CGraphChoiceDialog::OnKivuiButtonAdd)
ON_BN_CLICKED(IDC_CHOICE_REMOVE, &CGraphChoiceDialog::OnKivuiButtonRemove)
ON_BN_CLICKED(IDC_CHOICE_ADD_ALL, &CGraphChoiceDialog::OnKivuiButtonAddAll)
ON_BN_CLICKED(IDC_CHOICE_REMOVE_ALL, &CGraphChoiceDialog::OnKivuiButtonRemoveAll)
END_MESSAGE_MAP()

CGraphChoiceDialog::CGraphChoiceDialog(CProjectDatabase* database, CGenericObjectArray& available,
                                       bool allowCustomGraphs, bool reserved, bool autoExpand, CWnd* pParent)
    : CDialog(Resources::Dialog::IDD_OBJECT_CHOICE, pParent), m_availableObjects(available), m_reserved(reserved),
      m_initialSelection(CGenericObjectArray::DefaultName), m_database(database), m_autoExpand(autoExpand),
      m_allowCustomGraphs(allowCustomGraphs)
{
}

CGraphChoiceDialog::~CGraphChoiceDialog()
{
    m_chosen.RemoveAll();
    m_available.RemoveAll();
}

// Adds to what earlier calls supplied rather than replacing it. The trees see the selection only
// when OnInitDialog passes it to Fill, so a later call does not move anything by itself.
void CGraphChoiceDialog::SetInitialSelection(const CGenericObjectArray& objects)
{
    m_initialSelection.AddArray(objects);
}

void CGraphChoiceDialog::GetChosenObjects(CGenericObjectArray& objects) const
{
    m_chosen.GetChosenObjects(objects);
}

void CGraphChoiceDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHOICE_CHOSEN, m_chosen);
    DDX_Control(pDX, IDC_CHOICE_AVAILABLE, m_available);
    DDX_Control(pDX, IDC_CHOICE_REMINDER, m_reminder);
}

BOOL CGraphChoiceDialog::OnInitDialog()
{
    // This must come first: the base class runs the data exchange that attaches the two trees and
    // the reminder to their windows, and the steps below work on those windows.
    CDialog::OnInitDialog();
    ObjectTreeMoves trees(m_available, m_chosen);
    trees.Prepare(m_database);
    for (CGraphTreeCtrl* tree : {&m_available, &m_chosen})
        tree->AllowCustomGraphs(m_allowCustomGraphs);
    // Graphs of hidden conditional analyses are not offered, but those already chosen stay in view.
    m_available.SetObjectUIVisibilityContext(boost::make_shared<CTreeCtrlObjectVisibilityContext>(m_database, false));
    m_chosen.SetObjectUIVisibilityContext(boost::make_shared<CTreeCtrlObjectVisibilityContext>(m_database, true));
    m_available.SetAutoExpand(m_autoExpand, false);
    m_chosen.SetAutoExpand(m_autoExpand, true);
    // The filling comes after the custom-graph, visibility and auto-expand settings so that these
    // are already in place when the objects arrive.
    trees.Fill(m_availableObjects, m_initialSelection);

    // Without a database nothing counts as hidden, and the reminder is blanked and taken out of
    // view.
    const bool hidden = m_database != nullptr && m_database->AreConditionalAnalysesHidden();
    m_reminder.SetWindowText(hidden ? "Reminder: the graphs of conditional analyses are hidden from the Available list"
                                    : "");
    m_reminder.ShowWindow(hidden ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CGraphChoiceDialog::OnKivuiButtonAdd()
{
    ObjectTreeMoves(m_available, m_chosen).AddSelected();
}

void CGraphChoiceDialog::OnKivuiButtonAddAll()
{
    ObjectTreeMoves(m_available, m_chosen).AddAll();
}

void CGraphChoiceDialog::OnKivuiButtonRemove()
{
    ObjectTreeMoves(m_available, m_chosen).RemoveSelected(nullptr);
}

void CGraphChoiceDialog::OnKivuiButtonRemoveAll()
{
    ObjectTreeMoves(m_available, m_chosen).RemoveAll(nullptr);
}
