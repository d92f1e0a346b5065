/*
 * Keeps a project's objects in one array per model class and, beside them, an index by identifier;
 * AddObject and RemoveObject keep the two in step. Loading has two stages: objects join with
 * references that carry only identifiers, then ResolveReferences finds the targets in the index
 * and lets groups claim their members. Searches, new names and listings are worked out on demand
 * by walking the arrays in the fixed class order. Removal walks the remaining objects to drop or
 * clear what pointed at the removed one.
 */
#include "platform/kivora/CProjectDatabase.h"

#include "platform/kivora/CAnalysisFinalDestination.h"
#include "platform/kivora/CAnalysisOrigin.h"
#include "platform/kivora/CAnalysisTarget.h"
#include "platform/kivora/CAvailabilityProfile.h"
#include "platform/kivora/CDatabaseAccessibleSpaceManager.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CDelayProfile.h"
#include "platform/kivora/CDemandProfile.h"
#include "platform/kivora/CEvacuationObject.h"
#include "platform/kivora/CEventProfile.h"
#include "platform/kivora/CEventTimer.h"
#include "platform/kivora/CExitProfile.h"
#include "platform/kivora/CGateModeProfile.h"
#include "platform/kivora/CGroup.h"
#include "platform/kivora/CKivGate.h"
#include "platform/kivora/CKivGraphFx.h"
#include "platform/kivora/CKivMesoscopicTransitZone.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/CKivNamedFilter.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CModelCAD.h"
#include "platform/kivora/CModelPopulatedZone.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CMultipathZone.h"
#include "platform/kivora/CNewEscalatorObject.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CPassengerDistributionProfile.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/kivora/CRouteGuide.h"
#include "platform/kivora/CSizeProfileEntity.h"
#include "platform/kivora/CSizeProfileLuggage.h"
#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/CTrainService.h"
#include "platform/kivora/CWaitingZone.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Drift_Zone.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/FocalDriftZone.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/kivora/LevelEntrance.h"
#include "platform/kivora/LevelExit.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/pellix/CompoundValue.h"
#include "platform/pellix/ObjectReference.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace {

// The project's model classes, in the order every editor and list shows them.
const CSmartTimeClass* const ModelClassOrder[] = {
    &Entity_Type::classEntity_Type,
    &CSizeProfileEntity::classCSizeProfileEntity,
    &CSizeProfileLuggage::classCSizeProfileLuggage,
    &CSpeedProfile::classCSpeedProfile,
    &CPassengerDistributionProfile::classCPassengerDistributionProfile,
    &CSupplyType::classCSupplyType,
    &Exit::classExit,
    &Delay_Point::classDelay_Point,
    &Entrance::classEntrance,
    &CModelPopulatedZone::classCModelPopulatedZone,
    &CEvacuationObject::classCEvacuationObject,
    &CModelQueue::classCModelQueue,
    &CQueueGroup::classCQueueGroup,
    &Focal_Node::classFocal_Node,
    &CWaitingZone::classCWaitingZone,
    &LevelExit::classLevelExit,
    &LevelEntrance::classLevelEntrance,
    &Direction_Modifier::classDirection_Modifier,
    &CNewStairObject::classCNewStairObject,
    &CNewEscalatorObject::classCNewEscalatorObject,
    &Vantel::UI::Kivora::CGroup::classCGroup,
    &CGateModeProfile::classCGateModeProfile,
    &CExitProfile::classCExitProfile,
    &CKivNamedCondition::classCKivNamedCondition,
    &CAvailabilityProfile::classCAvailabilityProfile,
    &CDemandProfile::classCDemandProfile,
    &CKivNamedFilter::classCKivNamedFilter,
    &CKivTimeAnalysis::classCKivTimeAnalysis,
    &CTrainService::classCTrainService,
    &CKivGraphFx::classCKivGraphFx,
    &CKivGate::classCKivGate,
    &CKivSingleGate::classCKivSingleGate,
    &CEventProfile::classCEventProfile,
    &CEventTimer::classCEventTimer,
    &CDelayProfile::classCDelayProfile,
    &Drift_Zone::classDrift_Zone,
    &CKivMesoscopicTransitZone::classCKivMesoscopicTransitZone,
    &FocalDriftZone::classFocalDriftZone,
    &CMultipathZone::classCMultipathZone,
    &CRouteGuide::classCRouteGuide,
    &CModelCAD::classCModelCAD,
};

// The kinds of spatial object that entity-filter texts name as Kind:"name", by the words the filter language reads;
// a final destination or an origin group is named as the target of its kind is.
struct LexicalType
{
    // Matched by address, so a class derived from a listed one needs a row of its own.
    const CSmartTimeClass* smartClass;
    const char* word;
};
// Some words stand for several classes: "Exit" serves both a target and a final destination. The
// table is searched by class, so the repeats do not conflict, but a word alone does not lead back
// to one class.
const LexicalType LexicalTypes[] = {
    {&CAnalysisOriginEntrance::classCAnalysisOriginEntrance, "Entrance"},
    {&CAnalysisOriginPopulatedZone::classCAnalysisOriginPopulatedZone, "PopulatedZone"},
    {&CAnalysisOriginEvacZone::classCAnalysisOriginEvacZone, "EvacuationZone"},
    {&CAnalysisOriginGroup::classCAnalysisOriginGroup, "Group"},
    {&CAnalysisOriginTrainService::classCAnalysisOriginTrainService, "ServiceAsOrigin"},
    {&CAnalysisTargetExit::classCAnalysisTargetExit, "Exit"},
    {&CAnalysisTargetNode::classCAnalysisTargetNode, "FocalNode"},
    {&CAnalysisTargetDelayPoint::classCAnalysisTargetDelayPoint, "DelayPoint"},
    {&CAnalysisTargetLevelExit::classCAnalysisTargetLevelExit, "LevelExit"},
    {&CAnalysisTargetWaitingZone::classCAnalysisTargetWaitingZone, "WaitingZone"},
    {&CAnalysisTargetQueue::classCAnalysisTargetQueue, "Queue"},
    {&CAnalysisTargetQueueGroup::classCAnalysisTargetQueueGroup, "QueueGroup"},
    {&CAnalysisTargetGroup::classCAnalysisTargetGroup, "Group"},
    {&CAnalysisTargetStairTOP::classCAnalysisTargetStairTOP, "StairTop"},
    {&CAnalysisTargetStairBOTTOM::classCAnalysisTargetStairBOTTOM, "StairBottom"},
    {&CAnalysisTargetEscalator::classCAnalysisTargetEscalator, "Escalator"},
    {&CAnalysisTargetMTZ::classCAnalysisTargetMTZ, "MesoscopicTransitZone"},
    {&CAnalysisTargetSingleGate::classCAnalysisTargetSingleGate, "GateSide"},
    {&CAnalysisTargetTrainService::classCAnalysisTargetTrainService, "ServiceAsFinalDestination"},
    {&CAnalysisFinalDestinationExit::classCAnalysisFinalDestinationExit, "Exit"},
    {&CAnalysisFinalDestinationWaitingZone::classCAnalysisFinalDestinationWaitingZone, "WaitingZone"},
    {&CAnalysisFinalDestinationGroup::classCAnalysisFinalDestinationGroup, "Group"},
    {&CAnalysisFinalDestinationTrainService::classCAnalysisFinalDestinationTrainService, "ServiceAsFinalDestination"},
};

// Every reference that the objects of the classes hold, object by object.
template <class Visit> void ForEachReference(const std::vector<std::unique_ptr<DatabaseClass>>& classes, Visit visit)
{
    // Walks the live arrays, so a visitor must not add or remove project objects. It may also meet
    // the same reference twice, once through the object's own walk and once through its list, and
    // has to give the same result either way.
    for (const auto& databaseClass : classes)
        for (CGenericObject* object : databaseClass->GetObjects()) {
            object->ForEachReference(visit);
            // Only AddObject fills the arrays, and it takes database objects only.
            for (ObjectReference* reference : static_cast<CDatabaseObject*>(object)->GetListedReferences())
                visit(*reference);
        }
}

// Numbers beyond nine digits are never produced here; ignoring them keeps the arithmetic far from overflow, and the
// final search for a free name makes the result unique whatever the existing names hold.
constexpr int MaxNumberDigits = 9;

// Turns names into the keys by which CreateName compares them. Every name in one comparison must
// go through the same instance; a folded key set against an unfolded one would miss a clash.
class NameKeys
{
public:
    explicit NameKeys(bool ignoreCase) : m_ignoreCase(ignoreCase) {}

    std::string Key(const CString& name) const
    {
        // The length is passed explicitly, so the key covers the whole name without a search for
        // its terminator.
        std::string key(name.GetString(), static_cast<std::size_t>(name.GetLength()));
        if (m_ignoreCase)
            for (char& ch : key)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return key;
    }

private:
    bool m_ignoreCase;
};

// "Gate #007" gives "Gate": a trailing '#' with exactly three characters after it is a number, not part of the name.
CString NumberBase(const CString& name)
{
    CString base = name;
    const int hash = base.ReverseFind('#');
    // For "Gate #007" the length is 9 and the '#' is at 5, which leaves 9 - 5 - 1 = 3 characters,
    // so the first five are kept and trimmed to "Gate". "Gate #12" leaves only two and stays
    // whole. The three characters are not checked to be digits.
    if (hash >= 0 && base.GetLength() - hash - 1 == 3) {
        base = base.Left(hash);
        base.TrimRight();
    }
    return base;
}

// The number of "base #nnn" (0 for any other name): after the base and " #", spaces and '#' are stripped from both
// ends and the leading digits read.
long long NumberAfter(const std::string& name, const std::string& base)
{
    // The order of the two tests matters: a name shorter than the base fails the first, so the
    // second never starts beyond the name's end, where compare would throw. A name equal to the
    // base passes the first and fails the second.
    if (name.compare(0, base.size(), base) != 0 || name.compare(base.size(), 2, " #") != 0) return 0;
    std::string rest = name.substr(base.size());
    const auto first = rest.find_first_not_of(" #");
    const auto last = rest.find_last_not_of(" #");
    // A name such as "Gate #" has nothing but separators after its base. Both positions are then
    // npos, so this must come before the substr.
    if (first == std::string::npos) return 0;
    // With base "Gate", the name "Gate #012 #" leaves " #012 #"; first is 2 and last is 4, so
    // three characters, "012", remain and give 12.
    rest = rest.substr(first, last - first + 1);
    long long number = 0;
    int digits = 0;
    for (const char ch : rest) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) break;
        // Leading zeros count as digits too. A tenth digit makes the whole number count as 0
        // instead of cutting it short, so the result never exceeds 999,999,999.
        if (++digits > MaxNumberDigits) return 0;
        number = number * 10 + (ch - '0');
    }
    return number;
}

} // namespace

CProjectDatabase::CProjectDatabase() : m_accessibleSpaces(new CDatabaseAccessibleSpaceManager)
{
    // Every class gets its record here, even with no objects yet, and the list is not changed
    // afterwards. Record pointers handed out by GetClass and GetClassAt therefore stay valid as
    // long as the project does.
    for (const CSmartTimeClass* smartClass : ModelClassOrder)
        m_classes.push_back(std::make_unique<DatabaseClass>(*smartClass));
}

CProjectDatabase::~CProjectDatabase()
{
    // The same array type also serves for listings that merely refer to project objects, so
    // destroying the objects is asked for explicitly. Pointers that callers took from the project
    // are invalid from here on.
    for (const auto& databaseClass : m_classes)
        databaseClass->GetObjects().RecurseDestroy();
}

INT_PTR CProjectDatabase::GetClassCount() const
{
    return static_cast<INT_PTR>(m_classes.size());
}

DatabaseClass* CProjectDatabase::GetClassAt(INT_PTR index) const
{
    // Both ends are checked while the index is still signed; after the cast a negative one would
    // turn into a huge position.
    if (index < 0 || index >= GetClassCount())
        throw std::out_of_range("CProjectDatabase::GetClassAt: index " + std::to_string(index));
    return m_classes[static_cast<std::size_t>(index)].get();
}

DatabaseClass* CProjectDatabase::GetClass(const CSmartTimeClass* smartClass) const
{
    // Compares addresses and ignores inheritance, unlike ClassesOf. AddObject depends on this to
    // file an object under its own class and not under a base class.
    for (const auto& databaseClass : m_classes)
        if (databaseClass->GetSmartTimeClass() == smartClass) return databaseClass.get();
    return nullptr;
}

CGenericObjectArray* CProjectDatabase::GetPool(const CSmartTimeClass* smartClass) const
{
    DatabaseClass* databaseClass = GetClass(smartClass);
    // An unknown class and a class without objects give the same null, so a caller needing to tell
    // them apart must use GetClass.
    if (databaseClass == nullptr || databaseClass->GetObjects().GetSize() == 0) return nullptr;
    return &databaseClass->GetObjects();
}

std::vector<DatabaseClass*> CProjectDatabase::ClassesOf(const CSmartTimeClass* smartClass) const
{
    // Works on classes, not objects, so records with empty arrays are returned as well.
    std::vector<DatabaseClass*> classes;
    for (const auto& databaseClass : m_classes)
        if (databaseClass->GetSmartTimeClass()->IsDerivedFrom(smartClass)) classes.push_back(databaseClass.get());
    return classes;
}

CDatabaseObject* CProjectDatabase::FindDatabaseObject(const CSmartTimeClass* smartClass, const GUID& guid) const
{
    // An identifier belongs to at most one object, so a single index lookup settles the search;
    // the class is only checked afterwards. If the object found is of another kind the answer is
    // null, with no further search.
    CDatabaseObject* object = m_byIdentity.Find(guid);
    return object != nullptr && object->GetSmartTimeClass()->IsDerivedFrom(smartClass) ? object : nullptr;
}

CString CProjectDatabase::CreateName(const CSmartTimeClass* smartClass, const CString& wanted,
                                     const CGenericObject* except, bool ignoreCase) const
{
    // An empty wish falls back to the class's display name, and only then is it tested against the
    // names in use.
    const CString requested = wanted.IsEmpty() && smartClass != nullptr ? smartClass->GetDisplayName() : wanted;
    const NameKeys keys(ignoreCase);
    // Names are gathered from the derived classes too, so the result is unique across the whole
    // family. The set serves three times: for the wanted name, for the highest number and for the
    // final check.
    std::unordered_set<std::string> taken;
    for (DatabaseClass* databaseClass : ClassesOf(smartClass))
        for (const CGenericObject* object : databaseClass->GetObjects())
            if (object != except) taken.insert(keys.Key(object->GetDescription()));
    if (!requested.IsEmpty() && taken.count(keys.Key(requested)) == 0) return requested;

    CString base = NumberBase(requested);
    // A taken name such as "#007" is all number and leaves an empty base, so the display name
    // takes its place.
    if (base.IsEmpty() && smartClass != nullptr) base = smartClass->GetDisplayName();
    const std::string baseKey = keys.Key(base);
    // Starting from 0 makes the first numbered name "#001". Taking the highest number means gaps
    // are not refilled: with 2 and 5 in use the next is 6.
    long long highest = 0;
    for (const std::string& name : taken)
        highest = std::max(highest, NumberAfter(name, baseKey));
    // Usually ends on the first try. With "Gate #999999999" and "Gate #1000000000" both taken, the
    // ten-digit one was counted as 0, so the search starts at 1000000000, finds it in use and
    // returns "Gate #1000000001".
    for (long long number = highest + 1;; ++number) {
        CString name;
        // The width of three is a minimum, so 999 is followed by 1000 without being cut.
        name.Format("%s #%03lld", base.GetString(), number);
        if (taken.count(keys.Key(name)) == 0) return name;
    }
}

CGenericObjectArray* CProjectDatabase::CreateArray(const CSmartTimeClass* smartClass) const
{
    // The array is a snapshot under the class's plural name. It lists objects the project still
    // owns, so it should not be used to reach an object after that object has left the project.
    auto* array = new CGenericObjectArray(smartClass != nullptr ? smartClass->GetPluralName()
                                                                : CString(CGenericObjectArray::DefaultName));
    for (DatabaseClass* databaseClass : ClassesOf(smartClass))
        array->AddArray(databaseClass->GetObjects());
    return array;
}

// All checks come before the object is stored, and a failure while storing is undone. After an
// exception the project does not hold the object, which therefore still belongs to the caller.
void CProjectDatabase::AddObject(CDatabaseObject* object)
{
    if (object == nullptr) throw std::invalid_argument("CProjectDatabase::AddObject: null object");
    DatabaseClass* databaseClass = GetClass(object->GetSmartTimeClass());
    if (databaseClass == nullptr)
        throw std::invalid_argument(std::string("CProjectDatabase::AddObject: not a model class of the project: ") +
                                    object->GetSmartTimeClass()->GetClassName().GetString());
    // An object already held has its own identifier in the project too.
    if (!m_byIdentity.Insert(object->GetGUID(), object))
        throw std::invalid_argument(std::string("CProjectDatabase::AddObject: identifier already in the project: ") +
                                    object->GetDescription().GetString());
    // The index entry already exists at this point. If the array cannot take the object, leaving
    // the entry would let lookups return an object the project does not own, and would make a
    // second attempt fail as a duplicate.
    try {
        databaseClass->GetObjects().Add(object);
    } catch (...) {
        m_byIdentity.Erase(object->GetGUID());
        throw;
    }
}

void CProjectDatabase::ReserveObjects(std::size_t additional)
{
    // Reserve takes a total, not an increase, so the objects already indexed are added to the
    // count.
    m_byIdentity.Reserve(m_byIdentity.GetSize() + additional);
}

bool CProjectDatabase::ResolveReferences()
{
    std::vector<ObjectReference*> pending;
    for (const auto& databaseClass : m_classes)
        for (CGenericObject* object : databaseClass->GetObjects())
            // Only AddObject fills the arrays, and it takes database objects only.
            GatherPendingReferences(*static_cast<CDatabaseObject*>(object), pending);
    return ResolveReferences(pending);
}

void CProjectDatabase::GatherPendingReferences(CDatabaseObject& object, std::vector<ObjectReference*>& pending)
{
    // Keeps addresses of references inside the object, which is why it must stay unchanged until
    // they are resolved: a list that reallocates its entries would leave these addresses dangling.
    const auto gather = [&pending](ObjectReference& reference) {
        if (reference.IsPending()) pending.push_back(&reference);
    };
    object.ForEachReference(gather);
    for (ObjectReference* reference : object.GetListedReferences())
        gather(*reference);
}

bool CProjectDatabase::ResolveReferences(const std::vector<ObjectReference*>& pending)
{
    bool complete = true;
    for (ObjectReference* reference : pending) {
        // A reference both walked and listed comes twice.
        if (!reference->IsPending()) continue;
        CDatabaseObject* target = m_byIdentity.Find(reference->GetIdentity());
        // A target of a class derived from the expected one is accepted. On a miss the loop goes
        // on, so one bad reference does not hold up the others, and the one left pending can be
        // resolved by a later call once its object has been added.
        if (target == nullptr || !target->IsSmartKindOf(&reference->GetTargetClass()))
            complete = false;
        else
            reference->Resolve(target);
    }
    // Members learn their group only once the group's references reach them.
    if (DatabaseClass* groups = GetClass(&Vantel::UI::Kivora::CGroup::classCGroup))
        for (CGenericObject* group : groups->GetObjects())
            static_cast<Vantel::UI::Kivora::CGroup*>(group)->ClaimMembers();
    return complete;
}

// Compares identifiers and not pointers, so a reference still awaiting resolution counts as much
// as a resolved one.
std::vector<CDatabaseObject*> CProjectDatabase::GetReferencingObjects(const CDatabaseObject& object) const
{
    std::vector<CDatabaseObject*> referring;
    const GUID& identity = object.GetGUID();
    for (const auto& databaseClass : m_classes)
        for (CGenericObject* held : databaseClass->GetObjects()) {
            auto* candidate = static_cast<CDatabaseObject*>(held);
            if (candidate == &object) continue;
            bool refers = false;
            const auto visit = [&refers, &identity](ObjectReference& reference) {
                // The earlier result is kept in the condition because the walk goes on after a
                // hit; a plain assignment would let a later, unrelated reference overwrite it. The
                // object is then listed once, however many references match.
                refers = refers || reference.GetIdentity() == identity;
            };
            candidate->ForEachReference(visit);
            for (ObjectReference* reference : candidate->GetListedReferences())
                visit(*reference);
            if (refers) referring.push_back(candidate);
        }
    return referring;
}

bool CProjectDatabase::RemoveObject(CDatabaseObject* object)
{
    if (object == nullptr) return false;
    DatabaseClass* databaseClass = GetClass(object->GetSmartTimeClass());
    // Taking the object out of its array first keeps it out of the walks below, so its own
    // references to other objects are left as they are. A failed removal returns before anything
    // has been changed.
    if (databaseClass == nullptr || !databaseClass->GetObjects().Remove(object)) return false;
    m_byIdentity.Erase(object->GetGUID());
    // Whole elements go before single references are cleared. They are recognised by the removed
    // object's identifier, so clearing their references first would leave empty elements behind
    // that no longer match.
    for (const auto& holder : m_classes)
        for (CGenericObject* other : holder->GetObjects())
            for (const ObjectField& field : other->GetFields())
                if (CompoundValue* const* compound = std::get_if<CompoundValue*>(&field.value))
                    (*compound)->RemoveElementsReferringTo(object->GetGUID());
    ForEachReference(m_classes, [&](ObjectReference& reference) {
        if (reference.GetIdentity() == object->GetGUID()) reference.Clear();
    });
    // The tie from a part to its composite object is handled apart from the references, so it
    // needs its own pass; otherwise a part could keep pointing at an object the caller has
    // destroyed.
    for (const auto& holder : m_classes)
        for (CGenericObject* other : holder->GetObjects()) {
            auto* part = static_cast<CDatabaseObject*>(other);
            if (part->GetCompositeObject() == object) part->SetCompositeObject(nullptr);
        }
    return true;
}

// The shared walk behind the routing listings. The condition is tested on the object itself, never
// on its parts: when a stair passes, its parts are listed without being tested and the stair is
// left out.
template <class Keep> CGenericObjectArray* CProjectDatabase::CreateListing(Keep keep) const
{
    auto* listing = new CGenericObjectArray(CGenericObjectArray::DefaultName);
    for (const auto& databaseClass : m_classes)
        for (CGenericObject* object : databaseClass->GetObjects()) {
            auto* model = dynamic_cast<CModelObject*>(object);
            // Objects that are not CModelObjects give null here and are skipped, so the condition
            // can rely on getting a model object.
            if (model == nullptr || !keep(*model)) continue;
            // Links start and end at an object's parts where it has them.
            if (model->GetProxyCount() == 0) listing->Add(model);
            for (int i = 0; i < model->GetProxyCount(); ++i)
                listing->Add(model->GetProxyObject(i));
        }
    return listing;
}

CGenericObjectArray* CProjectDatabase::GetAllObjects() const
{
    // Adds objects as they are, with neither the model-object filter nor the replacement by parts
    // that CreateListing applies.
    auto* listing = new CGenericObjectArray(CGenericObjectArray::DefaultName);
    for (const auto& databaseClass : m_classes)
        for (CGenericObject* object : databaseClass->GetObjects())
            listing->Add(object);
    return listing;
}

std::vector<CGenericObjectArray*> CProjectDatabase::GetObjectsThatCanBeComponentsOfGroups() const
{
    std::vector<CGenericObjectArray*> arrays;
    // The class decides, not its objects, so a class with none still contributes its empty array.
    // Since the arrays are live, they also show objects added later.
    for (const auto& databaseClass : m_classes)
        if (databaseClass->GetSmartTimeClass()->IsDerivedFrom(&CModelObject::classCModelObject))
            arrays.push_back(&databaseClass->GetObjects());
    return arrays;
}

bool CProjectDatabase::GenericOperation(int operation, const CDatabaseObject* object,
                                        CGenericObjectArray& objects) const
{
    // True means the operation ran, not that something was found. Results are appended, so
    // whatever the caller's array already holds stays in front.
    if (operation != e_referringObjects || object == nullptr) return false;
    const GUID& identity = object->GetGUID();
    for (const auto& databaseClass : m_classes)
        for (CGenericObject* holder : databaseClass->GetObjects()) {
            bool refers = false;
            const auto visit = [&](ObjectReference& reference) {
                refers = refers || reference.GetIdentity() == identity;
            };
            holder->ForEachReference(visit);
            for (ObjectReference* reference : static_cast<CDatabaseObject*>(holder)->GetListedReferences())
                visit(*reference);
            // An object that refers to itself is not reported, the same rule as in
            // GetReferencingObjects.
            if (refers && holder != object) objects.Add(holder);
        }
    return true;
}

CString CProjectDatabase::GetLexicalType(const CSmartTimeClass* smartClass) const
{
    for (const LexicalType& type : LexicalTypes)
        if (type.smartClass == smartClass) return type.word;
    return CString();
}

CGenericObjectArray* CProjectDatabase::GetPossibleLinkTargets() const
{
    // An empty class list stands for no restriction.
    return GetPossibleTargets({});
}

CGenericObjectArray* CProjectDatabase::GetPossibleTargets(const std::vector<const CSmartTimeClass*>& classes) const
{
    return CreateListing([&classes](const CModelObject& object) {
        const bool ofClass =
            classes.empty() || std::any_of(classes.begin(), classes.end(),
                                           [&](const auto* smartClass) { return object.IsSmartKindOf(smartClass); });
        return ofClass && object.IsSmartKindOf(&CAbstractNode::classCAbstractNode) &&
               !object.IsSmartKindOf(&CSourceNode::classCSourceNode);
    });
}

CGenericObjectArray* CProjectDatabase::GetLinkSources() const
{
    return CreateListing([](const CModelObject& object) {
        // What counts is the C++ interface, whatever the object's smart class, so a new kind of
        // link source appears here once it implements ILinkSource and its class is in the
        // project's order.
        return dynamic_cast<const Vantel::UI::Kivora::ILinkSource*>(&object) != nullptr;
    });
}

CGenericObjectArray* CProjectDatabase::GetPossibleFinalDestinations() const
{
    return CreateListing([](const CModelObject& object) {
        // Derived classes qualify as well, and a destination that has parts is listed by those
        // parts, as in the other routing listings.
        return object.IsSmartKindOf(&Exit::classExit) || object.IsSmartKindOf(&CWaitingZone::classCWaitingZone) ||
               object.IsSmartKindOf(&Vantel::UI::Kivora::CGroup::classCGroup) ||
               object.IsSmartKindOf(&CTrainService::classCTrainService);
    });
}

bool CProjectDatabase::AreConditionalAnalysesHidden() const
{
    return m_conditionalAnalysesHidden;
}

bool CProjectDatabase::IsAnalysisConditional(const CKivTimeAnalysis* analysis) const
{
    // Null is ruled out first, so callers can pass an analysis that may not be set.
    return analysis != nullptr && analysis->IsConditional();
}
