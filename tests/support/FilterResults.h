#pragma once
// Result-entity data for the categorised filter string: targets, origins and final destinations of every family,
// entity types, the standard activities, and names holding what the language must escape or could misread
// (quotes, brackets, backslashes, the words Or and Not, a leading blank, letters beyond ASCII).

#include "platform/resentity/CVornResEntityDataManagerBase.h"
#include "platform/simulator/CSpatialObjectsReferenceTable.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace KivoraTest {

class FilterResults : public CVornResEntityDataManagerBase
{
public:
    using Item = Vantel::Model::CSpatialObjectsReferenceTableItem;

    FilterResults()
    {
        constexpr std::uint32_t Target = Item::TargetFlag;
        SetResults({"Commuter", "Visitor", R"(Tour "Group")", "And Or", R"(x" ] Or [ EntityType = "y)"},
                   Table({{"Main Exit", 1, Target},
                          {"Hall", 6, Target},
                          {R"(Gate "B" [East])", 1, Target},
                          {"North Or South", 5, Target},
                          {" Platform 2", 8, Target},
                          {"Not Here", 4, Target},
                          {"Upper Stair", 20, Target},
                          {"Z\xC3\xBCrich Halle", 9, Target},
                          {R"(C:\Staff)", 23, Target}}),
                   Table({{"North Gate", 2, 0}, {"Zone A", 24, 0}, {"Flats", 3, 0}}),
                   Table({{"Main Exit", 1, 0}, {"Waiting Room", 8, 0}, {"Zone A", 24, 0}, {"Platform 1", 66, 0}}));
    }

private:
    static Vantel::Model::CSpatialObjectsReferenceTable Table(std::vector<Item> items)
    {
        Vantel::Model::CSpatialObjectsReferenceTable table;
        std::uint32_t reference = 0;
        for (Item& item : items)
            table.Add(static_cast<Vantel::Model::ReferenceID>(++reference), std::move(item));
        return table;
    }
};

} // namespace KivoraTest
