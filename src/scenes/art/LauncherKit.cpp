#include "scenes/art/LauncherKit.h"

#include "scenes/art/ShotgunKit.h"

#include "platform/models/MeshBuilder.h"

namespace LauncherKit
{
void AddRound40(engine::MeshBuilder& b, glm::vec3 base)
{
    using ShotgunKit::Tube;
    const glm::vec2 at{base.x, base.y};
    const float z = base.z;
    b.SetColor(kAluminium);
    Tube(b, at, {{0, z}, {0.0235f, z}, {0.0235f, z + 0.003f}, {0.0199f, z + 0.004f}, {0.0199f, z + 0.045f}},
         18);
    b.SetColor(kBrass);
    Tube(b, at, {{0.0201f, z + 0.045f}, {0.0201f, z + 0.052f}}, 18);
    b.SetColor(kOlive);
    Tube(b, at,
         {{0.0199f, z + 0.052f},
          {0.0199f, z + 0.07f},
          {0.017f, z + 0.086f},
          {0.01f, z + 0.097f},
          {0, z + kRound40Length}},
         18);
    b.SetColor(kYellow);
    Tube(b, at, {{0.0201f, z + 0.056f}, {0.0201f, z + 0.062f}}, 18);
}
} // namespace LauncherKit
