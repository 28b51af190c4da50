#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>

namespace engine
{
struct AsyncLoad;
namespace ui
{
class Widget;
}
} // namespace engine

/// The loading scene's script: waits 1 s, loads the target with activation held back, waits
/// 3 s more once it is ready, and lets it in. So every change through it lasts at least 4 s of
/// game time.
class SceneLoader : public engine::Component
{
public:
    /// Stretched from the left of its parent to the share of the way done, when set.
    engine::Ref<engine::ui::Widget> progressFill;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// How far the change has come, 0..1: the first wait, the load, then the last wait, in
    /// turn; it only grows.
    float Progress() const { return m_Progress; }

    engine::Routine CoLoad();

private:
    enum class Stage
    {
        Waiting,
        Loading,
        Holding
    };
    Stage m_Stage = Stage::Waiting;
    double m_StageStart = 0;
    std::shared_ptr<engine::AsyncLoad> m_Load;
    float m_Progress = 0;
};
