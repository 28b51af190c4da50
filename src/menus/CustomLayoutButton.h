#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvent.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace engine::ui
{
class Canvas;
}

/// A draggable copy of one touch control in a layout editor. It follows the finger (or the
/// mouse) that went down on it and, when that is lifted, stores where it stands under
/// "layout_" + key + "_x"/"_y" and announces the key through `GameSettingManager`'s
/// layout-updated event. Positions are layout positions (see `LayoutPlacement`).
class CustomLayoutButton : public engine::Component,
                           public engine::ui::PointerHandler,
                           public engine::ui::DragHandler
{
public:
    /// Set in the scene.
    std::string m_SaveKey;

    const std::string& SaveKey() const { return m_SaveKey; }
    std::string KeyX() const { return "layout_" + m_SaveKey + "_x"; }
    std::string KeyY() const { return "layout_" + m_SaveKey + "_y"; }
    bool Pressed() const { return m_Pressed; }
    bool Initialized() const { return m_Initialized; }
    /// The position the copy is shown at.
    glm::vec2 Position() const { return m_Position; }
    /// The first scene position seen for `saveKey` in this run, if any.
    static const glm::vec2* DefaultPosition(const std::string& saveKey);

    /// The first time only: remembers the key's default (the first editor of the run that has
    /// it decides), and writes the keys when they are not stored yet.
    void Initialize(engine::ui::Canvas* camera);
    /// Stores the key's default position and flushes the settings store; the copy stays.
    void CreateKeys();
    /// Moves to the stored position, each coordinate falling back to the default, and
    /// announces the key.
    void Reinitialize();
    /// Writes the default position into the keys; the copy does not move.
    void Reset();

    void OnPointerDown(const engine::ui::PointerEvent& e) override;
    void OnPointerUp(const engine::ui::PointerEvent& e) override;
    void OnBeginDrag(const engine::ui::PointerEvent& e) override;
    void OnDrag(const engine::ui::PointerEvent& e) override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void Follow(const engine::ui::PointerEvent& e);
    glm::vec2 Default() const;

    /// Lives for the run: every editor of every scene shares it.
    static std::map<std::string, glm::vec2> m_DefaultPositions;

    bool m_Initialized = false;
    bool m_Pressed = false;
    engine::Ref<engine::ui::Canvas> m_UICamera;
    std::int64_t m_PointerId = engine::ui::kMousePointerId;
    /// The pressing pointer in canvas units.
    glm::vec2 m_Pointer{0};
    /// Where the copy stands in the layout, kept apart from the clamped place on a small screen
    /// so that it comes back when the window grows again.
    glm::vec2 m_Position{0};
};
