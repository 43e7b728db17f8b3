#pragma once
// The bard: a minstrel of the human army who walks in only to the field's right edge and sings
// there. While it sings every enemy on the field is under its song's spell — harder blows, quicker
// steps, and hits that take less. It sings only where that is useful and safe: with company in its
// lane, or in a lane no dragon guards while others of the army are alive. A hit breaks off the song;
// then it moves to the busiest other lane, or runs away when there is nowhere worth going. It never
// walks on towards the cave.
#include <vector>

#include "combat/Enemy.h"
#include "engine/AudioClip.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Sequence.h"

namespace kivalor {

class Enemy_Bard : public engine::Copyable<Enemy_Bard, Enemy> {
public:
    static constexpr float kStandX = 10.1f;          // it walks in to here and never farther
    static constexpr float kSongWindUp = 0.5f;       // lute up before the first note
    static constexpr int kSongCheckFrames = 6;       // how often the song looks round
    static constexpr float kLaneChangePause = 0.7f;  // before and after a change of lane
    static constexpr int kNotebookUnseen = 13;       // notebook progress at or below which it opens its page
    static constexpr int kNotebookPage = 14;

    // ---- designer values ----
    engine::Handle<engine::ParticleSystem> songNotes;  // the notes floating up while it sings
    engine::AudioClipRef scared;                       // its cry as it runs away
    engine::AudioClipRef dead;                         // its death cry
    std::vector<engine::AudioClipRef> songs;           // one picked at random for each tune

    // ---- state ----
    bool isSinging = false;
    bool isMoving = false;  // changing lane or running away
    int laneToGo = 0;       // 0: nowhere worth going, it flees
    int songID = 99;        // the voice player of the tune now playing

    Enemy_Bard();

    void OnFirstFrame() override;
    void OnUpdate() override;
    void AnimateHit() override;
    void DeathSequence(bool onScreenDeath) override;
    void PlayRandomShout() override;
    void PlayRandomDeath() override;

    // Each frame: walk in to the edge, then sing, move or flee as its lane and the field decide.
    void WalkConditions();
    // The lane to move to: the busiest other lane (ties to the higher), or while the wave still has
    // soldiers to come a random lane no dragon guards; 0 when there is none.
    int ChooseLaneToGo() const;

    engine::Sequence Sing();
    engine::Sequence MakeSong();
    engine::Sequence ChangeLaneOrFlee();

    // The lane counts as the spawner's registry keeps them, and whether dragons guard a lane.
    static int LaneCount(int lane);
    static int FieldTotal();
    static bool LaneDefended(int lane);

private:
    bool SongGoesOn(float healthAtStart) const;
    void EndSong(bool interrupted);
    void StopSongVoice() const;
    void ReportSong(const char* what) const;
    void ReportBuff(bool on) const;
    // Reports the end of a song and of its buff, each only if it had begun.
    void ReportSongEnd(const char* how);
    bool fallen = false;
    bool songOn = false;  // the song has begun (its wind-up is over)
    bool buffOn = false;  // and has buffed the army
};

}  // namespace kivalor
