#pragma once

#include "platform/core/Color.h"

#include <glm/glm.hpp>

namespace engine
{
class MeshBuilder;
}

/// Colours of the first-person gloves and sleeves.
struct GlovePalette
{
    engine::Color glove = engine::Color::Rgb(0x4A4237);
    engine::Color knuckles = engine::Color::Rgb(0x2C2823);
    engine::Color stitching = engine::Color::Rgb(0x6B604E);
    engine::Color cuff = engine::Color::Rgb(0x24221F);
    engine::Color sleeve = engine::Color::Rgb(0x4F5738);
    engine::Color sleeveShade = engine::Color::Rgb(0x3C432A);
};

/// A gloved hand closed round a round handle. The handle runs along the frame's +Y (from the
/// little finger to the index finger) through the frame's origin; the palm lies on the frame's
/// +X side (-X for a left hand) and the fingers wrap round the +Z side.
struct GripHand
{
    /// Handle to the part's space; a rotation and a place, no mirroring.
    glm::mat4 frame{1};
    float handleRadius = 0.016f;
    bool left = false;
    /// The index finger lies straight along the side (on a trigger) instead of wrapping.
    bool triggerFinger = false;
    /// How far round the handle the fingers reach, as a share of a full wrap (0.5: half way).
    float wrap = 0.55f;
    /// How far the thumb comes round the far side, likewise.
    float thumbWrap = 0.3f;
    /// The palm's distance along the handle: 0 centres the four fingers on the origin.
    float along = 0;
};

/// Adds the hand to `b` and returns the middle of its wrist in `b`'s space.
glm::vec3 AddGripHand(engine::MeshBuilder& b, const GripHand& hand, const GlovePalette& palette = {});

/// A tapered capsule from `a` to `b` (radius `ra` at `a`, `rb` at `b`).
void AddLimb(engine::MeshBuilder& b, glm::vec3 a, glm::vec3 c, float ra, float rb, int segments = 10);

/// A glove cuff at the wrist and a sleeve from there to the elbow, with a rolled turn-up.
void AddForearm(engine::MeshBuilder& b, glm::vec3 wrist, glm::vec3 elbow, const GlovePalette& palette = {});

/// A rotation taking +Y onto `axis` with +Z as near `forwardHint` as it can, placed at `origin`.
glm::mat4 AxisFrame(glm::vec3 origin, glm::vec3 axis, glm::vec3 forwardHint);
