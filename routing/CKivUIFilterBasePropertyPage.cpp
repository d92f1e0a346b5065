/*
 * Lets the user split entity types between two lists and targets between two trees, each pair
 * having an available and a chosen side. OnInitDialog fills the available sides from the project
 * database, and the button handlers then move objects across. The item data of the method list
 * says which half a method uses, and OnFilteringMethodChanged enables the controls to match after
 * an exchange, a method pick or a sense click. The changed flags are set in the click and
 * selection handlers, not by loading. A derived page has to add the methods, since the list gets
 * none here.
 */
#include "routing/CKivUIFilterBasePropertyPage.h"

#include "framework/CKivUIDataFactory.h"
#include "framework/KivoraUIMessages.h"

#include "platform/kivora/CGroup.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CNewEscalatorObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/kivora/CStairProxyBase.h"
#include "platform/kivora/CWaitingZone.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/kivora/LevelExit.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinTreeView.h"
#include "resources/tables/EntityFilterPage.h"
#include "resources/tables/ObjectPictures.h"

#include <memory>
#include <stdexcept>

using namespace Resources::Control;

namespace Deprecated {

namespace {

// The bits of a method's item data: which choosers it uses.
constexpr DWORD_PTR UsesTypes = 1;
// The bits combine: 3 enables both halves and 0 neither. These constants are local to this file,
// so a derived page that fills the method list must use the same numbers in its item data.
constexpr DWORD_PTR UsesTargets = 2;

// Includes the group box and the radios, so the whole half is greyed together. Each id must exist
// in the dialog template, because OnFilteringMethodChanged calls straight through the pointer
// GetDlgItem returns.
constexpr int TypeControls[] = {IDC_FILTER_TYPE_GROUP,      IDC_FILTER_TYPE_ALL,     IDC_FILTER_TYPE_EXCEPT,
                                IDC_FILTER_TYPES_AVAILABLE, IDC_FILTER_TYPES_CHOSEN, IDC_FILTER_TYPE_ADD,
                                IDC_FILTER_TYPE_REMOVE,     IDC_FILTER_TYPE_ADD_ALL, IDC_FILTER_TYPE_REMOVE_ALL};
constexpr int TargetControls[] = {
    IDC_FILTER_TARGET_GROUP,      IDC_FILTER_TARGET_ALL,     IDC_FILTER_TARGET_EXCEPT,
    IDC_FILTER_TARGETS_AVAILABLE, IDC_FILTER_TARGETS_CHOSEN, IDC_FILTER_TARGET_ADD,
    IDC_FILTER_TARGET_REMOVE,     IDC_FILTER_TARGET_ADD_ALL, IDC_FILTER_TARGET_REMOVE_ALL};

// Registered as drop classes on both target trees. The first fill of the available tree does not
// consult this table but goes by the predicate, so a class added here changes what can be dropped,
// not what is offered at the start.
const CSmartTimeClass* const TargetClasses[] = {
    &Focal_Node::classFocal_Node,
    &Exit::classExit,
    &Delay_Point::classDelay_Point,
    &CModelQueue::classCModelQueue,
    &CQueueGroup::classCQueueGroup,
    &LevelExit::classLevelExit,
    &CWaitingZone::classCWaitingZone,
    &CStairProxyUp::classCStairProxyUp,
    &CStairProxyDown::classCStairProxyDown,
    &CNewEscalatorObject::classCNewEscalatorObject,
    &Vantel::UI::Kivora::CGroup::classCGroup,
};

// Returns its argument so that it can sit inside the constructor's initialiser list and in an
// assignment. The throw comes before the copy, so a refused predicate leaves the one already held
// in place.
const CKivUIFilterBasePropertyPage::TargetPredicate& Checked(const CKivUIFilterBasePropertyPage::TargetPredicate& p)
{
    if (p.empty()) throw std::invalid_argument("CKivUIFilterBasePropertyPage: the target predicate is empty");
    return p;
}

// The order of the first two arguments gives the direction, so one routine serves adding and
// removing, for a selection as well as for a whole list. An object is briefly in both lists and
// ends up just in the second.
void MoveListed(CGenericObjectListCtrl& from, CGenericObjectListCtrl& to, const CGenericObjectArray& objects)
{
    for (CGenericObject* object : objects) {
        to.AddObject(object);
        from.RemoveObject(object);
    }
}

} // namespace

// The All and Except buttons of a half share one handler, which notes the click but not which
// button it was; the sense itself is read by DDX_Radio at the next saving exchange.
BEGIN_MESSAGE_MAP(CKivUIFilterBasePropertyPage, CKivUIDataClonesPropertyPage)
ON_CBN_SELCHANGE(IDC_FILTER_METHOD, &CKivUIFilterBasePropertyPage::OnSelchangeMethod)
ON_BN_CLICKED(IDC_FILTER_TYPE_ALL, &CKivUIFilterBasePropertyPage::OnTypeSense)
ON_BN_CLICKED(IDC_FILTER_TYPE_EXCEPT, &CKivUIFilterBasePropertyPage::OnTypeSense)
ON_BN_CLICKED(IDC_FILTER_TYPE_ADD, &CKivUIFilterBasePropertyPage::OnAddType)
ON_BN_CLICKED(IDC_FILTER_TYPE_REMOVE, &CKivUIFilterBasePropertyPage::OnRemoveType)
ON_BN_CLICKED(IDC_FILTER_TYPE_ADD_ALL, &CKivUIFilterBasePropertyPage::OnAddAllTypes)
ON_BN_CLICKED(IDC_FILTER_TYPE_REMOVE_ALL, &CKivUIFilterBasePropertyPage::OnRemoveAllTypes)
ON_BN_CLICKED(IDC_FILTER_TARGET_ALL, &CKivUIFilterBasePropertyPage::OnTargetSense)
ON_BN_CLICKED(IDC_FILTER_TARGET_EXCEPT, &CKivUIFilterBasePropertyPage::OnTargetSense)
ON_BN_CLICKED(IDC_FILTER_TARGET_ADD, &CKivUIFilterBasePropertyPage::OnAddTarget)
ON_BN_CLICKED(IDC_FILTER_TARGET_REMOVE, &CKivUIFilterBasePropertyPage::OnRemoveTarget)
ON_BN_CLICKED(IDC_FILTER_TARGET_ADD_ALL, &CKivUIFilterBasePropertyPage::OnAddAllTargets)
ON_BN_CLICKED(IDC_FILTER_TARGET_REMOVE_ALL, &CKivUIFilterBasePropertyPage::OnRemoveAllTargets)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_deleteRequest, &CKivUIFilterBasePropertyPage::OnListDeleteRequest)
END_MESSAGE_MAP()

CKivUIFilterBasePropertyPage::CKivUIFilterBasePropertyPage(const CString& typeGroup, const CString& typeAll,
                                                           const CString& typeExcept, const CString& targetGroup,
                                                           const CString& targetAll, const CString& targetExcept,
                                                           const TargetPredicate& predicate)
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_ENTITY_FILTER), m_typeGroupCaption(typeGroup),
      m_typeAllCaption(typeAll), m_typeExceptCaption(typeExcept), m_targetGroupCaption(targetGroup),
      m_targetAllCaption(targetAll), m_targetExceptCaption(targetExcept), m_predicate(Checked(predicate))
{
}

// The body runs before any member is destroyed, so each tree is emptied while both still exist.
CKivUIFilterBasePropertyPage::~CKivUIFilterBasePropertyPage()
{
    m_availableTargets.RemoveAll();
    m_chosenTargets.RemoveAll();
}

void CKivUIFilterBasePropertyPage::GetChosenTypesObjects(CGenericObjectArray& objects) const
{
    objects.AddArray(m_chosenTypes.GetListedObjects());
}

void CKivUIFilterBasePropertyPage::GetChosenTargetsObjects(CGenericObjectArray& objects) const
{
    m_chosenTargets.GetChosenObjects(objects);
}

void CKivUIFilterBasePropertyPage::SetTargetPredicate(const TargetPredicate& predicate)
{
    m_predicate = Checked(predicate);
}

void CKivUIFilterBasePropertyPage::ReleaseAllTypes()
{
    MoveListed(m_chosenTypes, m_availableTypes, m_chosenTypes.GetListedObjects());
}

// The chosen objects are copied out and added to the available tree before the chosen tree is
// emptied; the other way round there would be nothing left to collect.
void CKivUIFilterBasePropertyPage::ReleaseAllTargets()
{
    CGenericObjectArray chosen;
    m_chosenTargets.GetChosenObjects(chosen);
    m_availableTargets.AddObjects(&chosen);
    m_chosenTargets.RemoveAll();
}

void CKivUIFilterBasePropertyPage::ClearTargetSelections()
{
    for (CGenericObjectTreeCtrlByType* tree : {&m_availableTargets, &m_chosenTargets})
        tree->ClearSelection();
}

BOOL CKivUIFilterBasePropertyPage::OnInitDialog()
{
    // Comes first because MFC's dialog initialisation runs the exchange that attaches the list and
    // tree members to their windows, and the code below works on those windows.
    CKivUIDataClonesPropertyPage::OnInitDialog();
    const std::pair<int, const CString*> captions[] = {
        {IDC_FILTER_TYPE_GROUP, &m_typeGroupCaption},   {IDC_FILTER_TYPE_ALL, &m_typeAllCaption},
        {IDC_FILTER_TYPE_EXCEPT, &m_typeExceptCaption}, {IDC_FILTER_TARGET_GROUP, &m_targetGroupCaption},
        {IDC_FILTER_TARGET_ALL, &m_targetAllCaption},   {IDC_FILTER_TARGET_EXCEPT, &m_targetExceptCaption}};
    for (const auto& [id, caption] : captions)
        SetDlgItemText(id, *caption);

    CProjectDatabase* database = GetDocument() != nullptr ? GetDocument()->GetProjectDatabase() : nullptr;
    for (CGenericObjectListCtrl* list : {&m_availableTypes, &m_chosenTypes}) {
        list->Initialise(Resources::Images::IDB_OBJECT_PICTURES);
        list->AddDropClass(&Entity_Type::classEntity_Type);
    }
    m_chosenTypes.AllowDelete(true);
    if (CGenericObjectArray* types = database != nullptr ? database->GetPool(&Entity_Type::classEntity_Type) : nullptr)
        for (CGenericObject* type : *types)
            m_availableTypes.AddObject(type);

    for (CGenericObjectTreeCtrlByType* tree : {&m_availableTargets, &m_chosenTargets}) {
        // TVS_SHOWSELALWAYS keeps the selection visible when the focus leaves the tree, as it does
        // when the user goes on to press an add or remove button.
        tree->ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
        tree->EnableAutoCheck(false);
        tree->Initialise(true);
        for (const CSmartTimeClass* smartClass : TargetClasses)
            tree->AddDropClass(smartClass);
        tree->SetDatabase(database);
        tree->AllowDropInsert(true);
        tree->SetSingleSelect(false);
    }
    m_availableTargets.AllowDelete(false);
    m_chosenTargets.AllowDelete(true);
    if (database != nullptr) {
        // The array returned is owned here and freed at the end of the block; the tree goes on
        // showing the objects that were in it.
        const std::unique_ptr<CGenericObjectArray> all(database->GetAllObjects());
        // Done before the predicate is asked, so even a predicate that accepts everything cannot
        // offer the excluded object. The member is read at this point alone, so it has to be set
        // before the page opens; a later change does not refill the tree.
        all->RecurseRemove(m_excludedObject);
        for (CGenericObject* object : *all)
            if (const auto* model = dynamic_cast<const CModelObject*>(object); model != nullptr && m_predicate(*model))
                m_availableTargets.AddObject(object);
    }
    return TRUE;
}

void CKivUIFilterBasePropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    const bool intoControls = !pDX->m_bSaveAndValidate;
    DDX_Control(pDX, IDC_FILTER_METHOD, m_method);
    // DDX_Radio is given the first button and exchanges the index within its group, so All is 0
    // and Except is 1. That depends on the two radios staying together in the template, with the
    // group style on the first. A value of -1 leaves both off.
    DDX_Radio(pDX, IDC_FILTER_TYPE_ALL, m_typeSense);
    DDX_Control(pDX, IDC_FILTER_TYPES_AVAILABLE, m_availableTypes);
    DDX_Control(pDX, IDC_FILTER_TYPES_CHOSEN, m_chosenTypes);
    DDX_Radio(pDX, IDC_FILTER_TARGET_ALL, m_targetSense);
    DDX_Control(pDX, IDC_FILTER_TARGETS_AVAILABLE, m_availableTargets);
    DDX_Control(pDX, IDC_FILTER_TARGETS_CHOSEN, m_chosenTargets);
    // Loading skips an empty list: the first exchange runs before a derived page has added its
    // methods, and m_methodIndex must survive until a later exchange can select it.
    if (!intoControls)
        m_methodIndex = m_method.GetCurSel();
    else if (m_method.GetCount() > 0)
        m_method.SetCurSel(m_methodIndex);
    OnFilteringMethodChanged();
}

void CKivUIFilterBasePropertyPage::OnFilteringMethodChanged()
{
    const int selected = m_method.GetCurSel();
    // Nothing is selected during that first exchange, so the controls keep the state the template
    // gave them.
    if (selected < 0) return;
    const DWORD_PTR uses = m_method.GetItemData(selected);
    for (const int id : TypeControls)
        GetDlgItem(id)->EnableWindow((uses & UsesTypes) != 0);
    for (const int id : TargetControls)
        GetDlgItem(id)->EnableWindow((uses & UsesTargets) != 0);
}

void CKivUIFilterBasePropertyPage::OnSelchangeMethod()
{
    // Only the user's pick counts as a change of method, not the list showing the loaded one.
    m_methodChanged = true;
    OnFilteringMethodChanged();
}

// A sense has no effect on what this class enables, but the hook is virtual, so an override gets
// to react to the click as well.
void CKivUIFilterBasePropertyPage::OnTypeSense()
{
    m_typeSenseChanged = true;
    OnFilteringMethodChanged();
}

void CKivUIFilterBasePropertyPage::OnTargetSense()
{
    m_targetSenseChanged = true;
    OnFilteringMethodChanged();
}

void CKivUIFilterBasePropertyPage::OnAddType()
{
    MoveListed(m_availableTypes, m_chosenTypes, m_availableTypes.GetSelectedObjects());
}

void CKivUIFilterBasePropertyPage::OnRemoveType()
{
    MoveListed(m_chosenTypes, m_availableTypes, m_chosenTypes.GetSelectedObjects());
}

void CKivUIFilterBasePropertyPage::OnAddAllTypes()
{
    MoveListed(m_availableTypes, m_chosenTypes, m_availableTypes.GetListedObjects());
}

void CKivUIFilterBasePropertyPage::OnRemoveAllTypes()
{
    ReleaseAllTypes();
}

// The selection is noted before the transfer, because the same objects have to be taken out of the
// available tree afterwards.
void CKivUIFilterBasePropertyPage::OnAddTarget()
{
    CGenericObjectArray selected;
    m_availableTargets.GetSelectedObjects(selected);
    m_availableTargets.AddSelectedToTarget(m_chosenTargets);
    m_availableTargets.RemoveObjects(&selected);
}

void CKivUIFilterBasePropertyPage::OnRemoveTarget()
{
    CGenericObjectArray selected;
    m_chosenTargets.GetSelectedObjects(selected);
    // A flat copy: the selection may hold the chosen tree's own branch arrays, which the removal deletes.
    selected.Flatten();
    m_availableTargets.AddObjects(&selected);
    m_chosenTargets.RemoveSelected();
}

void CKivUIFilterBasePropertyPage::OnAddAllTargets()
{
    m_availableTargets.AddAllToTarget(m_chosenTargets);
    m_availableTargets.RemoveAll();
}

void CKivUIFilterBasePropertyPage::OnRemoveAllTargets()
{
    ReleaseAllTargets();
}

// A delete on the chosen side means no longer chosen, not removed from the project: the objects go
// back to the available side. The message brings the requesting window in wParam and the array of
// objects in lParam. This handler leaves the requester's own content alone.
LRESULT CKivUIFilterBasePropertyPage::OnListDeleteRequest(WPARAM wParam, LPARAM lParam)
{
    const auto requester = reinterpret_cast<HWND>(wParam);
    auto* doomed = reinterpret_cast<CGenericObjectArray*>(lParam);
    if (requester == m_chosenTypes.GetSafeHwnd()) {
        for (CGenericObject* type : *doomed)
            m_availableTypes.AddObject(type);
        return 1;
    }
    if (requester == m_chosenTargets.GetSafeHwnd()) {
        // Flattening works on a copy, so the array belonging to the sender keeps its nesting.
        CGenericObjectArray targets(*doomed);
        targets.Flatten();
        m_availableTargets.AddObjects(&targets);
        return 1;
    }
    // Other senders, such as the two available controls, get 0 and nothing is moved.
    return 0;
}

} // namespace Deprecated
