#pragma once
// The names the start screen's code uses in its rigs: the menu, the options and information panels,
// the title and the glow behind it.
namespace kivalor {

// The start screen's menu.
struct StartMenuRig {
    static constexpr const char* kRig = "start_menu";
    static constexpr const char* kPlay = "Play";
    static constexpr const char* kQuit = "Quit";  // bool
    static constexpr const char* kIntroSound1 = "IntroSound1";
    static constexpr const char* kIntroSound2 = "IntroSound2";
    static constexpr const char* kIntroSound3 = "IntroSound3";
    static constexpr const char* kIntroSound4 = "IntroSound4";
};

// The start screen's options or information panel.
struct StartPanelRig {
    static constexpr const char* kRig = "start_panel";
    static constexpr const char* kPressed = "Pressed";  // opens a closed panel, closes an open one
};

// The game's title on the start screen.
struct StartTitleRig {
    static constexpr const char* kRig = "start_title";
    static constexpr const char* kIntro = "intro";
};

// The glow behind the title.
struct StartGlowRig {
    static constexpr const char* kRig = "start_glow";
};

}  // namespace kivalor
