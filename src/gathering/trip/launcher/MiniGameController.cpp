/*
 * Keeps one game scene loaded on top of the launcher. MiniGameData::MiniGame picks the scene,
 * CurMiniGame remembers its name, and NextGame unloads by that name before it draws and loads
 * another.
 */
#include "gathering/trip/launcher/MiniGameController.h"

#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "gathering/trip/launcher/MiniGameData.h"

const char* MiniGameController::GameScene(int miniGame) {
    switch (miniGame) {
        case 0:
            return "Fishing";
        case 1:
            return "Gathering";
        default:
            return "Mining";
    }
}

void MiniGameController::Start() {
    Instance = this;
    LoadMiniGame();
}

void MiniGameController::OnDestroy() {
    // A newer controller may have published itself by now; clearing without this test would drop
    // its pointer.
    if (Instance.get() == this) Instance = nullptr;
}

void MiniGameController::LoadMiniGame() {
    CurMiniGame = GameScene(MiniGameData::MiniGame);
    // A scene not registered yet logs its error when the load comes due.
    engine::Engine::Current().scenes().LoadScene(CurMiniGame, engine::LoadSceneMode::Additive);
}

void MiniGameController::ShowPopupNextGame() {
    NextGame();
}

void MiniGameController::NextGame() {
    if (!CurMiniGame.empty()) engine::Engine::Current().scenes().UnloadScene(CurMiniGame);
    // The draw overwrites the stored first game and may repeat the game just unloaded.
    MiniGameData::MiniGame = engine::Random::Shared().Range(0, 3);
    LoadMiniGame();
}

void MiniGameController::ExitHome() {
    engine::Engine::Current().scenes().LoadScene(kHomeScene);
}
