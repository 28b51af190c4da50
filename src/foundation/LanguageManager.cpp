/*
 * Loads the texts of one language from a JSON file, keeps them across scenes and swaps them when
 * the language changes. `OnCreate` claims the single instance; `OnStart` reads the stored choice,
 * loads its texts and only then reports the manager as loaded. From then on the static accessors
 * serve that instance, and `SetLanguage` stores the choice, reloads the texts and raises the
 * event, in that order.
 */
#include "foundation/LanguageManager.h"

#include "foundation/DependencyController.h"
#include "foundation/KeptAlive.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "platform/storage/SettingsStore.h"

#include <filesystem>

LanguageManager* LanguageManager::m_Instance = nullptr;

namespace
{
engine::SettingsStore& Store()
{
    return engine::SettingsStore::Instance();
}

const LanguageScheme& EmptyTexts()
{
    // Static, so the reference that `Data` returns before any texts are loaded stays valid after
    // the call.
    static const LanguageScheme empty;
    return empty;
}
} // namespace

const char* LanguageManager::ResourcePath(::Language language)
{
    switch (language)
    {
    case ::Language::English:
        return "Texts/us-en";
    case ::Language::Korean:
        return "Texts/ko-kr";
    }
    // Reached when a stored number outside the enum, such as 7, was cast to `Language`; `OnStart`
    // catches this type and falls back to English.
    throw engine::NotSupported("Language " + std::to_string(static_cast<int>(language)) + " doesn't support");
}

std::shared_ptr<LanguageScheme> LanguageManager::LoadTexts(::Language language)
{
    std::filesystem::path file = std::filesystem::path(engine::Application::ContentPath()) /
                                 (std::string(ResourcePath(language)) + ".json");
    auto read = engine::FileSystem::ReadText(file);
    if (read.status != engine::FileSystem::ReadResult::Status::Ok)
        throw engine::Exception("Missing text resource " + file.string() + ": " + read.error);
    // A new record for each load: a key missing from this file stays empty instead of keeping the
    // previous language's text, and whoever still holds the old record is undisturbed.
    auto texts = std::make_shared<LanguageScheme>();
    try
    {
        engine::FromJson(read.text, *texts);
    }
    catch (const engine::FormatError& e)
    {
        // The same type is raised again, with the file's path added to the message.
        throw engine::FormatError(file.string() + ": " + e.what());
    }
    return texts;
}

const LanguageScheme& LanguageManager::Data()
{
    return m_Instance && m_Instance->m_Data ? *m_Instance->m_Data : EmptyTexts();
}

::Language LanguageManager::GetLanguage()
{
    return m_Instance ? m_Instance->m_Language : ::Language::English;
}

LanguageEvent& LanguageManager::OnLanguageChanged()
{
    if (!m_Instance)
        throw engine::MissingReference("LanguageManager is not running");
    return m_Instance->m_OnLanguageChanged;
}

void LanguageManager::SetLanguage(::Language language)
{
    if (!m_Instance)
        throw engine::MissingReference("LanguageManager is not running");
    m_Instance->m_Language = language;
    Store().SetInt("Language", static_cast<int>(language));
    Store().SetInt("LanguageSet", 1);
    Store().Save();
    m_Instance->Apply(language);
    // Held for the whole raise: a listener that sets the language again replaces m_Data.
    std::shared_ptr<LanguageScheme> texts = m_Instance->m_Data;
    m_Instance->m_OnLanguageChanged.Invoke(*texts);
}

void LanguageManager::Apply(::Language language)
{
    // An unsupported value raises before anything changes: the previous texts stay.
    m_Data = LoadTexts(language);
}

void LanguageManager::OnCreate()
{
    m_Kept = TessarokGame::KeepFirstInstance(*this, m_Instance);
}

void LanguageManager::OnStart()
{
    // A rejected second copy must neither load texts nor report itself as loaded.
    if (!m_Kept)
        return;
    // The separate flag tells a stored 0 (English) from nothing stored, as `GetInt("Language", 0)`
    // gives 0 for both.
    if (Store().GetInt("LanguageSet", 0) == 0)
    {
        Store().SetInt("Language", 0);
        Store().SetInt("LanguageSet", 1);
        Store().Save();
    }
    m_Language = static_cast<::Language>(Store().GetInt("Language", 0));
    try
    {
        Apply(m_Language);
    }
    catch (const engine::NotSupported& e)
    {
        // A damaged store: every screen waits for this manager, so start in English.
        engine::Log::Warning("{}; starting in English", e.what());
        m_Language = ::Language::English;
        Apply(m_Language);
    }
    DependencyController::SetLoaded(kClassName, DependencyType::Global);
}

void LanguageManager::OnDestroy()
{
    TessarokGame::ForgetInstance(*this, m_Instance);
}
