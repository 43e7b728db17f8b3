#pragma once
// The audio device of headless runs and tests: it plays nothing and records every command with
// the frame and the game and real time it came at, so a test or the trace can tell which clip
// started when, at what volume.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"

namespace engine {

class HeadlessAudioDevice : public AudioDevice {
public:
    enum class Kind { Start, Stop, Finished, Update, Seek, Pause, Resume };
    struct Command {
        Kind kind = Kind::Start;
        VoiceId voice = 0;
        std::uint32_t clipId = 0;  // Start only
        std::string clipName;      // Start only
        float volume = 0.0f;       // Start and Update
        float pitch = 1.0f;        // Start and Update
        bool loop = false;         // Start and Update
        double offset = 0.0;       // Start and Seek: seconds into the clip
        long frame = 0;
        double gameTime = 0.0;
        double realTime = 0.0;
    };
    using Listener = std::function<void(const Command&)>;

    void Start(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop,
               double offsetSeconds) override;
    void Stop(VoiceId voice) override;
    void Finished(VoiceId voice) override;
    void Update(VoiceId voice, float volume, float pitch, bool loop) override;
    void Seek(VoiceId voice, double offsetSeconds) override;
    void SetPaused(bool paused) override;

    const std::vector<Command>& Commands() const { return commands; }
    std::vector<Command> CommandsOf(Kind kind) const;
    void Clear() { commands.clear(); }
    // Hears every command as it comes (the headless trace); recording goes on too unless
    // keepRecords is false, so long runs needn't hold them all.
    void SetListener(Listener listener, bool keepRecords = true);

    static const char* KindName(Kind kind);
    // One line of text, e.g. "frame 12 start voice 3 clip 'click' volume 0.5 pitch 1".
    static std::string Describe(const Command& command);

private:
    void Record(Command command);

    std::vector<Command> commands;
    Listener listener;
    bool keep = true;
};

}  // namespace engine
