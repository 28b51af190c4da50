/*
 * Builds the parts that optical sights share: a hologram sight's solid body, its pane of glass and
 * its glowing reticle. BuildHoloSight draws the body into the part it is given, then calls
 * AddGlass and AddReticle, which hang child parts with their own materials on it. Glass and mark
 * need to be separate parts because they blend, light and cast shadows differently from the body.
 */
#include "scenes/art/SightKit.h"

#include "platform/models/Model.h"

#include <cmath>

using namespace engine;

namespace SightKit
{
void BuildHoloSight(ModelPart& sight, Color body, Color hoop, float dotHeight)
{
    sight.creaseDegrees = 25;
    MeshBuilder& o = sight.shapes;
    o.SetColor(body);
    o.Box({0, 0.008f, 0}, {0.03f, 0.016f, 0.085f}, 0.003f);
    o.SetColor(hoop);
    Outline window;
    window.outer = Outline::RoundedRectangle({-0.019f, 0.012f}, {0.019f, 0.05f}, 0.005f);
    window.holes.push_back({{-0.015f, 0.016f}, {0.015f, 0.016f}, {0.015f, 0.046f}, {-0.015f, 0.046f}});
    o.PushTransform(MeshBuilder::Pose({0, 0, 0.025f}));
    o.Extrude(window, 0.05f, 0.0008f);
    o.PopTransform();
    o.SetColor(body);
    o.Box({0.017f, 0.009f, -0.02f}, {0.006f, 0.008f, 0.02f}, 0.002f); // buttons
    // The hoop's opening is fixed from 0.016 to 0.046 above the foot, so its middle is 0.031. A
    // `dotHeight` of 0.031 centres the pane with 0.0005 to spare all round; another height moves
    // pane and dot but not the hoop.
    AddGlass(sight, {0, dotHeight, 0.03f}, {0.029f, 0.029f, 0.0015f});
    ModelPart& dot = AddReticle(sight, {0, dotHeight, 0.031f});
    dot.shapes.Box({0, 0, 0}, {0.0016f, 0.0016f, 0.0005f}, 0);
    for (int i = 0; i < 12; ++i) // the ring round the dot
    {
        // Twelve marks 30 degrees apart close the circle: i = 3 gives 90 degrees, straight above
        // the dot at 0.0065.
        float a = glm::radians(30.0f * static_cast<float>(i));
        dot.shapes.Box({0.0065f * std::cos(a), 0.0065f * std::sin(a), 0}, {0.0014f, 0.0014f, 0.0005f}, 0);
    }
}

ModelPart& AddGlass(ModelPart& sight, glm::vec3 at, glm::vec3 size)
{
    ModelPart& glass = sight.Add("Glass", at);
    auto material = Material::Make("SightGlass", Color::Rgb(0x7FB8C8, 0.22f));
    // The colour's 0.22 alpha needs this blend mode for the scene to show through.
    material->blend = BlendMode::Transparent;
    material->specular = 1;
    glass.material = material;
    glass.castShadows = false;
    glass.shapes.Box({0, 0, 0}, size, 0);
    return glass;
}

ModelPart& AddReticle(ModelPart& sight, glm::vec3 at)
{
    ModelPart& reticle = sight.Add("Reticle", at);
    auto material = Material::Make("Reticle", Color::Rgb(0xFF3A2A));
    material->unlit = true;
    material->emission = Color::Rgb(0xFF2A1A);
    reticle.material = material;
    reticle.castShadows = false;
    reticle.shapes.SetColor(Color::Rgb(0xFF4030));
    return reticle;
}
} // namespace SightKit
