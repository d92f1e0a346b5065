#pragma once
// What the tests of pages with an entity-delay list share: the rows the list shows, and a copy of a model object's
// delays to compare them with afterwards.

#include "platform/kivora/CEntityDelay.h"
#include "platform/ui-driver/DialogView.h"
#include "resources/tables/AssociationControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace KivoraTest {

// Each row as "entity type | delay profile".
inline std::vector<std::string> EntityDelayRows(const DialogView& d)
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

inline void ExpectDelaysAsBefore(const std::vector<std::unique_ptr<CGenericObject>>& before,
                                 const std::vector<CEntityDelay*>& held)
{
    ASSERT_EQ(before.size(), held.size());
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_TRUE(before[i]->IsEqualTo(*held[i])) << i;
}

} // namespace KivoraTest
