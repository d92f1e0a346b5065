// The bar values the graph window edits: entries held to their range, sums, filled ranges, loaded text and colours.

#include "platform/pruvel/Graph.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Reading goes through GetEntry for indices 0 to m_count - 1, so a released graph gives an empty
// list.
std::vector<float> Entries(const Graph& graph)
{
    std::vector<float> entries;
    for (int index = 0; index < graph.m_count; ++index)
        entries.push_back(graph.GetEntry(index));
    return entries;
}

// The type and the colour mode are the same for all graphs made here; only the shape varies from
// test to test.
Graph MadeGraph(int count, float minimum = 0, float maximum = 100)
{
    Graph graph;
    graph.CreateGraph(3, Graph::ColourPerBar, count, minimum, maximum);
    return graph;
}

TEST(GraphTest, CreatedEntriesStartAtTheMinimumWithAColourEach)
{
    const Graph graph = MadeGraph(4, 5, 100);
    EXPECT_EQ(3, graph.m_type);
    EXPECT_EQ(Graph::ColourPerBar, graph.m_colourType);
    EXPECT_EQ(4, graph.m_count);
    EXPECT_EQ(5, graph.m_min);
    EXPECT_EQ(100, graph.m_max);
    // The minimum here is 5 so that a start at the minimum can be told from a start at zero.
    EXPECT_EQ((std::vector<float>{5, 5, 5, 5}), Entries(graph));
    EXPECT_EQ(4u, graph.m_colours.size());
}

TEST(GraphTest, EntriesAreHeldToTheRangeAndIndicesChecked)
{
    Graph graph = MadeGraph(3);
    // A value outside the range is moved to the nearer limit without an error: 120 becomes 100 and
    // -4 becomes 0. Only a wrong index throws.
    graph.SetEntry(0, 120);
    graph.SetEntry(1, -4);
    graph.SetEntry(2, 33.5F);
    EXPECT_EQ((std::vector<float>{100, 0, 33.5F}), Entries(graph));
    EXPECT_THROW(graph.SetEntry(3, 1), std::out_of_range);
    EXPECT_THROW((void)graph.GetEntry(-1), std::out_of_range);
}

TEST(GraphTest, ABadShapeIsRefusedAndLeavesTheGraph)
{
    Graph graph = MadeGraph(2);
    // First a negative count, then a minimum above the maximum. The graph must still have its old
    // shape afterwards, so the arguments have to be checked before anything is changed.
    EXPECT_THROW(graph.CreateGraph(3, 1, -1, 0, 100), std::invalid_argument);
    EXPECT_THROW(graph.CreateGraph(3, 1, 2, 10, 0), std::invalid_argument);
    EXPECT_EQ(2, graph.m_count);
    EXPECT_EQ(100, graph.m_max);
}

TEST(GraphTest, ReleaseLeavesNoEntries)
{
    Graph graph = MadeGraph(3);
    graph.Release();
    EXPECT_EQ(0, graph.m_count);
    EXPECT_TRUE(graph.m_colours.empty());
    EXPECT_EQ(0, graph.SumEntries());
    EXPECT_THROW((void)graph.GetEntry(0), std::out_of_range);
}

TEST(GraphTest, TheSumOfASplitComesOutAtItsTotal)
{
    Graph graph = MadeGraph(3);
    graph.SetEntry(0, 33.3333F);
    graph.SetEntry(1, 33.3333F);
    graph.SetEntry(2, 33.3334F);
    // The thirds are not exact as floats, hence the tolerance.
    EXPECT_NEAR(100.0, graph.SumEntries(), 1e-5);
}

TEST(GraphTest, FillRangeRunsEvenlyEitherWayAndSkipsWhatIsOutside)
{
    struct FillCase
    {
        const char* name;
        int first;
        int last;
        float from;
        float to;
        std::vector<float> entries;
    };
    // Values are interpolated over the whole span first, then cut to the existing bars and to the
    // range. From -2 to 6 are 8 steps over 160, so 20 a bar, and bar 0 gets -40 + 2 * 20 = 0. A
    // span of one bar takes the end value.
    const FillCase cases[] = {
        {"one bar", 2, 2, 7, 40, {0, 0, 40, 0, 0}},
        {"forwards", 0, 4, 0, 80, {0, 20, 40, 60, 80}},
        {"backwards", 3, 1, 30, 10, {0, 10, 20, 30, 0}},
        {"beyond both ends", -2, 6, -40, 120, {0, 20, 40, 60, 80}},
        {"held to the range", 0, 4, -50, 150, {0, 0, 50, 100, 100}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Graph graph = MadeGraph(5);
        graph.FillRange(c.first, c.last, c.from, c.to);
        EXPECT_EQ(c.entries, Entries(graph));
    }
}

TEST(GraphTest, LoadRawTakesNumbersFromTheFirstEntryOrNothing)
{
    struct LoadCase
    {
        const char* name;
        const char* text;
        int loaded;
        std::vector<float> entries;
    };
    // One bad word or one number too many refuses the whole text and leaves all bars alone. A
    // number outside the range is still counted as loaded, so "150 -3" gives 2.
    const LoadCase cases[] = {
        {"spaces and commas", " 10, 20.5;30 ", 3, {10, 20.5F, 30, 1}},
        {"fewer than the bars", "50", 1, {50, 1, 1, 1}},
        {"held to the range", "150 -3", 2, {100, 0, 1, 1}},
        {"a word", "10 ten 30", 0, {1, 1, 1, 1}},
        {"too many", "1 2 3 4 5", 0, {1, 1, 1, 1}},
        {"empty", "", 0, {1, 1, 1, 1}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Graph graph = MadeGraph(4);
        // Bars start at 1 so that an untouched bar differs from one that was held to 0.
        graph.FillRange(0, 3, 1, 1);
        EXPECT_EQ(c.loaded, graph.LoadRaw(c.text));
        EXPECT_EQ(c.entries, Entries(graph));
    }
    Graph graph = MadeGraph(1);
    // A null text counts as an empty one.
    EXPECT_EQ(0, graph.LoadRaw(nullptr));
}

} // namespace
