/*
 * Lets the user move objects between a tree of available ones and a tree of chosen ones. The trees
 * hold the current state; each button builds a short-lived ObjectTreeMoves over both and asks it
 * for one move. With m_pruneInactive set, one recursive filter serves both the removing buttons
 * and the drag handler, so that disabled analysis results do not return to the available tree. The
 * initial selection has to be given before the dialog opens, because the trees are filled once, in
 * OnInitDialog.
 */
#include "controls/CObjectChoiceDialog.h"

#include "framework/KivoraUIMessages.h"

#include "platform/kivora/CKivAnalysisResultsObject.h"
#include "platform/kivora/CKivGraphFx.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/ObjectChoiceDialog.h"

using namespace Resources::Control;

BEGIN_MESSAGE_MAP(CObjectChoiceDialog, CDialog)
ON_BN_CLICKED(IDC_CHOICE_ADD, &CObjectChoiceDialog::OnKivuiButtonAdd)
ON_BN_CLICKED(IDC_CHOICE_REMOVE, &CObjectChoiceDialog::OnKivuiButtonRemove)
ON_BN_CLICKED(IDC_CHOICE_ADD_ALL, &CObjectChoiceDialog::OnKivuiButtonAddAll)
ON_BN_CLICKED(IDC_CHOICE_REMOVE_ALL, &CObjectChoiceDialog::OnKivuiButtonRemoveAll)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_dragArrayAvailable, &CObjectChoiceDialog::OnDragArrayAvailable)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_dropComplete, &CObjectChoiceDialog::OnDropComplete)
END_MESSAGE_MAP()

CObjectChoiceDialog::CObjectChoiceDialog(CProjectDatabase* database, CGenericObjectArray& available, bool pruneInactive,
                                         bool reserved, bool autoExpand, CWnd* pParent)
    : CDialog(Resources::Dialog::IDD_OBJECT_CHOICE, pParent), m_availableObjects(available), m_reserved(reserved),
      m_initialSelection(CGenericObjectArray::DefaultName), m_database(database), m_autoExpand(autoExpand),
      m_pruneInactive(pruneInactive)
{
}

CObjectChoiceDialog::~CObjectChoiceDialog()
{
    // The trees let go of their objects here, while the dialog's other members still exist.
    m_chosen.RemoveAll();
    m_available.RemoveAll();
}

void CObjectChoiceDialog::SetInitialSelection(const CGenericObjectArray& objects)
{
    // Several calls add up; none replaces an earlier selection.
    m_initialSelection.AddArray(objects);
}

void CObjectChoiceDialog::GetChosenObjects(CGenericObjectArray& objects) const
{
    m_chosen.GetChosenObjects(objects);
}

void CObjectChoiceDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHOICE_CHOSEN, m_chosen);
    DDX_Control(pDX, IDC_CHOICE_AVAILABLE, m_available);
    DDX_Control(pDX, IDC_CHOICE_REMINDER, m_reminder);
}

BOOL CObjectChoiceDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    ObjectTreeMoves trees(m_available, m_chosen);
    trees.Prepare(m_database);
    // Set before Fill, so that the setting is in place when the objects arrive.
    m_available.SetAutoExpand(m_autoExpand);
    m_chosen.SetAutoExpand(m_autoExpand);
    trees.Fill(m_availableObjects, m_initialSelection);
    ShowReminder();
    return TRUE;
}

void CObjectChoiceDialog::ShowReminder()
{
    const char* text = nullptr;
    // Without a database nothing is known to be hidden, so no reminder appears.
    if (m_database != nullptr && m_database->AreConditionalAnalysesHidden()) {
        const auto offers = [this](const CSmartTimeClass* smartClass) {
            // Both lists count, so an analysis or graph that starts out chosen also calls for the
            // reminder.
            return m_availableObjects.ContainsType(smartClass) || m_initialSelection.ContainsType(smartClass);
        };
        const bool analyses = offers(&CKivTimeAnalysis::classCKivTimeAnalysis);
        const bool graphs = offers(&CKivGraphFx::classCKivGraphFx);
        if (analyses && graphs)
            text = "Reminder: conditional analyses, and their graphs, are hidden from the Available list";
        else if (analyses)
            text = "Reminder: conditional analyses are hidden from the Available list";
        else if (graphs)
            text = "Reminder: the graphs of conditional analyses are hidden from the Available list";
    }
    m_reminder.SetWindowText(text != nullptr ? text : "");
    m_reminder.ShowWindow(text != nullptr ? SW_SHOW : SW_HIDE);
}

// Takes disabled analysis results out of the array and of the arrays nested in it. Elements must
// not be null, though the array itself may be. A nested array stays in its parent even when the
// filter empties it.
void CObjectChoiceDialog::RecurseRemoveInactiveAnalysisResultsObjects(CGenericObjectArray* objects)
{
    if (objects == nullptr) return;
    for (INT_PTR index = 0; index < objects->GetSize();) {
        CGenericObject* element = objects->ElementAt(index);
        if (CGenericObjectArray* nested = element->IsArray()) {
            RecurseRemoveInactiveAnalysisResultsObjects(nested);
        } else if (const auto* results = dynamic_cast<const CKivAnalysisResultsObject*>(element);
                   results != nullptr && !results->IsEnabled()) {
            objects->Remove(element);
            // The next element has moved into this index, so the index stays. With two disabled
            // results before an enabled one, both go at index 0 and the enabled one is then tested
            // there too.
            continue;
        }
        ++index;
    }
}

void CObjectChoiceDialog::OnKivuiButtonAdd()
{
    ObjectTreeMoves(m_available, m_chosen).AddSelected();
}

void CObjectChoiceDialog::OnKivuiButtonAddAll()
{
    ObjectTreeMoves(m_available, m_chosen).AddAll();
}

void CObjectChoiceDialog::OnKivuiButtonRemove()
{
    // Only moves out of the chosen tree are pruned; the adding buttons pass no filter.
    ObjectTreeMoves(m_available, m_chosen).RemoveSelected(Pruning());
}

void CObjectChoiceDialog::OnKivuiButtonRemoveAll()
{
    ObjectTreeMoves(m_available, m_chosen).RemoveAll(Pruning());
}

ObjectTreeMoves::Prune CObjectChoiceDialog::Pruning() const
{
    // A null function stands for no pruning.
    return m_pruneInactive ? &RecurseRemoveInactiveAnalysisResultsObjects : nullptr;
}

LRESULT CObjectChoiceDialog::OnDragArrayAvailable(WPARAM wParam, LPARAM)
{
    // Disabled analysis results dragged back from the chosen tree are dropped rather than offered again.
    if (wParam != static_cast<WPARAM>(IDC_CHOICE_AVAILABLE) || !m_pruneInactive) return 1;
    CGenericObjectArray shown;
    m_available.GetChosenObjects(shown);
    // The recursed size is compared because a result may be removed from a nested array, which
    // leaves the top-level count as it was.
    const INT_PTR before = shown.GetRecursedSize();
    RecurseRemoveInactiveAnalysisResultsObjects(&shown);
    if (shown.GetRecursedSize() < before) {
        // The tree is refilled only when the filter removed something; otherwise it is not
        // rebuilt.
        m_available.RemoveAll();
        m_available.AddObjects(&shown);
    }
    return 1;
}

LRESULT CObjectChoiceDialog::OnDropComplete(WPARAM, LPARAM)
{
    return 1;
}
