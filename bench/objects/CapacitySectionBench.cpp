// The capacity calculator's circle count (CalcNCirclesInPolygon), which each Calculate runs twice and opening the
// calculator once more: a 100 m square concourse at the smallest social distance of 0.6 m, a 300 m corridor 3 m wide
// on the diagonal (its bounding box is almost all waste), and a concourse whose accessible space has 500 holes; and
// the first point-inside test of an accessible space after it changed, which partitions the space.
#include "host/HostCapacitySheet.h"
#include "platform/kivora/CDatabaseAccessibleSpaceManager.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/welbric/DXF_PolyLine.h"
#include "tests/support/GeoAccessibleSpace.h"

#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Geo::CPoint2D;
using Geo::CPolyLine2D;
using KivoraTest::GeoAccessibleSpace;

constexpr double SmallestRadius = 0.3;

std::vector<CPoint2D> Corridor()
{
    const double run = 300 / std::sqrt(2.0);
    const double half = 1.5 / std::sqrt(2.0);
    return {{half, -half}, {run + half, run - half}, {run - half, run + half}, {-half, half}};
}

// 500 squares of 1 m on a grid of 25 by 20 inside the 100 m square.
std::vector<CPolyLine2D> Holes()
{
    std::vector<CPolyLine2D> holes;
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 25; ++column)
            holes.push_back(GeoAccessibleSpace::Rectangle(2 + 4 * column, 2 + 5 * row, 3 + 4 * column, 3 + 5 * row));
    return holes;
}

// The page loaded with a delay point of the outline, over a manager holding one accessible space.
struct Setting
{
    Setting(const std::vector<CPoint2D>& outline, std::unique_ptr<GeoAccessibleSpace> space)
        : manager(boost::make_shared<CDatabaseAccessibleSpaceManager>())
    {
        std::vector<VECTOR3> vertices;
        for (const CPoint2D& p : outline)
            vertices.push_back({p.x, p.y, 0});
        point.GetGeometry().AddObject(std::make_unique<DXF_PolyLine>(vertices, true));
        point.SetLinkToPoints({{Vantel::Visual::e_objectElement, vertices.front()}});
        manager->AddAccessibleSpace(std::move(space));
        page.TransObjectData(&point, e_objectIntoPages);
    }

    Delay_Point point;
    boost::shared_ptr<CDatabaseAccessibleSpaceManager> manager;
    KivoraHost::HostCapacityPage page;
};

void Count(benchmark::State& state, Setting& setting)
{
    const auto scheme = static_cast<CPolyLine2D::CircleTessellationScheme>(state.range(0));
    unsigned long count = 0;
    for (auto _ : state) {
        count = setting.page.CalcNCirclesInPolygon(SmallestRadius, setting.manager, scheme);
        benchmark::DoNotOptimize(count);
    }
    state.counters["circles"] = static_cast<double>(count);
}

void Square(benchmark::State& state)
{
    const CPolyLine2D square = GeoAccessibleSpace::Rectangle(0, 0, 100, 100);
    Setting setting(square.GetPoints(), std::make_unique<GeoAccessibleSpace>(square, std::vector<CPolyLine2D>{}));
    Count(state, setting);
}

void DiagonalCorridor(benchmark::State& state)
{
    Setting setting(Corridor(),
                    std::make_unique<GeoAccessibleSpace>(CPolyLine2D(Corridor(), true), std::vector<CPolyLine2D>{}));
    Count(state, setting);
}

void SquareWithHoles(benchmark::State& state)
{
    const CPolyLine2D square = GeoAccessibleSpace::Rectangle(0, 0, 100, 100);
    Setting setting(square.GetPoints(), std::make_unique<GeoAccessibleSpace>(square, Holes()));
    Count(state, setting);
}

void FirstContainsPointAfterAChange(benchmark::State& state)
{
    const CPolyLine2D square = GeoAccessibleSpace::Rectangle(0, 0, 100, 100);
    const std::vector<CPolyLine2D> holes = Holes();
    for (auto _ : state) {
        state.PauseTiming();
        GeoAccessibleSpace space(square, holes);
        state.ResumeTiming();
        benchmark::DoNotOptimize(space.ContainsPoint(50.5, 50.5));
    }
}

} // namespace

// Argument: the scheme, 0 hexagonal rows (Estimate 2), 1 square grid (Estimate 1).
BENCHMARK(Square)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DiagonalCorridor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SquareWithHoles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstContainsPointAfterAChange)->Unit(benchmark::kMillisecond);
