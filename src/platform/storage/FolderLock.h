#pragma once

#include <filesystem>

namespace engine
{

/// An exclusive hold on a folder, kept while the object lives: a second holder, in this process
/// or another, is refused. The hold is an advisory lock on the file "lock" in the folder, so it
/// ends with the process however that ends. A folder where the file can be neither made nor
/// opened (read-only and without it) is taken without a hold.
class FolderLock
{
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False when another holder has the folder.
    bool Acquire(const std::filesystem::path& folder);
    void Release();
    bool Held() const { return m_Fd >= 0; }

private:
    int m_Fd = -1;
};

} // namespace engine
