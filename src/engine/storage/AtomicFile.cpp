/*
 * Writes the data to a uniquely named sibling file, syncs and closes it, then renames it over the
 * target and syncs the folder. A guard object owns the descriptor and the temporary name, so an
 * early return closes and unlinks them with no cleanup code of its own. A crash skips that guard,
 * which is why a separate sweep finds leftovers by the name prefix both functions share.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/base/Random.h"

namespace engine {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

std::string SystemError(const char* what) {
    // Reads errno, so call it straight after the failing call, before another one can change the
    // value.
    return std::string(what) + ": " + std::strerror(errno);
}

// Unlinks the temporary file unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!committed_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Open() {
        // O_EXCL refuses a name that already exists. Mode 0600 keeps the file to its owner until
        // the requested mode is applied.
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        return fd_ >= 0;
    }
    int fd() const { return fd_; }
    bool Close() {
        int fd = fd_;
        // Forgotten before the close, even one that fails, so the destructor cannot close a number
        // that may have been reused.
        fd_ = -1;
        return ::close(fd) == 0;
    }
    void Commit() { committed_ = true; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool committed_ = false;
};

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        // An interrupted write is retried. A short one only advances the view: if 4 of 10 bytes
        // went out, the next turn writes the other 6.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    // An empty folder means the path had no directory part, so the current one is synced. Failure
    // is not reported, since the rename has already taken place.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data,
                         const AtomicWriteOptions& options, std::string& error) {
    auto temporaryPath = path;
    // Staying in the target's folder keeps both names on one file system, which rename needs.
    temporaryPath += std::string(kTemporaryMark) + Random::NewGuid().substr(0, 12);
    TemporaryFile temporary(temporaryPath);
    if (!temporary.Open()) {
        error = SystemError("cannot create a temporary file");
        return false;
    }
    if (::fchmod(temporary.fd(), options.mode) != 0) {
        error = SystemError("cannot set the file mode");
        return false;
    }
    if (!WriteAll(temporary.fd(), data)) {
        error = SystemError("cannot write");
        return false;
    }
    if (::fsync(temporary.fd()) != 0) {
        error = SystemError("cannot sync");
        return false;
    }
    // Some file systems report a delayed write error only at close, so this is checked while the
    // target is still untouched.
    if (!temporary.Close()) {
        error = SystemError("cannot close");
        return false;
    }
    if (options.beforeRename && !options.beforeRename()) {
        error = "interrupted before the rename";
        return false;
    }
    if (std::rename(temporary.path().c_str(), path.c_str()) != 0) {
        error = SystemError("cannot rename into place");
        return false;
    }
    // The temporary name is gone after the rename, so the guard must no longer unlink it.
    temporary.Commit();
    SyncFolder(path.parent_path());
    return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
    std::error_code ec;
    const auto prefix = path.filename().string() + std::string(kTemporaryMark);
    auto folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        // The match is by prefix alone, so call this only when no write of the same path is
        // running.
        if (it->path().filename().string().starts_with(prefix)) {
            std::error_code removeError;
            std::filesystem::remove(it->path(), removeError);
        }
    }
}

}  // namespace engine
