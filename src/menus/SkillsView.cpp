/*
 * Runs the skills screen on top of the saved profile. A tap on a skill sets the selection, and the
 * `Update...` methods then redraw the texts from the profile, the active loadout and the current
 * language. Buying and resetting change the profile first, save it, and only then redraw;
 * switching loadouts redraws without saving. The loadout levels, the icons and the select
 * operations are all indexed by skill number less one, so they must keep one common order.
 * `GetSkillLevel` and `GetSkillIconSprite` throw for `None`, so callers test the selection before
 * they use them.
 */
#include "menus/SkillsView.h"

#include "foundation/AudioManager.h"
#include "foundation/GameSettings.h"
#include "foundation/LanguageManager.h"
#include "menus/DialogsView.h"
#include "menus/MenuFormat.h"
#include "menus/ShopView.h"
#include "menus/SkillButton.h"
#include "menus/ViewManager.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataManager.h"
#include "services/Achievements.h"
#include "services/PlayGamesManager.h"

#include <fmt/format.h>

namespace View
{

namespace
{
using Settings = GameSettings::Skills;
// The top level of a single skill: `BuySkill` refuses from here on, and the detail and cost texts
// stop offering a next level.
constexpr int kMaxSkillLevel = 5;
/// Spent points at which a loadout earns its achievement.
constexpr int kLoadoutAchievementPoints = 30;

// Fetched anew at each use instead of being kept in the view, because the profile can be replaced
// while the menu lives.
PlayerData& Profile()
{
    return PlayerDataManager::SavedData();
}

// A reference into the profile, so a level written through it is what the next save stores. It
// follows `activeSkillIndex`: after a switch the same call gives another loadout.
SkillGroup& ActiveGroup()
{
    return Profile().GetActiveSkillGroup();
}

const LanguageScheme& Texts()
{
    return LanguageManager::Data();
}

// Marked as not returning, so callers can go straight on to index with the skill after their
// check. A value of 31 gives "Invalid Skill: 31".
[[noreturn]] void InvalidSkill(Skill skill)
{
    throw engine::Exception("Invalid Skill: " + SkillName(skill));
}

/// The loadout's level field of a listed skill.
int SkillGroup::*LevelField(Skill skill)
{
    // Skills count from 1 and the table from 0, so Painkiller (2) reads entry 1. Nothing is
    // checked here: `None` would index far outside the table, so callers must test `IsListedSkill`
    // first.
    return SkillGroup::Skills()[static_cast<std::size_t>(static_cast<int>(skill) - 1)].level;
}

// A button the scene has not set is skipped, so the screen works with only part of its controls.
void OnClick(engine::ui::Button* button, engine::Component& owner, std::function<void()> action)
{
    if (button)
        button->onClick.AddListener(owner, std::move(action));
}

/// The detail template of a skill formatted with its effect at level `l`.
std::string FormatDetail(const LanguageSchemeSkillDetails& d, Skill skill, int l)
{
    // The templates come from the language data and are known only at run time, hence
    // `fmt::runtime`. A placeholder without a matching value makes fmt throw, while a surplus
    // value is ignored, so the number and order of the values below are a contract with every
    // translation.
    auto f = [](const std::string& text, auto... values)
    { return fmt::format(fmt::runtime(text), values...); };
    const float lf = static_cast<float>(l);
    // There is no default case, so a compiler that warns about unhandled enum values points out a
    // newly listed skill without a text here.
    switch (skill)
    {
    case Skill::AdditionalSupplyments:
        return f(d.AdditionalSupplyments, l * Settings::FieldMedic::AdditionalSupplyments);
    case Skill::Painkiller:
        return f(d.Painkiller, l * Settings::FieldMedic::Painkiller);
    case Skill::PharmaceuticalImprovements:
        return f(d.PharmaceuticalImprovements, l * Settings::FieldMedic::PharmaceuticalImprovements);
    case Skill::CombatMedic:
        // The same figure is passed twice, to fill the template's first and second value.
        return f(d.CombatMedic, l * Settings::FieldMedic::CombatMedic, l * Settings::FieldMedic::CombatMedic);
    case Skill::Adrenaline:
        return f(d.Adrenaline, l * Settings::FieldMedic::Adrenaline);
    case Skill::Scavenger:
        return f(d.Scavenger, l * Settings::Survival::Scavenger);
    case Skill::TradingSkills:
        return f(d.TradingSkills, l * Settings::Survival::TradingSkills);
    case Skill::Scout:
        return f(d.Scout, l * Settings::Survival::Scout);
    case Skill::Avenger:
        // The movement boost is left out of the text.
        return f(d.Avenger, l * Settings::Survival::Avenger::HealthCondition,
                 l * Settings::Survival::Avenger::ReloadBoost, l * Settings::Survival::Avenger::DamageBoost);
    case Skill::Survivalist:
        return f(d.Survivalist, l * Settings::Survival::Survivalist);
    case Skill::ReloadExpert:
        return f(d.ReloadExpert, l * Settings::Combat::ReloadExpert);
    case Skill::KillerInstinct:
        return f(d.KillerInstinct, l * Settings::Combat::KillerInstinct);
    case Skill::SteadyAim:
        return f(d.SteadyAim, l * Settings::Combat::SteadyAim);
    case Skill::EagleEye:
        return f(d.EagleEye, l * Settings::Combat::EagleEye);
    case Skill::BattleSense:
        return f(d.BattleSense, l * Settings::Combat::BattleSense);
    case Skill::TargetingModule:
        return f(d.TargetingModule, l * Settings::Technician::TargetingModule);
    case Skill::MassProduction:
        return f(d.MassProduction, l * Settings::Technician::MassProduction);
    case Skill::QuickDeploy:
        return f(d.QuickDeploy, l * Settings::Technician::QuickDeploy);
    case Skill::SentryHollowPoint:
        return f(d.SentryHollowPoint, l * Settings::Technician::SentryHollowPoint);
    case Skill::ExtraAmmoSpace:
        return f(d.ExtraAmmoSpace, l * Settings::Technician::ExtraAmmoSpace);
    case Skill::FlakJacket:
        return f(d.FlakJacket, l * Settings::Demolition::FlakJacket);
    case Skill::Grenadier:
        // Two separate effects, throw speed first and cost reduction second; a translation can
        // reorder them only with numbered placeholders.
        return f(d.Grenadier, l * Settings::Demolition::Grenadier::ThrowSpeed,
                 Settings::Demolition::Grenadier::CostReduction * lf);
    case Skill::DirectHit:
        return f(d.DirectHit, l * Settings::Demolition::DirectHit);
    case Skill::ExplosiveAmmoVest:
        return f(d.ExplosiveAmmoVest, l * Settings::Demolition::ExplosiveAmmoVest::AdditionalGrenades,
                 l * Settings::Demolition::ExplosiveAmmoVest::AdditionalRockets);
    case Skill::Shockwave:
        return f(d.Shockwave, l * Settings::Demolition::Shockwave);
    case Skill::KillingBlow:
        return f(d.KillingBlow, l * Settings::MeleeCombat::KillingBlow);
    case Skill::HardTrained:
        return f(d.HardTrained, l * Settings::MeleeCombat::HardTrained);
    case Skill::Diesel:
        return f(d.Diesel, Settings::MeleeCombat::Diesel * lf);
    case Skill::Berserker:
        return f(d.Berserker, l * Settings::MeleeCombat::Berserker);
    case Skill::Brawler:
        return f(d.Brawler, l * Settings::MeleeCombat::Brawler);
    case Skill::None:
        break;
    }
    // Reached for `None` and for values outside the enum; `GetSkillDetailByLevel` already turns
    // both away.
    return "Unknown";
}
} // namespace

const std::array<void (SkillsView::*)(), kSkillCount>& SkillsView::SelectOperations()
{
    // Entry 0 belongs to skill 1, entry 29 to skill 30. Each row of the list needs a `SetSkill...`
    // method of the same name, which the header makes from the same list.
    static const std::array<void (SkillsView::*)(), kSkillCount> kOperations = {
#define TESSAROK_SKILL_OPERATION(group, name) &SkillsView::SetSkill##name,
        TESSAROK_SKILLS(TESSAROK_SKILL_OPERATION)
#undef TESSAROK_SKILL_OPERATION
    };
    return kOperations;
}

const std::array<SkillsView::SpritePtr SkillsView::*, kSkillCount>& SkillsView::IconFields()
{
    // Pointers to members instead of sprites, so one shared table serves any view and reads the
    // icon it holds at that moment.
    static const std::array<SpritePtr SkillsView::*, kSkillCount> kFields = {
#define TESSAROK_SKILL_ICON(group, name) &SkillsView::m_SkillIcon##name,
        TESSAROK_SKILLS(TESSAROK_SKILL_ICON)
#undef TESSAROK_SKILL_ICON
    };
    return kFields;
}

void SkillsView::OnInitialized()
{
    OnClick(backButton, *this, [this] { SwitchToMainView(); });
    OnClick(resetSkillsButton, *this, [this] { ResetSkills(); });
    OnClick(buyButton, *this, [this] { BuySkill(); });
    OnClick(m_FirstSkillSlotButton, *this, [this] { SetFirstSkillSlot(); });
    OnClick(m_SecondSkillSlotButton, *this, [this] { SetSecondSkillSlot(); });
    OnClick(m_ThirdSkillSlotButton, *this, [this] { SetThirdSkillSlot(); });
    OnClick(m_FourthSkillSlotButton, *this, [this] { SetFourthSkillSlot(); });
    // Locks are set here and again in `OnShow`, since the profile may have changed in between.
    UpdateLocks();
}

// Sets the fixed captions only. The points, level, cost and detail texts take the language in
// force when their own update methods run.
void SkillsView::OnLanguageChanged(const LanguageScheme& locale)
{
    SetText(titleText, locale.Menu.Skills);
    SetLabel(backButton, locale.Menu.Back);
    SetLabel(buyButton, locale.Menu.Buy);
    SetLabel(resetSkillsButton, locale.Skills.Reset);
    SetText(m_FieldMedicSkillText, locale.Skills.FieldMedic);
    SetText(m_SurvivalSkillText, locale.Skills.Survival);
    SetText(m_CombatSkillText, locale.Skills.Combat);
    SetText(m_TechnicianSkillText, locale.Skills.Technician);
    SetText(m_DemolitionSkillText, locale.Skills.Demolition);
    SetText(m_MeleeCombatSkillText, locale.Skills.MeleeCombat);
}

void SkillsView::OnShow()
{
    // Cleared before the updates, because the selection and cost texts below are drawn from it;
    // the screen thus opens with nothing chosen and the buy button off.
    m_SelectedSkill = Skill::None;
    UpdateSelectedSkill();
    UpdatePoints();
    UpdateLevels();
    UpdateSkillLevels();
    UpdateSkillCost();
    UpdateSkillSlot();
    // The cloud copy may have replaced the profile (and its bought slots) since set-up.
    UpdateLocks();
}

void SkillsView::SetSkill(Skill skill)
{
    // Stored before the refresh, which reads the selection from the field.
    m_SelectedSkill = skill;
    PlayClickSound();
    HandleSkillSelection();
}

void SkillsView::HandleSkillSelection()
{
    UpdateSelectedSkill();
    UpdateSkillCost();
}

void SkillsView::SwitchToMainView()
{
    PlayConfirmSound();
    if (mainView)
        ViewManager::SwitchView(*mainView);
}

int SkillsView::GetSkillCost(int spentSkillpoints)
{
    // The price depends on the points spent in the whole loadout, not on the skill's own level:
    // the first point costs 1 x `BasicSkillCost`, and with 4 spent the next costs 5 x.
    return (spentSkillpoints + 1) * GameSettings::BasicSkillCost;
}

int SkillsView::GetSkillLevel(Skill skill)
{
    if (!IsListedSkill(skill))
        InvalidSkill(skill);
    return ActiveGroup().*LevelField(skill);
}

// Raises the level and nothing more: no limit, price or save. `BuySkill` makes those checks before
// it calls this.
void SkillsView::IncreaseSkillLevel(Skill skill)
{
    if (IsListedSkill(skill))
        ActiveGroup().*LevelField(skill) += 1;
}

std::string SkillsView::GetSkillName(Skill skill)
{
    const LanguageSchemeSkillNames& names = Texts().SkillNames;
    switch (skill)
    {
// The list's name serves as both the enum value and the field, so the language's skill names must
// have a field spelled exactly like each skill.
#define TESSAROK_SKILL_TEXT(group, name)                                                                     \
    case Skill::name:                                                                                        \
        return names.name;
        TESSAROK_SKILLS(TESSAROK_SKILL_TEXT)
#undef TESSAROK_SKILL_TEXT
    case Skill::None:
        break;
    }
    return "Unknown Skill";
}

std::string SkillsView::GetSkillDescription(Skill skill)
{
    const LanguageSchemeSkillDescriptions& descriptions = Texts().SkillDescriptions;
    switch (skill)
    {
#define TESSAROK_SKILL_TEXT(group, name)                                                                     \
    case Skill::name:                                                                                        \
        return descriptions.name;
        TESSAROK_SKILLS(TESSAROK_SKILL_TEXT)
#undef TESSAROK_SKILL_TEXT
    case Skill::None:
        break;
    }
    return "Unknown";
}

SkillsView::SpritePtr SkillsView::GetSkillIconSprite(Skill skill) const
{
    // Guards the table access below, since `None` would become index -1 before the cast.
    if (!IsListedSkill(skill))
        InvalidSkill(skill);
    return this->*IconFields()[static_cast<std::size_t>(static_cast<int>(skill) - 1)];
}

std::string SkillsView::GetSkillDetailByLevel(Skill skill, int level)
{
    if (!IsListedSkill(skill))
        return "Unknown";
    return FormatDetail(Texts().SkillDetails, skill, level);
}

std::string SkillsView::GetSkillTotalDetails(Skill skill)
{
    const auto& menu = Texts().Menu;
    const int level = GetSkillLevel(skill);
    // At level 5 only the current effect is shown. At level 4 the text still compares 4 with 5,
    // and at level 0 it compares the effect of 0 with that of 1.
    if (level > kMaxSkillLevel - 1)
        return fmt::format(fmt::runtime(menu.CurrentSkillLevel), GetSkillDetailByLevel(skill, level));
    return fmt::format(fmt::runtime(menu.CurrentNextSkillLevel), GetSkillDetailByLevel(skill, level),
                       GetSkillDetailByLevel(skill, level + 1));
}

std::string SkillsView::GetSkillLevelText(Skill skill)
{
    const int level = GetSkillLevel(skill);
    if (level == 0)
        return "0";
    // The tags are rich text that colours levels above zero, so skills with points in them stand
    // out from the plain "0".
    return fmt::format("<color=#fcf647>{0}</color>", level);
}

void SkillsView::UpdateSelectedSkill()
{
    // Handled apart and left early, because the icon and level lookups further down throw for
    // `None`.
    if (m_SelectedSkill == Skill::None)
    {
        if (selectedSkillIcon)
            selectedSkillIcon->Owner().SetActive(false);
        SetText(selectedSkillName, "");
        SetText(selectedSkillDescription, "");
        SetText(selectedSkillDetails, "");
        if (buyButton)
            buyButton->interactable = false;
        return;
    }
    if (selectedSkillIcon)
    {
        selectedSkillIcon->sprite = GetSkillIconSprite(m_SelectedSkill);
        selectedSkillIcon->Owner().SetActive(true);
    }
    SetText(selectedSkillName,
            fmt::format("{0} Lv{1}", GetSkillName(m_SelectedSkill), GetSkillLevel(m_SelectedSkill)));
    SetText(selectedSkillDescription, GetSkillDescription(m_SelectedSkill));
    SetText(selectedSkillDetails, GetSkillTotalDetails(m_SelectedSkill));
    // Enabled for any chosen skill, even one that cannot be bought now; `BuySkill` then tells the
    // player why.
    if (buyButton)
        buyButton->interactable = true;
}

void SkillsView::UpdatePoints()
{
    SetText(pointsText, fmt::format(fmt::runtime(Texts().Skills.Points), MenuFormat::Grouped(Profile().cash),
                                    ActiveGroup().Skillpoints()));
}

void SkillsView::UpdateLevels()
{
    const PlayerData& profile = Profile();
    // Serves both as the text's last value and as the end of the bar, so the two agree.
    const int needed = GameSettings::GetREXP(profile.level);
    SetText(levelText,
            fmt::format(fmt::runtime(Texts().Skills.LevelAndExp), profile.level, profile.exp, needed));
    if (expSlider)
    {
        expSlider->maxValue = static_cast<float>(needed);
        // The bar starts from empty on every show and is filled by the routine started below.
        expSlider->SetValue(0, false);
    }
    // Stops a fill still running from an earlier show, otherwise two routines would move the same
    // bar at once.
    StopRoutine(coAnimateSlider);
    coAnimateSlider = StartRoutine(CoAnimateSlider());
}

engine::Routine SkillsView::CoAnimateSlider()
{
    const float target = static_cast<float>(Profile().exp);
    // Without experience there is nothing to fill, so the routine ends without a sound or a wait.
    if (target == 0)
    {
        if (expSlider)
            expSlider->SetValue(0, false);
        co_return;
    }
    // Fills in about 30 steps whatever the amount: 600 points move by 20 a step, 90 points by 3.
    // With 0.01 seconds between steps this takes roughly a third of a second, more when frames are
    // slower than that.
    const float step = target / 30;
    float shown = 0;
    while (shown < target)
    {
        shown += step;
        if (expSlider)
            expSlider->SetValue(shown, false);
        if (progressSound && AudioManager::Instance())
            AudioManager::PlaySound(progressSound);
        co_await engine::Seconds(0.01);
    }
    // Repeated additions of a float can end slightly past the target, so the exact value is set
    // last.
    if (expSlider)
        expSlider->SetValue(target, false);
}

void SkillsView::UpdateSkillLevels()
{
    // The buttons are found through the scene, not through fields, so a button takes part simply
    // by having the component and the right name.
    for (SkillButton* button : Owner().GetScene().FindObjectsOfType<SkillButton>())
    {
        const std::string& name = button->Owner().Name();
        constexpr std::string_view kPrefix = "Skill_";
        // `rfind` from position 0 tests only the start of the name, so this is a prefix check.
        if (name.rfind(kPrefix, 0) != 0)
            continue;
        for (int i = 1; i <= kSkillCount; ++i)
        {
            Skill skill = static_cast<Skill>(i);
            // Compares with the identifier from the skill list, not the translated name:
            // "Skill_Painkiller" leaves "Painkiller" and matches at 2 in every language. A name
            // that matches no skill keeps its text as it was.
            if (name.substr(kPrefix.size()) != SkillName(skill))
                continue;
            SetText(button->Owner().GetComponentInChildren<engine::ui::Text>(true), GetSkillLevelText(skill));
            break;
        }
    }
}

void SkillsView::UpdateSkillCost()
{
    const int spent = ActiveGroup().SpentSkillpoints();
    const auto& texts = Texts().Skills;
    // The order matters: `GetSkillLevel` throws for `None`, so the selection is tested first. A
    // price is shown only while the skill is below level 5 and the loadout below its total limit;
    // free points and cash are not considered here.
    if (m_SelectedSkill != Skill::None && GetSkillLevel(m_SelectedSkill) <= kMaxSkillLevel - 1 &&
        spent < GameSettings::MaxLevel)
        SetText(selectedSkillCost, fmt::format(fmt::runtime(texts.Skillcost), GetSkillCost(spent)));
    else
        SetText(selectedSkillCost, texts.SkillcostEmpty);
}

namespace
{
/// The house style's two looks of a slot: a raised panel, or the accent for the active one.
void PaintSlot(engine::ui::Button* slot, bool active)
{
    if (!slot)
        return;
    using namespace engine::ui::style;
    // Replaces all four state colours, so hovering or pressing a slot keeps the look of its active
    // or plain state.
    slot->colors = active ? engine::ui::StateColors{kAccent, kAccentHover, kAccentPressed, kDisabled}
                          : engine::ui::StateColors{kPanelRaised, kPanelHover, kPanelPressed, kDisabled};
    if (auto* caption = slot->GetTransform().Find("Text"))
        if (auto* text = caption->Owner().GetComponent<engine::ui::Text>())
            text->color = active ? kTextOnAccent : kText;
}
} // namespace

void SkillsView::UpdateSkillSlot()
{
    const std::array<engine::ui::Button*, 4> slots = {m_FirstSkillSlotButton, m_SecondSkillSlotButton,
                                                      m_ThirdSkillSlotButton, m_FourthSkillSlotButton};
    // All slots are made plain before the active one is painted, so the previous slot loses its
    // accent without being remembered.
    for (engine::ui::Button* slot : slots)
        PaintSlot(slot, false);
    const int active = Profile().activeSkillIndex;
    // An index outside 0 to 3 leaves every slot plain instead of reading past the array.
    if (active >= 0 && active < static_cast<int>(slots.size()))
        PaintSlot(slots[static_cast<std::size_t>(active)], true);
}

void SkillsView::UpdateLocks()
{
    // Swaps the lock for the caption. The slots are built locked, so each needs this once before
    // its caption shows.
    auto open = [](engine::ui::Button* slot)
    {
        if (!slot)
            return;
        if (auto* locked = slot->GetTransform().Find("Locked"))
            locked->Owner().SetActive(false);
        if (auto* text = slot->GetTransform().Find("Text"))
            text->Owner().SetActive(true);
    };
    // Only the second slot depends on the profile; the others are opened unconditionally.
    if (Profile().unlocked2ndSkillGroup)
        open(m_SecondSkillSlotButton);
    open(m_ThirdSkillSlotButton);
    open(m_FourthSkillSlotButton);
    // The first loadout is always the player's own.
    open(m_FirstSkillSlotButton);
}

void SkillsView::SetSkillSlot(int index)
{
    PlayClickSound();
    // Must come before the updates, which all look up the active loadout through this index. The
    // chosen skill stays chosen, so its level, details and price are redrawn for the new loadout:
    // a skill at 3 in one may be at 0 in the other.
    Profile().activeSkillIndex = index;
    UpdatePoints();
    UpdateSelectedSkill();
    UpdateSkillCost();
    UpdateSkillLevels();
    UpdateSkillSlot();
}

void SkillsView::SetSecondSkillSlot()
{
    // Buying does not also select: after the purchase the slot needs another tap to become active.
    if (Profile().unlocked2ndSkillGroup)
        SetSkillSlot(1);
    else
        BuySecondSkillSlot();
}

void SkillsView::SaveProfile()
{
    // Each store is used only if it exists, so a missing one does not keep the other from being
    // written.
    if (PlayerDataManager* store = PlayerDataManager::Instance())
        store->Save();
    if (PlayGamesManager* services = PlayGamesManager::Instance())
        services->Save(Profile(), {}, {});
}

void SkillsView::BuySkill()
{
    const auto& texts = Texts();
    if (m_SelectedSkill == Skill::None)
    {
        DialogsView::Alert({.message = texts.Skills.SelectSkillToBuy});
        PlayErrorSound();
        return;
    }
    SkillGroup& group = ActiveGroup();
    // Taken before the level rises, because the price follows the points spent. With 2 spent it is
    // 3 x `BasicSkillCost`; asked again after the purchase it would be 4 x.
    const int price = GetSkillCost(group.SpentSkillpoints());
    // Cash is tested before points and limits, so a player who fails several tests gets the shop
    // offer. All tests come before the first change to the profile, so a refusal leaves it
    // untouched.
    if (Profile().cash < price)
    {
        ShopView::OfferMoreCash(*this, shopView);
        PlayErrorSound();
        return;
    }
    auto refuse = [](const std::string& message)
    {
        DialogsView::Alert({.message = message});
        PlayErrorSound();
    };
    if (group.Skillpoints() <= 0)
        return refuse(texts.Skills.NotEnoughkillpoint);
    if (GetSkillLevel(m_SelectedSkill) >= kMaxSkillLevel)
        return refuse(texts.Skills.MaxSkillLevelReached);
    // The limit on the whole loadout, apart from the limit on one skill: a skill at level 2 is
    // refused too once the loadout has reached it.
    if (group.SpentSkillpoints() >= GameSettings::MaxLevel)
        return refuse(texts.Skills.MaxSkillBuyReached);

    IncreaseSkillLevel(m_SelectedSkill);
    Achievements::Unlock("FirstSkill");
    // Equality is enough, since levels rise by one and a skill already at 5 was refused above.
    if (GetSkillLevel(m_SelectedSkill) == kMaxSkillLevel)
        Achievements::Unlock("SkillLevel5");
    Profile().cash -= price;
    // `group` refers to the profile's own loadout, so this count already includes the level just
    // bought.
    if (group.SpentSkillpoints() >= kLoadoutAchievementPoints)
        Achievements::Unlock("SkillLoadoutFull");
    // Saved only after both the level and the cash have changed, so the stored profile holds the
    // two together.
    SaveProfile();
    PlayPurchasedSound();
    UpdatePoints();
    UpdateSelectedSkill();
    UpdateSkillCost();
    UpdateSkillLevels();
}

void SkillsView::ResetSkills()
{
    PlayConfirmSound();
    const auto& texts = Texts().Skills;
    // An empty loadout is answered with a notice, so the player is not asked to confirm a reset
    // that would change nothing.
    if (ActiveGroup().SpentSkillpoints() == 0)
    {
        PlayErrorSound();
        DialogsView::Alert({.message = texts.NothingToReset, .closeText = Texts().Menu.Close});
        return;
    }
    // The answer arrives later, when the view may be gone, so the callback holds a reference it
    // can test instead of a bare `this`.
    engine::Ref<SkillsView> self(this);
    DialogsView::Confirm({.message = texts.ResetSkillsConfirm,
                          .okText = texts.Reset,
                          .closeText = texts.Cancel,
                          .onClosed = [self](bool accepted)
                          {
                              // Without the view the whole reset is dropped, not just the redraw.
                              if (!accepted || !self)
                                  return;
                              SkillGroup& group = ActiveGroup();
                              int paid = 0;
                              // Adds up the price of each point in the order it was bought: 3
                              // points give 1 + 2 + 3 = 6 x `BasicSkillCost`. This has to run
                              // before the levels are cleared, because the loop's end is read from
                              // the loadout.
                              for (int i = 0; i < group.SpentSkillpoints(); ++i)
                                  paid += GetSkillCost(i);
                              // Half is paid back, rounded down by the integer division: 6 x the
                              // basic cost returns 3 x.
                              Profile().cash += paid / 2;
                              // Walks the loadout's own table of level fields, so every skill in
                              // it is cleared without being named here.
                              for (const SkillGroup::Skill& skill : SkillGroup::Skills())
                                  group.*skill.level = 0;
                              Achievements::Unlock("SkillsReset");
                              SaveProfile();
                              PlayPurchasedSound();
                              self->UpdatePoints();
                              self->UpdateSelectedSkill();
                              self->UpdateSkillCost();
                              self->UpdateSkillLevels();
                          }});
}

void SkillsView::BuySecondSkillSlot()
{
    PlayConfirmSound();
    const auto& texts = Texts().Skills;
    engine::Ref<SkillsView> self(this);
    DialogsView::Confirm(
        {.message = texts.AskPurchaseSecondSkillSlot,
         .okText = fmt::format("{0} ({1} {2})", texts.Purchase, GameSettings::SkillSlotCost, "CP"),
         .onClosed = [self](bool accepted)
         {
             if (!accepted)
                 return;
             PlayerData& profile = Profile();
             // Cash is checked when the player answers, not before the question, so the price is
             // offered even to a player who cannot pay, and the amount tested is the one held at
             // that moment.
             if (profile.cash < GameSettings::SkillSlotCost)
             {
                 DialogsView::Alert({.message = Texts().Skills.NotEnoughCash});
                 PlayErrorSound();
                 return;
             }
             PlayPurchasedSound();
             profile.cash -= GameSettings::SkillSlotCost;
             // Set together with the payment and before the save, so the stored profile has both
             // the lower cash and the open slot.
             profile.unlocked2ndSkillGroup = true;
             SaveProfile();
             // Unlike the reset, the purchase is complete without the view; only the redraw needs
             // it.
             if (self)
             {
                 self->UpdatePoints();
                 self->UpdateLocks();
             }
         }});
}

} // namespace View
