#pragma once

#include "scenes/art/ZombieLook.h"

#include <memory>

namespace engine
{
struct Material;
struct ModelPart;
} // namespace engine

/// The brute's body, built into the same tree of joints as every zombie figure
/// (`ZombieModel`), so that the shared clips and the hit zones find it: a hunched mass of
/// lathed muscle with the head sunk low between the shoulders, forearms heavier than the upper
/// arms, great fists, bone spurs breaking through the back, torn trousers and split boots.
class BruteFigure
{
public:
    /// Adds "Hips" and all below it to the figure's `root`; `eyes` is the glow of the eyes.
    static void Build(engine::ModelPart& root, const ZombieLook& look,
                      const std::shared_ptr<engine::Material>& eyes);
};
