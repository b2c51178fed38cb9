#pragma once
// Secrets in one owner-only file (mode 0600, a JSON object of key to text) inside a private
// folder (mode 0700, owned by this user, not a symbolic link). The file is read on every Get and
// replaced atomically on every change, so two stores on the same file stay consistent. A file
// that others could read is tightened to 0600; a damaged one is treated as empty (with one
// warning) and replaced by the next Set.
#include <filesystem>
#include <map>

#include "engine/storage/SecretStore.h"

namespace engine {

class FileSecretStore final : public SecretStore {
public:
    // Keeps the secrets in <folder>/<name>.json; the folder is made private at first use.
    explicit FileSecretStore(std::filesystem::path folder, std::string name = "secrets");

    std::string_view Kind() const override { return "file"; }
    const std::filesystem::path& File() const { return file_; }

protected:
    std::optional<std::string> Read(const std::string& key) const override;
    bool Write(const std::string& key, const std::string& value) override;
    bool Remove(const std::string& key) override;

private:
    using Entries = std::map<std::string, std::string>;
    // False when the folder is unsafe or the file cannot be read; a damaged file is empty.
    bool LoadEntries(Entries& entries) const;
    bool StoreEntries(const Entries& entries);
    bool FolderIsPrivate() const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
};

}  // namespace engine
