/*
 * Makes rifle parts from a few measurements, for any build that wants them. The stock and the two
 * iron sights draw into the caller's builder, in the caller's coordinates, and leave their last
 * colour set on it. The magazine, the rod and the prism sight instead add a named part to the
 * weapon and draw around that part's own origin. Two of these return the new part, so that a
 * caller can move it or add a riser.
 */
#include "scenes/art/DmrKit.h"

#include "scenes/art/HandArt.h"
#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/SideShapes.h"
#include "scenes/art/SightKit.h"

#include "platform/models/Model.h"

using namespace engine;
using namespace RifleKit;
using namespace RifleKit::Paint;

namespace DmrKit
{
// The wrist is fixed near z -0.07 whatever the arguments, so hands placed for one stock nearly fit
// another. `butt` has to stay below -0.22 and `tip` above 0.08, or the outline folds over itself.
void OnePieceStock(MeshBuilder& b, Color color, float butt, float tip, float top, float depth, float width)
{
    b.SetColor(color);
    Extruded(b,
             {{tip, top - 0.004f},
              {-0.11f, top},
              {-0.14f, top + 0.004f},
              {butt + 0.015f, top - 0.012f},
              {butt + 0.01f, top - 0.012f - depth},
              {butt + 0.07f, top - depth + 0.004f},
              {-0.15f, top - 0.05f},
              {-0.085f, top - 0.08f},
              {-0.06f, top - 0.08f},
              {-0.055f, top - 0.04f},
              {0.06f, top - 0.035f},
              {tip - 0.02f, top - 0.028f},
              {tip, top - 0.018f}},
             width, 0.007f);
    b.SetColor(kParkerised);
    Extruded(b,
             {{butt + 0.015f, top - 0.01f},
              {butt + 0.004f, top - 0.01f},
              {butt - 0.002f, top - 0.014f - depth},
              {butt + 0.01f, top - 0.014f - depth}},
             width + 0.002f, 0.002f);
}

// Give the front post the same `line`, or the two sights will not agree. The stem fills what is
// left between the block's top and the ring, so `line` has to exceed base + 0.0125.
void ApertureSight(MeshBuilder& b, float z, float base, float line)
{
    b.SetColor(kParkerised);
    b.Box({0, base + 0.004f, z}, {0.02f, 0.008f, 0.022f}, 0.002f);
    for (float side : {-1.0f, 1.0f})
        Extruded(b,
                 {{z - 0.01f, base + 0.006f},
                  {z + 0.008f, base + 0.006f},
                  {z + 0.004f, line + 0.009f},
                  {z - 0.007f, line + 0.009f}},
                 0.003f, 0.0006f, side * 0.0075f);
    ApertureRing(b, {0, line, z}, 0.0045f, 0.0016f, 0.003f);
    b.Box({0, (line - 0.0045f + base + 0.008f) * 0.5f, z}, {0.006f, line - 0.0045f - base - 0.008f, 0.004f},
          0.0008f);
}

// `line` is the post's very tip, and the ears end 0.003 above it. For `base` 0.038 and, say,
// `line` 0.06 the post spans 0.044 to 0.06, centre 0.052.
void FrontPost(MeshBuilder& b, float z, float base, float line)
{
    b.SetColor(kParkerised);
    b.Box({0, base + 0.003f, z}, {0.016f, 0.008f, 0.016f}, 0.002f);
    for (float side : {-1.0f, 1.0f})
        Extruded(b,
                 {{z - 0.006f, base + 0.005f},
                  {z + 0.006f, base + 0.005f},
                  {z + 0.003f, line + 0.003f},
                  {z - 0.003f, line + 0.003f}},
                 0.0025f, 0.0005f, side * 0.0065f);
    b.SetColor(kDark);
    b.Box({0, (line + base + 0.006f) * 0.5f, z}, {0.0026f, line - base - 0.006f, 0.003f}, 0);
}

// `drop` is the depth below the part's origin, and `sweep` how far forward the floor lies from the
// top. The shift follows t squared, so half way down it is a quarter of `sweep`: 0.006 of 0.024.
ModelPart& BoxMagazine(ModelPart& weapon, const std::string& name, float z, float drop, float sweep,
                       float length)
{
    std::vector<glm::vec2> outline;
    for (int i = 0; i <= 4; ++i)
    {
        float t = static_cast<float>(i) / 4;
        outline.push_back({length * 0.5f + sweep * t * t, -drop * t});
    }
    // The rear wall is walked from the floor up, so that the points of both loops form one outline
    // without a crossing.
    for (int i = 4; i >= 0; --i)
    {
        float t = static_cast<float>(i) / 4;
        outline.push_back({-length * 0.5f + sweep * t * t, -drop * t});
    }
    ModelPart& mag =
        AddMagazine(weapon, name, {0, -0.012f, z}, outline, 0.022f, Color::Rgb(0x3B3E42), 0.0048f);
    mag.shapes.SetColor(kDark);
    mag.shapes.Box({0, -drop - 0.002f, sweep}, {0.025f, 0.005f, length + 0.004f}, 0.0015f);
    return mag;
}

// `z` places the handle and `length` runs forward from it, so a longer rod leaves the handle where
// it is. The part's name is fixed, so a weapon with a charging handle of its own should not call
// this.
void OperatingRod(ModelPart& weapon, float z, float length)
{
    ModelPart& rod = weapon.Add("ChargingHandle", {0.016f, -0.002f, z});
    rod.shapes.SetColor(kParkerised);
    rod.shapes.Box({0, 0, length * 0.5f}, {0.004f, 0.008f, length}, 0.001f);
    Extruded(rod.shapes,
             {{-0.008f, 0.004f}, {0.012f, 0.004f}, {0.012f, -0.004f}, {-0.002f, -0.012f}, {-0.008f, -0.012f}},
             0.006f, 0.001f, 0.004f);
}

// `at` is the underside of the mount, not the optical axis; to aim along height h, pass h -
// PrismAxis as its y.
ModelPart& AddPrismSight(ModelPart& weapon, const std::string& name, glm::vec3 at)
{
    constexpr float kPrismAxis = PrismAxis;
    ModelPart& sight = weapon.Add(name, at);
    sight.creaseDegrees = 30;
    MeshBuilder& s = sight.shapes;
    s.SetColor(kDark);
    s.Box({0, 0.004f, 0}, {0.024f, 0.008f, 0.06f}, 0.0015f); // the mount
    // The housing is a tube open at both ends: aimed, the eye looks through it to the chevron.
    s.SetColor(Color::Rgb(0x2A2C2E));
    s.Box({0, 0.011f, -0.005f}, {0.028f, 0.008f, 0.06f}, 0.003f);
    Tube(s, kPrismAxis,
         {{0.0125f, -0.05f},
          {0.015f, -0.05f},
          {0.015f, -0.036f},
          {0.0185f, -0.034f},
          {0.0185f, 0.02f},
          {0.019f, 0.05f},
          {0.019f, 0.058f},
          {0.016f, 0.058f}},
         16);
    s.SetColor(kDark);
    // Listing the points from front to rear, against the housing's order, turns the faces towards
    // the axis; in the other order the eye would look at their backs.
    Tube(s, kPrismAxis, {{0.016f, 0.058f}, {0.0122f, 0.02f}, {0.0122f, -0.05f}}, 16); // its bore, facing in
    s.Box({0, 0.045f, -0.005f}, {0.008f, 0.008f, 0.012f}, 0.002f);                    // elevation cap
    ModelPart& glass = sight.Add("Glass", {0, kPrismAxis, 0.05f});
    auto glassMaterial = Material::Make("PrismGlass", Color::Rgb(0x6F9FB8, 0.25f));
    glassMaterial->blend = BlendMode::Transparent;
    glassMaterial->specular = 1;
    glass.material = glassMaterial;
    glass.castShadows = false;
    // The turn applies only between push and pop, so each push needs its pop before other shapes
    // are added.
    glass.shapes.PushTransform(MeshBuilder::Pose({0, 0, 0}, {90, 0, 0}));
    glass.shapes.Cylinder(0.016f, 0.002f, 16);
    glass.shapes.PopTransform();
    ModelPart& chevron = SightKit::AddReticle(sight, {0, kPrismAxis, 0.048f});
    for (float side : {-1.0f, 1.0f})
    {
        // Each pass mirrors both offset and angle by `side`, which makes the two bars meet on the
        // centre line.
        chevron.shapes.PushTransform(MeshBuilder::Pose({side * 0.0012f, -0.0012f, 0}, {0, 0, side * 40}));
        chevron.shapes.Box({0, 0, 0}, {0.0032f, 0.0008f, 0.0005f}, 0);
        chevron.shapes.PopTransform();
    }
    return sight;
}
} // namespace DmrKit
