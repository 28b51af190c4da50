#include "platform/models/MeshBuilder.h"

#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace engine
{
namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

glm::vec3 FaceNormal(glm::vec3 a, glm::vec3 b, glm::vec3 c)
{
    return glm::cross(b - a, c - a);
}
} // namespace

void MeshBuilder::PushTransform(const glm::mat4& m)
{
    m_Stack.push_back(m_Stack.back() * m);
}

void MeshBuilder::PopTransform()
{
    if (m_Stack.size() > 1)
        m_Stack.pop_back();
}

glm::mat4 MeshBuilder::Pose(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale)
{
    return glm::translate(glm::mat4(1), position) * glm::mat4_cast(Transform::EulerToQuat(eulerDegrees)) *
           glm::scale(glm::mat4(1), scale);
}

void MeshBuilder::Emit(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc)
{
    const glm::mat4& m = m_Stack.back();
    glm::vec3 wa = glm::vec3(m * glm::vec4(a, 1)), wb = glm::vec3(m * glm::vec4(b, 1)),
              wc = glm::vec3(m * glm::vec4(c, 1));
    // A mirroring transform turns the winding inside out: turn it back.
    if (glm::determinant(glm::mat3(m)) < 0)
    {
        std::swap(wb, wc);
        std::swap(ub, uc);
    }
    if (m_Target != Target::Low)
    {
        m_Corners.push_back({wa, ua, m_Color});
        m_Corners.push_back({wb, ub, m_Color});
        m_Corners.push_back({wc, uc, m_Color});
    }
    if (m_Target != Target::Detail)
    {
        m_Low.push_back({wa, ua, m_Color});
        m_Low.push_back({wb, ub, m_Color});
        m_Low.push_back({wc, uc, m_Color});
    }
}

void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc)
{
    Emit(a, b, c, ua, ub, uc);
}

void MeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d)
{
    Emit(a, b, c, {0, 0}, {1, 0}, {1, 1});
    Emit(a, c, d, {0, 0}, {1, 1}, {0, 1});
}

void MeshBuilder::ConvexFace(const std::vector<glm::vec3>& p, glm::vec3 inside)
{
    if (p.size() < 3)
        return;
    glm::vec3 center(0);
    for (auto& q : p)
        center += q / static_cast<float>(p.size());
    glm::vec3 n(0);
    for (std::size_t i = 1; i + 1 < p.size(); ++i)
        n += FaceNormal(p[0], p[i], p[i + 1]);
    bool flip = glm::dot(n, center - inside) < 0;
    // Texture coordinates: the face's own plane, in metres.
    glm::vec3 axis = glm::abs(n);
    auto uv = [&](glm::vec3 q)
    {
        if (axis.y >= axis.x && axis.y >= axis.z)
            return glm::vec2(q.x, q.z);
        return axis.x >= axis.z ? glm::vec2(q.z, q.y) : glm::vec2(q.x, q.y);
    };
    for (std::size_t i = 1; i + 1 < p.size(); ++i)
    {
        if (flip)
            Emit(p[0], p[i + 1], p[i], uv(p[0]), uv(p[i + 1]), uv(p[i]));
        else
            Emit(p[0], p[i], p[i + 1], uv(p[0]), uv(p[i]), uv(p[i + 1]));
    }
}

void MeshBuilder::Box(glm::vec3 c, glm::vec3 size, float bevel)
{
    if (bevel <= 0 || m_Target != Target::Both)
    {
        BoxShape(c, size, bevel);
        return;
    }
    {
        Only detail(*this, Target::Detail);
        BoxShape(c, size, bevel);
    }
    Only low(*this, Target::Low);
    BoxShape(c, size, 0);
}

void MeshBuilder::BoxShape(glm::vec3 c, glm::vec3 size, float bevel)
{
    glm::vec3 h = glm::abs(size) * 0.5f;
    float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.95f);
    // Each corner of the box splits into three points, one on each face it touches.
    auto P = [&](int axis, float sx, float sy, float sz)
    {
        glm::vec3 s(sx, sy, sz);
        glm::vec3 q = (h - b) * s;
        q[axis] = h[axis] * s[axis];
        return c + q;
    };
    const float signs[2] = {-1, 1};
    for (int axis = 0; axis < 3; ++axis)
        for (float s : signs)
        {
            // The face: its four corner points on this face.
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::vector<glm::vec3> face;
            for (auto [su, sv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
            {
                glm::vec3 sg(0);
                sg[axis] = s;
                sg[u] = su;
                sg[v] = sv;
                face.push_back(P(axis, sg.x, sg.y, sg.z));
            }
            ConvexFace(face, c);
        }
    if (b <= 0)
        return;
    // Edge bands between neighbouring faces, and a triangle at each corner.
    for (int a0 = 0; a0 < 3; ++a0)
    {
        int a1 = (a0 + 1) % 3, along = (a0 + 2) % 3;
        for (float s0 : signs)
            for (float s1 : signs)
            {
                std::vector<glm::vec3> band;
                for (int k = 0; k < 4; ++k)
                {
                    glm::vec3 sg(0);
                    sg[a0] = s0;
                    sg[a1] = s1;
                    sg[along] = (k == 0 || k == 3) ? -1.0f : 1.0f;
                    band.push_back(P(k < 2 ? a0 : a1, sg.x, sg.y, sg.z));
                }
                ConvexFace(band, c);
            }
    }
    for (float sx : signs)
        for (float sy : signs)
            for (float sz : signs)
                ConvexFace({P(0, sx, sy, sz), P(1, sx, sy, sz), P(2, sx, sy, sz)}, c);
}

void MeshBuilder::Lathe(const std::vector<glm::vec2>& profile, int segments, float startDegrees)
{
    int fewer = std::max(3, segments / 2);
    if (segments < 6 || m_Target != Target::Both)
    {
        LatheShape(profile, segments, startDegrees);
        return;
    }
    {
        Only detail(*this, Target::Detail);
        LatheShape(profile, segments, startDegrees);
    }
    Only low(*this, Target::Low);
    LatheShape(profile, fewer, startDegrees);
}

void MeshBuilder::LatheShape(const std::vector<glm::vec2>& profile, int segments, float startDegrees)
{
    segments = std::max(segments, 3);
    float start = glm::radians(startDegrees);
    auto at = [&](glm::vec2 pr, int s)
    {
        float a = start + 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        return glm::vec3(pr.x * std::cos(a), pr.y, pr.x * std::sin(a));
    };
    float length = 0;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
    {
        glm::vec2 p0 = profile[i], p1 = profile[i + 1];
        float next = length + glm::length(p1 - p0);
        // Outside lies to the right of the profile's direction.
        glm::vec2 t = p1 - p0;
        glm::vec2 out2(t.y, -t.x);
        for (int s = 0; s < segments; ++s)
        {
            glm::vec3 a = at(p0, s), b = at(p0, s + 1), c = at(p1, s + 1), d = at(p1, s);
            float mid = start + 2 * kPi * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
            glm::vec3 expected(out2.x * std::cos(mid), out2.y, out2.x * std::sin(mid));
            float u0 = static_cast<float>(s) / static_cast<float>(segments),
                  u1 = static_cast<float>(s + 1) / static_cast<float>(segments);
            glm::vec2 ua{u0, length}, ub{u1, length}, uc{u1, next}, ud{u0, next};
            auto tri = [&](glm::vec3 x, glm::vec3 y, glm::vec3 z, glm::vec2 ux, glm::vec2 uy, glm::vec2 uz)
            {
                glm::vec3 n = FaceNormal(x, y, z);
                if (glm::dot(n, n) < 1e-14f)
                    return;
                if (glm::dot(n, expected) < 0)
                    Emit(x, z, y, ux, uz, uy);
                else
                    Emit(x, y, z, ux, uy, uz);
            };
            tri(a, b, c, ua, ub, uc);
            tri(a, c, d, ua, uc, ud);
        }
        length = next;
    }
}

void MeshBuilder::Cylinder(float radius, float height, int segments)
{
    Cone(radius, radius, height, segments);
}

void MeshBuilder::Cone(float bottom, float top, float height, int segments)
{
    float h = height * 0.5f;
    Lathe({{0, -h}, {bottom, -h}, {top, h}, {0, h}}, segments);
}

void MeshBuilder::Sphere(float radius, int segments, int rings)
{
    if (m_Target == Target::Both && rings >= 4)
    {
        {
            Only detail(*this, Target::Detail);
            Sphere(radius, segments, rings);
        }
        Only low(*this, Target::Low);
        Sphere(radius, std::max(3, segments / 2), rings / 2);
        return;
    }
    rings = std::max(rings, 2);
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= rings; ++i)
    {
        float a = -kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    profile.front().x = 0;
    profile.back().x = 0;
    Lathe(profile, segments);
}

void MeshBuilder::Capsule(float radius, float height, int segments, int rings)
{
    rings = std::max(rings, 1);
    float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= rings; ++i)
    {
        float a = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::cos(a), -half + radius * std::sin(a)});
    }
    for (int i = 0; i <= rings; ++i)
    {
        float a = kPi * 0.5f * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::cos(a), half + radius * std::sin(a)});
    }
    profile.front().x = 0;
    profile.back().x = 0;
    Lathe(profile, segments);
}

namespace
{
/// The contour moved `d` to the left of its direction (into the material of a
/// counter-clockwise outer contour or a clockwise hole), mitred at the corners.
std::vector<glm::vec2> Inset(const std::vector<glm::vec2>& c, float d)
{
    std::vector<glm::vec2> out(c.size());
    std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        glm::vec2 prev = c[(i + n - 1) % n], p = c[i], next = c[(i + 1) % n];
        glm::vec2 d0 = glm::normalize(p - prev), d1 = glm::normalize(next - p);
        glm::vec2 n0(-d0.y, d0.x), n1(-d1.y, d1.x);
        glm::vec2 m = n0 + n1;
        m = glm::dot(m, m) < 1e-8f ? n0 : glm::normalize(m);
        out[i] = p + m * (d / std::max(glm::dot(m, n0), 0.35f));
    }
    return out;
}

std::vector<glm::vec2> Clean(const std::vector<glm::vec2>& c)
{
    // Drop repeated points, which have no direction.
    std::vector<glm::vec2> out;
    for (auto& p : c)
        if (out.empty() || glm::length(p - out.back()) > 1e-6f)
            out.push_back(p);
    while (out.size() > 1 && glm::length(out.front() - out.back()) <= 1e-6f)
        out.pop_back();
    return out;
}
} // namespace

void MeshBuilder::Extrude(const Outline& source, float depth, float bevel)
{
    if (bevel <= 0 || m_Target != Target::Both)
    {
        ExtrudeShape(source, depth, bevel);
        return;
    }
    {
        Only detail(*this, Target::Detail);
        ExtrudeShape(source, depth, bevel);
    }
    Only low(*this, Target::Low);
    ExtrudeShape(source, depth, 0);
}

void MeshBuilder::ExtrudeShape(const Outline& source, float depth, float bevel)
{
    // Outer counter-clockwise, holes clockwise: the material is then left of every edge.
    std::vector<std::vector<glm::vec2>> contours;
    contours.push_back(Clean(source.outer));
    if (contours[0].size() < 3)
        return;
    if (SignedArea(contours[0]) < 0)
        std::reverse(contours[0].begin(), contours[0].end());
    for (const auto& h : source.holes)
    {
        auto hole = Clean(h);
        if (hole.size() < 3)
            continue;
        if (SignedArea(hole) > 0)
            std::reverse(hole.begin(), hole.end());
        contours.push_back(std::move(hole));
    }
    float half = depth * 0.5f;
    float b = std::clamp(bevel, 0.0f, half * 0.9f);
    std::vector<std::vector<glm::vec2>> faces;
    faces.reserve(contours.size());
    for (auto& c : contours)
        faces.push_back(b > 0 ? Inset(c, b) : c);

    // Front (-Z) and back (+Z) faces from the inset contours.
    Outline flat;
    flat.outer = faces[0];
    flat.holes.assign(faces.begin() + 1, faces.end());
    std::vector<glm::vec2> all;
    for (auto& f : faces)
        all.insert(all.end(), f.begin(), f.end());
    auto tris = Triangulate(flat);
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
    {
        glm::vec2 a = all[tris[i]], bb = all[tris[i + 1]], c = all[tris[i + 2]];
        // Counter-clockwise in XY: its normal cross(b - a, c - a) is +Z.
        Emit({a, half}, {bb, half}, {c, half}, a, bb, c);
        Emit({a, -half}, {c, -half}, {bb, -half}, a, c, bb);
    }
    // Walls, and the bevel bands between them and the faces.
    for (std::size_t k = 0; k < contours.size(); ++k)
    {
        const auto& c = contours[k];
        const auto& f = faces[k];
        std::size_t n = c.size();
        float run = 0;
        for (std::size_t i = 0; i < n; ++i)
        {
            std::size_t j = (i + 1) % n;
            glm::vec2 e = c[j] - c[i];
            float next = run + glm::length(e);
            glm::vec3 out(e.y, -e.x, 0);
            auto quad = [&](glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, glm::vec3 expected,
                            float v0, float v1)
            {
                glm::vec2 u0{run, v0}, u1{next, v0}, u2{next, v1}, u3{run, v1};
                glm::vec3 nrm = FaceNormal(p0, p1, p2) + FaceNormal(p0, p2, p3);
                if (glm::dot(nrm, expected) < 0)
                {
                    Emit(p0, p2, p1, u0, u2, u1);
                    Emit(p0, p3, p2, u0, u3, u2);
                }
                else
                {
                    Emit(p0, p1, p2, u0, u1, u2);
                    Emit(p0, p2, p3, u0, u2, u3);
                }
            };
            float inner = half - b;
            quad({c[i], -inner}, {c[j], -inner}, {c[j], inner}, {c[i], inner}, out, -inner, inner);
            if (b > 0)
            {
                glm::vec3 o = glm::normalize(out);
                quad({f[i], -half}, {f[j], -half}, {c[j], -inner}, {c[i], -inner}, o + glm::vec3(0, 0, -1),
                     -half, -inner);
                quad({c[i], inner}, {c[j], inner}, {f[j], half}, {f[i], half}, o + glm::vec3(0, 0, 1), inner,
                     half);
            }
            run = next;
        }
    }
}

void MeshBuilder::Plane(glm::vec2 size, int cellsX, int cellsZ)
{
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    glm::vec2 cell = size / glm::vec2(cellsX, cellsZ);
    glm::vec2 origin = -size * 0.5f;
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x)
        {
            glm::vec2 a = origin + cell * glm::vec2(x, z), b = a + cell;
            // Seen from above (looking down -Y, +X right, +Z up the screen) these wind clockwise.
            glm::vec3 p0{a.x, 0, a.y}, p1{a.x, 0, b.y}, p2{b.x, 0, b.y}, p3{b.x, 0, a.y};
            Emit(p0, p1, p2, {a.x, a.y}, {a.x, b.y}, {b.x, b.y});
            Emit(p0, p2, p3, {a.x, a.y}, {b.x, b.y}, {b.x, a.y});
        }
}

void MeshBuilder::Append(const MeshBuilder& other, const glm::mat4& m)
{
    PushTransform(m);
    Color saved = m_Color;
    for (Target t : {Target::Detail, Target::Low})
    {
        if (m_Target != Target::Both && m_Target != t)
            continue;
        Only only(*this, t);
        const auto& src = t == Target::Detail ? other.m_Corners : other.m_Low;
        for (std::size_t i = 0; i + 2 < src.size(); i += 3)
        {
            m_Color = src[i].color;
            Emit(src[i].position, src[i + 1].position, src[i + 2].position, src[i].uv, src[i + 1].uv,
                 src[i + 2].uv);
        }
    }
    m_Color = saved;
    PopTransform();
}

std::shared_ptr<Mesh> MeshBuilder::Build(float creaseDegrees) const
{
    return BuildFrom(m_Corners, creaseDegrees);
}

std::shared_ptr<Mesh> MeshBuilder::BuildLowDetail(float creaseDegrees) const
{
    return BuildFrom(m_Low, creaseDegrees);
}

std::shared_ptr<Mesh> MeshBuilder::BuildFrom(const std::vector<Corner>& corners, float creaseDegrees)
{
    auto mesh = std::make_shared<Mesh>();
    std::size_t triangles = corners.size() / 3;
    std::vector<glm::vec3> faceNormals(triangles);
    std::vector<bool> valid(triangles);
    for (std::size_t t = 0; t < triangles; ++t)
    {
        glm::vec3 n =
            FaceNormal(corners[t * 3].position, corners[t * 3 + 1].position, corners[t * 3 + 2].position);
        valid[t] = glm::dot(n, n) > 1e-16f;
        faceNormals[t] = n;
    }
    // Weld corners by position to find the faces that meet at each point.
    auto key = [](const glm::vec3& p)
    {
        auto q = [](float v) { return static_cast<long long>(std::llround(static_cast<double>(v) * 1e5)); };
        return std::tuple{q(p.x), q(p.y), q(p.z)};
    };
    std::map<std::tuple<long long, long long, long long>, int> welded;
    std::vector<int> cornerPoint(corners.size());
    std::vector<std::vector<std::size_t>> pointFaces;
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        if (!valid[i / 3])
            continue;
        auto [it, added] = welded.try_emplace(key(corners[i].position), static_cast<int>(pointFaces.size()));
        if (added)
            pointFaces.emplace_back();
        cornerPoint[i] = it->second;
        pointFaces[static_cast<std::size_t>(it->second)].push_back(i / 3);
    }
    float cosCrease = std::cos(glm::radians(std::clamp(creaseDegrees, 0.0f, 180.0f)));
    using VertexKey = std::tuple<int, int, int, int, std::uint32_t, long long, long long>;
    std::map<VertexKey, std::uint32_t> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        std::size_t t = i / 3;
        if (!valid[t])
            continue;
        glm::vec3 own = glm::normalize(faceNormals[t]);
        glm::vec3 n(0);
        if (creaseDegrees <= 0)
            n = own;
        else
            for (std::size_t other : pointFaces[static_cast<std::size_t>(cornerPoint[i])])
                if (glm::dot(glm::normalize(faceNormals[other]), own) >= cosCrease - 1e-5f)
                    n += faceNormals[other];
        n = glm::dot(n, n) > 0 ? glm::normalize(n) : own;
        const Corner& c = corners[i];
        auto qn = [](float v) { return static_cast<int>(std::lround(v * 1000)); };
        auto qu = [](float v) { return static_cast<long long>(std::llround(static_cast<double>(v) * 1e4)); };
        VertexKey k{cornerPoint[i], qn(n.x), qn(n.y), qn(n.z), c.color.Packed(), qu(c.uv.x), qu(c.uv.y)};
        auto [it, added] = vertices.try_emplace(k, static_cast<std::uint32_t>(mesh->positions.size()));
        if (added)
        {
            mesh->positions.push_back(c.position);
            mesh->normals.push_back(n);
            mesh->colors.push_back(c.color);
            mesh->uvs.push_back(c.uv);
        }
        mesh->indices.push_back(it->second);
    }
    mesh->Changed();
    return mesh;
}

} // namespace engine
