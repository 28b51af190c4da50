#include "match/UIManager.h"

#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

engine::Ref<UIManager> UIManager::m_Instance;

namespace
{
/// The line of one boost: the fraction as a percentage with at most two decimals, ties to even
/// (0.05 shows 5, 0.125 shows 12.5); nothing when the boost is not above 0. The test is made
/// on the rounded figure: the rounding left by boosts that were given and taken back would
/// otherwise show as "+0%".
std::string Line(const char* label, float value)
{
    // nearbyint follows the rounding mode, which is to nearest, ties to even.
    double percent = std::nearbyint(static_cast<double>(value) * 100.0 * 100.0) / 100.0;
    if (!(percent > 0))
        return {};
    return fmt::format("{} +{}%\n", label, percent);
}
} // namespace

void UIManager::OnCreate()
{
    m_Instance = this;
}

std::string UIManager::BoostText(float damage, float reduction, float speed, float reload)
{
    return fmt::format("{}{}{}{}", Line("Damage", damage), Line("Reduction", reduction), Line("Speed", speed),
                       Line("Reload", reload));
}

void UIManager::UpdateBoostText(float damage, float reduction, float speed, float reload)
{
    boostText->text = BoostText(damage, reduction, speed, reload);
}

// The display's widgets for these lines join with the rest of the display; until then the
// calls change nothing on screen.
void UIManager::ShowAmmoText() {}
void UIManager::HideAmmoText() {}
void UIManager::SetAmmoText(const std::string&) {}
void UIManager::SetWeaponNameText(const std::string&) {}
void UIManager::ShowPointInfo(const std::string&) {}
void UIManager::ShowScopeTexture() {}
void UIManager::HideScopeTexture() {}
void UIManager::ShowCrosshair() {}
void UIManager::HideCrosshair() {}
void UIManager::SetCrosshair(Crosshair) {}
void UIManager::MarkHit() {}
void UIManager::MarkScopeHit() {}
