/*
 * Runs the maps command in-process by handing argument lists to RunMapsCommand and judging the
 * status, the two output texts and the files it leaves behind. Status 0 means the work was done, 2
 * that the command line was wrong, and 1 that the line was fine but the input could not be read.
 * Input files are written into a TestFolder, while the pictures of the drawing tests go to an
 * artifacts folder and are read back to count their drawn pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/TestFolder.h"
#include "engine/render/Image.h"
#include "minigames/tilemap/WorldData.h"
#include "tools/maps/MapsCommand.h"

namespace {

using engine::test::ReadText;
using engine::test::WriteText;

struct Outcome {
    int status = 0;
    std::string out, err;
};

// Both streams are local to the call, so the texts of two runs can be compared without one run's
// output mixing into the other's.
Outcome Maps(std::vector<std::string> args) {
    engine::LogCapture quiet;
    std::ostringstream out, err;
    Outcome run;
    run.status = RunMapsCommand(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::filesystem::path Artifact(const std::string& name) {
    const char* dir = std::getenv("TESSEL_ARTIFACTS_DIR");
    // An unset and an empty variable both fall back to "artifacts", relative to the working
    // directory. The null test must come first, since dir is dereferenced next.
    auto folder = std::filesystem::path(dir && *dir ? dir : "artifacts") / "maps";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// Pixels that are not the picture's background.
int DrawnPixels(const std::filesystem::path& png) {
    auto image = engine::Image::LoadFile(png);
    // An unreadable picture gives -1, which fails the callers' "more than" checks just as a blank
    // picture's 0 does.
    if (!image) return -1;
    // The top left pixel stands for the background, so a picture that draws into that corner would
    // be counted wrongly.
    engine::Rgba8 background = image->PixelBytesAt(0, 0);
    int drawn = 0;
    for (int y = 0; y < image->Height(); ++y) {
        for (int x = 0; x < image->Width(); ++x) {
            auto p = image->PixelBytesAt(x, y);
            if (p.r != background.r || p.g != background.g || p.b != background.b) ++drawn;
        }
    }
    return drawn;
}

TEST(MapsCommandTest, IslandPrintsAMapAndDrawsIt) {
    auto png = Artifact("island.png");
    Outcome run =
        Maps({"island", "--core", "2,2", "--max", "4,4", "--seed", "7", "--png", png.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string error;
    auto map = WorldData::TryParse(run.out, error);
    ASSERT_TRUE(map) << error;
    EXPECT_GE(map->data.size(), 6u);  // the core, one grown cell, the bridge
    // At most 4 * 4 = 16 land cells plus the water tile of the bridge.
    EXPECT_LE(map->data.size(), 17u);
    EXPECT_EQ(map->data.back().tile, TileEnum::Water_1);
    EXPECT_GT(DrawnPixels(png), 1000);

    // The second run has no --png, so this also shows that drawing a picture leaves the printed
    // map unchanged.
    EXPECT_EQ(Maps({"island", "--core", "2,2", "--max", "4,4", "--seed", "7"}).out, run.out);
}

TEST(MapsCommandTest, WrongCommandLinesEndWithStatusTwo) {
    // The two "show" lines must end with 2, not with the 1 of an unreadable file: a missing --png,
    // or one without a value, is an error of the line itself.
    const std::vector<std::vector<std::string>> lines = {
        {},
        {"draw"},
        {"island", "--core", "2,2"},
        {"island", "--core", "2;2", "--max", "4,4"},
        {"island", "--core", "3,3", "--max", "2,4"},
        {"island", "--core", "2,2", "--max", "999,4"},
        {"island", "--core", "2,2", "--max", "4,4", "--seed", "x"},
        {"export"},
        {"show", "map.json"},
        {"show", "map.json", "--png"},
    };
    for (const auto& line : lines) {
        Outcome run = Maps(line);
        EXPECT_EQ(run.status, 2) << (line.empty() ? "" : line[0]);
        EXPECT_FALSE(run.err.empty());
    }
}

TEST(MapsCommandTest, ExportWritesMapDataFromAnArrangement) {
    engine::test::TestFolder folder;
    WriteText(folder.path() / "arrangement.json",
              R"([{"x":2.7,"y":-1.2,"z":0,"tile":"Grass_2"},{"x":1,"y":1,"z":1,"tile":1013},)"
              R"({"x":0,"y":3,"z":1,"tile":"obj_tree_ha"}])");
    Outcome run = Maps(
        {"export", (folder.path() / "arrangement.json").string(), "--dir", folder.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Coordinates are cut toward zero: 2.7 becomes 2 and -1.2 becomes -1, where rounding down
    // would give -2. Tiles are sorted into lists by kind, so 1013 lands in bigTrees and
    // obj_tree_ha, written as 1008, in trees. Fields the arrangement lacks, such as obj, come out
    // as 0.
    EXPECT_EQ(ReadText(folder.path() / "map_data.txt"),
              R"({"data":[{"x":2,"y":-1,"z":0,"tile":2,"obj":0}],"posEntryX":0,"posEntryY":0,)"
              R"("dataV2":true,"trees":[{"x":0,"y":3,"z":1,"tile":1008,"obj":0}],)"
              R"("bigTrees":[{"x":1,"y":1,"z":1,"tile":1013,"obj":0}]})");
}

TEST(MapsCommandTest, ArrangementsAndMapsItCannotReadEndWithStatusOne) {
    engine::test::TestFolder folder;
    struct Case {
        const char* command;
        const char* text;
        const char* message;
    };
    // Kind names are case-sensitive, a number in quotes is not taken as a number, and messages
    // count tiles from 0.
    const Case cases[] = {
        {"export", R"([{"x":1,"tile":"grass_2"}])", "tile 0: no tile kind is named \"grass_2\""},
        {"export", R"([{"x":"1","tile":2}])", "tile 0: x is not a number"},
        {"export", R"({"tiles":[]})", "not a list of placed tiles"},
        {"export", R"([{"x":1}])", "tile 0: \"tile\" must be a kind name or number"},
        {"show", R"({"data":[{"tile":"Grass_2"}]})", "cannot read map"},
        {"show", "not a map", "not JSON"},
    };
    for (const auto& c : cases) {
        auto file = folder.path() / "input.json";
        WriteText(file, c.text);
        std::vector<std::string> args = {c.command, file.string()};
        if (std::string(c.command) == "show")
            args.insert(args.end(), {"--png", (folder.path() / "x.png").string()});
        else
            args.insert(args.end(), {"--dir", folder.path().string()});
        Outcome run = Maps(args);
        EXPECT_EQ(run.status, 1) << c.text;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A failed run must leave no output file. The folder is shared by all cases, so a file
        // left by one case would fail the later ones too.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "map_data.txt"));
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "x.png"));
    }
    Outcome missing = Maps({"show", (folder.path() / "none.json").string(), "--png", "x.png"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos);
}

TEST(MapsCommandTest, ShowDrawsAMapText) {
    auto png = Artifact("show_chest_small.png");
    Outcome run = Maps({"show", std::string(TESSEL_ASSETS_DIR) + "/maps/chest/chest_small.json",
                        "--png", png.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // A lower bound only: it proves that something substantial was drawn, not that it is the right
    // picture.
    EXPECT_GT(DrawnPixels(png), 5000);
}

}  // namespace
