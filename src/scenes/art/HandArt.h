#pragma once

#include "platform/core/Color.h"

#include <glm/glm.hpp>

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

/// Colours of the first-person gloves and sleeves.
struct GlovePalette
{
    engine::Color glove = engine::Color::Rgb(0x4A4237);
    engine::Color knuckles = engine::Color::Rgb(0x2C2823);
    engine::Color stitching = engine::Color::Rgb(0x6B604E);
    engine::Color cuff = engine::Color::Rgb(0x24221F);
    engine::Color sleeve = engine::Color::Rgb(0x4F5738);
    engine::Color sleeveShade = engine::Color::Rgb(0x3C432A);
};

/// A grown man's gloved finger at `GripHand::scale` 1: the distance between two fingers along
/// a handle, and a finger's depth off it. The whole hand is about 0.19 m long and 0.085 m
/// across the palm.
constexpr float kFingerSpacing = 0.0205f;
constexpr float kFingerDepth = 0.0152f;

/// A gloved hand closed round a round handle. The handle runs along the frame's +Y (from the
/// little finger to the index finger) through the frame's origin; the palm lies on the frame's
/// +X side (-X for a left hand) and the fingers wrap round the +Z side.
struct GripHand
{
    /// Handle to the part's space; a rotation and a place, no mirroring.
    glm::mat4 frame{1};
    float handleRadius = 0.016f;
    bool left = false;
    /// The index finger lies straight along the side (on a trigger) instead of wrapping.
    bool triggerFinger = false;
    /// How far round the handle the fingers reach, as a share of a full wrap (0.5: half way).
    float wrap = 0.55f;
    /// How far the thumb comes round the far side, likewise.
    float thumbWrap = 0.3f;
    /// The thumb lies forward along the near side of the handle instead of round its back (a
    /// handgun's support thumb along the frame, pointing at the target).
    bool thumbForward = false;
    /// The palm's distance along the handle: 0 centres the four fingers on the origin.
    float along = 0;
    /// The hand's size against a grown man's glove (a handgun's hands are drawn a little
    /// smaller, so that they sit under the slide instead of round it).
    float scale = 1;
};

/// Adds the hand to `b` and returns the middle of its wrist in `b`'s space.
glm::vec3 AddGripHand(engine::MeshBuilder& b, const GripHand& hand, const GlovePalette& palette = {});

/// A tapered capsule from `a` to `b` (radius `ra` at `a`, `rb` at `b`).
void AddLimb(engine::MeshBuilder& b, glm::vec3 a, glm::vec3 c, float ra, float rb, int segments = 10);

/// A glove cuff at the wrist and a sleeve from there to the elbow, with a rolled turn-up.
void AddForearm(engine::MeshBuilder& b, glm::vec3 wrist, glm::vec3 elbow, const GlovePalette& palette = {});

/// A rotation taking +Y onto `axis` with +Z as near `forwardHint` as it can, placed at `origin`.
glm::mat4 AxisFrame(glm::vec3 origin, glm::vec3 axis, glm::vec3 forwardHint);

// Whole arms, as the parts that the clips move.

/// The arm part `name` under `parent`, in the `glove` material: the gloved `hand` and its forearm
/// from the wrist to `elbow`, both in the part's space.
engine::ModelPart& AddArm(engine::ModelPart& parent, const std::string& name, const GripHand& hand,
                          glm::vec3 elbow, const std::shared_ptr<engine::Material>& glove);

/// The left hand cupped under a round fore-end or tube whose axis runs along +Z through `at`,
/// `radius` thick, its fingers up the right side.
GripHand SupportHand(glm::vec3 at, float radius);

/// Where a long gun's hands go, in weapon space: the right round the pistol grip from `gripTop`
/// to `gripBottom`, its index finger on the trigger; the left cupped under the handguard (its
/// axis along +Z through `support`, `supportRadius` thick), the fingers up its right side.
struct LongGunArms
{
    glm::vec3 gripTop{0};
    glm::vec3 gripBottom{0};
    float gripRadius = 0;
    glm::vec3 rightElbow{0};
    glm::vec3 support{0};
    float supportRadius = 0;
    glm::vec3 leftElbow{0};
};
/// "RightArm" and "LeftArm" in `pivot`, each in a new glove material; returns the left one.
engine::ModelPart& AddLongGunArms(engine::ModelPart& pivot, const LongGunArms& arms);

/// "RightArm" in `pivot`, in a new glove material, its hand round a knife's handle along +Z
/// through `handle`: the fingers wrap under it, the thumb over the top.
engine::ModelPart& AddKnifeArm(engine::ModelPart& pivot, glm::vec3 handle);

/// The left hand round a vertical foregrip, as the part "GripHand" of `grip`: the handle rises
/// along `frame`'s +Y, `radius` thick, and the forearm reaches `elbow` (in the grip's space).
engine::ModelPart& AddVerticalGripHand(engine::ModelPart& grip, const glm::mat4& frame, float radius,
                                       glm::vec3 elbow, const std::shared_ptr<engine::Material>& glove);
/// The frame of a straight foregrip's handle whose palm sits `palmY` below the grip's origin,
/// leaning a little forward.
glm::mat4 ForegripFrame(float palmY);

// A hand that changes its grasp: the open support hand of an arm, and the same hand closed on
// something it carries, shown in turn by a clip.

/// Moves the arm's own hand and forearm into its new child "Hold" and returns it, so that a
/// clip can take the open hand away while a closed one stands in for it.
engine::ModelPart& SplitOpenHand(engine::ModelPart& arm);
/// The left hand closed round a round thing (a shell, a grenade's case, a bolt's shaft) whose
/// axis runs along +Z through `at` in `part`'s space, `radius` thick, with its forearm to
/// `wrist + forearm`; in the part's own new child "Hand", in `glove`.
engine::ModelPart& AddClosedLeftHand(engine::ModelPart& part, glm::vec3 at, float radius, glm::vec3 forearm,
                                     const std::shared_ptr<engine::Material>& glove);
/// The left hand closed round a magazine that hangs straight down from the well: the fingers
/// round its front and right side, the palm on its left, the four fingers centred on `at` (in
/// `arm`'s space), the grasp `radius` thick, the forearm out to `wrist + forearm`.
/// Splits the arm's open hand off into "Hold" and puts the closed one in the arm's new child
/// "Carry", scaled to nothing until a clip shows it.
engine::ModelPart& AddMagazineHand(engine::ModelPart& arm, glm::vec3 at, float radius, glm::vec3 forearm);
/// Hides the "Hold" part at `hold` (a path from the view's root, such as "Pivot/LeftArm/Hold")
/// in `clip` from each window's start to its end.
void HideOpenHand(engine::AnimationClip& clip, const std::string& hold,
                  const std::vector<std::pair<float, float>>& windows);
