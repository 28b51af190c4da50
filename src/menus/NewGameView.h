#pragma once

#include "menus/ViewBase.h"

namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui
namespace TessarokGame::CustomUI
{
class HorizontalImageSelector;
class HorizontalSelector;
} // namespace TessarokGame::CustomUI

namespace View
{
class EquipmentsView;

/// The choice of map, game mode and difficulty, kept in `GlobalData` from the first frame on
/// (so a match started without a change uses what the selectors show), then on to the loadout.
class NewGameView : public ViewBase
{
public:
    ViewBase* mainView = nullptr;
    EquipmentsView* equipmentsView = nullptr;
    engine::ui::Text* titleText = nullptr;
    /// The maps' pictures, in the order island, urban, proto, labs.
    TessarokGame::CustomUI::HorizontalImageSelector* map = nullptr;
    TessarokGame::CustomUI::HorizontalSelector* gameMode = nullptr;
    TessarokGame::CustomUI::HorizontalSelector* difficulty = nullptr;
    /// The selectors' captions.
    engine::ui::Text* mapLabel = nullptr;
    /// The chosen map's name, under its picture.
    engine::ui::Text* mapNameText = nullptr;
    engine::ui::Text* gameModeLabel = nullptr;
    engine::ui::Text* difficultyLabel = nullptr;
    engine::ui::Button* startButton = nullptr;
    engine::ui::Button* backButton = nullptr;

    void ChangeMap();
    void ChangeGameMode();
    void ChangeDifficulty();
    void MoveToEquipmentsView();
    void BackToMain();

    void OnInitialized() override;
    void OnLanguageChanged(const LanguageScheme& locale) override;
    void OnEscaped() override { BackToMain(); }

private:
    void ShowMapName(const LanguageScheme& locale);
};

} // namespace View
