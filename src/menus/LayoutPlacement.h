#pragma once

#include <glm/vec2.hpp>

namespace engine::ui
{
class Widget;
}

/// Where a touch control stands in the stored layout: the centre of its rectangle on the
/// 1920x1080 reference canvas, the canvas a 16:9 screen shows. On a wider or narrower screen a
/// control keeps its distance to the side that its anchor names (a right-hand button stays as
/// far from the right edge as it was placed), so a layout made on one screen keeps its shape on
/// another, and it is always shown whole inside the visible canvas.
///
/// The controls are point-anchored widgets whose parent covers the whole canvas (it is taken
/// to be the canvas); stretched anchors are read by their lower corner.
namespace LayoutPlacement
{

inline constexpr glm::vec2 kReferenceCanvas{1920, 1080};

/// The control's layout position as its anchors place it now; needs no layout pass.
glm::vec2 PositionOf(const engine::ui::Widget& control);

/// Moves the control so that its centre stands at the layout position `position`, shifted as
/// little as it takes to show it whole on the canvas as last laid out; returns the layout
/// position it is shown at.
glm::vec2 Place(engine::ui::Widget& control, glm::vec2 position);

/// The layout position of a point of the control's canvas (canvas units, y down).
glm::vec2 FromCanvas(const engine::ui::Widget& control, glm::vec2 canvasPoint);

} // namespace LayoutPlacement
