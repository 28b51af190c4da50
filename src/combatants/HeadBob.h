#pragma once

namespace engine
{
class Transform;
}

/// The tuning of the head bob and its landing spring.
struct HeadBob
{
    /// The camera that bobs: a child of the player's head, alive as long as the player.
    engine::Transform* MainCamera = nullptr;
    float BobFrequency = 1.5f;
    float BobHeight = 0.3f;
    float BobSwayAngle = 0.5f;
    float BobSideMovement = 0.05f;
    float heightSpeedMultiplier = 0.35f;
    float strideSpeedLengthen = 0.35f;
    float jumpLandMove = 1;
    float jumpLandTilt = 10;
};
