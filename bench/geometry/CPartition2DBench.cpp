// Building a partition should grow about linearly with its triangles; locating a point and drawing a random
// position should not grow with them at all.
#include "geometry/CPartition2D.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>

namespace {

using Geo::CPartition2D;
using Geo::CPoint2D;

// Each three consecutive indexes name the corners of one triangle in points.
struct Mesh
{
    std::vector<CPoint2D> points;
    std::vector<size_t> indexes;
};

// A k by k lattice of unit squares, slightly jittered, two triangles a square.
Mesh Lattice(size_t triangles)
{
    // A side of k squares gives 2k² triangles, so the request is rounded down: 100 gives k = 7 and
    // 98 triangles, 1000 gives k = 22 and 968.
    const size_t k = std::max<size_t>(1, static_cast<size_t>(std::sqrt(static_cast<double>(triangles) / 2)));
    std::mt19937 random(1);
    // At most 0.2 in each direction is small enough that no triangle collapses or turns over; a
    // much larger jitter could do both.
    std::uniform_real_distribution<double> jitter(-0.2, 0.2);
    Mesh mesh;
    for (size_t y = 0; y <= k; ++y)
        for (size_t x = 0; x <= k; ++x)
            mesh.points.push_back({x + jitter(random), y + jitter(random)});
    for (size_t y = 0; y < k; ++y)
        for (size_t x = 0; x < k; ++x) {
            // Points are stored row by row, k + 1 to a row. For k = 2, the square at x = 1, y = 0
            // has a = 1, b = 2, c = 5 and d = 4, and both triangles run counter-clockwise from a.
            const size_t a = y * (k + 1) + x;
            const size_t b = a + 1;
            const size_t c = a + k + 2;
            const size_t d = a + k + 1;
            mesh.indexes.insert(mesh.indexes.end(), {a, b, c, a, c, d});
        }
    return mesh;
}

void Set(benchmark::State& state)
{
    // Made before the loop, so only the constructor, the triangle count and the partition's
    // destruction are timed.
    const Mesh mesh = Lattice(static_cast<size_t>(state.range(0)));
    size_t triangles = 0;
    for (auto _ : state) {
        const CPartition2D partition(mesh.points, mesh.indexes, true, 0.0);
        triangles = partition.GetTriangleCount();
        benchmark::DoNotOptimize(triangles);
    }
    // The fit uses the real triangle count, since the lattice rounds the requested one down.
    state.SetComplexityN(static_cast<int64_t>(triangles));
    state.counters["triangles"] = static_cast<double>(triangles);
    // The invariant rate multiplies the triangles by the iterations and divides by the time;
    // inverting it gives seconds per triangle.
    state.counters["per triangle"] = benchmark::Counter(
        static_cast<double>(triangles), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(Set)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Keeps one partition per requested size, shared by Locate and GetRandomPosition. The library may
// call a benchmark function several times while it settles the iteration count, and each call
// would otherwise build the partition again. The references stay valid as the map grows.
const CPartition2D& Partition(size_t triangles)
{
    static std::map<size_t, std::unique_ptr<CPartition2D>> built;
    // A size asked for the first time gets a null pointer here, which the test below takes as the
    // sign to build.
    auto& partition = built[triangles];
    if (!partition) {
        const Mesh mesh = Lattice(triangles);
        partition = std::make_unique<CPartition2D>(mesh.points, mesh.indexes, true, 0.0);
    }
    return *partition;
}

void Locate(benchmark::State& state)
{
    const CPartition2D& partition = Partition(static_cast<size_t>(state.range(0)));
    const Geo::PointExtremes& box = partition.GetExtremes();
    std::mt19937 random(2);
    std::uniform_real_distribution<double> x(box.left, box.right);
    std::uniform_real_distribution<double> y(box.bottom, box.top);
    // The points are drawn before the loop so that random number generation is not timed; the loop
    // goes round them again after 4096 queries.
    std::vector<CPoint2D> queries(4096);
    for (CPoint2D& q : queries)
        q = {x(random), y(random)};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(partition.Locate(queries[i++ % queries.size()], 0.0));
    state.SetComplexityN(static_cast<int64_t>(partition.GetTriangleCount()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Locate)->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::o1);

void GetRandomPosition(benchmark::State& state)
{
    const CPartition2D& partition = Partition(static_cast<size_t>(state.range(0)));
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Both bounds are inclusive, hence the count less one.
    std::uniform_int_distribution<size_t> triangle(0, partition.GetTriangleCount() - 1);
    // Unlike in Locate, the three random draws are timed here too. Their cost does not depend on
    // the partition's size, so it leaves the constant fit intact.
    for (auto _ : state)
        benchmark::DoNotOptimize(partition.GetTriangle(triangle(random)).GetRandomPosition(unit(random), unit(random)));
    state.SetComplexityN(static_cast<int64_t>(partition.GetTriangleCount()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GetRandomPosition)->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::o1);

} // namespace
