#pragma once
// The desktop game's preferences file, which the player may read and edit and a crash cannot spoil.
//
// A save leaves the last good values readable at every step, keeps the generation before it beside the
// file, and sets aside (never overwrites) a file that cannot be read.
//
// The file (see docs/preferences.md):
//     # kivalor preferences 1
//     "day" = 12
//     "musicVolume" = 0.8
//     # end: values=2 crc32=57bc955b
// The last line proves the file is complete; its count and checksum tell a hand edit (accepted, with
// a warning) from the file as the game wrote it. A file that does not parse is corrupt.
//
// The generations are named after the file: NAME (current), NAME.prev (the one before), NAME.tmp (a
// save in progress) and NAME.corrupt-N (set aside). The places they live in are the protected
// primitives, so the browser's storage keeps the same generations under the same rules.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/PrefsStorage.h"

namespace engine {

class FilePrefsStorage : public PrefsStorage {
public:
    static constexpr int kFormatVersion = 1;
    // A preferences file is a few hundred bytes; anything this large is not one.
    static constexpr std::size_t kMaxTextSize = 1 << 20;

    // An empty path (no home folder to put it in) loads nothing and refuses to save, saying why.
    explicit FilePrefsStorage(std::string filePath);

    // $XDG_CONFIG_HOME/kivalor/prefs.toml (when set to an absolute path), else
    // ~/.config/kivalor/prefs.toml; empty when there is no home folder at all.
    static std::string DefaultPath();

    LoadResult Load(Values& out) override;
    SaveResult Save(const Values& values) override;
    const std::string& Path() const;

    // The text of a preferences file holding `values`.
    static std::string Encode(const Values& values);
    enum class DecodeStatus {
        Good,        // as the game wrote it
        HandEdited,  // every line is valid but the count or checksum differs: accepted
        Corrupt,     // cut short, damaged or not a preferences file: `out` is left empty
    };
    struct DecodeResult {
        DecodeStatus status = DecodeStatus::Corrupt;
        std::string message;  // "NAME:LINE: what is wrong"; empty when Good
    };
    // Reads a preferences text; `name` is how messages call it. Any bytes at all are safe to pass.
    static DecodeResult Decode(std::string_view text, std::string_view name, Values& out);

    // Test use: called at each step of a save, so a test can kill the process there.
    enum class SaveStep { PreviousKept, TempWritten, Replaced };
    void SetSaveStepHook(std::function<void(SaveStep)> hook);

protected:
    struct TextRead {
        enum class State { Missing, Read, Unreadable, NotAFile } state = State::Missing;
        std::string text;
        std::string error;  // why it could not be read (Unreadable, NotAFile)
    };
    // The primitives over named texts. Errors come back as messages; an empty message is success.
    virtual TextRead ReadText(const std::string& name);
    virtual bool Exists(const std::string& name);
    // Renames `from` to `to`; never replaces an existing `to`.
    virtual std::string MoveAside(const std::string& from, const std::string& to);
    // Makes `previous` hold what `current` holds now (replacing the old `previous`).
    virtual std::string KeepAsPrevious(const std::string& current, const std::string& previous);
    // Makes `name` hold `text`, all at once: a reader sees the old text or the new, never a mix.
    virtual std::string Replace(const std::string& name, const std::string& text);
    void ReachStep(SaveStep step);

private:
    struct Generation;
    Generation Inspect(const std::string& name);
    // Moves a bad generation to NAME.corrupt-N; `report` says what happened, for the log.
    bool SetAside(const std::string& name, std::string& report);
    // Makes way for a new previous generation: true unless the one there is bad and cannot be set aside.
    bool ClearPreviousSlot();

    std::string path;
    std::string previousPath;
    std::function<void(SaveStep)> saveStepHook;
};

}  // namespace engine
