#include "menus/CustomLayoutReceiver.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/storage/SettingsStore.h"

void CustomLayoutReceiver::Initialize()
{
    if (m_Initialized)
        return;
    glm::vec3 at = GetTransform().Position();
    m_DefaultPosition = {at.x, at.y};
    if (m_SaveKey.empty())
        engine::Log::Warning(
            "CustomLayoutButton {} doesn't have save key. Changing the position of this button "
            "will be ignored.",
            Owner().Name());
    Reinitialize();
    m_Initialized = true;
}

void CustomLayoutReceiver::Reinitialize()
{
    auto& store = engine::SettingsStore::Instance();
    glm::vec3 at = GetTransform().Position();
    at.x = store.GetFloat(KeyX(), m_DefaultPosition.x);
    at.y = store.GetFloat(KeyY(), m_DefaultPosition.y);
    GetTransform().SetPosition(at);
}
