// Loading a project as it grows: the time per object stays flat (linear loading); the reference, measured in the same
// run, reads the same bytes through an archive a word at a time, so the ratio shows what making the objects costs.
// LoadProject times each loaded project's destruction too; LoadProjectWithoutTeardown stops the clock for it, so the
// two together show what loading alone costs and what freeing the objects adds. MakeTheSameObjects is the floor under
// any loader: the same objects made as a loader makes them and joined to a project, with nothing read into them.

#include "host/ProjectFile.h"
#include "host/ProjectSettings.h"
#include "platform/kivora/CModelDatabase.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/MemoryFile.h"
#include "platform/pellix/ObjectFromFile.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using KivoraTest::Build;

// A third each of exits, delay points and entity types, the entity types referring to one of a few speed profiles,
// so loading also resolves references.
std::vector<BYTE> SavedProject(int objects)
{
    CProjectDatabase project;
    std::vector<CSpeedProfile*> profiles;
    for (int i = 0; i < 8; ++i) {
        profiles.push_back(Build<CSpeedProfile>(CString("Profile ") + std::to_string(i).c_str()).Build().release());
        project.AddObject(profiles.back());
    }
    for (int i = 0; i < objects / 3; ++i) {
        const std::string number = std::to_string(i);
        project.AddObject(Build<Exit>(("Exit " + number).c_str()).Build().release());
        project.AddObject(Build<Delay_Point>(("Delay " + number).c_str()).Build().release());
        project.AddObject(Build<Entity_Type>(("Type " + number).c_str())
                              .Set(&Entity_Type::m_flatGroundSpeedProfile, profiles[static_cast<std::size_t>(i) % 8])
                              .Build()
                              .release());
    }
    const KivoraTest::TemporaryFolder folder;
    const std::string path = folder.File("bench.kvproject");
    KivoraHost::ProjectFile::Save(project, KivoraHost::ProjectSettings::Of(project, false), path);
    return KivoraTest::TemporaryFolder::ReadBytes(path);
}

void LoadProject(benchmark::State& state)
{
    const std::vector<BYTE> bytes = SavedProject(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MemoryFile file(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(KivoraHost::ProjectFile::Read(file, "bench"));
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// Loading alone: each loaded project is destroyed with the clock stopped (its pause and restart are timed, a few
// hundred nanoseconds an iteration).
void LoadProjectWithoutTeardown(benchmark::State& state)
{
    const std::vector<BYTE> bytes = SavedProject(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MemoryFile file(bytes.data(), bytes.size());
        KivoraHost::LoadedProject loaded = KivoraHost::ProjectFile::Read(file, "bench");
        benchmark::DoNotOptimize(loaded);
        state.PauseTiming();
        loaded.database.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// The floor: each of the saved project's objects made by its class's default constructor as the loader makes it (no
// default name or identity), given a fresh identity and joined to a new project; the project is destroyed with the
// clock stopped, as in LoadProjectWithoutTeardown.
void MakeTheSameObjects(benchmark::State& state)
{
    const auto objects = static_cast<std::size_t>(state.range(0));
    const std::vector<const CSmartTimeClass*> classes{&Exit::classExit, &Delay_Point::classDelay_Point,
                                                      &Entity_Type::classEntity_Type};
    for (auto _ : state) {
        auto project = std::make_unique<CModelDatabase>();
        std::uint32_t identity = 0;
        for (const CSmartTimeClass* smartClass : classes) {
            project->ReserveObjects(objects / 3);
            for (std::size_t i = 0; i < objects / 3; ++i) {
                CGenericBaseClass* made = nullptr;
                {
                    const ObjectFromFile fromFile;
                    made = smartClass->CreateObject();
                }
                auto* object = static_cast<CDatabaseObject*>(made);
                object->SetGUID(GUID{++identity, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}});
                project->AddObject(object);
            }
        }
        benchmark::DoNotOptimize(project.get());
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The reference: the same bytes read through an archive in the sizes of the values they hold.
void ReadTheSameBytes(benchmark::State& state)
{
    const std::vector<BYTE> bytes = SavedProject(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MemoryFile file(bytes.data(), bytes.size());
        CArchive archive(&file, CArchive::load);
        std::uint32_t word = 0;
        std::uint64_t sum = 0;
        for (std::size_t at = 0; at + sizeof word <= bytes.size(); at += sizeof word) {
            archive >> word;
            sum += word;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

BENCHMARK(LoadProject)->RangeMultiplier(2)->Range(3000, 24000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(LoadProjectWithoutTeardown)
    ->RangeMultiplier(2)
    ->Range(3000, 24000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MakeTheSameObjects)->RangeMultiplier(2)->Range(3000, 24000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTheSameBytes)->RangeMultiplier(2)->Range(3000, 24000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
