#pragma once
// One initial-population item of a populated zone: which entity type or supply type, how many, and where they go.
// A persistent class of the library, whose record exists while the library is loaded.

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CFinalDestinations.h"
#include "platform/kivora/ModelReference.h"
#include "platform/pellix/CBasicTypeInt.h"

#include <vector>

class CVantelArchive;

class CPopZonePopulationItem : public CDatabaseObject
{
    DECLARE_SMART_DYNCREATE(CPopZonePopulationItem)

public:
    CPopZonePopulationItem();
    ~CPopZonePopulationItem() override;

    // Appends the entity object (null when there is none), the population and the final destinations; answers
    // false.
    bool GetSubItems(std::vector<CGenericBaseClass*>& items) override;
    // The classes sub-item index 0 (Entity_Type, CSupplyType), 1 (CBasicTypeInt) or 2 (CFinalDestinations) takes;
    // nothing for another index.
    virtual void GetSubItemClasses(int index, std::vector<const CSmartTimeClass*>& classes);
    // Index 0: the entity object becomes the object as a database object (null when it is not one), which is
    // answered. Index 1: a CBasicTypeInt's value becomes the population; null. Index 2: a CFinalDestinations is
    // copied into the item's, which are answered. Another class at index 1 or 2 changes nothing and answers null;
    // another index changes nothing and answers the object.
    virtual CGenericBaseClass* SetSubItem(int index, CGenericBaseClass* object);

    // An Entity_Type or a CSupplyType of the project; null for none and while a reference read back awaits
    // resolution.
    CDatabaseObject* GetEntityObject() const { return m_entityObject.Get(); }
    CBasicTypeInt& GetPopulation() { return m_population; }
    const CBasicTypeInt& GetPopulation() const { return m_population; }
    CFinalDestinations& GetFinalDestinations() { return m_finalDestinations; }
    const CFinalDestinations& GetFinalDestinations() const { return m_finalDestinations; }

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    ModelReference<CDatabaseObject> m_entityObject;
    CBasicTypeInt m_population;
    CFinalDestinations m_finalDestinations;
};

// Reads an item written with CVantelArchive::WriteObject into item, which the caller then owns (null when a null was
// written); a malformed or truncated archive raises CArchiveException and leaves item alone.
CVantelArchive& operator>>(CVantelArchive& archive, CPopZonePopulationItem*& item);
