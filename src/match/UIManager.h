#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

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

    void OnCreate() override;

private:
    // A reference, so it empties by itself when the scene that held the display goes.
    static engine::Ref<UIManager> m_Instance;
};
