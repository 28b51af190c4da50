/*
 * Reads services.json from the content folder on each call, picks the strings of one language and
 * hands two entry lists and a set of fixed words to ServicesOverlay. Nothing is cached here, so a
 * change of language needs another call. The overlay is touched only once the whole catalogue has
 * been read, so a failure on the way leaves it as it was.
 */
#include "services/ServicesCatalogue.h"

#include "foundation/LanguageManager.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/online/ServicesOverlay.h"
#include "platform/storage/FileSystem.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace ServicesCatalogue
{

void Apply(::Language language)
{
    using engine::online::ServicesOverlay;
    const auto file = std::filesystem::path(engine::Application::ContentPath()) / "services.json";
    auto read = engine::FileSystem::ReadText(file);
    if (read.status != engine::FileSystem::ReadResult::Status::Ok)
        throw engine::Exception("Missing services catalogue " + file.string() + ": " + read.error);
    // Every language other than Korean gets the English strings.
    const char* code = language == ::Language::Korean ? "ko" : "en";
    try
    {
        const auto root = nlohmann::json::parse(read.text);
        auto entries = [&](const char* key)
        {
            std::vector<ServicesOverlay::Entry> list;
            // An entry without "text" gets an empty string, while a missing id, title or
            // translation throws through `at`.
            for (const auto& item : root.at(key))
                list.push_back(
                    {item.at("id").get<std::string>(), item.at("title").at(code).get<std::string>(),
                     item.contains("text") ? item.at("text").at(code).get<std::string>() : std::string()});
            return list;
        };
        const auto& words = root.at("texts").at(code);
        auto word = [&](const char* key) { return words.at(key).get<std::string>(); };
        // The words are matched by position, so their order must follow that of `Texts`.
        ServicesOverlay::Texts texts{
            word("Achievements"), word("Leaderboards"), word("Close"), word("Unlocked"), word("Locked"),
            word("SignedOut"),    word("UnlockNotice"), word("Best"),  word("NoScore"),  word("Progress")};
        ServicesOverlay::SetCatalogue(entries("achievements"), entries("leaderboards"), std::move(texts));
    }
    catch (const nlohmann::json::exception& e)
    {
        // Syntax errors, missing keys and wrong value types all arrive here, as they share this
        // base class.
        throw engine::FormatError(file.string() + ": " + e.what());
    }
}

} // namespace ServicesCatalogue
