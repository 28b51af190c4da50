/*
 * Shows one randomly drawn tip from the current language data at start, or a blank text when the
 * tip list is empty.
 */
#include "match/DisplayTip.h"

#include "foundation/LanguageManager.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"

void DisplayTip::OnStart()
{
    if (!LanguageManager::Instance())
    {
        tipText->text.clear();
        return;
    }
    const auto& tips = LanguageManager::Data().Tips;
    tipText->text =
        tips.empty() ? std::string() : tips[engine::Random::Range(0, static_cast<int>(tips.size()))];
}
