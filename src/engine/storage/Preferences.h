#pragma once
// The preference store: texts and integers by key, kept in one JSON file and saved on every
// change (the game writes few keys). Saving replaces the file atomically, so a crash leaves the
// previous contents. A damaged file is set aside as <file>.damaged-<UTC time> with one warning,
// and the store starts empty. Secrets do not belong here (see SecretStore). Not locked: use it
// from the main thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Preferences {
public:
    // Loads `file` if it exists; the folder is created on the first save.
    explicit Preferences(std::filesystem::path file);

    // The process's store, <data dir>/prefs.json, loaded at first use.
    static Preferences& Main();

    bool HasKey(const std::string& key) const;
    // `def` when the key is missing or holds a text.
    int GetInt(const std::string& key, int def = 0) const;
    // `def` when the key is missing or holds an integer.
    std::string GetString(const std::string& key, const std::string& def = "") const;

    // Each of these saves at once when it changes something.
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes pending changes; true when the file holds them. A failure logs one warning and
    // keeps the changes pending for the next save.
    bool Save();

    const std::filesystem::path& File() const { return file_; }
    // Test-only: called before the rename of every save; see AtomicWriteOptions::beforeRename.
    void SetBeforeRenameHook(std::function<bool()> hook) { beforeRename_ = std::move(hook); }

private:
    void Load();
    void SetAside(const char* reason);
    void Change();

    std::filesystem::path file_;
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    bool dirty_ = false;
    std::function<bool()> beforeRename_;
};

}  // namespace engine
