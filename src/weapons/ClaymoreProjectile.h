#pragma once

#include "platform/core/Ref.h"
#include "weapons/Explosive.h"

/// A claymore mine: once armed, it goes off when a live zombie comes closer than
/// `kTriggerDistance`. It stands upright wherever it lands (only its yaw is kept), and its
/// indicator lamp shows while it is armed.
class ClaymoreProjectile : public Explosive
{
public:
    static constexpr float kTriggerDistance = 5;

    /// The armed indicator.
    engine::Ref<engine::GameObject> m_ActivatedFeedback;

    void OnLateFrame() override;

protected:
    void OnSpawn() override { SetFeedback(false); }
    void OnArmed() override { SetFeedback(true); }
    void OnExplode() override { SetFeedback(false); }
    void OnUpdate() override;

private:
    void SetFeedback(bool shown) const;
};
