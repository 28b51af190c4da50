/*
 * Checks the modelling code by measuring what it produces. Built shapes go through Check, which
 * tests that the surface is closed and adds up its volume for comparison with a hand-worked
 * figure. Outlines are triangulated and their areas summed, and vertex counts show where normals
 * are split or shared. The last test follows a small table from parts through Finish to objects in
 * a scene.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/models/MeshBuilder.h"
#include "platform/models/Model.h"
#include "platform/models/Triangulate.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace engine;

namespace
{
/// Whether every edge of the mesh (by position) is met once in each direction, so the surface
/// is closed and consistently wound; and the volume it encloses (positive when its faces point
/// out).
struct Solid
{
    // Starts true, so a mesh without triangles counts as closed with volume 0; the volume
    // comparison is what turns that away.
    bool closed = true;
    float volume = 0;
};

// The volume is a sum of signed tetrahedra from the origin to each triangle. On a closed surface
// the parts outside the solid cancel, so the shape may lie away from the origin; faces turned
// inwards make the sum negative.
Solid Check(const Mesh& m)
{
    // Rounding to 1e-4 units makes corners at the same place equal. A hard edge stores a corner
    // several times with different normals, so comparing indices would report gaps in a closed
    // surface.
    auto key = [](glm::vec3 p) {
        return std::tuple{std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
    };
    using Key = decltype(key(glm::vec3()));
    std::map<std::pair<Key, Key>, int> edges;
    Solid s;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
    {
        glm::vec3 p[3] = {m.positions[m.indices[i]], m.positions[m.indices[i + 1]],
                          m.positions[m.indices[i + 2]]};
        s.volume += glm::dot(p[0], glm::cross(p[1], p[2])) / 6;
        for (int k = 0; k < 3; ++k)
            ++edges[{key(p[k]), key(p[(k + 1) % 3])}];
    }
    for (auto& [e, n] : edges)
    {
        auto back = edges.find({e.second, e.first});
        // A gap leaves an edge without its reverse, and a flipped triangle runs along a shared
        // edge in the same direction as its neighbour; either one clears the flag.
        if (n != 1 || back == edges.end() || back->second != 1)
            s.closed = false;
    }
    return s;
}
} // namespace

TEST(ModelKit, ShapesAreClosedSolidsFacingOutwards)
{
    struct Case
    {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        float volume;
        // A share of the expected volume, not an absolute error: 1e-4 on the box of 8 allows 8e-4.
        float tolerance;
    };
    Outline ring;
    ring.outer = Outline::Rectangle({-1, -1}, {1, 1});
    ring.holes.push_back(Outline::Rectangle({-0.5f, -0.5f}, {0.5f, 0.5f}));
    Outline twoHoles;
    // The four rounded corners together take 0.3² x (4 - pi), about 0.08, off the 4 x 2 rectangle.
    twoHoles.outer = Outline::RoundedRectangle({-2, -1}, {2, 1}, 0.3f);
    twoHoles.holes.push_back(Outline::Circle({-1, 0}, 0.5f, 12));
    twoHoles.holes.push_back(Outline::Circle({1, 0}, 0.5f, 12));
    const float hole12 = 0.5f * 12 * 0.25f * std::sin(glm::radians(30.0f)); // area of a 12-gon of radius 0.5
    // The cylinder is compared with a 32-sided prism, so its tolerance can be tight. Sphere and
    // capsule are compared with the true round volume, which facets fall short of. The capsule's
    // height of 3 includes both caps of radius 0.5, leaving 2 for the straight part.
    const Case cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({1, 2, 3}, {2, 4, 1});
         },
         8, 1e-4f},
        // Each of 12 edges loses a prism of b²/2 per unit length; each corner adds back b³/6 ... less
        // than one percent here.
        {"bevelled box",
         [](MeshBuilder& b) {
             // With b = 0.1 an edge loses 0.005 per unit length, so 12 edges of length 2 take 0.12
             // and leave 7.88.
             b.Box({0, 0, 0}, {2, 2, 2}, 0.1f);
         },
         8 - 12 * 2 * 0.005f, 0.02f},
        {"cylinder", [](MeshBuilder& b) { b.Cylinder(1, 2, 32); },
         2 * 32 * 0.5f * std::sin(glm::radians(360.0f / 32)), 1e-3f},
        {"sphere", [](MeshBuilder& b) { b.Sphere(1, 48, 24); }, 4.18879f, 0.05f},
        {"capsule", [](MeshBuilder& b) { b.Capsule(0.5f, 3, 32, 8); }, 3.14159f * 0.25f * 2 + 4.18879f / 8,
         0.03f},
        {"extruded ring", [&](MeshBuilder& b) { b.Extrude(ring, 0.5f); }, (4 - 1) * 0.5f, 1e-4f},
        {"bevelled ring", [&](MeshBuilder& b) { b.Extrude(ring, 0.5f, 0.05f); }, 3 * 0.5f, 0.05f},
        {"two holes", [&](MeshBuilder& b) { b.Extrude(twoHoles, 0.2f, 0.02f); },
         (8 - 0.09f * (4 - 3.14159f) - 2 * hole12) * 0.2f, 0.05f},
        {"mirrored",
         [&](MeshBuilder& b)
         {
             // Scaling x by -1 reverses the winding of the triangles. Without a correction the
             // mesh would still be closed, but its volume would come out near -0.94 instead of
             // 0.94.
             b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {0, 0, 0}, {-1, 1, 1}));
             b.Box({0, 0, 0}, {1, 1, 1}, 0.1f);
             b.PopTransform();
         },
         1 - 12 * 0.005f, 0.02f},
    };
    for (const auto& c : cases)
    {
        MeshBuilder b;
        c.build(b);
        auto mesh = b.Build(30);
        Solid s = Check(*mesh);
        EXPECT_TRUE(s.closed) << c.name;
        EXPECT_NEAR(s.volume, c.volume, c.volume * c.tolerance) << c.name;
    }
}

TEST(ModelKit, TriangulatesOutlinesWithHoles)
{
    Outline o;
    o.outer = {{0, 0}, {4, 0}, {4, 3}, {2, 1.5f}, {0, 3}}; // concave
    o.holes.push_back(Outline::Rectangle({0.5f, 0.3f}, {1.2f, 0.9f}));
    o.holes.push_back(Outline::Rectangle({2.6f, 0.3f}, {3.4f, 1.1f}));
    auto tris = Triangulate(o);
    // Triangle indices count through the outer ring first, then the holes in order, so this list
    // must be joined the same way: 5 outer points, then holes starting at 5 and 9.
    std::vector<glm::vec2> all = o.outer;
    for (auto& h : o.holes)
        all.insert(all.end(), h.begin(), h.end());
    float area = 0;
    for (std::size_t i = 0; i < tris.size(); i += 3)
    {
        // SignedArea yields twice the area, hence the half when summing. Its sign gives the
        // winding.
        float a = SignedArea({all[tris[i]], all[tris[i + 1]], all[tris[i + 2]]});
        EXPECT_GT(a, 0) << "counter-clockwise";
        area += a * 0.5f;
    }
    // The 4 x 3 rectangle loses the notch of 3 and holes of 0.42 and 0.64, leaving 7.94.
    // Overlapping triangles or a filled hole would raise the sum.
    float expected = 12 - 0.5f * 4 * 1.5f - 0.7f * 0.6f - 0.8f * 0.8f;
    EXPECT_NEAR(area, expected, 1e-4);
}

TEST(ModelKit, CreaseAngleChoosesFlatOrSmoothNormals)
{
    MeshBuilder box;
    box.Box({0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(box.Build(30)->VertexCount(), 24) << "hard edges: four corners per face";
    MeshBuilder ball;
    ball.Sphere(1, 16, 8);
    auto smooth = ball.Build(60);
    // Smooth: each normal points out from the centre, as on a true sphere.
    for (std::size_t i = 0; i < smooth->positions.size(); ++i)
        EXPECT_GT(glm::dot(smooth->normals[i], glm::normalize(smooth->positions[i])), 0.97f);
    // Vertices are shared where normals are smoothed, so a crease angle of 60 needs fewer than 0,
    // which splits them at the bends.
    EXPECT_LT(smooth->VertexCount(), ball.Build(0)->VertexCount());
}

// A model is a tree of named parts that become objects; occlusion darkens the inside corner
// between parts and leaves open faces light.
TEST(ModelKit, ModelsBecomeNamedPartsWithBakedOcclusion)
{
    // Part positions are relative to the parent. The top is centred at height 1 and its underside
    // is at 0.95; the leg's centre is at 1 - 0.5 = 0.5, so it spans 0.05 to 0.95 and meets the
    // underside.
    Model model("Table");
    ModelPart& top = model.Root().Add("Top", {0, 1, 0});
    top.shapes.Box({0, 0, 0}, {2, 0.1f, 1});
    ModelPart& leg = top.Add("Leg", {0.8f, -0.5f, 0.3f}, {0, 45, 0});
    leg.shapes.Box({0, 0, 0}, {0.1f, 0.9f, 0.1f});
    model.Finish({.rays = 64, .distance = 0.5f, .ground = true});

    // Finds the occlusion at the vertex nearest p among those whose normal lies within about 26
    // degrees of n. The normal matters because a box corner has several vertices at one position,
    // one for each face. Gives -1 when no vertex qualifies.
    auto occlusionNear = [](const Mesh& m, glm::vec3 p, glm::vec3 n)
    {
        float best = 1e9f, value = -1;
        for (std::size_t i = 0; i < m.positions.size(); ++i)
            if (glm::dot(m.normals[i], n) > 0.9f && glm::length(m.positions[i] - p) < best)
            {
                best = glm::length(m.positions[i] - p);
                value = m.occlusion[i];
            }
        return value;
    };
    const Mesh& topMesh = *top.mesh;
    float open = occlusionNear(topMesh, {-1, 0.05f, -0.5f}, {0, 1, 0});
    float underFar = occlusionNear(topMesh, {-1, -0.05f, -0.5f}, {0, -1, 0});
    EXPECT_GT(open, 0.95f) << "the open top";
    // The underside faces the ground 0.95 m away: more than the bake's reach, so open too.
    EXPECT_GT(underFar, 0.9f);
    float legTop = occlusionNear(*leg.mesh, {0.05f, 0.45f, 0.05f}, glm::normalize(glm::vec3(1, 0, 1)));
    float legFoot = occlusionNear(*leg.mesh, {0.05f, -0.45f, 0.05f}, glm::normalize(glm::vec3(1, 0, 1)));
    EXPECT_LT(legTop, open - 0.1f) << "under the table top";
    EXPECT_LT(legFoot, open - 0.1f) << "at the ground";

    Engine engine;
    GameObject& copy = model.Instantiate(engine.ActiveScene(), nullptr, 5);
    // The leg is a grandchild of the copy, below Top, so the search has to go deeper than direct
    // children. The layer given to Instantiate is expected to reach it there as well.
    Transform* legObject = copy.GetTransform().FindDeep("Leg");
    ASSERT_NE(legObject, nullptr);
    EXPECT_EQ(legObject->Parent()->Owner().Name(), "Top");
    EXPECT_EQ(legObject->Owner().Layer(), 5);
    // The same mesh object is expected, not an equal one, so changing it through one copy would
    // show in the others.
    EXPECT_EQ(legObject->Owner().GetComponent<MeshRenderer>()->mesh, leg.mesh) << "copies share meshes";
    EXPECT_NEAR(legObject->LocalEulerAngles().y, 45, 1e-3);
    EXPECT_EQ(copy.GetComponent<MeshRenderer>(), nullptr) << "the root has no shapes";
}
