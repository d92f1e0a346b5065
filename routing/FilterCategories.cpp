/*
 * Keeps, for each filter category, the objects a user can choose from, built from the tables of an
 * entity data manager. Initialise drives it all: it permits the categories the manager defines,
 * records the activity names, narrows the categories to those the supplier names, and then
 * generates the representations. Each step relies on the maps filled by the one before, so the
 * order matters. The class owns the representations; lookups hand out bare pointers to them, which
 * end with the next Reset, regeneration or destruction.
 */
#include "routing/FilterCategories.h"

#include "analysis/GetActivityDisplayName.h"
#include "platform/kivora/CAnalysisActivity.h"
#include "platform/kivora/CAnalysisFinalDestination.h"
#include "platform/kivora/CAnalysisOrigin.h"
#include "platform/kivora/CAnalysisTarget.h"
#include "platform/kivora/CModelObject.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/CString.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/resentity/CVornResEntityDataManagerBase.h"

#include <algorithm>
#include <memory>

using Vantel::Model::ReferenceID;

namespace {

bool EqualNoCase(const std::string& first, const std::string& second)
{
    return CString(first).CompareNoCase(CString(second)) == 0;
}

// Takes both strings by value because Trim changes the string it is called on.
bool EqualTrimmedNoCase(CString first, CString second)
{
    return first.Trim().CompareNoCase(second.Trim()) == 0;
}

using Factory = CGenericObject* (*)(ReferenceID);

// Gives the constructors of the different classes one common signature, so that the table below
// can hold them as plain function pointers. The caller owns the new object.
template <class Kind> CGenericObject* Make(ReferenceID reference)
{
    return new Kind(reference);
}

// Stands in a column to say that the category has no class for the kind. A null pointer there
// would mean the target's class instead.
CGenericObject* MakeNone(ReferenceID)
{
    return nullptr;
}

// The class of each kind a filter can name, by object-type code; an origin or final-destination column left empty
// takes the target's class.
struct KindRow
{
    std::int32_t objectTypeCode;
    Factory target;
    Factory origin;
    Factory finalDestination;
};

// Code 24 has a class of its own in each column. Code 4 has only the target's, so an origin of
// code 4 also becomes a CAnalysisTargetDelayPoint. Code 66 makes nothing as an origin, because
// MakeNone blocks that fallback.
constexpr KindRow Kinds[] = {
    {1, Make<CAnalysisTargetExit>, Make<CAnalysisFinalDestinationExit>, Make<CAnalysisFinalDestinationExit>},
    {2, Make<CAnalysisOriginEntrance>, nullptr, nullptr},
    {3, Make<CAnalysisOriginPopulatedZone>, nullptr, nullptr},
    {4, Make<CAnalysisTargetDelayPoint>, nullptr, nullptr},
    {5, Make<CAnalysisTargetQueue>, nullptr, nullptr},
    {6, Make<CAnalysisTargetNode>, nullptr, nullptr},
    {7, Make<CAnalysisOriginEvacZone>, nullptr, nullptr},
    {8, Make<CAnalysisTargetWaitingZone>, Make<CAnalysisFinalDestinationWaitingZone>,
     Make<CAnalysisFinalDestinationWaitingZone>},
    {9, Make<CAnalysisTargetLevelExit>, nullptr, nullptr},
    {17, Make<CAnalysisTargetEscalator>, nullptr, nullptr},
    {20, Make<CAnalysisTargetStairTOP>, nullptr, nullptr},
    {21, Make<CAnalysisTargetStairBOTTOM>, nullptr, nullptr},
    {23, Make<CAnalysisTargetQueueGroup>, nullptr, nullptr},
    {24, Make<CAnalysisTargetGroup>, Make<CAnalysisOriginGroup>, Make<CAnalysisFinalDestinationGroup>},
    {25, Make<CAnalysisTargetMTZ>, nullptr, nullptr},
    {57, Make<CAnalysisTargetSingleGate>, nullptr, nullptr},
    {65, Make<CAnalysisOriginTrainService>, nullptr, nullptr},
    {66, Make<CAnalysisTargetTrainService>, MakeNone, Make<CAnalysisFinalDestinationTrainService>},
};

// Creates the object for a kind in a category and passes ownership to the caller. The result is
// null for a code without a row, or where the row says MakeNone.
CGenericObject* MakeKind(std::uint32_t categoryId, std::int32_t objectTypeCode, ReferenceID reference)
{
    for (const KindRow& row : Kinds) {
        if (row.objectTypeCode != objectTypeCode) continue;
        // The target's class is the default, for any category but the two tested below as well, so
        // callers must check the category themselves where that matters.
        Factory factory = row.target;
        if (categoryId == FilterCategories::Origin && row.origin != nullptr)
            factory = row.origin;
        else if (categoryId == FilterCategories::FinalDestination && row.finalDestination != nullptr)
            factory = row.finalDestination;
        return factory(reference);
    }
    return nullptr;
}

} // namespace

// The vector is a function static, so the pointer returned stays valid between calls and the
// caller must not delete it.
const std::vector<std::uint32_t>* FilterCategories::FixedOrderCategories()
{
    static const std::vector<std::uint32_t> categories(FixedOrder.begin(), FixedOrder.end());
    return &categories;
}

// Names the categories in an order of its own, but that order does not reach the generated
// objects: generation and listing both follow FixedOrder.
const std::vector<std::uint32_t>* FilterCategories::GetStandardFilterCategories()
{
    static const std::vector<std::uint32_t> categories = {EntityType, Target, Activity, Origin, FinalDestination};
    return &categories;
}

// With this resolver GenerateTargets finds no model object for any target, and so keeps them
// without asking the predicate.
const CModelObject* FilterCategories::ResolveNoReference(Vantel::Model::ReferenceID)
{
    return nullptr;
}

bool FilterCategories::AcceptEveryObject(const CModelObject&)
{
    return true;
}

// Only stores the three callbacks. There are no categories or representations until Initialise has
// run.
FilterCategories::FilterCategories(CategorySupplier categorySupplier, ReferenceResolver referenceResolver,
                                   TargetPredicate targetPredicate)
    : m_categorySupplier(std::move(categorySupplier)), m_referenceResolver(std::move(referenceResolver)),
      m_targetPredicate(std::move(targetPredicate))
{
}

FilterCategories::~FilterCategories()
{
    ClearObjectRepresentations();
}

void FilterCategories::Initialise(const CVornResEntityDataManagerBase* manager)
{
    // Reset also clears the manager pointer, so the new one may be set only afterwards.
    Reset();
    m_manager = manager;
    // Categories come before activities and supported categories, because both of those are
    // checked against the permitted ones. A category the manager does not define is simply not
    // permitted.
    for (std::uint32_t category : FixedOrder)
        PermitCategory(category);
    std::vector<std::uint8_t> activities;
    GetAllActivities(activities);
    // The names must be recorded before generation, since CreateActivityRepresentation finds an
    // activity's code through them.
    for (std::uint8_t code : activities)
        PermitActivity(code);
    // A supplier that returns null leaves no category supported, and nothing is generated.
    const std::vector<std::uint32_t>* supplied = m_categorySupplier();
    SetSupportedCategories(supplied != nullptr ? *supplied : std::vector<std::uint32_t>());
    GenerateObjectRepresentations();
}

void FilterCategories::Reset()
{
    ClearObjectRepresentations();
    m_manager = nullptr;
    m_supportedCategories.clear();
    m_attributeDisplayNames.clear();
    m_activityNames.clear();
    m_attributeNames.clear();
}

bool FilterCategories::PermitCategory(std::uint32_t attributeId)
{
    if (m_manager == nullptr) return false;
    const auto attribute = m_manager->GetEntityAttributeDefinition().GetAttribute(attributeId);
    if (!attribute) return false;
    // Two maps link the names: id to display name, and display name to script name. Going from id
    // to script name therefore takes two lookups, by way of the display name.
    m_attributeDisplayNames[attributeId] = attribute->GetDisplayName();
    m_attributeNames[attribute->GetDisplayName()] = attribute->GetAttributeName();
    return true;
}

bool FilterCategories::PermitActivity(std::uint8_t activityCode)
{
    if (!IsAttributeCategoryPermitted(Activity)) return false;
    const std::string name = GetActivityDisplayName(activityCode);
    // The name "[none]" marks a code without an activity to offer; leaving it out of the map also
    // keeps GenerateActivities from making an object for it.
    if (EqualNoCase(name, "[none]")) return false;
    m_activityNames[activityCode] = name;
    return true;
}

// Categories that are not permitted are dropped without notice, so the result is true even if none
// remain. Changing the list does not rebuild the representations; GenerateObjectRepresentations
// must be called for that.
bool FilterCategories::SetSupportedCategories(const std::vector<std::uint32_t>& categories)
{
    m_supportedCategories.clear();
    for (std::uint32_t category : categories)
        if (IsAttributeCategoryPermitted(category)) m_supportedCategories.push_back(category);
    return true;
}

void FilterCategories::GenerateObjectRepresentations()
{
    // Clearing first makes a repeated call replace the objects instead of adding them a second
    // time.
    ClearObjectRepresentations();
    if (m_manager == nullptr) return;
    for (std::uint32_t category : FixedOrder) {
        if (!IsCategorySupported(category)) continue;
        if (category == Target)
            GenerateTargets();
        else if (category == EntityType)
            GenerateEntityTypes();
        else if (category == Activity)
            GenerateActivities();
        else
            GenerateSpatial(category);
    }
}

void FilterCategories::ClearObjectRepresentations()
{
    // The arrays hold bare pointers, so the objects are destroyed through them before the map
    // drops the arrays. Pointers handed out earlier are invalid from here on.
    for (auto& [category, objects] : m_representations)
        objects.RecurseDestroy();
    m_representations.clear();
}

CGenericObject* FilterCategories::CreateSpatialObjectRepresentation(std::uint32_t categoryId,
                                                                    std::int32_t objectTypeCode, ReferenceID reference,
                                                                    const std::string& name) const
{
    // Without this test MakeKind would fall back on a target class for an entity type or activity
    // category. As it is, those give null.
    const bool spatial = categoryId == Target || categoryId == Origin || categoryId == FinalDestination;
    CGenericObject* representation = spatial ? MakeKind(categoryId, objectTypeCode, reference) : nullptr;
    if (representation != nullptr) representation->SetDescription(CString(name));
    return representation;
}

CGenericObject* FilterCategories::CreateEntityTypeRepresentation(const std::string& name) const
{
    auto* representation = new Entity_Type;
    representation->SetDescription(CString(name));
    return representation;
}

CGenericObject* FilterCategories::CreateActivityRepresentation(const std::string& name) const
{
    // A name not recorded by PermitActivity gives code 0, which is not among the known activities,
    // so the search below fails and the result is null.
    const std::uint8_t code = GetActivityCodeForName(name);
    std::vector<std::uint8_t> activities;
    GetAllActivities(activities);
    if (std::find(activities.begin(), activities.end(), code) == activities.end()) return nullptr;
    auto* representation = new CAnalysisActivity(code);
    representation->SetDescription(CString(name));
    return representation;
}

// Appends to the vector without clearing it, so callers pass in an empty one.
void FilterCategories::GetAllActivities(std::vector<std::uint8_t>& activities)
{
    activities.insert(activities.end(), {3, 4, 6, 5, 1, 2, 0x41, 0x81, 0x42, 0x82});
}

std::uint8_t FilterCategories::GetActivityCodeForName(const std::string& name) const
{
    for (const auto& [code, activityName] : m_activityNames)
        if (EqualNoCase(activityName, name)) return code;
    // Zero means not found; no code in GetAllActivities has that value.
    return 0;
}

void FilterCategories::GetCategorisedAvailableObjects(CGenericObjectArray& objects) const
{
    // Objects come out grouped by category in FixedOrder, and categories without an array are
    // passed over.
    for (std::uint32_t category : FixedOrder)
        if (const CGenericObjectArray* representations = GetRepresentations(category))
            objects.AddArray(*representations);
}

// Null means that the category was not generated. One that was generated but had no entries gives
// an empty array, because RepresentationsOf creates it before the entries are read.
const CGenericObjectArray* FilterCategories::GetRepresentations(std::uint32_t categoryId) const
{
    const auto found = m_representations.find(categoryId);
    return found != m_representations.end() ? &found->second : nullptr;
}

bool FilterCategories::IsCategorySupported(std::uint32_t categoryId) const
{
    return std::find(m_supportedCategories.begin(), m_supportedCategories.end(), categoryId) !=
           m_supportedCategories.end();
}

// Permitted means that the manager defines the attribute. Supported, tested above, is narrower:
// the category must also be in the supplied list.
bool FilterCategories::IsAttributeCategoryPermitted(std::uint32_t attributeId) const
{
    return m_attributeDisplayNames.count(attributeId) != 0;
}

std::string FilterCategories::GetDisplayName(std::uint32_t attributeId) const
{
    const auto found = m_attributeDisplayNames.find(attributeId);
    return found != m_attributeDisplayNames.end() ? found->second : std::string();
}

std::string FilterCategories::GetAttributeName(const std::string& displayName) const
{
    const auto found = m_attributeNames.find(displayName);
    return found != m_attributeNames.end() ? found->second : std::string();
}

const CSmartTimeClass* FilterCategories::GetRepresentationClass(std::uint32_t categoryId, std::int32_t objectTypeCode)
{
    // Builds a throwaway object with a default reference just to ask for its class, and the
    // unique_ptr deletes it on return. Code 66 as an origin makes no object, so the class is null.
    const std::unique_ptr<CGenericObject> made(MakeKind(categoryId, objectTypeCode, ReferenceID{}));
    return made != nullptr ? made->GetSmartTimeClass() : nullptr;
}

std::string FilterCategories::DisplayNameFromAttributeName(const std::string& attributeName) const
{
    for (const auto& [displayName, scriptName] : m_attributeNames)
        if (EqualNoCase(scriptName, attributeName)) return displayName;
    return {};
}

// Accepts a script name or a display name, in any letter case. A script name is first turned into
// its display name, because the ids are stored with display names only. Zero means that neither
// matched.
std::uint32_t FilterCategories::AttributeIDFromName(const std::string& name) const
{
    const std::string displayName = DisplayNameFromAttributeName(name);
    for (const auto& [id, shownName] : m_attributeDisplayNames)
        if (EqualNoCase(shownName, name) || EqualNoCase(shownName, displayName)) return id;
    return 0;
}

CGenericObject* FilterCategories::FindGetObjectRepresentation(std::uint32_t categoryId,
                                                              const CSmartTimeClass* smartClass,
                                                              const std::string& name) const
{
    const CGenericObjectArray* representations = GetRepresentations(categoryId);
    // A null class is an expected input: it comes from a lexical type that the category has no
    // class for, and counts as not found.
    if (representations == nullptr || smartClass == nullptr) return nullptr;
    for (CGenericObject* representation : *representations) {
        const CSmartTimeClass* ownClass = representation->GetSmartTimeClass();
        // Classes are compared by name and not by address. Both the class and the description must
        // match, so an exit and a queue that share a name stay apart. The first match wins.
        if (ownClass != nullptr && EqualTrimmedNoCase(ownClass->GetClassName(), smartClass->GetClassName()) &&
            EqualTrimmedNoCase(representation->GetDescription(), CString(name)))
            return representation;
    }
    return nullptr;
}

void FilterCategories::GenerateTargets()
{
    // Checked before the table is read, so an empty callback throws even when there are no targets
    // to resolve.
    if (m_referenceResolver.empty() || m_targetPredicate.empty()) throw boost::bad_function_call();
    const auto& table = m_manager->GetTargetTable();
    CGenericObjectArray& representations = RepresentationsOf(Target);
    for (const auto& [reference, item] : table) {
        if (item.IsExcluded() || (item.GetFlags() & item.TargetFlag) == 0) continue;
        // The unique_ptr holds the object until the predicate has decided: a rejected target is
        // deleted with it, an accepted one is released to the array.
        std::unique_ptr<CGenericObject> representation(
            CreateSpatialObjectRepresentation(Target, item.GetObjectTypeCode(), reference, item.GetName()));
        if (!representation) continue;
        // The reference is looked up again by kind and name for the resolver, and the row's own
        // key serves where that finds nothing. The representation itself keeps the row's key.
        const ReferenceID modelReference =
            table.GetReference(item.GetObjectTypeCode(), item.GetName()).value_or(reference);
        const CModelObject* modelObject = m_referenceResolver(modelReference);
        // A target without a model object is kept, since the predicate has nothing to judge. Only
        // one that resolves and is then turned down is left out.
        if (modelObject == nullptr || m_targetPredicate(*modelObject)) representations.Add(representation.release());
    }
}

// An entry without a representation (a kind the category cannot name) is left out on its own: the rest of the
// category and the categories after it are still offered.
void FilterCategories::GenerateSpatial(std::uint32_t categoryId)
{
    // Any category but Origin reads the final-destination table, so this must be called for those
    // two only.
    const auto& table = categoryId == Origin ? m_manager->GetOriginTable() : m_manager->GetFinalDestinationTable();
    CGenericObjectArray& representations = RepresentationsOf(categoryId);
    for (const auto& [reference, item] : table) {
        if (item.IsExcluded()) continue;
        if (CGenericObject* representation =
                CreateSpatialObjectRepresentation(categoryId, item.GetObjectTypeCode(), reference, item.GetName()))
            representations.Add(representation);
    }
}

void FilterCategories::GenerateEntityTypes()
{
    CGenericObjectArray& representations = RepresentationsOf(EntityType);
    for (const std::string& name : m_manager->GetEntityTypes())
        representations.Add(CreateEntityTypeRepresentation(name));
}

void FilterCategories::GenerateActivities()
{
    CGenericObjectArray& representations = RepresentationsOf(Activity);
    for (const auto& value : m_manager->GetEntityAttributeDefinition().GetActivityValueList()) {
        const auto* code = std::get_if<std::int64_t>(&value);
        // Values that are not integers or do not fit a byte are skipped before the cast below,
        // which would otherwise turn 300 into 44, the code of something else.
        if (code == nullptr || *code < 0 || *code > 0xFF) continue;
        const std::string name = GetActivityDisplayName(static_cast<unsigned char>(*code));
        // The code goes in as a name and is found again by that name, so only activities that
        // Initialise permitted get an object.
        if (CGenericObject* representation = CreateActivityRepresentation(name)) representations.Add(representation);
    }
}

CGenericObjectArray& FilterCategories::RepresentationsOf(std::uint32_t categoryId)
{
    // Creates an empty array on first use, so calling this is enough to make GetRepresentations
    // return an array for the category.
    return m_representations[categoryId];
}
