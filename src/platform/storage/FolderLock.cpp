#include "platform/storage/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine
{

FolderLock::~FolderLock()
{
    Release();
}

bool FolderLock::Acquire(const std::filesystem::path& folder)
{
    Release();
    const std::string path = (folder / "lock").string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); // a read-only folder that has the file
    if (fd < 0)
        return true;
    int result = 0;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0)
    {
        ::close(fd);
        return false;
    }
    m_Fd = fd;
    return true;
}

void FolderLock::Release()
{
    if (m_Fd < 0)
        return;
    ::close(m_Fd); // closing the descriptor ends the hold
    m_Fd = -1;
}

} // namespace engine
