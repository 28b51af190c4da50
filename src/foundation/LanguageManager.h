#pragma once

#include "foundation/LanguageScheme.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <memory>

enum class Language
{
    English = 0,
    Korean = 1
};

using LanguageEvent = engine::Event<const LanguageScheme&>;

/// Kept-alive: the current language and its texts. Setting the language stores it, reloads the
/// texts and tells every screen through `OnLanguageChanged`.
class LanguageManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "LanguageManager";
    static LanguageManager* Instance() { return m_Instance; }

    /// The texts of the current language; never null once the manager has registered.
    static const LanguageScheme& Data();
    static ::Language GetLanguage();
    static void SetLanguage(::Language language);
    static LanguageEvent& OnLanguageChanged();

    /// The resource path of a language's texts, relative to the content folder.
    static const char* ResourcePath(::Language language);
    /// Reads a language file into a new record; raises NotSupported for an unknown language.
    static std::shared_ptr<LanguageScheme> LoadTexts(::Language language);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Apply(::Language language);

    static LanguageManager* m_Instance;
    bool m_Kept = false;
    ::Language m_Language = ::Language::English;
    std::shared_ptr<LanguageScheme> m_Data;
    LanguageEvent m_OnLanguageChanged;
};
