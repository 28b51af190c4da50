#pragma once

#include <cstdint>
#include <vector>

namespace engine
{

/// A picture of the street sheet (`Surface::Street`), as texture coordinates: (u0, v0) is its
/// top left, v grows down the picture.
struct SheetTile
{
    float u0, v0, u1, v1;
};

/// The pictures of the street sheet, painted for the lit glass and print of a night city: shop
/// interiors seen through their windows, a poster, a kiosk's magazines, a police light bar and
/// a bus's windows, whole and broken.
namespace street
{
inline constexpr int kSheetSize = 512;

/// One pane of a shop window, 1.3 m wide and 2.3 m high, its interior and the glass over it.
inline constexpr SheetTile kGrocer{0.0f / 512, 0.0f / 512, 128.0f / 512, 256.0f / 512};
inline constexpr SheetTile kBoutique{128.0f / 512, 0.0f / 512, 256.0f / 512, 256.0f / 512};
inline constexpr SheetTile kBar{256.0f / 512, 0.0f / 512, 384.0f / 512, 256.0f / 512};
/// A looted shop, unlit: a toppled shelf in the dark and the street lamps in the glass.
inline constexpr SheetTile kLooted{384.0f / 512, 0.0f / 512, 512.0f / 512, 256.0f / 512};
/// An advertisement, 1.1 m by 1.8 m upright.
inline constexpr SheetTile kPoster{0.0f / 512, 256.0f / 512, 128.0f / 512, 466.0f / 512};
/// A kiosk's open hatch, 1.7 m by 0.8 m: racks of magazines over the newspapers.
inline constexpr SheetTile kKiosk{128.0f / 512, 256.0f / 512, 384.0f / 512, 376.0f / 512};
/// A light bar's side, red to the left and blue to the right.
inline constexpr SheetTile kLightBar{128.0f / 512, 384.0f / 512, 384.0f / 512, 416.0f / 512};
/// A bus window, 1.2 m square: intact, and crazed round a blow.
inline constexpr SheetTile kBusWindow{384.0f / 512, 256.0f / 512, 512.0f / 512, 384.0f / 512};
inline constexpr SheetTile kBusCrazed{384.0f / 512, 384.0f / 512, 512.0f / 512, 512.0f / 512};
/// An upper-floor room behind its curtains, lit.
inline constexpr SheetTile kRoom{128.0f / 512, 420.0f / 512, 224.0f / 512, 512.0f / 512};
} // namespace street

/// Paints the sheet, RGBA, top row first, `street::kSheetSize` square. The colours are halved:
/// a material multiplies its colour by twice the texture, so mid-grey vertices show them as
/// painted.
std::vector<std::uint8_t> PaintStreetSheet();

} // namespace engine
