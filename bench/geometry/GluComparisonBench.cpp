// The partition and the ear clipping measured as ratios to a bare GLU tessellation of the same outline, in one run:
// each sample times the reference and the candidate back to back, and the counters give the medians over samples.
#include "BareGlu.h"
#include "BenchOutlines.h"

#include "geometry/CPartition2D.h"
#include "geometry/CPolyLine2D.h"
#include "geometry/EarClipper.h"
#include "geometry/GeoTesselator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;
using GeoBench::Outline;

double Seconds(const std::function<void()>& run)
{
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Alternating samples of the reference and the candidate; the ratio is the median of the per-sample ratios.
void Compare(benchmark::State& state, const std::function<void()>& reference, const std::function<void()>& candidate)
{
    std::vector<double> ratios, references, candidates;
    for (auto _ : state) {
        const double r = Seconds(reference);
        const double c = Seconds(candidate);
        references.push_back(r);
        candidates.push_back(c);
        ratios.push_back(c / r);
    }
    state.counters["ratio"] = Median(ratios);
    state.counters["glu us"] = Median(references) * 1e6;
    state.counters["candidate us"] = Median(candidates) * 1e6;
}

void PartitionToGlu(benchmark::State& state, const Outline& outline)
{
    const Geo::CPolyLine2D polyline(outline, true);
    Compare(
        state, [&] { benchmark::DoNotOptimize(GeoBench::BareGluTriangles(outline)); },
        [&] { benchmark::DoNotOptimize(Geo::GeoTesselator(1e-5).PerformPartition(polyline)); });
}

// As above, with the adjacency, the boundary lists and every row of the grid built before the partition is used.
void PartitionBuiltInFullToGlu(benchmark::State& state, const Outline& outline)
{
    const Geo::CPolyLine2D polyline(outline, true);
    Compare(
        state, [&] { benchmark::DoNotOptimize(GeoBench::BareGluTriangles(outline)); },
        [&] {
            const auto partition = Geo::GeoTesselator(1e-5).PerformPartition(polyline);
            benchmark::DoNotOptimize(partition->GetAdjacency().data());
            for (size_t row = 0; row < partition->GetGridRows(); ++row)
                benchmark::DoNotOptimize(partition->GetCellTriangles(row, 0));
        });
}

void EarClippingToGlu(benchmark::State& state, const Outline& outline)
{
    const Geo::CPolyLine2D polyline(outline, true);
    std::vector<size_t> corners;
    Compare(
        state, [&] { benchmark::DoNotOptimize(GeoBench::BareGluTriangles(outline)); },
        [&] {
            Geo::EarClipper(polyline).Clip(corners);
            benchmark::DoNotOptimize(corners.data());
        });
}

// Growth from 1,000 to 100,000 vertices over the sliver-heavy shapes; GLU's sweep needs minutes for a rough circle
// of 100,000 vertices, so that one stops at 30,000.
const std::vector<GeoBench::NamedOutline>& GrowthOutlines()
{
    static const std::vector<GeoBench::NamedOutline> outlines = [] {
        std::vector<GeoBench::NamedOutline> list;
        for (const size_t n : {1000, 10000, 100000})
            list.push_back({"convex " + std::to_string(n), GeoBench::Convex(n, 100)});
        for (const size_t n : {1000, 10000, 30000})
            list.push_back({"rough circle " + std::to_string(n), GeoBench::RoughCircle(n, 100, 7)});
        return list;
    }();
    return outlines;
}

const bool registered = [] {
    for (const GeoBench::NamedOutline& o : GeoBench::RealWorldOutlines()) {
        benchmark::RegisterBenchmark(("PartitionToGlu/" + o.name).c_str(), PartitionToGlu, o.points)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("PartitionBuiltInFullToGlu/" + o.name).c_str(), PartitionBuiltInFullToGlu,
                                     o.points)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("EarClippingToGlu/" + o.name).c_str(), EarClippingToGlu, o.points)
            ->Unit(benchmark::kMicrosecond);
    }
    // Corridors, where the ear clipping takes about a pass for every two points.
    for (const size_t n : {600, 6000, 20000})
        benchmark::RegisterBenchmark(("EarClippingGrowth/corridor " + std::to_string(n)).c_str(), EarClippingToGlu,
                                     GeoBench::Corridor(n, 280.0 * static_cast<double>(n) / 600, 3))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(n > 10000 ? 5 : 20);
    for (const GeoBench::NamedOutline& o : GrowthOutlines())
        benchmark::RegisterBenchmark(("PartitionGrowth/" + o.name).c_str(), PartitionToGlu, o.points)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(o.points.size() > 20000 ? 1 : 20);
    return true;
}();

} // namespace
