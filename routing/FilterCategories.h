#pragma once
// The five attribute categories an entity filter names objects by (targets, entity types, activities, origins, final
// destinations): which of them the results know and a sheet wants, and one representation object per thing a user
// can choose, as the categorised filter page offers them and the filter string names them.

#include "analysis/IKivUIEnvironmentMapSetup.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/simulator/ReferenceID.h"

#include <boost/function.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CModelObject;
class CSmartTimeClass;
class CVornResEntityDataManagerBase;

class FilterCategories
{
public:
    using CategorySupplier = boost::function<const std::vector<std::uint32_t>*()>;
    using ReferenceResolver = boost::function<const CModelObject*(Vantel::Model::ReferenceID)>;
    using TargetPredicate = boost::function<bool(const CModelObject&)>;

    static constexpr std::uint32_t Target = 0x200000;
    static constexpr std::uint32_t EntityType = 0x400000;
    static constexpr std::uint32_t Activity = 0x100000;
    static constexpr std::uint32_t Origin = 0x300000;
    static constexpr std::uint32_t FinalDestination = 0x20000;
    // The order in which categories are handled and filter strings name them.
    static constexpr std::array<std::uint32_t, 5> FixedOrder = {Target, EntityType, Activity, Origin, FinalDestination};

    // The standard callbacks of the sheets' filter pages: the categories in the fixed order, or as the zone editors
    // offer them (entity type, target, activity, origin, final destination); no object found for a reference of
    // loaded results; every object accepted as a target.
    static const std::vector<std::uint32_t>* FixedOrderCategories();
    static const std::vector<std::uint32_t>* GetStandardFilterCategories();
    static const CModelObject* ResolveNoReference(Vantel::Model::ReferenceID);
    static bool AcceptEveryObject(const CModelObject&);

    FilterCategories(CategorySupplier categorySupplier, ReferenceResolver referenceResolver,
                     TargetPredicate targetPredicate);
    ~FilterCategories();

    FilterCategories(const FilterCategories&) = delete;
    FilterCategories& operator=(const FilterCategories&) = delete;

    void SetTargetPredicate(const TargetPredicate& targetPredicate) { m_targetPredicate = targetPredicate; }

    // Forgets everything, learns the categories and activities the manager's attribute definition knows, keeps the
    // supplier's categories among them and builds the representations. A null manager leaves nothing known. An empty
    // supplier, resolver or predicate throws boost::bad_function_call.
    void Initialise(const CVornResEntityDataManagerBase* manager);
    // Deletes the representations and forgets the known categories and activities.
    void Reset();

    bool PermitCategory(std::uint32_t attributeId);
    bool PermitActivity(std::uint8_t activityCode);
    bool SetSupportedCategories(const std::vector<std::uint32_t>& categories);
    void GenerateObjectRepresentations();
    void ClearObjectRepresentations();

    // New objects the caller owns; null when the thing has no representation.
    CGenericObject* CreateSpatialObjectRepresentation(std::uint32_t categoryId, std::int32_t objectTypeCode,
                                                      Vantel::Model::ReferenceID reference,
                                                      const std::string& name) const;
    CGenericObject* CreateEntityTypeRepresentation(const std::string& name) const;
    CGenericObject* CreateActivityRepresentation(const std::string& name) const;

    static void GetAllActivities(std::vector<std::uint8_t>& activities);
    // 0 when no recorded activity has the name (ignoring case).
    std::uint8_t GetActivityCodeForName(const std::string& name) const;

    // Appends the supported categories' representations in the fixed order.
    void GetCategorisedAvailableObjects(CGenericObjectArray& objects) const;
    // The representations of one category; null when it has none.
    const CGenericObjectArray* GetRepresentations(std::uint32_t categoryId) const;

    const std::vector<std::uint32_t>& GetSupportedCategories() const { return m_supportedCategories; }
    bool IsCategorySupported(std::uint32_t categoryId) const;
    // Whether the results know a display name for the attribute.
    bool IsAttributeCategoryPermitted(std::uint32_t attributeId) const;
    // Empty when the attribute is not known.
    std::string GetDisplayName(std::uint32_t attributeId) const;

    // Attribute id to display name of every category the results know.
    const std::map<std::uint32_t, std::string>& GetAttributeDisplayNames() const { return m_attributeDisplayNames; }
    // The script name of a display name; empty when none.
    std::string GetAttributeName(const std::string& displayName) const;
    // The class of the category's representations of an object-type code; null when the category cannot name it.
    static const CSmartTimeClass* GetRepresentationClass(std::uint32_t categoryId, std::int32_t objectTypeCode);

    std::string DisplayNameFromAttributeName(const std::string& attributeName) const;
    std::uint32_t AttributeIDFromName(const std::string& name) const;
    CGenericObject* FindGetObjectRepresentation(std::uint32_t categoryId, const CSmartTimeClass* smartClass,
                                                const std::string& name) const;

private:
    void GenerateTargets();
    void GenerateSpatial(std::uint32_t categoryId);
    void GenerateEntityTypes();
    void GenerateActivities();
    CGenericObjectArray& RepresentationsOf(std::uint32_t categoryId);

    CategorySupplier m_categorySupplier;
    ReferenceResolver m_referenceResolver;
    TargetPredicate m_targetPredicate;
    const CVornResEntityDataManagerBase* m_manager = nullptr;
    std::vector<std::uint32_t> m_supportedCategories;
    std::map<std::uint32_t, std::string> m_attributeDisplayNames;
    std::map<std::uint8_t, std::string> m_activityNames;
    // Owned: deleted with ClearObjectRepresentations.
    std::map<std::uint32_t, CGenericObjectArray> m_representations;
    // Display name to script name; display names differing only in case are one key.
    std::map<std::string, std::string, IKivUIEnvironmentMapSetup::ILess> m_attributeNames;
};
