#pragma once

#include "platform/core/Color.h"
#include "platform/models/Triangulate.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine
{

class Mesh;

/// Builds a low-poly mesh from shapes: bevelled boxes, lathed profiles (cylinders, cones,
/// spheres, capsules), extruded outlines with holes, and plain triangles. Each shape takes the
/// current colour and the current transform (so a part's pieces are placed inside it). The
/// normals come at `Build`: faces meeting at less than the crease angle share them (smooth),
/// sharper edges stay hard (the faceted look). Each shape is also recorded in a low-detail
/// version for distant copies (no bevels, half the segments round curves): `BuildLowDetail`.
/// Works without a drawing context.
class MeshBuilder
{
public:
    struct Corner
    {
        glm::vec3 position;
        glm::vec2 uv;
        Color color;
    };

    void SetColor(Color color) { m_Color = color; }
    Color CurrentColor() const { return m_Color; }
    /// Multiplies `m` onto the transform for what follows, until the matching `PopTransform`.
    void PushTransform(const glm::mat4& m);
    void PopTransform();
    /// Position, Euler degrees (applied Z, X, Y like transforms) and scale as a matrix.
    static glm::mat4 Pose(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0),
                          glm::vec3 scale = glm::vec3(1));

    /// A triangle whose front (normal `cross(b - a, c - a)`) faces the viewer when it winds
    /// clockwise on screen.
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua = {}, glm::vec2 ub = {},
                  glm::vec2 uc = {});
    /// Two triangles a-b-c and a-c-d.
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
    /// A box of `size` around `center` with its edges cut at 45° by `bevel`.
    void Box(glm::vec3 center, glm::vec3 size, float bevel = 0);
    /// Turns a profile of (radius, height) points about +Y in `segments` steps. Go from the
    /// bottom, round the outside, to the top: radius 0 at either end closes it.
    void Lathe(const std::vector<glm::vec2>& profile, int segments, float startDegrees = 0);
    /// Along Y, centred on the origin, capped.
    void Cylinder(float radius, float height, int segments);
    /// Along Y from radius `bottom` at -height/2 to `top` at +height/2, capped.
    void Cone(float bottom, float top, float height, int segments);
    void Sphere(float radius, int segments, int rings);
    /// Along Y, `height` from end to end (at least two radii).
    void Capsule(float radius, float height, int segments, int rings);
    /// The outline (in XY) made solid from z = -depth/2 to +depth/2, its rims cut by `bevel`.
    void Extrude(const Outline& outline, float depth, float bevel = 0);
    /// A flat rectangle facing +Y, centred on the origin, split into cells so that per-vertex
    /// lighting and fog have vertices to work with across large ground.
    void Plane(glm::vec2 size, int cellsX, int cellsZ);
    /// Everything of `other`, moved by `m` (and the current transform).
    void Append(const MeshBuilder& other, const glm::mat4& m = glm::mat4(1));

    bool Empty() const { return m_Corners.empty(); }
    int LowDetailTriangleCount() const { return static_cast<int>(m_Low.size() / 3); }
    int TriangleCount() const { return static_cast<int>(m_Corners.size() / 3); }
    const std::vector<Corner>& Corners() const { return m_Corners; }

    /// The mesh, with normals shared across edges flatter than `creaseDegrees` (0: flat faces,
    /// 180: all smooth).
    std::shared_ptr<Mesh> Build(float creaseDegrees = 30) const;
    /// The low-detail version of the same shapes.
    std::shared_ptr<Mesh> BuildLowDetail(float creaseDegrees = 30) const;

private:
    enum class Target
    {
        Both,
        Detail,
        Low
    };
    /// Sends what is emitted to one version only until the scope ends.
    struct Only
    {
        MeshBuilder& builder;
        Target saved;
        Only(MeshBuilder& b, Target t) : builder(b), saved(b.m_Target) { b.m_Target = t; }
        ~Only() { builder.m_Target = saved; }
    };
    void BoxShape(glm::vec3 center, glm::vec3 size, float bevel);
    void LatheShape(const std::vector<glm::vec2>& profile, int segments, float startDegrees);
    void ExtrudeShape(const Outline& outline, float depth, float bevel);
    static std::shared_ptr<Mesh> BuildFrom(const std::vector<Corner>& corners, float creaseDegrees);

    /// A convex polygon of a convex solid around `inside`, wound to face away from it.
    void ConvexFace(const std::vector<glm::vec3>& points, glm::vec3 inside);
    void Emit(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc);

    std::vector<Corner> m_Corners;
    std::vector<Corner> m_Low;
    Target m_Target = Target::Both;
    Color m_Color = Color::White();
    std::vector<glm::mat4> m_Stack{glm::mat4(1)};
};

} // namespace engine
