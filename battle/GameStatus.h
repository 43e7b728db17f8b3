#pragma once
// Runs one day of the campaign in a battle scene: fades the scene in behind a caption naming the day,
// measures the day's waves and draws the time bar with a marker per wave, counts the day down and
// decides between victory and defeat. It owns the player's single life, the pause switch, the desktop
// keys, the day's two endings, the record of the furthest day won, and the two broadcasts through
// which dragons, enemies and the mascot celebrate or mourn when the day ends.
//
// A day starts once: its clock and wave schedule never run twice in one scene, whoever asks. A day
// ends once: a won day can't be lost or won again, a lost day can't be won.
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace kivalor {

class GameStatus : public engine::Component {
public:
    static constexpr float kBarWidth = 3.35f;
    static constexpr float kBarHeight = 0.6f;
    static constexpr int kLastDay = 30;
    static constexpr int kLastDayWithoutCrystals = 18;
    static constexpr engine::Vec2 kGameOverWindowSize{640, 480};
    enum class DayEnd { None, Won, Lost };

    // Reset whenever a battle scene's GameStatus is created.
    static inline engine::Handle<GameStatus> instance;
    static inline bool paused = false;
    // The day has ended, won or lost.
    static inline bool gameOver = false;
    static inline DayEnd dayEnd = DayEnd::None;
    static inline engine::CallbackList endGameDelegate;  // the day is lost
    static inline engine::CallbackList winGameDelegate;  // the day is won

    // ---- designer values ----
    engine::Handle<engine::GameObject> timeBar;  // carries the bar's own sprite; hidden until the day starts
    engine::Handle<engine::SpriteRenderer> timeBarFill;
    engine::Handle<engine::GameObject> barMarker;
    engine::Prefab waveMarkerPrefab;
    engine::Handle<engine::GameObject> blockScreenBlack;  // the black veil (an image)
    engine::Handle<engine::Label> dayText;
    engine::Handle<engine::RectTransform> gameOverWindow;

    int life = 1;
    int thisLevel = 0;
    float timeTotal = 0;
    float timeLeft = 0;
    std::vector<float> waveMarkers;
    bool levelComplete = false;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    // Starts the day's clock and waves (the opening of days 1 to 18, the crystal screen's play
    // control). Does nothing while a scripted stage is on.
    void CountTotalTimeSetTimeBarAndStartGame();
    // The same for a given first wave, without showing the bar (the scripted stages).
    void SetWaveMarkersAndStartTrackingTime(int startingWaveIndex);
    // An enemy reached the cave.
    void TakeLife();
    // Opens or closes the pause (called by the pause window).
    void PauseGame();
    engine::Sequence Win();
    engine::Sequence GameOver();
    // Draws the black veil over `duration` seconds.
    engine::Sequence FadeOut(float duration);

    // The caption of a day: "Day N" in English, "Dia N" otherwise, nothing after the last day.
    static std::string DayCaption(int day);
    // Where a wave's marker sits on the bar (local x) for a marker time and the bar's total.
    static float MarkerX(float marker, float total);
    bool DayStarted() const { return dayStarted; }

private:
    engine::Sequence FadeInAndOpenCrystalUI();
    engine::Sequence StartTrackingTimeToWin();
    engine::Sequence LerpGameOverWindow() const;
    void SaveLevelDone() const;
    void PlaceWaveMarkers();
    void ShowFill() const;
    void Keys();
    void DebugKeys();
    void SetVeil(engine::Color color) const;
    void SendMascotHome(bool sad);
    engine::SequenceHandle SendMascotTo(engine::Vec2 point, float scale, bool lookPlayer);

    bool dayStarted = false;
};

}  // namespace kivalor
