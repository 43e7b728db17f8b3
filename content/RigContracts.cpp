#include "content/RigContracts.h"

#include "battle/BattleRigs.h"
#include "content/BackgroundDragon.h"
#include "combat/FootSoldierRig.h"
#include "enemies/ArcherRig.h"
#include "enemies/WizardRig.h"
#include "enemies/RogueRig.h"
#include "enemies/BardRig.h"
#include "enemies/ChemistRig.h"
#include "combat/BossRig.h"
#include "engine/Animators.h"
#include "engine/DataFiles.h"
#include "field/BarRigs.h"
#include "field/DragonRigs.h"
#include "field/FieldPieceRigs.h"
#include "field/MascotRig.h"
#include "menus/PauseRigs.h"
#include "menus/StartScreenRigs.h"
#include "progression/CrystalScreenRigs.h"
#include "progression/Notebook.h"
#include "story/DialogueWindowRig.h"
#include "story/HandCursorRig.h"
#include "story/QueenRig.h"

namespace kivalor {

// A name the code only uses after asking whether the rig has it (HasParameter, or IsState on a
// state only some kinds have), and does without when it is missing, is not in a contract: the rig
// may leave it out. Such a guard that logs a warning when the name is missing is a need all the
// same (the herald's "AnnounceWave"). An event the code answers but a rig of the kind needn't send
// is listed as answered, so a clip sending a misspelt event is still caught.
namespace {

using engine::RigContract;

// A kind whose model the notebook shows on its page: the page starts it in its show state and puts
// it back with the reset trigger when the page is left.
RigContract& OnNotebookPage(RigContract& c) {
    c.states.push_back(Notebook::kShowState);
    c.triggers.push_back(Notebook::kResetTrigger);
    return c;
}

RigContract FootSoldier(const char* rig) {
    using R = FootSoldierRig;
    RigContract c;
    c.rig = rig;
    c.states = {R::kChargeState, R::kBattleState};
    c.triggers = {R::kAttack, R::kHit, R::kDieBack, R::kVictory, R::kFlee};
    c.bools = {R::kRun, R::kCharge};
    c.floats = {R::kWalkSpeed};
    c.events = {R::kAttackDamage, R::kPlayAttackSound};
    c.answered = {R::kPaladinAttack};
    if (std::string(rig) == R::kPaladin) c.events.push_back(R::kPaladinAttack);
    return OnNotebookPage(c);
}

// The archer plays a foot soldier's rig with her bow's names besides; her blow sounds as theirs.
RigContract Archer() {
    using R = FootSoldierRig;
    RigContract c = FootSoldier(ArcherRig::kRig);
    c.states.push_back(ArcherRig::kAimState);
    c.triggers.push_back(ArcherRig::kBowCharge);
    c.triggers.push_back(ArcherRig::kBowRelease);
    c.events = {R::kAttackDamage, R::kPlayAttackSound, ArcherRig::kShootArrow};
    return c;
}

// A wizard walks as a soldier and never fights: its attack is the casting, whose release frame
// sends the spell.
RigContract Wizard() {
    using R = FootSoldierRig;
    RigContract c;
    c.rig = WizardRig::kRig;
    c.states = {R::kChargeState, WizardRig::kCastState};
    c.triggers = {R::kAttack, R::kHit, R::kDieBack, R::kVictory, R::kFlee};
    c.bools = {R::kRun, R::kCharge};
    c.floats = {R::kWalkSpeed};
    c.events = {WizardRig::kCastSpell};
    c.answered = {R::kAttackDamage};
    return OnNotebookPage(c);
}

// The chemist throws with the archer's names, her flask for a bow.
RigContract Chemist() {
    using R = FootSoldierRig;
    RigContract c = FootSoldier(ChemistRig::kRig);
    c.states.push_back(ChemistRig::kAimState);
    c.triggers.push_back(ChemistRig::kBowCharge);
    c.triggers.push_back(ChemistRig::kBowRelease);
    c.events = {R::kAttackDamage, R::kPlayAttackSound, ChemistRig::kShootArrow};
    return c;
}

// The steam machine rolls, leaves, fires its two shots and falls; its page in the notebook shows it
// standing.
RigContract Boss() {
    using R = BossRig;
    RigContract c;
    c.rig = R::kRig;
    c.triggers = {R::kAttackHigh, R::kAttackLow};
    c.bools = {R::kMove, R::kRetreat, R::kDead};
    c.events = {R::kAttackHighEvent, R::kAttackLowEvent, R::kEndAttack, R::kWalkShake,
                R::kChooChoo,        R::kDeathExplosion, R::kCallWinEvent};
    return OnNotebookPage(c);
}

// The rogue plays a foot soldier's rig with its sneak and its reveal besides.
RigContract Rogue() {
    using R = FootSoldierRig;
    RigContract c = FootSoldier(RogueRig::kRig);
    c.states.push_back(RogueRig::kStealthState);
    c.bools.push_back(RogueRig::kWalk);
    c.bools.push_back(RogueRig::kFound);
    c.events = {R::kAttackDamage, R::kPlayAttackSound, RogueRig::kEndStealth};
    return c;
}

// The bard plays a foot soldier's rig with its song and its forward fall besides; its shove with
// the lute makes no sound of its own.
RigContract Bard() {
    using R = FootSoldierRig;
    RigContract c = FootSoldier(BardRig::kRig);
    c.states.push_back(BardRig::kSingState);
    c.bools.push_back(BardRig::kSing);
    c.bools.push_back(BardRig::kDieFront);
    c.events = {R::kAttackDamage};
    c.answered.push_back(R::kPlayAttackSound);
    return c;
}

RigContract Dragon(const char* rig) {
    using R = DefenderRig;
    RigContract c;
    c.rig = rig;
    c.states = {R::kIdleState};
    c.triggers = {R::kRun, R::kIdle, R::kHit, R::kDead, R::kWin, R::kFail};
    c.floats = {R::kMoveSpeed};
    c.events = {R::kEndOfBirthAnimation};
    c.answered = {R::kPlayAttackVoice, R::kAttackEvent1, R::kAttackEvent2};
    return c;
}

RigContract Ruby() {
    RigContract c = Dragon(RubyRig::kRig);
    c.triggers.push_back(RubyRig::kAttack);
    c.triggers.push_back(RubyRig::kRunFast);
    c.events.push_back(RubyRig::kPlayAttackVoice);
    c.events.push_back(RubyRig::kAttackEvent1);
    return OnNotebookPage(c);
}

RigContract Emerald() {
    using R = EmeraldRig;
    RigContract c = Dragon(R::kRig);
    c.triggers.push_back(R::kDead);
    c.bools = {R::kAttack, R::kVomit, R::kLookSad};
    c.events.push_back(R::kPlayAttackVoice);
    return OnNotebookPage(c);
}

RigContract Crystal() {
    using R = CrystalRig;
    RigContract c = Dragon(R::kRig);
    c.triggers.push_back(R::kAttack);
    c.triggers.push_back(R::kRangedAttack);
    c.triggers.push_back(R::kRunFast);
    c.bools = {R::kHarden};
    c.events.push_back(R::kAttackEvent1);
    c.events.push_back(R::kAttackEvent2);
    return OnNotebookPage(c);
}

RigContract Tornado() {
    using R = TornadoRig;
    RigContract c = Dragon(R::kRig);
    c.states.push_back(R::kTiredState);
    c.states.push_back(R::kFlapStartState);
    c.states.push_back(R::kBiteState);
    c.triggers.push_back(R::kBite);
    c.bools = {R::kAttacking, R::kTired};
    c.events.push_back(R::kPlayAttackVoice);
    c.events.push_back(R::kAttackEvent1);
    c.events.push_back(R::kAttackEvent2);
    return OnNotebookPage(c);
}

RigContract Topaz() {
    using R = TopazRig;
    RigContract c = Dragon(R::kRig);
    c.triggers.push_back(R::kAttack);
    c.triggers.push_back(R::kPreSneeze);
    c.triggers.push_back(R::kSneezeAttack);
    c.events.push_back(R::kAttackEvent1);
    c.events.push_back(R::kAttackEvent2);
    c.events.push_back(R::kHeadbuttEvent);
    return OnNotebookPage(c);
}

RigContract Mascot() {
    using R = MascotRig;
    RigContract c;
    c.rig = R::kRig;
    c.states = {R::kFlyingNormal, R::kFlyingEmerald};
    c.triggers = {R::kDropEgg, R::kScream, R::kWin, R::kEmeraldLavaBall};
    c.bools = {R::kLookPlayer, R::kLookSad, R::kEmeraldAttack, R::kEnding};
    c.events = {R::kInstantiateDefender, R::kAnimationEnd, R::kShootLavaBall};
    return OnNotebookPage(c);
}

RigContract EggButton() {
    using R = EggButtonRig;
    RigContract c;
    c.rig = R::kRig;
    c.states = {R::kHiddenState, R::kIdleState, R::kCooldownState, R::kScrollUpState, R::kScrollDownState};
    c.triggers = {R::kStart, R::kReady};
    c.floats = {R::kCooldownSpeed};
    c.events = {R::kEndCooldown};
    return c;
}

RigContract MeatPlant() {
    using R = MeatPlantRig;
    RigContract c;
    c.rig = R::kRig;
    c.triggers = {R::kGrow, R::kCollect, R::kHit, R::kDeath};
    c.bools = {R::kHasMeat};
    c.events = {R::kPlayPop, R::kPlayPluck};
    return OnNotebookPage(c);
}

RigContract StartMenu() {
    using R = StartMenuRig;
    RigContract c;
    c.rig = R::kRig;
    c.triggers = {R::kPlay};
    c.bools = {R::kQuit};
    c.events = {R::kIntroSound1, R::kIntroSound2, R::kIntroSound3, R::kIntroSound4};
    return c;
}

}  // namespace

std::vector<RigContract> RigContracts::All() {
    std::vector<RigContract> all;
    for (const char* rig : FootSoldierRig::kRigs) all.push_back(FootSoldier(rig));
    all.push_back(Archer());
    all.push_back(Wizard());
    all.push_back(Rogue());
    all.push_back(Bard());
    all.push_back(Chemist());
    all.push_back(Boss());
    all.push_back({.rig = BossFireballRig::kRig});
    all.push_back({.rig = ShockWaveRig::kRig});
    all.push_back(Ruby());
    all.push_back(Emerald());
    all.push_back(Crystal());
    all.push_back(Tornado());
    all.push_back(Topaz());
    all.push_back({.rig = DragonEggRig::kRig,
                   .events = {DragonEggRig::kPlayJump, DragonEggRig::kPlayBreak, DragonEggRig::kSpawnDefender}});
    all.push_back(Mascot());
    all.push_back(MeatPlant());
    all.push_back({.rig = MeatDropRig::kRig});
    all.push_back(
        {.rig = StoneEggRig::kRig, .triggers = {StoneEggRig::kHit, StoneEggRig::kCrackedHit, StoneEggRig::kBreak}});
    all.push_back(EggButton());
    all.push_back({.rig = CancelButtonRig::kRig, .triggers = {CancelButtonRig::kStart}});
    all.push_back(
        {.rig = MeatCounterRig::kRig, .states = {MeatCounterRig::kPopState}, .triggers = {MeatCounterRig::kStart}});
    all.push_back({.rig = HeraldRig::kRig,
                   .states = {HeraldRig::kAnnounceWave},
                   .events = {HeraldRig::kPlayHornSound, HeraldRig::kPlayWaveSound}});
    all.push_back({.rig = LaneArrowRig::kRig, .floats = {LaneArrowRig::kSpeed}, .events = {LaneArrowRig::kSpawnEnemy}});
    all.push_back({.rig = BackgroundSoldierRig::kRig});
    all.push_back({.rig = NightLookRig::kRig, .states = {NightLookRig::kNightState}, .bools = {NightLookRig::kNight}});
    all.push_back({.rig = DialogueWindowRig::kRig,
                   .states = {DialogueWindowRig::kSuccessState},
                   .bools = {DialogueWindowRig::kIsOpen},
                   .events = {DialogueWindowRig::kDisplayNextSentence}});
    all.push_back(
        {.rig = PauseButtonRig::kRig, .triggers = {PauseButtonRig::kPressed}, .events = {PauseButtonRig::kEndOfAnim}});
    all.push_back({.rig = PauseWindowRig::kRig, .triggers = {PauseWindowRig::kToggle}});
    all.push_back({.rig = HandCursorRig::kRig,
                   .triggers = {HandCursorRig::kPress, HandCursorRig::kRelease, HandCursorRig::kBounce,
                                HandCursorRig::kDefenderButtons, HandCursorRig::kCrystalColor}});
    all.push_back({.rig = LessonSquareRig::kRig});
    all.push_back({.rig = QueenRig::kRig, .states = {QueenRig::kFlyingState}, .bools = {QueenRig::kEnding, QueenRig::kLookPlayer}});
    all.push_back({.rig = BackgroundDragon::kRig});
    all.push_back(StartMenu());
    all.push_back({.rig = StartPanelRig::kRig, .triggers = {StartPanelRig::kPressed}});
    all.push_back({.rig = StartTitleRig::kRig, .triggers = {StartTitleRig::kIntro}});
    all.push_back({.rig = StartGlowRig::kRig});
    all.push_back(
        {.rig = BigCrystalRig::kRig, .states = {BigCrystalRig::kIdleState, BigCrystalRig::kColorChangeState}});
    return all;
}

std::vector<std::string> RigContracts::CheckLoaded(const std::vector<RigContract>& contracts) {
    std::vector<std::string> problems;
    for (const RigContract& contract : contracts) {
        if (!engine::Animators::Has(contract.rig)) {
            problems.push_back(engine::DataFiles::Path("rigs") + ": no rig with the id '" + contract.rig +
                               "' is loaded, though the game's code plays it");
            continue;
        }
        const std::string source = engine::Animators::Source(contract.rig);
        for (const std::string& problem : contract.Check(*engine::Animators::Get(contract.rig)))
            problems.push_back(source + ": " + problem);
    }
    return problems;
}

}  // namespace kivalor
