#include "content/BattleScene.h"

#include <string>

#include "audio/SoundBoard.h"
#include "battle/BattleRigs.h"
#include "battle/EnemySpawner.h"
#include "battle/GameStatus.h"
#include "battle/LevelLoader.h"
#include "battle/NightTransition.h"
#include "content/Days.h"
#include "content/FieldScene.h"
#include "content/DebugPiece.h"
#include "content/CrystalScreenPiece.h"
#include "content/DialoguePiece.h"
#include "content/LoaderPiece.h"
#include "content/Backdrop.h"
#include "content/BackgroundDragon.h"
#include "content/BattleHud.h"
#include "content/BossTemplates.h"
#include "content/NightPiece.h"
#include "content/NotebookPiece.h"
#include "content/PausePiece.h"
#include "content/TutorialPiece.h"
#include "content/EnemyTemplates.h"
#include "content/FieldTemplates.h"
#include "diagnostics/CameraForceAspectRatio.h"
#include "diagnostics/CameraShake.h"
#include "engine/Animator.h"
#include "engine/AudioClips.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "field/FieldGeometry.h"
#include "field/GridController.h"
#include "field/MascotBehavior.h"
#include "field/PointManager.h"
#include "field/UIManager.h"
#include "menus/PauseButton.h"
#include "story/DialogueSystem.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec3;

constexpr Vec3 kCameraRest{5.5f, 3.375f, 10};
constexpr Vec3 kHeraldAt{9.7f, 6.0f, 0};

engine::AudioSource& Player(Scene& s, GameObject& board, const char* name, float volume) {
    GameObject& o = s.CreateObject(name, &board);
    auto& player = o.AddComponent<engine::AudioSource>();
    player.volume = volume;
    return player;
}

void BuildSoundBoard(Scene& s) {
    GameObject& o = s.CreateObject("Sound Board");
    auto& board = o.AddComponent<SoundBoard>();
    board.mySFXPlayer = Player(s, o, "SFX Player", 1);
    board.myVoicePlayer = Player(s, o, "Voice Player", 1);
    auto& music = Player(s, o, "Music Player", 0.7f);
    // The scene's music player starts the battle theme by itself.
    music.clip = engine::AudioClips::Get("Theme_Battle");
    music.loop = true;
    music.playOnAwake = true;
    board.myMusicPlayer = music;
}

void BuildSpawner(Scene& s, const DayData& day) {
    GameObject& herald = s.CreateObject("Herald");
    herald.transform().SetPosition(kHeraldAt);
    auto& spawner = herald.AddComponent<EnemySpawner>();
    spawner.trumpetAnimator = herald.AddComponent<engine::Animator>(HeraldRig::kRig);
    BattleHud::BuildHerald(s, herald);
    spawner.waves = day.waves;
    spawner.waitBeforeFirstWave = day.waitBeforeFirstWave;
    spawner.firstNightWave = day.firstNightWave;
    spawner.dawnAtEnd = day.dawnAtEnd;
    spawner.successDialogue = day.successDialogue;
    spawner.laneArrowPrefab = BattleHud::LaneArrow();
    spawner.bgSoldierPrefab = BattleHud::BackgroundSoldier();
}

// The day's stone eggs on their squares; each takes its own square on its first frame.
void BuildStoneEggs(Scene& s, const DayData& day) {
    const engine::Prefab stoneEgg = FieldTemplates::StoneEgg();
    for (const DayData::Square& at : day.stoneEggs) {
        s.Instantiate(stoneEgg, engine::Vec3{static_cast<float>(at.column), static_cast<float>(at.lane),
                                             FieldGeometry::kSquareZ});
    }
}

}  // namespace

void BattleScene::BuildCamera(Scene& s) {
    GameObject& rig = s.CreateObject("Camera Rig");
    rig.transform().SetPosition(kCameraRest);
    rig.AddComponent<CameraShake>();
    GameObject& cam = s.CreateObject("Main Camera", &rig);
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>().backgroundColor = Color::FromBytes(120, 180, 230);
    cam.AddComponent<CameraForceAspectRatio>();
}

// The time bar (hidden until the day starts) with its fill and marker, the black veil with the day's
// caption over it, and the game-over window.
void BattleScene::BuildGameStatus(Scene& s) {
    GameObject& host = s.CreateObject("Game Status");
    auto& status = host.AddComponent<GameStatus>();

    BattleHud::BuildTimeBar(s, status);

    GameObject& ui = s.CreateObject("Interface");
    auto& canvas = ui.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 100;
    canvas.matchWidthOrHeight = 1;  // scaled by the height: the defeat window fits a phone's short screen
    GameObject& veil = s.CreateObject("Veil", &ui);
    veil.AddComponent<engine::RectTransform>().Stretch();
    veil.AddComponent<engine::Image>().color = Color::Black();
    status.blockScreenBlack = veil;
    GameObject& caption = s.CreateObject("Day Caption", &ui);
    caption.AddComponent<engine::RectTransform>().Stretch();
    auto& dayText = caption.AddComponent<engine::Label>();
    dayText.fontSize = 64;
    dayText.alignment = engine::TextAnchor::MiddleCenter;
    dayText.color = Color::Transparent();
    status.dayText = dayText;
    BattleHud::BuildGameOverWindow(s, ui, status);
    BossTemplates::BuildLifeBar(s, ui);
}

void BattleScene::Build(Scene& s, const DayData& day) {
    DebugPiece::Build(s);  // first, so the developer's log hears everything the scene's parts say
    BattlefieldBackdrop backdrop = BuildBattlefieldBackdrop(s);
    BuildCamera(s);
    // The scene's singletons in the order they must be created: the level status first, then the
    // parts it and the spawner read, the spawner last of them (it reads the day and the night).
    BuildGameStatus(s);
    NightPiece::Build(s, backdrop.nightLook);  // drives the backdrop's night look
    LoaderPiece::Build(s);                     // loads the stored settings: the sound board's volumes
    BuildSoundBoard(s);
    DialoguePiece::Build(s);
    Tutorial& tutorial = TutorialPiece::Build(s, day.day);
    // The crystal screen, opened before the day from day 19.
    CrystalScreenPiece::Build(s);
    FieldScene::BuildGrid(s, backdrop.checkerBoard);  // the grid controller and the button bar's manager
    BuildSpawner(s, day);
    BuildStoneEggs(s, day);

    FieldScene::BuildBar(s, day.defenderButtons, day.startingMeat);  // the mascot, the meat counter, the egg buttons
    TutorialPiece::Connect(s, tutorial, backdrop.checkerBoard);
    PausePiece::Build(s);
    NotebookPiece::Build(s);  // the notebook's button and book
    EnemyTemplates::BuildShredder(s);  // the cave mouth: an enemy reaching it takes the day's life
    if (day.day == Tutorial::kLastStageDay) BackgroundDragon::Build(s);  // the steam machine far off
}

std::string BattleScene::SceneName(int day) { return "Day " + std::to_string(day); }

void BattleScene::Register(int firstDay, int lastDay) {
    for (int day = firstDay; day <= lastDay; ++day) {
        engine::SceneManager::Register(day, SceneName(day), [day](Scene& s) {
            const DayData* data = Days::Get(day);
            if (data != nullptr) {
                Build(s, *data);
                return;
            }
            engine::Log::Error("day " + std::to_string(day) + " has no data (see the data check): it has no waves");
            DayData empty;
            empty.day = day;
            Build(s, empty);
        });
    }
}

}  // namespace kivalor
