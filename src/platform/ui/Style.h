#pragma once

#include "platform/core/Color.h"

/// The look that every screen shares: dark panels, one accent colour, one spacing scale and
/// targets a thumb can hit. Sizes are canvas units of the 1920×1080 reference canvas.
namespace engine::ui::style
{

// Palette.
inline constexpr Color kBackground = Color::Rgb(0x0B0E13);
inline constexpr Color kPanel = Color::Rgb(0x151A22, 0.96f);
inline constexpr Color kPanelRaised = Color::Rgb(0x1F2631);
inline constexpr Color kPanelHover = Color::Rgb(0x2A3342);
inline constexpr Color kPanelPressed = Color::Rgb(0x11151B);
inline constexpr Color kOutline = Color::Rgb(0x333D4D);
inline constexpr Color kAccent = Color::Rgb(0xFF6B1A);
inline constexpr Color kAccentHover = Color::Rgb(0xFF8C4A);
inline constexpr Color kAccentPressed = Color::Rgb(0xD2500A);
inline constexpr Color kText = Color::Rgb(0xECEFF4);
inline constexpr Color kTextDim = Color::Rgb(0x98A1B0);
inline constexpr Color kTextOnAccent = Color::Rgb(0x1A0F08);
inline constexpr Color kDisabled = Color::Rgb(0x2B3038, 0.8f);

// Spacing scale: every gap and padding is one of these.
inline constexpr float kSpace1 = 4;
inline constexpr float kSpace2 = 8;
inline constexpr float kSpace3 = 16;
inline constexpr float kSpace4 = 24;
inline constexpr float kSpace5 = 32;
inline constexpr float kSpace6 = 48;
inline constexpr float kSpace7 = 64;

// Shapes.
inline constexpr float kCornerRadius = 12;
inline constexpr float kBorderWidth = 2;
/// The least height or width of anything a thumb presses (about 7 mm on a phone).
inline constexpr float kTouchTarget = 112;

// Type sizes; titles and buttons use the display face, body text the body face.
inline constexpr float kTitleSize = 96;
inline constexpr float kHeadingSize = 60;
inline constexpr float kButtonSize = 48;
inline constexpr float kBodySize = 34;
inline constexpr float kSmallSize = 26;

} // namespace engine::ui::style
