/*
 * Collects the scene's touch controls, waits until they are initialised, then listens for layout
 * changes and reports itself loaded. After that, a changed key travels from the settings manager's
 * event to UpdateLayout, which has the matching controls place themselves again.
 */
#include "match/InGameLayoutManager.h"

#include "foundation/DependencyController.h"
#include "foundation/GameSettingManager.h"
#include "menus/CustomLayoutReceiver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

engine::Ref<InGameLayoutManager> InGameLayoutManager::m_Instance;

void InGameLayoutManager::OnCreate()
{
    m_Instance = this;
    StartRoutine(CoStart());
}

engine::Routine InGameLayoutManager::CoStart()
{
    // Hidden controls too: the interaction button shows only in front of a shop.
    for (CustomLayoutReceiver* receiver : Owner().GetScene().FindObjectsOfType<CustomLayoutReceiver>(true))
        m_Receivers.emplace_back(receiver);
    // Each control places itself once the layout editor has initialised it.
    for (bool ready = false; !ready;)
    {
        // Holds until a control says otherwise. After a frame's wait the scan starts again from
        // the first control, so the loop ends only on a full pass that finds none pending.
        ready = true;
        for (const auto& receiver : m_Receivers)
            if (receiver && !receiver->Initialized()) // a control removed meanwhile waits for nothing
            {
                engine::Log::Debug("{} not ready.", receiver->SaveKey());
                ready = false;
                co_await engine::NextFrame();
                break;
            }
    }
    co_await DependencyController::WaitUntilDependenciesLoadedOf<GameSettingManager>();
    if (GameSettingManager* settings = GameSettingManager::Instance())
        settings->OnLayoutUpdated().AddListener(Owner(),
                                                [this](const std::string& key) { UpdateLayout(key); });
    // Comes last, so that whoever waits for this class finds the controls already placed.
    DependencyController::SetLoaded(kClassName, DependencyType::Local);
}

void InGameLayoutManager::UpdateLayout(const std::string& saveKey)
{
    // The scan does not stop at the first match, since several controls may share a key.
    for (const auto& receiver : m_Receivers)
        if (receiver && receiver->SaveKey() == saveKey)
            receiver->Reinitialize();
}
