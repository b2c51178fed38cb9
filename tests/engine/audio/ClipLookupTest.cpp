// Finding clips by name, the same for the real device and the recording fake: case does not
// matter, the choice between near-duplicates is fixed, and bad or missing names warn once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "SoundTestSupport.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/base/Log.h"

namespace {

using engine::AudioDevice;
using engine::LogCapture;

using DeviceFactory = std::function<std::unique_ptr<AudioDevice>(const std::filesystem::path&)>;

// One implementation under test: a label and a factory that builds the device over a given folder.
// The tests see only the AudioDevice interface, so whatever they demand must hold for both kinds.
struct DeviceKind {
    const char* name;
    DeviceFactory make;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failure names the device kind
// instead of dumping the bytes of the struct.
void PrintTo(const DeviceKind& kind, std::ostream* out) {
    *out << kind.name;
}

class ClipLookup : public ::testing::TestWithParam<DeviceKind> {
protected:
    void SetUp() override {
        folder_.AddClip("Mixed_Case.WAV");
        folder_.AddClip("plain.wav");
        folder_.AddClip("Tune.ogg");
        folder_.AddClip("Both.ogg");
        folder_.AddClip("both.WAV");
        folder_.AddClip("Notes.mp3");
        folder_.AddFile("Readme.txt", "not a clip");
        // A directory with a clip's extension: the lookup has to check what the entry is, not just
        // how its name ends.
        std::filesystem::create_directory(folder_.Path() / "Folder.wav");
        // Made last, so the folder is complete whenever the device reads it.
        device_ = GetParam().make(folder_.Path());
    }

    // Declared before device_, so it is destroyed after it and the device never outlives its
    // folder.
    audiotest::SoundFolder folder_;
    std::unique_ptr<AudioDevice> device_;
};

TEST_P(ClipLookup, IgnoresCaseAndReportsTheNameOnDisk) {
    struct Case {
        const char* asked;
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {"Mixed_Case", "Mixed_Case", "Mixed_Case.WAV"},
        {"mixed_case", "Mixed_Case", "Mixed_Case.WAV"},
        {"MIXED_CASE", "Mixed_Case", "Mixed_Case.WAV"},
        {"Plain", "plain", "plain.wav"},
        {"tune", "Tune", "Tune.ogg"},
        {"Both", "both", "both.WAV"},  // with both kinds, the .wav wins, however it is asked
        {"both", "both", "both.WAV"},
    };
    LogCapture capture;
    for (const auto& c : cases) {
        auto clip = device_->LoadClip(c.asked);
        ASSERT_TRUE(clip) << c.asked;
        EXPECT_EQ(clip->Name(), c.name) << c.asked;
        EXPECT_EQ(clip->Path().filename().string(), c.file) << c.asked;
    }
    // Finding a clip is silent, also when the case differs or when the .wav was preferred over an
    // .ogg.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_P(ClipLookup, CachesEachClip) {
    auto first = device_->LoadClip("mixed_case");
    EXPECT_EQ(device_->LoadClip("MIXED_CASE"), first);
    EXPECT_EQ(device_->LoadClip("Mixed_Case"), first);
}

// The single line expected at the end covers all three rounds, so neither a repeated load nor
// playing an empty clip may log anything more.
TEST_P(ClipLookup, MissingClipWarnsOnceAndPlaysNothing) {
    LogCapture capture;
    for (int i = 0; i < 3; ++i) {
        auto clip = device_->LoadClip("NoSuchClip");
        EXPECT_FALSE(clip);
        device_->PlayOneShot(clip, 0.5f);
        device_->PlayMusic(clip, true);
    }
    EXPECT_FALSE(device_->IsMusicPlaying());
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Count("no sound clip \"NoSuchClip\""), 1);
}

TEST_P(ClipLookup, OnlyWavAndOggFilesAreClips) {
    LogCapture capture;
    for (const char* name : {"Notes", "Readme", "Folder"}) {
        EXPECT_FALSE(device_->LoadClip(name)) << name;
    }
    // Warning once is counted per name: three different misses give three lines.
    EXPECT_EQ(capture.Lines().size(), 3u);
}

TEST_P(ClipLookup, NamesThatAreNotPlainFileNamesAreRefused) {
    LogCapture capture;
    // The path forms would otherwise reach real clips outside the folder.
    const std::string outside = "../" + folder_.Path().filename().string() + "/plain";
    // The path in outside climbs out and comes back to plain.wav, which exists, so an empty result
    // means the name was refused, not that the file was missing. The explicit length 6 keeps the
    // NUL inside the last name; without it the string would end at "pla".
    for (const std::string& name :
         {std::string(), std::string("."), std::string(".."), outside, std::string("sub/plain"),
          std::string("sub\\plain"), std::string("pla\0in", 6)}) {
        EXPECT_FALSE(device_->LoadClip(name)) << name;
    }
    // One refusal for each of the seven names, the empty one included.
    EXPECT_EQ(capture.Count("is not a sound clip name"), 7);
}

const DeviceKind kDevices[] = {
    {"Mixer",
     [](const std::filesystem::path& folder) -> std::unique_ptr<AudioDevice> {
         return std::make_unique<engine::MixerAudioDevice>(folder);
     }},
    {"Recording",
     [](const std::filesystem::path& folder) -> std::unique_ptr<AudioDevice> {
         return std::make_unique<engine::RecordingAudioDevice>(folder);
     }},
};

// The label becomes the end of the test name, as in Devices/ClipLookup.CachesEachClip/Mixer, so
// labels must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Devices, ClipLookup, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
