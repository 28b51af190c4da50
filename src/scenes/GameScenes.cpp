#include "scenes/GameScenes.h"

#include "foundation/ApplicationQuitFixer.h"
#include "foundation/AsyncSceneLoader.h"
#include "foundation/EscapeManager.h"
#include "foundation/FadeScreen.h"
#include "foundation/GameSettingManager.h"
#include "foundation/GlobalEventManager.h"
#include "foundation/GraphicManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/TemplateManager.h"
#include "platform/core/Engine.h"
#include "profile/PlayerDataManager.h"
#include "scenes/MenuScenes.h"
#include "services/PlayGamesManager.h"

namespace
{
template <typename T>
void AddService(engine::Scene& scene, const char* name)
{
    scene.CreateObject(name).AddComponent<T>();
}

/// The first scene: the kept-alive services, then the hand-over to the menu.
void BuildBoot(engine::Scene& scene)
{
    AddService<GameSettingManager>(scene, "GameSettingManager");
    AddService<EscapeManager>(scene, "EscapeManager");
    AddService<AsyncSceneLoader>(scene, "AsyncSceneLoader");
    AddService<FadeScreenManager>(scene, "FadeScreenManager");
    AddService<GlobalEventManager>(scene, "GlobalEventManager");
    AddService<LanguageManager>(scene, "LanguageManager");
    AddService<GraphicManager>(scene, "GraphicManager");
    AddService<TemplateManager>(scene, "TemplateManager");
    AddService<PlayGamesManager>(scene, "PlayGamesManager");
    AddService<PlayerDataManager>(scene, "PlayerDataManager");
    AddService<ApplicationQuitFixer>(scene, "ApplicationQuitFixer");
}

} // namespace

void RegisterGameScenes(engine::Engine& engine)
{
    engine.RegisterScene("Boot", BuildBoot);
    engine.RegisterScene("Main", BuildMainScene);
    engine.RegisterScene("SceneLoader", BuildLoadingScene);
}
