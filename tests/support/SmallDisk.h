#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

/// A folder that can be made full or read-only. For root it is a small memory disk mounted on
/// the folder while this lives, which fills and turns read-only as a real one does. Otherwise
/// the folder stays as it is: "full" limits the size of the files that this process writes
/// (writes fail as on a full disk), and "read-only" takes the write permission away.
class SmallDisk
{
public:
    explicit SmallDisk(std::filesystem::path folder) : m_Folder(std::move(folder))
    {
        m_Mounted =
            ::geteuid() == 0 && ::mount("tessarok-test", m_Folder.c_str(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk()
    {
        Free();
        SetReadOnly(false);
        if (m_Mounted)
            ::umount2(m_Folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// A memory disk, not a limit on this process.
    bool Mounted() const { return m_Mounted; }
    /// What the writes that fail are told.
    std::string FullReason() const { return m_Mounted ? "No space left on device" : "File too large"; }

    void Fill()
    {
        if (m_Full)
            return;
        m_Full = true;
        if (!m_Mounted)
        {
            ::getrlimit(RLIMIT_FSIZE, &m_OldLimit);
            m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = m_OldLimit;
            limit.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            return;
        }
        std::ofstream filler(Filler(), std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush())
        {
        }
    }
    void Free()
    {
        if (!m_Full)
            return;
        m_Full = false;
        if (!m_Mounted)
        {
            ::setrlimit(RLIMIT_FSIZE, &m_OldLimit);
            std::signal(SIGXFSZ, m_OldHandler);
            return;
        }
        std::filesystem::remove(Filler());
    }
    void SetReadOnly(bool readOnly)
    {
        if (readOnly == m_ReadOnly)
            return;
        m_ReadOnly = readOnly;
        if (m_Mounted)
            ::mount(nullptr, m_Folder.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), "size=1m");
        else
            std::filesystem::permissions(m_Folder, std::filesystem::perms::owner_write,
                                         readOnly ? std::filesystem::perm_options::remove
                                                  : std::filesystem::perm_options::add);
    }

private:
    std::filesystem::path Filler() const { return m_Folder / "filler"; }

    std::filesystem::path m_Folder;
    bool m_Mounted = false;
    bool m_Full = false;
    bool m_ReadOnly = false;
    rlimit m_OldLimit{};
    void (*m_OldHandler)(int) = SIG_DFL;
};
