#pragma once
// What the tests of delay lists check alike: the rows an entity-delay list shows, copies of an object's delays taken
// before an edit and compared after it, and that no delay names an entity type outside the project.

#include "platform/kivora/CEntityDelay.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/ui-driver/DialogView.h"
#include "resources/tables/AssociationControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace KivoraTest {

// Each row as "entity type | delay profile".
inline std::vector<std::string> DelayRows(const DialogView& d)
{
    using Resources::Control::IDC_ASSOCIATION_LIST;
    std::vector<std::string> rows;
    const std::size_t count = d.Items(IDC_ASSOCIATION_LIST).size();
    for (std::size_t row = 0; row < count; ++row)
        rows.push_back(d.ItemText(IDC_ASSOCIATION_LIST, static_cast<int>(row), 0) + " | " +
                       d.ItemText(IDC_ASSOCIATION_LIST, static_cast<int>(row), 1));
    return rows;
}

inline std::vector<std::unique_ptr<CGenericObject>> SnapshotDelays(const std::vector<CEntityDelay*>& delays)
{
    std::vector<std::unique_ptr<CGenericObject>> copies;
    for (const CEntityDelay* delay : delays)
        copies.emplace_back(delay->Clone());
    return copies;
}

inline void ExpectSameDelays(const std::vector<std::unique_ptr<CGenericObject>>& before,
                             const std::vector<CEntityDelay*>& held)
{
    ASSERT_EQ(before.size(), held.size());
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_TRUE(before[i]->IsEqualTo(*held[i])) << i;
}

// Every delay of every object of the class names an entity type of the project, or none. Holder: the class, with
// GetEntityDelays.
template <class Holder> void ExpectNoDelayRefersOutsideTheProject(CProjectDatabase& database)
{
    const CGenericObjectArray* types = database.GetPool(&Entity_Type::classEntity_Type);
    const CGenericObjectArray* holders = database.GetPool(Holder::GetThisSmartTimeClass());
    if (holders == nullptr) return;
    for (CGenericObject* object : *holders)
        for (const CEntityDelay* delay : static_cast<Holder*>(object)->GetEntityDelays()) {
            if (delay->GetEntityType() != nullptr) {
                EXPECT_GE(types->Find(delay->GetEntityType()), 0) << object->GetDescription().GetString();
            }
        }
}

} // namespace KivoraTest
