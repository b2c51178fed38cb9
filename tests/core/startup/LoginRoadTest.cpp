// The login road in the start scene against the stand-in services: the QR code from a picture
// or the camera, the order of the road's requests, the forced re-login rule, the decision on the
// farm-status reply and the countdowns that ask again.
#include <set>

#include "core/foundation/Helper.h"
#include "core/foundation/IntegerExtension.h"
#include "core/net/ResClient.h"
#include "core/startup/LoginRoadFixture.h"
#include "core/startup/UIMaintain.h"
#include "core/startup/UIScreenLoading.h"
#include "engine/device/QrDecoder.h"
#include "farm/board/UIScreenFarm.h"

namespace {

using gametest::MakeQrPicture;
using logintest::LoginRoadTest;
using nettest::kDemoRefreshToken;

// The three requests one login sends, strictly one after another, so they are compared as a vector
// where order counts. The road runs to its end even when the player is not let in: the tests for
// an update, a closed group with a saved login and a farm-status error all expect exactly this
// list, weather-today included.
const std::vector<std::string> kRoad = {"POST get-token-from-rt", "GET farm-status",
                                        "GET weather-today"};
// The farm board's own requests once it shows; they arrive in any order.
const std::multiset<std::string> kBoard = {"GET farming-stats", "GET my-tools", "GET v2/farms/"};

// The count is clamped to the list's size, so a road that stopped early gives a shorter vector and
// a readable mismatch instead of an iterator past the end.
std::vector<std::string> FirstOf(const std::vector<std::string>& paths, size_t count) {
    return {paths.begin(),
            paths.begin() + static_cast<std::ptrdiff_t>(std::min(count, paths.size()))};
}

// The road's requests in their order, then the board's.
void ExpectRoadThenBoard(const std::vector<std::string>& paths,
                         const std::vector<std::string>& road = kRoad) {
    // This comparison comes before the size check so that a road cut short still prints the
    // requests that were sent.
    EXPECT_EQ(FirstOf(paths, road.size()), road);
    // Guards the iterator arithmetic below. A fatal failure here leaves only this helper, and the
    // calling test goes on.
    ASSERT_GE(paths.size(), road.size());
    // A multiset ignores the order but keeps duplicates, so a board request sent twice fails as
    // surely as a missing one. Callers settle the traffic first, or a late board request would be
    // absent from the list.
    EXPECT_EQ(std::multiset<std::string>(paths.begin() + static_cast<std::ptrdiff_t>(road.size()),
                                         paths.end()),
              kBoard);
}

// The full road for an admitted player, in two halves: the state at the moment the loading screen
// appears, then the timing of that screen until the farm is uncovered.
TEST_F(LoginRoadTest, AnAdmittedPlayerGoesThroughTheLoadingScreenToTheFarm) {
    StartApp();
    // Set before the code is picked, because the bar's fill time depends on it: 1 / 2 = 0.5 s,
    // which gives 2 + 0.5 + 0.4 = 2.9 s in all.
    root->uiScreenLoading->speed = 2;
    PickDemoCode();
    // Stops at the first frame that shows the loading screen, so the times measured below start
    // close to zero.
    ASSERT_TRUE(RunUntil([&] { return Active(root->uiScreenLoading.get()); }));

    // Only the first three are compared here, since the board behind the loading screen may
    // already have sent some of its own requests.
    EXPECT_EQ(FirstOf(Paths(), kRoad.size()), kRoad);
    auto requests = Requests();
    EXPECT_EQ(requests[0].body, R"({"refreshToken":"tessel-demo-refresh-token"})");
    // The second request carries the token that the first one's reply brought, which ties the
    // order of the road to its data.
    EXPECT_EQ(requests[1].HeaderValue("authorization"), "Bearer Token: " + user().Token);
    EXPECT_EQ(user().AddressWallet, nettest::kDemoAddress);
    EXPECT_EQ(SavedLogin::RefreshToken(), kDemoRefreshToken);
    EXPECT_EQ(UIMain::NameSeason, "winter");
    // The farm board is the current screen, behind the loading screen.
    EXPECT_EQ(root->uiScreenCurrent.get(), root->uiScreenFarm.get());
    EXPECT_TRUE(Active(root->uiScreenFarm.get()));
    EXPECT_FALSE(Active(root->uiScreenLogin.get()));
    // The login counts as finished once the loading screen is up, not when that screen closes.
    EXPECT_FALSE(root->IsLoginUnderWay());
    // The server clock follows the reply.
    EXPECT_EQ(ServerTime::timeStartServer(), *DateTime::ParseIso8601("2021-10-05T09:59:00Z"));

    // 2 s, then the bar fills at 2 per second, then 0.4 s: about 2.9 s.
    RunFor(2.8, 1.0 / 60);
    // The two runs bracket the expected 2.9 s: 168 frames of 1/60 s end at 2.8 s with the screen
    // still up, and 18 more end at 3.1 s with it gone. The fine step keeps the frame error well
    // below the 0.1 s margin.
    EXPECT_TRUE(Active(root->uiScreenLoading.get()));
    RunFor(0.3, 1.0 / 60);
    EXPECT_FALSE(Active(root->uiScreenLoading.get()));
    EXPECT_FLOAT_EQ(root->uiScreenLoading->progress->value(), 1);
    // Time for the farm's canvas group to reach full alpha, checked below.
    RunFor(1.1);
    ASSERT_TRUE(Settle());
    EXPECT_FLOAT_EQ(root->uiScreenFarm->cvGroup->alpha(), 1);
    EXPECT_EQ(root->uiScreenFarm->txtLe->text(), IntegerExtension::ToDotNumber(user().UserLE()));
    ExpectRoadThenBoard(Paths());
}

// The server's 2.6.4 against this app's 2.6.3. The road's requests all run, but the reply opens
// neither the loading screen nor the farm.
TEST_F(LoginRoadTest, ANewerServerVersionShowsTheUpdateDialogOnly) {
    OpenGate("2.6.4");
    StartApp();
    PickDemoCode();
    ASSERT_TRUE(RunUntil([&] { return root->uiNotifyConfirm->IsShow(); }));
    // Waits for the traffic to end before the exact comparison, so that a board request sent after
    // the dialog opened would be caught.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Paths(), kRoad);
    EXPECT_EQ(root->uiNotifyConfirm->txtTitle->text(), "UPDATE");
    EXPECT_EQ(root->uiNotifyConfirm->txtDes->text(), "Please update new version!");
    // With no cancel button and no hiding on a click, the player can't get past the dialog into an
    // outdated game.
    EXPECT_FALSE(root->uiNotifyConfirm->isHideWhenClick);
    EXPECT_FALSE(root->uiNotifyConfirm->btnCancel->activeSelf());
    EXPECT_FALSE(Active(root->uiScreenLoading.get()));
    EXPECT_FALSE(Active(root->uiScreenFarm.get()));
    // A code scanned for a version that must be updated is not kept, unlike one that meets a
    // closed group.
    EXPECT_FALSE(SavedLogin::HasRefreshToken());
}

// A login by picture, with nothing saved before, gets the panel rather than the label on the login
// screen. When its countdown ends, the panel repeats farm-status alone, without a new token
// refresh.
TEST_F(LoginRoadTest, AClosedGroupAtTheFirstLoginShowsTheWaitingPanelAndAsksAgainAtZero) {
    // The stand-in's clock stands at 09:59:00: the group opens at 10:00:00, so the countdown
    // runs to 10:02:00, 180 s away.
    CloseGate(60);
    StartApp();
    PickDemoCode();
    ASSERT_TRUE(RunUntil([&] { return Active(root->uiMaintain.get()); }));
    ASSERT_TRUE(Settle());

    auto& panel = *root->uiMaintain;
    EXPECT_TRUE(panel.box->activeSelf());
    EXPECT_FALSE(panel.box1->activeSelf());
    EXPECT_EQ(panel.txtBaoTriCurrentGroup->text(),
              "Current group: <color=#a97bff>Group 1/3</color>");
    EXPECT_EQ(panel.txtBaoTriNextGroup->text(), "Your group: <color=#eea228>Group 2</color>");
    EXPECT_EQ(panel.txtBaoTriDurationGroup->text(), "You start: <color=#238636> in 03:00</color>");
    // The token and the group keys (JSON texts) are kept.
    EXPECT_EQ(SavedLogin::RefreshToken(), kDemoRefreshToken);
    // The group start is stored as JSON text, quotes included, and AccessGroupCountdown::Target
    // reads that form.
    EXPECT_EQ(preferences->GetString(SavedLogin::kNextGroup), "\"2021-10-05T10:00:00.000Z\"");
    EXPECT_EQ(preferences->GetString(SavedLogin::kInGroup), "2");
    EXPECT_EQ(preferences->GetString(SavedLogin::kServerTime), "\"2021-10-05T09:59:00.000Z\"");
    EXPECT_FALSE(root->IsLoginUnderWay());

    // Nothing is asked before the target; farm-status once at the first tick past it.
    RunFor(178);
    // The one request so far is the road's own: 178 s is still short of the 180 s countdown.
    EXPECT_EQ(Count("GET farm-status"), 1);
    // Opened before the countdown ends, so the very next question is answered with an admission.
    OpenGate();
    RunFor(3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count("GET farm-status"), 2);
    // The expected order is the whole road, one more farm-status, then the board. A repeated token
    // refresh or weather request would break this match.
    auto road = kRoad;
    road.push_back("GET farm-status");
    ExpectRoadThenBoard(Paths(), road);
    // Admitted now: the panel goes and the loading screen opens.
    EXPECT_FALSE(Active(root->uiMaintain.get()));
    EXPECT_TRUE(Active(root->uiScreenFarm.get()));
}

// The same closed gate, met by a login that was already saved: the countdown shows on the login
// screen, and its end repeats the whole road from the token refresh on.
TEST_F(LoginRoadTest, AClosedGroupWithASavedLoginCountsDownOnTheLoginScreenAndLogsInAgain) {
    SaveLogin();
    // The group started at 09:57:10, and 120 s later is 09:59:10.
    CloseGate(-110);  // opens 10 s after 09:59:00 - 110 s + 120 s
    StartApp();
    ASSERT_TRUE(RunUntil([&] { return Active(login().txtSeason.get()); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Paths(), kRoad);
    EXPECT_FALSE(Active(root->uiMaintain.get()));
    EXPECT_EQ(login().txtSeason->text(), "Your session will last in: 00:10");

    // 8 s is short of the 10 s countdown and 11 s is past it, so the second token refresh must
    // fall within the next run.
    RunFor(8);
    EXPECT_EQ(Count("POST get-token-from-rt"), 1);
    RunFor(3);
    ASSERT_TRUE(Settle());
    // At zero the label goes and the road runs again, to a new countdown.
    EXPECT_EQ(Count("POST get-token-from-rt"), 2);
    EXPECT_EQ(Count("GET farm-status"), 2);
}

// A target in the past would otherwise count as reached at once, on every tick. The countdown is
// put a minute ahead instead, which limits how often the services are asked.
TEST_F(LoginRoadTest, ACountdownWhoseTargetHasPassedAsksAgainAfterAMinuteNotEverySecond) {
    SaveLogin();
    CloseGate(-600);  // the group's start plus 120 s is long past
    StartApp();
    ASSERT_TRUE(RunUntil([&] { return Active(login().txtSeason.get()); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(login().txtSeason->text(), "Your session will last in: 01:00");
    // 58 s lies just inside the minute and 61 s just beyond it.
    RunFor(58);
    EXPECT_EQ(Count("POST get-token-from-rt"), 1);
    RunFor(3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count("POST get-token-from-rt"), 2);
    // Its text never shows a negative time.
    EXPECT_EQ(login().txtSeason->text().find('-'), std::string::npos);
}

// A failed question must neither end the waiting nor repeat at each tick: the panel stays, and
// asks once more after a minute.
TEST_F(LoginRoadTest, TheWaitingPanelAsksAgainAMinuteAfterAFailedRequest) {
    // The start is 09:57:02, so the target is 09:59:02.
    CloseGate(-118);  // counts 2 s
    StartApp();
    PickDemoCode();
    ASSERT_TRUE(RunUntil([&] { return Active(root->uiMaintain.get()); }));
    ASSERT_TRUE(Settle());
    // Set only after the login's own farm-status was answered, so that the drop hits the panel's
    // question and not the road.
    server->controls().DropConnection("farm-status", services::kEveryTime);
    RunFor(3);
    ASSERT_TRUE(Settle());
    // Taken as a baseline instead of a fixed number: the road's request and at least one dropped
    // one. The checks below count from here.
    const int failed = Count("GET farm-status");
    EXPECT_GE(failed, 2);
    EXPECT_FALSE(ToastText().empty());

    server->controls().ClearFaults();
    OpenGate();
    // The failure came about 2 s into the 3 s run, so 55 s more stays under a minute and another 6
    // s goes over it.
    RunFor(55);
    EXPECT_EQ(Count("GET farm-status"), failed);
    RunFor(6);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count("GET farm-status"), failed + 1);
    EXPECT_FALSE(Active(root->uiMaintain.get()));
    EXPECT_TRUE(Active(root->uiScreenFarm.get()));
}

// An error status in the farm-status reply ends the login with a toast. The login screen stays,
// and the road is free for another attempt.
TEST_F(LoginRoadTest, AFarmStatusErrorShowsItsMessageAndTheLoginScreenStays) {
    StartApp();
    server->controls().OverrideStatus("farm-status", 600);
    PickDemoCode();
    ASSERT_TRUE(RunUntil([&] { return !ToastText().empty(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ToastText(), Helper::GetErrorMessage(600));
    EXPECT_EQ(Paths(), kRoad);
    EXPECT_TRUE(Active(root->uiScreenLogin.get()));
    EXPECT_FALSE(root->IsLoginUnderWay());
}

// --- Forced re-login and the saved login ---------------------------------------------------

TEST_F(LoginRoadTest, TheForcedReLoginRule) {
    // One row of the rule: the version stored by the last run, if any, and whether the saved
    // refresh token may be used without a new code.
    struct Case {
        const char* what;
        std::optional<std::string> storedVersion;
        bool logsInAtOnce;
    };
    // Only an exact match with the running 2.6.3 logs in by itself. A missing version counts like
    // an old one.
    const Case cases[] = {
        {"no stored version", std::nullopt, false},
        {"an older version", std::string("2.6.2"), false},
        {"this version", std::string("2.6.3"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row is a fresh start of the app, so the scene, the player, the request list and the
        // preferences of the row before must go first. Leftover requests would spoil the check on
        // the paths, and a held token would stop the saved login from being tried.
        test->engine().scenes().DestroyAll();
        user().Reset();
        server->requests().Clear();
        preferences->DeleteAll();
        // Written directly and not through SaveLogin, which would also store the current version
        // and so turn each row into the last one.
        secrets.Set(SavedLogin::kRefreshToken, kDemoRefreshToken);
        // A value that must be gone after a forced login, so that the clearing can be seen.
        preferences->SetString(SavedLogin::kToken, "stale");
        if (c.storedVersion) preferences->SetString(SavedLogin::kVersion, *c.storedVersion);
        log.Clear();

        StartApp();
        ASSERT_TRUE(Settle());
        // The running version is stored whichever way the rule goes.
        EXPECT_EQ(preferences->GetString(SavedLogin::kVersion), "2.6.3");
        EXPECT_EQ(log.Count(c.logsInAtOnce ? "isForceLogin:False" : "isForceLogin:True"), 1);
        if (c.logsInAtOnce) {
            ExpectRoadThenBoard(Paths());
            EXPECT_EQ(SavedLogin::RefreshToken(), kDemoRefreshToken);
        } else {
            EXPECT_TRUE(Paths().empty());
            EXPECT_FALSE(SavedLogin::HasRefreshToken());
            // The default tells an emptied key from an absent one: the old token is overwritten
            // with an empty text, and the key itself stays.
            EXPECT_EQ(preferences->GetString(SavedLogin::kToken, "missing"), "");
            EXPECT_TRUE(login().IsWaitingForCode());
        }
    }
}

// A refresh token is still saved after the first login, yet showing the login screen again must
// not use it while the player holds a token. Otherwise the screen would log in again by itself.
TEST_F(LoginRoadTest, TheSavedLoginIsTriedOnlyWhileNoTokenIsHeld) {
    SaveLogin();
    StartApp();
    ASSERT_TRUE(RunUntil([&] { return Active(root->uiScreenFarm.get()); }));
    ASSERT_TRUE(Settle());
    // Drops the first login's requests, so an empty list below means that the return to the screen
    // asked nothing.
    server->requests().Clear();
    // Back to the login screen (as after a failed refresh): it waits for a new code.
    root->ShowScreenLogin();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Paths().empty());
    EXPECT_TRUE(login().IsWaitingForCode());
}

// A dropped connection says nothing about the refresh token, so it is kept for the next start. The
// test after this one shows the opposite case, where the backend itself refuses it.
TEST_F(LoginRoadTest, AConnectionFailureDuringTheLoginKeepsTheSavedLogin) {
    SaveLogin();
    server->controls().DropConnection("get-token-from-rt", services::kEveryTime);
    StartApp();
    ASSERT_TRUE(RunUntil([&] { return !ToastText().empty(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(SavedLogin::RefreshToken(), kDemoRefreshToken);
    EXPECT_FALSE(root->IsLoginUnderWay());
    EXPECT_TRUE(Active(root->uiScreenLogin.get()));
}

// A refusal by the backend is final for this refresh token: it is removed, the road stops after
// its first request, and the screen waits for a new code.
TEST_F(LoginRoadTest, ACodeTheBackendRejectsClearsTheSavedLogin) {
    SaveLogin("a-refresh-token-nobody-issued");
    secretsSeen.insert("a-refresh-token-nobody-issued");
    StartApp();
    ASSERT_TRUE(RunUntil([&] { return !ToastText().empty(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Paths(), (std::vector<std::string>{"POST get-token-from-rt"}));
    EXPECT_EQ(ToastText(), Helper::GetErrorMessage(1));
    EXPECT_FALSE(SavedLogin::HasRefreshToken());
    EXPECT_TRUE(login().IsWaitingForCode());
}

TEST_F(LoginRoadTest, ARefreshThatNamesNoTokenIsAnInvalidReplyAndKeepsTheSavedLogin) {
    // Status 0, but no text "token" in data: nothing may be asked on its strength.
    const char* replies[] = {
        R"({"status":0})",
        R"({"status":0,"data":null})",
        R"({"status":0,"data":"token"})",
        R"({"status":0,"data":[{"token":"t"}]})",
        R"({"status":0,"data":{"publicAddress":"0x1"}})",
        R"({"status":0,"data":{"token":null}})",
        R"({"status":0,"data":{"token":42}})",
        R"({"status":0,"data":{"token":{"value":"t"}}})",
        R"({"status":0,"data":{"token":""}})",
    };
    // Each reply has status 0, so a check of the status alone would let it pass. They fail at
    // different depths: no data, data of the wrong kind, no token key, a token that is not text,
    // and an empty text.
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        test->engine().scenes().DestroyAll();
        user().Reset();
        server->requests().Clear();
        SaveLogin();
        // In place before the app starts, because the saved login sends its token refresh without
        // any action by the player.
        server->controls().AnswerNotJson("get-token-from-rt", reply);
        StartApp();
        ASSERT_TRUE(RunUntil([&] { return !ToastText().empty(); }));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(root->uiToast->txtTitle->text(), "Error");
        EXPECT_EQ(ToastText(), ResClient::kInvalidReply);
        // The road ends at its first request, so no later one goes out with a missing or malformed
        // token.
        EXPECT_EQ(Paths(), (std::vector<std::string>{"POST get-token-from-rt"}));
        EXPECT_TRUE(user().Token.empty());
        // A reply that makes no sense is treated like a lost connection, not like a refusal, and
        // the saved login survives it.
        EXPECT_EQ(SavedLogin::RefreshToken(), kDemoRefreshToken);
        EXPECT_FALSE(root->IsLoginUnderWay());
        EXPECT_TRUE(Active(root->uiScreenLogin.get()));
    }
}

TEST_F(LoginRoadTest, TheServerClockReadsTheInstantItsReplyNames) {
    // One currentTime text from farm-status with the clock it should give.
    struct Case {
        const char* currentTime;
        std::optional<DateTime> clock;  // none: the clock is not set, and the log says so
    };
    const DateTime nine59 = *DateTime::ParseIso8601("2021-10-05T09:59:00Z");
    // The first is 16:59 less 7 h, so 09:59 UTC. The second is 04:29:00.5 plus 5 h 30 min, so
    // 09:59:00.5. The third has more digits than the clock keeps and is rounded to the
    // microsecond: 0.123456789 becomes 0.123457.
    const Case cases[] = {
        {"2021-10-05T16:59:00.000+07:00", nine59},
        {"2021-10-05T04:29:00.5-05:30", nine59.AddSeconds(0.5)},
        {"2021-10-05T09:59:00.123456789012Z", nine59.AddSeconds(0.123457)},
        {"soon", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currentTime);
        test->engine().scenes().DestroyAll();
        user().Reset();
        // The clock is static and outlives the scene, so without this a row could pass on the
        // instant set by the row before.
        ServerTime::Reset();
        log.Clear();
        SaveLogin();
        nlohmann::json data = {{"status", 1}, {"version", "2.6.3"}, {"currentTime", c.currentTime}};
        server->controls().OverrideStatus("farm-status", 0, services::kOnce, data);
        StartApp();
        // Holds for the unreadable time too: a bad currentTime costs the clock and a log line, but
        // not the admission.
        ASSERT_TRUE(RunUntil([&] { return Active(root->uiScreenLoading.get()); }));
        ASSERT_TRUE(Settle());
        if (c.clock) {
            EXPECT_EQ(ServerTime::timeStartServer(), *c.clock);
            EXPECT_EQ(log.Count("no readable currentTime"), 0);
        } else {
            EXPECT_EQ(log.Count("farm-status sent no readable currentTime: soon"), 1);
        }
    }
}

// --- Pictures and the camera ---------------------------------------------------------------

TEST_F(LoginRoadTest, APictureWithoutACodeShowsReadFailedAfterTheHalfSizeRetry) {
    StartApp();
    PickPicture(gametest::NoisePicture(300, 300, 11), "noise");
    // Checked with no frame in between, so picking, decoding and the retry all finish inside the
    // button's call.
    EXPECT_EQ(ToastText(), UIScreenLogin::kReadFailed);
    EXPECT_EQ(log.Count("Try to scale texture to 50%: "), 1);
    EXPECT_EQ(log.Count("Permission result: Granted"), 1);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Paths().empty());
}

TEST_F(LoginRoadTest, APictureReadableOnlyAtHalfSizeLogsIn) {
    const auto picture = MakeQrPicture(kDemoRefreshToken, {.dithered = true});
    // The two checks prove the picture itself: unreadable at full size, readable at half. Without
    // them the login below could succeed on the first attempt and say nothing about the retry.
    ASSERT_FALSE(engine::QrDecoder::Decode(picture));
    ASSERT_TRUE(engine::QrDecoder::Decode(
        UIScreenLogin::Resize(picture, picture.Width() / 2, picture.Height() / 2)));

    StartApp();
    PickPicture(picture, "dithered");
    EXPECT_EQ(log.Count("Try to scale texture to 50%: "), 1);
    ASSERT_TRUE(RunUntil([&] { return Active(root->uiScreenFarm.get()); }));
    ASSERT_TRUE(Settle());
    ExpectRoadThenBoard(Paths());
}

// A dropped file takes the same road as a picked one, but without the picker being opened, hence
// the pick count of zero.
TEST_F(LoginRoadTest, APictureDroppedOnTheWindowLogsIn) {
    StartApp();
    // Not a picture: ignored.
    gallery.OnFileDropped("/tmp/notes.txt");
    gallery.OnFileDropped(gametest::SaveTempPicture(MakeQrPicture(kDemoRefreshToken), "dropped"));
    ASSERT_TRUE(RunUntil([&] { return Active(root->uiScreenFarm.get()); }));
    ASSERT_TRUE(Settle());
    ExpectRoadThenBoard(Paths());
    EXPECT_EQ(gallery.pickCount(), 0);
}

TEST_F(LoginRoadTest, ACancelledPickOrAnUnreadableFileDoesNothing) {
    StartApp();
    // The queued cancel is the answer to the button press below. The missing file is then handed
    // straight to the screen, since no picker is needed for it.
    gallery.QueueCancel();
    login().OnBtnChose();
    login().LoginWithPicture("/no/such/picture.png");
    EXPECT_EQ(log.Count("Couldn't load texture from /no/such/picture.png"), 1);
    // Neither case shows a toast: the cancel is the player's own choice, and the missing file
    // leaves only a log line.
    EXPECT_EQ(ToastText(), "");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Paths().empty());
}

// Shows the overlay repeatedly before any code is read. A handler added anew at each showing would
// start one login per showing, three here.
TEST_F(LoginRoadTest, TheCameraOverlayShownThreeTimesStartsOneLoginPerCode) {
    StartApp();
    for (int i = 0; i < 3; ++i) {
        login().OnBtnScan();
        test->Frames(3);
    }
    EXPECT_TRUE(camera->IsActive());
    camera->FeedImage(MakeQrPicture(kDemoRefreshToken));
    ASSERT_TRUE(RunUntil([&] { return Count("POST get-token-from-rt") > 0; }));
    // The first code read stops the camera and closes the overlay, so the same picture isn't read
    // again in the next frames.
    EXPECT_FALSE(camera->IsActive());
    EXPECT_FALSE(root->qrDecode->canvasObj->activeSelf());

    // A second code read while that login is under way is ignored.
    ASSERT_TRUE(root->IsLoginUnderWay());
    login().OnBtnScan();
    test->Frames(3);
    // A different token, so that a second login would show in two ways: in the request count and
    // in the player's refresh token.
    camera->FeedImage(MakeQrPicture("tessel-neighbour-refresh-token"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(RunUntil([&] { return Active(root->uiScreenFarm.get()); }));
    EXPECT_EQ(Count("POST get-token-from-rt"), 1);
    EXPECT_EQ(user().Refresh_Token, kDemoRefreshToken);
}

TEST_F(LoginRoadTest, APictureArrivingWhileALoginIsUnderWayIsIgnored) {
    StartApp();
    // Holding the farm-status reply keeps the login halfway for as long as the test needs, so the
    // second picture surely arrives during it.
    server->controls().Hold("farm-status");
    PickDemoCode();
    ASSERT_TRUE(RunUntil([&] { return server->controls().HeldCount() == 1; }));
    PickPicture(MakeQrPicture("tessel-neighbour-refresh-token"), "neighbour");
    server->controls().ReleaseHeld();
    ASSERT_TRUE(RunUntil([&] { return Active(root->uiScreenFarm.get()); }));
    // Exactly one refresh after the held reply is let go: the second picture was dropped, not
    // queued until the first login ended.
    EXPECT_EQ(Count("POST get-token-from-rt"), 1);
    EXPECT_EQ(user().Refresh_Token, kDemoRefreshToken);
}

TEST_F(LoginRoadTest, WithoutACameraTheOverlaySaysSo) {
    camera->SetHasCamera(false);
    StartApp();
    login().OnBtnScan();
    test->Frames(3);
    EXPECT_TRUE(root->qrDecode->txtStatus->gameObject().activeSelf());
    // A position of 0 means that the text starts with the message, whatever follows it.
    EXPECT_EQ(root->qrDecode->txtStatus->text().rfind(QRDecodeTest::kNoCamera, 0), 0u);
    // The torch does nothing without a camera.
    root->qrDecode->toggleTorch();
    EXPECT_FALSE(root->qrDecode->isTorchOn);
    // The overlay can be closed although no camera was ever started.
    root->qrDecode->Stop();
    EXPECT_FALSE(root->qrDecode->canvasObj->activeSelf());
}

}  // namespace
