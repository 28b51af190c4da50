#pragma once

#include "platform/models/Model.h"

#include <memory>

/// Small models made with the model kit, for the drawing tests and the frame benchmark: a
/// revolver with a separate cylinder and a shambling figure of jointed parts.
namespace samples
{

/// About 0.3 m long, pointing along +Z; parts "Frame", "Barrel", "Cylinder", "Grip", "Hammer",
/// "Trigger".
std::unique_ptr<engine::Model> Revolver();
/// About 1.8 m tall, facing +Z, feet at the origin; "Hips" > "Torso" > "Head", "LeftArm" >
/// "LeftForearm", "RightArm" > "RightForearm"; "Hips" > "LeftLeg" > "LeftShin" and the right
/// ones.
std::unique_ptr<engine::Model> Shambler(int variant = 0);

} // namespace samples
