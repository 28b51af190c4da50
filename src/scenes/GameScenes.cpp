/*
 * Registers every scene under the name it is loaded by, and builds the boot scene here.
 * Registration only stores builder functions. BuildBoot creates one object per service, with two
 * helpers that fill in the audio and sprite managers from the content and generated folders. Those
 * paths must therefore be set before the boot scene is built.
 */
#include "scenes/GameScenes.h"

#include "foundation/ApplicationQuitFixer.h"
#include "foundation/AsyncSceneLoader.h"
#include "foundation/AudioManager.h"
#include "foundation/EscapeManager.h"
#include "foundation/FadeScreen.h"
#include "foundation/GameSettingManager.h"
#include "foundation/GlobalEventManager.h"
#include "foundation/GraphicManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/SpriteManager.h"
#include "foundation/TemplateManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"

#include "profile/PlayerDataManager.h"
#include "scenes/GameContent.h"
#include "scenes/MatchScene.h"
#include "scenes/MenuScenes.h"
#include "scenes/ResultScene.h"
#include "scenes/art/IslandMap.h"
#include "scenes/art/LabsMap.h"
#include "scenes/art/ProtoMap.h"
#include "scenes/art/UrbanMap.h"
#include "services/PlayGamesManager.h"
#include <filesystem>

namespace
{
// Serves the services that need no set-up beyond their component; those with fields to fill have
// their own functions below.
template <typename T>
void AddService(engine::Scene& scene, const char* name)
{
    scene.CreateObject(name).AddComponent<T>();
}

/// The two global channels, their mixers and the shared interface sounds and music.
void AddAudioManager(engine::Scene& scene)
{
    auto& object = scene.CreateObject("AudioManager");
    // The two sources have the same type and differ only by the order in which they are added, so
    // effects must stay first and music second.
    object.AddComponent<engine::AudioSource>(); // effects
    object.AddComponent<engine::AudioSource>(); // music
    auto& audio = object.AddComponent<AudioManager>();
    // Both mixers go through the same steps, and the pointer's address decides the name. Each
    // exposes its master volume as "Volume", so the name alone does not tell the channels apart;
    // the mixer does.
    for (auto* mixer : {&audio.m_SFXChannelMixer, &audio.m_MusicChannelMixer})
    {
        *mixer = engine::AudioMixer::Create(mixer == &audio.m_SFXChannelMixer ? "Effects" : "Music");
        (*mixer)->ExposeVolume("Volume", (*mixer)->Master());
    }
    // The first call loads the sound folder, so the cost of that falls on building this scene if
    // nothing asked earlier.
    auto& sounds = GameContent::Sounds();
    audio.menuMusic = sounds.Get("menu_music");
    audio.resultMusic = sounds.Get("result_music");
    audio.missionCompleteMusic = sounds.Get("mission_complete");
    audio.cancelSound = sounds.Get("cancel");
    audio.confirmSound = sounds.Get("confirm");
    audio.errorSound = sounds.Get("error");
    audio.clickSound = sounds.Get("click");
    audio.purchasedSound = sounds.Get("purchased");
    audio.pickupHandGrenadeSound = sounds.Get("grenade_pickup");
    audio.ammoPickupSound = sounds.Get("ammo_pickup");
}

/// The registry's pictures, drawn from the icon set at build time.
void AddSpriteManager(engine::Scene& scene)
{
    auto& sprites = scene.CreateObject("SpriteManager").AddComponent<SpriteManager>();
    // Turns a picture's name into a sprite that keeps that name and its path: "ButtonC4" gives
    // icons/ButtonC4.png under the generated folder.
    auto icon = [](const std::string& name)
    {
        auto path = std::filesystem::path(engine::Application::GeneratedPath()) / "icons" / (name + ".png");
        return std::make_shared<const engine::Sprite>(name, path.string());
    };
    // Pairs the address of a sprite field with its picture's name, so that one loop can fill them
    // all. A new field needs a row here, or this function leaves it unassigned.
    struct Field
    {
        SpriteManager::SpritePtr* field;
        const char* name;
    };
    for (auto [field, name] :
         {Field{&sprites.m_ButtonSentryGun, "ButtonSentryGun"}, Field{&sprites.m_ButtonC4, "ButtonC4"},
          Field{&sprites.m_ButtonClaymore, "ButtonClaymore"},
          Field{&sprites.m_ButtonFlashbang, "ButtonFlashbang"},
          Field{&sprites.m_ButtonTranquilizer, "ButtonTranquilizer"},
          Field{&sprites.m_ButtonDetonate, "ButtonDetonate"},
          Field{&sprites.m_ButtonAltFire, "ButtonAltFire"}, Field{&sprites.m_ShopIconAmmo, "ShopIconAmmo"},
          Field{&sprites.m_ShopIconInteraction, "ShopIconInteraction"},
          Field{&sprites.m_ShopIconSentry, "ShopIconSentry"},
          Field{&sprites.m_ShopIconSentryAmmoRefill, "ShopIconSentryAmmoRefill"},
          Field{&sprites.m_ShopIconHandgun, "ShopIconHandgun"}, Field{&sprites.m_ShopIconSMG, "ShopIconSMG"},
          Field{&sprites.m_ShopIconShotgun, "ShopIconShotgun"},
          Field{&sprites.m_ShopIconRifle, "ShopIconRifle"}, Field{&sprites.m_ShopIconDMR, "ShopIconDMR"},
          Field{&sprites.m_ShopIconSniperRifle, "ShopIconSniperRifle"},
          Field{&sprites.m_ShopIconExplosive, "ShopIconExplosive"}})
        *field = icon(name);
    // The list is keyed by the bare equipment name, while the picture's file carries the
    // "EquipmentSprite" prefix. Both come from the same name, so a name added to the manager's
    // list also needs a picture with the prefixed name.
    for (auto name : SpriteManager::EquipmentSpriteNames())
        sprites.m_EquipmentSprites.emplace_back(std::string(name),
                                                icon("EquipmentSprite" + std::string(name)));
}

/// The first scene: the kept-alive services, then the hand-over to the menu.
void BuildBoot(engine::Scene& scene)
{
    // Objects are created in this order, settings first and player data near the end. Keep the
    // order when adding a service, unless it is known that none of the others rely on it.
    AddService<GameSettingManager>(scene, "GameSettingManager");
    AddService<EscapeManager>(scene, "EscapeManager");
    AddService<AsyncSceneLoader>(scene, "AsyncSceneLoader");
    AddService<FadeScreenManager>(scene, "FadeScreenManager");
    AddService<GlobalEventManager>(scene, "GlobalEventManager");
    AddAudioManager(scene);
    AddService<LanguageManager>(scene, "LanguageManager");
    AddService<GraphicManager>(scene, "GraphicManager");
    AddSpriteManager(scene);
    AddService<TemplateManager>(scene, "TemplateManager");
    AddService<PlayGamesManager>(scene, "PlayGamesManager");
    AddService<PlayerDataManager>(scene, "PlayerDataManager");
    AddService<ApplicationQuitFixer>(scene, "ApplicationQuitFixer");
}

} // namespace

// Must run before the first LoadScene, as Start does, because scenes are asked for by these names.
// A renamed scene must also be renamed wherever it is loaded.
void RegisterGameScenes(engine::Engine& engine)
{
    engine.RegisterScene("Boot", BuildBoot);
    engine.RegisterScene("Main", BuildMainScene);
    engine.RegisterScene("SceneLoader", BuildLoadingScene);
    engine.RegisterScene("GameResult", BuildResultScene);
    // Every map in the three modes' layouts: "sv_", "df_" and "of_" before the map's name.
    struct Map
    {
        const char* name;
        MapBuilder build;
    };
    // Four maps in three modes give twelve scenes: "df_" with "urban" registers "df_urban", which
    // builds the urban map in Defense mode. The builder and the mode are captured by value because
    // the lists they come from are gone by the time the engine builds a scene.
    for (const Map& map : {Map{"island", BuildIslandMap}, Map{"urban", BuildUrbanMap},
                           Map{"proto", BuildProtoMap}, Map{"labs", BuildLabsMap}})
        for (const auto& [prefix, mode] :
             {std::pair{"sv_", MatchMode::Survival}, std::pair{"df_", MatchMode::Defense},
              std::pair{"of_", MatchMode::Offense}})
            engine.RegisterScene(std::string(prefix) + map.name,
                                 [build = map.build, mode = mode](engine::Scene& scene)
                                 { BuildMapMatch(scene, build, mode); });
    // These two have builders of their own and take no mode prefix, so they stay outside the loop.
    engine.RegisterScene("ShootingRange", BuildShootingRange);
    engine.RegisterScene("Tutorial", BuildTutorialScene);
}
