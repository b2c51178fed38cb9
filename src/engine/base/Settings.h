#pragma once
// Typed settings read from the command line, the environment and a JSON settings file.
// Precedence, highest first: Set (tests), command line, environment, file, the caller's default.
//   command line: `--key=value`, `--key value`, or a bare `--flag` (reads as "true"); `--` ends
//                 the options; anything else is a positional argument.
//   environment:  TESSEL_ + the key in upper case with '-' and '.' as '_'
//                 ("cipher-passphrase" -> TESSEL_CIPHER_PASSPHRASE).
//   file:         `--settings=FILE`, else TESSEL_SETTINGS, else a default file if it exists;
//                 nested objects read as dotted keys ({"net": {"ca": 1}} is "net.ca").
// Values are never written to the log (some are secrets). Not locked: load once at start-up,
// read from the main thread.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Settings {
public:
    // Environment variables by name, e.g. {"TESSEL_ASSETS", "/opt/tessel/assets"}.
    using Environment = std::map<std::string, std::string>;

    Settings() = default;
    // `args` excludes the program name. `defaultFile` is read only when neither --settings nor
    // TESSEL_SETTINGS names a file, and silently skipped when it does not exist.
    Settings(std::vector<std::string> args, Environment env,
             std::optional<std::filesystem::path> defaultFile = std::nullopt);

    // The process-wide settings; empty until Load.
    static Settings& Global();
    // Replaces Global() with the real command line, the TESSEL_* environment and, by default,
    // <config dir>/settings.json.
    static void Load(int argc, const char* const* argv);

    // The environment variable that holds `key`.
    static std::string EnvironmentName(const std::string& key);

    // True when any source gives `key` (the caller's default does not count).
    bool Has(const std::string& key) const;
    // The raw text of `key`, or nullopt.
    std::optional<std::string> Find(const std::string& key) const;

    std::string GetString(const std::string& key, const std::string& def = "") const;
    // A value that is not a whole number in range logs one warning and gives `def`.
    int GetInt(const std::string& key, int def = 0) const;
    // A value that is not a finite number logs one warning and gives `def`.
    double GetDouble(const std::string& key, double def = 0) const;
    // Accepts 1/0, true/false, yes/no, on/off (any case); anything else warns and gives `def`.
    bool GetBool(const std::string& key, bool def = false) const;

    // Overrides every source (tests and in-app switches).
    void Set(const std::string& key, std::string value);
    // Removes an override made by Set.
    void Unset(const std::string& key) { overrides_.erase(key); }

    // Command-line arguments that are not options, in order.
    const std::vector<std::string>& Positional() const { return positional_; }
    // The settings file that was read, if any.
    const std::optional<std::filesystem::path>& File() const { return file_; }

private:
    void ParseArgs(const std::vector<std::string>& args);
    void ReadFile(const std::filesystem::path& path, bool mustExist);
    void WarnMalformed(const std::string& key, const char* expected) const;

    std::map<std::string, std::string> overrides_;
    std::map<std::string, std::string> args_;
    Environment env_;
    std::map<std::string, std::string> fileValues_;
    std::vector<std::string> positional_;
    std::optional<std::filesystem::path> file_;
};

}  // namespace engine
