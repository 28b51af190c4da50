/*
 * Makes the motions that held weapons share and turns a weapon's list of states into a cached
 * animator controller. The clip makers key the view through a ClipMaker, let the caller's hook add
 * tracks for its own parts, and then finish the clip. On a cache miss WeaponController calls
 * Build, which fetches the registry entry, makes the states from the weapon's view model and links
 * each to the idle that IdleFor picks. The controllers stay in a shared cache until a static reset
 * empties it.
 */
#include "scenes/art/WeaponClipKit.h"

#include "scenes/art/ClipMaker.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClips.h"

#include "platform/animation/AnimatorController.h"
#include "platform/core/StaticReset.h"
#include "platform/models/Model.h"

#include <algorithm>
#include <map>
#include <utility>

using namespace engine;

namespace WeaponClipKit
{
// Both clips are moved into the list. The names matter: Build links states by their prefix and
// suffix, and enters the layer at "Idle".
std::vector<WeaponState> GunStates(const ModelPart& pivot, float drawLength, Clip fire, Clip reload,
                                   glm::vec3 runPlace, glm::vec3 runTurn)
{
    return {
        {"Idle", Idle(pivot, "Idle", nullptr), ""},
        {"Draw", Draw(pivot, "Draw", drawLength, nullptr), ""},
        {"Fire", std::move(fire), ""},
        {"Reload", std::move(reload), "ReloadSpeed"},
        {"RunIdle", Run(pivot, "RunIdle", runPlace, runTurn, nullptr), ""},
    };
}

// Held(0.5, 1, 2, 0.3) gives 0 at 0, 0.498 and 0.499, then 0.3 at 0.5, 0.501, 0.999 and 1, then 0
// at 1.001, 1.002 and 2. A range that starts at 0 or ends at `length` gets no zeros on that side.
// The times ascend only if the range, and any gap before or after it, is longer than 0.002 s.
std::vector<std::pair<float, float>> Held(float from, float to, float length, float value)
{
    constexpr float e = 0.001f;
    std::vector<std::pair<float, float>> keys;
    if (from > 0)
        keys.insert(keys.end(), {{0, 0}, {from - 2 * e, 0}, {from - e, 0}});
    keys.insert(keys.end(), {{from, value}, {from + e, value}, {to - e, value}, {to, value}});
    if (to < length)
        keys.insert(keys.end(), {{to + e, 0}, {to + 2 * e, 0}, {length, 0}});
    return keys;
}

void Along(ClipMaker& c, const std::string& part, const Path& path, bool turn)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        ClipMaker::Keys keys;
        bool moves = false;
        for (const auto& [t, v] : path)
        {
            keys.push_back({t, v[axis]});
            moves = moves || v[axis] != 0;
        }
        // A path such as (0, -0.3, 0) therefore makes a y track alone and leaves x and z free for
        // the caller to key.
        if (!moves)
            continue;
        const char name = static_cast<char>('x' + axis);
        if (turn)
            c.Turn(part, name, keys);
        else
            c.Move(part, name, keys);
    }
}

// With the default times the tug ends at 0.5 s, and the fresh magazine is 2.5 cm from home at
// 1.167 s and seated at 1.3 s. `out` is normalised, so it must not be zero, and the times must
// ascend, with `below` more than 0.04 s after `release`.
Path CarryMagazine(ClipMaker& c, const MagazineCarry& m)
{
    const glm::vec3 way = glm::normalize(m.out) * m.drop;
    const glm::vec3 at = m.rest + m.handToMag;
    // The magazine leaves with a short tug in the hand before the drop, and the fresh one rises
    // the last few centimetres into the well.
    const float pull = m.release + 0.04f;
    const glm::vec3 tug = glm::normalize(m.out) * 0.012f;
    const float enter = m.seat - (m.seat - m.back) * 0.35f;
    const glm::vec3 start = glm::normalize(m.out) * 0.025f;
    const Path mag = {{0, glm::vec3(0)},
                      {m.release, glm::vec3(0)},
                      {pull, tug},
                      {m.below, way},
                      {m.back, way},
                      {enter, start},
                      {m.seat, glm::vec3(0)},
                      {m.seat + 0.02f, glm::vec3(0)}};
    for (const auto& part : m.magazines)
        Along(c, part, mag);
    c.Event(m.release, "OnMagOut");
    c.Event(m.seat, "OnMagIn");
    Path hand = {{0, m.rest}, {m.leave, m.rest}, {m.grasp, at}};
    // From the release on, the hand is the grasp point plus the magazine's own offset, so the two
    // cannot drift apart: by default, at 0.72 s the magazine is at y -0.32 and the hand at -0.46.
    // The magazine's key at 0 is skipped because the hand has its own keys until then.
    for (const auto& [t, v] : mag)
        if (t >= m.release)
            hand.push_back({t, at + v});
    return hand;
}

Clip Idle(const ModelPart& pivot, const std::string& name, const Hold& hold)
{
    ClipMaker c(name, 3.2f, true, pivot);
    c.Move("", 'y', {{0, 0}, {1.6f, -0.0022f}, {3.2f, 0}});
    c.Turn("", 'x', {{0, 0}, {1.6f, 0.5f}, {3.2f, 0}});
    c.Turn("", 'z', {{0, 0}, {1.1f, -0.3f}, {2.4f, 0.2f}, {3.2f, 0}});
    // The hook has to run before Finish, while the clip can still take tracks; an empty one is
    // skipped.
    if (hold)
        hold(c);
    return c.Finish();
}

Clip Draw(const ModelPart& pivot, const std::string& name, float length, const Hold& more)
{
    ClipMaker c(name, length, false, pivot);
    c.Move("", 'y', {{0, -0.16f}, {length * 0.75f, 0.004f}, {length, 0}});
    c.Move("", 'z', {{0, -0.05f}, {length * 0.8f, 0}});
    c.Turn("", 'x', {{0, 38}, {length * 0.8f, -2}, {length, 0}});
    c.Turn("", 'z', {{0, -20}, {length * 0.85f, 0}});
    c.Event(0.02f, "OnDraw");
    if (more)
        more(c);
    return c.Finish();
}

Clip Run(const ModelPart& pivot, const std::string& name, glm::vec3 place, glm::vec3 turn, const Hold& hold)
{
    const float t = 0.66f;
    ClipMaker c(name, t, true, pivot);
    c.Move("", 'x',
           {{0, place.x}, {t * 0.25f, place.x + 0.012f}, {t * 0.75f, place.x - 0.012f}, {t, place.x}});
    c.Move("", 'y',
           {{0, place.y},
            {t * 0.25f, place.y - 0.016f},
            {t * 0.5f, place.y},
            {t * 0.75f, place.y - 0.016f},
            {t, place.y}});
    c.Move("", 'z', {{0, place.z}, {t, place.z}});
    c.Turn("", 'x', {{0, turn.x}, {t * 0.5f, turn.x + 3}, {t, turn.x}});
    c.Turn("", 'y', {{0, turn.y}, {t * 0.5f, turn.y - 4}, {t, turn.y}});
    c.Turn("", 'z', {{0, turn.z}, {t * 0.25f, turn.z + 4}, {t * 0.75f, turn.z - 4}, {t, turn.z}});
    if (hold)
        hold(c);
    return c.Finish();
}

Clip Kick(const ModelPart& pivot, const std::string& name, float length, float kick, float climb,
          const Hold& more)
{
    ClipMaker c(name, length, false, pivot);
    // The view is thrown back within 20 ms and eases home over the rest of `length`, which must be
    // longer than that. Lift and roll follow from the arguments: a kick of 0.03 lifts by 6 mm, a
    // climb of 5 rolls by 1.5 degrees.
    c.Move("", 'z', {{0, 0}, {0.012f, -kick}, {length, 0}});
    c.Move("", 'y', {{0, 0}, {0.015f, kick * 0.2f}, {length, 0}});
    c.Turn("", 'x', {{0, 0}, {0.015f, -climb}, {length, 0}});
    c.Turn("", 'z', {{0, 0}, {0.02f, climb * 0.3f}, {length, 0}});
    if (more)
        more(c);
    return c.Finish();
}
} // namespace WeaponClipKit

namespace
{
constexpr float kReturnFade = 0.12f;
constexpr float kSprintRelease = 0.18f;

/// The idle state that a state returns to: "Idle" followed by the state's upgrade suffix, when
/// the controller has such an idle (so "FireGrip" returns to "IdleGrip"). A gun whose slide
/// locks back rests in "IdleEmpty" after its last shot, and a reload always leaves it loaded.
/// The art's own rests come first.
std::string IdleFor(const std::string& state, const std::vector<WeaponState>& states,
                    const std::vector<std::pair<std::string, std::string>>& rests)
{
    // These pairs are returned as they stand, so the art has to name an idle that is among its
    // states.
    for (const auto& [from, to] : rests)
        if (from == state)
            return to;
    auto has = [&states](const std::string& name)
    {
        return std::any_of(states.begin(), states.end(),
                           [&name](const WeaponState& s) { return s.name == name; });
    };
    if (state == "FireLast" && has("IdleEmpty"))
        return "IdleEmpty";
    const bool reload = state.rfind("Reload", 0) == 0;
    std::string best = "Idle";
    // The longest matching suffix wins, since a candidate must be longer than the best so far.
    // "ReloadEmpty" would match "IdleEmpty", but that idle is barred for reloads, so it falls back
    // to "Idle".
    for (const auto& s : states)
        if (s.name.rfind("Idle", 0) == 0 && s.name.size() > best.size() && !(reload && s.name == "IdleEmpty"))
        {
            const std::string suffix = s.name.substr(4);
            if (state.size() > suffix.size() &&
                state.compare(state.size() - suffix.size(), suffix.size(), suffix) == 0)
                best = s.name;
        }
    return best;
}

std::shared_ptr<const AnimatorController> Build(std::string_view weaponName)
{
    const WeaponArtEntry& art = GetWeaponArt(weaponName);
    const ModelPart& pivot = WeaponViewModel(weaponName)->Root();
    const std::vector<WeaponState> states = art.states(pivot);

    auto controller = std::make_shared<AnimatorController>(std::string(weaponName));
    controller->AddFloat("ReloadSpeed", 1);
    for (const auto& f : art.floats)
        controller->AddFloat(f, 1);
    auto& base = controller->AddLayer("Base");
    for (const auto& s : states)
    {
        auto& state = base.AddState(s.name, s.clip);
        if (!s.speedParameter.empty())
            state.SpeedParameter(s.speedParameter);
        const std::string idle = IdleFor(s.name, states, art.restAfter);
        // "RunIdle" does not begin with "Idle", so without this earlier test a sprint would get
        // the timed return of a one-shot state.
        if (s.name.rfind("RunIdle", 0) == 0)
            state.ReleaseTo(idle, kSprintRelease);
        else if (s.name.rfind("Idle", 0) != 0)
            base.AddTransition(s.name, idle).ExitTime(1).Duration(kReturnFade);
    }
    base.Entry("Idle");
    controller->Build();
    return controller;
}

std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache()
{
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    static bool registered = StaticReset::Register([] { Cache().clear(); });
    (void)registered;
    return cache;
}
} // namespace

std::shared_ptr<const AnimatorController> WeaponController(std::string_view weaponName)
{
    auto& cache = Cache();
    auto it = cache.find(weaponName);
    // Build runs before anything is inserted, so a name that makes it throw leaves no empty entry
    // behind.
    if (it == cache.end())
        it = cache.emplace(std::string(weaponName), Build(weaponName)).first;
    return it->second;
}

std::vector<WeaponClipEvents> WeaponStateEvents(std::string_view weaponName)
{
    std::vector<WeaponClipEvents> result;
    // The cache also owns the controller, so this reference outlives the temporary pointer. States
    // are listed in the order they were added, and one without a clip (a negative index) gets an
    // empty list.
    const auto& data = WeaponController(weaponName)->Data();
    for (const auto& state : data.layers.at(0).states)
    {
        WeaponClipEvents e{state.name, {}};
        if (state.clip >= 0)
            for (const auto& event : data.clips[static_cast<std::size_t>(state.clip)].clip->Events())
                e.events.push_back(event.name);
        result.push_back(std::move(e));
    }
    return result;
}
