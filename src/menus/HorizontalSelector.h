#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Sprite;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// A left/right picker over a list of entries: the child objects "Left" and "Right" carry its
/// buttons. Every change of the index goes through `SetIndex`, refreshes the shown entry and
/// raises `onChanged` once. Plays no sound: the owning screen does that.
template <typename Entry>
class HorizontalSelectorBase : public engine::Component
{
public:
    /// The entries; the scene or the owning screen fills them, and keeps the index within them.
    std::vector<Entry> data;
    /// Stepping past either end wraps around.
    bool circularRotation = true;
    engine::Event<> onChanged;

    int index() const { return m_Index; }
    /// Sets the index, shows its entry and raises `onChanged`; no range check.
    void SetIndex(int idx)
    {
        m_Index = idx;
        OnValueChanged();
        onChanged.Invoke();
    }
    const Entry& value() const { return data.at(static_cast<std::size_t>(m_Index)); }

    /// Once: binds the buttons, runs `OnInitialized`, shows the entry; raises nothing.
    void Initialize();
    void OnLeftClicked()
    {
        if (m_Index == 0)
        {
            if (circularRotation)
                SetIndex(static_cast<int>(data.size()) - 1);
        }
        else
            SetIndex(m_Index - 1);
    }
    void OnRightClicked()
    {
        if (m_Index + 1 < static_cast<int>(data.size()))
            SetIndex(m_Index + 1);
        else if (circularRotation)
            SetIndex(0);
    }
    /// Stores entry `idx`; refreshes and raises nothing.
    virtual void SetValue(int idx, Entry entry) { data.at(static_cast<std::size_t>(idx)) = std::move(entry); }
    /// Shows the entry again; raises nothing.
    void ForceUpdate() { OnValueChanged(); }
    bool Initialized() const { return m_Initialized; }

    void OnStart() override { Initialize(); }

protected:
    virtual void OnInitialized() = 0;
    /// Shows entry `m_Index` of `data`.
    virtual void OnValueChanged() = 0;

    int m_Index = 0;

private:
    bool m_Initialized = false;
};

namespace TessarokGame::CustomUI
{

/// A selector of texts, shown in the text widget of its child "Text".
class HorizontalSelector : public HorizontalSelectorBase<std::string>
{
public:
    /// Stores the entry and, when it is the shown one, shows it at once (raising nothing):
    /// owners put the current language's texts in this way.
    void SetValue(int idx, std::string entry) override;

protected:
    void OnInitialized() override {}
    void OnValueChanged() override;

private:
    engine::ui::Text& Label();
    engine::ui::Text* m_Text = nullptr;
};

/// A selector of pictures, shown in the image widget of its child "Image".
class HorizontalImageSelector : public HorizontalSelectorBase<std::shared_ptr<const engine::Sprite>>
{
protected:
    void OnInitialized() override {}
    void OnValueChanged() override;

private:
    engine::ui::Image* m_Image = nullptr;
};

} // namespace TessarokGame::CustomUI
