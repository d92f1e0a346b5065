// The condition editor recompiles the whole text on every keystroke against a parser built afresh: a 10 kB condition
// over the metrics of many analyses, with one character changed each time, compiled and written back.
#include "platform/utility/CVornLogicClauseParserConditional.h"
#include "platform/utility/CVornLogicManager.h"
#include "tests/support/WordSetDataProvider.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <set>
#include <string>

namespace {

using namespace Vantel::Utility::Logic;

const char* const Metrics[] = {"Ingress",
                               "Egress",
                               "Count Inside",
                               "Speed",
                               "Time Spent Inside",
                               "Entity Count / Flow Rate",
                               "Normalised Flow Rate",
                               "Time Taken",
                               "Space Density",
                               "Journey Time",
                               "Entity Count",
                               "Count Remaining"};
constexpr int MetricCount = static_cast<int>(std::size(Metrics));

std::string Name(int analysis, int metric)
{
    return "Analysis #" + std::to_string(analysis + 1) + "::" + Metrics[metric % MetricCount];
}

// Every metric of the given number of analyses.
std::set<std::string> MakeNames(int analyses)
{
    std::set<std::string> names;
    for (int analysis = 0; analysis < analyses; ++analysis)
        for (int metric = 0; metric < MetricCount; ++metric)
            names.insert(Name(analysis, metric));
    return names;
}

// At least 10 kB of clauses with sums, joined by And and Or, every third group under Not ( ... ).
std::string MakeCondition(int analyses)
{
    std::string text;
    for (int i = 0; text.size() < 10 * 1024; ++i) {
        const std::string clause = "[" + Name(i % analyses, i) + " + " + std::to_string(i % 7) + ".5 > " +
                                   Name((i * 7 + 3) % analyses, i + 5) + "]";
        if (!text.empty()) text += i % 2 ? " And " : " Or ";
        text += i % 3 == 0 ? "Not (" + clause + " Or " + clause + ")" : clause;
    }
    return text;
}

void RecompileAfterKeystroke(benchmark::State& state)
{
    const int analyses = static_cast<int>(state.range(0));
    WordSetDataProvider provider(MakeNames(analyses));
    std::string text = MakeCondition(analyses);
    std::size_t edit = 0;
    for (auto _ : state) {
        // Change one digit of the added numbers, walking through the text as typing would.
        edit = text.find("+ ", edit + 1);
        if (edit == std::string::npos) edit = text.find("+ ");
        char& digit = text[edit + 2];
        digit = digit == '6' ? '0' : static_cast<char>(digit + 1);

        CVornLogicClauseParserConditional parser(provider, provider.GetWordSet());
        LogicTerms terms;
        CString error;
        const bool compiled = CVornLogicManager::String2Filter(parser, terms, CString(text.c_str()), error);
        if (!compiled) state.SkipWithError(error.GetString());
        benchmark::DoNotOptimize(terms.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(RecompileAfterKeystroke)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// While the user types, the text is mostly broken near its end: everything before the error is compiled.
void RecompileHalfTypedClause(benchmark::State& state)
{
    WordSetDataProvider provider(MakeNames(100));
    const std::string text = MakeCondition(100) + " And [Analysis #7::Spe";
    for (auto _ : state) {
        CVornLogicClauseParserConditional parser(provider, provider.GetWordSet());
        LogicTerms terms;
        CString error;
        if (CVornLogicManager::String2Filter(parser, terms, CString(text.c_str()), error))
            state.SkipWithError("the half-typed clause compiled");
        benchmark::DoNotOptimize(error.GetString());
    }
}
BENCHMARK(RecompileHalfTypedClause)->Unit(benchmark::kMicrosecond);

void WriteCanonicalText(benchmark::State& state)
{
    WordSetDataProvider provider(MakeNames(100));
    CVornLogicClauseParserConditional parser(provider, provider.GetWordSet());
    LogicTerms terms;
    CString error;
    if (!CVornLogicManager::String2Filter(parser, terms, CString(MakeCondition(100).c_str()), error))
        state.SkipWithError(error.GetString());
    for (auto _ : state) {
        std::string text;
        CVornLogicManager::GetInstance().Filter2String(terms, text);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(WriteCanonicalText)->Unit(benchmark::kMicrosecond);

} // namespace
