#pragma once
// The conditions the condition benchmarks type and compile: names "Analysis #N::<metric>" over every metric of a
// number of analyses, and a 10 kB condition over them.

#include <iterator>
#include <set>
#include <string>

namespace BenchConditions {

inline const char* const Metrics[] = {"Ingress",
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

inline std::string AnalysisName(int analysis)
{
    return "Analysis #" + std::to_string(analysis + 1);
}

inline std::string Name(int analysis, int metric)
{
    return AnalysisName(analysis) + "::" + Metrics[metric % MetricCount];
}

// Every metric of the given number of analyses.
inline std::set<std::string> MakeNames(int analyses)
{
    std::set<std::string> names;
    for (int analysis = 0; analysis < analyses; ++analysis)
        for (int metric = 0; metric < MetricCount; ++metric)
            names.insert(Name(analysis, metric));
    return names;
}

// At least 10 kB of clauses with sums, joined by And and Or, every third group under Not ( ... ).
inline std::string MakeCondition(int analyses)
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

} // namespace BenchConditions
