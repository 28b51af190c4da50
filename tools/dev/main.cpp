#include "Autoplay.h"
#include "SoundExport.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    CLI::App app{"Tessarok developer tools"};
    app.require_subcommand(1);

    AutoplayOptions autoplay;
    auto* play = app.add_subcommand("autoplay", "Run the real game with no devices as fast as it can");
    play->add_option("--scene", autoplay.scene, "Scene to go to")->required();
    play->add_option("--seconds", autoplay.seconds, "Game seconds to run in that scene")->required();
    play->add_option("--seed", autoplay.seed, "Seed of the random source");
    play->add_option("--data-dir", autoplay.dataDir, "Data folder (default: a temporary one)");

    std::string soundDir, soundPrefix;
    auto* sounds = app.add_subcommand("sounds", "Write the content's sounds as WAV files");
    sounds->add_option("dir", soundDir, "Folder to write into")->required();
    sounds->add_option("--prefix", soundPrefix, "Only the sounds whose name starts so");

    CLI11_PARSE(app, argc, argv);
    try
    {
        if (*play)
            return RunAutoplay(autoplay);
        if (*sounds)
            return ExportSounds(soundDir, soundPrefix) == 0 ? 0 : 1;
    }
    catch (const std::exception& e)
    {
        std::cerr << "tessarok-dev: " << e.what() << std::endl;
        return 2;
    }
    return 0;
}
