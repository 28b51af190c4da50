#pragma once

#include "foundation/LanguageManager.h"
#include "menus/ViewBase.h"

namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui

namespace View
{
class MainView;

/// The first run's choice of language, shown over the main screen while "LanguageSelected" is
/// not stored. Choosing stores it, switches every screen's texts and then asks the main screen
/// for its tutorial check.
class LanguageSelectView : public ViewBase
{
public:
    MainView* mainView = nullptr;
    /// Shown after this screen on a touch player's first run; the tutorial question waits for it.
    ViewBase* fireModeSelectView = nullptr;
    engine::ui::Button* englishButton = nullptr;
    engine::ui::Button* koreanButton = nullptr;
    engine::ui::Button* chooseButton = nullptr;
    ::Language language = ::Language::English;

    void Select(::Language choice);
    void Choose();

    void OnInitialized() override;
    void OnLanguageChanged(const LanguageScheme&) override {}
};

/// The first run's choice between automatic and manual fire, shown with the touch controls
/// after the language screen until "FireModeSelected" is stored. The choice takes effect at
/// once.
class FireModeSelectView : public ViewBase
{
public:
    enum class FireMode
    {
        Manual = 0,
        Auto = 1
    };

    /// Asked for its tutorial check once the choice is made (on a first run the language screen
    /// leaves the question to this screen).
    MainView* mainView = nullptr;
    engine::ui::Button* autoFireButton = nullptr;
    engine::ui::Button* manualFireButton = nullptr;
    engine::ui::Button* chooseButton = nullptr;
    engine::ui::Text* modeInfoText = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* tipText = nullptr;

    FireMode Selected() const { return m_SelectedFireMode; }
    void Select(FireMode mode);
    void Choose();

    void OnInitialized() override;
    void OnLanguageChanged(const LanguageScheme& locale) override;

private:
    FireMode m_SelectedFireMode = FireMode::Auto;
};

/// The release notes (their text is part of the scene).
class PatchNoteView : public ViewBase
{
public:
    ViewBase* mainView = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* notesText = nullptr;
    engine::ui::Button* closeButton = nullptr;

    void OnInitialized() override;
    void OnLanguageChanged(const LanguageScheme& locale) override;
    void OnEscaped() override { Close(); }

private:
    void Close();
};

} // namespace View
