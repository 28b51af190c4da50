#pragma once

#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"

#include "platform/core/Color.h"

#include <glm/glm.hpp>

#include <string>

namespace engine
{
class MeshBuilder;
struct ModelPart;
} // namespace engine

// The AR family's parts, hold and action: a flat-top upper with its forward assist and charging
// handle, a lower with the 5.56 magazine well, a buffer tube behind; what tells them apart is the
// barrel, the handguard, the stock and the furniture's colour. Sight line `ArSightLine` above
// the bore. Built in the weapon space of WeaponParts.h.
namespace ArKit
{
inline const engine::Color kTan = engine::Color::Rgb(0x7E6A4A);
inline const engine::Color kGreyMag = engine::Color::Rgb(0x4C5046);

/// Upper and lower receivers, pistol grip, trigger, bolt, charging handle; from z -0.125 to
/// the barrel nut at 0.09.
engine::ModelPart& ArReceivers(engine::ModelPart& weapon, engine::Color grip);

/// A 30-round 5.56 magazine, a little curved.
void ArMagazine(engine::ModelPart& weapon, engine::Color color);

/// The buffer tube to `end`.
void BufferTube(engine::MeshBuilder& b, float end);

/// A telescoping stock on the tube, its butt at `butt`.
void CollapsibleStock(engine::MeshBuilder& b, engine::Color color, float butt, bool cheekRiser);

/// The fixed rifle stock with its trap door, from the receiver to `butt`.
void FixedStock(engine::MeshBuilder& b, float butt);

/// A four-rail handguard round the barrel from 0.094 to `end`, half `half` wide.
void QuadRail(engine::MeshBuilder& b, float end, float half, engine::Color color);

/// A slim round free-float tube from 0.094 to `end` with a top rail and slots down its sides.
void SlimHandguard(engine::MeshBuilder& b, float end, float radius, engine::Color color);

/// The triangular front sight base on the barrel at `z`, its post tip on the sight line.
void FrontSightBase(engine::MeshBuilder& b, float z);

/// A folding front sight standing on the top rail (its top at `railTop`) at `z`.
void FlipFrontSight(engine::MeshBuilder& b, float z, float railTop);

/// The folding rear sight on the top rail at `z`: its aperture centred on the sight line.
engine::ModelPart& FlipRearSight(engine::ModelPart& weapon, float z, const std::string& name = "RearSight");

/// The barrel from the nut to `end`.
void Barrel(engine::MeshBuilder& b, float end, float radius);

/// A bird-cage flash hider from `z`.
void BirdCage(engine::MeshBuilder& b, float z);

/// A three-port muzzle brake from `z`.
void MuzzleBrake(engine::MeshBuilder& b, float z);

void ArUpgrades(engine::ModelPart& weapon, float gripZ, float railBottom,
                const std::string& holoName = "HolographicSight");

/// The AR's pistol grip in the hand; the support hand round the handguard at `support`.
RifleKit::Hold ArHold(glm::vec3 support, float supportRadius, glm::vec3 leftElbow);

/// The AR's reload: the support hand (resting at `hold`'s support) takes the magazine from
/// below, reaching it at this offset along the bore, and after an empty magazine pulls the
/// charging handle at the back of the upper: it closes round the buffer tube just behind the
/// handle, the fingertips hooked on the handle's right latch, and draws it back along the tube.
RifleKit::MagazineMotion ArMotion(const RifleKit::Hold& hold, float handToMagZ);

/// The muzzle at `z`, and the ejection port where the cases leave.
void MuzzleAndPort(engine::ModelPart& weapon, float z);
} // namespace ArKit
