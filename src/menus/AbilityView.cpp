/*
 * Builds a fresh list of abilities on every show, sells them for the profile's cash and starts the
 * chosen match. One table, `kAbilities`, fixes the order of the list, and its index also finds the
 * matching button in `m_BuyButtons`. `OnShow` refreshes the cash line, clears the old rows and
 * calls `GenerateAbilityGroups`, whose buttons lead to `Purchase`; that changes the saved profile
 * first and the widgets last. The play button turns the mode and map held in `GlobalData` into a
 * scene name, starts the fade and loads the scene after a delay.
 */
#include "menus/AbilityView.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/FadeScreen.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "foundation/Utils.h"
#include "menus/DialogsView.h"
#include "menus/MenuFormat.h"
#include "menus/ShopView.h"
#include "menus/ViewManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataManager.h"
#include "services/Achievements.h"
#include "services/PlayGamesManager.h"

#include <fmt/format.h>

#include <array>

namespace View
{

namespace
{
using engine::GameObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

// Has as many entries as `m_BuyButtons` has places, because `GenerateAbilityGroups` stores each
// button under its ability's index here. A further ability needs an entry here, a larger button
// array and a case in each ability switch below.
constexpr std::array<Ability, 6> kAbilities = {Ability::ExtraAmmo, Ability::BackupPlan, Ability::Sportsman,
                                               Ability::Grenadier, Ability::ArmsDealer, Ability::Veteran};

std::string AbilityName(Ability ability)
{
    switch (ability)
    {
    case Ability::ExtraAmmo:
        return "ExtraAmmo";
    case Ability::BackupPlan:
        return "BackupPlan";
    case Ability::Sportsman:
        return "Sportsman";
    case Ability::Grenadier:
        return "Grenadier";
    case Ability::ArmsDealer:
        return "ArmsDealer";
    case Ability::Veteran:
        return "Veteran";
    }
    // Reached by a value outside the enumerators above, so that `InvalidAbility` can still name
    // it: 99 gives "Invalid Ability: 99".
    return std::to_string(static_cast<int>(ability));
}

// Being noreturn, it lets the look-ups below end on this call without a return statement after
// their switch.
[[noreturn]] void InvalidAbility(Ability ability)
{
    throw engine::Exception("Invalid Ability: " + AbilityName(ability));
}

// Walks down one child per path segment: "Background/Icon" finds "Background" first, then "Icon"
// inside it. A missing child ends the walk with null, and so does a final object without a `T`;
// callers must check the result. An empty path looks on the object itself.
template <typename T>
T* Under(GameObject& object, std::string_view path)
{
    engine::Transform* at = &object.GetTransform();
    std::string_view rest = path;
    while (at && !rest.empty())
    {
        auto slash = rest.find('/');
        at = at->Find(rest.substr(0, slash));
        // After the last segment there is no slash: `substr(0, npos)` above has taken all that was
        // left, and the empty rest ends the loop.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return at ? at->Owner().GetComponent<T>() : nullptr;
}

} // namespace

const AbilityView::SpritePtr& AbilityView::GetAbilityIconSprite(Ability ability) const
{
    switch (ability)
    {
    case Ability::ExtraAmmo:
        return m_ExtraAmmoSprite;
    case Ability::BackupPlan:
        return m_BackupPlanSprite;
    case Ability::Sportsman:
        return m_SportsmanSprite;
    case Ability::Grenadier:
        return m_GrenadierSprite;
    case Ability::ArmsDealer:
        return m_ArmsDealerSprite;
    case Ability::Veteran:
        return m_VeteranSprite;
    }
    InvalidAbility(ability);
}

std::string AbilityView::GetAbilityTitle(Ability ability)
{
    const auto& texts = LanguageManager::Data().Abilities;
    switch (ability)
    {
    case Ability::ExtraAmmo:
        return texts.ExtraAmmo;
    case Ability::BackupPlan:
        return texts.BackupPlan;
    case Ability::Sportsman:
        return texts.Sportsman;
    case Ability::Grenadier:
        return texts.Grenadier;
    case Ability::ArmsDealer:
        return texts.ArmsDealer;
    case Ability::Veteran:
        return texts.Veteran;
    }
    InvalidAbility(ability);
}

std::string AbilityView::GetAbilityDescription(Ability ability)
{
    const auto& texts = LanguageManager::Data().Abilities;
    switch (ability)
    {
    case Ability::ExtraAmmo:
        return texts.ExtraAmmoDescription;
    case Ability::BackupPlan:
        return texts.BackupPlanDescription;
    case Ability::Sportsman:
        return texts.SportsmanDescription;
    case Ability::Grenadier:
        return texts.GrenadierDescription;
    case Ability::ArmsDealer:
        return texts.ArmsDealerDescription;
    case Ability::Veteran:
        return texts.VeteranDescription;
    }
    InvalidAbility(ability);
}

int AbilityView::GetAbilityCost(Ability ability)
{
    // Prices in cash; the six together come to 85.
    switch (ability)
    {
    case Ability::ExtraAmmo:
        return 5;
    case Ability::BackupPlan:
    case Ability::Sportsman:
        return 10;
    case Ability::Grenadier:
    case Ability::ArmsDealer:
        return 15;
    case Ability::Veteran:
        return 30;
    }
    InvalidAbility(ability);
}

std::string AbilityView::GetGameModePrefix(TessarokGame::Mode mode)
{
    using TessarokGame::Mode;
    switch (mode)
    {
    case Mode::Survival:
        return "sv";
    case Mode::Defense:
        return "df";
    case Mode::Offense:
        return "of";
    default:
        throw engine::Exception("Unknown game mode selected.");
    }
}

std::string AbilityView::GetMapName(TessarokGame::Map map)
{
    using TessarokGame::Map;
    switch (map)
    {
    case Map::Island:
        return "island";
    case Map::Urban:
        return "urban";
    case Map::Proto:
        return "proto";
    case Map::Labs:
        return "labs";
    }
    throw engine::Exception("Unknown map selected.");
}

void AbilityView::OnInitialized()
{
    if (m_PlayButton)
        m_PlayButton->onClick.AddListener(*this, [this] { StartGame(); });
    if (m_BackButton)
        m_BackButton->onClick.AddListener(*this, [this] { HandleBack(); });
}

void AbilityView::OnLanguageChanged(const LanguageScheme& locale)
{
    SetText(m_TitleText, locale.Menu.Abilities);
    SetLabel(m_PlayButton, fmt::format("{0} >>", locale.Menu.Start));
    SetLabel(m_BackButton, locale.Menu.Back);
    // A list on show follows the language at once.
    if (Initialized() && Shown())
        OnShow();
}

// Rows are rebuilt rather than reused, so texts, prices and owned marks follow the profile and
// language of the moment.
void AbilityView::OnShow()
{
    UpdateCashText();
    if (m_AbilityListScrollRect)
        m_AbilityListScrollRect->SetContentPosition({0, 0});
    if (m_AbilityList)
    {
        // Hidden now, the old rows are not laid out beside the new ones before they go at the
        // end of the frame.
        for (engine::Transform* child : m_AbilityList->Children())
            child->Owner().SetActive(false);
        Utils::RemoveAllChildren(*m_AbilityList);
    }
    GenerateAbilityGroups();
}

void AbilityView::UpdateCashText()
{
    SetText(m_CashText, MenuFormat::CashLine(PlayerDataManager::SavedData().cash));
}

void AbilityView::GenerateAbilityGroups()
{
    // Cleared ahead of the early return, so that `Purchase` meets empty references, not buttons of
    // removed rows, when no new list gets built.
    m_BuyButtons = {};
    if (!m_AbilityList || !m_AbilityRowTemplate || !m_AbilityItemTemplate)
        return;
    const auto& texts = LanguageManager::Data().Abilities;
    GameObject* row = nullptr;
    for (std::size_t n = 0; n < kAbilities.size(); ++n)
    {
        const Ability ability = kAbilities[n];
        // Even positions open a row: 0, 2 and 4 give three rows of two items. Position 0 is among
        // them, so `row` is set before its first use.
        if (n % 2 == 0)
            row = &engine::Instantiate(m_AbilityRowTemplate, m_AbilityList);
        GameObject& item = engine::Instantiate(m_AbilityItemTemplate, &row->GetTransform());
        item.SetName(AbilityName(ability));
        if (Image* icon = Under<Image>(item, "Background/Icon"))
            icon->sprite = GetAbilityIconSprite(ability);
        SetText(Under<Text>(item, "Background/Title"), GetAbilityTitle(ability));
        SetText(Under<Text>(item, "Background/Description"), GetAbilityDescription(ability));
        if (Button* buy = Under<Button>(item, "Background/BuyButton"))
        {
            SetLabel(buy, fmt::format("{0} ({1} CP)", texts.Buy, GetAbilityCost(ability)));
            // `ability` is captured by value because the click comes long after this pass of the
            // loop has ended.
            buy->onClick.AddListener(*this, [this, ability] { Purchase(ability); });
            buy->Owner().SetActive(!PlayerDataManager::SavedData().HasAbility(ability));
            m_BuyButtons[n] = buy;
        }
        SetText(Under<Text>(item, "Background/Owned/Text"), fmt::format("{0}!", texts.Owned));
    }
}

void AbilityView::Purchase(Ability ability)
{
    const int price = GetAbilityCost(ability);
    PlayerData& profile = PlayerDataManager::SavedData();
    // Cash is checked before ownership, and nothing in the profile has changed when either check
    // refuses. Cash equal to the price is enough: 30 buys Veteran and leaves 0.
    if (profile.cash < price)
    {
        ShopView::OfferMoreCash(*this, shopView);
        PlayErrorSound();
        return;
    }
    // The buy button is hidden for a held ability, so this guards against a repeated call charging
    // twice.
    if (profile.HasAbility(ability))
    {
        PlayErrorSound();
        return;
    }
    // Both changes come before the two saves below, so each save receives the finished purchase.
    profile.AddAbility(ability);
    profile.cash -= price;
    if (profile.abilities.size() > 5)
        Achievements::Unlock("AbilityHoarder");
    if (PlayerDataManager* store = PlayerDataManager::Instance())
        store->Save();
    if (PlayGamesManager* services = PlayGamesManager::Instance())
        services->Save(profile, {}, {});
    PlayPurchasedSound();
    // Hides just the bought item's button. Going through `OnShow` instead would rebuild the rows
    // and throw the list back to its start.
    for (std::size_t n = 0; n < kAbilities.size(); ++n)
        if (kAbilities[n] == ability)
            if (Button* buy = m_BuyButtons[n].Get())
                buy->Owner().SetActive(false);
    UpdateCashText();
}

void AbilityView::StartGame()
{
    PlayConfirmSound();
    // Composed before the fade starts, so a mode or map without a name throws while the screen is
    // still visible. Survival on Labs gives "sv_labs".
    const std::string scene = GetGameModePrefix(GlobalData::Mode) + "_" + GetMapName(GlobalData::Map);
    if (FadeScreenManager* fade = FadeScreenManager::Instance())
        fade->FadeIn();
    // Kept in a member because `LoadScene` runs from the delayed call, after this function has
    // returned. The delay of one second leaves the fade time to play.
    m_MapToLoad = scene;
    Invoke("LoadScene", 1, [this] { LoadScene(); });
}

void AbilityView::LoadScene()
{
    AsyncSceneLoader::LoadScene(m_MapToLoad);
}

void AbilityView::HandleBack()
{
    SwitchToEquipmentsView();
}

void AbilityView::SwitchToEquipmentsView()
{
    PlayConfirmSound();
    if (m_EquipmentsView)
        ViewManager::SwitchView(*m_EquipmentsView);
}

} // namespace View
