#pragma once
// The launcher scene "MiniGame": loads the chosen game's scene on top of itself when it starts
// and, when a game asks for the next one, replaces it with a game drawn at random (the stored
// rates do not weigh the draw). Published as Instance while it lives.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class MiniGameController : public engine::Component {
public:
    static constexpr const char* kSceneName = "MiniGame";
    static constexpr const char* kHomeScene = "Login";

    inline static engine::Ref<MiniGameController> Instance;

    std::string CurMiniGame;

    // The game scene of MiniGameData::MiniGame: 0 "Fishing", 1 "Gathering", else "Mining".
    static const char* GameScene(int miniGame);

    void LoadMiniGame();
    void ShowPopupNextGame();
    void NextGame();
    void ExitHome();

    std::string typeName() const override { return "MiniGameController"; }

protected:
    void Start() override;
    void OnDestroy() override;
};
