// The reference table as filter pages read it: items by reference number in ascending order, and the reference of
// an item found again from its kind and name.

#include "platform/simulator/CSpatialObjectsReferenceTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Vantel::Model::CSpatialObjectsReferenceTable;
using Vantel::Model::CSpatialObjectsReferenceTableItem;
using Vantel::Model::ReferenceID;

// The references are added as 7, 3, 5, so an ascending listing must come from the table and not
// from the order of insertion. Two items share the name "Gate" and differ in kind, 57 and 4; the
// fourth value marks the second of them as excluded.
CSpatialObjectsReferenceTable Table()
{
    CSpatialObjectsReferenceTable table;
    table.Add(ReferenceID{7}, {"Gate", 57, 2});
    table.Add(ReferenceID{3}, {"North Exit", 1, 2});
    table.Add(ReferenceID{5}, {"Gate", 4, 2, true});
    return table;
}

TEST(CSpatialObjectsReferenceTable, ListsItemsByReference)
{
    std::vector<std::string> listed;
    // The range-for keeps the table returned by `Table()` alive for the whole loop, so the
    // references to its items stay valid.
    for (const auto& [reference, item] : Table())
        listed.push_back(std::to_string(static_cast<unsigned>(reference)) + ' ' + item.GetName() +
                         (item.IsExcluded() ? " excluded" : ""));
    EXPECT_EQ((std::vector<std::string>{"3 North Exit", "5 Gate excluded", "7 Gate"}), listed);
}

TEST(CSpatialObjectsReferenceTable, FindsTheReferenceOfAKindAndName)
{
    const CSpatialObjectsReferenceTable table = Table();
    EXPECT_EQ(ReferenceID{7}, table.GetReference(57, "Gate"));
    EXPECT_EQ(ReferenceID{5}, table.GetReference(4, "Gate")) << "excluded items are still in the table";
    EXPECT_EQ(std::nullopt, table.GetReference(1, "north exit")) << "names compare exactly";
    // 2 is the third value of "North Exit", whose kind is 1, so this lookup must not match on the
    // wrong field.
    EXPECT_EQ(std::nullopt, table.GetReference(2, "North Exit"));
}

TEST(CSpatialObjectsReferenceTable, RefusesAReferenceItHolds)
{
    CSpatialObjectsReferenceTable table = Table();
    try {
        table.Add(ReferenceID{3}, {"South Exit", 1, 2});
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ("CSpatialObjectsReferenceTable::Add: reference 3 is already held", error.what());
    }
    // The lowest reference comes first, so `begin()` is the entry for 3. Its old name and the
    // unchanged size show that the refused item neither replaced the held one nor was added.
    EXPECT_EQ("North Exit", table.begin()->second.GetName());
    EXPECT_EQ(3u, table.size());
}

} // namespace
