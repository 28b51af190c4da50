// Baking the navigation mesh of a 100 x 100 level (a floor, 60 crates and 20 ramps) at
// 0.2-unit cells.

#include "platform/core/Engine.h"
#include "platform/navigation/NavMesh.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

using namespace engine;

namespace
{
// Only NavMesh::Bake is timed: the source list is filled before the measured loop and then reused
// as it is. Places and turns follow from the loop index, with no random numbers, so results of
// different runs compare the same level.
void BM_Bake100x100(benchmark::State& state)
{
    Engine engine;
    std::vector<NavMeshBuildSource> sources;
    NavMeshBuildSource floor;
    floor.transform = glm::translate(glm::mat4(1), glm::vec3(0, -0.5f, 0));
    floor.size = {100, 1, 100};
    sources.push_back(floor);
    for (int i = 0; i < 60; ++i)
    {
        NavMeshBuildSource crate;
        // Keeps centres from -45 to below 45, inside the floor's edges at 50: crate 3 gets x = 111
        // mod 90 - 45 = -24 and z = 159 mod 90 - 45 = 24.
        glm::vec3 at(std::fmod(i * 37.0f, 90.0f) - 45, 1, std::fmod(i * 53.0f, 90.0f) - 45);
        crate.transform = glm::rotate(glm::translate(glm::mat4(1), at), i * 0.3f, glm::vec3(0, 1, 0));
        crate.size = {2 + i % 3, 2, 2};
        sources.push_back(crate);
    }
    for (int i = 0; i < 20; ++i)
    {
        NavMeshBuildSource ramp;
        glm::vec3 at(std::fmod(i * 23.0f, 80.0f) - 40, 0.5f, std::fmod(i * 41.0f, 80.0f) - 40);
        ramp.transform = glm::rotate(glm::translate(glm::mat4(1), at), 0.3f, glm::vec3(0, 0, 1));
        ramp.size = {6, 0.3f, 3};
        sources.push_back(ramp);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(NavMesh::Bake(sources));
}
} // namespace

BENCHMARK(BM_Bake100x100)->Unit(benchmark::kMillisecond);
