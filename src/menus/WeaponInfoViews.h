#pragma once

#include "menus/ViewBase.h"

#include <string>

namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui

namespace View
{

/// The armory's guide to reading the weapon statistics, shown over the armory.
class WeaponInfoView : public ViewBase
{
public:
    engine::ui::Text* weaponInfoTitle = nullptr;
    engine::ui::Text* weaponInfoText = nullptr;
    engine::ui::Button* closeButton = nullptr;

    void OnInitialized() override;
    void OnLanguageChanged(const LanguageScheme& locale) override;
};

/// What the armory says of one of the two limited weapons, which it never sells.
class LimitedWeaponInfoView : public ViewBase
{
public:
    engine::ui::Text* weaponInfoText = nullptr;
    engine::ui::Button* closeButton = nullptr;

    void SetText(const std::string& text);

    void OnInitialized() override;
    void OnLanguageChanged(const LanguageScheme& locale) override;
};

} // namespace View
