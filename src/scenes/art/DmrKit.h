#pragma once

#include "scenes/art/RifleKit.h"

#include "platform/core/Color.h"

#include <glm/glm.hpp>

#include <string>

namespace engine
{
class MeshBuilder;
struct ModelPart;
} // namespace engine

// The parts of the M14's line and of the bullpup that borrows them: a one-piece stock, the
// operating rod's handle out to the right, an aperture rear sight and a front post, a straight
// box magazine, and the compact prism sight. Built in the weapon space of WeaponParts.h.
namespace DmrKit
{
inline const engine::Color kWalnut = engine::Color::Rgb(0x5E3720);
inline const engine::Color kParkerised = engine::Color::Rgb(0x383B36);
inline const engine::Color kFibreglass = engine::Color::Rgb(0x4B5237);

/// A one-piece stock of `color` from the butt at `butt` to its fore-end tip at `tip`, the receiver's
/// bottom at `top`, `depth` deep at the butt.
void OnePieceStock(engine::MeshBuilder& b, engine::Color color, float butt, float tip, float top, float depth,
                   float width);

/// An aperture sight with its protective ears at `z`, the aperture on `line`, on a base from
/// `base`.
void ApertureSight(engine::MeshBuilder& b, float z, float base, float line);

/// A front post between two ears at `z`, its tip on `line`, on a base from `base`.
void FrontPost(engine::MeshBuilder& b, float z, float base, float line);

/// A straight steel box magazine.
engine::ModelPart& BoxMagazine(engine::ModelPart& weapon, const std::string& name, float z, float drop,
                               float sweep, float length);

/// The operating rod down the right side with its hooked handle at `z`.
void OperatingRod(engine::ModelPart& weapon, float z, float length);

/// A compact prism sight on a mount over the receiver, its red chevron on the axis
/// `PrismAxis` above the part's origin.
engine::ModelPart& AddPrismSight(engine::ModelPart& weapon, const std::string& name, glm::vec3 at);
} // namespace DmrKit
