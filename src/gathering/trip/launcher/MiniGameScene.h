#pragma once
// The prototype launcher's scene "MiniGame", loaded alone: its canvas with the home control and
// the controller, which loads the chosen game on top as it starts.
class MiniGameController;

MiniGameController& BuildMiniGameScene();
