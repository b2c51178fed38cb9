// The login makes the chain balance reader after a successful token refresh, and nothing reads.
#include "core/chain/TokenController.h"
#include "core/startup/LoginRoadFixture.h"
#include "core/startup/UIScreenLoading.h"

namespace {

using logintest::LoginRoadTest;

// The reader appears only through the login: none exists after the start. Once the traffic has
// settled, the chain has had no call and the balance is still 0.
TEST_F(LoginRoadTest, ARefreshedLoginMakesTheTokenReaderWhichReadsNothing) {
    StartApp();
    EXPECT_EQ(engine::FindObjectOfType<TokenController>(), nullptr);
    PickDemoCode();
    ASSERT_TRUE(RunUntil([&] { return Active(root->uiScreenLoading.get()); }));
    ASSERT_TRUE(Settle());
    EXPECT_NE(engine::FindObjectOfType<TokenController>(), nullptr);
    EXPECT_EQ(server->chain().callCount(), 0);
    EXPECT_EQ(user().UserTokenQBX(), 0);
}

// A refused token refresh ends the login before the reader is made.
TEST_F(LoginRoadTest, ARejectedLoginMakesNoTokenReader) {
    SaveLogin("a-refresh-token-nobody-issued");
    secretsSeen.insert("a-refresh-token-nobody-issued");
    StartApp();
    ASSERT_TRUE(RunUntil([&] { return !ToastText().empty(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(engine::FindObjectOfType<TokenController>(), nullptr);
}

}  // namespace
