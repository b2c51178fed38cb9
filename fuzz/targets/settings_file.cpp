// The settings file: any bytes as settings.json, named on the command line as the app is
// started, read through every typed getter for the keys the game asks for and those the file
// names.
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/base/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);
    const auto file = fuzz::ScratchDir() / "settings.json";
    if (!fuzz::WriteFile(file, bytes)) return 0;
    const engine::Settings settings({"--settings=" + file.string()}, {});
    for (const char* key : {"assets", "api-url", "ca-file", "secret-store", "dev-tools",
                            "chain-url", "frames", "net.ca", "a.b.c", "0", ""}) {
        (void)settings.Has(key);
        (void)settings.GetString(key);
        (void)settings.GetInt(key, -1);
        (void)settings.GetDouble(key, -1);
        (void)settings.GetBool(key, true);
    }
    return 0;
}
