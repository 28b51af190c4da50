/*
 * Holds one process-wide sound library, filled from the content path when first asked for.
 */
#include "scenes/GameContent.h"

#include "platform/audio/SoundLibrary.h"
#include "platform/core/Application.h"

#include <filesystem>
#include <memory>

namespace
{
std::unique_ptr<engine::SoundLibrary> g_Sounds;
}

engine::SoundLibrary& GameContent::Sounds()
{
    if (!g_Sounds)
    {
        g_Sounds = std::make_unique<engine::SoundLibrary>();
        g_Sounds->LoadFolder((std::filesystem::path(engine::Application::ContentPath()) / "sounds").string());
    }
    return *g_Sounds;
}

// References handed out earlier die here; the next Sounds call loads the folder afresh.
void GameContent::Reset()
{
    g_Sounds.reset();
}
