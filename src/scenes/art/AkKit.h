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

// The AK family's parts, hold and action: a stamped receiver with its ribbed dust cover, the
// bolt carrier's handle on the right, the long selector lever, a gas tube over the barrel, a
// curved magazine that rocks into its well, and the rear sight leaf ahead of the cover. Sight
// line `AkSightLine` above the bore. Built in the weapon space of WeaponParts.h.
namespace AkKit
{
inline const engine::Color kPlum = engine::Color::Rgb(0x5E2A1C);
inline const engine::Color kLaminate = engine::Color::Rgb(0x6A3119);
inline const engine::Color kWood = engine::Color::Rgb(0x74411F);
inline const engine::Color kBakelite = engine::Color::Rgb(0x4E2418);

/// Receiver, dust cover, selector, trigger guard and pistol grip; the receiver runs from
/// z -0.165 to the front trunnion at 0.095.
void AkReceiver(engine::ModelPart& weapon, engine::Color grip);

/// The rear sight on its block ahead of the dust cover: the leaf, notch on the sight line.
void AkRearSight(engine::MeshBuilder& b, float z);

/// Barrel, gas tube and block, front sight with its post tip on the sight line `line`, at
/// `sightZ`.
void AkBarrel(engine::MeshBuilder& b, float gasBlockZ, float sightZ, float barrelEnd,
              float line = AkSightLine);

/// Handguard halves of wood or polymer from the trunnion to `end`, with finger grooves.
void AkHandguard(engine::MeshBuilder& b, float end, engine::Color color, bool vents);

/// A curved 30-round magazine under the well at `z`: `drop` deep, curving `sweep` forward.
engine::ModelPart& AkMagazine(engine::ModelPart& weapon, const std::string& name, float z, float drop,
                              float sweep, engine::Color color);

/// The hinge block at the back of a folding-stock receiver.
void FoldingHinge(engine::MeshBuilder& b);

/// A fixed stock from the receiver's back, of wood or polymer, with its steel butt plate.
void FixedStock(engine::MeshBuilder& b, engine::Color color, float length);

/// The hologram sight on its side mount, clamped to the rail on the receiver's left.
void SideMountedHoloSight(engine::ModelPart& weapon, glm::vec3 at);

/// The AK's pistol grip in the hand; the support hand round the handguard at `support`.
RifleKit::Hold AkHold(glm::vec3 support, float supportRadius, glm::vec3 leftElbow);

/// The AK's action: the bolt carrier, `travel` long, is thrown back by each shot and racked by
/// its handle, which the support hand reaches at `handToCharger` z; the magazine rocks out of
/// its well.
RifleKit::MagazineMotion AkMotion(float travel, float handToChargerZ, glm::vec3 handToMag);

/// The muzzle at `z`, and the ejection port where the cases leave.
void MuzzleAndPort(engine::ModelPart& weapon, float z);
} // namespace AkKit
