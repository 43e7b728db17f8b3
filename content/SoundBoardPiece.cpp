/*
 * Makes one "Sound Board" object with three child audio sources and hands them to its SoundBoard
 * component, so effects, voices and music have separate players.
 */
#include "content/SoundBoardPiece.h"

#include "audio/SoundBoard.h"
#include "engine/AudioClips.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace kivalor {

namespace {
engine::AudioSource& Player(engine::Scene& s, engine::GameObject& board, const char* name, float volume) {
    auto& player = s.CreateObject(name, &board).AddComponent<engine::AudioSource>();
    player.volume = volume;
    return player;
}
}  // namespace

SoundBoard& SoundBoardPiece::Build(engine::Scene& s, const char* theme) {
    engine::GameObject& o = s.CreateObject("Sound Board");
    auto& board = o.AddComponent<SoundBoard>();
    board.mySFXPlayer = Player(s, o, "SFX Player", 1);
    board.myVoicePlayer = Player(s, o, "Voice Player", 1);
    // The one player that gets a clip here: the caller's theme name picks it, and it loops once
    // the scene wakes it.
    auto& music = Player(s, o, "Music Player", kMusicPlayerVolume);
    music.clip = engine::AudioClips::Get(theme);
    music.loop = true;
    music.playOnAwake = true;
    board.myMusicPlayer = music;
    return board;
}

}  // namespace kivalor
