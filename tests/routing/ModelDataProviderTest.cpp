// The names of the condition language over the project's time analyses: which analyses give names and in which
// order, duplicates, the names set directly, and which name and value texts make a parameter.

#include "routing/ModelDataProvider.h"

#include "platform/kivora/CKivGraphFx.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CKivTimeAnalysisEnvironmentMapStatInfo.h"
#include "platform/kivora/CKivTimeAnalysisMetricInfo.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/simulator/CAnalysisEnvironmentZoneStatisticInfo.h"
#include "platform/simulator/EntityAttribute.h"
#include "platform/utility/CLogicParameter.h"
#include "platform/utility/CVornLogicClauseParserConditional.h"
#include "platform/utility/CVornLogicManager.h"
#include "platform/utility/CVornLogicValue.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/SampleProject.h"

#include <boost/make_shared.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using KivoraTest::Build;
using KivoraTest::SampleProject;
using testing::ElementsAre;
using Vantel::Utility::Logic::CLogicParameter;
using Vantel::Utility::Logic::CVornLogicValue;

// Analyses owned by the test, in an array of their own.
class Analyses
{
public:
    // Builds an analysis, keeps it in m_owned and puts its plain pointer into the array. The
    // reference returned stays good when more are added, because a growing vector moves the
    // unique_ptrs and not the objects they own. Tests use it to fill the metric and map lists
    // after the analysis is already in the array.
    CKivTimeAnalysis& Add(const char* name, std::uint32_t flags, bool enabled = true)
    {
        m_owned.push_back(Build<CKivTimeAnalysis>(name)
                              .Set(&CKivTimeAnalysis::m_statisticFlags, flags)
                              .Set(&CKivTimeAnalysis::SetEnabled, enabled)
                              .Build());
        m_array.Add(m_owned.back().get());
        return static_cast<CKivTimeAnalysis&>(*m_owned.back());
    }
    void AddOther(std::unique_ptr<CGenericObject> object)
    {
        // The plain pointer has to be taken before the move, which leaves object null.
        m_array.Add(object.get());
        m_owned.push_back(std::move(object));
    }
    CGenericObjectArray* Array() { return &m_array; }

private:
    // Declared before the array so that it is destroyed after it: the array's pointers refer to
    // live objects for as long as the array exists.
    std::vector<std::unique_ptr<CGenericObject>> m_owned;
    CGenericObjectArray m_array;
};

TEST(ModelDataProviderTest, TheSampleProjectsEnabledAnalysisGivesItsMetricsAndTheDisabledOneNone)
{
    CProjectDatabase database;
    SampleProject::Fill(database);
    const ModelDataProvider provider(database.GetPool(&CKivTimeAnalysis::classCKivTimeAnalysis));
    // The entity metric "Speed" is not collected, so the only "Speed" is the fixed metric.
    EXPECT_THAT(provider.GetOrderedNames(),
                ElementsAre("Concourse Count::Count Inside", "Concourse Count::Speed",
                            "Concourse Count::Concourse Density::Area", "Concourse Count::Distance Travelled"));
    // The set holds the same four names sorted by character, so Concourse Density comes before
    // Count Inside, while the ordered list keeps the order in which the analysis gives them.
    EXPECT_THAT(provider.GetNameSet(),
                ElementsAre("Concourse Count::Concourse Density::Area", "Concourse Count::Count Inside",
                            "Concourse Count::Distance Travelled", "Concourse Count::Speed"));
    // The word set is the name set together with the language's own five words, sorted as one.
    EXPECT_THAT(provider.GetWordSet(),
                ElementsAre("+", "-", "And", "Concourse Count::Concourse Density::Area",
                            "Concourse Count::Count Inside", "Concourse Count::Distance Travelled",
                            "Concourse Count::Speed", "Not", "Or"));
}

// A statistic over zones of the simulator's own kind, which names no map.
class OtherZoneStatistic : public Vantel::Logic::CAnalysisEnvironmentZoneStatisticInfo
{
};

TEST(ModelDataProviderTest, AfterTheFixedMetricsComeTheCollectedMapStatisticsThenTheCollectedEntityMetrics)
{
    Analyses analyses;
    // Bit 0 alone gives the single fixed metric Count Inside, which makes the border between the
    // fixed names and the two lists easy to see in the result.
    CKivTimeAnalysis& hall = analyses.Add("Hall", 0x1u);
    // Two of the five entries give names, in list order: Distance Travelled and Speed. Level is
    // not collected, Age is of another class and the null entry is passed over. Speed comes from
    // the list here, since its fixed metric bit is not set.
    hall.GetAnalysisMetricList() = {
        boost::make_shared<CKivTimeAnalysisMetricInfo>("Distance Travelled", 0x40u, true),
        boost::make_shared<CKivTimeAnalysisMetricInfo>("Level", 0x4u, false),
        // An attribute that is no analysis metric of the database's kind.
        boost::make_shared<Vantel::Simulator::EntityAttribute>(Vantel::Simulator::EntityAttribute::Description{
            "Age", "Age", 0x80u, Vantel::Simulator::IEntityAttribute::RealType, 0, {}}),
        nullptr, boost::make_shared<CKivTimeAnalysisMetricInfo>("Speed", 0x2u, true)};
    // Comfort and Smoke give names, with ::Area added to each. Heat is not collected, the other
    // kind of statistic has no map to name, and the null entry must be skipped without being used.
    hall.SetSelectedEnvironmentMapStats({boost::make_shared<CKivTimeAnalysisEnvironmentMapStatInfo>("Comfort", true),
                                         boost::make_shared<CKivTimeAnalysisEnvironmentMapStatInfo>("Heat", false),
                                         boost::make_shared<OtherZoneStatistic>(), nullptr,
                                         boost::make_shared<CKivTimeAnalysisEnvironmentMapStatInfo>("Smoke", true)});
    // No metric bits: the lists alone make an analysis give names.
    analyses.Add("Gate", 0x0u).GetAnalysisMetricList() = {
        boost::make_shared<CKivTimeAnalysisMetricInfo>("Queue Time", 0x100u, true)};
    analyses.Add("Platform", 0x0u)
        .SetSelectedEnvironmentMapStats({boost::make_shared<CKivTimeAnalysisEnvironmentMapStatInfo>("Density", true)});
    // Lists of entries that are not collected give nothing.
    analyses.Add("Lobby", 0x0u).GetAnalysisMetricList() = {
        boost::make_shared<CKivTimeAnalysisMetricInfo>("Speed", 0x2u, false)};
    // Its metric is collected, but the analysis is disabled, which outweighs the lists just as it
    // outweighs the metric bits.
    analyses.Add("Closed", 0x0u, false).GetAnalysisMetricList() = {
        boost::make_shared<CKivTimeAnalysisMetricInfo>("Speed", 0x2u, true)};
    // Built last because the constructor is what loads the array here; a list filled after this
    // line would need another call of LoadAnalyses.
    const ModelDataProvider provider(analyses.Array());
    // The names are grouped by analysis and then by source. Hall gives one fixed metric, two map
    // statistics and two entity metrics before Gate and Platform give one name each; Lobby and
    // Closed give none.
    EXPECT_THAT(provider.GetOrderedNames(),
                ElementsAre("Hall::Count Inside", "Hall::Comfort::Area", "Hall::Smoke::Area",
                            "Hall::Distance Travelled", "Hall::Speed", "Gate::Queue Time", "Platform::Density::Area"));
}

TEST(ModelDataProviderTest, EveryMetricBitGivesItsNameInTheTablesOrder)
{
    Analyses analyses;
    // All 32 bits are set, yet twelve names come out, so a bit without an entry in the table adds
    // nothing.
    analyses.Add("Gate", 0xFFFFFFFFu);
    const ModelDataProvider provider(analyses.Array());
    // The order is the table's and not that of the bits: Ingress, bit 3, stands before Count
    // Inside, bit 0.
    EXPECT_THAT(provider.GetOrderedNames(),
                ElementsAre("Gate::Ingress", "Gate::Egress", "Gate::Count Inside", "Gate::Speed",
                            "Gate::Time Spent Inside", "Gate::Entity Count / Flow Rate", "Gate::Normalised Flow Rate",
                            "Gate::Time Taken", "Gate::Space Density", "Gate::Journey Time", "Gate::Entity Count",
                            "Gate::Count Remaining"));
}

TEST(ModelDataProviderTest, OnlyEnabledTimeAnalysesWithMetricsGiveNames)
{
    Analyses analyses;
    analyses.Add("Hall", 0x9u);            // Ingress (bit 3) before Count Inside (bit 0)
    analyses.Add("Closed", 0x9u, false);   // disabled, bits or not
    analyses.Add("Idle", 0x0u);            // no metric
    analyses.Add("Unnamed Bits", 0x4000u); // a bit the table does not know
    // An object of another class in the same array has to be passed over, not treated as a time
    // analysis.
    analyses.AddOther(Build<CKivGraphFx>("Hall Graph").Build());
    analyses.Add("Hall", 0x1u); // a second analysis of the same name
    const ModelDataProvider provider(analyses.Array());
    // Two of the six objects give names. The first Hall has bits 3 and 0 set and gives two, the
    // second repeats Count Inside. The ordered list keeps the repeat and the set below merges it.
    EXPECT_THAT(provider.GetOrderedNames(), ElementsAre("Hall::Ingress", "Hall::Count Inside", "Hall::Count Inside"));
    EXPECT_THAT(provider.GetNameSet(), ElementsAre("Hall::Count Inside", "Hall::Ingress"));
}

TEST(ModelDataProviderTest, LoadingAgainReplacesTheNamesAndNoArrayLeavesNone)
{
    Analyses analyses;
    analyses.Add("Hall", 0x1u);
    ModelDataProvider provider(analyses.Array());
    // A null array is a valid argument that means no analyses: the names loaded by the constructor
    // are dropped and not kept.
    provider.LoadAnalyses(nullptr);
    EXPECT_TRUE(provider.GetOrderedNames().empty());
    EXPECT_TRUE(provider.GetNameSet().empty());
    // The language's own words do not come from the analyses, so they are still there when no name
    // is.
    EXPECT_THAT(provider.GetWordSet(), ElementsAre("+", "-", "And", "Not", "Or"));
}

TEST(ModelDataProviderTest, SetNamesReplacesTheNameSetAndLeavesTheOrderedNames)
{
    Analyses analyses;
    analyses.Add("Hall", 0x1u);
    ModelDataProvider provider(analyses.Array());
    // The list given here is unsorted and holds Speed twice; the set sorts it and keeps one. Count
    // Inside leaves the set but stays in the ordered names.
    provider.SetNames({"Speed", "Age", "Speed"});
    // AddName appends to the ordered names alone. Extra is therefore missing from the set and also
    // from the word set, which follows the name set.
    provider.AddName("Extra");
    EXPECT_THAT(provider.GetOrderedNames(), ElementsAre("Hall::Count Inside", "Extra"));
    EXPECT_THAT(provider.GetNameSet(), ElementsAre("Age", "Speed"));
    EXPECT_THAT(provider.GetWordSet(), ElementsAre("+", "-", "Age", "And", "Not", "Or", "Speed"));
}

TEST(ModelDataProviderTest, AParameterNeedsAKnownNameAsWrittenAndAWholeFiniteNumber)
{
    struct ParameterCase
    {
        const char* label;
        const char* name;
        const char* value;
        bool made;
        // Compared only when made is true; the refused rows carry 0.0 as filler.
        double number;
    };
    // The number must use up the whole text: 1-, 1+ and 1e start with a good number, and a parser
    // that stopped at the first bad character would take them as 1. inf and nan are refused
    // because they are not finite, and 1e999 because it is beyond the range of a double.
    // Hall::Speed is unknown since the analysis below has bit 0 alone, which gives Count Inside.
    constexpr ParameterCase cases[] = {
        {"starting value", "Hall::Count Inside", "0", true, 0.0},
        {"decimal", "Hall::Count Inside", "1.5", true, 1.5},
        {"exponent", "Hall::Count Inside", "2e3", true, 2000.0},
        {"other letter case", "hall::count inside", "0", false, 0.0},
        {"unknown name", "Hall::Speed", "0", false, 0.0},
        {"empty value", "Hall::Count Inside", "", false, 0.0},
        {"trailing minus", "Hall::Count Inside", "1-", false, 0.0},
        {"trailing plus", "Hall::Count Inside", "1+", false, 0.0},
        {"bare exponent", "Hall::Count Inside", "1e", false, 0.0},
        {"exponent without digits", "Hall::Count Inside", "1E+", false, 0.0},
        {"leading space", "Hall::Count Inside", " 1", false, 0.0},
        {"decimal comma", "Hall::Count Inside", "1,5", false, 0.0},
        {"infinity", "Hall::Count Inside", "inf", false, 0.0},
        {"not a number", "Hall::Count Inside", "nan", false, 0.0},
        {"out of range", "Hall::Count Inside", "1e999", false, 0.0},
    };
    Analyses analyses;
    analyses.Add("Hall", 0x1u);
    // One provider serves all rows, so a refused row must not spoil the ones after it.
    ModelDataProvider provider(analyses.Array());
    for (const ParameterCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Both start as null, so the checks after a refused call can tell that nothing was handed
        // out.
        CLogicParameter<double>* parameter = nullptr;
        CVornLogicValue* value = nullptr;
        EXPECT_EQ(c.made, provider.CreateParameter(c.name, c.value, parameter, value));
        // The caller owns both objects. They are taken over straight after the call because a
        // failing ASSERT below returns from the test, and plain pointers would then leak.
        const std::unique_ptr<CLogicParameter<double>> ownedParameter(parameter);
        const std::unique_ptr<CVornLogicValue> ownedValue(value);
        ASSERT_EQ(c.made, parameter != nullptr);
        ASSERT_EQ(c.made, value != nullptr);
        // A refused row has no objects to look at, so the checks that use the pointers are left
        // out.
        if (!c.made) continue;
        EXPECT_EQ(c.name, parameter->GetName());
        EXPECT_EQ(0x600000, parameter->GetDataId());
        EXPECT_EQ(c.number, parameter->GetValue());
        // The number is held twice, in the parameter and in the value, and both must have it
        // without rounding; 2e3 gives 2000.0 in each.
        EXPECT_EQ(c.number, value->GetValue());
    }
}

TEST(ModelDataProviderTest, TheSampleProjectsConditionsCompileOnlyOverEnabledAnalyses)
{
    CProjectDatabase database;
    SampleProject::Fill(database);
    ModelDataProvider provider(database.GetPool(&CKivTimeAnalysis::classCKivTimeAnalysis));
    // The parser gets the provider itself and its word set, so the analyses have to be loaded by
    // now. It is used for all four conditions below, and so are terms and error.
    Vantel::Utility::Logic::CVornLogicClauseParserConditional parser(provider, provider.GetWordSet());
    Vantel::Utility::Logic::LogicTerms terms;
    CString error;
    EXPECT_TRUE(Vantel::Utility::Logic::CVornLogicManager::String2Filter(
        parser, terms, "[Concourse Count::Count Inside > 200]", error));
    // One comparison of a name with a number gives three terms.
    EXPECT_EQ(3u, terms.size());
    EXPECT_FALSE(Vantel::Utility::Logic::CVornLogicManager::String2Filter(
        parser, terms, "[Platform 1 Occupancy::Count Inside > 80]", error));
    // Column 2 is where the name begins, just after the opening bracket. The message repeats the
    // whole name, with the analysis in front.
    EXPECT_EQ(CString("Line 1, column 2: unknown name \"Platform 1 Occupancy::Count Inside\"."), error);
    // A map statistic and an entity metric can be used like a fixed metric, joined by Or, also
    // after a condition that failed with the same parser.
    EXPECT_TRUE(Vantel::Utility::Logic::CVornLogicManager::String2Filter(
        parser, terms, "[Concourse Count::Concourse Density::Area > 2.5] Or [Concourse Count::Distance Travelled > 40]",
        error));
    // The map statistic of the disabled analysis is as unknown as its fixed metric above, so
    // neither source of names gets past the disabling.
    EXPECT_FALSE(Vantel::Utility::Logic::CVornLogicManager::String2Filter(
        parser, terms, "[Platform 1 Occupancy::Platform Density::Area > 2.5]", error));
}

} // namespace
