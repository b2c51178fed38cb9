/*
 * Runs the map tool's three commands from a list of arguments. The arguments are first split into
 * a command, plain files and named options, without judging their meaning; the chosen command then
 * checks what it needs. Errors go to `err`, and each command's return value becomes the exit
 * status. Growing an island and exporting an arrangement both build game objects inside a
 * temporary engine and let components do the work, while showing a map passes the parsed map to
 * the picture drawing.
 */
#include "tools/maps/MapsCommand.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/FileText.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Isometric.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/TileCatalogue.h"
#include "tools/maps/MapPicture.h"
#include "tools/maps/WorldMapEditor.h"
#include "tools/maps/WorldMapGenerator.h"

namespace {

constexpr const char* kUsage =
    "usage: tessel-maps island --core C,R --max C,R [--seed N] [--out MAP.json] [--png "
    "PICTURE.png]\n"
    "       tessel-maps export ARRANGEMENT.json [--dir FOLDER]\n"
    "       tessel-maps show MAP.json --png PICTURE.png\n";

// Option names are kept without their leading dashes. Names no command asks for are stored and
// have no effect.
struct CommandLine {
    std::string command;
    std::vector<std::string> files;
    std::map<std::string, std::string> options;
};

std::optional<CommandLine> Split(const std::vector<std::string>& args) {
    if (args.empty()) return std::nullopt;
    CommandLine line{args[0], {}, {}};
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i].rfind("--", 0) == 0) {
            if (i + 1 >= args.size()) return std::nullopt;
            // An option takes the next argument whatever it looks like, so "--seed -5" works, and
            // "--out --png" makes "--png" the output path. A repeated option keeps its last value,
            // and one at the very end has no value and fails the split.
            line.options[args[i].substr(2)] = args[i + 1];
            ++i;
        } else {
            line.files.push_back(args[i]);
        }
    }
    return line;
}

bool Number(std::string_view text, long long& value) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a", an empty text and "+5" are refused, as is a number
    // too large for long long.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// "C,R" as columns (x) and rows (y).
std::optional<engine::Vec2Int> Pair(const std::string& text) {
    auto comma = text.find(',');
    long long x = 0, y = 0;
    // The first comma splits the text, so "12,8" gives 12 and 8, while "1,2,3" fails because "2,3"
    // is no number.
    if (comma == std::string::npos || !Number(std::string_view(text).substr(0, comma), x) ||
        !Number(std::string_view(text).substr(comma + 1), y))
        return std::nullopt;
    // The bounds are tested on the wide values, before the cast to int could cut them.
    if (x < 0 || y < 0 || x > WorldMapGenerator::kLargestSize ||
        y > WorldMapGenerator::kLargestSize)
        return std::nullopt;
    return engine::Vec2Int{int(x), int(y)};
}

// An absent option reads as empty text, which `Pair` refuses for want of a comma, so `Island`
// needs no separate test for a missing size.
std::string Option(const CommandLine& line, const std::string& key) {
    auto found = line.options.find(key);
    return found == line.options.end() ? std::string() : found->second;
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the buffered text, so a failure to write it shows in the stream state tested
    // next. A file that did not open ends up false as well.
    file.close();
    return bool(file);
}

int Island(const CommandLine& line, std::ostream& out, std::ostream& err) {
    auto core = Pair(Option(line, "core"));
    auto max = Pair(Option(line, "max"));
    if (!core || !max || !line.files.empty()) {
        err << "island needs --core C,R and --max C,R (0 to " << WorldMapGenerator::kLargestSize
            << ")\n"
            << kUsage;
        return 2;
    }
    // Equal sizes pass; one smaller axis is enough to refuse, so a core of 5,5 with a maximum of
    // 9,4 fails.
    if (max->x < core->x || max->y < core->y) {
        err << "island: --max must not be below --core\n";
        return 2;
    }
    engine::TestEngine test;
    test.engine();
    auto& object = engine::GameObject::Create("Island");
    auto& builder = object.AddComponent<MapGenerator>();
    auto& island = object.AddComponent<WorldMapGenerator>();
    island.mapGenerator = &builder;
    island.large = {*core, *max, {}};
    if (line.options.count("seed")) {
        long long seed = 0;
        if (!Number(line.options.at("seed"), seed)) {
            err << "island: --seed takes a whole number\n";
            return 2;
        }
        // A negative seed is accepted and wraps around: -1 becomes 18446744073709551615.
        island.random.Seed(static_cast<uint64_t>(seed));
    } else {
        island.random = engine::Random();
    }
    WorldData map = island.Generate();
    std::string text = map.ToJson();
    // The text goes to the file or to `out`, not both. It is delivered before any picture is
    // drawn, so a failed picture still leaves the map behind, with status 1.
    if (line.options.count("out")) {
        if (!WriteText(line.options.at("out"), text)) {
            err << "island: cannot write " << line.options.at("out") << "\n";
            return 1;
        }
    } else {
        out << text << "\n";
    }
    if (line.options.count("png")) {
        std::string error;
        if (!MapPicture::Save(map, line.options.at("png"), error)) {
            err << "island: " << error << "\n";
            return 1;
        }
    }
    return 0;
}

// Reports the failure itself, so callers just return status 1 when they get nothing.
std::optional<std::string> ReadFile(const std::string& path, std::ostream& err) {
    auto read = engine::ReadFileText(path);
    if (!read.text) err << "cannot read " << path << ": " << read.error << "\n";
    return read.text;
}

// The placed tiles of an arrangement text, or nothing with the reason in `error`.
std::optional<std::vector<WorldMapEditor::PlacedTile>> ReadArrangement(const std::string& text,
                                                                       std::string& error) {
    auto root = nlohmann::json::parse(text, nullptr, false);
    // Broken text gives a discarded value, which is no array either, so one test catches both
    // cases and the message tells them apart. An empty list is valid and gives no tiles.
    if (!root.is_array()) {
        error = root.is_discarded() ? "not JSON" : "not a list of placed tiles";
        return std::nullopt;
    }
    std::vector<WorldMapEditor::PlacedTile> tiles;
    for (size_t i = 0; i < root.size(); ++i) {
        const auto& entry = root[i];
        std::string where = "tile " + std::to_string(i);
        if (!entry.is_object()) {
            error = where + " is not an object";
            return std::nullopt;
        }
        WorldMapEditor::PlacedTile placed;
        float* axes[] = {&placed.iso.x, &placed.iso.y, &placed.iso.z};
        const char* keys[] = {"x", "y", "z"};
        for (int a = 0; a < 3; ++a) {
            auto it = entry.find(keys[a]);
            // An absent axis keeps the default of `PlacedTile`, whereas an absent "tile" fails
            // further down.
            if (it == entry.end()) continue;
            if (!it->is_number()) {
                error = where + ": " + keys[a] + " is not a number";
                return std::nullopt;
            }
            *axes[a] = it->get<float>();
        }
        auto kind = entry.find("tile");
        // A name must be in the kind table, but a number need not be: 50 is taken as kind 50,
        // while the text "50" is refused as an unknown name. A number with a fraction part, even
        // 2.0, is refused too.
        if (kind != entry.end() && kind->is_string()) {
            auto parsed = ParseTileEnum(kind->get<std::string>());
            if (!parsed) {
                error = where + ": no tile kind is named \"" + kind->get<std::string>() + "\"";
                return std::nullopt;
            }
            placed.tile = *parsed;
        } else if (kind != entry.end() && kind->is_number_integer() &&
                   kind->get<long long>() >= INT32_MIN && kind->get<long long>() <= INT32_MAX) {
            placed.tile = static_cast<TileEnum>(kind->get<long long>());
        } else {
            error = where + ": \"tile\" must be a kind name or number";
            return std::nullopt;
        }
        tiles.push_back(placed);
    }
    return tiles;
}

int Export(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (line.files.size() != 1) {
        err << kUsage;
        return 2;
    }
    auto text = ReadFile(line.files[0], err);
    if (!text) return 1;
    std::string error;
    auto tiles = ReadArrangement(*text, error);
    if (!tiles) {
        err << "cannot read arrangement " << line.files[0] << ": " << error << "\n";
        return 1;
    }
    // The arrangement as the editor's scene would hold it: tiles placed below the editor.
    engine::TestEngine test;
    test.engine();
    auto& object = engine::GameObject::Create("WorldMapEditor");
    auto& editor = object.AddComponent<WorldMapEditor>();
    // Without the option the editor keeps its own default folder. The messages below read the
    // folder back from the editor, so they name the path in use either way.
    if (line.options.count("dir")) editor.outputFolder = line.options.at("dir");
    for (const auto& placed : *tiles) {
        // Each tile is created as a child of the editor's object, with its position and kind on
        // separate components.
        auto& tileObject = engine::GameObject::Create(TileEnumName(placed.tile), &object);
        tileObject.AddComponent<engine::IsoTransform>().setIsoPosition(placed.iso);
        tileObject.AddComponent<Tile>().tile = placed.tile;
    }
    // Empty text from the editor is taken as a failed export.
    if (editor.GenerateJSONData().empty()) {
        err << "cannot write " << (editor.outputFolder / WorldMapEditor::kFileName).string()
            << "\n";
        return 1;
    }
    out << "wrote " << (editor.outputFolder / WorldMapEditor::kFileName).string() << "\n";
    return 0;
}

int Show(const CommandLine& line, std::ostream& err) {
    if (line.files.size() != 1 || !line.options.count("png")) {
        err << kUsage;
        return 2;
    }
    auto text = ReadFile(line.files[0], err);
    if (!text) return 1;
    std::string error;
    // `TryParse` is used rather than `Parse`, which would turn an unreadable file into an empty
    // map and end in a picture of nothing with status 0.
    auto map = WorldData::TryParse(*text, error);
    if (!map) {
        err << "cannot read map " << line.files[0] << ": " << error << "\n";
        return 1;
    }
    if (!MapPicture::Save(*map, line.options.at("png"), error)) {
        err << "show: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

// Usage goes to `err` with status 2 both when the arguments cannot be split and when the command
// is unknown. `Show` gets no `out`, as it prints nothing on success.
int RunMapsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    auto line = Split(args);
    if (!line) {
        err << kUsage;
        return 2;
    }
    if (line->command == "island") return Island(*line, out, err);
    if (line->command == "export") return Export(*line, out, err);
    if (line->command == "show") return Show(*line, err);
    err << kUsage;
    return 2;
}
