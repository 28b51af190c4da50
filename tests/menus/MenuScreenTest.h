#pragma once

#include "support/GameFixture.h"

#include "foundation/AudioManager.h"
#include "menus/DialogsView.h"
#include "menus/ViewManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataManager.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

/// The real menu scene, booted on a fresh data folder, with ways to open a screen, press its
/// buttons, answer its dialogs and hear which interface sounds it played.
class MenuScreenTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_TRUE(BootToMenu());
    }

    template <typename T>
    T& Find()
    {
        T* found = Eng().FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    static PlayerData& Profile() { return PlayerDataManager::SavedData(); }
    static void Click(engine::ui::Button* button)
    {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    /// Makes `view` the current screen and lets its refresh run.
    void Open(View::ViewBase& view)
    {
        View::ViewManager::SwitchView(view);
        Frames(2);
    }
    static View::DialogsView& Dialogs() { return *View::DialogsView::Instance(); }
    /// Presses OK (true) or the close button of the open confirm dialog, once it shows.
    void AnswerConfirm(bool ok)
    {
        ASSERT_TRUE(Dialogs().ConfirmActive());
        Seconds(0.2);
        Click(ok ? Dialogs().confirmOkButton : Dialogs().confirmCloseButton);
    }
    void CloseAlert()
    {
        ASSERT_TRUE(Dialogs().AlertActive());
        Seconds(0.2);
        Click(Dialogs().alertCloseButton);
    }
    static std::string Label(engine::ui::Button* button)
    {
        return button->Owner().GetComponentInChildren<engine::ui::Text>(true)->text;
    }

    using SoundField = engine::AudioClipPtr AudioManager::*;
    /// How many times `action` played the interface sound `sound`: that sound gets a long clip
    /// of its own and every other interface sound a click-short one, so the voices still playing
    /// a frame later are that sound's.
    int Plays(SoundField sound, const std::function<void()>& action)
    {
        AudioManager& audio = *AudioManager::Instance();
        const SoundField all[] = {&AudioManager::cancelSound, &AudioManager::confirmSound,
                                  &AudioManager::errorSound, &AudioManager::clickSound,
                                  &AudioManager::purchasedSound};
        engine::AudioClipPtr kept[5];
        auto tiny = engine::AudioClip::Create("tiny", 1, 8000, std::vector<float>(8, 0.0f));
        auto tracer = engine::AudioClip::Create("tracer", 1, 8000, std::vector<float>(8000 * 60, 0.0f));
        for (int i = 0; i < 5; ++i)
        {
            kept[i] = audio.*all[i];
            audio.*all[i] = all[i] == sound ? tracer : tiny;
        }
        Frames(1);
        const int before = engine::AudioSystem::Get().VoiceCount();
        action();
        Frames(1);
        const int played = engine::AudioSystem::Get().VoiceCount() - before;
        for (int i = 0; i < 5; ++i)
            audio.*all[i] = kept[i];
        return played;
    }

    /// The achievements that the game services hold as unlocked, by id.
    bool Unlocked(const std::string& id) const
    {
        const auto path = m_DataDir / "services" / "achievements.json";
        if (!std::filesystem::exists(path))
            return false;
        auto file = engine::FileSystem::ReadText(path);
        auto all = nlohmann::json::parse(file.text);
        return all.contains(id) && all[id].value("unlocked", false);
    }
};
