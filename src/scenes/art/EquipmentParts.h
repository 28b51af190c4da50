#pragma once

#include "scenes/art/WeaponArtRegistry.h"

#include "platform/animation/AnimationCurve.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
class AnimationClip;
class MeshBuilder;
struct Material;
struct ModelPart;
} // namespace engine

class ClipMaker;

// The utility items held as weapons, each a whole registry entry: the two tranquilizer guns and
// the two placed charges.

WeaponArtEntry TranquilizerArt();
WeaponArtEntry TranquilizerRifleArt();
WeaponArtEntry C4Art();
WeaponArtEntry ClaymoreArt();

/// The matte, lightly grained finish of a moulded case or a wrapped charge (the guns' metal is
/// the model's own).
std::shared_ptr<engine::Material> MatteCaseMaterial(const std::string& name);

/// A tranquilizer dart along +Z from its tail at `tail`, `length` long: the feathered tail,
/// the clear barrel with the dose inside, the plunger ring and the barbed needle.
void AddDart(engine::MeshBuilder& b, glm::vec3 tail, float length);

/// Scale keys for a part's "localScale" that show it from `from` to `to` seconds of a clip
/// `length` long and hide it otherwise, each change a step of a millisecond.
std::vector<engine::Keyframe> ShownBetween(float from, float to, float length);

/// How a placed charge's clips move it. The hand that holds the charge goes down out of sight
/// when it lets go, and stays there (the empty states, "...Empty") until the reload brings the
/// next charge up.
struct ChargeMotion
{
    /// The parts that carry the charge in hand (the charge and the arms that hold it), lowered
    /// by `down` while the hand is empty.
    std::vector<std::string> carriers;
    float down = -0.4f;
    /// The charge's own part, hidden from the moment it leaves the hand.
    std::string charge = "Weapon/Charge";
    /// The throw or the setting down: its length, the moment the charge leaves the hand, and
    /// the motion of the carriers (written into the clip), which ends with them down by `down`.
    float releaseLength = 0.5f;
    float releaseAt = 0.1f;
    std::function<void(ClipMaker&)> release;
    /// The reload, the next charge brought up from below: its length, and what more it does.
    float reloadLength = 0.7f;
    std::function<void(ClipMaker&)> reload;
    /// The remote's press where there is one ("Detonate", "DetonateEmpty"), and its length.
    float detonateLength = 0.45f;
    std::function<void(ClipMaker&)> detonate;
    /// Curves of the detonation that are not moves or turns (a lamp shown by its scale).
    std::function<void(engine::AnimationClip&)> detonateMore;
    /// The last charge's throw has a state of its own ("FireEmpty").
    bool fireEmpty = false;
    glm::vec3 runPlace{-0.03f, -0.06f, -0.04f};
    glm::vec3 runTurn{22, -15, 12};
};

/// A placed charge's entry: its name, model and hands, the states of its `motion`
/// (ChargeStates), the rests of a throw (ChargeRests), and its pose at `position` turned by
/// `euler`; a charge has no sights to aim with. The caller adds the sounds.
WeaponArtEntry ChargeArtEntry(std::string name, WeaponArtEntry::Build build, WeaponArtEntry::Hands hands,
                              ChargeMotion (*motion)(), glm::vec3 position, glm::vec3 euler);

/// A wire along `points`, a thin rod `radius` thick from each to the next.
void AddWire(engine::MeshBuilder& b, const std::vector<glm::vec3>& points, float radius);

/// "Idle", "IdleEmpty", "Draw", "DrawEmpty", "Fire" (and "FireEmpty"), "Reload", "RunIdle",
/// "RunIdleEmpty" (and "Detonate", "DetonateEmpty").
std::vector<WeaponState> ChargeStates(const engine::ModelPart& pivot, const ChargeMotion& motion);
/// Where the charges' one-shot states rest: a throw with the hand empty.
std::vector<std::pair<std::string, std::string>> ChargeRests();
