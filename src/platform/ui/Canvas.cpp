#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{
namespace
{
// Enabled canvases in the order they were enabled. Every canvas leaves it when disabled or
// destroyed, so nothing here outlives an engine.
std::vector<Canvas*> g_Canvases;

void DrawWidgets(GameObject& object, DrawContext& ctx, bool root)
{
    if (!object.ActiveSelf())
        return;
    if (!root && object.GetComponent<Canvas>())
        return; // a canvas inside another draws itself, in its own order
    float alpha = ctx.alpha;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
        ctx.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    auto* widget = object.GetComponent<Widget>();
    if (widget && widget->Enabled() && ctx.alpha > 0)
        widget->Draw(ctx);
    bool clip = widget && widget->clipChildren;
    if (clip)
        ctx.renderer.PushClip(ctx.ToPixels(widget->GetRect()));
    if (ctx.alpha > 0)
        for (Transform* child : object.GetTransform().Children())
            DrawWidgets(child->Owner(), ctx, false);
    if (clip)
        ctx.renderer.PopClip();
    ctx.alpha = alpha;
}
} // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (auto* g : t->Owner().GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->interactable)
                return false;
    return true;
}

void Canvas::RebuildLayout(glm::vec2 screenSize)
{
    if (screenSize.x <= 0 || screenSize.y <= 0)
        screenSize = referenceResolution;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A geometric blend, so that halving one side and doubling the other keeps the scale.
    float logW = std::log2(screenSize.x / referenceResolution.x);
    float logH = std::log2(screenSize.y / referenceResolution.y);
    m_Scale = std::exp2(logW + (logH - logW) * match);
    Layout::SetRect(*this, {{0, 0}, screenSize / m_Scale}, true);
    Layout::Place(*this, GetRect());
}

void Canvas::DrawTree(Renderer2D& renderer)
{
    DrawContext ctx{renderer, m_Scale, 1};
    DrawWidgets(Owner(), ctx, true);
}

std::vector<Canvas*> Canvas::All()
{
    std::vector<Canvas*> result = g_Canvases;
    std::stable_sort(result.begin(), result.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return result;
}

void Canvas::OnEnable()
{
    g_Canvases.push_back(this);
}

void Canvas::OnDisable()
{
    std::erase(g_Canvases, this);
}

Canvas::~Canvas()
{
    std::erase(g_Canvases, this);
}

} // namespace engine::ui
