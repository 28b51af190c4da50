#pragma once

#include "match/Crosshair.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Animator;
class Sprite;
namespace ui
{
class Image;
}
} // namespace engine

/// "Cross" or "Circle"; the number for any other value.
std::string CrosshairName(Crosshair crosshair);

/// The crosshair that fits the weapon in hand, and the hit markers over it: one on the
/// crosshair and one for shots through a scope. One per match scene, reached through `Instance`.
class CrosshairController : public engine::Component
{
public:
    struct CrosshairInfo
    {
        Crosshair crosshair = Crosshair::Cross;
        std::shared_ptr<const engine::Sprite> sprite;
    };

    static CrosshairController* Instance() { return m_Instance.Get(); }

    CrosshairInfo currentCrosshairInfo;
    /// Set by the scene: one entry for every crosshair a weapon uses; the first of a kind wins.
    std::vector<CrosshairInfo> crosshairs;
    /// Shown while the image is enabled.
    engine::Ref<engine::ui::Image> crosshairImage;
    /// The markers' machines, each with a state "Show" that flashes the marker once.
    engine::Ref<engine::Animator> crosshairAnimator;
    engine::Ref<engine::Animator> scopedHitAnimator;

    /// Shows the crosshair of that kind; a kind with no entry raises "Couldn't found matching
    /// crosshair " with its name.
    void SetCrosshair(Crosshair crosshair);
    /// Flashes the marker; a new hit restarts it.
    void MarkHit();
    void MarkScopeHit();
    void Show();
    void Hide();

    void OnCreate() override;

private:
    static engine::Ref<CrosshairController> m_Instance;
};
