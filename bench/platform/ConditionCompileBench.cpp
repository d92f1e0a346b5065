// The condition editor recompiles the whole text on every keystroke against a parser built afresh: a 10 kB condition
// over the metrics of many analyses, with one character changed each time, compiled and written back.
#include "bench/support/BenchConditions.h"
#include "platform/utility/CVornLogicClauseParserConditional.h"
#include "platform/utility/CVornLogicManager.h"
#include "tests/support/WordSetDataProvider.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using namespace Vantel::Utility::Logic;
using BenchConditions::MakeCondition;
using BenchConditions::MakeNames;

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
