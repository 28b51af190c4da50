#pragma once

struct LanguageScheme;

/// Something with fixed texts of its own, set from the current language's texts.
class I18NProvider
{
public:
    virtual ~I18NProvider() = default;
    /// Sets every fixed text from `locale`.
    virtual void OnLanguageChanged(const LanguageScheme& locale) = 0;
};
