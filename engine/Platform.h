#pragma once
// What the game asks of the machine it runs on: language, kind of device, links, quitting.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The player's language. The numbers are the ones common engines give their system languages, so
// they stay the same from build to build; Unknown when the system names no language in this list.
enum class Language : int {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hindi = 43,
};

// What tests and headless runs say instead of asking the machine.
struct PlatformOverrides {
    std::optional<Language> language;
    std::optional<bool> handheld;
    std::optional<bool> mobile;
    std::optional<bool> devEnvironment;
    // Gets every link OpenUrl accepts, instead of the system's opener; its answer is OpenUrl's.
    std::function<bool(const std::string& url)> urlOpener;
};

class Platform {
public:
    static constexpr const char* kDefaultAppId = "com.kivalor.game";
    static constexpr std::size_t kMaxUrlLength = 2048;

    // Natively from $LANGUAGE, $LC_ALL, $LC_MESSAGES and $LANG as gettext reads them; on the web from
    // the browser's first preferred language.
    static Language SystemLanguage();
    // The language of a locale or language tag: "pt_BR.UTF-8", "pt-BR", "zh-Hant", "en".
    static Language LanguageFromLocale(std::string_view locale);

    // Held in the hand: the primary pointer is a finger (the web on phones and tablets).
    static bool IsHandheld();
    // A phone or tablet system (the web on one). The desktop game is neither.
    static bool IsMobile();
    // Running inside the development environment (`kivalor --dev` sets it through the overrides).
    static bool IsDevEnvironment();

    // Opens an https:// link, or this game's own store page (market://details?id=AppId()), in the
    // player's browser. Anything else is refused with a logged warning and false. Never goes
    // through a shell: natively xdg-open gets the link as its one argument.
    static bool OpenUrl(std::string_view url);
    static const std::string& AppId();
    // A package name such as "com.kivalor.game"; anything else is refused with a warning and false.
    static bool SetAppId(std::string_view appId);

    // Asks the main loop to end the game after this frame.
    static void Quit();
    static bool QuitRequested();

    static void SetOverrides(PlatformOverrides overrides);
    // Back to asking the machine, with no quit pending: how a fresh run starts.
    static void ResetOverrides();
};

}  // namespace engine
