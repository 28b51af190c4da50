#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The flashbangs carried in the match. Every write refreshes the display's flashbang icons, and
/// so does the start, once the player is ready; the callers keep the count between 0 and the
/// match's limit.
class FlashbangManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "FlashbangManager";
    static FlashbangManager* Instance() { return m_Instance.Get(); }

    int Have() const { return m_Have; }
    void SetHave(int count);

    void OnCreate() override;

private:
    engine::Routine CoStart();

    static engine::Ref<FlashbangManager> m_Instance;
    int m_Have = 0;
};
