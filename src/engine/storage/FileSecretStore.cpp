/*
 * Keeps no entries in memory: a read, write or removal first loads the whole file into a map, and
 * a change hands the whole map to the atomic writer. The result of loading steers the rest. True
 * with an empty map, for an absent or damaged file, lets a write start afresh; false, for a
 * refused folder or file, stops a change before it replaces anything.
 */
#include "engine/storage/FileSecretStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// 1 << 20 is 1,048,576 bytes. The limit is tested on the reported size and again while reading, as
// the file may grow in between.
constexpr std::size_t kMaxSecretFileBytes = 1u << 20;

// Overwrites a buffer that held secrets before it is freed.
void Wipe(std::string& text) {
    // The volatile pointer keeps the compiler from dropping these stores as dead, since the text
    // is not read again.
    volatile char* p = text.data();
    for (std::size_t i = 0; i < text.size(); ++i)
        p[i] = 0;
    text.clear();
}

}  // namespace

FileSecretStore::FileSecretStore(std::filesystem::path folder, std::string name)
    : folder_(std::move(folder)), file_(folder_ / (name + ".json")) {}

bool FileSecretStore::FolderIsPrivate() const {
    std::string error;
    if (Paths::EnsurePrivateFolder(folder_, error)) return true;
    Log::Warning("Secret folder " + folder_.string() + " is not private: " + error);
    return false;
}

bool FileSecretStore::LoadEntries(Entries& entries) const {
    entries.clear();
    if (!FolderIsPrivate()) return false;
    int fd = ::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // No file yet is an empty store, not a failure; otherwise the first write could never
        // create it.
        if (errno == ENOENT) return true;
        Log::Warning("Secret file " + file_.string() +
                     " cannot be opened: " + std::strerror(errno));
        return false;
    }
    struct stat info {};
    // The checks use the open descriptor rather than the path, so they describe the very file that
    // is read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        static_cast<std::size_t>(info.st_size) > kMaxSecretFileBytes) {
        ::close(fd);
        Log::Warning("Secret file " + file_.string() +
                     " is not a regular file of this user; ignoring it");
        return false;
    }
    if ((info.st_mode & 077) != 0) {
        Log::Warning("Secret file " + file_.string() + " was readable by others; set it to 0600");
        ::fchmod(fd, 0600);
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > kMaxSecretFileBytes) break;
    }
    ::close(fd);
    // The false argument turns exceptions off: bad text gives a discarded value, tested below.
    auto root = nlohmann::json::parse(text, nullptr, false);
    Wipe(text);
    if (root.is_discarded() || !root.is_object()) {
        // No parse message: it would quote the damaged text, which may hold a secret.
        Log::Warning("Secret file " + file_.string() + " is damaged; treating it as empty");
        return true;
    }
    for (auto& [key, value] : root.items()) {
        // Values that are not strings are skipped, so the next change writes the file without
        // them.
        if (value.is_string()) entries[key] = value.get<std::string>();
    }
    return true;
}

bool FileSecretStore::StoreEntries(const Entries& entries) {
    // A crash mid-write leaves a temporary copy of the secrets; do not let it linger.
    RemoveStaleTemporaries(file_);
    AtomicWriteOptions options;
    options.mode = 0600;
    // With the replace handler, bytes that are not valid UTF-8 are written as the replacement
    // character instead of making dump throw.
    std::string text =
        nlohmann::json(entries).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string error;
    bool ok = WriteFileAtomically(file_, text, options, error);
    // Wiped before the result is examined, so a failed write clears the text too.
    Wipe(text);
    if (!ok) Log::Warning("Secret file " + file_.string() + " could not be written: " + error);
    return ok;
}

std::optional<std::string> FileSecretStore::Read(const std::string& key) const {
    Entries entries;
    if (!LoadEntries(entries)) return std::nullopt;
    auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    return it->second;
}

bool FileSecretStore::Write(const std::string& key, const std::string& value) {
    Entries entries;
    // Going on after a refused load would store a map holding just this key in place of entries
    // that could not be read.
    if (!LoadEntries(entries)) return false;
    entries[key] = value;
    return StoreEntries(entries);
}

bool FileSecretStore::Remove(const std::string& key) {
    Entries entries;
    if (!LoadEntries(entries)) return false;
    // An absent key counts as removed, and the file is not rewritten.
    if (entries.erase(key) == 0) return true;
    return StoreEntries(entries);
}

}  // namespace engine
