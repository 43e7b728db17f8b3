/*
 * Answers the game's questions about its machine from one process-wide state, where an override
 * set through SetOverrides wins over asking the browser or the environment. Language queries cut a
 * locale or tag down to its leading code and look that up in a table. OpenUrl runs each link
 * through UrlRefusal and passes it on, to the override, the browser or a spawned xdg-open, only
 * when no reason to refuse comes back. SetAppId feeds the same check, because the one store link
 * accepted is built from the current id.
 */
#include "engine/Platform.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// clang-format off
// The browser's first preferred language tag, such as "pt-BR"; empty when it names none.
EM_JS(void, KivalorBrowserLanguage, (char* buffer, int size), {
    var tag = "";
    if (typeof navigator !== "undefined") {
        // navigator.languages can be missing or empty, so each fallback ends in a string that
        // stringToUTF8 can copy.
        tag = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    }
    stringToUTF8(tag, buffer, size);
});

// A false or absent userAgentData.mobile does not settle the answer: the touch-point test and the
// user agent pattern still get their turn.
EM_JS(int, KivalorBrowserIsMobile, (), {
    if (typeof navigator === "undefined") return 0;
    if (navigator.userAgentData && navigator.userAgentData.mobile) return 1;
    // iPadOS reports itself as a desktop Mac, but Macs have no touch screen.
    if (navigator.platform === "MacIntel" && navigator.maxTouchPoints > 1) return 1;
    return /Android|iPhone|iPad|iPod|Mobile/i.test(navigator.userAgent || "") ? 1 : 0;
});

// The query looks at the primary pointer only, so a laptop with a mouse and a touch screen
// normally reads 0.
EM_JS(int, KivalorBrowserIsHandheld, (), {
    if (typeof matchMedia !== "function") return 0;
    return matchMedia("(pointer: coarse)").matches ? 1 : 0;
});

// "noopener": the opened page gets no handle back into the game's page.
EM_JS(int, KivalorBrowserOpen, (const char* url), {
    try {
        // With "noopener" window.open returns null even on success, so its result tells nothing
        // and only an exception counts as failure.
        window.open(UTF8ToString(url), "_blank", "noopener");
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#endif

namespace engine {

namespace {
// A default-constructed state overrides nothing. ResetOverrides restores the overrides and the
// quit flag but leaves appId as it was set.
struct PlatformState {
    PlatformOverrides overrides;
    std::string appId = Platform::kDefaultAppId;
    bool quitRequested = false;
};

// Built on first use, so a call made during another file's static initialisation still finds it
// constructed.
PlatformState& State() {
    static PlatformState state;
    return state;
}

// ASCII only and independent of the C locale; unlike std::tolower it is also well defined for
// negative char values.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'f'); }

struct LanguageCode {
    const char* code;  // ISO 639-1, and the older codes some systems still use
    Language language;
};

// Codes must be lower case, since LanguageFromLocale lowers only its input before comparing.
// Several codes may share a language; the Chinese entry is refined further by ChineseVariant.
constexpr LanguageCode kLanguageCodes[] = {
    {"af", Language::Afrikaans},     {"ar", Language::Arabic},        {"eu", Language::Basque},
    {"be", Language::Belarusian},    {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
    {"zh", Language::Chinese},       {"cs", Language::Czech},         {"da", Language::Danish},
    {"nl", Language::Dutch},         {"en", Language::English},       {"et", Language::Estonian},
    {"fo", Language::Faroese},       {"fi", Language::Finnish},       {"fr", Language::French},
    {"de", Language::German},        {"el", Language::Greek},         {"he", Language::Hebrew},
    {"iw", Language::Hebrew},        {"hu", Language::Hungarian},     {"is", Language::Icelandic},
    {"id", Language::Indonesian},    {"in", Language::Indonesian},    {"it", Language::Italian},
    {"ja", Language::Japanese},      {"ko", Language::Korean},        {"lv", Language::Latvian},
    {"lt", Language::Lithuanian},    {"nb", Language::Norwegian},     {"nn", Language::Norwegian},
    {"no", Language::Norwegian},     {"pl", Language::Polish},        {"pt", Language::Portuguese},
    {"ro", Language::Romanian},      {"ru", Language::Russian},       {"sr", Language::SerboCroatian},
    {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian}, {"sh", Language::SerboCroatian},
    {"sk", Language::Slovak},        {"sl", Language::Slovenian},     {"es", Language::Spanish},
    {"sv", Language::Swedish},       {"th", Language::Thai},          {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},     {"vi", Language::Vietnamese},    {"hi", Language::Hindi},
};

// Chinese is told apart by script or region: "zh_TW", "zh-Hant", "zh-Hans-CN".
Language ChineseVariant(std::string_view subtags) {
    // Subtags are read left to right and the first telling one wins, so "Hans-HK" is Simplified:
    // the script comes before the region. Unrecognised subtags are skipped, and plain Chinese is
    // the answer when none tells.
    while (!subtags.empty()) {
        std::size_t end = subtags.find_first_of("_-");
        std::string tag;
        for (char c : subtags.substr(0, end)) tag += Lower(c);
        if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo") return Language::ChineseTraditional;
        if (tag == "hans" || tag == "cn" || tag == "sg") return Language::ChineseSimplified;
        subtags = end == std::string_view::npos ? std::string_view() : subtags.substr(end + 1);
    }
    return Language::Chinese;
}

#ifndef __EMSCRIPTEN__
// An unset variable and an empty one both come back empty. The view points into the environment
// itself, so it must not be kept across a change to it.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// gettext's order: the locale is the first of LC_ALL, LC_MESSAGES and LANG that is set; LANGUAGE,
// a ':'-separated list in order of preference, goes before it unless the locale is C (no language).
Language EnvironmentLanguage() {
    // With LC_ALL empty, LANG "de_DE.UTF-8" and LANGUAGE "xx:fr", the locale is the German one,
    // "xx" is passed over and the result is French. Without LANGUAGE it would be German.
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Environment(name);
        if (!locale.empty()) break;
    }
    // The "C." prefix catches forms such as "C.UTF-8".
    bool cLocale = locale.empty() || locale == "POSIX" || locale == "C" || locale.substr(0, 2) == "C.";
    if (cLocale) return Language::Unknown;
    for (std::string_view list = Environment("LANGUAGE"); !list.empty();) {
        std::size_t colon = list.find(':');
        Language language = Platform::LanguageFromLocale(list.substr(0, colon));
        if (language != Language::Unknown) return language;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return Platform::LanguageFromLocale(locale);
}

// True means that xdg-open was started, not that a page was shown. The strings are local copies
// because argv needs writable char pointers.
bool SpawnOpener(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns the error number itself, so the message is built from
    // that value and not from errno.
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error("cannot open the link: xdg-open could not be started (" + std::string(std::strerror(error)) + ")");
        return false;
    }
    // xdg-open may stay until the browser closes; reap it whenever it ends.
    std::thread([pid] {
        // The thread is detached and outlives this call, so it holds the pid by value. A wait
        // interrupted by a signal is retried; without the wait the ended child would stay a
        // zombie.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
#endif

// Letters, digits and the few marks a store or web page link needs. Quotes, spaces, backslashes,
// '$', '`', ';', '|', '<', '>', '(', ')', '*', '!', braces and anything past ASCII are refused:
// percent-encode them.
bool IsUrlChar(char c) {
    // strchr also matches the terminating zero of its list, so '\0' has to be ruled out first.
    return IsLetter(c) || IsDigit(c) || (c != '\0' && std::strchr("-._~/?#&=+,:@%", c) != nullptr);
}

std::string Describe(char c) {
    if (c == ' ') return "a space";
    // Where char is signed, bytes past ASCII are negative; the conversion makes the range test
    // right and prints two hex digits, such as "byte 0xc3".
    auto u = static_cast<unsigned char>(c);
    char text[16];
    if (u > 0x20 && u < 0x7f) {
        std::snprintf(text, sizeof text, "'%c'", c);
    } else {
        std::snprintf(text, sizeof text, "byte 0x%02x", static_cast<unsigned>(u));
    }
    return text;
}

// HostRefusal passes the pieces between dots, so a doubled, leading or trailing dot yields an
// empty label and refuses the host.
bool IsHostLabel(std::string_view label) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    for (char c : label) {
        if (!IsLetter(c) && !IsDigit(c) && c != '-') return false;
    }
    return true;
}

// Empty when the authority is acceptable. The '@' test precedes the colon split, because
// "user:pw@host" would otherwise be reported as host "user" with a bad port.
std::string HostRefusal(std::string_view authority) {
    if (authority.find('@') != std::string_view::npos) return "a user name before the host is refused";
    std::size_t colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    if (colon != std::string_view::npos) {
        std::string_view port = authority.substr(colon + 1);
        int number = 0;
        auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
        // from_chars stops at the first non-digit, so "80x" parses as 80 and only the end test
        // rejects it. An empty port fails on the error code, which must be tested before
        // port.front() is read.
        bool whole = error == std::errc() && end == port.data() + port.size() && IsDigit(port.front());
        if (!whole || number < 1 || number > 65535) return "the port is not a number from 1 to 65535";
    }
    if (host.empty() || host.size() > 253) return "the link has no host name";
    for (std::string_view rest = host;;) {
        std::size_t dot = rest.find('.');
        if (!IsHostLabel(rest.substr(0, dot))) return "the host name is not valid";
        if (dot == std::string_view::npos) break;
        rest = rest.substr(dot + 1);
    }
    return {};
}

// Empty when the link may be opened, else why not. Past the character check the link holds only
// safe characters, so the reason may quote it.
std::string UrlRefusal(std::string_view url) {
    if (url.empty()) return "the link is empty";
    if (url.size() > Platform::kMaxUrlLength) {
        return "the link is longer than " + std::to_string(Platform::kMaxUrlLength) + " characters";
    }
    for (std::size_t i = 0; i < url.size(); ++i) {
        bool escape = url[i] == '%';
        // The length test comes first so that the two following characters are read only when they
        // exist: a link ending in "%4" is refused here. Positions in the messages count from 1.
        if (escape && !(i + 2 < url.size() && IsHexDigit(url[i + 1]) && IsHexDigit(url[i + 2]))) {
            return "a '%' not followed by two hex digits at character " + std::to_string(i + 1);
        }
        if (!IsUrlChar(url[i])) {
            return Describe(url[i]) + " is not allowed in a link (character " + std::to_string(i + 1) + ")";
        }
    }
    // Built on each call, so it follows SetAppId. The whole link must equal it: an extra parameter
    // or another id is refused.
    const std::string storePage = "market://details?id=" + State().appId;
    if (url.substr(0, 9) == "market://") {
        return url == storePage ? std::string() : "\"" + std::string(url) + "\": only " + storePage + " may be opened";
    }
    if (url.substr(0, 8) != "https://") {
        return "\"" + std::string(url) + "\": only https:// links (and " + storePage + ") are opened";
    }
    std::string_view rest = url.substr(8);
    // The authority ends at the first '/', '?' or '#', or at the end of the link: "host:8443/a?b"
    // gives "host:8443". What follows it has had the character check only.
    std::string refusal = HostRefusal(rest.substr(0, rest.find_first_of("/?#")));
    return refusal.empty() ? refusal : "\"" + std::string(url) + "\": " + refusal;
}

// Takes two or more parts: "com.game" passes, while "game", "com..game" and "com.2d" do not. Every
// character allowed here also passes IsUrlChar, so the store link built from an accepted id gets
// through UrlRefusal.
bool IsValidAppId(std::string_view id) {
    constexpr std::size_t kMaxAppIdLength = 150;
    if (id.empty() || id.size() > kMaxAppIdLength) return false;
    int segments = 0;
    for (std::string_view rest = id;;) {
        std::size_t dot = rest.find('.');
        std::string_view segment = rest.substr(0, dot);
        if (segment.empty() || !IsLetter(segment[0])) return false;
        for (char c : segment) {
            if (!IsLetter(c) && !IsDigit(c) && c != '_') return false;
        }
        ++segments;
        if (dot == std::string_view::npos) break;
        rest = rest.substr(dot + 1);
    }
    return segments >= 2;
}
}  // namespace

Language Platform::LanguageFromLocale(std::string_view locale) {
    // "pt_BR.UTF-8" is cut at the '_' to "pt" and gives Portuguese; regions matter only for
    // Chinese. The whole code must match, so "english" or an empty locale is Unknown.
    std::size_t end = locale.find_first_of("_-.@");
    std::string code;
    for (char c : locale.substr(0, end)) code += Lower(c);
    for (const LanguageCode& entry : kLanguageCodes) {
        if (code != entry.code) continue;
        if (entry.language != Language::Chinese) return entry.language;
        // The encoding or modifier is cut off before the subtags are read: "zh_TW.UTF-8" leaves
        // "TW", which gives ChineseTraditional.
        std::string_view subtags = end == std::string_view::npos ? std::string_view() : locale.substr(end + 1);
        return ChineseVariant(subtags.substr(0, subtags.find_first_of(".@")));
    }
    return Language::Unknown;
}

Language Platform::SystemLanguage() {
    // The test is whether an override is set, not what it holds, so an override of Unknown is
    // returned as it is. The bool overrides work alike: a set false wins over the machine.
    if (State().overrides.language) return *State().overrides.language;
#ifdef __EMSCRIPTEN__
    // Zeroed, and its size is passed along, so a longer tag is cut to fit with its terminator.
    char tag[64] = {};
    KivalorBrowserLanguage(tag, sizeof tag);
    return LanguageFromLocale(tag);
#else
    return EnvironmentLanguage();
#endif
}

bool Platform::IsHandheld() {
    if (State().overrides.handheld) return *State().overrides.handheld;
#ifdef __EMSCRIPTEN__
    return KivalorBrowserIsHandheld() != 0;
#else
    return false;
#endif
}

bool Platform::IsMobile() {
    if (State().overrides.mobile) return *State().overrides.mobile;
#ifdef __EMSCRIPTEN__
    return KivalorBrowserIsMobile() != 0;
#else
    return false;
#endif
}

// There is no machine check behind this one: without an override it is false.
bool Platform::IsDevEnvironment() { return State().overrides.devEnvironment.value_or(false); }

// The check comes before the override, so a test's urlOpener sees the same refusals as a player.
bool Platform::OpenUrl(std::string_view url) {
    std::string refusal = UrlRefusal(url);
    if (!refusal.empty()) {
        Log::Warning("link not opened: " + refusal);
        return false;
    }
    // A string_view need not end in a zero, which the browser and spawn calls need, so the link is
    // copied.
    std::string link(url);
    if (State().overrides.urlOpener) return State().overrides.urlOpener(link);
#ifdef __EMSCRIPTEN__
    if (KivalorBrowserOpen(link.c_str()) != 0) return true;
    Log::Error("cannot open the link: the browser refused to open a window");
    return false;
#else
    return SpawnOpener(link);
#endif
}

// The reference is to the live string, so it shows a later SetAppId.
const std::string& Platform::AppId() { return State().appId; }

bool Platform::SetAppId(std::string_view appId) {
    if (!IsValidAppId(appId)) {
        Log::Warning(
            "application id refused: it should be a package name such as com.kivalor.game (parts of "
            "letters, digits and '_' joined by dots, each part starting with a letter)");
        return false;
    }
    // Reached only by a valid id; a refused one leaves the previous id in force.
    State().appId = std::string(appId);
    return true;
}

// The flag stays up until ResetOverrides clears it.
void Platform::Quit() { State().quitRequested = true; }
bool Platform::QuitRequested() { return State().quitRequested; }

// Replaces the whole set: a field left empty goes back to asking the machine, even if the previous
// overrides had set it.
void Platform::SetOverrides(PlatformOverrides overrides) { State().overrides = std::move(overrides); }

void Platform::ResetOverrides() {
    State().overrides = {};
    State().quitRequested = false;
}

}  // namespace engine
