// The sound service (clips by name, volumes, the two stored switches), the settings popup's
// Exit and Save, and the haptics service.
#include "core/ui/AppUiTesting.h"
#include "core/ui/HapticsController.h"
#include "core/ui/SoundController.h"
#include "core/ui/UIPopupSetting.h"
#include "core/ui/views/AppViews.h"
#include "engine/audio/RecordingHaptics.h"

namespace {

using engine::Preferences;

class SoundTest : public ::testing::Test {
protected:
    // Places the service as the start scene does (with the music), and starts it.
    SoundController& StartSound() {
        auto& object = engine::GameObject::Create("SoundController");
        // Switched off while its fields are filled, so the service first wakes with its clips and
        // music in place.
        object.SetActive(false);
        auto& sound = object.AddComponent<SoundController>();
        sound.clips = SoundController::DefaultClips();
        sound.musicClip = app.audio->LoadClip("Music_main_loop");
        object.SetActive(true);
        // The service reads its stored switches and starts the music by the end of this frame, so
        // callers get it ready to use.
        app.Frame();
        return sound;
    }
    apptest::AppUi app;
};

TEST_F(SoundTest, AFreshInstallHasEffectsAndMusicOnAndStoresBoth) {
    // Checked before the service starts, because starting writes the defaults.
    ASSERT_FALSE(Preferences::Main().HasKey("IsSound"));
    auto& sound = StartSound();
    EXPECT_EQ(sound.IsSound(), 1);
    EXPECT_EQ(sound.IsMusic(), 1);
    // The fallback of -1 is neither on nor off, so a key that was never stored cannot pass for
    // either.
    EXPECT_EQ(Preferences::Main().GetInt("IsSound", -1), 1);
    EXPECT_EQ(Preferences::Main().GetInt("IsMusic", -1), 1);
    EXPECT_EQ(app.audio->MusicClip(), "Music_main_loop");
    EXPECT_FALSE(app.audio->IsMusicMuted());
    // Stored on disk, not only in memory.
    Preferences reread(Preferences::Main().File());
    EXPECT_EQ(reread.GetInt("IsMusic", -1), 1);
}

TEST_F(SoundTest, StoredMusicOffMutesTheMusicAtStart) {
    // Has to come before StartSound, since the stored value is read at the start.
    Preferences::Main().SetInt("IsMusic", 0);
    auto& sound = StartSound();
    EXPECT_EQ(sound.IsMusic(), 0);
    // The key for effects is absent here and still gets its default of 1; one stored switch does
    // not affect the other.
    EXPECT_EQ(sound.IsSound(), 1);
    EXPECT_TRUE(app.audio->IsMusicMuted());
    sound.SetIsMusic(1);
    EXPECT_FALSE(app.audio->IsMusicMuted());
}

TEST_F(SoundTest, EffectsPlayOnlyWhileSoundIsOneAndAtTheirVolumes) {
    struct Case {
        int isSound;
        bool heard;
    };
    auto& sound = StartSound();
    // The values 2 and -1 show that the test is for exactly 1 and not for any value other than
    // zero.
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.isSound);
        // Drops the shots of the row before, so the counts below belong to this row alone.
        app.audio->Clear();
        sound.SetIsSound(c.isSound);
        sound.PlaySoundOneShootMul(EnumSound::UI_fx_water_worldtree);
        sound.PlayClick();
        auto shots = app.audio->OneShots();
        if (!c.heard) {
            EXPECT_TRUE(shots.empty());
            continue;
        }
        // Stops the test if a shot is missing, before the list is indexed.
        ASSERT_EQ(shots.size(), 2u);
        EXPECT_EQ(shots[0].clip, "UI_fx_water_worldtree");
        EXPECT_FLOAT_EQ(shots[0].volume, 0.5f);
        EXPECT_EQ(shots[1].clip, "GameUI_openpopup");
        EXPECT_FLOAT_EQ(shots[1].volume, 0.3f);
    }
}

TEST_F(SoundTest, EveryMemberFindsItsClipInTheAppsSet) {
    auto& sound = StartSound();
    // Walks the enum's own list, so a member added later without a clip of the same name fails
    // here under its name.
    for (const auto& member : EnumMembers<EnumSound>::kList) {
        auto clip = sound.ClipOf(member.value);
        ASSERT_TRUE(clip) << member.name;
        EXPECT_EQ(clip->Name(), member.name);
    }
    EXPECT_FALSE(app.log.Contains("SoundController"));
}

TEST_F(SoundTest, BadClipsAreSkippedWithAWarningAndTheRestStillPlays) {
    // Takes the place of app.audio until the end of the test, which is why the shots are counted
    // on this device.
    engine::ScopedAudioDevice<engine::RecordingAudioDevice> anyName;  // every name gives a clip
    auto& object = engine::GameObject::Create("SoundController");
    object.SetActive(false);
    auto& sound = object.AddComponent<SoundController>();
    // One entry for each fault and one good one: a name that is no effect, a clip in lower case
    // that is accepted because case is ignored, a second clip for the same effect, and a null.
    sound.clips = {anyName->LoadClip("Music_main_loop"), anyName->LoadClip("gameui_closepopup"),
                   anyName->LoadClip("GameUI_closepopup"), nullptr};
    object.SetActive(true);
    app.Frame();
    EXPECT_EQ(app.log.Count("names no sound effect"), 1);
    EXPECT_EQ(app.log.Count("a second clip for GameUI_closepopup"), 1);
    EXPECT_EQ(app.log.Count("a clip of the set is missing"), 1);

    // Had the later clip replaced the earlier one, the name heard would be the one with capitals.
    sound.PlaySoundOneShootMul(EnumSound::GameUI_closepopup);
    ASSERT_EQ(anyName->OneShots().size(), 1u);
    EXPECT_EQ(anyName->OneShots()[0].clip, "gameui_closepopup");  // the first one kept
    sound.PlaySoundOneShootMul(EnumSound::UI_fx_chase_crows);     // no clip: a warning only
    EXPECT_EQ(app.log.Count("no clip for UI_fx_chase_crows"), 1);
    // Still the one shot from before: the effect without a clip added nothing.
    EXPECT_EQ(anyName->OneShots().size(), 1u);
}

class SettingTest : public SoundTest {
protected:
    // The sound service starts before the popup is built, so its switches hold their stored values
    // by the time the popup opens.
    SettingTest() {
        sound = &StartSound();
        engine::GameObject& canvas = app.MakeCanvas();
        setting = &AppViews::BuildPopupSetting(canvas);
        app.Frame();
    }
    void Open() {
        setting->Show();
        // Waits out the opening motion, so that clicks land on a popup at rest.
        app.Run(0.4);
    }
    int Stored(const char* key) { return Preferences::Main().GetInt(key, -1); }

    SoundController* sound = nullptr;
    UIPopupSetting* setting = nullptr;
};

TEST_F(SettingTest, TogglesShowTheStoredStateWhenItOpens) {
    // Changed while the popup is closed, so the toggles must be read at opening and not when the
    // view is built.
    sound->SetIsMusic(0);
    Open();
    EXPECT_FALSE(setting->toggleMusic->isOn());
    EXPECT_TRUE(setting->toggleSound->isOn());
    EXPECT_EQ(setting->isMusicStart, 0);
    EXPECT_EQ(setting->isSoundStart, 1);
    // Setting the toggles to the stored state must not count as a tap: the handler would log, and
    // would write the values back.
    EXPECT_FALSE(app.log.Contains("OnBtnToggleSound"));
}

TEST_F(SettingTest, TogglesApplyAndStoreAtOnce) {
    Open();
    // The full path is needed because the music and sound rows both have a child named Toggle.
    ASSERT_TRUE(app.driver.ClickNamed("Canvas/UIPopupSetting/Box/Content/Music/Toggle"));
    EXPECT_EQ(sound->IsMusic(), 0);
    EXPECT_EQ(Stored("IsMusic"), 0);
    EXPECT_TRUE(app.audio->IsMusicMuted());
    ASSERT_TRUE(app.driver.ClickNamed("Canvas/UIPopupSetting/Box/Content/Sound/Toggle"));
    EXPECT_EQ(sound->IsSound(), 0);
    EXPECT_EQ(Stored("IsSound"), 0);
    EXPECT_TRUE(app.log.Contains("OnBtnToggleSound:0:False"));
}

// The popup notes the values it opened with. Exit puts them back before closing, so sound is on
// again and the close is heard; Save leaves both off, so it closes in silence.
TEST_F(SettingTest, ExitPutsBackTheOpeningValuesAndSaveKeepsTheChanges) {
    struct Case {
        const char* button;
        int musicAfter;
        bool closeHeard;
    };
    for (Case c : {Case{"Canvas/UIPopupSetting/Box/BtnClose", 1, true},
                   Case{"Canvas/UIPopupSetting/Box/Content/BtnSave", 0, false}}) {
        SCOPED_TRACE(c.button);
        // Set before opening, so both rows start from 1 and 1 even though the row with Save ends
        // with them off.
        sound->SetIsMusic(1);
        sound->SetIsSound(1);
        Open();
        // Changing a toggle in code reaches the service just as a tap does.
        setting->toggleMusic->setIsOn(false);
        setting->toggleSound->setIsOn(false);
        app.audio->Clear();
        ASSERT_TRUE(app.driver.ClickNamed(c.button));
        app.Run(0.4);
        EXPECT_FALSE(setting->gameObject().activeSelf());
        EXPECT_EQ(sound->IsMusic(), c.musicAfter);
        EXPECT_EQ(Stored("IsMusic"), c.musicAfter);
        // Both switches were turned off together, so one expected value serves for the two.
        EXPECT_EQ(Stored("IsSound"), c.musicAfter);
        EXPECT_EQ(app.audio->IsMusicMuted(), c.musicAfter != 1);
        // The close sound plays only when sound is on as the popup closes.
        EXPECT_EQ(app.audio->CountOneShots("GameUI_closepopup"), c.closeHeard ? 1 : 0);
    }
}

TEST(HapticsTest, FeedbackPlaysOnlyWhileSetUpAndEnabled) {
    apptest::AppUi app;
    // The device is shared by the whole program, so the old one is kept and put back at the end
    // for the tests that follow.
    auto previous = engine::Haptics::SetDevice(std::make_unique<engine::RecordingHaptics>());
    auto& device = static_cast<engine::RecordingHaptics&>(engine::Haptics::Device());
    auto& haptics = HapticsController::Instance();
    // Leaves no trace in the list of calls: feedback before the first frame is dropped and not
    // saved up for later.
    HapticsController::Light();  // not started yet: nothing is set up
    app.Frame();
    HapticsController::Light();
    HapticsController::Medium();
    haptics.enableHaptics = false;
    HapticsController::Medium();
    haptics.enableHaptics = true;
    haptics.gameObject().SetActive(false);
    HapticsController::Medium();
    using engine::HapticsCall;
    // Setup comes from the frame and Release from switching the object off. The first Light, the
    // Medium while disabled and the Medium after the release are absent.
    EXPECT_EQ(device.Calls(),
              (std::vector<HapticsCall>{HapticsCall::Setup, HapticsCall::Light, HapticsCall::Medium,
                                        HapticsCall::Release}));
    engine::Haptics::SetDevice(std::move(previous));
}

}  // namespace
