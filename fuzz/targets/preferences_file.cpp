// The preference store's file: any bytes on disk, loaded as the game loads prefs.json, read
// through the store's getters and saved back once.
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/storage/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);
    const auto file = fuzz::ScratchDir() / "prefs.json";
    if (!fuzz::WriteFile(file, bytes)) return 0;
    {
        engine::Preferences preferences(file);
        for (const char* key : {"refresh_token", "token", "version", "serverTime", "currentGroup",
                                "totalGroup", "inGroup", "nextGroup", "sound", "music", ""}) {
            (void)preferences.HasKey(key);
            (void)preferences.GetInt(key, -1);
            (void)preferences.GetString(key, "none");
        }
        preferences.SetInt("sound", 1);
        preferences.SetString("version", "1.0.0");
        engine::Preferences reread(file);
        (void)reread.GetInt("sound");
    }
    fuzz::ClearScratch();
    return 0;
}
