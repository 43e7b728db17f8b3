/*
 * Keeps int and float preferences in a text file, written so that a save stopped midway leaves an
 * earlier generation to load. Save keeps the current file as .prev, writes the new text to a .tmp
 * file, syncs it and renames it into place. Load takes the main file if it decodes and otherwise
 * tries .prev. Both judge files through Inspect, which turns reading and decoding into one
 * Generation state. The end line carries a value count and a checksum, which tell a cut-off file
 * (refused) from an edited but valid one (accepted). Undecodable files are moved to numbered names
 * instead of being overwritten.
 */
#include "engine/FilePrefsStorage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"

namespace engine {

// What Inspect found under one file name. A hand-edited file counts as Good and differs only in
// having a message. The values are empty in the other states, because Decode clears them when it
// refuses a text.
struct FilePrefsStorage::Generation {
    enum class State { Missing, Good, Bad, NotAFile } state = State::Missing;
    Values values;
    std::string message;  // Bad, NotAFile: what is wrong; Good: a hand-edit warning or empty
};

namespace {
// Decode compares the first line with this whole text. The shorter kHeaderStart is used after a
// mismatch, to tell a file of another format number from one that is no preferences file at all.
const std::string kHeader = "# kivalor preferences " + std::to_string(FilePrefsStorage::kFormatVersion);
constexpr std::string_view kHeaderStart = "# kivalor preferences ";
constexpr std::string_view kEndStart = "# end: values=";
constexpr std::string_view kEndChecksum = " crc32=";
// Set-aside copies are numbered; past this many something else is wrong and the file is left alone.
constexpr int kMaxSetAside = 1000;

// The common reflected CRC-32, one table lookup per byte, with the table built on the first call.
// An empty input gives 0, so a file without values ends in "# end: values=0 crc32=00000000".
std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) crc = kTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Keeps leading zeros, because ParseEndLine insists on exactly eight digits. The ninth byte of the
// buffer holds the terminator.
std::string Hex8(std::uint32_t v) {
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(v));
    return buffer;
}

std::string ErrorText(int error) { return std::strerror(error); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Also drops a carriage return, so a file re-saved with CRLF line ends still parses. Its checksum
// no longer matches then, so Decode reports it as hand-edited.
std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

// Save warns about entries that fail this test and Encode leaves them out. Writing one would be
// worse than losing it, since Decode refuses the whole file over a single bad line.
bool IsStorable(const std::string& key, const PrefsStorage::Value& value) {
    const float* f = std::get_if<float>(&value);
    return Prefs::IsValidKey(key) && (!f || std::isfinite(*f));
}

// Reads a decimal the way the file writes it, whatever the program's locale says about commas.
bool ParseFloat(std::string_view token, float& out) {
    std::istringstream in{std::string(token)};
    in.imbue(std::locale::classic());
    double d = 0;
    in >> d;
    // Reaching the end of the text is required too, so a number followed by anything else is
    // refused instead of being read in part.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return false;
    // Halfway between the largest float and the next power of two: anything below rounds to a float.
    constexpr double kFloatLimit = 0x1.ffffffp+127;
    // From this limit on, the cast could not give a finite float: 3.4028235e38 passes and 3.5e38
    // is refused. The negated comparison would turn away a NaN as well.
    if (!(std::fabs(d) < kFloatLimit)) return false;
    out = static_cast<float>(d);
    return true;
}

// The shortest text that reads back as the same float, always with a '.' or an exponent so it
// reads back as a float and not an int.
std::string FormatFloat(float value) {
    std::string text;
    // Nine significant digits are enough for any 32-bit float, so the loop ends with an exact
    // text. 0.1f is done at 6 digits as "0.1", while 16777216 needs 8, because 7 digits give
    // 1.677722e+07, which reads back as 16777220.
    for (int precision = 6; precision <= 9; ++precision) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out.precision(precision);
        out << value;
        text = out.str();
        float back = 0;
        if (ParseFloat(text, back) && back == value) break;
    }
    // A whole value such as 1 prints as "1", which ParseEntry would store as an int. It becomes
    // "1.0" here.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// [+-] digits [. digits] [e [+-] digits], or [+-] . digits [...]; with a '.' or an exponent.
bool IsFloatToken(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    bool dot = i < t.size() && t[i] == '.';
    if (dot) {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    // Digits on either side of the dot are counted together, so "5." and ".5" pass while "." and
    // "e5" do not.
    if (digits == 0) return false;
    bool exponent = i < t.size() && (t[i] == 'e' || t[i] == 'E');
    if (exponent) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && IsDigit(t[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    // Plain digits such as "12" fail here for lack of a dot or exponent, which keeps float and int
    // tokens apart.
    return i == t.size() && (dot || exponent);
}

// Checks the shape alone. Whether the number fits an int is found out in ParseEntry, which can
// then say "out of range" instead of "not a number".
bool IsIntToken(std::string_view t) {
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
    if (t.empty()) return false;
    for (char c : t) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

// Serves only to pick a clearer error message: such a value is refused either way. Letters are
// lowered by hand, so the locale has no say.
bool IsNonFiniteToken(std::string_view t) {
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
    std::string lower;
    for (char c : t) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == "nan" || lower == "inf" || lower == "infinity";
}

// One `key = value` line, the key quoted or bare, an optional comment after the value. Returns what
// is wrong with it, or an empty string.
std::string ParseEntry(std::string_view line, std::string& key, PrefsStorage::Value& value) {
    std::string_view rest = TrimLeft(line);
    std::string_view keyText;
    if (!rest.empty() && rest[0] == '"') {
        std::size_t close = rest.find('"', 1);
        if (close == std::string_view::npos) return "the key's closing quote is missing";
        keyText = rest.substr(1, close - 1);
        rest = rest.substr(close + 1);
    } else {
        // A bare key ends at a blank or at '=', so "a=1" and "a = 1" read the same.
        std::size_t end = 0;
        while (end < rest.size() && !IsBlank(rest[end]) && rest[end] != '=') ++end;
        keyText = rest.substr(0, end);
        rest = rest.substr(end);
    }
    if (!Prefs::IsValidKey(keyText)) {
        return "bad key " + Prefs::Quoted(keyText) + " (keys are 1 to " + std::to_string(Prefs::kMaxKeyLength) +
               " letters, digits, '_', '.' or '-')";
    }
    // The key is set before the value has been checked, so the caller must ignore both outputs
    // when an error comes back.
    key = std::string(keyText);
    rest = TrimLeft(rest);
    if (rest.empty() || rest[0] != '=') return "'=' expected after the key " + Prefs::Quoted(keyText);
    rest = TrimLeft(rest.substr(1));
    std::size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end]) && rest[end] != '#') ++end;
    std::string_view token = rest.substr(0, end);
    std::string_view after = TrimLeft(rest.substr(end));
    // The value ends at a blank or '#', so "5#note" is 5 with a comment, while "5 6" is an error
    // and not a silent 5.
    if (!after.empty() && after[0] != '#') return "unexpected text after the value: " + Prefs::Quoted(after);
    if (token.empty()) return "the value of " + Prefs::Quoted(keyText) + " is missing";
    if (IsIntToken(token)) {
        // from_chars accepts a leading '-' but not a '+', which would otherwise fail as out of
        // range.
        if (token[0] == '+') token.remove_prefix(1);
        int number = 0;
        auto [ptr, error] = std::from_chars(token.data(), token.data() + token.size(), number);
        if (error != std::errc() || ptr != token.data() + token.size()) {
            return "the whole number " + Prefs::Quoted(token) + " of " + Prefs::Quoted(keyText) + " is out of range";
        }
        // The type of the local variable chooses the type stored: "1" becomes an int and "1.0" a
        // float.
        value = number;
        return {};
    }
    if (IsFloatToken(token)) {
        float number = 0;
        if (!ParseFloat(token, number)) {
            return "the number " + Prefs::Quoted(token) + " of " + Prefs::Quoted(keyText) + " is out of range";
        }
        value = number;
        return {};
    }
    if (IsNonFiniteToken(token)) {
        return "the value of " + Prefs::Quoted(keyText) + " is " + Prefs::Quoted(token) + ", not a finite number";
    }
    return "the value of " + Prefs::Quoted(keyText) + " is " + Prefs::Quoted(token) + ", not a number";
}

// "# end: values=N crc32=XXXXXXXX"
bool ParseEndLine(std::string_view line, std::size_t& count, std::uint32_t& checksum) {
    // The match is strict, with nothing allowed between or after the parts, because a line cut
    // short must not pass for an end line. The outputs may be partly written when this returns
    // false.
    if (line.substr(0, kEndStart.size()) != kEndStart) return false;
    line.remove_prefix(kEndStart.size());
    auto [countEnd, countError] = std::from_chars(line.data(), line.data() + line.size(), count);
    if (countError != std::errc() || countEnd == line.data()) return false;
    line.remove_prefix(static_cast<std::size_t>(countEnd - line.data()));
    if (line.substr(0, kEndChecksum.size()) != kEndChecksum) return false;
    line.remove_prefix(kEndChecksum.size());
    // A checksum that lost its last digits would still be valid hexadecimal, so the length is
    // tested before parsing.
    if (line.size() != 8) return false;
    auto [crcEnd, crcError] = std::from_chars(line.data(), line.data() + line.size(), checksum, 16);
    return crcError == std::errc() && crcEnd == line.data() + line.size();
}

// The text is a view into the string given to SplitLines and must not outlive it. The offset lets
// Decode cut out the checksummed bytes exactly, line breaks included.
struct Line {
    std::string_view text;  // without its line break
    std::size_t start;      // offset of its first byte
};

// A final line break adds no empty line: "a\nb\n" gives two lines, starting at 0 and 2. Empty
// lines in between are kept, so index + 1 is the line number shown in messages.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back({text.substr(start, end - start), start});
        start = end + 1;
    }
    return lines;
}

// "/a/b" gives "/a" and "/b" gives "/". A bare file name gives an empty string, which MakeFolders
// accepts as nothing to do and SyncFolder takes as the working folder.
std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string MakeFolders(const std::string& folder) {
    if (folder.empty()) return {};
    // Creates each level from the top: for "/a/b" first "/a", then "/a/b". The search starts at 1
    // to pass over the leading slash, and when no slash is left the prefix is the whole path.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        std::string prefix = folder.substr(0, slash);
        if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) {
            return "cannot create the folder " + prefix + ": " + ErrorText(errno);
        }
        if (slash == std::string::npos) break;
    }
    // mkdir reports EEXIST for a plain file of that name too, so the loop alone does not prove
    // that the result is a folder.
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return folder + " is not a folder";
    return {};
}

// One write may take only part of the bytes, so the rest is offered again until none is left. An
// interrupted call is repeated. An empty result means success.
std::string WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return ErrorText(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

// A rename is an entry in the folder, so syncing the file alone does not make it last through a
// power cut.
std::string SyncFolder(const std::string& folder) {
    std::string name = folder.empty() ? "." : folder;
    int fd = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return "saved, but cannot open the folder " + name + " to sync it: " + ErrorText(errno);
    // The error is copied before close, which may overwrite errno.
    int error = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    // Some file systems cannot sync a folder at all; the rename is as safe there as they allow.
    if (error != 0 && error != EINVAL && error != ENOTSUP && error != EROFS) {
        return "saved, but the folder " + name + " could not be synced: " + ErrorText(error);
    }
    return {};
}
}  // namespace

// previousPath is made from the member path, so path has to be declared first in the class. An
// empty path would give just ".prev", but Load and Save return before using it.
FilePrefsStorage::FilePrefsStorage(std::string filePath) : path(std::move(filePath)), previousPath(path + ".prev") {}

const std::string& FilePrefsStorage::Path() const { return path; }

// Tries XDG_CONFIG_HOME, then HOME, then the user's entry in the password database, taking only
// absolute paths. The result is empty when none fits, which Load and Save report as having no
// place for the file.
std::string FilePrefsStorage::DefaultPath() {
    // Trailing slashes go, so "/home/" and "/home" give the same path. "/" becomes empty, and the
    // appended part supplies the slash again.
    auto folder = [](const char* path) {
        std::string text = path;
        while (!text.empty() && text.back() == '/') text.pop_back();
        return text;
    };
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_CONFIG_HOME is to be ignored, as the XDG base directory rules say.
    if (config && config[0] == '/') return folder(config) + "/kivalor/prefs.toml";
    if (home && home[0] == '/') return folder(home) + "/.config/kivalor/prefs.toml";
    const passwd* user = getpwuid(getuid());
    if (user && user->pw_dir && user->pw_dir[0] == '/') return folder(user->pw_dir) + "/.config/kivalor/prefs.toml";
    return {};
}

// The checksum covers the entry lines with their line breaks, but neither the header nor the end
// line. Decode must cut out the same range. Entries left out are not counted, so the count agrees
// with what is in the file.
std::string FilePrefsStorage::Encode(const Values& values) {
    std::string body;
    std::size_t count = 0;
    for (const auto& [key, value] : values) {
        if (!IsStorable(key, value)) continue;
        const int* number = std::get_if<int>(&value);
        body += "\"" + key + "\" = " + (number ? std::to_string(*number) : FormatFloat(std::get<float>(value))) + "\n";
        ++count;
    }
    return kHeader + "\n" + body + std::string(kEndStart) + std::to_string(count) + std::string(kEndChecksum) +
           Hex8(Crc32(body)) + "\n";
}

// Reads a whole text or nothing: out holds values for Good and HandEdited and is empty for
// Corrupt. Messages start with the given name and mostly a line number, counted from 1.
FilePrefsStorage::DecodeResult FilePrefsStorage::Decode(std::string_view text, std::string_view name, Values& out) {
    out.clear();
    const std::string where(name);
    auto corrupt = [&](std::size_t line, const std::string& what) {
        out.clear();
        return DecodeResult{DecodeStatus::Corrupt, where + ":" + std::to_string(line) + ": " + what};
    };
    if (text.size() > kMaxTextSize) {
        return {DecodeStatus::Corrupt,
                where + ": " + std::to_string(text.size()) + " bytes is far too large for a preferences file"};
    }
    std::vector<Line> lines = SplitLines(text);
    if (lines.empty()) return corrupt(1, "the file is empty");
    std::string_view header = TrimRight(lines[0].text);
    if (header != kHeader) {
        if (header.substr(0, kHeaderStart.size()) == kHeaderStart) {
            return corrupt(1, "written in format " + Prefs::Quoted(header.substr(kHeaderStart.size())) +
                                  " by another version of the game; this one reads format " +
                                  std::to_string(kFormatVersion));
        }
        return corrupt(1, "not a kivalor preferences file (the first line should be \"" + kHeader + "\")");
    }
    // Blank lines after the end line are passed over. They lie outside the checksummed range, so
    // they do not make the file count as edited.
    std::size_t last = lines.size() - 1;
    while (last > 0 && TrimRight(lines[last].text).empty()) --last;
    std::size_t expectedCount = 0;
    std::uint32_t expectedChecksum = 0;
    if (last == 0 || !ParseEndLine(TrimRight(lines[last].text), expectedCount, expectedChecksum)) {
        return corrupt(last + 1, "the last line is not the end line (\"" + std::string(kEndStart) +
                                     "...\"): the file was cut short, or has lines after its end");
    }
    std::size_t count = 0;
    for (std::size_t i = 1; i < last; ++i) {
        std::string_view line = TrimRight(lines[i].text);
        std::string_view content = TrimLeft(line);
        // Comments and blank lines are allowed and not counted as values, but their bytes are in
        // the checksum, so adding one makes the file HandEdited.
        if (content.empty() || content[0] == '#') continue;
        std::string key;
        Value value;
        std::string error = ParseEntry(line, key, value);
        if (!error.empty()) return corrupt(i + 1, error);
        // emplace does not replace an existing key. With two values for one key there is no
        // telling which was meant, so the file is refused.
        if (!out.emplace(key, value).second) return corrupt(i + 1, Prefs::Quoted(key) + " is set twice");
        ++count;
    }
    // The end line is at index 1 or later, so lines[1] exists. Without entries both offsets are
    // equal and the body is empty, as in Encode.
    std::string_view body = text.substr(lines[1].start, lines[last].start - lines[1].start);
    // By now every line has parsed, so a mismatch does not lose the values. Changing a 3 to a 4 by
    // hand keeps the count but alters the checksum, and the 4 is used with a warning.
    if (count != expectedCount || Crc32(body) != expectedChecksum) {
        const char* note =
            ": the values differ from what the game wrote (edited by hand?); every line is valid, so "
            "they are used";
        return {DecodeStatus::HandEdited, where + note};
    }
    return {DecodeStatus::Good, {}};
}

void FilePrefsStorage::SetSaveStepHook(std::function<void(SaveStep)> hook) { saveStepHook = std::move(hook); }

// Save passes PreviousKept, TempWritten and Replaced in that order, and an error return skips
// those still ahead. The hook runs in the middle of the save, with the files on disk as that step
// left them.
void FilePrefsStorage::ReachStep(SaveStep step) {
    if (saveStepHook) saveStepHook(step);
}

// Only looks and never moves or changes the file. What to do with a bad one is left to Load, Save
// and ClearPreviousSlot.
FilePrefsStorage::Generation FilePrefsStorage::Inspect(const std::string& name) {
    TextRead read = ReadText(name);
    switch (read.state) {
        case TextRead::State::Missing:
            return {};
        case TextRead::State::NotAFile:
            return {Generation::State::NotAFile, {}, name + " " + read.error};
        case TextRead::State::Unreadable:
            return {Generation::State::Bad, {}, name + " cannot be read: " + read.error};
        case TextRead::State::Read:
            break;
    }
    Generation generation;
    DecodeResult decoded = Decode(read.text, name, generation.values);
    generation.state = decoded.status == DecodeStatus::Corrupt ? Generation::State::Bad : Generation::State::Good;
    generation.message = std::move(decoded.message);
    return generation;
}

// Takes the lowest free number, so with .corrupt-1 present the file becomes .corrupt-2. A failed
// move ends the search without trying further numbers. The report is filled in on every path, for
// the caller to add to its message.
bool FilePrefsStorage::SetAside(const std::string& name, std::string& report) {
    for (int n = 1; n <= kMaxSetAside; ++n) {
        std::string target = name + ".corrupt-" + std::to_string(n);
        if (Exists(target)) continue;
        std::string error = MoveAside(name, target);
        if (error.empty()) {
            report = "it is set aside as " + target;
            return true;
        }
        report = "it could not be set aside as " + target + " (" + error + "), so it is left untouched";
        return false;
    }
    report = "it could not be set aside (" + name + ".corrupt-1 to -" + std::to_string(kMaxSetAside) +
             " all exist), so it is left untouched";
    return false;
}

// Returns whether Save may put the current file in the .prev slot. A good older generation may be
// replaced, a bad one is set aside first, and something that is not a file stays. On false the
// save goes on without keeping a previous generation.
bool FilePrefsStorage::ClearPreviousSlot() {
    Generation previous = Inspect(previousPath);
    if (previous.state == Generation::State::Good || previous.state == Generation::State::Missing) return true;
    std::string report = "it is left as it is";
    bool cleared = previous.state == Generation::State::Bad && SetAside(previousPath, report);
    Log::Error(previous.message + "; " + report);
    return cleared;
}

// The result is Loaded from the main file, Recovered from .prev, Fresh when neither exists, and
// Defaults when something was there but nothing usable. In the last two cases out stays empty.
PrefsStorage::LoadResult FilePrefsStorage::Load(Values& out) {
    out.clear();
    if (path.empty()) {
        std::string message = "no place for the preferences file (no home folder); progress will not be kept";
        Log::Error(message);
        return {LoadStatus::Defaults, message};
    }
    Generation current = Inspect(path);
    if (current.state == Generation::State::Good) {
        out = std::move(current.values);
        if (!current.message.empty()) Log::Warning(current.message);
        return {LoadStatus::Loaded, current.message};
    }
    std::string message = current.message;
    bool bad = current.state != Generation::State::Missing;
    if (current.state == Generation::State::Bad) {
        std::string report;
        // Once the bad file is moved away, the next Save finds the main file missing and leaves
        // .prev alone, so the generation recovered below is still kept.
        SetAside(path, report);
        message += "; " + report;
    } else if (current.state == Generation::State::NotAFile) {
        message += "; it is left as it is, and preferences cannot be saved there";
    }

    Generation previous = Inspect(previousPath);
    auto add = [&message](const std::string& part) { message += (message.empty() ? "" : "; ") + part; };
    LoadStatus status = bad ? LoadStatus::Defaults : LoadStatus::Fresh;
    switch (previous.state) {
        case Generation::State::Good:
            out = std::move(previous.values);
            status = LoadStatus::Recovered;
            // A missing main file beside a good .prev can come from KeepAsPrevious, which renames
            // the file where hard links do not work.
            if (!bad) add(path + " is missing (a save was interrupted?)");
            add("the previous generation " + previousPath + " is loaded");
            if (!previous.message.empty()) add(previous.message);
            break;
        case Generation::State::Missing:
            if (bad) add("there is no previous generation: starting from defaults");
            break;
        case Generation::State::Bad:
        case Generation::State::NotAFile: {
            std::string report = "it is left as it is";
            if (previous.state == Generation::State::Bad) SetAside(previousPath, report);
            add(previous.message + "; " + report + "; starting from defaults");
            status = LoadStatus::Defaults;
            bad = true;
            break;
        }
    }
    // Damage is logged as an error even when .prev made up for it. A recovery from a merely
    // missing file is a warning, and a first start has no message and logs nothing.
    if (bad) {
        Log::Error(message);
    } else if (!message.empty()) {
        Log::Warning(message);
    }
    return {status, message};
}

PrefsStorage::SaveResult FilePrefsStorage::Save(const Values& values) {
    auto fail = [](const std::string& message) {
        Log::Error(message);
        return SaveResult{false, message};
    };
    if (path.empty()) return fail("preferences not saved: there is no place for the file (no home folder)");
    // Bad entries cost only themselves: the others are still written.
    for (const auto& [key, value] : values) {
        if (!IsStorable(key, value)) {
            Log::Warning("preference " + Prefs::Quoted(key) + " has a bad key or value: not saved");
        }
    }
    // The file is judged again at each save, since it may have changed since it was loaded. Only
    // one that decodes becomes .prev, so damage does not push out a good generation.
    Generation current = Inspect(path);
    switch (current.state) {
        case Generation::State::NotAFile:
            return fail("preferences not saved: " + current.message);
        case Generation::State::Bad: {
            std::string report;
            // If the bad file cannot be moved, the save stops here, because the rename in Replace
            // would destroy it.
            if (!SetAside(path, report)) return fail("preferences not saved: " + current.message + "; " + report);
            Log::Error(current.message + "; " + report);
            break;
        }
        case Generation::State::Good:
            if (ClearPreviousSlot()) {
                std::string error = KeepAsPrevious(path, previousPath);
                // Saving the new values matters more than keeping the old ones, so this is only a
                // warning.
                if (!error.empty()) Log::Warning("the previous generation of the preferences is not kept: " + error);
            }
            break;
        case Generation::State::Missing:
            break;
    }
    ReachStep(SaveStep::PreviousKept);
    std::string error = Replace(path, Encode(values));
    if (!error.empty()) return fail("preferences not saved to " + path + ": " + error);
    return {};
}

FilePrefsStorage::TextRead FilePrefsStorage::ReadText(const std::string& name) {
    TextRead read;
    // Non-blocking, so a FIFO in the file's place cannot hang the game; it is then refused as not a file.
    int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        // ENOTDIR means that a part of the path is a file, so nothing can exist under this name.
        // Both cases leave the state the caller treats as Missing.
        if (errno == ENOENT || errno == ENOTDIR) return read;
        return {TextRead::State::Unreadable, {}, ErrorText(errno)};
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        read = {TextRead::State::Unreadable, {}, ErrorText(errno)};
    } else if (!S_ISREG(st.st_mode)) {
        const char* what = S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file";
        read = {TextRead::State::NotAFile, {}, what};
    } else {
        read.state = TextRead::State::Read;
        char buffer[4096];
        // Stops soon after passing the limit, so a huge file does not fill memory. The text is
        // then longer than kMaxTextSize, and Decode refuses it for that.
        while (read.text.size() <= kMaxTextSize) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                // Assigning a new result drops the text read so far, so a partial file does not
                // reach Decode.
                read = {TextRead::State::Unreadable, {}, ErrorText(errno)};
                break;
            }
            read.text.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(fd);
    return read;
}

// lstat does not follow links, so a dangling symbolic link counts as existing. So does a name that
// cannot be checked for a reason other than ENOENT: in doubt it is taken as occupied.
bool FilePrefsStorage::Exists(const std::string& name) {
    struct stat st {};
    return lstat(name.c_str(), &st) == 0 || errno != ENOENT;
}

std::string FilePrefsStorage::MoveAside(const std::string& from, const std::string& to) {
    // A hard link cannot replace an existing file, so nothing already set aside is ever overwritten.
    if (link(from.c_str(), to.c_str()) == 0) {
        if (unlink(from.c_str()) != 0) return "kept as " + to + " but cannot remove the original: " + ErrorText(errno);
        return {};
    }
    if (errno == EEXIST) return to + " already exists";
    // File systems without hard links.
    if (Exists(to)) return to + " already exists";
    // Unlike link, rename replaces an existing target without asking, hence the check just before.
    if (rename(from.c_str(), to.c_str()) != 0) return ErrorText(errno);
    return {};
}

std::string FilePrefsStorage::KeepAsPrevious(const std::string& current, const std::string& previous) {
    // link fails if the target exists, so the older generation has to go first. A missing one is
    // fine.
    if (unlink(previous.c_str()) != 0 && errno != ENOENT) {
        return "cannot remove the old " + previous + ": " + ErrorText(errno);
    }
    // A second name for the current file: it stays in place until the new one is renamed over it.
    if (link(current.c_str(), previous.c_str()) == 0) return {};
    // The rename below overwrites errno, and the message is to give the reason the link failed.
    int linkError = errno;
    // Without hard links the current file itself becomes the previous one; should the save stop
    // before the new file is in place, a load falls back to it.
    if (rename(current.c_str(), previous.c_str()) == 0) return {};
    return "cannot keep " + current + " as " + previous + ": " + ErrorText(linkError);
}

// The order matters: write and sync the temp file, close it, rename it over the old one, then sync
// the folder. The temp file sits beside the target because a rename cannot cross file systems. An
// empty result means that all steps succeeded.
std::string FilePrefsStorage::Replace(const std::string& name, const std::string& text) {
    std::string folder = FolderOf(name);
    if (std::string error = MakeFolders(folder); !error.empty()) return error;
    // A temp file left by a save that was killed is stale: start a new one.
    std::string temp = name + ".tmp";
    if (unlink(temp.c_str()) != 0 && errno != ENOENT) return "cannot remove the old " + temp + ": " + ErrorText(errno);
    // O_EXCL makes the call fail if the name has appeared again since the unlink, so the text goes
    // into a new file and not through an existing one.
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return "cannot create " + temp + ": " + ErrorText(errno);
    std::string error = WriteAll(fd, text);
    // Without this sync the rename could reach the disk before the data, and a power cut could
    // leave an incomplete file under the real name.
    if (error.empty() && fsync(fd) != 0) error = ErrorText(errno);
    // close runs even after an error, so the descriptor does not leak, but the first error is the
    // one reported.
    if (close(fd) != 0 && error.empty()) error = ErrorText(errno);
    if (!error.empty()) {
        unlink(temp.c_str());
        return "cannot write " + temp + ": " + error;
    }
    ReachStep(SaveStep::TempWritten);
    // rename swaps the name in one step: a reader opens either the old file or the new one
    // complete. If it fails, the old file is unchanged and the temp file is removed.
    if (rename(temp.c_str(), name.c_str()) != 0) {
        error = "cannot rename " + temp + " to " + name + ": " + ErrorText(errno);
        unlink(temp.c_str());
        return error;
    }
    ReachStep(SaveStep::Replaced);
    return SyncFolder(folder);
}

}  // namespace engine
