// Tessellation and ear clipping per vertex for outlines of 10 to 100000 vertices, with and without holes, and
// circle packing over a 200 m by 200 m space with five holes at a radius of 0.3 m.
#include "geometry/AccessibleSpaceArea.h"
#include "geometry/CPartition2D.h"
#include "geometry/CPolyLine2D.h"
#include "geometry/EarClipper.h"
#include "geometry/GeoTesselator.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

using Geo::CPoint2D;
using Geo::CPolyLine2D;

// A counter-clockwise star-shaped outline of radius 100, radii varying between 60 and 100.
std::vector<CPoint2D> Star(size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<CPoint2D> points;
    for (size_t i = 0; i < n; ++i) {
        // Vertex i lands between 10% and 90% of its own sector of 2 pi / n, so the angles strictly
        // increase and neighbours never share a direction, which keeps the outline from crossing
        // itself. For n = 10 a sector is 36 degrees and vertex 0 falls between 3.6 and 32.4
        // degrees.
        const double a =
            (static_cast<double>(i) + 0.1 + 0.8 * unit(random)) * 2 * std::numbers::pi / static_cast<double>(n);
        const double r = 60 + 40 * unit(random);
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

// Small square holes on a grid inside radius 40, holding about the given number of vertices.
std::vector<CPolyLine2D> Holes(size_t vertices)
{
    const size_t count = std::max<size_t>(1, vertices / 4);
    // The smallest square grid with room for every hole. 50 vertices give 12 holes and 4 per row,
    // so the spacing is 14, each side is 7 and a gap of 7 keeps neighbouring holes apart.
    const size_t perRow = static_cast<size_t>(std::ceil(std::sqrt(static_cast<double>(count))));
    const double spacing = 56.0 / static_cast<double>(perRow);
    std::vector<CPolyLine2D> holes;
    for (size_t k = 0; k < count; ++k) {
        const double x = -28 + spacing * static_cast<double>(k % perRow);
        const double y = -28 + spacing * static_cast<double>(k / perRow);
        const double side = spacing / 2;
        holes.emplace_back(std::vector<CPoint2D>{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}, true);
    }
    return holes;
}

// The outline and one clockwise circular hole, joined by a bridge run out and back: one polyline.
std::vector<CPoint2D> Bridged(size_t n)
{
    std::vector<CPoint2D> points = Star(n / 2, 7);
    const CPoint2D start = points.front();
    points.push_back(start);
    // Star gave n / 2 points and the repeated start is one more; the hole takes the rest up to n,
    // and the closing point below makes n + 1. For n = 10 that is 5 + 1 + 4 + 1 = 11.
    const size_t holeVertices = n - points.size();
    for (size_t i = 0; i < holeVertices; ++i) {
        // The negative angle turns the hole clockwise, against the outline, so the interior stays
        // on the left all along the joined polyline. At i = 0 the point is (30, 0), where the
        // bridge from the start lands.
        const double a = -2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(holeVertices);
        points.push_back({30 * std::cos(a), 30 * std::sin(a)});
    }
    points.push_back({30, 0});
    return points;
}

void PerVertex(benchmark::State& state, size_t vertices)
{
    state.counters["vertices"] = static_cast<double>(vertices);
    // The rate multiplies by the iterations and divides by the elapsed time, and the inversion
    // turns that into seconds per vertex: 1000 vertices at 2 ms an iteration show 2 microseconds.
    state.counters["per vertex"] = benchmark::Counter(
        static_cast<double>(vertices), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Tessellation(benchmark::State& state)
{
    const CPolyLine2D outline(Star(static_cast<size_t>(state.range(0)), 1), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(Geo::GeoTesselator(1e-5).PerformPartition(outline));
    PerVertex(state, outline.GetPointCount());
}
BENCHMARK(Tessellation)->RangeMultiplier(10)->Range(10, 100000)->Unit(benchmark::kMillisecond);

void TessellationWithHoles(benchmark::State& state)
{
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<CPolyLine2D> contours = {CPolyLine2D(Star(n / 2, 2), true)};
    for (CPolyLine2D& hole : Holes(n - n / 2))
        contours.push_back(std::move(hole));
    // The real total is counted because Holes makes whole squares only: n = 10 gives 5 + 4 = 9
    // vertices, n = 100 gives 50 + 48 = 98.
    size_t vertices = 0;
    for (const CPolyLine2D& c : contours)
        vertices += c.GetPointCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(Geo::GeoTesselator(1e-5).PerformPartition(contours));
    PerVertex(state, vertices);
    state.counters["holes"] = static_cast<double>(contours.size() - 1);
}
BENCHMARK(TessellationWithHoles)->RangeMultiplier(10)->Range(10, 100000)->Unit(benchmark::kMillisecond);

void EarClip(benchmark::State& state, const CPolyLine2D& polyline)
{
    std::vector<size_t> corners;
    for (auto _ : state) {
        if (!Geo::EarClipper(polyline).Clip(corners)) state.SkipWithError("no ears clipped");
        benchmark::DoNotOptimize(corners.data());
    }
    PerVertex(state, polyline.GetPointCount());
    state.counters["triangles"] = static_cast<double>(corners.size() / 3);
}

void EarClipping(benchmark::State& state)
{
    // The temporary polyline lives until EarClip returns and is complete before the timed loop
    // starts, so making the outline is not measured.
    EarClip(state, CPolyLine2D(Star(static_cast<size_t>(state.range(0)), 3), true));
}
BENCHMARK(EarClipping)->RangeMultiplier(10)->Range(10, 100000)->Unit(benchmark::kMillisecond);

void EarClippingWithBridgedHole(benchmark::State& state)
{
    EarClip(state, CPolyLine2D(Bridged(static_cast<size_t>(state.range(0))), true));
}
BENCHMARK(EarClippingWithBridgedHole)->RangeMultiplier(10)->Range(10, 100000)->Unit(benchmark::kMillisecond);

void CircleCentresInAccessibleSpace(benchmark::State& state)
{
    const CPolyLine2D outer({{0, 0}, {200, 0}, {200, 200}, {0, 200}}, true);
    std::vector<CPolyLine2D> holes;
    for (const CPoint2D corner :
         {CPoint2D(20, 20), CPoint2D(150, 30), CPoint2D(90, 90), CPoint2D(30, 150), CPoint2D(140, 140)})
        holes.emplace_back(
            std::vector<CPoint2D>{
                corner, {corner.x + 25, corner.y}, {corner.x + 25, corner.y + 15}, {corner.x, corner.y + 15}},
            true);
    size_t generated = 0;
    size_t accepted = 0;
    for (auto _ : state) {
        // Building the area, generating the centres and testing each one are timed together. The
        // generator gets only the outer square, so the holes come into play only in ContainsPoint.
        Geo::AccessibleSpaceArea area(outer, holes);
        std::vector<CPoint2D> centres;
        outer.GenerateCircleCentres(0.3, CPolyLine2D::e_hexagonal, centres);
        // Reset for each pass, so that the counter shows one pass and not the sum over all
        // iterations.
        accepted = 0;
        for (const CPoint2D& c : centres)
            accepted += area.ContainsPoint(c.x, c.y) ? 1 : 0;
        generated = centres.size();
    }
    state.counters["centres"] = static_cast<double>(generated);
    state.counters["accepted"] = static_cast<double>(accepted);
}
BENCHMARK(CircleCentresInAccessibleSpace)->Unit(benchmark::kMillisecond);

} // namespace
