#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

class CustomLayoutReceiver;

/// Keeps the match's touch controls at their stored places: once every control of the scene
/// has taken its place it registers, so the display and the match controller start after the
/// layout, and it moves the control of a key at once when the layout of that key changes.
class InGameLayoutManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "InGameLayoutManager";
    static InGameLayoutManager* Instance() { return m_Instance.Get(); }

    /// Moves every control of `saveKey` to its stored position.
    void UpdateLayout(const std::string& saveKey);

    void OnCreate() override;

private:
    engine::Routine CoStart();

    static engine::Ref<InGameLayoutManager> m_Instance;
    std::vector<engine::Ref<CustomLayoutReceiver>> m_Receivers;
};
