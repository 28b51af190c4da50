#pragma once

#include <memory>

namespace engine
{
class Model;
}

/// The spent cartridge cases that the guns throw, one part each, all four in one model so that
/// a pooled case can show the kind of the gun that threw it: "PistolCase", "RifleCase",
/// "Shell" and "GrenadeCase". Sizes are true to life (a pistol case is 19 mm long); the base of
/// each lies at the origin, its mouth up. Built and finished on each call.
std::shared_ptr<engine::Model> MakeCaseModel();
