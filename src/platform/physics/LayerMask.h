#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine
{

/// A set of the 32 object layers, one bit per layer. Layers 0 to 7 are the engine's ("Default",
/// "TransparentFX", "Ignore Raycast", "Water", "UI"); the game's layers are named from 8 on.
struct LayerMask
{
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = -1;

    int value = kEverything;

    /// The layer index of `name`, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The name of layer `layer`, or an empty string for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; names that no layer has add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    /// Every layer except the named ones.
    static int AllExcept(std::initializer_list<std::string_view> names) { return ~GetMask(names); }
    /// Names a layer for content; an index outside 8..31 is refused with `ArgumentOutOfRange`.
    static void SetLayerName(int layer, std::string name);

    bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value >> layer & 1) != 0; }
};

} // namespace engine
