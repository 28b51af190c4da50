// Building every held weapon's view model (shapes, meshes and baked occlusion), as the first
// match of a run does.

#include "platform/core/Engine.h"
#include "platform/core/StaticReset.h"
#include "platform/models/Model.h"
#include "scenes/art/WeaponArt.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace
{
void BM_HeldWeaponViewModels(benchmark::State& state)
{
    for (auto _ : state)
    {
        double triangles = 0;
        for (const auto& name : WeaponArtNames())
            triangles += WeaponViewModel(name)->TriangleCount();
        state.counters["triangles"] = triangles;
        state.PauseTiming();
        StaticReset::RunAll();
        state.ResumeTiming();
    }
    state.counters["models"] = static_cast<double>(WeaponArtNames().size());
}
} // namespace

BENCHMARK(BM_HeldWeaponViewModels)->Unit(benchmark::kMillisecond)->Iterations(2);
