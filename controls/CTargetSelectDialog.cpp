/*
 * Lets the user pick targets of four kinds by moving them between an available list, which shows
 * one kind at a time, and a chosen list, which mixes all kinds. While the window is open the
 * chosen list control holds the current choice; m_chosen receives it when data is saved, and
 * Cancel puts back the backup taken at start. The arrays of the four kinds are built in
 * OnInitDialog and freed in OnDestroy, and m_shownKind points at one of them in between. ShowKind
 * rebuilds the available list, leaving out whatever the chosen list contains.
 */
#include "controls/CTargetSelectDialog.h"

#include "framework/CKivUIDataFactory.h"

#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/quendra/GenericObjectMessages.h"
#include "resources/tables/ObjectPictures.h"
#include "resources/tables/TargetSelectDialog.h"

using namespace Resources::Control;

namespace {

// A registered message gets its number at run time, and the message map refers to this variable
// instead of a constant.
const UINT g_deleteRequest = GenericObjectMessages::DeleteRequest();

// The kinds in the filter's order.
enum Kind
{
    e_exits = 0,
    e_nodes = 1,
    e_queues = 2,
    e_delayPoints = 3,
};

} // namespace

BEGIN_MESSAGE_MAP(CTargetSelectDialog, CKivUIDataClonesPropertyPage)
ON_CBN_SELCHANGE(IDC_TARGET_FILTER, &CTargetSelectDialog::OnSelchangeTargetFilter)
ON_BN_CLICKED(IDC_TARGET_CHOOSE_ALL, &CTargetSelectDialog::OnChooseAll)
ON_BN_CLICKED(IDC_TARGET_RELEASE_ALL, &CTargetSelectDialog::OnReleaseAll)
ON_REGISTERED_MESSAGE(g_deleteRequest, &CTargetSelectDialog::OnListDeleteRequest)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CTargetSelectDialog::CTargetSelectDialog()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_TARGET_SELECT), m_chosen(CGenericObjectArray::DefaultName),
      m_backup(CGenericObjectArray::DefaultName)
{
}

CTargetSelectDialog::~CTargetSelectDialog() = default;

int CTargetSelectDialog::TransObjectData(CGenericObject*, int)
{
    return 1;
}

// The argument must not be m_chosen itself, which is emptied before the argument is read. Before
// the window exists the targets are only stored.
void CTargetSelectDialog::SetChosenTargets(const CGenericObjectArray& targets)
{
    m_chosen.RemoveAll();
    m_chosen.AddArray(targets);
    if (m_chosenList.GetSafeHwnd() == nullptr) return;
    m_chosenList.DeleteAllItems();
    for (CGenericObject* target : m_chosen)
        m_chosenList.AddObject(target);
    ShowKind(m_shownKind);
}

void CTargetSelectDialog::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TARGET_FILTER, m_filter);
    DDX_Control(pDX, IDC_TARGET_CHOSEN, m_chosenList);
    DDX_Control(pDX, IDC_TARGET_AVAILABLE, m_availableList);
    DDX_Radio(pDX, IDC_TARGET_HEADING_FOR, m_headingChoice);
    // Objects reach the chosen list by the buttons, by drag and drop and by the Delete key, so it is read as a whole.
    if (pDX->m_bSaveAndValidate) m_chosen = m_chosenList.GetListedObjects();
}

BOOL CTargetSelectDialog::OnInitDialog()
{
    const CProjectDatabase* database = GetDocument() != nullptr ? GetDocument()->GetProjectDatabase() : nullptr;
    const auto kind = [database](const CSmartTimeClass& smartClass, const char* name) {
        // Without a document or database each kind gets an empty array, so the page still opens
        // but offers nothing. The page owns the arrays through the unique_ptr.
        std::unique_ptr<CGenericObjectArray> objects(database != nullptr ? database->CreateArray(&smartClass)
                                                                         : new CGenericObjectArray);
        objects->SetDescription(name);
        return objects;
    };
    m_nodes = kind(Focal_Node::classFocal_Node, "Nodes");
    m_exits = kind(Exit::classExit, "Exits");
    m_queues = kind(CModelQueue::classCModelQueue, "Queues");
    m_delays = kind(Delay_Point::classDelay_Point, "Delays");
    // The combo outlives the window: a page shown again offers only this window's arrays.
    m_filter.RemoveAllObjects();
    // The order has to match the Kind values, because OnSelchangeTargetFilter switches on the
    // combo position: 0 for exits, 1 for nodes, 2 for queues, 3 for delay points.
    for (CGenericObjectArray* objects : {m_exits.get(), m_nodes.get(), m_queues.get(), m_delays.get()})
        m_filter.AddObjectToArray(objects);
    m_filter.SetSelectedObject(m_exits.get());

    // Attaches the list members to their controls, so the list setup has to follow it.
    CKivUIDataClonesPropertyPage::OnInitDialog();
    m_backup.RemoveAll();
    m_backup.AddArray(m_chosen);

    for (CGenericObjectListCtrl* list : {&m_chosenList, &m_availableList}) {
        list->Initialise(Resources::Images::IDB_LIST_PICTURES);
        // Targets are dragged between the two lists.
        for (const CSmartTimeClass* smartClass : {&Focal_Node::classFocal_Node, &Exit::classExit,
                                                  &CModelQueue::classCModelQueue, &Delay_Point::classDelay_Point})
            list->AddDropClass(smartClass);
    }
    m_chosenList.AllowDelete(true);
    // Passes a copy because SetChosenTargets empties m_chosen first. The chosen list has to be
    // filled before ShowKind compares against it.
    SetChosenTargets(CGenericObjectArray(m_chosen));
    // Matches the entry preselected in the filter above.
    ShowKind(m_exits.get());
    m_filter.Initialise(Resources::Images::IDB_LIST_PICTURES);
    return TRUE;
}

void CTargetSelectDialog::OnExits()
{
    ShowKind(m_exits.get());
}

void CTargetSelectDialog::OnNodes()
{
    ShowKind(m_nodes.get());
}

void CTargetSelectDialog::OnQueues()
{
    ShowKind(m_queues.get());
}

void CTargetSelectDialog::OnDelayPoints()
{
    ShowKind(m_delays.get());
}

void CTargetSelectDialog::OnSelchangeTargetFilter()
{
    // With no entry selected the position is -1, which falls to the default and leaves the list as
    // it is.
    switch (m_filter.GetCurSel()) {
    case e_exits:
        OnExits();
        break;
    case e_nodes:
        OnNodes();
        break;
    case e_queues:
        OnQueues();
        break;
    case e_delayPoints:
        OnDelayPoints();
        break;
    default:
        break;
    }
}

void CTargetSelectDialog::OnCancel()
{
    m_chosen.RemoveAll();
    m_chosen.AddArray(m_backup);
    CKivUIDataClonesPropertyPage::OnCancel();
}

void CTargetSelectDialog::OnDestroy()
{
    CKivUIDataClonesPropertyPage::OnDestroy();
    // A bare pointer into one of the arrays freed below, so it is cleared first.
    m_shownKind = nullptr;
    m_nodes.reset();
    m_queues.reset();
    m_delays.reset();
    m_exits.reset();
}

void CTargetSelectDialog::OnChooseAll()
{
    // Takes only what is listed, that is the kind shown; with the filter on exits, queues not yet
    // chosen stay unchosen.
    for (CGenericObject* object : m_availableList.GetListedObjects())
        m_chosenList.AddObject(object);
    m_availableList.DeleteAllItems();
}

void CTargetSelectDialog::OnReleaseAll()
{
    m_chosenList.DeleteAllItems();
    // The chosen list is empty by now, so the whole kind shown is listed again. Released targets
    // of other kinds reappear when the filter switches to them.
    ShowKind(m_shownKind);
}

LRESULT CTargetSelectDialog::OnListDeleteRequest(WPARAM wParam, LPARAM lParam)
{
    // Only requests from the chosen list are handled. If an exit and a queue are deleted there
    // while exits are shown, just the exit is added to the available list; the queue is listed
    // again once its kind is shown.
    if (reinterpret_cast<HWND>(wParam) != m_chosenList.GetSafeHwnd()) return 0;
    // Targets of the kind shown go back to the available list; the chosen list removes them itself.
    for (CGenericObject* object : *reinterpret_cast<const CGenericObjectArray*>(lParam))
        if (m_shownKind != nullptr && m_shownKind->Find(object) >= 0) m_availableList.AddObject(object);
    return 1;
}

void CTargetSelectDialog::ShowKind(const CGenericObjectArray* kind)
{
    m_shownKind = kind;
    if (m_availableList.GetSafeHwnd() == nullptr) return;
    m_availableList.DeleteAllItems();
    if (kind == nullptr) return;
    // Read from the control because m_chosen is brought up to date only when data is saved. With
    // exits A, B and C and B already chosen, A and C are listed.
    const CGenericObjectArray chosen = m_chosenList.GetListedObjects();
    for (CGenericObject* object : *kind)
        if (chosen.Find(object) < 0) m_availableList.AddObject(object);
    m_availableList.Refresh();
}
