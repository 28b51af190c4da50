#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include "match/Crosshair.h"

#include <string>

namespace engine::ui
{
class Text;
}

/// The match's heads-up display. For now it holds the line of active stat boosts; the rest of
/// the display joins it here. One per match scene, reached through `Instance`.
class UIManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "UIManager";
    /// The scene's display, or null when the scene has none.
    static UIManager* Instance() { return m_Instance.Get(); }

    /// Set by the scene: the text that lists the active boosts.
    engine::Ref<engine::ui::Text> boostText;

    /// Writes one line per boost above 0, in this order, each as a percentage.
    void UpdateBoostText(float damage, float reduction, float speed, float reload);
    /// The text `UpdateBoostText` writes: "Damage +5%\n" and so on; empty when no boost is above 0.
    static std::string BoostText(float damage, float reduction, float speed, float reload);

    /// True while the buy menu is open; the weapons do not fire meanwhile.
    bool m_ShopOpened = false;
    bool ShopOpened() const { return m_ShopOpened; }

    // The weapon in hand's lines: its ammunition ("12 / 90"), its name and the kill pop-up.
    void ShowAmmoText();
    void HideAmmoText();
    void SetAmmoText(const std::string& text);
    void SetWeaponNameText(const std::string& text);
    void ShowPointInfo(const std::string& text);
    // The scope overlay of a fully aimed scoped weapon.
    void ShowScopeTexture();
    void HideScopeTexture();
    // The crosshair of the weapon in hand and its hit markers.
    void ShowCrosshair();
    void HideCrosshair();
    void SetCrosshair(Crosshair crosshair);
    void MarkHit();
    void MarkScopeHit();

    void OnCreate() override;

private:
    // A reference, so it empties by itself when the scene that held the display goes.
    static engine::Ref<UIManager> m_Instance;
};
