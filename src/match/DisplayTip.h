#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine::ui
{
class Text;
}

/// Puts a random tip of the current language into `tipText` when it starts (loading covers).
/// Before the language service exists the text is left empty.
class DisplayTip : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> tipText;

    void OnStart() override;
};
