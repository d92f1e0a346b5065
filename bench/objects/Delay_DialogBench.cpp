// Opening the delay-point page on a group of 1,000 points with 20 entity delays each: the group load matches every
// point's delays against the common list (each in its own order), then lists what they share. Once with lists that
// all match, once with the last point's list differing, so every point is compared before the fallback row shows.
#include "objects/Delay_Dialog.h"
#include "platform/kivora/CDelayProfile.h"
#include "platform/kivora/CEntityDelay.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/pellix/CGenericObjectArray.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int Points = 1000;
constexpr int DelaysPerPoint = 20;

struct Group
{
    explicit Group(bool lastDiffers)
    {
        for (int i = 0; i < DelaysPerPoint; ++i)
            types.push_back(std::make_unique<Entity_Type>());
        for (int p = 0; p < Points; ++p) {
            std::vector<std::unique_ptr<CEntityDelay>> delays;
            std::vector<CEntityDelay*> pointers;
            for (int i = 0; i < DelaysPerPoint; ++i) {
                // Each point lists the same delays rotated by its own number.
                const int type = (i + p) % DelaysPerPoint;
                const bool fallback = type == 0;
                CDelayProfile* held = lastDiffers && p == Points - 1 && type == 1 ? &other : &profile;
                delays.push_back(
                    std::make_unique<CEntityDelay>(fallback ? nullptr : types[type].get(), held, fallback));
                pointers.push_back(delays.back().get());
            }
            auto& point = points.emplace_back(std::make_unique<Delay_Point>());
            point->SetEntityDelays(pointers);
            array.Add(point.get());
        }
    }
    ~Group() { array.RemoveAll(); }

    std::vector<std::unique_ptr<Entity_Type>> types;
    CDelayProfile profile;
    CDelayProfile other;
    std::vector<std::unique_ptr<Delay_Point>> points;
    CGenericObjectArray array;
};

void OpenGroup(benchmark::State& state, bool lastDiffers)
{
    Group group(lastDiffers);
    for (auto _ : state) {
        CGenericObjectArray rows;
        {
            Delay_Dialog page(&rows);
            page.TransObjectArrayData(&group.array, e_objectToControls);
            std::vector<CEntityDelay*> shown;
            page.GetEntityDelays(shown);
            benchmark::DoNotOptimize(shown.size());
        }
        rows.RecurseDestroy();
    }
}

void BM_DelayPageGroupOfMatchingPoints(benchmark::State& state)
{
    OpenGroup(state, false);
}
BENCHMARK(BM_DelayPageGroupOfMatchingPoints)->Unit(benchmark::kMillisecond);

void BM_DelayPageGroupWhoseLastPointDiffers(benchmark::State& state)
{
    OpenGroup(state, true);
}
BENCHMARK(BM_DelayPageGroupWhoseLastPointDiffers)->Unit(benchmark::kMillisecond);

} // namespace
