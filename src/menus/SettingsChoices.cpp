/*
 * Moves settings between their stores and the controls of the settings screens. Reading checks a
 * stored number against the entries a selector has and falls back to a default when none fits.
 * Control settings go to the settings store and to the running `GameSettingManager`, graphics
 * choices go only into `GraphicManager`, and volumes go through `AudioManager`. A screen calls
 * ShowGraphics before WriteGraphicsOnChange, so that filling the selectors does not count as a
 * change by the player.
 */
#include "menus/SettingsChoices.h"

#include "foundation/AudioManager.h"
#include "foundation/GameSettingManager.h"
#include "foundation/GraphicManager.h"
#include "menus/HorizontalSelector.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Slider.h"

using TessarokGame::CustomUI::HorizontalSelector;
using namespace TessarokGame::Graphic;

namespace SettingsChoices
{

namespace
{
engine::SettingsStore& Store()
{
    return engine::SettingsStore::Instance();
}

int Count(const HorizontalSelector* selector)
{
    return selector ? static_cast<int>(selector->data.size()) : 0;
}

/// Shows `value` in `selector` without raising its event; a value it has no entry for shows
/// `fallback` and is replaced by it through `write`.
template <typename Enum, typename Write>
void Show(HorizontalSelector* selector, Enum value, Enum fallback, Write write)
{
    // With three entries and a value of 7, IndexWithin returns the fallback. That differs from 7,
    // so the fallback is written back and the setting agrees with what the selector shows.
    int index = IndexWithin(static_cast<int>(value), Count(selector), static_cast<int>(fallback));
    if (index != static_cast<int>(value))
        write(fallback);
    if (selector)
    {
        // Set before the screen listens to it, so nothing is written back.
        selector->SetIndex(index);
    }
}
} // namespace

// The range is 0 to count - 1: of three entries, 2 is kept, while 3 and -1 give the fallback. The
// fallback itself is not checked, so the caller must pass one that its selector has.
int IndexWithin(int value, int count, int fallback)
{
    return value >= 0 && value < count ? value : fallback;
}

int StoredFireMode(int count)
{
    // The default 1 appears twice for two cases: a store without the key, and a stored number that
    // no entry has.
    return IndexWithin(Store().GetInt("FireMode", 1), count, 1);
}

float StoredCameraSensitivity()
{
    return Store().GetFloat("CameraSensitivity", 1);
}

void SetFireMode(int index)
{
    // The store is written first and does not depend on the manager. Without a running
    // `GameSettingManager` the choice is still kept, and StoredFireMode finds it later.
    Store().SetInt("FireMode", index);
    Store().Save();
    if (GameSettingManager* settings = GameSettingManager::Instance())
        settings->SetAutoFire(index == 1);
}

void SetCameraSensitivity(float value)
{
    // The value is stored as given, with no clamping here, so the slider's own range sets the
    // limits.
    Store().SetFloat("CameraSensitivity", value);
    Store().Save();
    if (GameSettingManager* settings = GameSettingManager::Instance())
        settings->SetCameraSensitivity(value);
}

void SetEntries(HorizontalSelector* selector, std::initializer_list<std::string> texts)
{
    if (!selector)
        return;
    // Resizing comes first so that every index written below exists. Callers cast a selector's
    // index to an enum, so the order of the texts must follow that enum's values.
    selector->data.resize(texts.size());
    int i = 0;
    for (const std::string& text : texts)
        selector->SetValue(i++, text);
}

void ShowGraphics(HorizontalSelector* quality, HorizontalSelector* distance, HorizontalSelector* antiAliasing,
                  HorizontalSelector* verticalSync)
{
    // Without a manager there is nothing to read, and the selectors keep what they show.
    GraphicManager* graphics = GraphicManager::Instance();
    if (!graphics)
        return;
    // The fallbacks are what a store without the key reads.
    Show(quality, graphics->Quality(), GraphicQuality::VeryHigh,
         [graphics](GraphicQuality v) { graphics->SetQuality(v); });
    Show(distance, graphics->RenderingDistance(), GraphicRenderingDistance::Long,
         [graphics](GraphicRenderingDistance v) { graphics->SetRenderingDistance(v); });
    Show(antiAliasing, graphics->AAMethod(), GraphicAAMethod::FXAA,
         [graphics](GraphicAAMethod v) { graphics->SetAAMethod(v); });
    Show(verticalSync, graphics->VerticalSync(), GraphicVerticalSync::On,
         [graphics](GraphicVerticalSync v) { graphics->SetVerticalSync(v); });
}

void WriteGraphicsOnChange(engine::Component& owner, HorizontalSelector* quality,
                           HorizontalSelector* distance, HorizontalSelector* antiAliasing,
                           HorizontalSelector* verticalSync, std::function<void()> click)
{
    // This helper runs only during the call and can borrow `owner` and `click` by reference. The
    // listener it attaches outlives the call, so it takes its own copies of `click`, `set` and the
    // selector pointer.
    auto write = [&owner, &click](HorizontalSelector* selector, auto set)
    {
        if (!selector)
            return;
        selector->onChanged.AddListener(owner,
                                        [selector, set, click]
                                        {
                                            if (click)
                                                click();
                                            // Looked up at each change instead of being captured,
                                            // so a change made while no manager exists is dropped.
                                            if (GraphicManager* graphics = GraphicManager::Instance())
                                                set(*graphics, selector->index());
                                        });
    };
    // The index becomes the enum value directly: entry 0 is the value 0, entry 1 the value 1, and
    // so on.
    write(quality, [](GraphicManager& g, int i) { g.SetQuality(static_cast<GraphicQuality>(i)); });
    write(distance,
          [](GraphicManager& g, int i) { g.SetRenderingDistance(static_cast<GraphicRenderingDistance>(i)); });
    write(antiAliasing, [](GraphicManager& g, int i) { g.SetAAMethod(static_cast<GraphicAAMethod>(i)); });
    write(verticalSync,
          [](GraphicManager& g, int i) { g.SetVerticalSync(static_cast<GraphicVerticalSync>(i)); });
}

void StoreVolumesOnChange(engine::Component& owner, engine::ui::Slider* music, engine::ui::Slider* effects)
{
    // Either slider may be missing. The volume is set before Save, so that what is stored includes
    // this change.
    if (music)
        music->onValueChanged.AddListener(owner,
                                          [](float value)
                                          {
                                              AudioManager::SetMusicVolume(value);
                                              AudioManager::Save();
                                          });
    if (effects)
        effects->onValueChanged.AddListener(owner,
                                            [](float value)
                                            {
                                                AudioManager::SetSFXVolume(value);
                                                AudioManager::Save();
                                            });
}

} // namespace SettingsChoices
