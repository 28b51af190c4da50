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

// The bolt-action rifles' parts: a round receiver with the bolt's handle out to the right above
// the grip, a detachable box magazine, and a stock of wood, moulded composite or an aluminium
// chassis. The bolt part turns about the bore (its handle lifts) and slides back. Built in the
// weapon space of WeaponParts.h.
namespace BoltKit
{
/// Receiver, trigger and guard; the receiver runs from z -0.13 to 0.07 with its top at 0.017.
void Action(engine::ModelPart& weapon, engine::Color metal);

/// The bolt: its body in the receiver, the shroud at the back and the handle out to the
/// right, its knob beside the grip. It turns about the bore to lift the handle.
void Bolt(engine::ModelPart& weapon, engine::Color handle, float knob);

/// A short box magazine under the action, flush with the stock's belly at `drop`.
engine::ModelPart& BoltMagazine(engine::ModelPart& weapon, const std::string& name, float drop,
                                engine::Color color);

/// A rifle stock from its side outline: its fore-end round the barrel to `forend`, a pistol
/// grip, the butt at `butt` with its dark pad; `thumbhole` cuts a hole behind the grip.
void Stock(engine::MeshBuilder& b, engine::Color color, float forend, float butt, float width,
           bool thumbhole);

/// An open rear sight on the barrel and a bead on its ramp; both on `line` above the bore.
engine::ModelPart& OpenSights(engine::ModelPart& weapon, const std::string& name, float rearZ, float frontZ,
                              float line);
} // namespace BoltKit
