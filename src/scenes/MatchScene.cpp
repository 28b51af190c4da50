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
#include "platform/ui/Canvas.h"
#include "platform/ui/Factory.h"
#include "scenes/FadeOverlay.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/ZombieTemplates.h"
#include "scenes/art/IslandMap.h"

using namespace engine;

namespace
{
void AddManagers(Scene& scene, const PlayerParts& player)
{
    scene.CreateObject("GameEventManager").AddComponent<GameEventManager>();
    scene.CreateObject("BoostManager").AddComponent<BoostManager>();
    ZombieTemplates::AddPools(scene.CreateObject("PoolManager").AddComponent<PoolManager>());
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
    MapLayout map = BuildIslandMap(scene);
    auto& canvas = ui::CreateCanvas(scene, "MatchCanvas");
    PlayerParts player = BuildPlayer(scene, canvas, map.playerStart, map.playerYaw);
    AddManagers(scene, player);
    AddFadeOverlay(scene);
}
