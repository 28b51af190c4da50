#pragma once

#include <memory>

namespace engine
{
class Model;
}

/// The things lying on the ground to pick up: a military ammunition can and a hand grenade.
/// Built and finished on each call; a scene keeps the model while its copies live.
std::shared_ptr<engine::Model> MakeAmmoBoxModel();
std::shared_ptr<engine::Model> MakeHandGrenadeModel();
