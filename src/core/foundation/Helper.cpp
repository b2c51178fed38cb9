/*
 * Turns ids, durations, versions and reply codes into player-facing text or small class numbers,
 * with a fallback value where the input does not fit. Version checks parse both sides into three
 * numbers before comparing, and error lookup walks the code table to find a key for the message
 * table. Ages are measured against calculateSeconds, which prefers the running engine's clock. No
 * state is kept here; only the error lookup without tables reads shared data.
 */
#include "core/foundation/Helper.h"

#include <array>
#include <chrono>
#include <optional>

#include "core/foundation/AppVersion.h"
#include "core/foundation/ErrorTables.h"
#include "core/foundation/IntegerExtension.h"
#include "core/foundation/StringExtension.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/Screen.h"
#include "values/NumberText.h"

namespace {

using Version = std::array<int, 3>;

// Major, minor and patch; missing parts are 0. Nothing when one of the three is not a number.
std::optional<Version> ParseVersion(std::string_view text) {
    Version version{0, 0, 0};
    std::size_t start = 0;
    for (int part = 0; part < 3; ++part) {
        // After the last piece, start is one past the end, so "2.6" stops here and keeps patch 0.
        // After a trailing dot it equals the size, and an empty piece is still handed to ParseInt.
        // Parts beyond the third are not read.
        if (start > text.size()) break;
        std::size_t dot = text.find('.', start);
        std::string_view piece = text.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        auto number = Dravikon::ParseInt(piece);
        if (!number) return std::nullopt;
        version[static_cast<std::size_t>(part)] = *number;
        start = dot == std::string_view::npos ? text.size() + 1 : dot + 1;
    }
    return version;
}

std::string Text(std::int64_t value) {
    return std::to_string(value);
}

// A code of the error-code table as an integer: a JSON number, or a text that holds one.
std::optional<std::int64_t> CodeOf(const nlohmann::ordered_json& code) {
    if (code.is_number_integer()) return code.get<std::int64_t>();
    if (code.is_string()) {
        auto parsed = Dravikon::ParseLong(StringExtension::Cut(code.get<std::string>()));
        if (parsed) return *parsed;
    }
    return std::nullopt;
}

}  // namespace

DEVICE_TYPE Helper::GetDeviceType() {
    float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // 1920 x 1080 gives about 1.78, a Phone; 1024 x 768 gives about 1.33, a Tablet.
    return aspect > 1.4f ? DEVICE_TYPE::Phone : DEVICE_TYPE::Tablet;
}

bool Helper::CheckUpgradeVersion(std::string_view version) {
    return CheckUpgradeVersion(version, kAppVersion);
}

bool Helper::CheckUpgradeVersion(std::string_view serverVersion, std::string_view appVersion) {
    std::string server = StringExtension::Cut(serverVersion);
    auto theirs = ParseVersion(server);
    auto ours = ParseVersion(appVersion);
    if (!theirs || !ours) {
        engine::Log::Warning("Version text is not a number: server \"" + server + "\", app \"" +
                             std::string(appVersion) + "\"; no update is asked for");
        return false;
    }
    // The first differing part decides, compared as numbers: 2.10.0 is newer than 2.9.5 because 10
    // > 9, though as text it would sort lower. Equal versions fall out of the loop as not newer.
    for (std::size_t i = 0; i < 3; ++i) {
        if ((*theirs)[i] != (*ours)[i]) return (*theirs)[i] > (*ours)[i];
    }
    return false;
}

int Helper::GetRarity(std::int64_t id) {
    std::string digits = Text(id);
    if (digits.size() < 8) return 0;
    char high = digits[6];
    char low = digits[7];
    if (high < '0' || high > '9' || low < '0' || low > '9') return 0;
    // For 10000095 the two digits are 9 and 5, so r is 95 and the class is 2. Below 60 is class 0,
    // 60 to 88 class 1, 89 to 98 class 2, and 99 class 3.
    int r = (high - '0') * 10 + (low - '0');
    if (r < 60) return 0;
    if (r <= 88) return 1;
    if (r <= 98) return 2;
    return 3;
}

std::string Helper::ConvertOwnerId(std::string_view text) {
    if (text.empty()) return "";
    // Six characters plus the brackets make eight, the least for which size() - 8 below does not
    // wrap around. "ABCDEFGHIJ" becomes "(ABCDEFG.....DEFGHIJ)"; the two halves may overlap.
    if (text.size() < 6) return std::string(text);
    std::string wrapped = "(" + std::string(text) + ")";
    return wrapped.substr(0, 8) + "....." + wrapped.substr(wrapped.size() - 8);
}

std::string Helper::ConvertSecondsToTime(int seconds) {
    if (seconds < 0) seconds = 0;
    int hours = seconds / 3600;
    // Leftover seconds are dropped, not rounded: 3599 shows "00:59".
    int minutes = (seconds % 3600) / 60;
    return (hours < 10 ? "0" : "") + std::to_string(hours) + ":" + (minutes < 10 ? "0" : "") +
           std::to_string(minutes);
}

std::string Helper::ConvertSecondsToTimeSecond(std::int64_t seconds) {
    std::int64_t s = seconds < 0 ? 0 : seconds;
    // A month counts as 30 days (2592000 seconds). Each remainder feeds the next smaller unit, so
    // 90061 splits into 1 day, 1 hour, 1 minute and 1 second and reads "a day,01:01:01".
    std::int64_t months = s / 2592000;
    std::int64_t r1 = s - months * 2592000;
    std::int64_t days = r1 / 86400;
    std::int64_t r2 = r1 - days * 86400;
    std::int64_t hours = r2 / 3600;
    std::int64_t r3 = r2 - hours * 3600;
    std::int64_t minutes = r3 / 60;
    std::int64_t secs = r3 - minutes * 60;

    std::string text;
    if (months == 1) {
        text += "a month,";
    } else if (months >= 2) {
        text += Text(months) + " months,";
    }
    if (months == 0 && days >= 1) text += days == 1 ? "a day," : Text(days) + " days,";
    // Zero hours are left out while minutes and seconds always appear, so 59 gives "00:59".
    if (hours >= 10) {
        text += Text(hours) + ":";
    } else if (hours >= 1) {
        text += "0" + Text(hours) + ":";
    }
    text += (minutes < 10 ? "0" : "") + Text(minutes) + ":";
    text += (secs < 10 ? "0" : "") + Text(secs);
    return text;
}

std::string Helper::FormatNumber(int value) {
    return IntegerExtension::ToDotNumber(value);
}

std::int64_t Helper::calculateSeconds() {
    std::int64_t millis;
    // The engine's wall clock is used while an engine runs; the system clock keeps this working
    // without one.
    if (auto* running = engine::Engine::TryCurrent()) {
        millis = running->wallClock().UtcMillis();
    } else {
        millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    }
    // Round half away from zero, to whole seconds.
    return millis >= 0 ? (millis + 500) / 1000 : -((-millis + 500) / 1000);
}

std::string Helper::FormatTime(std::int64_t epochSeconds) {
    std::int64_t age = calculateSeconds() - epochSeconds;
    auto phrase = [](std::int64_t count, const char* one, const char* many) -> std::string {
        return count == 1 ? std::string(one) : Text(count) + many;
    };
    // The largest unit with a whole count wins and the rest is cut off: an age of 7300 seconds is
    // "2 hours ago". A year is 360 days, exactly twelve 30-day months, so the months line shows 11
    // at most. A negative age yields no count of 1 or more and reaches the empty result below.
    if (std::int64_t years = age / 31104000; years >= 1)
        return phrase(years, "a year ago", " years ago");
    if (std::int64_t months = age / 2592000; months >= 1)
        return phrase(months, "a month ago", " months ago");
    if (std::int64_t days = age / 86400; days >= 1) return phrase(days, "a day ago", " days ago");
    if (std::int64_t hours = age / 3600; hours >= 1)
        return phrase(hours, "an hour ago", " hours ago");
    if (std::int64_t minutes = age / 60; minutes >= 1)
        return phrase(minutes, "a min ago", " mins ago");
    if (age <= 0) return "";
    return phrase(age, "a sec ago", " secs ago");
}

std::string Helper::GetErrorMessage(int status) {
    return GetErrorMessage(status, ErrorTables::Codes(), ErrorTables::Messages());
}

std::string Helper::GetErrorMessage(int status, const nlohmann::ordered_json& codes,
                                    const nlohmann::ordered_json& messages) {
    if (!codes.is_object()) return "Unknow";
    for (const auto& [key, code] : codes.items()) {
        auto value = CodeOf(code);
        // Entries whose code is not an integer, or not integer text, are passed over without
        // ending the search.
        if (!value || *value != status) continue;
        // The contains check must come first, as operator[] on a const JSON object requires the
        // key to exist. A message that is not a string is shown as its JSON text.
        if (messages.is_object() && messages.contains(key)) {
            const auto& message = messages[key];
            return StringExtension::Cut(message.is_string() ? message.get<std::string>()
                                                            : message.dump());
        }
        // The first matching key ends the search even without a message; later keys with the same
        // code are not tried.
        return "Unknow Err - " + key;
    }
    return "Unknow";
}

std::string Helper::AddZero(int value) {
    std::string text = std::to_string(value);
    // The test counts characters, sign included, so -5 stays "-5" while 0 becomes "00".
    return text.size() == 1 ? "0" + text : text;
}

int Helper::GetIntType(std::string_view name) {
    // A word's position is the result, so the order must follow the numeric values of NFT_Type. A
    // result of 0 can mean either "dark" or an unknown word.
    static constexpr std::array<std::string_view, 9> kWords = {
        "dark", "electro", "fire", "ice", "light", "parasite", "metal", "water", "wind"};
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        if (kWords[i] == name) return static_cast<int>(i);
    }
    return 0;
}
