#pragma once
// The project: its model classes in a fixed order, each with the live array of its objects, the model's run window
// and the project's display settings. It owns every object added to it.

#include "platform/kivora/DatabaseClass.h"
#include "platform/kivora/IdentityIndex.h"
#include "platform/kivora/ModelDefinitionValue.h"
#include "platform/win/GUID.h"
#include "platform/win/WinTypes.h"

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CAccessibleSpaceManager;
class CDatabaseObject;
class ObjectReference;
class CGenericObject;
class CGenericObjectArray;
class CKivTimeAnalysis;
class CSmartTimeClass;

class CProjectDatabase
{
public:
    CProjectDatabase();
    CProjectDatabase(const CProjectDatabase&) = delete;
    CProjectDatabase& operator=(const CProjectDatabase&) = delete;
    virtual ~CProjectDatabase();

    // The model classes in the order editors list them.
    INT_PTR GetClassCount() const;
    DatabaseClass* GetClassAt(INT_PTR index) const;
    // The record of exactly this class, or null when it is not a model class of the project.
    DatabaseClass* GetClass(const CSmartTimeClass* smartClass) const;
    // The live array of the class's objects, or null when the project holds none; callers never free it.
    CGenericObjectArray* GetPool(const CSmartTimeClass* smartClass) const;
    // The object with that identifier among the objects of the class and of the classes derived from it, or null.
    CDatabaseObject* FindDatabaseObject(const CSmartTimeClass* smartClass, const GUID& guid) const;
    // The wanted name when no object of the class (the class display name when empty) uses it, else the name with
    // its trailing " #nnn" replaced by the next free number: "Gate", "Gate #001" and "Gate #007" give "Gate #008".
    // The object except, typically the one being renamed, does not count; ignoreCase makes "gate" clash with "Gate".
    CString CreateName(const CSmartTimeClass* smartClass, const CString& wanted, const CGenericObject* except,
                       bool ignoreCase) const;
    // A new array, owned by the caller, of the objects of the class and of the classes derived from it.
    CGenericObjectArray* CreateArray(const CSmartTimeClass* smartClass) const;

    // Listings for routings, new arrays owned by the caller, in the project's order; an object with parts that links
    // start and end at (a stair's ends) is listed by those parts. The nodes links may lead to (not the origins):
    // all, or those of the classes (or classes derived from them).
    CGenericObjectArray* GetPossibleLinkTargets() const;
    CGenericObjectArray* GetPossibleTargets(const std::vector<const CSmartTimeClass*>& classes) const;
    // The objects with a routing.
    CGenericObjectArray* GetLinkSources() const;
    // What entities may be sent to as their final destination: exits, waiting zones, groups and train services.
    CGenericObjectArray* GetPossibleFinalDestinations() const;

    // Every object the project holds, in its order (a stair is listed, not its ends).
    CGenericObjectArray* GetAllObjects() const;
    // The live arrays of the classes whose objects may be members of a group, in the project's order; callers never
    // free them. Whether one object may join a group is the group editor's rule.
    std::vector<CGenericObjectArray*> GetObjectsThatCanBeComponentsOfGroups() const;
    enum GenericOperationCode : int
    {
        // Appends the objects that hold a reference to the object (a link to it, a list naming it).
        e_referringObjects = 2,
    };
    // Runs the operation on the object into objects; false, and nothing appended, for an operation the project does
    // not know or a null object.
    bool GenericOperation(int operation, const CDatabaseObject* object, CGenericObjectArray& objects) const;
    // The word by which entity-filter texts name the kind of the filter pages' objects of the class ("Exit",
    // "FocalNode"); empty for a class whose objects such texts do not name by kind.
    CString GetLexicalType(const CSmartTimeClass* smartClass) const;

    // Gives every reference read from a file that awaits resolution the object of the project its identity stands
    // for; false when some identity names no object of the project, or one of another class (those stay pending).
    bool ResolveReferences();
    // The same for references gathered beforehand: a loader gathers each object's pending references as it reads the
    // object, while the object is fresh in the cache. The objects must not change between gathering and resolving.
    static void GatherPendingReferences(CDatabaseObject& object, std::vector<ObjectReference*>& pending);
    bool ResolveReferences(const std::vector<ObjectReference*>& pending);
    // The objects of the project that refer to the object through any of the references the project resolves (a
    // link, a list, a reference value), each once, in the project's order; the object itself is not listed.
    std::vector<CDatabaseObject*> GetReferencingObjects(const CDatabaseObject& object) const;

    // Takes ownership. Refused (std::invalid_argument): null, an object whose class is not a model class of the
    // project, an object already held or one whose identifier another object has.
    void AddObject(CDatabaseObject* object);
    // Room for this many more objects without the identity index growing on the way (a loader knows the count).
    void ReserveObjects(std::size_t additional);
    // Starts fetching where the index keeps the identity, for an AddObject of it soon after: a loader that adds each
    // object a few objects after reading it finds the place in the cache.
    void PrefetchIdentity(const GUID& identity) const { m_byIdentity.Prefetch(identity); }
    // Gives ownership back to the caller; false when the project does not hold the object. The links and list entries
    // of the project's other objects that exist only for it are dropped and their other references to it cleared, so
    // none is left pointing at an object the caller may destroy.
    bool RemoveObject(CDatabaseObject* object);

    // Whole seconds: the start after midnight, the duration of the run.
    std::int32_t GetModelStartTime() const { return m_modelStartTime; }
    void SetModelStartTime(std::int32_t seconds) { m_modelStartTime = seconds; }
    std::int32_t GetModelRunDuration() const { return m_modelRunDuration; }
    void SetModelRunDuration(std::int32_t seconds) { m_modelRunDuration = seconds; }

    // The version of the simulator's database the project is made for; it decides which system profiles exist.
    static constexpr std::uint32_t CurrentDatabaseVersion = 3;
    std::uint32_t GetDatabaseVersion() const { return m_databaseVersion; }
    void SetDatabaseVersion(std::uint32_t version) { m_databaseVersion = version; }

    // Whether multipath zones override navigation-model parameters (nonzero) instead of weighing time against
    // distance, and the parameters they override ("defined in Model Properties").
    BYTE GetAdvancedMultipath() const { return m_advancedMultipath; }
    void SetAdvancedMultipath(BYTE advanced) { m_advancedMultipath = advanced; }
    const Vantel::Utility::CModelDefinition& GetMultipathModelDefinition() const { return m_multipathDefinition.Get(); }
    void SetMultipathModelDefinition(const Vantel::Utility::CModelDefinition& definition)
    {
        m_multipathDefinition.Get() = definition;
    }
    // The same parameters as a value the project file stores.
    ModelDefinitionValue& GetMultipathModelDefinitionValue() { return m_multipathDefinition; }

    // The walkable space of the layout; the object database's CDatabaseAccessibleSpaceManager.
    boost::shared_ptr<CAccessibleSpaceManager> GetAccessibleSpaceManager() const { return m_accessibleSpaces; }

    // Conditional analyses, and their graphs, are kept out of the user interface's lists.
    virtual bool AreConditionalAnalysesHidden() const;
    void SetConditionalAnalysesHidden(bool hidden) { m_conditionalAnalysesHidden = hidden; }
    // False for null.
    bool IsAnalysisConditional(const CKivTimeAnalysis* analysis) const;

private:
    template <class Keep> CGenericObjectArray* CreateListing(Keep keep) const;
    // The model classes that are the class or derive from it, in the project's order.
    std::vector<DatabaseClass*> ClassesOf(const CSmartTimeClass* smartClass) const;

    std::vector<std::unique_ptr<DatabaseClass>> m_classes;
    // Every object held, by identity, so finding one and loading a project stay linear in the objects. An object's
    // identity is set before it joins the project and never changes while it is held.
    IdentityIndex m_byIdentity;
    std::int32_t m_modelStartTime = 0;
    std::int32_t m_modelRunDuration = 3600;
    bool m_conditionalAnalysesHidden = false;
    std::uint32_t m_databaseVersion = CurrentDatabaseVersion;
    BYTE m_advancedMultipath = 0;
    ModelDefinitionValue m_multipathDefinition;
    boost::shared_ptr<CAccessibleSpaceManager> m_accessibleSpaces;
};
