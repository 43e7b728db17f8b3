#pragma once
// The sound board every scene holds, with its three players; the music player starts the scene's
// theme by itself.
namespace engine {
class Scene;
}  // namespace engine

namespace kivalor {

class SoundBoard;

class SoundBoardPiece {
public:
    static constexpr float kMusicPlayerVolume = 0.7f;

    static SoundBoard& Build(engine::Scene& scene, const char* theme);
};

}  // namespace kivalor
