#pragma once

#include "platform/core/Color.h"

#include <glm/glm.hpp>

namespace engine
{
class MeshBuilder;
} // namespace engine

// What the launchers share: their colours and the rounds they are loaded with.
namespace LauncherKit
{
inline const engine::Color kParkerized = engine::Color::Rgb(0x34372F);
inline const engine::Color kSteel = engine::Color::Rgb(0x2B2D30);
inline const engine::Color kSteelLight = engine::Color::Rgb(0x4A4F55);
inline const engine::Color kBore = engine::Color::Rgb(0x121314);
inline const engine::Color kWalnut = engine::Color::Rgb(0x5A3520);
inline const engine::Color kWalnutDark = engine::Color::Rgb(0x3A2114);
inline const engine::Color kRubber = engine::Color::Rgb(0x18191A);
inline const engine::Color kOlive = engine::Color::Rgb(0x4E5530);
inline const engine::Color kOliveDark = engine::Color::Rgb(0x3A4024);
inline const engine::Color kAluminium = engine::Color::Rgb(0xA9ADB0);
inline const engine::Color kBrass = engine::Color::Rgb(0xC0923F);
inline const engine::Color kYellow = engine::Color::Rgb(0xC9A227);

/// A 40 mm round along +Z from the base of its case at `base`: the short aluminium case with
/// its rim, the driving band and the olive ogive with a yellow ring, 0.1 m long.
void AddRound40(engine::MeshBuilder& b, glm::vec3 base);
constexpr float kRound40Length = 0.1f;
} // namespace LauncherKit
