#pragma once

#include <string>
#include <vector>

namespace engine
{

/// The uniforms of the scene's shaders, looked up once when a program links.
enum class Uniform
{
    Model,
    NormalMatrix,
    ViewProj,
    InvViewProj,
    CameraPos,
    SunDir,
    SunColor,
    AmbientSky,
    AmbientGround,
    SkyZenith,
    SkyHorizon,
    SkyGround,
    SkyParams,
    SunGlow,
    FogParams,
    FogHeight,
    PointCount,
    PointPos,
    PointColor,
    BaseColor,
    UseVertexColor,
    TexScale,
    TexStrength,
    Emission,
    Specular,
    Rim,
    FogOn,
    Texture,
    ShadowMap,
    ShadowMatrix,
    ShadowParams,
    Texel,
    Tint,
    FigureRim,
    FigureFloor,
    Count
};

/// A linked vertex and fragment shader pair, built with a list of `#define`s. Needs a current
/// context for its whole life. Throws `Exception` with the compiler's log when a stage fails.
class GlProgram
{
public:
    GlProgram(const std::string& vertex, const std::string& fragment,
              const std::vector<std::string>& defines);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned Handle() const { return m_Program; }
    int Location(Uniform u) const { return m_Locations[static_cast<int>(u)]; }
    void Use() const;

    /// The frame and camera whose shared uniforms were last set on this program.
    int setFor = -1;

private:
    unsigned m_Program = 0;
    int m_Locations[static_cast<int>(Uniform::Count)];
};

} // namespace engine
