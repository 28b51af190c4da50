#pragma once

#include "menus/Skill.h"
#include "menus/ViewBase.h"
#include "platform/audio/AudioClip.h"

#include <array>
#include <memory>
#include <string>

class SkillGroup;

namespace engine
{
class Sprite;
namespace ui
{
class Button;
class Image;
class Slider;
class Text;
} // namespace ui
} // namespace engine

namespace View
{

/// The skills screen: the player's level and experience, the cash and free points, the 30
/// skills' levels in the active loadout, the chosen skill with its effect now and at the next
/// level, and the four loadout slots. It buys skill levels (points and cash, the price growing
/// with the points already spent in the loadout), resets the active loadout for half its cost,
/// switches loadouts and sells the second slot.
class SkillsView : public ViewBase
{
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    ViewBase* mainView = nullptr;
    ViewBase* shopView = nullptr;
    /// Plays at each step of the experience bar's fill.
    engine::AudioClipPtr progressSound;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::ui::Button* resetSkillsButton = nullptr;
    engine::ui::Text* pointsText = nullptr;
    engine::ui::Text* levelText = nullptr;
    engine::ui::Slider* expSlider = nullptr;
    engine::ui::Button* buyButton = nullptr;
    engine::ui::Image* selectedSkillIcon = nullptr;
    engine::ui::Text* selectedSkillName = nullptr;
    engine::ui::Text* selectedSkillDescription = nullptr;
    engine::ui::Text* selectedSkillDetails = nullptr;
    engine::ui::Text* selectedSkillCost = nullptr;
    /// Each has the children "Locked" (the lock) and "Text" (its caption), built locked.
    engine::ui::Button* m_FirstSkillSlotButton = nullptr;
    engine::ui::Button* m_SecondSkillSlotButton = nullptr;
    engine::ui::Button* m_ThirdSkillSlotButton = nullptr;
    engine::ui::Button* m_FourthSkillSlotButton = nullptr;
    engine::ui::Text* m_FieldMedicSkillText = nullptr;
    engine::ui::Text* m_SurvivalSkillText = nullptr;
    engine::ui::Text* m_CombatSkillText = nullptr;
    engine::ui::Text* m_TechnicianSkillText = nullptr;
    engine::ui::Text* m_DemolitionSkillText = nullptr;
    engine::ui::Text* m_MeleeCombatSkillText = nullptr;
#define TESSAROK_SKILL_ICON_FIELD(group, name) SpritePtr m_SkillIcon##name;
    TESSAROK_SKILLS(TESSAROK_SKILL_ICON_FIELD)
#undef TESSAROK_SKILL_ICON_FIELD

    // The skill buttons' actions: select the skill.
#define TESSAROK_SKILL_SELECT(group, name)                                                                   \
    void SetSkill##name()                                                                                    \
    {                                                                                                        \
        SetSkill(Skill::name);                                                                               \
    }
    TESSAROK_SKILLS(TESSAROK_SKILL_SELECT)
#undef TESSAROK_SKILL_SELECT

    /// The select operation of each skill, in skill order: what the scene binds its buttons to.
    static const std::array<void (SkillsView::*)(), kSkillCount>& SelectOperations();
    /// The icon field of each skill, in skill order.
    static const std::array<SpritePtr SkillsView::*, kSkillCount>& IconFields();

    void HandleSkillSelection();
    void BuySkill();
    void ResetSkills();
    void SetFirstSkillSlot()
    {
        SetSkillSlot(0);
    }
    /// Selects the second loadout once it is bought; until then offers it for sale.
    void SetSecondSkillSlot();
    void SetThirdSkillSlot()
    {
        SetSkillSlot(2);
    }
    void SetFourthSkillSlot()
    {
        SetSkillSlot(3);
    }
    /// Makes the loadout at `index` the active one, in memory: it is stored with the next save.
    void SetSkillSlot(int index);
    void SwitchToMainView();

    /// The price of the next level bought in a loadout with `spentSkillpoints` spent.
    static int GetSkillCost(int spentSkillpoints);
    /// In the active loadout; a skill outside the list raises "Invalid Skill: " + its name.
    static int GetSkillLevel(Skill skill);
    /// Outside the list: nothing.
    static void IncreaseSkillLevel(Skill skill);
    static std::string GetSkillName(Skill skill);
    static std::string GetSkillDescription(Skill skill);
    /// Outside the list raises "Invalid Skill: " + its name.
    SpritePtr GetSkillIconSprite(Skill skill) const;
    /// The effect at `level`; "Unknown" outside the list.
    static std::string GetSkillDetailByLevel(Skill skill, int level);
    /// The effect at the current level, and at the next one unless the skill is at its top.
    static std::string GetSkillTotalDetails(Skill skill);
    static std::string GetSkillLevelText(Skill skill);

    Skill SelectedSkill() const
    {
        return m_SelectedSkill;
    }
    bool AnimatingSlider() const
    {
        return coAnimateSlider.IsRunning();
    }

    void OnInitialized() override;
    void OnLanguageChanged(const LanguageScheme& locale) override;
    void OnShow() override;
    void OnEscaped() override
    {
        SwitchToMainView();
    }

private:
    void SetSkill(Skill skill);
    void BuySecondSkillSlot();
    void UpdateSelectedSkill();
    void UpdatePoints();
    void UpdateLevels();
    void UpdateSkillLevels();
    void UpdateSkillCost();
    void UpdateSkillSlot();
    void UpdateLocks();
    /// The file, then the cloud copy.
    static void SaveProfile();
    engine::Routine CoAnimateSlider();

    Skill m_SelectedSkill = Skill::None;
    engine::RoutineHandle coAnimateSlider;
};

} // namespace View
