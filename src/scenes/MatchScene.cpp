#include "scenes/MatchScene.h"

#include "combatants/BoostManager.h"
#include "combatants/DesktopInput.h"
#include "foundation/GameEventManager.h"
#include "foundation/PoolManager.h"
#include "match/EnemySpawner.h"
#include "match/PointSystem.h"
#include "match/SurvivalGameMode.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Factory.h"
#include "scenes/FadeOverlay.h"
#include "scenes/PlayerTemplate.h"

using namespace engine;

namespace
{
/// Flat sand to stand on until the island's own geometry is in.
void BuildGround(Scene& scene)
{
    auto& ground = scene.CreateObject("Ground");
    ground.SetLayer(LayerMask::NameToLayer("Ground"));
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().size = {120, 1, 120};
    NavMesh::Bake(NavMesh::CollectSources());
}

void AddManagers(Scene& scene, const PlayerParts& player)
{
    scene.CreateObject("GameEventManager").AddComponent<GameEventManager>();
    scene.CreateObject("BoostManager").AddComponent<BoostManager>();
    scene.CreateObject("PoolManager").AddComponent<PoolManager>();
    scene.CreateObject("PointSystem").AddComponent<PointSystem>();
    auto& spawner = scene.CreateObject("EnemySpawner").AddComponent<EnemySpawner>();
    spawner.player = player.object;
    scene.CreateObject("GameMode").AddComponent<SurvivalGameMode>();

    auto& desktop = scene.CreateObject("DesktopInput").AddComponent<DesktopInput>();
    // A machine without a touch screen plays with keyboard and mouse from the first frame.
    desktop.turnOnAtStart = !Input::IsTouchScreenPresent();
    desktop.touchControls = player.touchControls;
}
} // namespace

void BuildSurvivalIsland(Scene& scene)
{
    BuildGround(scene);
    auto& canvas = ui::CreateCanvas(scene, "MatchCanvas");
    PlayerParts player = BuildPlayer(scene, canvas, {0, 0, 0}, 0);
    AddManagers(scene, player);
    AddFadeOverlay(scene);
}
