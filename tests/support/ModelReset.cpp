/*
 * Puts the process-wide server clock and player model back to their starting state whenever gtest
 * announces a test.
 */
#include "support/ModelReset.h"

#include <gtest/gtest.h>

#include "core/player/ServerTime.h"
#include "core/player/UserModel.h"

namespace gametest {
namespace {

class ModelResetListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetPlayerModel(); }
};

}  // namespace

// gtest's listener list takes ownership of the listener and deletes it.
void InstallModelReset() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModelResetListener);
}

void ResetPlayerModel() {
    ServerTime::Reset();
    Dravik::Tessel::UserModel::Instance().Reset();
}

}  // namespace gametest
