/*
 * Keeps the player's choice of map, mode and difficulty in `GlobalData`, where each selector's
 * index is stored cast to its enum. Initialization attaches the listeners and copies the starting
 * indices; after that each change handler copies the index of its own selector. A language change
 * refills the mode and difficulty texts and the map's name. The two buttons lead on to the loadout
 * or back to the main view.
 */
#include "menus/NewGameView.h"

#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageScheme.h"
#include "menus/EquipmentsView.h"
#include "menus/HorizontalSelector.h"
#include "menus/ViewManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace View
{

namespace
{

template <typename Selector>
void Entries(Selector* selector, std::initializer_list<std::string> texts)
{
    if (!selector)
        return;
    // Sized first, so that each SetValue below writes to a slot that exists.
    selector->data.resize(texts.size());
    int i = 0;
    for (const std::string& text : texts)
        selector->SetValue(i++, text);
    selector->ForceUpdate();
}
} // namespace

void NewGameView::OnInitialized()
{
    using namespace TessarokGame;
    if (map)
        map->onChanged.AddListener(*this, [this] { ChangeMap(); });
    if (gameMode)
        gameMode->onChanged.AddListener(*this, [this] { ChangeGameMode(); });
    if (difficulty)
        difficulty->onChanged.AddListener(*this, [this] { ChangeDifficulty(); });
    if (startButton)
        startButton->onClick.AddListener(*this, [this] { MoveToEquipmentsView(); });
    if (backButton)
        backButton->onClick.AddListener(*this, [this] { BackToMain(); });
    // A missing selector counts as index 0, so all three values are set whatever the scene holds.
    GlobalData::Map = static_cast<Map>(map ? map->index() : 0);
    GlobalData::Mode = static_cast<Mode>(gameMode ? gameMode->index() : 0);
    GlobalData::Difficulty = static_cast<Difficulty>(difficulty ? difficulty->index() : 0);
}

void NewGameView::OnLanguageChanged(const LanguageScheme& locale)
{
    const auto& menu = locale.Menu;
    SetText(titleText, menu.NewGame);
    SetText(mapLabel, menu.Map);
    SetText(gameModeLabel, menu.GameMode);
    SetText(difficultyLabel, menu.Difficulty);
    SetLabel(startButton, fmt::format("{0} >>", menu.Equipments));
    SetLabel(backButton, menu.Back);
    // The order of the texts fixes what each index means, because the handlers cast the index to
    // the enum as it is.
    Entries(gameMode, {menu.Survival, menu.Defense, menu.Offense});
    Entries(difficulty, {menu.Standard, menu.Hardcore, menu.Insane});
    ShowMapName(locale);
}

void NewGameView::ShowMapName(const LanguageScheme& locale)
{
    const auto& menu = locale.Menu;
    const std::string* names[] = {&menu.MapIsland, &menu.MapUrban, &menu.MapProto, &menu.MapLabs};
    const int index = map ? map->index() : 0;
    // An index past the four names, such as 4, leaves the text as it was.
    if (index >= 0 && index < static_cast<int>(std::size(names)))
        SetText(mapNameText, *names[index]);
}

void NewGameView::ChangeMap()
{
    PlayClickSound();
    // `map` is not tested here: the listener that leads here is attached only when it is set.
    GlobalData::Map = static_cast<TessarokGame::Map>(map->index());
    ShowMapName(LanguageManager::Data());
}

void NewGameView::ChangeGameMode()
{
    PlayClickSound();
    GlobalData::Mode = static_cast<TessarokGame::Mode>(gameMode->index());
}

void NewGameView::ChangeDifficulty()
{
    PlayClickSound();
    GlobalData::Difficulty = static_cast<TessarokGame::Difficulty>(difficulty->index());
}

void NewGameView::MoveToEquipmentsView()
{
    PlayConfirmSound();
    if (!equipmentsView)
        return;
    // The loadout is prepared before the switch, so it already knows which view to return to when
    // it shows.
    equipmentsView->ShowNextButton();
    equipmentsView->m_PreivousView = this;
    ViewManager::SwitchView(*equipmentsView);
}

void NewGameView::BackToMain()
{
    PlayConfirmSound();
    if (mainView)
        ViewManager::SwitchView(*mainView);
}

} // namespace View
