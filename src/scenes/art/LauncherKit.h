#pragma once

#include "platform/core/Color.h"

#include <glm/glm.hpp>

#include <utility>
#include <vector>

namespace engine
{
class AnimationClip;
class MeshBuilder;
struct ModelPart;
} // namespace engine

// What the launchers share: their colours and the rounds they are loaded with, by hand.
namespace LauncherKit
{
inline const engine::Color kParkerized = engine::Color::Rgb(0x34372F);
inline const engine::Color kSteel = engine::Color::Rgb(0x2B2D30);
inline const engine::Color kSteelLight = engine::Color::Rgb(0x4A4F55);
inline const engine::Color kBore = engine::Color::Rgb(0x121314);
inline const engine::Color kWalnut = engine::Color::Rgb(0x5A3520);
inline const engine::Color kWalnutDark = engine::Color::Rgb(0x3A2114);
inline const engine::Color kRubber = engine::Color::Rgb(0x18191A);
inline const engine::Color kOlive = engine::Color::Rgb(0x4E5530);
inline const engine::Color kOliveDark = engine::Color::Rgb(0x3A4024);
inline const engine::Color kAluminium = engine::Color::Rgb(0xA9ADB0);
inline const engine::Color kBrass = engine::Color::Rgb(0xC0923F);
inline const engine::Color kYellow = engine::Color::Rgb(0xC9A227);
inline const engine::Color kPolymer = engine::Color::Rgb(0x1E1F21);
inline const engine::Color kPolymerGrey = engine::Color::Rgb(0x3A3C3F);
inline const engine::Color kTan = engine::Color::Rgb(0x9A8462);
inline const engine::Color kTanDark = engine::Color::Rgb(0x6E5E45);
inline const engine::Color kGrey = engine::Color::Rgb(0x6B6F70);
inline const engine::Color kRed = engine::Color::Rgb(0xA82A1E);
inline const engine::Color kCopper = engine::Color::Rgb(0xB06A3A);
inline const engine::Color kWhite = engine::Color::Rgb(0xD9D5C8);
inline const engine::Color kLens = engine::Color::Rgb(0x1A2A33);

/// A 40 mm round along +Z from the base of its case at `base`: the short aluminium case with
/// its rim, the driving band and the olive ogive with a yellow ring, 0.1 m long.
void AddRound40(engine::MeshBuilder& b, glm::vec3 base);
constexpr float kRound40Length = 0.1f;
/// The same round's case alone, fired: the aluminium case with its rim and a dark mouth. A
/// chambered round shows no more than this, its head being down the barrel.
void AddCase40(engine::MeshBuilder& b, glm::vec3 base);

/// The grenade rifle's longer 40 mm round along +Z from its base at `base`: a steel case and a
/// blunt grey body with a white band; the high-explosive load is olive with a red nose and a
/// yellow band instead. 0.112 m long.
void AddRoundRifle(engine::MeshBuilder& b, glm::vec3 base, bool highExplosive);
constexpr float kRoundRifleLength = 0.112f;
constexpr float kRoundRifleRadius = 0.0205f;

/// The 25 mm airburst round along +Z from its base at `base`: a brass case, a dark grey body
/// with its white band and the copper fuze in its nose; the high-explosive load carries a
/// yellow and a red band. 0.078 m long.
void AddRound25(engine::MeshBuilder& b, glm::vec3 base, bool highExplosive);
constexpr float kRound25Length = 0.078f;
constexpr float kRound25Radius = 0.0135f;

/// The part "Round" of the pivot's "LeftArm" for the round that the left hand loads with, its
/// base at the part's origin: it waits `away` below its place in the hand, `inHand`, until a
/// reload clip lifts it into the fingers. The caller builds the round into it. The round
/// carries its own left hand ("Round/Hand"), closed round its case, `radius` thick, with the
/// nose standing out past the index finger; the arm's open hand on the fore-end moves into
/// "LeftArm/Hold", which `HideHoldingHand` takes away while the round is in the fingers.
/// `forearm` runs from the hand's wrist to its elbow, in the round's space.
engine::ModelPart& AddLoadingRound(engine::ModelPart& pivot, glm::vec3 inHand, float away,
                                   float radius = 0.021f, glm::vec3 forearm = {-0.13f, -0.22f, -0.2f});
/// Hides the fore-end hand of `AddLoadingRound` in `clip` from each window's start to its end
/// (the times when the round is in the fingers, whose hand then shows instead).
void HideHoldingHand(engine::AnimationClip& clip, const std::vector<std::pair<float, float>>& windows);
} // namespace LauncherKit
