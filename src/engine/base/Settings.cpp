/*
 * Keeps settings as text in four maps, one per source, and converts a value when a getter asks for
 * it. The constructor fills three of them: it parses the arguments, keeps the environment it is
 * given, then reads at most one settings file, whose name may come from either of those. Set fills
 * the fourth. Find searches the maps from strongest to weakest, and Has and the getters are built
 * on it. An unusable file or a malformed value ends in a warning and a fallback.
 */
#include "engine/base/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/FileText.h"
#include "engine/base/JsonDepth.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"

extern char** environ;

namespace engine {
namespace {

constexpr std::size_t kMaxSettingsFileBytes = 1u << 20;
// The root object is depth 0, so an object whose dotted key already has 16 parts is not opened
// further; Flatten stores it whole as JSON text.
constexpr int kMaxNesting = 16;

// The result is a view into the caller's text, so that text must outlive it.
std::string_view Trim(std::string_view text) {
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Scalars become their text; objects become dotted keys; null is "not set".
void Flatten(const nlohmann::json& node, const std::string& prefix, int depth,
             std::map<std::string, std::string>& out) {
    if (node.is_object() && depth < kMaxNesting) {
        for (const auto& [key, value] : node.items()) {
            Flatten(value, prefix.empty() ? key : prefix + "." + key, depth + 1, out);
        }
    } else if (node.is_string()) {
        // dump() would keep the quotes and escapes of a JSON string, so strings are taken by value
        // instead.
        out[prefix] = node.get<std::string>();
    } else if (!node.is_null()) {
        // Numbers, booleans and arrays are stored as JSON text: 8080 becomes "8080", and [1,2]
        // becomes "[1,2]".
        out[prefix] = node.dump();
    }
}

}  // namespace

Settings::Settings(std::vector<std::string> args, Environment env,
                   std::optional<std::filesystem::path> defaultFile)
    : env_(std::move(env)) {
    // Must run before the lookup below, which expects to find --settings in args_.
    ParseArgs(args);
    if (auto named = args_.find("settings"); named != args_.end()) {
        ReadFile(named->second, true);
    } else if (auto fromEnv = env_.find("TESSEL_SETTINGS");
               fromEnv != env_.end() && !fromEnv->second.empty()) {
        ReadFile(fromEnv->second, true);
    } else if (defaultFile) {
        // A missing default file is normal, hence false; a file named by the user must exist, or a
        // warning is logged.
        ReadFile(*defaultFile, false);
    }
}

Settings& Settings::Global() {
    static Settings global;
    return global;
}

void Settings::Load(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program name.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    Environment env;
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string_view text(*entry);
        auto eq = text.find('=');
        // Entries without the prefix are left out, so unrelated variables never enter the map. The
        // split is at the first '=', which lets a value contain further '=' signs.
        if (eq == std::string_view::npos || !text.starts_with("TESSEL_")) continue;
        env.emplace(std::string(text.substr(0, eq)), std::string(text.substr(eq + 1)));
    }
    // The whole object is replaced, so overrides made on Global() before this call are lost.
    Global() = Settings(std::move(args), std::move(env), Paths::ConfigDir() / "settings.json");
}

// Different keys can share one variable: "net-ca" and "net.ca" both give TESSEL_NET_CA.
std::string Settings::EnvironmentName(const std::string& key) {
    std::string name = "TESSEL_";
    for (char c : key) {
        name += (c == '-' || c == '.')
                    ? '_'
                    : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

void Settings::ParseArgs(const std::vector<std::string>& args) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A single dash does not make an option: "-v" is positional unless it follows an option
        // that takes it as its value. After "--", even "--x" is positional.
        if (optionsEnded || !arg.starts_with("--") || arg.size() == 2) {
            if (!optionsEnded && arg == "--") {
                optionsEnded = true;
            } else {
                positional_.push_back(arg);
            }
            continue;
        }
        std::string body = arg.substr(2);
        if (auto eq = body.find('='); eq != std::string::npos) {
            // A repeated option overwrites the earlier one, so the last on the command line wins.
            // "--key=" stores an empty value, which still counts as set.
            args_[body.substr(0, eq)] = body.substr(eq + 1);
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            args_[body] = args[++i];
        } else {
            args_[body] = "true";
        }
    }
}

void Settings::ReadFile(const std::filesystem::path& path, bool mustExist) {
    auto read = ReadFileText(path, kMaxSettingsFileBytes);
    if (!read.text) {
        // A default file that is merely absent stays silent, but one that fails for another reason
        // is still reported.
        if (mustExist || !read.notFound) {
            Log::Warning("Settings file " + path.string() + " could not be read (" + read.error +
                         "); ignoring it");
        }
        return;
    }
    // No exceptions: a parse error's message quotes the text it stopped at, which may be a secret.
    if (!JsonDepth::Within(*read.text)) {
        Log::Warning("Settings file " + path.string() +
                     " is damaged (nested too deeply); ignoring it");
        return;
    }
    auto root = nlohmann::json::parse(*read.text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Warning("Settings file " + path.string() +
                     " is damaged (not a JSON object); ignoring it");
        return;
    }
    Flatten(root, "", 0, fileValues_);
    // Set last, so File() stays empty when the file was refused.
    file_ = path;
}

std::optional<std::string> Settings::Find(const std::string& key) const {
    for (const auto* layer : {&overrides_, &args_}) {
        if (auto it = layer->find(key); it != layer->end()) return it->second;
    }
    // The environment is searched by the converted name, while the other maps need the key exactly
    // as written, including its case.
    if (auto it = env_.find(EnvironmentName(key)); it != env_.end()) return it->second;
    if (auto it = fileValues_.find(key); it != fileValues_.end()) return it->second;
    return std::nullopt;
}

bool Settings::Has(const std::string& key) const {
    return Find(key).has_value();
}

std::string Settings::GetString(const std::string& key, const std::string& def) const {
    return Find(key).value_or(def);
}

int Settings::GetInt(const std::string& key, int def) const {
    auto text = Find(key);
    if (!text) return def;
    auto trimmed = Trim(*text);
    // from_chars accepts a minus sign but neither a leading '+' nor leading spaces, so both are
    // removed first.
    if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // Checking where parsing stopped rejects "12px", which from_chars would read as 12. A number
    // too large for int is caught by ec.
    if (trimmed.empty() || ec != std::errc() || end != trimmed.data() + trimmed.size()) {
        WarnMalformed(key, "a whole number");
        return def;
    }
    return value;
}

double Settings::GetDouble(const std::string& key, double def) const {
    auto text = Find(key);
    if (!text) return def;
    auto trimmed = Trim(*text);
    if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // from_chars also reads "inf" and "nan" as valid doubles, so finiteness needs its own test.
    if (trimmed.empty() || ec != std::errc() || end != trimmed.data() + trimmed.size() ||
        !std::isfinite(value)) {
        WarnMalformed(key, "a number");
        return def;
    }
    return value;
}

bool Settings::GetBool(const std::string& key, bool def) const {
    auto text = Find(key);
    if (!text) return def;
    auto word = Lower(Trim(*text));
    if (word == "1" || word == "true" || word == "yes" || word == "on") return true;
    if (word == "0" || word == "false" || word == "no" || word == "off") return false;
    WarnMalformed(key, "1/0, true/false, yes/no or on/off");
    return def;
}

void Settings::Set(const std::string& key, std::string value) {
    overrides_[key] = std::move(value);
}

void Settings::WarnMalformed(const std::string& key, const char* expected) const {
    // The value itself stays out of the log: it may be a secret.
    Log::Warning("Setting '" + key + "' is not " + expected + "; using the default");
}

}  // namespace engine
