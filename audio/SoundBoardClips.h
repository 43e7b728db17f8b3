#pragma once
// The named sounds of the sound board, one entry per clip: callers name a clip by its field
// (SoundBoard::instance->cheer) and the board finds each one in the game's sounds by the same name.
// Foot-soldier and rogue clips come in threes (1 to 3) to be picked at random.
#define KIVALOR_SOUND_BOARD_CLIPS(X)                                                                                 \
    /* eggs and births */                                                                                          \
    X(eggJump) X(eggBreak) X(defenderBorn) X(emeraldBorn) X(tornadoBorn) X(crystalBorn) X(topazBorn)                              \
    /* dragon attacks */                                                                                           \
    X(rubyPew) X(rubyFire) X(crystalHead) X(emeraldVomit) X(lavaSpit) X(lavaBurst)                                 \
    /* the Topaz's sneezes, headbutt and bolt */                                                                   \
    X(topazPreSneeze1) X(topazPreSneeze2) X(topazSneeze) X(topazSneezeAtk) X(topazHeadbutt) X(lightningBolt)       \
    /* meat */                                                                                                     \
    X(meatPlant) X(meatPop) X(meatPluck)                                                                           \
    /* foot soldiers */                                                                                            \
    X(soldierEnter1) X(soldierEnter2) X(soldierEnter3) X(soldierDie1) X(soldierDie2) X(soldierDie3)                \
    X(heavyEnter1) X(heavyEnter2) X(heavyEnter3) X(heavyDie1) X(heavyDie2) X(heavyDie3)                            \
    X(knightEnter1) X(knightEnter2) X(knightEnter3) X(knightDie1) X(knightDie2) X(knightDie3)                      \
    X(paladinEnter1) X(paladinEnter2) X(paladinEnter3) X(paladinAttack1) X(paladinAttack2)                         \
    X(paladinDie1) X(paladinDie2) X(paladinDie3) X(swordSFX1)                                                      \
    /* rogues */                                                                                                   \
    X(rogueEnter1) X(rogueEnter2) X(rogueEnter3) X(rogueFound1) X(rogueFound2)                                     \
    X(rogueDie1) X(rogueDie2) X(rogueDie3)                                                                         \
    /* boss */                                                                                                     \
    X(steamDragon) X(steamEngine)                                                                                  \
    /* waves */                                                                                                    \
    X(trumpetSFX) X(waveYaySFX) X(waveMarchSFX)                                                                    \
    /* queen and mascot */                                                                                         \
    X(queenHitSFX) X(queenSFX1) X(mascotScream)                                                                    \
    /* the Tornado's voices */                                                                                     \
    X(topazVoice) X(topazBite)                                                                                     \
    /* dialogue beeps, one per vowel */                                                                            \
    X(mascotBeepA) X(mascotBeepE) X(mascotBeepI) X(mascotBeepO) X(mascotBeepU)                                     \
    /* a day's end */                                                                                              \
    X(cheer) X(rooster) X(birds)                                                                                   \
    /* menus */                                                                                                    \
    X(menuOpenSFX) X(menuCloseSFX) X(babyRoar)                                                                     \
    /* music */                                                                                                    \
    X(Theme_Menu) X(Theme_Battle) X(Theme_Night) X(Theme_Boss) X(Theme_VictoryIn) X(Theme_VictoryOut) X(Theme_Fail)
