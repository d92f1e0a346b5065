/*
 * Gives generic callers indexed access to a population item's entity object, count and
 * destinations, and names the same three as fields. GetSubItems, GetSubItemClasses and SetSubItem
 * share one numbering, so a change to it must be made in all of them. The entity is held by
 * reference and the other two by value inside the item, which is why setting those copies.
 */
#include "objects/CPopZonePopulationItem.h"

#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/pellix/CVantelArchive.h"

// The record's third text (the plural name) is empty, as the suite's own registration has it.
KIVORA_IMPLEMENT_SMART_RECORD(CPopZonePopulationItem, CDatabaseObject, "Populated Zone initial pop", "",
                              "PopulatedZoneinitialpop", false, &CPopZonePopulationItem::CreateObject)

namespace {

enum SubItem : int
{
    e_entityObject = 0,
    e_population = 1,
    e_finalDestinations = 2,
};

} // namespace

CPopZonePopulationItem::CPopZonePopulationItem() = default;

CPopZonePopulationItem::~CPopZonePopulationItem() = default;

bool CPopZonePopulationItem::GetSubItems(std::vector<CGenericBaseClass*>& items)
{
    // The order of these calls is the SubItem numbering. A null entity still takes its place, so
    // the population stays at 1 and the destinations at 2. The last two pointers lead into this
    // item and must not outlive it.
    items.push_back(m_entityObject.Get());
    items.push_back(&m_population);
    items.push_back(&m_finalDestinations);
    return false;
}

void CPopZonePopulationItem::GetSubItemClasses(int index, std::vector<const CSmartTimeClass*>& classes)
{
    switch (index) {
    case e_entityObject:
        classes.push_back(Entity_Type::GetThisSmartTimeClass());
        classes.push_back(CSupplyType::GetThisSmartTimeClass());
        break;
    case e_population:
        classes.push_back(CBasicTypeInt::GetThisSmartTimeClass());
        break;
    case e_finalDestinations:
        classes.push_back(CFinalDestinations::GetThisSmartTimeClass());
        break;
    default:
        break;
    }
}

CGenericBaseClass* CPopZonePopulationItem::SetSubItem(int index, CGenericBaseClass* object)
{
    switch (index) {
    case e_entityObject: {
        auto* entityObject = dynamic_cast<CDatabaseObject*>(object);
        // The cast has already turned an object of another class into null, so passing one clears
        // the reference, whereas the cases below keep their old value.
        m_entityObject.Set(entityObject);
        return entityObject;
    }
    case e_population:
        if (const auto* population = dynamic_cast<const CBasicTypeInt*>(object))
            m_population.m_value = population->m_value;
        // Null after a successful copy too, so the answer does not tell whether the count was
        // taken.
        return nullptr;
    case e_finalDestinations:
        if (const auto* destinations = dynamic_cast<const CFinalDestinations*>(object)) {
            m_finalDestinations = *destinations;
            return &m_finalDestinations;
        }
        return nullptr;
    default:
        return object;
    }
}

void CPopZonePopulationItem::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    fields.Add(classCPopZonePopulationItem, {{"EntityObject", &m_entityObject},
                                             {"Population", &m_population.m_value},
                                             {"FinalDestinations", static_cast<CompoundValue*>(&m_finalDestinations)}});
}

CVantelArchive& operator>>(CVantelArchive& archive, CPopZonePopulationItem*& item)
{
    // The reader checks the class; what it made is of this class or one derived from it.
    item = static_cast<CPopZonePopulationItem*>(archive.ReadObject(CPopZonePopulationItem::GetThisSmartTimeClass()));
    return archive;
}
