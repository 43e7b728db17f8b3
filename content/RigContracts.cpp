#include "content/RigContracts.h"

#include "battle/BattleRigs.h"
#include "content/BackgroundDragon.h"
#include "combat/FootSoldierRig.h"
#include "enemies/ArcherRig.h"
#include "enemies/BardRig.h"
#include "enemies/ChemistRig.h"
#include "combat/BossRig.h"
#include "enemies/RogueRig.h"
#include "enemies/WizardRig.h"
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

// A kind's own names after those of the rig it builds on, list by list (its rig is the base's).
RigContract Plus(RigContract c, const RigContract& own) {
    auto append = [](std::vector<std::string>& to, const std::vector<std::string>& more) {
        to.insert(to.end(), more.begin(), more.end());
    };
    append(c.states, own.states);
    append(c.triggers, own.triggers);
    append(c.bools, own.bools);
    append(c.floats, own.floats);
    append(c.ints, own.ints);
    append(c.events, own.events);
    append(c.answered, own.answered);
    return c;
}

// What the code asks of every walker of the army: its charge, its hit, death, victory and flight,
// and its walking pace.
RigContract Walking(const std::string& rig) {
    using R = FootSoldierRig;
    RigContract c;
    c.rig = rig;
    c.states = {R::kChargeState};
    c.triggers = {R::kAttack, R::kHit, R::kDieBack, R::kVictory, R::kFlee};
    c.bools = {R::kRun, R::kCharge};
    c.floats = {R::kWalkSpeed};
    return c;
}

RigContract FootSoldier(const std::string& rig) {
    using R = FootSoldierRig;
    RigContract c = Plus(Walking(rig), {.rig = rig,
                                        .states = {R::kBattleState},
                                        .events = {R::kAttackDamage, R::kPlayAttackSound},
                                        .answered = {R::kPaladinAttack}});
    if (rig == R::kPaladin) c.events.push_back(R::kPaladinAttack);
    return OnNotebookPage(c);
}

// A kind that plays a foot soldier's rig with names of its own besides (the archer's bow, the
// chemist's flask for a bow, the rogue's sneak and reveal, the bard's song and forward fall).
RigContract Soldierly(const RigContract& own) { return Plus(FootSoldier(own.rig), own); }

// A wizard walks as a soldier and never fights: its attack is the casting, whose release frame
// sends the spell.
RigContract Wizard() {
    using R = FootSoldierRig;
    RigContract c = Plus(Walking(WizardRig::kRig), {.rig = WizardRig::kRig,
                                                    .states = {WizardRig::kCastState},
                                                    .events = {WizardRig::kCastSpell},
                                                    .answered = {R::kAttackDamage}});
    return OnNotebookPage(c);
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

// The bard's shove with the lute makes no sound of its own.
RigContract Bard() {
    using R = FootSoldierRig;
    RigContract c = Soldierly({.rig = BardRig::kRig,
                               .states = {BardRig::kSingState},
                               .bools = {BardRig::kSing, BardRig::kDieFront},
                               .answered = {R::kPlayAttackSound}});
    c.events = {R::kAttackDamage};
    return c;
}

// A dragon kind: the names every dragon's rig has, and the kind's own; the notebook shows them all.
RigContract Dragon(const RigContract& own) {
    using R = DefenderRig;
    RigContract c;
    c.rig = own.rig;
    c.states = {R::kIdleState};
    c.triggers = {R::kRun, R::kIdle, R::kHit, R::kDead, R::kWin, R::kFail};
    c.floats = {R::kMoveSpeed};
    c.events = {R::kEndOfBirthAnimation};
    c.answered = {R::kPlayAttackVoice, R::kAttackEvent1, R::kAttackEvent2};
    c = Plus(c, own);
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
    // The archer's blow sounds as a soldier's; the chemist throws with her names, her flask for a bow.
    all.push_back(Soldierly({.rig = ArcherRig::kRig,
                             .states = {ArcherRig::kAimState},
                             .triggers = {ArcherRig::kBowCharge, ArcherRig::kBowRelease},
                             .events = {ArcherRig::kShootArrow}}));
    all.push_back(Wizard());
    all.push_back(Soldierly({.rig = RogueRig::kRig,
                             .states = {RogueRig::kStealthState},
                             .bools = {RogueRig::kWalk, RogueRig::kFound},
                             .events = {RogueRig::kEndStealth}}));
    all.push_back(Bard());
    all.push_back(Soldierly({.rig = ChemistRig::kRig,
                             .states = {ChemistRig::kAimState},
                             .triggers = {ChemistRig::kBowCharge, ChemistRig::kBowRelease},
                             .events = {ChemistRig::kShootArrow}}));
    all.push_back(Boss());
    all.push_back({.rig = BossFireballRig::kRig});
    all.push_back({.rig = ShockWaveRig::kRig});
    all.push_back(Dragon({.rig = RubyRig::kRig,
                          .triggers = {RubyRig::kAttack, RubyRig::kRunFast},
                          .events = {RubyRig::kPlayAttackVoice, RubyRig::kAttackEvent1}}));
    all.push_back(Dragon({.rig = EmeraldRig::kRig,
                          .triggers = {EmeraldRig::kDead},
                          .bools = {EmeraldRig::kAttack, EmeraldRig::kVomit, EmeraldRig::kLookSad},
                          .events = {EmeraldRig::kPlayAttackVoice}}));
    all.push_back(Dragon({.rig = CrystalRig::kRig,
                          .triggers = {CrystalRig::kAttack, CrystalRig::kRangedAttack, CrystalRig::kRunFast},
                          .bools = {CrystalRig::kHarden},
                          .events = {CrystalRig::kAttackEvent1, CrystalRig::kAttackEvent2}}));
    all.push_back(
        Dragon({.rig = TornadoRig::kRig,
                .states = {TornadoRig::kTiredState, TornadoRig::kFlapStartState, TornadoRig::kBiteState},
                .triggers = {TornadoRig::kBite},
                .bools = {TornadoRig::kAttacking, TornadoRig::kTired},
                .events = {TornadoRig::kPlayAttackVoice, TornadoRig::kAttackEvent1, TornadoRig::kAttackEvent2}}));
    all.push_back(Dragon({.rig = TopazRig::kRig,
                          .triggers = {TopazRig::kAttack, TopazRig::kPreSneeze, TopazRig::kSneezeAttack},
                          .events = {TopazRig::kAttackEvent1, TopazRig::kAttackEvent2, TopazRig::kHeadbuttEvent}}));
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
