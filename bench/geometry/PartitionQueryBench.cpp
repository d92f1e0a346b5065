// Point location, containment and random positions on partitions of about 10,000 triangles from GLU, slivers
// included: queries a second on one core, once the grid rows the queries need exist.
#include "BenchOutlines.h"

#include "geometry/AccessibleSpaceArea.h"
#include "geometry/CPartition2D.h"
#include "geometry/CPolyLine2D.h"
#include "geometry/GeoTesselator.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>

namespace {

using Geo::CPartition2D;
using Geo::CPoint2D;

const std::vector<GeoBench::NamedOutline>& QueryOutlines()
{
    static const std::vector<GeoBench::NamedOutline> outlines = {
        {"convex", GeoBench::Convex(10002, 100)},        {"rough circle", GeoBench::RoughCircle(10002, 100, 11)},
        {"star", GeoBench::Star(10002, 100, 12)},        {"comb", GeoBench::Comb(10004, 280)},
        {"corridor", GeoBench::Corridor(10002, 280, 3)},
    };
    return outlines;
}

const CPartition2D& Partition(size_t shape)
{
    static std::map<size_t, std::unique_ptr<CPartition2D>> built;
    auto& partition = built[shape];
    if (!partition)
        partition = Geo::GeoTesselator(1e-5).PerformPartition(Geo::CPolyLine2D(QueryOutlines()[shape].points, true));
    return *partition;
}

// Points spread over the box, a quarter of them on triangle corners and edges.
std::vector<CPoint2D> Queries(const CPartition2D& partition)
{
    const Geo::PointExtremes& box = partition.GetExtremes();
    std::mt19937 random(2);
    std::uniform_real_distribution<double> x(box.left, box.right);
    std::uniform_real_distribution<double> y(box.bottom, box.top);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<size_t> triangle(0, partition.GetTriangleCount() - 1);
    std::vector<CPoint2D> queries(1 << 14);
    for (size_t k = 0; k < queries.size(); ++k) {
        if (k % 4 == 3) {
            const auto& t = partition.GetTriangle(triangle(random));
            const CPoint2D a = t.GetCorner(0), b = t.GetCorner(1);
            const double f = k % 8 == 3 ? 0.0 : unit(random);
            queries[k] = {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
        } else {
            queries[k] = {x(random), y(random)};
        }
    }
    // Every row is filled, and every crowded cell has made its index, before the timing starts: a cell makes its
    // index only once it has had a few queries, so a single pass would leave that to the timed loop of a fresh
    // partition.
    for (int pass = 0; pass < 16; ++pass)
        for (const CPoint2D& q : queries)
            benchmark::DoNotOptimize(partition.Locate(q, 0.0));
    return queries;
}

void Label(benchmark::State& state, const CPartition2D& partition, size_t shape)
{
    state.SetLabel(QueryOutlines()[shape].name);
    state.counters["triangles"] = static_cast<double>(partition.GetTriangleCount());
    state.counters["queries/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void LocatePoint(benchmark::State& state)
{
    const auto shape = static_cast<size_t>(state.range(0));
    const CPartition2D& partition = Partition(shape);
    const std::vector<CPoint2D> queries = Queries(partition);
    const double tolerance = state.range(1) == 0 ? 0.0 : 0.01;
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(partition.Locate(queries[i++ & (queries.size() - 1)], tolerance));
    Label(state, partition, shape);
}
BENCHMARK(LocatePoint)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->ArgNames({"shape", "tolerance"});

void ContainsPoint(benchmark::State& state)
{
    const auto shape = static_cast<size_t>(state.range(0));
    Geo::AccessibleSpaceArea area(Geo::CPolyLine2D(QueryOutlines()[shape].points, true), {});
    area.BuildPartition();
    const std::vector<CPoint2D> queries = Queries(*area.GetPartition());
    size_t i = 0;
    for (auto _ : state) {
        const CPoint2D& q = queries[i++ & (queries.size() - 1)];
        benchmark::DoNotOptimize(area.ContainsPoint(q.x, q.y));
    }
    Label(state, *area.GetPartition(), shape);
}
BENCHMARK(ContainsPoint)->DenseRange(0, 4)->ArgName("shape");

void RandomPosition(benchmark::State& state)
{
    const auto shape = static_cast<size_t>(state.range(0));
    const CPartition2D& partition = Partition(shape);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    struct Draw
    {
        size_t triangle;
        double u, v;
    };
    std::vector<Draw> draws(1 << 14);
    for (Draw& d : draws)
        d = {random() % partition.GetTriangleCount(), unit(random), unit(random)};
    size_t i = 0;
    for (auto _ : state) {
        const Draw& d = draws[i++ & (draws.size() - 1)];
        benchmark::DoNotOptimize(partition.GetTriangles()[d.triangle].GetRandomPosition(d.u, d.v));
    }
    Label(state, partition, shape);
}
BENCHMARK(RandomPosition)->DenseRange(0, 4)->ArgName("shape");

} // namespace
