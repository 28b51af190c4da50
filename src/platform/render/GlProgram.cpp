/*
 * Builds a GLES 3 program from two shader sources and a list of defines, then looks up every known
 * uniform once so that drawing can use stored locations. Construction needs a current GL context
 * and either yields a linked program or throws with the driver's log, deleting the GL objects it
 * made. It also leaves the new program in use.
 */
#include "platform/render/GlProgram.h"

#include "platform/core/Errors.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine
{
namespace
{
// Indexed by the Uniform enum, so the order must match it; the assertion below checks only the
// count.
constexpr const char* kUniformNames[] = {
    "u_model",          "u_normalMatrix", "u_viewProj",     "u_invViewProj",
    "u_cameraPos",      "u_sunDir",       "u_sunColor",     "u_ambientSky",
    "u_ambientGround",  "u_skyZenith",    "u_skyHorizon",   "u_skyGround",
    "u_skyParams",      "u_sunGlow",      "u_fogParams",    "u_fogHeight",
    "u_pointCount",     "u_pointPos",     "u_pointColor",   "u_baseColor",
    "u_useVertexColor", "u_texScale",     "u_texStrength",  "u_emission",
    "u_specular",       "u_rim",          "u_fogOn",        "u_texture",
    "u_shadowMap",      "u_shadowMatrix", "u_shadowParams", "u_texel",
    "u_tint",           "u_figureRim",    "u_figureFloor"};
static_assert(sizeof(kUniformNames) / sizeof(kUniformNames[0]) == static_cast<int>(Uniform::Count));

GLuint Compile(GLenum type, const std::string& source)
{
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw Exception(fmt::format("A scene shader does not compile: {}", log));
    }
    return shader;
}
} // namespace

GlProgram::GlProgram(const std::string& vertex, const std::string& fragment,
                     const std::vector<std::string>& defines)
{
    // The version directive must come first in a shader, so the defines follow it and the sources
    // must not carry their own.
    std::string header = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (const auto& d : defines)
        header += "#define " + d + "\n";
    GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex);
    GLuint fs = 0;
    try
    {
        fs = Compile(GL_FRAGMENT_SHADER, header + fragment);
    }
    catch (...)
    {
        // The vertex shader is a bare handle that nothing else would release if the fragment
        // shader fails to compile.
        glDeleteShader(vs);
        throw;
    }
    m_Program = glCreateProgram();
    glAttachShader(m_Program, vs);
    glAttachShader(m_Program, fs);
    glLinkProgram(m_Program);
    // Shaders still attached are only marked for deletion here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        char log[2048] = {};
        glGetProgramInfoLog(m_Program, sizeof log, nullptr, log);
        // A constructor that throws never reaches its destructor, so the program is deleted here.
        glDeleteProgram(m_Program);
        throw Exception(fmt::format("A scene shader does not link: {}", log));
    }
    // A uniform the linked program does not use gets location -1.
    for (int i = 0; i < static_cast<int>(Uniform::Count); ++i)
        m_Locations[i] = glGetUniformLocation(m_Program, kUniformNames[i]);
    // glUniform1i writes to the program in use, so this must precede the sampler setup.
    glUseProgram(m_Program);
    // Fixes the samplers once: the texture reads from unit 0 and the shadow map from unit 1, where
    // drawing code must bind them.
    if (int t = Location(Uniform::Texture); t >= 0)
        glUniform1i(t, 0);
    if (int s = Location(Uniform::ShadowMap); s >= 0)
        glUniform1i(s, 1);
}

GlProgram::~GlProgram()
{
    if (m_Program)
        glDeleteProgram(m_Program);
}

void GlProgram::Use() const
{
    glUseProgram(m_Program);
}

} // namespace engine
