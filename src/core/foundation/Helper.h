#pragma once
// Stateless helpers that turn numbers, times and server codes into the texts the player sees.
// Server data may be short or odd: every operation answers it without failing.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/foundation/DEVICE_TYPE.h"

class Helper {
public:
    // Phone when the screen's width / height is above 1.4, else Tablet.
    static DEVICE_TYPE GetDeviceType();

    // True when the server's version ("2.6.4", quotes allowed) is newer than kAppVersion.
    // Missing parts count as 0; a part that is not a number makes it "not newer", with a log line.
    static bool CheckUpgradeVersion(std::string_view version);
    static bool CheckUpgradeVersion(std::string_view serverVersion, std::string_view appVersion);

    // Rarity class (0 Common, 1 Uncommon, 2 Rare, 3 Mythic) from the 7th and 8th decimal digits
    // of a plant id; an id of fewer than 8 digits is Common.
    static int GetRarity(std::int64_t id);

    // "(" + text + ")" cut to its first 8 characters, "....." and its last 8. "" gives "", and a
    // text under 6 characters is shown unchanged.
    static std::string ConvertOwnerId(std::string_view text);

    // "HH:MM" from seconds (3725 gives "01:02"; hours may grow past two digits). Negative
    // counts show "00:00".
    static std::string ConvertSecondsToTime(int seconds);
    // Countdown text: "a month,", "2 days,", then [HH:]MM:SS. Negative counts show "00:00".
    static std::string ConvertSecondsToTimeSecond(std::int64_t seconds);

    // "{0:n0}": 12345 gives "12,345".
    static std::string FormatNumber(int value);

    // The device's UTC clock in whole seconds since 1970-01-01, rounded to the nearest second.
    static std::int64_t calculateSeconds();
    // How long ago a moment (epoch seconds) was: "a day ago", "5 hours ago", ... "" for now or
    // a future moment.
    static std::string FormatTime(std::int64_t epochSeconds);

    // The player's message for a non-zero reply status, from the loaded ErrorTables:
    // the message of the first key with that code, "Unknow Err - " + key when that key has no
    // message, "Unknow" when no key has the code.
    static std::string GetErrorMessage(int status);
    static std::string GetErrorMessage(int status, const nlohmann::ordered_json& codes,
                                       const nlohmann::ordered_json& messages);

    // The decimal text with "0" in front when it is one character long (7 gives "07").
    static std::string AddZero(int value);

    // Element word ("dark" ... "wind", exact case) to its NFT_Type value; anything else gives 0.
    static int GetIntType(std::string_view name);
};
