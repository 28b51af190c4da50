/*
 * Gives a test a uniquely named directory of its own, with helpers to list it and to write and
 * read whole files. The constructor creates the directory and the destructor deletes it, so paths
 * taken from an object are of use only while it lives. Copying is disabled because two owners
 * would delete the same directory.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

/// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessarok-test-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs a writable buffer, and
        // the real path is known only after the call.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_Path = pattern;
    }
    ~TempFolder()
    {
        // Errors go into this code and are not thrown, because an exception leaving a destructor
        // ends the program.
        std::error_code error;
        // Tests take permissions away; give them back so that everything can be removed.
        for (auto it = std::filesystem::recursive_directory_iterator(m_Path, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(m_Path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

    /// The names of the entries in the folder, sorted.
    std::string Listing() const
    {
        // A directory is iterated in no particular order; the set sorts the names so that tests
        // can compare the result. Files b and a give "a b", and an empty folder gives an empty
        // string.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Path))
            names.insert(entry.path().filename().string());
        std::string listing;
        for (const std::string& name : names)
            listing += (listing.empty() ? "" : " ") + name;
        return listing;
    }

    static void Write(const std::filesystem::path& file, const std::string& text)
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    static std::string Read(const std::filesystem::path& file)
    {
        // A file that cannot be opened reads as empty text, the same as an empty file.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path m_Path;
};
