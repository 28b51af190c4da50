#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine::ui
{
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace engine::online
{

class HouseAdverts;

/// Runs one house advert's panel: counts real seconds down, shows the skip button once the
/// advert may be skipped and ends it as finished at its end. A panel destroyed under it (a
/// scene change) ends the advert as failed.
class HouseAdvertPlayer : public Component
{
public:
    /// Cleared by the service when it lets the advert go first.
    HouseAdverts* service = nullptr;
    float seconds = 15;
    float skippableAfter = 5;
    Ref<ui::Text> countdown;
    Ref<ui::Button> skipButton;
    Ref<ui::Image> progress;

    float Elapsed() const { return m_Elapsed; }
    bool Skippable() const { return m_Elapsed >= skippableAfter; }

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Refresh();
    float m_Elapsed = 0;
};

} // namespace engine::online
