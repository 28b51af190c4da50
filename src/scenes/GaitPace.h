#pragma once

#include "platform/core/Component.h"

namespace engine
{
class Animator;
class NavMeshAgent;
} // namespace engine

/// Keeps a zombie's float "GaitSpeed" at the speed that its navigation agent moves it over the
/// ground, so that a gait blended by it lengthens and quickens its stride with the zombie's
/// speed and the planted foot keeps its place. Eased over a fifth of a second, so that a
/// swing's stop or a flinch does not jerk the stride.
class GaitPace : public engine::Component
{
public:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Animator* m_Animator = nullptr;
    engine::NavMeshAgent* m_Agent = nullptr;
    int m_Parameter = -1;
    float m_Speed = -1;
};
