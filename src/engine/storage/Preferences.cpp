/*
 * Holds one JSON object in memory as the working copy and mirrors it to a file. The constructor
 * loads it, getters look only in memory, and setters compare first, then go through Change, which
 * marks the store dirty and saves in the same call. A failed save leaves the dirty flag set, so
 * the next change or a direct call to Save writes the whole object again.
 */
#include "engine/storage/Preferences.h"

#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/base/FileText.h"
#include "engine/base/JsonDepth.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// 4u << 20 is 4,194,304 bytes (4 MiB); a longer file is set aside without being parsed.
constexpr std::size_t kMaxPreferencesBytes = 4u << 20;

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

Preferences& Preferences::Main() {
    static Preferences main(Paths::DataDir() / "prefs.json");
    return main;
}

// Each early return leaves values_ as the empty object it was initialised with, so the getters
// work whatever happened here.
void Preferences::Load() {
    RemoveStaleTemporaries(file_);
    auto read = ReadFileText(file_, kMaxPreferencesBytes);
    if (!read.text) {
        if (read.notFound) return;
        // These two error texts count as damage and must match what ReadFileText reports; any
        // other read error leaves the file where it is.
        if (read.error == "too large" || read.error == "not a regular file") {
            SetAside(read.error.c_str());
        } else {
            Log::Warning("Preferences file " + file_.string() + " could not be read (" +
                         read.error + "); starting empty");
        }
        return;
    }
    // Checked on the raw text, before the parser builds a tree as deep as the input.
    if (!JsonDepth::Within(*read.text)) {
        SetAside("nested too deeply");
        return;
    }
    // The false turns exceptions off, so a syntax error comes back as a discarded value. A valid
    // array or bare number is refused too, because the lookups by key need an object.
    auto root = nlohmann::ordered_json::parse(*read.text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        SetAside("not a JSON object");
        return;
    }
    values_ = std::move(root);
}

void Preferences::SetAside(const char* reason) {
    auto aside = file_;
    aside += ".damaged-" + UtcStamp();
    // With an error code, exists() returns false on failure, which ends the loop instead of
    // throwing. Names are tried as .damaged-20260101T000000Z, then with -1, -2 and so on.
    std::error_code ec;
    // Two damaged files within one second must not overwrite each other.
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = file_;
        aside += ".damaged-" + UtcStamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        Log::Warning("Preferences file " + file_.string() + " is damaged (" + reason +
                     ") and could not be moved aside (" + ec.message() + "); starting empty");
    } else {
        Log::Warning("Preferences file " + file_.string() + " is damaged (" + reason +
                     "); moved it to " + aside.filename().string() + " and starting empty");
    }
}

bool Preferences::HasKey(const std::string& key) const {
    return values_.contains(key);
}

// A number with a fraction part, even 3.0, is not an integer to the JSON library and gives `def`.
int Preferences::GetInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_integer()) return def;
    // An integer written by hand may not fit.
    if (it->is_number_unsigned()) {
        auto value = it->get<uint64_t>();
        return value <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                   ? static_cast<int>(value)
                   : def;
    }
    auto value = it->get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return def;
    return static_cast<int>(value);
}

std::string Preferences::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) return def;
    return it->get<std::string>();
}

// Writing the value already held touches no file. A key that holds a text is replaced by the
// integer.
void Preferences::SetInt(const std::string& key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->is_number_integer() && it->get<int64_t>() == value) return;
    values_[key] = value;
    Change();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->is_string() && it->get_ref<const std::string&>() == value)
        return;
    values_[key] = value;
    Change();
}

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) Change();
}

void Preferences::DeleteAll() {
    if (values_.empty()) return;
    // An explicit object, since a default JSON value is null and Load would refuse that file at
    // the next start.
    values_ = nlohmann::ordered_json::object();
    Change();
}

void Preferences::Change() {
    dirty_ = true;
    Save();
}

bool Preferences::Save() {
    if (!dirty_) return true;
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, the write below fails and
    // reports it.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    AtomicWriteOptions options;
    options.beforeRename = beforeRename_;
    std::string error;
    // Invalid UTF-8 in a text is replaced rather than failing the whole save.
    auto text = values_.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text += '\n';
    if (!WriteFileAtomically(file_, text, options, error)) {
        Log::Warning("Preferences could not be saved to " + file_.string() + ": " + error);
        return false;
    }
    // Cleared only after the write succeeded; the early return above keeps the changes pending.
    dirty_ = false;
    return true;
}

}  // namespace engine
