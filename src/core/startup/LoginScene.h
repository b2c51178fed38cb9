#pragma once
// The start scene "Login": the app's persistent services (sound, haptics, resource registry),
// and one canvas holding the UI root with its background, screens, popups, toast and loading
// overlay. Everything is wired while the canvas is inactive and wakes together at the end.
class UIMain;

UIMain& BuildLoginScene();
