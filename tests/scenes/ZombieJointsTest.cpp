/*
 * Poses a bare figure of each zombie kind, turns its surfaces into a set of grid cells and judges
 * the figure by those cells. Pose sets the animator, a very short frame applies the pose, Sample
 * fills a Sampled from the world-space triangles, and Pieces and Meet then read it without
 * touching the scene. Pieces asks whether the cells hang together, and Meet whether two parts
 * share a cell. Sampling must follow the frame, or it would read the pose before.
 */
#include "platform/core/EngineFixture.h"

#include "match/EnemySpawner.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/models/Model.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/MutantGaits.h"
#include "scenes/art/ZombieAnimations.h"
#include "scenes/art/ZombieModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

using namespace engine;

namespace
{
/// Cells of the grid that the figure's surfaces are sampled into: a gap wider than one shows.
constexpr float kCell = 0.015f;

/// The parts that meet at each joint of a figure, parent first.
const std::pair<const char*, const char*> kJoints[] = {
    {"Hips", "Spine"},     {"Spine", "HeadMesh"},        {"Spine", "LeftArm"}, {"LeftArm", "LeftForearm"},
    {"Spine", "RightArm"}, {"RightArm", "RightForearm"}, {"Hips", "LeftLeg"},  {"LeftLeg", "LeftShin"},
    {"Hips", "RightLeg"},  {"RightLeg", "RightShin"},
};

std::int64_t Key(int x, int y, int z)
{
    return (static_cast<std::int64_t>(x + 512) << 20) | (static_cast<std::int64_t>(y + 512) << 10) |
           (z + 512);
}

/// The posed figure's surfaces as grid cells, each with the bit of the part it belongs to, and
/// its lowest point.
struct Sampled
{
    // A cell that several parts pass through holds all their bits: parts with bits 1 and 4 leave 5
    // there.
    std::unordered_map<std::int64_t, std::uint32_t> cells;
    std::map<std::string, std::uint32_t> bits;
    // Starts far above any figure so that the first triangle replaces it.
    float lowest = 1e9f;
    std::string lowestPart;
};

Sampled Sample(GameObject& figure)
{
    Sampled s;
    for (MeshRenderer* part : figure.GetComponentsInChildren<MeshRenderer>())
    {
        // The count is read before the name goes in, so the first part gets bit 1, the second 2,
        // the third 4. The remainder keeps the shift within the mask's 32 bits.
        const std::uint32_t bit = 1u << (s.bits.size() % 32);
        s.bits[part->Owner().Name()] = bit;
        const Transform& t = part->GetTransform();
        const Mesh& mesh = *part->mesh;
        // Comparing i + 2 with the size, rather than subtracting from it, keeps an empty mesh from
        // wrapping the unsigned count.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        {
            const glm::vec3 a = t.TransformPoint(mesh.positions[mesh.indices[i]]);
            const glm::vec3 b = t.TransformPoint(mesh.positions[mesh.indices[i + 1]]);
            const glm::vec3 c = t.TransformPoint(mesh.positions[mesh.indices[i + 2]]);
            // A flat triangle is lowest at one of its corners, so the corners are enough here.
            if (std::min({a.y, b.y, c.y}) < s.lowest)
            {
                s.lowest = std::min({a.y, b.y, c.y});
                s.lowestPart = part->Owner().Name();
            }
            const float longest = std::max({glm::length(b - a), glm::length(c - a), glm::length(c - b)});
            // Divides the triangle so that neighbouring samples lie at most 0.0105 m apart, less
            // than a cell, and so land in the same cell or in touching ones. A longest edge of
            // 0.03 m gives 2.86, rounded up to 3 divisions and 10 samples. The minimum of 1 keeps
            // a triangle shrunk to a point from dividing by zero.
            const int n = std::max(1, static_cast<int>(std::ceil(longest / (0.7f * kCell))));
            for (int u = 0; u <= n; ++u)
                for (int v = 0; u + v <= n; ++v)
                {
                    const glm::vec3 p = a + (b - a) * (static_cast<float>(u) / static_cast<float>(n)) +
                                        (c - a) * (static_cast<float>(v) / static_cast<float>(n));
                    // Floor, not a plain cast, because a cast rounds towards zero and would make
                    // the cells around zero twice as wide: -0.01 m belongs to cell -1, not 0.
                    const glm::ivec3 g = glm::ivec3(glm::floor(p / kCell));
                    s.cells[Key(g.x, g.y, g.z)] |= bit;
                }
        }
    }
    return s;
}

/// How many separate pieces the sampled surfaces make, touching cells (faces, edges or corners)
/// counting as one piece.
int Pieces(const Sampled& s, std::string* loose = nullptr)
{
    // Every cell is entered before the fill starts. The fill only changes flags and looks up with
    // find, so the map never grows while the loop below walks it.
    std::unordered_map<std::int64_t, bool> seen;
    for (const auto& [key, bits] : s.cells)
        seen[key] = false;
    int pieces = 0;
    std::vector<std::int64_t> open;
    for (auto& [start, done] : seen)
    {
        if (done)
            continue;
        ++pieces;
        done = true;
        open.push_back(start);
        std::uint32_t parts = 0;
        std::size_t size = 0;
        while (!open.empty())
        {
            const std::int64_t k = open.back();
            open.pop_back();
            parts |= s.cells.at(k);
            ++size;
            const int x = static_cast<int>(k >> 20) - 512, y = static_cast<int>((k >> 10) & 1023) - 512,
                      z = static_cast<int>(k & 1023) - 512;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dz = -1; dz <= 1; ++dz)
                    {
                        auto next = seen.find(Key(x + dx, y + dy, z + dz));
                        if (next != seen.end() && !next->second)
                        {
                            // Marked when queued, not when taken out, so a cell with several
                            // neighbours is queued and counted once.
                            next->second = true;
                            open.push_back(next->first);
                        }
                    }
        }
        // Names only the parts of pieces under half of all cells, which leaves the main body out
        // of the message: of 10000 cells, a stray piece of 600 is named.
        if (loose && size < s.cells.size() / 2)
            for (const auto& [name, bit] : s.bits)
                if (parts & bit)
                    *loose += " " + name;
    }
    return pieces;
}

/// Whether two parts' surfaces pass through a common cell: the one reaches into the other.
bool Meet(const Sampled& s, const std::string& a, const std::string& b)
{
    // `at` throws for a name that was not sampled, so a misspelt joint fails instead of passing
    // unnoticed.
    const std::uint32_t both = s.bits.at(a) | s.bits.at(b);
    return std::any_of(s.cells.begin(), s.cells.end(),
                       [both](const auto& c) { return (c.second & both) == both; });
}

/// Puts the figure in `state` at `at` of it, with the arms' layer as the game weighs it.
void Pose(Animator& animator, const std::string& state, float at, float speed)
{
    const bool running = state == "Run" || state == "Charge";
    const bool reaching =
        state == "Walk" || running || state.rfind("Attack", 0) == 0 || state.rfind("Hit", 0) == 0;
    animator.SetLayerWeight(1, reaching ? 1.0f : 0.0f);
    animator.SetBool("IsRunning", running);
    animator.SetFloat("GaitSpeed", speed);
    // The arms' layer starts its state from the beginning, while `at` places only the body's
    // layer. A run at 3 or slower keeps "Reach".
    animator.Play(running && speed > 3 ? "RunReach" : "Reach", 1, 0);
    animator.Play(state, 0, at);
}
} // namespace

/// No zombie comes apart as it moves: in every pose that its clips give it, walking and running
/// at each pace, striking, flinching, stunned and falling, its surfaces make one piece, and at
/// each joint the two parts reach into each other. The falls end on the ground: the body
/// touches it and sinks no lower, and at least two of the hands and feet lie on it.
TEST_F(EngineTest, EveryZombieHoldsTogetherInEveryPoseAndFallsOntoTheGround)
{
    std::vector<std::string> names(EnemySpawner::m_ZombieNames.begin(), EnemySpawner::m_ZombieNames.end());
    names.insert(names.end(), EnemySpawner::m_MutantZombieNames.begin(),
                 EnemySpawner::m_MutantZombieNames.end());
    struct Moment
    {
        const char* state;
        float speed;
    };
    // Outside the runs the speed goes only into "GaitSpeed", since Pose picks the arms' state by
    // it only when running.
    std::vector<Moment> moments = {{"Walk", MutantGaits::kWalkSpeed},
                                   {"Walk", MutantGaits::kFastWalkSpeed},
                                   {"Run", MutantGaits::kRunSpeed},
                                   {"Run", MutantGaits::kFastRunSpeed},
                                   {"Attack1", 2},
                                   {"Attack2", 2},
                                   {"Hit1", 2},
                                   {"Hit2", 2},
                                   {"Stunned1", 2},
                                   {"Stunned2", 2},
                                   {"StunnedLoop", 2},
                                   {"Death1", 2},
                                   {"Death2", 2},
                                   {"Death3", 2},
                                   {"Death4", 2}};
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        Eng().BeginBuild();
        GameObject& root = Active().CreateObject(name);
        ZombieModel::Shared(name).Instantiate(Active(), &root.GetTransform());
        Animator& animator = root.AddComponent<Animator>();
        animator.SetController(ZombieAnimations::Controller(name));
        // The clips raise these cues, and with no game component on this figure, empty handlers
        // take them.
        for (const char* event : {"Groan", "Hurt", "Swing", "Fallen"})
            animator.AddEventHandler(event, [] {});
        Eng().EndBuild();
        // A copy for each kind, so that the brute's two extra states do not carry over to the
        // next.
        std::vector<Moment> own = moments;
        if (name == "Brute")
            own.insert(own.end(), {{"Roar", 2}, {"Charge", MutantGaits::kSprintSpeed}});
        for (const Moment& moment : own)
            for (float at : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f})
            {
                SCOPED_TRACE(std::string(moment.state) + " at " + std::to_string(at) + ", " +
                             std::to_string(moment.speed) + " m/s");
                Pose(animator, moment.state, at, moment.speed);
                // One frame applies the pose, and a thousandth of a second hardly moves the clip
                // past `at`.
                Frames(1, 1.0f / 1000);
                const Sampled s = Sample(root);
                std::string loose;
                EXPECT_EQ(Pieces(s, &loose), 1) << "apart:" << loose;
                for (const auto& [parent, child] : kJoints)
                    EXPECT_TRUE(Meet(s, parent, child)) << parent << " and " << child;
                const bool fallen = std::string(moment.state).rfind("Death", 0) == 0 && at == 1.0f;
                if (!fallen)
                    continue;
                EXPECT_NEAR(s.lowest, 0, 0.03f) << s.lowestPart;
                std::string raised;
                int down = 0;
                for (const char* end : {"LeftForearm", "RightForearm", "LeftShin", "RightShin"})
                {
                    float low = 1e9f;
                    for (MeshRenderer* part : root.GetComponentsInChildren<MeshRenderer>())
                        if (part->Owner().Name() == end)
                            for (const glm::vec3& p : part->mesh->positions)
                                low = std::min(low, part->GetTransform().TransformPoint(p).y);
                    // A limb counts as down when its lowest vertex is under 0.25 m, so a forearm
                    // may slope up from a hand on the ground.
                    if (low < 0.25f)
                        ++down;
                    else
                        raised += " " + std::string(end);
                }
                EXPECT_GE(down, 2) << "in the air:" << raised;
            }
        root.SetActive(false);
    }
}
