/*
 * Turns clicks on the two arrow children into index steps and draws the current entry into a child
 * widget. Each step goes through SetIndex, which calls OnValueChanged to write value() into the
 * text or image. Initialize draws too, so data must already hold an entry at m_Index: value()
 * reads with at(), which throws on an empty list.
 */
#include "menus/HorizontalSelector.h"

#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

template <typename Entry>
void HorizontalSelectorBase<Entry>::Initialize()
{
    if (m_Initialized)
        return;
    for (const auto& [name, step] : {std::pair{"Left", &HorizontalSelectorBase::OnLeftClicked},
                                     std::pair{"Right", &HorizontalSelectorBase::OnRightClicked}})
        if (engine::Transform* child = GetTransform().Find(name))
            if (auto* button = child->Owner().template GetComponent<engine::ui::Button>())
                button->onClick.AddListener(*this, [this, step = step] { (this->*step)(); });
    // Runs before the first draw, so a subclass can still fill data here.
    OnInitialized();
    OnValueChanged();
    m_Initialized = true;
}

// Initialize is defined in this source file, so a new Entry type needs its own line here or it
// fails to link.
template class HorizontalSelectorBase<std::string>;
template class HorizontalSelectorBase<std::shared_ptr<const engine::Sprite>>;

namespace TessarokGame::CustomUI
{

namespace
{
// On failure cached stays null, so the next call searches again.
template <typename Widget>
Widget& ChildWidget(engine::Transform& transform, const char* child, Widget*& cached, const char* missing)
{
    if (!cached)
    {
        engine::Transform* found = transform.Find(child);
        if (!found)
            throw engine::MissingReference(std::string("no child \"") + child + "\"");
        cached = found->Owner().GetComponent<Widget>();
        if (!cached)
            throw engine::MissingReference(missing);
    }
    return *cached;
}
} // namespace

engine::ui::Text& HorizontalSelector::Label()
{
    return ChildWidget(GetTransform(), "Text", m_Text, "Text is Missing!");
}

void HorizontalSelector::OnValueChanged()
{
    Label().text = value();
}

void HorizontalSelector::SetValue(int idx, std::string entry)
{
    // Passes a copy because entry is used again below: with index 1 shown, SetValue(1, ...) also
    // changes the label, while SetValue(0, ...) only stores.
    HorizontalSelectorBase::SetValue(idx, entry);
    if (idx == m_Index)
        Label().text = std::move(entry);
}

void HorizontalImageSelector::OnValueChanged()
{
    engine::ui::Image& image = ChildWidget(GetTransform(), "Image", m_Image, "Image is Missing!");
    image.sprite = value();
    // An entry without a picture shows the frame behind it, not a blank rectangle.
    image.SetEnabled(image.sprite != nullptr);
}

} // namespace TessarokGame::CustomUI
