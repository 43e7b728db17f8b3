// The time bar: its length and the wave markers for a set of wave lists, the markers a night or a
// later first wave leaves out, and the night's blue bar.
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/SpriteRenderer.h"
#include "story/Tutorial.h"

namespace kivalor::testing {
namespace {

class TimeBarTest : public BattleFixture {
protected:
    // Three waves: (lead-in 10) wave 0 of one enemy 1 s in; wave 1, 4 s later, of three enemies 2 s
    // apart; wave 2, 3 s later, of two enemies 0.5 s apart.
    static std::vector<EnemyWaveInfo> ThreeWaves() {
        return {Wave({Enemy(1, kStill)}), Wave({Enemy(2, kStill), Enemy(2, kStill), Enemy(2, kStill)}, 4),
                Wave({Enemy(0.5f, kStill), Enemy(0.5f, kStill)}, 3)};
    }
    static std::vector<std::string> MarkerNames() {
        std::vector<std::string> names;
        for (engine::Transform* child : Status().timeBar->transform().Children()) {
            if (child->gameObject().Name().rfind("waveMarker ", 0) == 0) names.push_back(child->gameObject().Name());
        }
        return names;
    }
    static float MarkerX(const std::string& name) {
        return Status().timeBar->transform().Find(name)->LocalPosition().x;
    }
};

TEST_F(TimeBarTest, TotalAndMarkersAddUpTheWavesFromTheFirstCountedOne) {
    struct Case {
        const char* what;
        int startingWave;
        float total;
        std::vector<float> markers;
    };
    // 10 + (0 + 6.4 + 1.5) + (4 + 6.4 + 7.5) + (3 + 6.4 + 2) + 0.2 = 47.4
    const Case cases[] = {
        {"from the first wave", 0, 47.4f, {17.9f, 31.8f, 46.7f}},
        // The lead-in and wave 0 are not counted; wave 0 gets no marker.
        {"from wave 1", 1, 29.5f, {0, 13.9f, 28.8f}},
        {"from the last wave", 2, 11.6f, {0, 0, 10.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float total = 0;
        std::vector<float> markers;
        EnemySpawner::CountWavesTotalTime(ThreeWaves(), 10, c.startingWave, total, markers);
        EXPECT_NEAR(total, c.total, 1e-4f);
        ASSERT_EQ(markers.size(), c.markers.size());
        for (std::size_t i = 0; i < markers.size(); ++i) {
            EXPECT_NEAR(markers[i], c.markers[i], 1e-4f) << "wave " << i;
        }
    }
    float total = 0;
    std::vector<float> markers;
    EnemySpawner::CountWavesTotalTime({}, 10, 0, total, markers);
    EXPECT_NEAR(total, 10.2f, 1e-5f) << "no waves: the lead-in and the last 0.2 s";
}

TEST_F(TimeBarTest, MarkersSitWhereTheFillEndsWhenTheirWaveComes_NightWavesGetNone) {
    struct Case {
        const char* what;
        int firstNightWave;
        int startingWave;  // > 0: a scripted stage starts the clock itself
        std::vector<std::string> markers;
        bool blue;
    };
    const Case cases[] = {
        {"by day", DayData::kNoNight, 0, {"waveMarker 0", "waveMarker 1", "waveMarker 2"}, false},
        {"night from wave 2", 2, 0, {"waveMarker 0", "waveMarker 1"}, false},
        {"a whole night", 0, 0, {}, true},
        {"started at wave 1", DayData::kNoNight, 1, {"waveMarker 1", "waveMarker 2"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(Day(ThreeWaves(), 10, c.firstNightWave));
        engine.Step();
        if (c.startingWave > 0) {
            Tutorial::isOn = true;  // the stage keeps the opening from starting the day
            RunSeconds(4);
            Status().SetWaveMarkersAndStartTrackingTime(c.startingWave);
            Tutorial::isOn = false;
        } else {
            RunOpening();
        }
        EXPECT_EQ(MarkerNames(), c.markers);
        for (const std::string& name : MarkerNames()) {
            int wave = std::stoi(name.substr(std::string("waveMarker ").size()));
            EXPECT_NEAR(MarkerX(name),
                        GameStatus::MarkerX(Status().waveMarkers[static_cast<std::size_t>(wave)], Status().timeTotal),
                        1e-5f);
        }
        engine::Color bar = Status().timeBar->GetComponent<engine::SpriteRenderer>()->color;
        EXPECT_EQ(bar == engine::Color::FromBytes(0, 50, 255, 255), c.blue);
    }
    EXPECT_NEAR(GameStatus::MarkerX(10, 40), 0.75f * GameStatus::kBarWidth, 1e-5f);
}

TEST_F(TimeBarTest, FillShrinksTowardsItsLeftEndAsTheDayRuns) {
    Load(Day(ThreeWaves(), 10));
    RunOpening();
    RunSeconds(10);
    float expected = Status().timeLeft / Status().timeTotal * GameStatus::kBarWidth;
    EXPECT_NEAR(Status().timeBarFill->size.x, expected, 1e-4f);
    EXPECT_NEAR(Status().timeBarFill->size.y, GameStatus::kBarHeight, 1e-6f);
    EXPECT_NEAR(Status().barMarker->transform().LocalPosition().x, expected + 0.05f, 1e-4f);
    EXPECT_NEAR(Status().timeTotal - Status().timeLeft, 10.0f, 0.05f);
}

}  // namespace
}  // namespace kivalor::testing
