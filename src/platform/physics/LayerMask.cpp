/*
 * Keeps one table of layer names and turns names into indices and bit masks. The table is built on
 * first use, and lookups and renames share one accessor. A registered reset puts the default names
 * back, dropping those set for content.
 */
#include "platform/physics/LayerMask.h"

#include "platform/core/Errors.h"
#include "platform/core/StaticReset.h"

#include <array>

namespace engine
{
namespace
{
using Names = std::array<std::string, LayerMask::kLayerCount>;

Names DefaultNames()
{
    Names names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    names[8] = "Shop";
    names[9] = "Items";
    names[10] = "ForceField";
    names[11] = "Enemy";
    names[12] = "Player";
    names[13] = "Ground";
    names[14] = "FirstPerson";
    return names;
}

Names& LayerNames()
{
    static Names names = DefaultNames();
    // Registers once, at the first call. The reset assigns over the same array, so references to
    // the table stay valid.
    static bool registered = StaticReset::Register([] { LayerNames() = DefaultNames(); });
    (void)registered;
    return names;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    const Names& names = LayerNames();
    // Unnamed slots are skipped, so an empty name gives -1 rather than the first unnamed layer.
    for (int i = 0; i < kLayerCount; ++i)
        if (!names[static_cast<std::size_t>(i)].empty() && names[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    if (layer < 0 || layer >= kLayerCount)
        return {};
    return LayerNames()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    unsigned mask = 0;
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0)
            mask |= 1u << layer;
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name)
{
    if (layer < 8 || layer >= kLayerCount)
        throw ArgumentOutOfRange("Layer " + std::to_string(layer) + " is not a user layer.");
    LayerNames()[static_cast<std::size_t>(layer)] = std::move(name);
}

} // namespace engine
