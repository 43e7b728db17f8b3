#include "content/EndingScene.h"

#include <array>

#include "battle/EnemySpawner.h"
#include "battle/Templates.h"
#include "content/Backdrop.h"
#include "content/BattleScene.h"
#include "content/ConfettiBurst.h"
#include "content/DialoguePiece.h"
#include "content/FieldParts.h"
#include "content/FieldScene.h"
#include "content/LoaderPiece.h"
#include "content/PausePiece.h"
#include "content/SoundBoardPiece.h"
#include "content/TutorialPiece.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "field/Defender.h"
#include "field/DragonRigs.h"
#include "field/FieldGeometry.h"
#include "field/MascotBehavior.h"
#include "story/QueenRig.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
using engine::GameObject;
using engine::Scene;
using engine::Vec3;

// Over the dragons on the field and under the mascot (400): the queen lands in front of them.
constexpr int kQueenOrder = 300;
constexpr engine::Color kBackWingShade{0.78f, 0.7f, 0.8f, 1};

// The queen's parts around her middle, at world size; each picture's pivot is its joint.
struct Part {
    const char* name;
    const char* sprite;
    Vec3 at;
    int order;
};
constexpr Part kQueenParts[] = {
    {"WingBack", "story/queen/wing", {0.3f, 0.32f, 0}, 1},
    {"LegBack", "story/queen/leg", {0.2f, -0.58f, 0}, 2},
    {"Tail", "story/queen/tail", {0.38f, -0.42f, 0}, 3},
    {"Torso", "story/queen/body", {0, -0.1f, 0}, 5},
    {"LegFront", "story/queen/leg", {-0.1f, -0.62f, 0}, 6},
};

// The four dragons that walk out of the cave, in the order they go, waiting side by side just inside
// its mouth (out of the picture).
constexpr std::array<const char*, 4> kEndingDragons = {"ruby", "crystal_dragon", "topaz", "tornado"};
constexpr Vec3 kInsideTheMouth{-1.1f, 5.5f, FieldGeometry::kSquareZ};

engine::Animator& BuildQueen(Scene& s) {
    GameObject& queen = s.CreateObject(EndingScene::kQueen);
    queen.transform().SetPosition({MascotBehavior::insideCavePos, 0});
    queen.transform().SetLocalScale({MascotBehavior::kInCaveScale, MascotBehavior::kInCaveScale, 1});
    queen.AddComponent<engine::SortingGroup>().sortingOrder = kQueenOrder;
    auto& rig = queen.AddComponent<engine::Animator>(QueenRig::kRig);
    GameObject& body = s.CreateObject("Body", &queen);
    for (const Part& p : kQueenParts) FieldParts::Picture(body, p.name, p.sprite, p.at, p.order);
    if (engine::Transform* back = body.transform().Find("WingBack")) {
        back->gameObject().GetComponent<engine::SpriteRenderer>()->color = kBackWingShade;
    }
    GameObject& head = FieldParts::Picture(body, "Head", "story/queen/head", {-0.14f, 0.44f, 0}, 7).gameObject();
    GameObject& eye = FieldParts::Picture(head, "Eye", "story/queen/eye", {-0.47f, 0.32f, 0}, 8).gameObject();
    FieldParts::Picture(eye, "Pupil", "dragons/mascot_pupil", {-0.03f, 0, 0}, 9, {1.3f, 1.3f});
    FieldParts::Picture(body, "WingFront", "story/queen/wing", {0.12f, 0.26f, 0}, 10);
    queen.SetActive(false);  // in the depth of the cave until she comes out
    return rig;
}

// The crown on the mascot's head, its picture off until the queen gives it.
void BuildCrown(GameObject& mascot) {
    engine::Transform* head = mascot.transform().Find("Body/Head");
    if (head == nullptr) {
        engine::Log::Error("the mascot has no head to wear the ending's crown");
        return;
    }
    auto& crown = FieldParts::Picture(head->gameObject(), EndingScene::kCrown, "story/crown", {-0.1f, 0.36f, 0}, 12);
    crown.gameObject().transform().SetLocalRotationZ(12);
    crown.SetEnabled(false);
}

void BuildDragons(Scene& s, Tutorial& tutorial) {
    float z = 0;
    for (const char* id : kEndingDragons) {
        const TemplateInfo* info = Templates::Find(id);
        if (info == nullptr) {
            engine::Log::Error(std::string("the ending has no template '") + id + "' for one of its dragons");
            continue;
        }
        // Each a little apart in depth, so the one ahead on the way is drawn in front.
        GameObject& dragon = s.Instantiate(info->prefab, kInsideTheMouth + Vec3{0, 0, z});
        z += 0.01f;
        if (auto* a = dragon.GetComponent<engine::Animator>()) a->Play(DefenderRig::kIdleState);
        if (auto* d = dragon.GetComponent<Defender>()) tutorial.defenders.emplace_back(d);
    }
}
}  // namespace

void EndingScene::Build(Scene& s) {
    BattlefieldBackdrop backdrop = BuildBattlefieldBackdrop(s);
    BattleScene::BuildCamera(s);
    BattleScene::BuildGameStatus(s);  // its veil fades the ending out
    LoaderPiece::Build(s);
    SoundBoardPiece::Build(s, "Theme_Menu");
    DialoguePiece::Build(s);
    // The lane registry alone: the level status reads it, and no enemy ever comes.
    s.CreateObject("Registry").AddComponent<EnemySpawner>();
    // The mascot before the driver, which plays the ending from its creation and turns it at once.
    GameObject& mascot = FieldScene::BuildMascot(s);
    mascot.transform().SetPosition({MascotBehavior::outsideCavePos, 0});
    mascot.transform().SetLocalScale({-1, 1, 1});  // on its ledge, facing the field
    BuildCrown(mascot);

    Tutorial& tutorial = TutorialPiece::Build(s, kDay);
    tutorial.queen = BuildQueen(s);
    BuildDragons(s, tutorial);
    ConfettiBurst::AddTo(s.CreateObject("Confetti"));
    PausePiece::Build(s);  // the player may leave the ending from the pause window
    TutorialPiece::Connect(s, tutorial, backdrop.checkerBoard);
    if (backdrop.checkerBoard != nullptr) backdrop.checkerBoard->SetActive(false);
}

}  // namespace kivalor
