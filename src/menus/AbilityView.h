#pragma once

#include "foundation/GameTypes.h"
#include "menus/ViewBase.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "profile/Ability.h"

#include <array>
#include <memory>
#include <string>

namespace engine
{
class Transform;
namespace ui
{
class Button;
class ScrollView;
class Text;
} // namespace ui
} // namespace engine

namespace View
{
class ShopView;

/// The last screen before a match: one-match abilities bought with cash, each at most once
/// until a match uses it up, and the start of the match chosen on the new-game screen.
class AbilityView : public ViewBase
{
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    /// The loadout screen, where the back button leads.
    ViewBase* m_EquipmentsView = nullptr;
    /// Where a player short of cash is offered to go.
    ShopView* shopView = nullptr;
    engine::ui::Text* m_TitleText = nullptr;
    engine::ui::Text* m_CashText = nullptr;
    engine::ui::Button* m_PlayButton = nullptr;
    engine::ui::Button* m_BackButton = nullptr;
    engine::ui::ScrollView* m_AbilityListScrollRect = nullptr;
    /// The rows' parent.
    engine::Transform* m_AbilityList = nullptr;
    /// A row that holds two items.
    engine::Prefab m_AbilityRowTemplate;
    /// An item: "Background" with "Icon", "Title", "Description", "BuyButton" (with its label)
    /// and "Owned" (with its "Text"), the mark that the buy button covers until bought.
    engine::Prefab m_AbilityItemTemplate;
    SpritePtr m_ExtraAmmoSprite, m_BackupPlanSprite, m_SportsmanSprite, m_GrenadierSprite, m_ArmsDealerSprite,
        m_VeteranSprite;
    /// The match scene that `LoadScene` opens; set by `StartGame`.
    std::string m_MapToLoad;

    void HandleBack();
    void SwitchToEquipmentsView();
    void UpdateCashText();
    void GenerateAbilityGroups();

    // The abilities' table; a value outside it raises "Invalid Ability: " + its name.
    const SpritePtr& GetAbilityIconSprite(Ability ability) const;
    static std::string GetAbilityTitle(Ability ability);
    static std::string GetAbilityDescription(Ability ability);
    static int GetAbilityCost(Ability ability);
    /// Buys one for the match to come: refused (the shop offered) without the cash, refused
    /// when already held.
    void Purchase(Ability ability);

    /// Fades to black and opens the chosen match through the loading scene a second later.
    void StartGame();
    void LoadScene();
    /// "sv", "df" or "of"; Sandbox raises "Unknown game mode selected.".
    static std::string GetGameModePrefix(TessarokGame::Mode mode);
    /// "island", "urban", "proto" or "labs"; another value raises "Unknown map selected.".
    static std::string GetMapName(TessarokGame::Map map);

    void OnInitialized() override;
    void OnLanguageChanged(const LanguageScheme& locale) override;
    void OnShow() override;
    void OnEscaped() override { HandleBack(); }

private:
    /// The buy buttons of the list as last built, in table order.
    std::array<engine::Ref<engine::ui::Button>, 6> m_BuyButtons;
};

} // namespace View
