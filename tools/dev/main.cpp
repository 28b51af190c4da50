/*
 * Turns one command line into one run of a developer tool: autoplay, benchmark, picture writers or
 * sound export. Each subcommand is registered with CLI11 and tied to local variables, parsing
 * fills those variables, and the content paths are set before any tool starts. A chain of tests
 * then finds the subcommand that was named and hands its variables to the matching function. That
 * function's result becomes the process's exit code, either directly or reduced to 0 or 1.
 */
#include "Autoplay.h"
#include "Bench.h"
#include "Gallery.h"
#include "LaunchedGallery.h"
#include "MapPictures.h"
#include "SentryGallery.h"
#include "ShopGallery.h"
#include "SoundExport.h"
#include "UpgradePictures.h"
#include "WeaponGallery.h"

#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

#include "scenes/GameBootstrap.h"

#include <CLI/CLI.hpp>

#include <filesystem>

#include <iostream>

// Exit codes: a tool that returns its own code passes it on unchanged, the writers give 0 when
// they return zero and 1 otherwise, and a standard exception gives 2. Parse errors leave earlier
// with CLI11's code. CLI11 keeps references to the locals bound below, so they must stay alive and
// in place until parsing is over.
int main(int argc, char** argv)
{
    CLI::App app{"Tessarok developer tools"};
    // Exactly one subcommand must be given, so a bare call is a parse error and the dispatch chain
    // below can stop at its first match.
    app.require_subcommand(1);

    // Options left off the command line don't touch their fields, so the defaults are whatever
    // AutoplayOptions starts with.
    AutoplayOptions autoplay;
    auto* play = app.add_subcommand("autoplay", "Run the real game with no devices as fast as it can");
    play->add_option("--scene", autoplay.scene, "Scene to go to")->required();
    play->add_option("--seconds", autoplay.seconds, "Game seconds to run in that scene")->required();
    play->add_option("--seed", autoplay.seed, "Seed of the random source");
    play->add_option("--data-dir", autoplay.dataDir, "Data folder (default: a temporary one)");
    // The match is exact and case-sensitive: "hardcore" passes, "Hardcore" is refused while
    // parsing. The check sees only values that were typed, not the field's default.
    play->add_option("--difficulty", autoplay.difficulty, "standard, hardcore or insane")
        ->check(CLI::IsMember({"standard", "hardcore", "insane"}));
    play->add_flag("--touch", autoplay.touch, "Play with the touch controls (fingers)");
    play->add_flag("--invulnerable", autoplay.invulnerable, "Keep the player's hit points full");
    play->add_option("--fps", autoplay.fps, "Frames per game second")->check(CLI::Range(10.0f, 1000.0f));
    play->add_option("--shots", autoplay.shots, "Folder for a picture every ten game seconds");
    play->add_option("--weapon", autoplay.weapon, "The weapon to try in the shooting range");
    play->add_option("--profile", autoplay.profile,
                     "new (a first run's) or equipped (everything owned and upgraded)")
        ->check(CLI::IsMember({"new", "equipped"}));
    play->add_option("--report-every", autoplay.reportEvery,
                     "Print memory, objects and listeners every so many game seconds and at each scene "
                     "change");
    play->add_flag("--monkey", autoplay.monkey,
                   "Random taps, drags, keys, back presses, resizes and focus changes instead of the bot");
    play->add_flag("--scenario", autoplay.scenario,
                   "Add the developer's test scenario to the match: 10000 points, the RecAR15 and "
                   "four mutants");

    BenchOptions bench;
    // -1 stands for "not given". The range check admits only 0 to 4, so no typed value can be
    // mistaken for it.
    int benchRender = -1;
    auto* benchmark = app.add_subcommand(
        "bench", "Time the engine's frames in Survival on Downtown with a crowd chasing the player");
    benchmark->add_option("--zombies", bench.zombies, "Live zombies kept in the match")
        ->required()
        ->check(CLI::Range(1, 1000));
    benchmark->add_option("--render", benchRender, "Draw off screen at 1280x720 at this quality (0..4)")
        ->check(CLI::Range(0, 4));
    benchmark->add_option("--seconds", bench.seconds, "Game seconds measured (default 60)")
        ->check(CLI::Range(1.0, 3600.0));
    benchmark->add_option("--seed", bench.seed, "Seed of the random source");
    benchmark->add_option("--picture", bench.picture, "With --render: a PNG of the last measured frame");

    std::string soundDir, soundPrefix;
    auto* sounds = app.add_subcommand("sounds", "Write the content's sounds as WAV files");
    sounds->add_option("dir", soundDir, "Folder to write into")->required();
    sounds->add_option("--prefix", soundPrefix, "Only the sounds whose name starts so");

    std::string galleryDir;
    auto* gallery =
        app.add_subcommand("gallery", "Write labelled pictures of the content and contact sheets");
    gallery->add_option("dir", galleryDir, "Folder to write into")->required();
    // Stays empty unless the option is used. The comma delimiter splits one argument into several
    // names, so "a,b" gives two entries.
    std::vector<std::string> galleryWeapons;
    gallery->add_option("--weapons", galleryWeapons, "Only these held weapons' pictures")->delimiter(',');
    bool galleryScreens = false;
    gallery->add_flag("--screens", galleryScreens,
                      "Only the screens: the menus, the loading, result and match screens");
    bool galleryZombies = false;
    gallery->add_flag(
        "--zombies", galleryZombies,
        "Only the zombies: each kind, line-ups, gaits, poses, joints and falls by dusk and night");
    // Holds the default width and height. A typed size replaces both: "800,600" is split at the
    // comma into 800 and 600. Since expected(2) refuses any other count, the vector has two
    // elements whenever it is indexed below.
    std::vector<int> gallerySize{1280, 720};
    gallery->add_option("--size", gallerySize, "The screens' size in pixels, \"W,H\"")
        ->delimiter(',')
        ->expected(2);
    std::vector<std::string> galleryScenes;
    gallery
        ->add_option("--scenes", galleryScenes,
                     "Only these match scenes, from the player's eyes and from above (all: \"all\")")
        ->delimiter(',');
    // Each view is one string holding five numbers, so it has to be quoted in the shell to arrive
    // as a single argument. No delimiter is set, and the text is passed on unparsed.
    std::vector<std::string> galleryViews;
    gallery->add_option("--view", galleryViews,
                        "With --scenes: see each scene from this eye point instead, \"x y z yaw pitch\" "
                        "(repeatable)");

    std::string sentryDir;
    std::string screenshotDir;
    auto* screenshots =
        app.add_subcommand("screenshots", "Write the README's pictures: the menu and three fights");
    screenshots->add_option("dir", screenshotDir, "Folder to write into")->required();
    auto* sentries = app.add_subcommand("sentries", "Write labelled pictures of the sentry turrets");
    sentries->add_option("dir", sentryDir, "Folder to write into")->required();

    std::string shopDir;
    auto* shops = app.add_subcommand("shops", "Write labelled pictures of every kind of shop stand");
    shops->add_option("dir", shopDir, "Folder to write into")->required();

    std::string mapPictureDir;
    auto* mapPictures =
        app.add_subcommand("map-pictures", "Render the new-game screen's map pictures from the maps");
    mapPictures->add_option("dir", mapPictureDir, "Folder to write into (the game's is content/pictures)")
        ->required();

    std::string launchedDir;
    auto* launched = app.add_subcommand(
        "launched", "Write labelled pictures of the launched rounds and the placed charges");
    launched->add_option("dir", launchedDir, "Folder to write into")->required();

    // The folder is optional here, unlike in the other writers, so this initial value is used when
    // none is typed. It is a relative path and is not joined to the content folder found below.
    std::string upgradeDir = "content/pictures/upgrades";
    auto* upgrades = app.add_subcommand(
        "upgrades", "Draw the picture of every weapon's upgrade slots from the models (the upgrade panel's)");
    upgrades->add_option("dir", upgradeDir, "Folder to write into (default: content/pictures/upgrades)");

    // The macro returns from main on a parse error and also after printing help, so nothing below
    // runs in either case. Until this line the bound variables still hold their initial values.
    CLI11_PARSE(app, argc, argv);
    // The tools that draw or play content without booting the game find it where the game does,
    // wherever they are started from.
    const std::filesystem::path content = GameBootstrap::DefaultContentDir();
    engine::Application::SetContentPath(content.string());
    // The generated folder is a sibling of the content folder: content at /game/content gives
    // /game/generated. Both paths are set before the dispatch so that every tool starts with them
    // in place.
    engine::Application::SetGeneratedPath((content.parent_path() / "generated").string());
    try
    {
        // A subcommand converts to true once it has been parsed, which is how each test in this
        // chain recognises the chosen tool.
        if (*play)
            return RunAutoplay(autoplay);
        if (*benchmark)
        {
            // Without --render the field keeps the default of BenchOptions. Quality 0 is a real
            // choice, hence the comparison with >= 0 and not a plain truth test.
            if (benchRender >= 0)
                bench.render = benchRender;
            return RunBench(bench);
        }
        if (*gallery)
        {
            // Scenes take precedence: when any are listed, the weapon, screen, size and zombie
            // options are not passed on. In the other direction, views given without scenes have
            // no effect.
            if (!galleryScenes.empty())
                return RunSceneGallery(galleryDir, galleryScenes, galleryViews);
            return RunGallery(galleryDir, galleryWeapons, galleryScreens, gallerySize[0], gallerySize[1],
                              galleryZombies);
        }
        if (*screenshots)
            return RunScreenshots(screenshotDir);
        if (*mapPictures)
            return WriteMapPictures(mapPictureDir) == 0 ? 0 : 1;
        // Both sets go into the same folder. The && stops at the first failure, so the carried
        // sentries are drawn only if the first call returned 0.
        if (*sentries)
            return WriteSentryPictures(sentryDir) == 0 && WriteCarriedSentryPictures(sentryDir) == 0 ? 0 : 1;
        if (*shops)
            return WriteShopPictures(shopDir) == 0 ? 0 : 1;
        if (*launched)
            return WriteLaunchedPictures(launchedDir) == 0 ? 0 : 1;
        if (*upgrades)
            return WriteUpgradePictures(upgradeDir) == 0 ? 0 : 1;
        if (*sounds)
            return ExportSounds(soundDir, soundPrefix) == 0 ? 0 : 1;
    }
    catch (const std::exception& e)
    {
        // Errors go to the standard error stream, apart from anything a tool prints to standard
        // output, and code 2 tells an exception from a writer's nonzero result.
        std::cerr << "tessarok-dev: " << e.what() << std::endl;
        return 2;
    }
    // Each registered subcommand has a returning branch above, so this is only a fallback. A new
    // subcommand without its own branch would end here and report success without doing anything.
    return 0;
}
