#pragma once

#include "support/GameFixture.h"

#include "foundation/AudioManager.h"
#include "foundation/EscapeManager.h"
#include "menus/DialogsView.h"
#include "menus/FirstRunViews.h"
#include "menus/LayoutCustomizeView.h"
#include "menus/MainView.h"
#include "menus/SettingsView.h"
#include "menus/ViewManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

#include <glm/glm.hpp>

/// The booted game's menu on a 1280x720 screen (a 1920x1080 canvas), with its settings screen
/// and touch-layout editor at hand.
class SettingsMenuTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        StartMenu();
    }
    void StartMenu()
    {
        ASSERT_TRUE(BootToMenu());
        // A fresh data folder opens on the first-run choices and the tutorial's question: they
        // are answered elsewhere, and here put aside so that the pointer reaches the screens.
        for (View::ViewBase* overlay :
             std::initializer_list<View::ViewBase*>{Eng().FindObjectOfType<View::LanguageSelectView>(),
                                                    Eng().FindObjectOfType<View::FireModeSelectView>()})
            overlay->Hide();
        View::DialogsView::CloseAll();
        engine::Input::Push(engine::InputEvent::Resize({1280, 720}));
        Frames(2);
        settings = Eng().FindObjectOfType<View::SettingsView>();
        ASSERT_NE(settings, nullptr);
        editor = settings->m_LayoutCustomizeView;
        ASSERT_NE(editor, nullptr);
    }
    /// Stops the game and starts it again on the same data folder, up to its menu.
    void RestartToMenu()
    {
        m_Engine.reset();
        m_Bootstrap.reset();
        StartMenu();
    }
    /// From the main screen, as its button does.
    void OpenSettings()
    {
        Eng().FindObjectOfType<View::MainView>()->settingsButton->onClick.Invoke();
        Frames(3);
        ASSERT_TRUE(settings->Loaded());
    }
    void OpenEditor()
    {
        settings->m_LayoutCustomizingButton->onClick.Invoke();
        Frames(3);
    }
    void Back()
    {
        View::ViewManager::HandleEscape();
        Frames(3);
    }

    /// Screen pixels of a point of the 1920x1080 canvas.
    static glm::vec2 Px(glm::vec2 canvas) { return canvas * (1280.0f / 1920.0f); }
    /// Drags the mouse from one canvas point to another, frame by frame, and lets go unless
    /// told not to.
    void Drag(glm::vec2 from, glm::vec2 to, bool release = true)
    {
        using engine::InputEvent;
        engine::Input::Push(InputEvent::MouseMove(Px(from), {0, 0}));
        Frames(1);
        engine::Input::Push(InputEvent::MouseDown(Px(from)));
        Frames(1);
        for (int step = 1; step <= 4; ++step)
        {
            glm::vec2 at = glm::mix(from, to, step / 4.0f);
            engine::Input::Push(
                InputEvent::MouseMove(Px(at), Px(at) - Px(glm::mix(from, to, (step - 1) / 4.0f))));
            Frames(1);
        }
        if (release)
        {
            engine::Input::Push(InputEvent::MouseUp(Px(to)));
            Frames(2); // what the drop moved is laid out in the next frame
        }
    }

    /// Counts the interface clicks played from now on: the click's clip is taken away, so each
    /// click is logged as a one-shot without a clip.
    struct ClickCounter
    {
        ClickCounter() : clip(AudioManager::Instance()->clickSound), start(engine::Log::ErrorCount())
        {
            AudioManager::Instance()->clickSound = nullptr;
        }
        ~ClickCounter() { AudioManager::Instance()->clickSound = clip; }
        int Clicks() const { return engine::Log::ErrorCount() - start; }
        engine::AudioClipPtr clip;
        int start;
    };

    View::SettingsView* settings = nullptr;
    View::LayoutCustomizeView* editor = nullptr;
};
