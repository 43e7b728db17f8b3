// The crystal screen through the pointer: it opens on the day's crystals with the first one picked,
// a press on a crystal, on an egg button or on a colour changes the picked crystal and what the
// panel shows (the kind's model, tint and glow, its name and effects, the egg prices a green crystal
// lowers), a kind another crystal holds refuses the press, and play stores the code, gives the
// Emerald its colour and closes it.
#include "FieldFixture.h"

#include <string>

#include "content/CrystalScreenPiece.h"
#include "dragons/Defender_Emerald.h"
#include "engine/Animator.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "field/BarRigs.h"
#include "progression/CrystalManager.h"
#include "progression/CrystalManagerUI.h"
#include "progression/CrystalScreenRigs.h"

namespace kivalor::testing {
namespace {

// Plays the crystal screen the way a player does, with presses on real controls, and checks what
// follows from them. Each test builds a day's scene through Open, presses controls with Press or
// the bar's eggs with PressButton, then reads the result from the screen, the bar's buttons, the
// settings or the captured events. The crystals and the settings are static, so they outlast a
// scene, and a test that opens several days must reset what it needs unchanged. Picks change the
// crystals at once, while the stored code is checked after the play control is pressed.
class CrystalScreenTest : public FieldFixture {
protected:
    // Day `day` with every kind on the bar, the screen opened and its panel up.
    CrystalManagerUI& Open(int day) {
        engine.LoadSceneNow(day, "Day " + std::to_string(day), [](engine::Scene& s) {
            engine::GameObject& cam = s.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.transform().SetPosition(kCameraAt);
            cam.AddComponent<engine::Camera>();
            FieldScene::BuildGrid(s);
            FieldScene::BuildBar(s, {0, 1, 2, 3, 4, 5}, 1000);
            CrystalScreenPiece::Build(s);
        });
        // One step runs before the instance is read. It is dereferenced without a null check, so
        // the screen built above must have registered itself by then.
        engine.Step();
        CrystalManagerUI& ui = *CrystalManagerUI::instance;
        ui.OpenCrystalUI();
        // EXPECT is used because a fatal ASSERT needs a function that returns void, and this one
        // returns the screen.
        EXPECT_TRUE(RunUntil([&] { return ui.PanelUp(); }, 3));
        // Dropping the events captured up to here lets a test count its own: the one
        // "crystal_screen" event found after play can't come from the opening.
        engine::Trace::ClearCaptured();
        return ui;
    }
    // Presses the middle of the control on the screen instead of calling its handler, so the press
    // takes the pointer's way. A missing or hidden control fails here, but ASSERT leaves only this
    // helper: the test itself goes on.
    void Press(const engine::Handle<engine::GameObject>& control) {
        ASSERT_TRUE(control && control->ActiveInHierarchy());
        PressAt(control->GetComponent<engine::Button>()->ScreenCenter());
    }
    // Reads the crystal itself, not the panel, so a test can tell a changed crystal from a changed
    // display. Crystals count from 0 and the index is not checked.
    static int KindOf(int crystal) { return CrystalManager::crystals[static_cast<size_t>(crystal)].assignedDefender; }
    // Turns the crystal's stored colour into the index that also orders the colour controls, so it
    // compares directly with kGreen or kBlue.
    static int ColourOf(int crystal) {
        return CrystalManager::ColourIndex(CrystalManager::crystals[static_cast<size_t>(crystal)].color);
    }
    // Reads the material of the first renderer under a kind's model. Inactive objects are searched
    // too, because tests also ask about models the panel has just hidden.
    static float ModelParam(CrystalManagerUI& ui, int kind, const char* param) {
        auto renderers =
            ui.defenderModels[static_cast<size_t>(kind)]->GetComponentsInChildren<engine::SpriteRenderer>(true);
        EXPECT_FALSE(renderers.empty());
        // With no renderer, -1 keeps front() off an empty list and matches none of the values the
        // tests expect.
        return renderers.empty() ? -1 : renderers.front()->material.GetFloat(param);
    }
};

TEST_F(CrystalScreenTest, ItOpensOnTheDaysCrystalsWithTheFirstPickedAndEachOnItsButton) {
    struct Case {
        int day;
        int shown;
    };
    for (const Case c : {Case{19, 1}, Case{23, 2}, Case{27, 3}}) {
        SCOPED_TRACE(c.day);
        // The settings go back first, then the crystals, so that each day starts from the default
        // code whatever the case before it left behind.
        GameSettings::ResetToInitialValues();
        CrystalManager::Reset();
        CrystalManagerUI& ui = Open(c.day);
        EXPECT_TRUE(CrystalManagerUI::open);
        EXPECT_EQ(ui.pickedCrystal, 0);
        EXPECT_EQ(ui.ShownKind(), Egg::Ruby);
        EXPECT_EQ(ui.defenderName->text, "Charrly");
        EXPECT_EQ(ui.colorEffectTexts[0]->text, "Spits lava, which hurts more. Much more.");
        EXPECT_FLOAT_EQ(ModelParam(ui, Egg::Ruby, engine::Material::kHue), 90);
        EXPECT_FLOAT_EQ(ModelParam(ui, Egg::Ruby, engine::Material::kGlow), 1);
        EXPECT_TRUE(ui.bigCrystalSparkles[0]->ActiveSelf());
        for (int i = 0; i < CrystalManagerUI::kSlots; ++i) {
            // Slots past the day's count must be hidden as well: on day 23, slots 0 and 1 are
            // active and slot 2 is not. Hidden slots skip the check of the button below.
            EXPECT_EQ(ui.bigCrystals[static_cast<size_t>(i)]->ActiveSelf(), i < c.shown) << i;
            if (i >= c.shown) continue;
            // The default code: Ruby, Emerald, Crystal, each small crystal on its kind's button.
            DefenderButton& b = Button(Egg::Ruby + i);
            EXPECT_EQ(ui.buttonCrystals[static_cast<size_t>(i)]->transform().Parent(), &b.transform()) << i;
        }
        // Opening the screen leaves the stored code as it was.
        EXPECT_EQ(GameSettings::CrystalConfig(), CrystalManager::kDefaultConfig);
    }
}

// Day 27 shows three crystals, so the last can be handed on twice while the first two keep Ruby
// and Emerald. Plant and Topaz are free, and neither press is refused.
TEST_F(CrystalScreenTest, PicksOfACrystalAKindAndAColourChangeWhatItShows) {
    CrystalManagerUI& ui = Open(27);
    Press(ui.bigCrystals[2]);
    EXPECT_EQ(ui.pickedCrystal, 2);
    EXPECT_EQ(ui.defenderName->text, "Precious");
    PressButton(Egg::Plant);  // the egg button gives the picked crystal to its kind
    EXPECT_EQ(KindOf(2), Egg::Plant);
    EXPECT_EQ(ui.defenderName->text, "Shrubberloin");
    EXPECT_EQ(ui.colorEffectTexts[1]->text, "Produces meat faster");
    // The panel shows the model of the picked crystal's kind, so giving the crystal away must swap
    // the models, not add one.
    EXPECT_TRUE(ui.defenderModels[Egg::Plant]->ActiveSelf());
    EXPECT_FALSE(ui.defenderModels[Egg::Crystal]->ActiveSelf());
    // The small crystal moves to its new card by changing its parent, so the old card keeps
    // nothing.
    EXPECT_EQ(ui.buttonCrystals[2]->transform().Parent(), &Button(Egg::Plant).transform());
    Press(ui.colorControls[CrystalManager::kGreen]);
    EXPECT_EQ(ColourOf(2), CrystalManager::kGreen);
    // The tint depends on the kind as well as the colour: the same green is hue 17 on Plant here
    // and 30 on Topaz below.
    EXPECT_FLOAT_EQ(ModelParam(ui, Egg::Plant, engine::Material::kHue), 17);
    EXPECT_FLOAT_EQ(ModelParam(ui, Egg::Crystal, engine::Material::kGlow), 0) << "no crystal on it any more";
    EXPECT_FALSE(GridController::IsChoosing()) << "a press on the screen never starts a placement";
    // Changing the kind again keeps the crystal's colour.
    PressButton(Egg::Topaz);
    EXPECT_EQ(KindOf(2), Egg::Topaz);
    EXPECT_EQ(ColourOf(2), CrystalManager::kGreen);
    // Plant glowed while it held the crystal; handing the crystal on must put that out, even
    // though its model is no longer the one shown.
    EXPECT_FLOAT_EQ(ModelParam(ui, Egg::Plant, engine::Material::kGlow), 0);
    EXPECT_FLOAT_EQ(ModelParam(ui, Egg::Topaz, engine::Material::kHue), 30);
}

TEST_F(CrystalScreenTest, EveryCrystalCarriesItsColoursMarkFromTheStoredCodeOnAndThroughAChange) {
    // So the colours read without colour: a flame on red, a snowflake on blue, a bolt on green.
    GameSettings::SetCrystalConfig(114200);  // Ruby blue, Tornado green, Plant red
    // Has to follow the new code, or the crystals would still be those made before it was stored.
    CrystalManager::Reset();
    CrystalManagerUI& ui = Open(27);
    // Gives the name of a crystal's mark after checking that the big crystal and the small one on
    // the card agree, so one comparison by the caller covers both. A missing image or sprite gives
    // an empty name, which fails the comparison without a null being read.
    const auto markOf = [&](int crystal) {
        const engine::Image* big = ui.bigCrystalMarks[static_cast<size_t>(crystal)].Get();
        const engine::Image* small = ui.buttonCrystalMarks[static_cast<size_t>(crystal)].Get();
        EXPECT_TRUE(big != nullptr && small != nullptr && big->sprite != nullptr && small->sprite != nullptr);
        if (big == nullptr || small == nullptr || big->sprite == nullptr || small->sprite == nullptr)
            return std::string();
        EXPECT_EQ(big->sprite->name, small->sprite->name) << crystal;
        return big->sprite->name;
    };
    EXPECT_EQ(markOf(0), "crystals/mark_blue");
    EXPECT_EQ(markOf(1), "crystals/mark_green");
    EXPECT_EQ(markOf(2), "crystals/mark_red");
    Press(ui.bigCrystals[2]);
    // The colour goes to the crystal picked just before, so only crystal 2 may change from here
    // on.
    Press(ui.colorControls[CrystalManager::kBlue]);
    EXPECT_EQ(markOf(2), "crystals/mark_blue");
    EXPECT_EQ(markOf(0), "crystals/mark_blue") << "the other crystals keep theirs";
    EXPECT_EQ(markOf(1), "crystals/mark_green");
    // The colour controls carry the same marks, in the order of the colours.
    for (int c = 0; c < CrystalManager::kColourCount; ++c) {
        const engine::Transform* mark = ui.colorControls[static_cast<size_t>(c)]->transform().Find("Gem/Mark");
        // The path is looked up by child names, so renaming "Gem" or "Mark" in the rig ends the
        // test here before the null is used.
        ASSERT_NE(mark, nullptr) << c;
        EXPECT_EQ(mark->gameObject().GetComponent<engine::Image>()->sprite->name, CrystalManager::kMarkSprites[c]);
    }
}

// Crystal 1 asks for Ruby, which crystal 0 holds. Neither crystal may change, and the panel must
// stay on the Emerald's name.
TEST_F(CrystalScreenTest, AKindAnotherCrystalHoldsRefusesThePress) {
    CrystalManagerUI& ui = Open(27);  // Ruby, Emerald, Crystal
    Press(ui.bigCrystals[1]);
    PressButton(Egg::Ruby);
    EXPECT_EQ(KindOf(1), Egg::Emerald);
    EXPECT_EQ(KindOf(0), Egg::Ruby);
    EXPECT_EQ(ui.defenderName->text, "Spewpukey");
    EXPECT_EQ(Events("crystal_refused").size(), 1u);
    PressButton(Egg::Emerald);  // its own kind is no repeat
    EXPECT_EQ(KindOf(1), Egg::Emerald);
    Press(ui.playControl);
    // Nothing was changed in the end, so play writes kinds 1, 2 and 3, each with colour 0: 10, 20,
    // 30.
    EXPECT_EQ(GameSettings::CrystalConfig(), 102030);
}

TEST_F(CrystalScreenTest, AGreenCrystalLowersTheTornadoAndEmeraldPricesAtOnce) {
    CrystalManagerUI& ui = Open(23);  // Ruby, Emerald
    // Both prices are taken from the button itself, so the test holds when the prices are retuned.
    // myCurrentCost is the one that moves between them.
    const int normal = Button(Egg::Tornado).myDefenderCost;
    const int green = Button(Egg::Tornado).myGreenCrystalCost;
    Press(ui.bigCrystals[0]);
    PressButton(Egg::Tornado);
    Press(ui.colorControls[CrystalManager::kGreen]);
    EXPECT_EQ(Button(Egg::Tornado).myCurrentCost, green);
    Press(ui.colorControls[CrystalManager::kBlue]);
    // Going from green to blue must bring the full price back, so the lower price can't be a
    // one-way change. All of this happens before play is pressed.
    EXPECT_EQ(Button(Egg::Tornado).myCurrentCost, normal);
    // Crystal 1 already sits on the Emerald, so a colour alone is enough to lower its price.
    Press(ui.bigCrystals[1]);
    Press(ui.colorControls[CrystalManager::kGreen]);
    EXPECT_EQ(Button(Egg::Emerald).myCurrentCost, Button(Egg::Emerald).myGreenCrystalCost);
}

// Two animations are followed here: the card's, which depends on whether its kind holds a crystal,
// and the big crystal's, which runs only when its colour really changes.
TEST_F(CrystalScreenTest, CardsOfKindsHoldingACrystalStandForwardWhileOpen_AChangedColourFlashesItsCrystal) {
    CrystalManagerUI& ui = Open(23);  // Ruby, Emerald
    auto forward = [](int kind) { return Button(kind).myAnimator->IsState(EggButtonRig::kScrollUpState); };
    auto changing = [&ui](int crystal) {
        return ui.bigCrystalAnimators[static_cast<size_t>(crystal)]->IsState(BigCrystalRig::kColorChangeState);
    };
    EXPECT_TRUE(forward(Egg::Ruby));
    EXPECT_TRUE(forward(Egg::Emerald));
    EXPECT_FALSE(forward(Egg::Plant));
    // The opening plays the colour change too. It has to run out first, or the checks below would
    // see it instead of the one the press starts.
    engine.Run(60);
    EXPECT_FALSE(changing(0)) << "the opening's colour change is over";
    Press(ui.bigCrystals[1]);
    PressButton(Egg::Plant);
    EXPECT_TRUE(forward(Egg::Plant));
    EXPECT_FALSE(forward(Egg::Emerald)) << "its crystal has gone to the plant";
    EXPECT_FALSE(changing(1)) << "the crystal keeps its colour";
    Press(ui.colorControls[CrystalManager::kBlue]);
    EXPECT_TRUE(changing(1));
    EXPECT_FALSE(changing(0));
    // Lets the flash from the first blue press end, so that a flash seen after the second press
    // could only come from that press.
    engine.Run(60);
    Press(ui.colorControls[CrystalManager::kBlue]);
    EXPECT_FALSE(changing(1)) << "the same colour again changes nothing";
    Press(ui.playControl);
    // Gives the cards time to go back after closing. The Emerald, which lost its crystal earlier,
    // must be idle like the two kinds that still hold one.
    engine.Run(30);
    for (int kind : {Egg::Plant, Egg::Ruby, Egg::Emerald}) {
        EXPECT_TRUE(Button(kind).myAnimator->IsState(EggButtonRig::kIdleState)) << kind;
    }
}

TEST_F(CrystalScreenTest, OnlyPortugueseShowsThePortugueseTexts) {
    struct Case {
        int language;
        const char* name;
        const char* red;
    };
    // Language 14 is neither of the two named ones and must fall back to the English texts, not to
    // empty ones.
    const Case cases[] = {{GameSettings::kPortuguese, "Chamusco", "Cospe lava, que machuca mais. Bem mais."},
                          {GameSettings::kEnglish, "Charrly", "Spits lava, which hurts more. Much more."},
                          {14, "Charrly", "Spits lava, which hurts more. Much more."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the screen is opened, so the texts are those chosen at the opening.
        GameSettings::SetGameLanguage(c.language);
        CrystalManagerUI& ui = Open(19);
        EXPECT_EQ(ui.defenderName->text, c.name);
        EXPECT_EQ(ui.colorEffectTexts[0]->text, c.red);
    }
}

TEST_F(CrystalScreenTest, PlayStoresTheCodeAndClosesTheScreen) {
    CrystalManagerUI& ui = Open(19);
    Press(ui.colorControls[CrystalManager::kBlue]);
    Press(ui.playControl);
    EXPECT_FALSE(CrystalManagerUI::open);
    EXPECT_FALSE(ui.window->ActiveSelf());
    // The first pair is Ruby in blue, 11. Day 19 shows one crystal, and the other two pairs are
    // stored as 00.
    EXPECT_EQ(GameSettings::CrystalConfig(), 110000);
    // ASSERT, because the next line reads the first event.
    ASSERT_EQ(Events("crystal_config").size(), 1u);
    EXPECT_NE(Events("crystal_config")[0].find("\"code\":110000"), std::string::npos);
    EXPECT_EQ(Events("crystal_screen").size(), 1u) << "the confirmation";
    PressButton(Egg::Ruby);  // the bar is the field's again
    EXPECT_TRUE(GridController::IsChoosing());
}

TEST_F(CrystalScreenTest, ConfirmingGivesTheEmeraldItsColourAndWithBlueItsQuickerRecharge) {
    struct Case {
        int colour;
        bool quick;
    };
    for (const Case& c : {Case{CrystalManager::kBlue, true}, Case{0, false}}) {
        SCOPED_TRACE(c.colour);
        CrystalManagerUI& ui = Open(23);  // Ruby, Emerald
        // Read from the newly built button before anything is pressed, so the red case can show
        // that the recharge stays as it was.
        const float cooldown = Button(Egg::Emerald).myCoolDown;
        Press(ui.bigCrystals[1]);
        // The colour is pressed in the red case as well, so the result doesn't hang on what the
        // blue case stored before it.
        Press(ui.colorControls[static_cast<size_t>(c.colour)]);
        Press(ui.playControl);
        EXPECT_EQ(Defender_Emerald::crystalUpgd, c.colour);
        EXPECT_FLOAT_EQ(Button(Egg::Emerald).myCoolDown, c.quick ? Defender_Emerald::kBlueCrystalCooldown : cooldown);
        // This value is static and would carry the colour into the next case or test; -1 is no
        // colour's index.
        Defender_Emerald::crystalUpgd = -1;
    }
}

}  // namespace
}  // namespace kivalor::testing
