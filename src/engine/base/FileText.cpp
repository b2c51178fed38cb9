/*
 * Reads a file in chunks through one descriptor and gives either its text or a reason. The size is
 * checked before reading and again for each chunk, and every exit after a successful open closes
 * the descriptor.
 */
#include "engine/base/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FileTextResult ReadFileText(const std::filesystem::path& path, std::size_t maxBytes) {
    FileTextResult result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a parent in the path is a plain file, so the target cannot exist
        // either.
        result.notFound = errno == ENOENT || errno == ENOTDIR;
        result.error = result.notFound ? "not found" : std::strerror(errno);
        return result;
    }
    struct stat info {};
    // Asking the open descriptor, not the path, keeps the check on the very file that is read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = "not a regular file";
        ::close(fd);
        return result;
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        result.error = "too large";
        ::close(fd);
        return result;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Taken before close, which may change errno.
            result.error = std::strerror(errno);
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        // The file may grow while being read; the cap still holds.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            result.error = "too large";
            ::close(fd);
            return result;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.text = std::move(text);
    return result;
}

}  // namespace engine
