/*
 * Holds the GLSL ES 3.0 sources of the scene's passes as strings that are not complete programs by
 * themselves. A version line has to come first, then the defines that pick a variant, and
 * kEnvironment before the surface, sky and quad sources that use its uniforms and functions. Both
 * stages of a surface program need the same PIXEL_LIGHTING setting, because it decides which
 * values pass between them. Sky and fog colour come from the same SkyColor, so distant geometry
 * fades into the sky behind it.
 */
#include "platform/render/SceneShaders.h"

namespace engine::shaders
{

// u_sunDir points away from the sun, hence the minus signs. Below the horizon SkyColor reaches the
// ground colour already at d.y = -0.2. In FogAmount, a and b are the exponents at both ends of the
// line: 0 and 1 give a mean density of 0.63, and nearly equal ones use the midpoint to avoid 0/0.
// The distance fade can only add fog, making it full at the fade end. In Lighting, `shadow` dims
// the sun alone; a point light is cut to nothing at its range, and its falloff is 0.56 at half of
// it.
const char* const kEnvironment = R"(
uniform vec3 u_cameraPos;
uniform vec3 u_sunDir;
uniform vec3 u_sunColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
// What materials with a rim (the figures) get on dark maps: the edge light's colour, and the
// least light that they are lit by, so that a zombie stands off a night street.
uniform vec3 u_figureRim;
uniform vec3 u_figureFloor;
uniform vec3 u_skyZenith;
uniform vec3 u_skyHorizon;
uniform vec3 u_skyGround;
uniform vec4 u_skyParams; // gradient power, glow strength, cosine of the sun's radius, disc on
uniform vec3 u_sunGlow;
uniform vec3 u_fogParams; // exponential factor, fade start, fade end
uniform vec2 u_fogHeight; // height of full density, thinning per metre above it
uniform int u_pointCount;
uniform vec4 u_pointPos[4]; // position, 1 / range
uniform vec3 u_pointColor[4];

vec3 SkyColor(vec3 d, bool disc)
{
    vec3 c;
    if (d.y >= 0.0)
        c = mix(u_skyHorizon, u_skyZenith, pow(d.y, u_skyParams.x));
    else
        c = mix(u_skyHorizon, u_skyGround, pow(min(-d.y * 5.0, 1.0), 0.6));
    float s = max(dot(d, -u_sunDir), 0.0);
    c += u_sunGlow * u_skyParams.y * (pow(s, 6.0) * 0.6 + pow(s, 48.0) * 0.6);
    if (disc && u_skyParams.w > 0.5)
    {
        // The disc: brightest in the middle, darker and warmer towards its limb, its rim soft;
        // a tight halo round it. Angles from the chord, which stays exact near the sun.
        float r = sqrt(max(2.0 * (1.0 - s), 0.0) / max(2.0 * (1.0 - u_skyParams.z), 1e-8));
        c += u_sunGlow * (u_skyParams.y * 0.35 * exp(-r * 0.8));
        float limb = sqrt(max(1.0 - r * r, 0.0));
        vec3 face = mix(u_sunGlow * 0.6 + vec3(0.45, 0.3, 0.15), vec3(1.0, 0.96, 0.84), limb);
        c = mix(c, face, 1.0 - smoothstep(0.88, 1.04, r));
    }
    return c;
}

// The fog between the eye and a point `dist` away and `rise` above it. The density thins
// exponentially above u_fogHeight.x; the mean density along the line of sight scales the
// distance.
float FogAmount(float dist, float rise)
{
    float mean = 1.0;
    if (u_fogHeight.y > 0.0)
    {
        float a = max(u_cameraPos.y - u_fogHeight.x, 0.0) * u_fogHeight.y;
        float b = max(u_cameraPos.y + rise - u_fogHeight.x, 0.0) * u_fogHeight.y;
        mean = abs(b - a) > 1e-3 ? (exp(-a) - exp(-b)) / (b - a) : exp(-0.5 * (a + b));
    }
    float x = u_fogParams.x * dist * mean;
    return clamp(max(1.0 - exp(-x * x), smoothstep(u_fogParams.y, u_fogParams.z, dist)), 0.0, 1.0);
}

vec3 Lighting(vec3 n, vec3 p, float ao, float shadow)
{
    float ndl = max(dot(n, -u_sunDir), 0.0);
    vec3 light = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5) * ao;
    light += u_sunColor * (ndl * shadow * (0.5 + 0.5 * ao));
    for (int i = 0; i < 4; ++i)
    {
        if (i >= u_pointCount)
            break;
        vec3 l = u_pointPos[i].xyz - p;
        float d2 = dot(l, l);
        float a = clamp(1.0 - d2 * u_pointPos[i].w * u_pointPos[i].w, 0.0, 1.0);
        light += u_pointColor[i] * (a * a * max(dot(n, l * inversesqrt(d2 + 1e-4)), 0.0) * (0.4 + 0.6 * ao));
    }
    return light;
}
)";

// Without PIXEL_LIGHTING, light and fog are worked out here per vertex, with the shadow fixed at
// 1, so that path shows no shadow map. The alpha of a_color is ambient occlusion, not opacity, and
// counts even when u_useVertexColor is 0. WORLD_MAPPING projects the texture along the normal's
// largest axis, so a floor uses world x and z and the pattern runs on across neighbouring objects.
// The rim grows with the cube of the turn away from the eye: 1 at the silhouette, 0.125 where the
// cosine is 0.5.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProj;
uniform vec4 u_baseColor;
uniform float u_useVertexColor;
uniform float u_texScale;
uniform float u_rim;
out vec2 v_uv;
#ifdef PIXEL_LIGHTING
out vec4 v_color;
out vec3 v_worldPos;
out vec3 v_normal;
#else
// Lit colour and fog amount, and the fog's colour (which changes slowly across the view).
out vec4 v_lit;
out vec3 v_fogColor;
#endif
void main()
{
    vec4 world = u_model * vec4(a_position, 1.0);
    vec3 n = normalize(u_normalMatrix * a_normal);
    vec3 albedo = mix(vec3(1.0), a_color.rgb, u_useVertexColor) * u_baseColor.rgb;

#ifdef WORLD_MAPPING
    vec3 an = abs(n);
    vec2 st = an.y >= an.x && an.y >= an.z ? world.xz : (an.x >= an.z ? world.zy : world.xy);
    v_uv = st * u_texScale;
#else
    v_uv = a_uv * u_texScale;
#endif
#ifdef PIXEL_LIGHTING
    v_color = vec4(albedo, a_color.a);
    v_worldPos = world.xyz;
    v_normal = n;
#else
    vec3 toP = world.xyz - u_cameraPos;
    float d = length(toP);
    v_fogColor = SkyColor(toP / max(d, 1e-4), false);
#ifdef UNLIT
    v_lit = vec4(albedo, FogAmount(d, toP.y));
#else
    vec3 light = Lighting(n, world.xyz, a_color.a, 1.0);
    if (u_rim > 0.0)
        light = max(light, u_figureFloor);
    v_lit = vec4(albedo * light, FogAmount(d, toP.y));
    if (u_rim > 0.0)
        v_lit.rgb += u_figureRim * (u_rim * pow(1.0 - max(dot(n, -toP / max(d, 1e-4)), 0.0), 3.0));
#endif
#endif
    gl_Position = u_viewProj * world;
}
)";

// The detail texture is doubled, so a value of 0.5 leaves the colour unchanged, and darker or
// lighter texels shade it either way. ShadowAt moves the point along its normal before the lookup,
// counts everything outside the map as lit, and fades to lit with distance, so the map's end shows
// no edge. Surfaces turned away from the sun skip the lookup, as they get no diffuse sunlight
// anyway. Back faces flip the normal to be lit from the side that is seen. Additive surfaces are
// dimmed by fog instead of mixed with its colour, since what lies behind them already carries it.
const char* const kSurfaceFragment = R"(
in vec2 v_uv;
#ifdef PIXEL_LIGHTING
in vec4 v_color;
in vec3 v_worldPos;
in vec3 v_normal;
#else
in vec4 v_lit;
in vec3 v_fogColor;
#endif
uniform vec4 u_baseColor;
uniform vec3 u_emission;
uniform float u_texStrength;
uniform float u_specular;
uniform float u_rim;
uniform float u_fogOn;
uniform sampler2D u_texture;
#ifdef SHADOWS
uniform highp sampler2DShadow u_shadowMap;
uniform mat4 u_shadowMatrix;
uniform vec4 u_shadowParams; // texel size, normal offset, fade start, fade end

float ShadowAt(vec3 p, vec3 n, float dist)
{
    vec4 s = u_shadowMatrix * vec4(p + n * u_shadowParams.y, 1.0);
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0)
        return 1.0;
#ifdef SOFT_SHADOWS
    // Four filtered taps: a wider, softer edge.
    float t = u_shadowParams.x;
    float lit = texture(u_shadowMap, vec3(s.xy + vec2(-0.6, -0.6) * t, s.z));
    lit += texture(u_shadowMap, vec3(s.xy + vec2(0.6, -0.6) * t, s.z));
    lit += texture(u_shadowMap, vec3(s.xy + vec2(-0.6, 0.6) * t, s.z));
    lit += texture(u_shadowMap, vec3(s.xy + vec2(0.6, 0.6) * t, s.z));
    lit *= 0.25;
#else
    float lit = texture(u_shadowMap, s.xyz);
#endif
    return mix(lit, 1.0, smoothstep(u_shadowParams.z, u_shadowParams.w, dist));
}
#endif
out vec4 o_color;
void main()
{
#ifdef TEXTURED
    vec3 detail = mix(vec3(1.0), texture(u_texture, v_uv).rgb * 2.0, u_texStrength);
#else
    vec3 detail = vec3(1.0);
#endif
#ifdef PIXEL_LIGHTING
    vec3 albedo = v_color.rgb * detail;
    vec3 toP = v_worldPos - u_cameraPos;
    float dist = length(toP);
    vec3 view = toP / max(dist, 1e-4);
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing)
        n = -n;
#ifdef UNLIT
    vec3 col = albedo + u_emission;
#else
    float shadow = 1.0;
#ifdef SHADOWS
    if (dot(n, u_sunDir) < 0.0)
        shadow = ShadowAt(v_worldPos, n, dist);
#endif
    vec3 light = Lighting(n, v_worldPos, v_color.a, shadow);
    if (u_rim > 0.0)
        light = max(light, u_figureFloor);
    vec3 col = albedo * light + u_emission;
    if (u_specular > 0.0)
    {
        vec3 h = normalize(-view - u_sunDir);
        col += u_sunColor * (u_specular * pow(max(dot(n, h), 0.0), 24.0) * shadow);
    }
    if (u_rim > 0.0)
        col += u_figureRim * (u_rim * pow(1.0 - max(dot(n, -view), 0.0), 3.0));
#endif
    vec4 fog = vec4(SkyColor(view, false), FogAmount(dist, toP.y));
#else
    vec3 col = v_lit.rgb * detail + u_emission;
    vec4 fog = vec4(v_fogColor, v_lit.a);
#endif
    float f = fog.a * u_fogOn;
#ifdef ADDITIVE
    o_color = vec4(col * (1.0 - f), u_baseColor.a);
#else
    o_color = vec4(mix(col, fog.rgb, f), u_baseColor.a);
#endif
}
)";

// Reads only the position, at the same location as the surface shader, so the same vertex arrays
// serve both. For the shadow map, u_viewProj holds the sun's matrix instead of the camera's.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_viewProj;
void main()
{
    gl_Position = u_viewProj * (u_model * vec4(a_position, 1.0));
}
)";

// Empty because the depth is written without it, but OpenGL ES needs a fragment shader to link a
// program.
const char* const kDepthFragment = R"(
void main()
{
}
)";

// Makes one triangle from the vertex index, without any vertex buffer: indices 0, 1 and 2 give
// (-1,-1), (3,-1) and (-1,3), which covers the whole screen. Its depth is exactly the far plane,
// so the depth test must accept equal values for the sky to show over a cleared buffer. The
// unprojected point is used as a direction, so u_invViewProj must come from a view without the
// camera's translation.
const char* const kSkyVertex = R"(
uniform mat4 u_invViewProj;
out vec3 v_dir;
void main()
{
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(p, 1.0, 1.0);
    vec4 w = u_invViewProj * vec4(p, 1.0, 1.0);
    v_dir = w.xyz / w.w;
}
)";

// The one caller that asks for the sun's disc; fog colours leave it out, so that no disc is
// printed onto fogged geometry. The direction is normalized per pixel, since interpolation does
// not keep its length.
const char* const kSkyFragment = R"(
in vec3 v_dir;
out vec4 o_color;
void main()
{
    o_color = vec4(SkyColor(normalize(v_dir), true), 1.0);
}
)";

// Shared by particles, text and blobs. Corners arrive in world space, so there is no model matrix.
// Fog is worked out per corner and interpolated, which suits small quads. The last two values of
// a_uv are the particle's softness and noise offset; text and blobs pass 0.
const char* const kQuadVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec4 a_uv; // texture coordinates, then two per-quad parameters
uniform mat4 u_viewProj;
out vec4 v_color;
out vec4 v_uv;
out vec4 v_fog;
void main()
{
    v_color = a_color;
    v_uv = a_uv;
    vec3 toP = a_position - u_cameraPos;
    float d = length(toP);
    v_fog = vec4(SkyColor(toP / max(d, 1e-4), false), FogAmount(d, toP.y));
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

// Particles: a disc, soft towards its rim by the first parameter, broken up by noise when the
// second is set.
const char* const kParticleFragment = R"(
in vec4 v_color;
in vec4 v_uv;
in vec4 v_fog;
uniform sampler2D u_texture;
uniform float u_fogOn;
out vec4 o_color;
void main()
{
    float d = length(v_uv.xy * 2.0 - 1.0);
    float a = clamp((1.0 - d) / max(v_uv.z, 0.02), 0.0, 1.0);
    a = a * a * (3.0 - 2.0 * a);
    if (v_uv.w > 0.0)
        a *= clamp(texture(u_texture, v_uv.xy * 0.5 + v_uv.w).r * 2.4 - 0.3, 0.0, 1.0);
    float f = v_fog.a * u_fogOn;
#ifdef ADDITIVE
    o_color = vec4(v_color.rgb * (a * v_color.a * (1.0 - f)), 1.0);
#else
    o_color = vec4(mix(v_color.rgb, v_fog.rgb, f), v_color.a * a);
#endif
}
)";

// The glyph page has a single channel, read from red as coverage. Coverage scales only the alpha,
// while fog changes only the colour, so distant text keeps its opacity and takes on the fog's
// colour.
const char* const kTextFragment = R"(
in vec4 v_color;
in vec4 v_uv;
in vec4 v_fog;
uniform sampler2D u_texture;
uniform float u_fogOn;
out vec4 o_color;
void main()
{
    float coverage = texture(u_texture, v_uv.xy).r;
    o_color = vec4(mix(v_color.rgb, v_fog.rgb, v_fog.a * u_fogOn), v_color.a * coverage);
}
)";

// Full strength up to 0.3 of the radius, half at 0.65 and nothing from 1 outwards, so the quad's
// corners stay invisible. Fog lowers the alpha instead of tinting the colour, because a shadow
// should vanish in fog rather than turn into a patch of it. u_fogOn plays no part here.
const char* const kBlobFragment = R"(
in vec4 v_color;
in vec4 v_uv;
in vec4 v_fog;
uniform vec3 u_tint;
out vec4 o_color;
void main()
{
    float d = length(v_uv.xy * 2.0 - 1.0);
    float a = 1.0 - smoothstep(0.3, 1.0, d);
    o_color = vec4(u_tint, a * v_color.a * (1.0 - v_fog.a));
}
)";

// The same screen-covering triangle as the sky's. Its texture coordinates run from 0 to 2, so the
// part on screen gets exactly 0 to 1.
const char* const kPostVertex = R"(
out vec2 v_uv;
void main()
{
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// FXAA: finds edges by the luma of the four diagonal neighbours, then blends along the edge
// with two and four samples, keeping the wider blend unless it leaves the local luma range.
const char* const kPostFragment = R"(
in vec2 v_uv;
uniform sampler2D u_texture;
uniform vec2 u_texel;
out vec4 o_color;
float Luma(vec3 c)
{
    return dot(c, vec3(0.299, 0.587, 0.114));
}
void main()
{
    vec3 m = texture(u_texture, v_uv).rgb;
#ifdef FXAA
    float lm = Luma(m);
    float nw = Luma(texture(u_texture, v_uv + vec2(-1.0, -1.0) * u_texel).rgb);
    float ne = Luma(texture(u_texture, v_uv + vec2(1.0, -1.0) * u_texel).rgb);
    float sw = Luma(texture(u_texture, v_uv + vec2(-1.0, 1.0) * u_texel).rgb);
    float se = Luma(texture(u_texture, v_uv + vec2(1.0, 1.0) * u_texel).rgb);
    float lo = min(lm, min(min(nw, ne), min(sw, se)));
    float hi = max(lm, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.04, hi * 0.12))
    {
        o_color = vec4(m, 1.0);
        return;
    }
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * u_texel;
    vec3 a = 0.5 * (texture(u_texture, v_uv - dir / 6.0).rgb + texture(u_texture, v_uv + dir / 6.0).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(u_texture, v_uv - dir * 0.5).rgb + texture(u_texture, v_uv + dir * 0.5).rgb);
    float lb = Luma(b);
    o_color = vec4(lb < lo || lb > hi ? a : b, 1.0);
#else
    o_color = vec4(m, 1.0);
#endif
}
)";

} // namespace engine::shaders
