/*
 * Builds cartridge case models by name and shares one instance of each. CaseModel searches the
 * cache and on a miss calls Make, which picks the profiles for that name, turns them about Z with
 * AlongZ and finishes the model. StaticReset clears the cache, while a model already handed out
 * lives as long as its holder keeps the pointer.
 */
#include "scenes/art/CaseArt.h"

#include "platform/core/Errors.h"
#include "platform/core/StaticReset.h"
#include "platform/models/Model.h"

#include <map>
#include <string>

using namespace engine;

namespace
{
const Color kBrass = Color::Rgb(0xC8973F);
const Color kDarkBrass = Color::Rgb(0x8E6A2C);

/// A lathe of (radius, z) points turned about +Z.
void AlongZ(MeshBuilder& b, const std::vector<glm::vec2>& profile, int segments)
{
    // A lathe turns about Y; the 90 degree pitch carries +Y to +Z, so a profile point (0.0049,
    // -0.0095) ends up as a ring of that radius at z = -0.0095.
    b.PushTransform(MeshBuilder::Pose({0, 0, 0}, {90, 0, 0}));
    b.Lathe(profile, segments);
    b.PopTransform();
}

// Builds a new model on each call and leaves the caching to CaseModel.
std::shared_ptr<Model> Make(std::string_view name)
{
    auto model = std::make_shared<Model>(std::string(name));
    model->material->specular = 0.8f;
    model->lowDetailDistance = 4;
    MeshBuilder& b = model->Root().shapes;
    model->Root().creaseDegrees = 35;
    if (name == "PistolCase")
    {
        b.SetColor(kBrass);
        // The outline starts on the axis at the head, goes out round the rim and groove, along the
        // wall to the mouth at 0.0095, then back inside to a floor at -0.005. That return path
        // makes the case hollow, with a wall of 0.0047 - 0.0043 = 0.0004 at the mouth.
        AlongZ(b,
               {{0, -0.0095f},
                {0.0049f, -0.0095f},
                {0.0049f, -0.008f},
                {0.0042f, -0.0075f},
                {0.0048f, -0.0068f},
                {0.0047f, 0.0095f},
                {0.0043f, 0.0095f},
                {0.0043f, -0.005f},
                {0, -0.005f}},
               10);
        b.SetColor(kDarkBrass);
        // The disc spans -0.0097 to -0.0094 across the head's face at -0.0095: it shows 0.0002
        // proud and its back is buried, so no two faces coincide. The other kinds use the same
        // overlap.
        AlongZ(b, {{0, -0.0097f}, {0.0018f, -0.0097f}, {0.0018f, -0.0094f}, {0, -0.0094f}}, 8);
    }
    else if (name == "RifleCase")
    {
        b.SetColor(kBrass);
        // The outer wall narrows from 0.0046 to 0.0031 between z = 0.009 and 0.013. The bore
        // inside stays a plain 0.0025 cylinder, as only its mouth can be seen.
        AlongZ(b,
               {{0, -0.0225f},
                {0.0048f, -0.0225f},
                {0.0048f, -0.021f},
                {0.004f, -0.0205f},
                {0.0048f, -0.0195f},
                {0.0046f, 0.009f},
                {0.0031f, 0.013f},
                {0.003f, 0.0225f},
                {0.0025f, 0.0225f},
                {0.0025f, 0.0f},
                {0, 0.0f}},
               10);
        b.SetColor(kDarkBrass);
        AlongZ(b, {{0, -0.0227f}, {0.0018f, -0.0227f}, {0.0018f, -0.0224f}, {0, -0.0224f}}, 8);
    }
    else if (name == "ShellCase")
    {
        b.SetColor(kBrass);
        AlongZ(b,
               {{0, -0.035f},
                {0.0112f, -0.035f},
                {0.0112f, -0.0335f},
                {0.0104f, -0.0332f},
                {0.0104f, -0.02f},
                {0, -0.02f}},
               14);
        b.SetColor(Color::Rgb(0xA8261E));
        // Starts at z = -0.02, exactly where the brass ends, with a radius 0.0003 smaller, which
        // leaves a visible step. The hull is solid, its front merely dished from 0.035 to 0.032 at
        // the axis.
        AlongZ(b,
               {{0, -0.02f},
                {0.0101f, -0.02f},
                {0.0101f, 0.033f},
                {0.0092f, 0.035f},
                {0.004f, 0.035f},
                {0, 0.032f}},
               14);
        b.SetColor(Color::Rgb(0x6E6A62));
        AlongZ(b, {{0, -0.0353f}, {0.0032f, -0.0353f}, {0.0032f, -0.0348f}, {0, -0.0348f}}, 8);
    }
    else if (name == "XM25GrenadeCase")
    {
        b.SetColor(Color::Rgb(0x5C6152));
        AlongZ(b,
               {{0, -0.02f},
                {0.0148f, -0.02f},
                {0.0148f, -0.017f},
                {0.0136f, -0.016f},
                {0.0136f, 0.02f},
                {0.0125f, 0.02f},
                {0.0125f, -0.012f},
                {0, -0.012f}},
               14);
        b.SetColor(kBrass);
        AlongZ(b, {{0, -0.0203f}, {0.005f, -0.0203f}, {0.005f, -0.0198f}, {0, -0.0198f}}, 10);
    }
    else
        throw Exception("No case model named " + std::string(name));
    model->Finish({.distance = 0.01f});
    return model;
}

// The transparent std::less<> lets `find` take a string_view without building a std::string.
std::map<std::string, std::shared_ptr<Model>, std::less<>>& Cache()
{
    static std::map<std::string, std::shared_ptr<Model>, std::less<>> cache;
    static bool registered = StaticReset::Register([] { Cache().clear(); });
    (void)registered;
    return cache;
}
} // namespace

const std::vector<const char*>& CaseModelNames()
{
    // Each entry must match a branch in Make exactly; a new kind needs both.
    static const std::vector<const char*> names = {"PistolCase", "RifleCase", "ShellCase", "XM25GrenadeCase"};
    return names;
}

std::shared_ptr<Model> CaseModel(std::string_view name)
{
    auto& cache = Cache();
    auto it = cache.find(name);
    // Make finishes before anything is inserted, so an unknown name throws and leaves the cache
    // unchanged.
    if (it == cache.end())
        it = cache.emplace(std::string(name), Make(name)).first;
    return it->second;
}
