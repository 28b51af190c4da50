#pragma once

#include "platform/core/Color.h"
#include "platform/render/SurfaceTexture.h"

#include <memory>
#include <string>

namespace engine
{

enum class BlendMode
{
    Opaque,
    /// Alpha blended, drawn after the opaque world from far to near.
    Transparent,
    /// Adds light (flashes, glows); drawn with the transparent pass.
    Additive
};

/// How a material's surface texture is placed.
enum class TextureMapping
{
    /// By the mesh's texture coordinates, `textureScale` tiles per unit.
    Uv,
    /// Projected along the axis nearest each face's normal, `textureScale` tiles per metre, so
    /// level geometry of any size shares one texel density.
    World
};

/// How a surface looks. Shared by the renderers that use it: a change shows on all of them.
struct Material
{
    std::string name;
    /// Multiplies the vertex colours (with `vertexColors`); alpha is the opacity of blended
    /// materials.
    Color baseColor = Color::White();
    bool vertexColors = true;
    Surface texture = Surface::None;
    TextureMapping mapping = TextureMapping::Uv;
    float textureScale = 1;
    /// 0 leaves the colour flat, 1 applies the texture's full detail.
    float textureStrength = 1;
    /// Light of its own (shop signs, muzzle flashes): added after lighting, not fogged away
    /// as fast as lit colour.
    Color emission = Color::Black();
    float emissionIntensity = 1;
    BlendMode blend = BlendMode::Opaque;
    /// Ignores lights: the colour as it is (with fog).
    bool unlit = false;
    /// Draws back faces too (leaves, cloth, glass panes).
    bool doubleSided = false;
    /// Strength of a small sun highlight (metal, wet surfaces), at the per-pixel levels only.
    float specular = 0;
    /// Strength of an edge light from the sky's ambient colour, strongest where the surface
    /// turns away from the eye: figures stand off a dark ground by night.
    float rim = 0;
    bool fog = true;

    static std::shared_ptr<Material> Make(std::string name, Color color)
    {
        auto m = std::make_shared<Material>();
        m->name = std::move(name);
        m->baseColor = color;
        return m;
    }
};

} // namespace engine
