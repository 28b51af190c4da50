#pragma once

#include <memory>

namespace engine
{
class Model;
}

/// A sentry turret standing on its feet at the origin, facing +Z. The tree carries the parts
/// that the turret's rules move and show: "Turret" (turns about Y), "Gun" under it (tilts about
/// X), "ShootPoint" at the muzzle, and the lamps "LowAmmo" (amber) and "NoAmmo" (red). The
/// shop-built kind stands on a heavy tripod with an ammunition drum; the carried kind is a
/// compact case on folding legs. Built and finished on each call.
std::shared_ptr<engine::Model> MakeSentryModel(bool mobile);
