// The mascot's looks as its rig poses them: each mood (plain, sad, looking at the player, the cheer,
// the scream) shows its own face and none is left behind when the mascot goes back to plain flight;
// and the egg it carries hangs from its paws, falls to the ground as it is laid, and is back in the
// paws for the next delivery.
#include <functional>
#include <string>

#include "FieldFixture.h"
#include "field/EggBehavior.h"

namespace kivalor::testing {
namespace {

using engine::Vec2;

struct Face {
    bool brows = false;
    bool tear = false;
    std::string mouth;
    std::string eye;
    bool pupils = true;
    float pupilX = 0;
};

class MascotLooksTest : public FieldFixture {
protected:
    static engine::GameObject& Part(std::string_view path) {
        engine::Transform* t = Mascot().transform().Find(path);
        EXPECT_NE(t, nullptr) << "the mascot has no part " << path;
        return t != nullptr ? t->gameObject() : Mascot().gameObject();
    }
    static std::string SpriteOf(std::string_view path) {
        auto* r = Part(path).GetComponent<engine::SpriteRenderer>();
        return r != nullptr && r->sprite != nullptr ? r->sprite->name : "";
    }
    static Face FaceNow() {
        Face f;
        f.brows = Part("Body/Head/Brows").ActiveSelf();
        f.tear = Part("Body/Head/Tear").ActiveSelf();
        f.mouth = SpriteOf("Body/Head/Mouth");
        f.eye = SpriteOf("Body/Head/EyeFront");
        f.pupils = Part("Body/Head/EyeFront/Pupil").ActiveSelf();
        f.pupilX = Part("Body/Head/EyeFront/Pupil").transform().LocalPosition().x;
        return f;
    }
    static void ExpectPlain(const char* after) {
        Face f = FaceNow();
        EXPECT_FALSE(f.brows) << "brows left behind after " << after;
        EXPECT_FALSE(f.tear) << "a tear left behind after " << after;
        EXPECT_EQ(f.mouth, "dragons/mascot_mouth") << after;
        EXPECT_EQ(f.eye, "dragons/mascot_eye") << after;
        EXPECT_TRUE(f.pupils) << after;
        EXPECT_LT(f.pupilX, -0.01f) << "the pupils look ahead again after " << after;
    }
};

TEST_F(MascotLooksTest, EachMoodShowsItsOwnFaceAndPlainFlightClearsIt) {
    struct Case {
        const char* mood;
        std::function<void(engine::Animator&)> start;
        std::function<void(engine::Animator&)> end;
        double lookAfter;  // seconds into the mood
        Face face;
        bool pupilsCentred;
    };
    auto set = [](const char* name, bool on) { return [=](engine::Animator& a) { a.SetBool(name, on); }; };
    auto trigger = [](const char* name) { return [=](engine::Animator& a) { a.SetTrigger(name); }; };
    auto nothing = [](engine::Animator&) {};
    const Case cases[] = {
        {"sad",
         set("lookSad", true),
         set("lookSad", false),
         0.5,
         {true, true, "dragons/mascot_mouth_sad", "dragons/mascot_eye", true, 0},
         false},
        {"looking at the player",
         set("lookPlayer", true),
         set("lookPlayer", false),
         0.5,
         {false, false, "dragons/mascot_mouth", "dragons/mascot_eye", true, 0},
         true},
        {"the cheer",
         trigger("win"),
         trigger("stop"),
         0.5,
         {false, false, "dragons/mascot_mouth_open", "dragons/mascot_eye_happy", false, 0},
         false},
        {"the scream",
         trigger("scream"),
         nothing,
         0.3,
         {false, false, "dragons/mascot_mouth_open", "dragons/mascot_eye", true, 0},
         false},
    };
    LoadField();
    engine::Animator& animator = *Mascot().myAnimator;
    ExpectPlain("the start");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mood);
        c.start(animator);
        RunSeconds(c.lookAfter);
        Face f = FaceNow();
        EXPECT_EQ(f.brows, c.face.brows);
        EXPECT_EQ(f.tear, c.face.tear);
        EXPECT_EQ(f.mouth, c.face.mouth);
        EXPECT_EQ(f.eye, c.face.eye);
        EXPECT_EQ(f.pupils, c.face.pupils);
        if (c.pupilsCentred) {
            EXPECT_NEAR(f.pupilX, 0, 0.005f) << "both pupils on the camera";
        }
        c.end(animator);
        RunSeconds(1);  // the scream plays out by itself
        EXPECT_TRUE(animator.IsState("Flying Normal"));
        ExpectPlain(c.mood);
    }
}

TEST_F(MascotLooksTest, TheEggHangsFromThePawsFallsAsItIsLaidAndIsBackInThePawsNextTime) {
    LoadField({Egg::Plant, Egg::Ruby});
    engine::SpriteRenderer& carried = *Mascot().eggSpriteRenderer;
    const float hanging = carried.transform().LocalPosition().y;
    for (Vec2 square : {Vec2{4, 2}, Vec2{6, 4}}) {
        SCOPED_TRACE(engine::Vec3(square, 0).ToString());
        const size_t eggsBefore = All<EggBehavior>().size();
        Mascot().SetEggAndGo(square, Egg::Ruby, true);
        ASSERT_TRUE(RunUntil([] { return MascotBehavior::isReady; }, 2));
        EXPECT_NE(carried.sprite, nullptr) << "the egg is in the paws on the way";
        EXPECT_FLOAT_EQ(carried.transform().LocalPosition().y, hanging) << "it hangs where the paws hold it";
        EXPECT_LT(carried.transform().Position().y, Mascot().transform().Position().y) << "below the mascot";
        ASSERT_TRUE(RunUntil([&] { return All<EggBehavior>().size() > eggsBefore; }, 2));
        EXPECT_EQ(carried.sprite, nullptr) << "the carried egg goes as the laid one appears";
        EXPECT_NEAR(carried.transform().Position().y, square.y, 0.35f) << "it fell to the ground it is laid on";
        ASSERT_TRUE(RunUntil([] { return UIManager::buttonsEnabled; }, 3));
    }
}

// The day ends while an egg is on its way: the ending stops the delivery, and the mascot cheers (a
// victory) or flies home sad (a defeat) with its paws empty rather than with an egg that will never
// be laid.
TEST_F(MascotLooksTest, TheDaysEndDuringADeliveryLeavesThePawsEmpty) {
    struct Ending {
        const char* name;
        engine::CallbackList* delegate;
    };
    for (const Ending& ending : {Ending{"victory", &GameStatus::winGameDelegate},
                                 Ending{"defeat", &GameStatus::endGameDelegate}}) {
        SCOPED_TRACE(ending.name);
        LoadField({Egg::Plant, Egg::Ruby});
        Mascot().SetEggAndGo({5, 3}, Egg::Ruby, true);
        ASSERT_TRUE(RunUntil([] { return MascotBehavior::isReady; }, 2));
        ASSERT_NE(Mascot().eggSpriteRenderer->sprite, nullptr);
        Mascot().StopAllSequences();  // as the ending does
        ending.delegate->Invoke();
        RunSeconds(0.2);
        EXPECT_EQ(Mascot().eggSpriteRenderer->sprite, nullptr);
        if (ending.delegate == &GameStatus::winGameDelegate) {
            EXPECT_TRUE(Mascot().myAnimator->IsState("win"));
        }
    }
}

}  // namespace
}  // namespace kivalor::testing
