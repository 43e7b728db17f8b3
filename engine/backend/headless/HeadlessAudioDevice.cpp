/*
 * Turns audio calls into Command values: each entry point fills in the fields it has and passes
 * the command to Record. Record stamps it with the engine clock, shows it to the listener and then
 * stores it. Voices aren't tracked, so a Stop for a voice that never started is recorded too.
 * Fields a call doesn't fill keep the defaults of Command, so check kind before reading them.
 */
#include "engine/backend/headless/HeadlessAudioDevice.h"

#include <cstdio>
#include <utility>

#include "engine/AudioClip.h"
#include "engine/Time.h"

namespace engine {

// Overwrites the three clock fields, so callers leave them alone. The listener runs before the
// command is stored, so Commands() doesn't hold it yet during that call; the move has to stay last
// because the listener still needs the contents.
void HeadlessAudioDevice::Record(Command command) {
    command.frame = Time::FrameCount();
    command.gameTime = Time::GameTime();
    command.realTime = Time::RealTime();
    if (listener) listener(command);
    if (keep) commands.push_back(std::move(command));
}

void HeadlessAudioDevice::Start(VoiceId voice, const AudioClip& clip, float volume, float pitch, bool loop,
                                double offsetSeconds) {
    Command c;
    c.kind = Kind::Start;
    c.voice = voice;
    c.clipId = clip.Id();
    c.clipName = clip.Name();
    c.volume = volume;
    c.pitch = pitch;
    c.loop = loop;
    c.offset = offsetSeconds;
    Record(std::move(c));
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
    Command c;
    c.kind = Kind::Stop;
    c.voice = voice;
    Record(std::move(c));
}

void HeadlessAudioDevice::Finished(VoiceId voice) {
    Command c;
    c.kind = Kind::Finished;
    c.voice = voice;
    Record(std::move(c));
}

void HeadlessAudioDevice::Update(VoiceId voice, float volume, float pitch, bool loop) {
    Command c;
    c.kind = Kind::Update;
    c.voice = voice;
    c.volume = volume;
    c.pitch = pitch;
    c.loop = loop;
    Record(std::move(c));
}

void HeadlessAudioDevice::Seek(VoiceId voice, double offsetSeconds) {
    Command c;
    c.kind = Kind::Seek;
    c.voice = voice;
    c.offset = offsetSeconds;
    Record(std::move(c));
}

void HeadlessAudioDevice::SetPaused(bool paused) {
    Command c;
    c.kind = paused ? Kind::Pause : Kind::Resume;
    Record(std::move(c));
}

std::vector<HeadlessAudioDevice::Command> HeadlessAudioDevice::CommandsOf(Kind kind) const {
    std::vector<Command> out;
    for (const Command& c : commands) {
        if (c.kind == kind) out.push_back(c);
    }
    return out;
}

// Replaces the earlier listener; an empty function turns listening off. With keepRecords false,
// commands already stored stay until Clear.
void HeadlessAudioDevice::SetListener(Listener newListener, bool keepRecords) {
    listener = std::move(newListener);
    keep = keepRecords;
}

const char* HeadlessAudioDevice::KindName(Kind kind) {
    switch (kind) {
        case Kind::Start:
            return "start";
        case Kind::Stop:
            return "stop";
        case Kind::Finished:
            return "finished";
        case Kind::Update:
            return "update";
        case Kind::Seek:
            return "seek";
        case Kind::Pause:
            return "pause";
        case Kind::Resume:
            return "resume";
    }
    return "?";
}

std::string HeadlessAudioDevice::Describe(const Command& c) {
    std::string out = "frame " + std::to_string(c.frame) + " " + KindName(c.kind);
    // Pausing concerns the whole device and voice is still 0 here, so the line ends early, as in
    // "frame 12 pause".
    if (c.kind == Kind::Pause || c.kind == Kind::Resume) return out;
    out += " voice " + std::to_string(c.voice);
    char buf[96];
    if (c.kind == Kind::Start) out += " clip '" + c.clipName + "'";
    if (c.kind == Kind::Start || c.kind == Kind::Update) {
        // Three significant digits: 0.12345 prints as 0.123. The start offset isn't printed.
        std::snprintf(buf, sizeof buf, " volume %.3g pitch %.3g%s", c.volume, c.pitch, c.loop ? " loop" : "");
        out += buf;
    } else if (c.kind == Kind::Seek) {
        std::snprintf(buf, sizeof buf, " to %.3f s", c.offset);
        out += buf;
    }
    return out;
}

}  // namespace engine
