#include "Gallery.h"

#include "ContactSheet.h"
#include "GalleryStudio.h"
#include "GameRun.h"
#include "WeaponGallery.h"
#include "ZombieGallery.h"

#include "combatants/Health.h"
#include "combatants/Player.h"
#include "foundation/AsyncSceneLoader.h"
#include "foundation/DependencyController.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "match/DefenseGameMode.h"
#include "match/EnemySpawner.h"
#include "match/MatchReward.h"
#include "match/OffenseGameMode.h"
#include "match/ShopBase.h"
#include "match/SpawnPoint.h"
#include "match/UIManager.h"
#include "menus/DialogsView.h"
#include "menus/FirstRunViews.h"
#include "menus/MainView.h"
#include "menus/ToastView.h"
#include "menus/ViewManager.h"
#include "menus/WeaponInfoViews.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/online/GameServicesClient.h"
#include "platform/online/ServicesOverlay.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Window.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Toggle.h"
#include "profile/GameResultData.h"
#include "profile/PlayerDataManager.h"
#include "scenes/GameBootstrap.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
/// The shipped game booted into an off-screen window, stepped at 60 frames a game second.
class GameRun
{
public:
    explicit GameRun(const fs::path& dataDir)
    {
        GameOptions game;
        game.silent = true;
        game.dataDir = dataDir;
        m_Bootstrap = std::make_unique<GameBootstrap>(game);
        m_Engine = std::make_unique<engine::Engine>();
        m_Scene.Install(*m_Engine);
        engine::ui::EventSystem::Install(*m_Engine, &m_Renderer);
        m_Bootstrap->Start(*m_Engine);
        RunUntil([] { return DependencyController::IsLoaded("PlayerDataManager"); });
    }
    ~GameRun()
    {
        m_Bootstrap->SaveSettings();
        m_Engine.reset();
    }

    void Run(double seconds)
    {
        double until = engine::Time::GameTime() + seconds;
        RunUntil([&] { return engine::Time::GameTime() >= until; });
    }
    bool RunUntil(const std::function<bool()>& done, double limit = 60)
    {
        // Counted in frames: a scene that never arrives cannot hang the run.
        for (long frames = static_cast<long>(limit * 60); !done(); --frames)
        {
            if (frames == 0)
                return false;
            m_Engine->Frame(1.0f / 60);
        }
        return true;
    }
    /// Goes to the scene and waits until it is the active one.
    bool Enter(const std::string& name)
    {
        AsyncSceneLoader::LoadScene(name);
        return RunUntil([&] { return m_Engine->ActiveScene().Name() == name; });
    }
    void Shot(const fs::path& path, const std::string& label)
    {
        m_Scene.SaveScreenshot(path.string());
        LabelPicture(path.string(), label);
    }
    /// The frame as the player sees it, with no caption.
    void Picture(const fs::path& path) { m_Scene.SaveScreenshot(path.string()); }
    engine::Engine& Engine() { return *m_Engine; }

private:
    engine::SceneRenderer m_Scene;
    engine::Renderer2D m_Renderer;
    std::unique_ptr<GameBootstrap> m_Bootstrap;
    std::unique_ptr<engine::Engine> m_Engine;
};

/// Every menu screen and pop-up in both languages, then the dialogs, the toast and the game
/// services' screens and notice; pictures "menu_<language>_<nn>_<screen>.png".
void WriteMenuScreens(GameRun& run, const fs::path& screens)
{
    // As a returning player sees them: the first-run choices made and the tutorial answered.
    engine::SettingsStore::Instance().SetInt("LanguageSelected", 1);
    engine::SettingsStore::Instance().SetInt("FireModeSelected", 1);
    PlayerDataManager::SavedData().tutorialSkipped = 1;
    for (auto* first : run.Engine().FindObjectsOfType<View::LanguageSelectView>())
        first->Hide();
    for (auto* first : run.Engine().FindObjectsOfType<View::FireModeSelectView>())
        first->Hide();
    View::DialogsView::CloseAll();
    for (Language language : {Language::English, Language::Korean})
    {
        LanguageManager::SetLanguage(language);
        const std::string code = language == Language::Korean ? "ko" : "en";
        int n = 0;
        auto shot = [&](const std::string& name, const std::string& label) {
            run.Shot(screens / fmt::format("menu_{}_{:02d}_{}.png", code, ++n, name),
                     label + " (" + code + ")");
        };
        for (View::ViewBase* view : View::ViewManager::Instance()->Views())
        {
            // The message layer is shown below with its dialogs and toast.
            if (!view->viewObject || dynamic_cast<View::DialogsView*>(view) ||
                dynamic_cast<View::ToastView*>(view))
                continue;
            View::ViewManager::SwitchView(*view);
            // The limited weapons' notice is written by the armory for the weapon on its stand.
            if (auto* limited = dynamic_cast<View::LimitedWeaponInfoView*>(view))
                limited->SetText(LanguageManager::Data().Menu.LimitedWeaponInfo.BugKillerMK1);
            view->Show();
            run.Run(0.6);
            shot(view->Owner().Name(), view->Owner().Name());
            view->Hide();
        }
        const auto& menu = LanguageManager::Data().Menu;
        View::DialogsView::Confirm({.message = menu.NotEnoughCashShopRedirectAsk,
                                    .okText = menu.MoveToShop,
                                    .closeText = menu.NextTime});
        run.Run(0.3);
        shot("confirm", "A confirm dialog");
        View::DialogsView::CloseAll();
        View::DialogsView::Alert({.message = menu.TutorialReminder, .closeText = menu.TutorialReminderOk});
        run.Run(0.3);
        shot("alert", "An alert");
        View::DialogsView::CloseAll();
        auto* main = run.Engine().FindObjectOfType<View::MainView>();
        View::ViewManager::SwitchView(*main);
        run.Run(0.5);
        View::ToastView::Show(menu.PressBackAgainToExit, 3);
        run.Run(0.4);
        shot("toast", "The main screen with a toast");
        engine::online::GameServices::Client().ShowAchievements();
        run.Run(0.3);
        shot("achievements", "The game services' achievements");
        engine::online::ServicesOverlay::Close();
        engine::online::GameServices::Client().ShowLeaderboards();
        run.Run(0.3);
        shot("leaderboards", "The game services' leaderboards");
        engine::online::ServicesOverlay::Close();
        engine::online::ServicesOverlay::Notify("ach_first_weapon");
        run.Run(0.5);
        shot("unlock_notice", "An achievement's unlock notice");
        run.Run(4);
    }
    LanguageManager::SetLanguage(Language::English);
}

void WriteScreens(const fs::path& screens, const fs::path& dataDir)
{
    GameRun run(dataDir);
    run.Run(2);
    run.Shot(screens / "01_main.png", "Main");
    WriteMenuScreens(run, screens);
    AsyncSceneLoader::LoadScene("GameResult");
    run.RunUntil([&] { return run.Engine().ActiveScene().Name() == "SceneLoader"; });
    run.Run(0.6);
    run.Shot(screens / "02_loading.png", "Loading, with a tip");

    // A Hardcore run to wave 9, rewarded as the match controller rewards it (into the profile,
    // whose level the screen reads), so that the formula line, the bonus and the level agree.
    MatchReward::Outcome outcome;
    outcome.killed = 143;
    outcome.waves = 9;
    outcome.difficulty = TessarokGame::Difficulty::Hardcore;
    GlobalData::GameResultData = std::make_shared<TessarokGame::GameResultData>(
        MatchReward::Apply(outcome, PlayerDataManager::SavedData()));
    GlobalData::Mode = TessarokGame::Mode::Survival;
    GlobalData::Difficulty = TessarokGame::Difficulty::Hardcore;
    run.RunUntil([&] { return run.Engine().ActiveScene().Name() == "GameResult"; });
    run.Run(4);
    run.Shot(screens / "03_result_counting.png", "Result, counting up");
    run.Run(10);
    run.Shot(screens / "04_result_done.png", "Result, done");

    // A match: the display with keys and mouse, the pause panel, then the touch controls.
    GlobalData::Mode = TessarokGame::Mode::Survival;
    GlobalData::Map = TessarokGame::Map::Island;
    GlobalData::Difficulty = TessarokGame::Difficulty::Standard;
    if (!run.Enter("sv_island"))
        return;
    run.Run(14);
    run.Shot(screens / "05_match_desktop.png", "Survival on the island, keys and mouse");
    auto tap = [&](engine::Key key)
    {
        engine::Input::Push(engine::InputEvent::KeyDown(key));
        run.Run(0.05);
        engine::Input::Push(engine::InputEvent::KeyUp(key));
        run.Run(0.05);
    };
    tap(engine::Key::Escape);
    run.Shot(screens / "06_match_paused.png", "Paused");
    tap(engine::Key::Escape);
    tap(engine::Key::CapsLock);
    run.Run(1);
    run.Shot(screens / "07_match_touch.png", "Survival on the island, touch controls");

    // The shops: the player a step before the ammunition crate and then the weapon locker,
    // the use button up; the use key opens the locker's buy menu, and a card is chosen.
    tap(engine::Key::CapsLock);
    auto standBefore = [&](const engine::Transform& marker, float distance)
    {
        engine::Transform& body = Player::Instance()->GetTransform();
        glm::vec3 at = marker.Position() + marker.Forward() * distance;
        at.y = body.Position().y;
        body.SetPosition(at);
        body.SetRotation(marker.Rotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
        run.Run(0.6);
    };
    auto* crate = run.Engine().FindObjectOfType<AmmoShop>();
    auto* locker = run.Engine().FindObjectOfType<SMGShop>();
    if (!crate || !locker)
        return;
    standBefore(crate->GetTransform(), 1.7f);
    run.Shot(screens / "08_match_ammo_crate.png", "The ammunition crate");
    standBefore(locker->GetTransform(), 1.9f);
    run.Shot(screens / "09_match_weapon_locker.png", "The weapon locker");
    tap(engine::Key::F);
    run.Run(0.2);
    if (UIManager* hud = UIManager::Instance())
        if (auto group = hud->toggleGroups.find(ShopType::SMG); group != hud->toggleGroups.end())
            if (auto* card = group->second->Owner().GetTransform().Find("Colt9mmSMG"))
                card->Owner().GetComponent<engine::ui::Toggle>()->SetIsOn(true);
    run.Run(0.1);
    run.Shot(screens / "10_buy_menu.png", "The weapon locker's buy menu, a card chosen");
}
/// Where the scene's places of interest lie: spawn places, shops, mode props and the player.
std::vector<glm::vec3> PlacesOf(engine::Engine& engine)
{
    std::vector<glm::vec3> places;
    for (auto* point : engine.FindObjectsOfType<SpawnPoint>())
        places.push_back(point->GetTransform().Position());
    for (auto* shop : engine.FindObjectsOfType<ShopBase>())
        places.push_back(shop->GetTransform().Position());
    for (auto* entry : engine.FindObjectsOfType<DefenseEntry>())
        places.push_back(entry->GetTransform().Position());
    for (auto* entry : engine.FindObjectsOfType<OffenseEntry>())
        places.push_back(entry->GetTransform().Position());
    if (auto* mode = engine.FindObjectOfType<OffenseGameMode>())
        for (const OffenseGroup& area : mode->offenseGroup)
            for (auto* place : area.enemySpawners)
                places.push_back(place->Position());
    if (Player* player = Player::Instance())
        places.push_back(player->GetTransform().Position());
    return places;
}

/// Goes into the match scene and lets the fight begin with the player standing kept alive,
/// then turns the player to the nearest zombie. False when the scene cannot be entered.
bool FaceTheFight(GameRun& run, const std::string& name)
{
    // The range shows the weapon the armory sends there to be tried.
    if (name == "ShootingRange" && !GlobalData::TestingWeaponName)
        GlobalData::TestingWeaponName = "AKM";
    if (!run.Engine().HasScene(name) || !run.Enter(name))
    {
        engine::Log::Error("gallery: no scene {}", name);
        return false;
    }
    // The player stands and watches, kept alive so that there is a fight to see.
    for (int frame = 0; frame < 26 * 60; ++frame)
    {
        if (Player* standing = Player::Instance(); standing && standing->GetHealth())
            standing->GetHealth()->SetValue(standing->GetHealth()->MaxValue());
        run.Run(1.0 / 60);
    }
    Player* player = Player::Instance();
    if (!player)
        return false;
    engine::Transform& body = player->GetTransform();
    float best = 1e9f;
    glm::vec3 target{0};
    if (auto* spawner = EnemySpawner::Instance())
        for (const auto& zombie : spawner->zombies)
            if (zombie && !zombie->Dead())
                if (float d = glm::distance(zombie->GetTransform().Position(), body.Position()); d < best)
                {
                    best = d;
                    target = zombie->GetTransform().Position();
                }
    if (best < 1e8f)
    {
        const glm::vec3 to = target - body.Position();
        body.SetEulerAngles({0, glm::degrees(std::atan2(to.x, to.z)), 0});
    }
    run.Run(0.1);
    return true;
}

/// Each match scene from the player's eyes, turned to the nearest zombie once the fight has
/// begun, and from above over all its places of interest: "<scene>_eyes.png", "<scene>_above.png".
void WriteSceneShots(GameRun& run, const fs::path& dir, const std::vector<std::string>& scenes)
{
    for (const std::string& name : scenes)
    {
        if (!FaceTheFight(run, name))
            continue;
        run.Shot(dir / (name + "_eyes.png"), name + ", the player's eyes");

        const std::vector<glm::vec3> places = PlacesOf(run.Engine());
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& p : places)
        {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const glm::vec3 centre = (lo + hi) * 0.5f;
        const float radius = std::max(10.0f, 0.5f * glm::length(glm::vec2(hi.x - lo.x, hi.z - lo.z)));
        auto& overhead = run.Engine().ActiveScene().CreateObject("Overhead");
        auto& camera = overhead.AddComponent<engine::Camera>();
        camera.depth = 50;
        camera.fieldOfView = 60;
        camera.farClipPlane = 6 * radius + 100;
        const float height = radius / std::tan(glm::radians(30.0f)) * 1.05f;
        overhead.GetTransform().SetPosition(centre + glm::vec3(0, height, -0.3f * height));
        overhead.GetTransform().LookAt(centre);
        // A fight underground is seen straight down through the ground and the ceilings above
        // its floor: the near plane lies level, under the lowest ceiling.
        if (lo.y < -5)
        {
            const glm::vec3 floor{centre.x, lo.y, centre.z};
            overhead.GetTransform().SetPosition(floor + glm::vec3(0, height, -0.01f));
            overhead.GetTransform().LookAt(floor);
            camera.nearClipPlane = height - 2.8f;
        }
        // The fog of the eye's draw distance would hide the map from that height.
        const bool fog = engine::RenderSettings::FogEnabled();
        engine::RenderSettings::SetFogEnabled(false);
        run.Run(0.05);
        run.Shot(dir / (name + "_above.png"), name + ", from above");
        engine::RenderSettings::SetFogEnabled(fog);
        run.Engine().Destroy(overhead);
        run.Run(0.05);
    }
}
/// Each scene from the given eye points, with the fog of the eye's draw distance: close looks at
/// walls and rooms.
void WriteViewShots(GameRun& run, const fs::path& dir, const std::vector<std::string>& scenes,
                    const std::vector<std::string>& views)
{
    for (const std::string& name : scenes)
    {
        if (!run.Engine().HasScene(name) || !run.Enter(name))
        {
            engine::Log::Error("gallery: no scene {}", name);
            continue;
        }
        run.Run(1);
        int n = 0;
        for (const std::string& view : views)
        {
            glm::vec3 at{0};
            float yaw = 0, pitch = 0;
            std::istringstream in(view);
            if (!(in >> at.x >> at.y >> at.z >> yaw >> pitch))
            {
                engine::Log::Error("gallery: a view is \"x y z yaw pitch\", not \"{}\"", view);
                continue;
            }
            // The eye is the only camera, so that the point lights and the sun's shadow map are
            // chosen and fitted for it, as they would be for a player standing there.
            std::vector<engine::Camera*> others;
            for (auto* other : run.Engine().FindObjectsOfType<engine::Camera>())
                if (other->Enabled())
                {
                    other->SetEnabled(false);
                    others.push_back(other);
                }
            auto& eye = run.Engine().ActiveScene().CreateObject("GalleryEye");
            auto& camera = eye.AddComponent<engine::Camera>();
            camera.depth = 50;
            camera.fieldOfView = 60;
            eye.GetTransform().SetPosition(at);
            eye.GetTransform().SetEulerAngles({pitch, yaw, 0});
            run.Run(0.05);
            run.Shot(dir / fmt::format("{}_view{}.png", name, ++n), fmt::format("{}, from {}", name, view));
            run.Engine().Destroy(eye);
            for (auto* other : others)
                other->SetEnabled(true);
            run.Run(0.05);
        }
    }
}
} // namespace

int RunSceneGallery(const std::string& dir, const std::vector<std::string>& scenes,
                    const std::vector<std::string>& views)
{
    const fs::path root = fs::path(dir) / "scenes";
    fs::create_directories(root);
    const fs::path dataDir = MakeTempDataDir("tessarok-gallery");
    engine::Window window(OffscreenWindow());
    {
        GameRun run(dataDir);
        run.Run(2);
        PlayerDataManager::SavedData().tutorialSkipped = 1;
        std::vector<std::string> names = scenes;
        if (scenes == std::vector<std::string>{"all"})
        {
            names.clear();
            for (const char* map : {"island", "urban", "proto", "labs"})
                for (const char* prefix : {"sv_", "df_", "of_"})
                    if (run.Engine().HasScene(std::string(prefix) + map))
                        names.push_back(std::string(prefix) + map);
            names.push_back("Tutorial");
            names.push_back("ShootingRange");
        }
        if (views.empty())
            WriteSceneShots(run, root, names);
        else
            WriteViewShots(run, root, names, views);
    }
    std::cout << "scenes: " << WriteContactSheet(root.string()) << " pictures" << std::endl;
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
    return engine::Log::ErrorCount() == 0 ? 0 : 1;
}

int RunScreenshots(const std::string& dir)
{
    const fs::path root(dir);
    fs::create_directories(root);
    const fs::path dataDir = MakeTempDataDir("tessarok-screenshots");
    engine::Window window(OffscreenWindow());
    {
        GameRun run(dataDir);
        run.Run(2);
        // A returning player's menu: the first-run choices made and the tutorial answered.
        engine::SettingsStore::Instance().SetInt("LanguageSelected", 1);
        engine::SettingsStore::Instance().SetInt("FireModeSelected", 1);
        PlayerDataManager::SavedData().tutorialSkipped = 1;
        for (auto* first : run.Engine().FindObjectsOfType<View::LanguageSelectView>())
            first->Hide();
        for (auto* first : run.Engine().FindObjectsOfType<View::FireModeSelectView>())
            first->Hide();
        View::DialogsView::CloseAll();
        run.Run(1);
        run.Picture(root / "menu.png");
        const std::pair<const char*, const char*> fights[] = {
            {"sv_island", "island.png"}, {"of_urban", "downtown.png"}, {"sv_labs", "labs.png"}};
        for (const auto& [scene, file] : fights)
        {
            GlobalData::Difficulty = TessarokGame::Difficulty::Standard;
            if (FaceTheFight(run, scene))
                run.Picture(root / file);
        }
    }
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
    return engine::Log::ErrorCount() == 0 ? 0 : 1;
}

int RunGallery(const std::string& dir, const std::vector<std::string>& weapons, bool screensOnly, int width,
               int height)
{
    const fs::path root(dir);
    if (!weapons.empty())
    {
        fs::create_directories(root / "weapons");
        WriteWeaponPictures(dir, weapons);
        engine::Window window(OffscreenWindow());
        std::cout << "weapons: " << WriteContactSheet((root / "weapons").string()) << " pictures"
                  << std::endl;
        return engine::Log::ErrorCount() == 0 ? 0 : 1;
    }
    for (const char* folder : {"scenes", "weapons", "zombies", "screens"})
        fs::create_directories(root / folder);
    const fs::path dataDir = MakeTempDataDir("tessarok-gallery");

    // Each writer opens its own off-screen window; only one is open at a time.
    if (!screensOnly)
    {
        WriteZombieAndMapPictures(dir);
        WriteWeaponPictures(dir);
    }
    engine::WindowOptions options = OffscreenWindow();
    options.width = width;
    options.height = height;
    engine::Window window(options);
    WriteScreens(root / "screens", dataDir);

    int errors = engine::Log::ErrorCount();
    for (const char* folder : {"scenes", "weapons", "zombies", "screens"})
    {
        int count = WriteContactSheet((root / folder).string());
        std::cout << folder << ": " << count << " pictures" << std::endl;
    }
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
    return errors == 0 ? 0 : 1;
}
