#include "match/PointSystem.h"

#include "foundation/LanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

// A reference, so it empties by itself when the scene that held the counter is unloaded.
engine::Ref<PointSystem> PointSystem::m_Instance;

void PointSystem::OnCreate()
{
    if (m_Instance && m_Instance.Get() != this)
    {
        engine::Destroy(Owner());
        return;
    }
    m_Instance = this;
}

void PointSystem::SetPoints(int value)
{
    m_Points = value;
    if (pointsText)
        pointsText->text = fmt::format(fmt::runtime(LanguageManager::Data().InGame.Points), value);
}
