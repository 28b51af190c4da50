#pragma once

#include "weapons/GrenadeType.h"
#include "weapons/RocketType.h"

#include <memory>

namespace engine
{
class AnimatorController;
class Model;
} // namespace engine

// The models of what the launchers fire and the charges that the player places. Each points
// its nose along +Z (the way it flies) and is centred on its middle; each call builds and
// finishes a new model.

/// A launcher grenade of that type: the 40 mm round with its brass case and olive ogive, the
/// smaller 20 mm airburst round, or the grey grenade-rifle round.
std::shared_ptr<engine::Model> MakeLauncherGrenadeModel(GrenadeType type);

/// A rocket of that type, its fins folded against the tail: parts "Tail/FinMount<i>/Fin<i>"
/// turn open about their x axis. The M72's slim rocket with six fins; the RPG-7's PG-7 with its
/// bulbous warhead and four fins; the longer PG-7VR tandem with the precursor charge on a probe.
std::shared_ptr<engine::Model> MakeRocketModel(RocketType type);

/// The rocket's animator: "Folded", and "WingOpen", which swings the fins out in a tenth of a
/// second and holds them.
std::shared_ptr<const engine::AnimatorController> RocketWingController(RocketType type);

/// A C4 charge: a block of putty in its olive wrap, taped, with the detonator and its lamp.
std::shared_ptr<engine::Model> MakeC4Model();

/// A claymore mine on its scissor legs, convex face forward (+Z); its part "Lamp" is the armed
/// indicator and stands out when shown.
std::shared_ptr<engine::Model> MakeClaymoreModel();
