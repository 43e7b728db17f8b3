#include "content/NotebookModels.h"

#include <string>
#include <string_view>

#include "combat/FootSoldierRig.h"
#include "content/ArcherTemplates.h"
#include "content/WizardTemplates.h"
#include "content/DragonTemplates.h"
#include "content/EnemyTemplates.h"
#include "content/FieldParts.h"
#include "content/MascotParts.h"
#include "content/PlantParts.h"
#include "content/RogueTemplates.h"
#include "content/BardTemplates.h"
#include "enemies/ArcherRig.h"
#include "enemies/WizardRig.h"
#include "enemies/RogueRig.h"
#include "enemies/BardRig.h"
#include "content/ChemistTemplates.h"
#include "enemies/ChemistRig.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/DragonRigs.h"
#include "field/FieldPieceRigs.h"
#include "field/MascotRig.h"

namespace kivalor {

namespace {
using engine::GameObject;

enum class Figure {
    Plant, Ruby, Emerald, Crystal, Tornado, Topaz, FootSoldier, Archer, RedWizard, BlueWizard, GreenWizard, Rogue,
    Bard, Chemist, Mascot, DragonShadow, HumanShadow
};

struct Look {
    const char* id;
    Figure figure;
    const char* rig;  // a foot soldier's rank, by its rig's id
    float lift;       // how far above the feet the figure's root is
};

using Rank = Enemy_Knight::KnightType;

constexpr Look kLooks[Notebook::kEntries] = {
    {"plant", Figure::Plant, MeatPlantRig::kRig, 0},
    {"ruby", Figure::Ruby, RubyRig::kRig, 0},
    {"emerald", Figure::Emerald, EmeraldRig::kRig, 0},
    {"crystal", Figure::Crystal, CrystalRig::kRig, 0},
    {"tornado", Figure::Tornado, TornadoRig::kRig, 0},
    {"topaz", Figure::Topaz, TopazRig::kRig, 0},
    {"soldier", Figure::FootSoldier, FootSoldierRig::kRigs[0], 0.4f},
    {"heavy", Figure::FootSoldier, FootSoldierRig::kRigs[1], 0.4f},
    {"knight", Figure::FootSoldier, FootSoldierRig::kRigs[2], 0.4f},
    {"champion", Figure::FootSoldier, FootSoldierRig::kRigs[3], 0.4f},
    {"archer", Figure::Archer, ArcherRig::kRig, 0.4f},
    {"rogue", Figure::Rogue, RogueRig::kRig, 0.4f},
    {"bard", Figure::Bard, BardRig::kRig, 0.4f},
    {"chemist", Figure::Chemist, ChemistRig::kRig, 0.4f},
    {"redWizard", Figure::RedWizard, WizardRig::kRig, 0.4f},
    {"blueWizard", Figure::BlueWizard, WizardRig::kRig, 0.4f},
    {"greenWizard", Figure::GreenWizard, WizardRig::kRig, 0.4f},
    {"mascot", Figure::Mascot, MascotRig::kRig, 0.55f},
};

// The ranks in the order of their rigs' ids.
Rank RankOf(const char* rig) {
    constexpr Rank kRanks[] = {Rank::Soldier, Rank::Heavy, Rank::Knight, Rank::Paladin};
    for (int i = 0; i < 4; ++i) {
        if (std::string_view(rig) == FootSoldierRig::kRigs[i]) return kRanks[i];
    }
    return Rank::Soldier;
}

constexpr float kLargeFigureScale = 0.72f;

bool IsEntry(int entry) { return entry >= 0 && entry < Notebook::kEntries; }
}  // namespace

const char* NotebookModels::Id(int entry) { return IsEntry(entry) ? kLooks[entry].id : ""; }

bool NotebookModels::HasFigure(int entry) {
    if (!IsEntry(entry)) return false;
    const Figure f = kLooks[entry].figure;
    return f != Figure::DragonShadow && f != Figure::HumanShadow;
}

float NotebookModels::Scale(float pictureHeight) {
    // One scale for every kind, so a knight stands taller than a Ruby: the tallest kinds, at 1.3
    // world units, fill about three quarters of the picture.
    constexpr float kTallest = 1.3f;
    constexpr float kFill = 0.74f;
    return pictureHeight * kFill / kTallest;
}

GameObject& NotebookModels::Build(GameObject& parent, int entry, bool animated) {
    engine::Scene& s = parent.GetScene();
    const Look& look = kLooks[IsEntry(entry) ? entry : 0];
    // The Topaz's rig draws it big, for its two squares; on a page it stands in a frame that brings it
    // back among the others' sizes.
    GameObject* host = &parent;
    if (look.figure == Figure::Topaz) {
        host = &s.CreateObject("Large Figure", &parent);
        host->transform().SetLocalScale({kLargeFigureScale, kLargeFigureScale, 1});
    }
    GameObject& model = s.CreateObject(std::string("Model ") + look.id, host);
    model.transform().SetLocalPosition({0, look.lift, 0});
    switch (look.figure) {
        case Figure::Plant:
            PlantParts::BuildPlant(model);
            break;
        case Figure::Ruby:
            DragonTemplates::BuildRubyFigure(model);
            break;
        case Figure::Emerald:
            DragonTemplates::BuildEmeraldFigure(model);
            break;
        case Figure::Crystal:
            DragonTemplates::BuildCrystalFigure(model);
            break;
        case Figure::Tornado:
            DragonTemplates::BuildTornadoFigure(model);
            break;
        case Figure::Topaz:
            DragonTemplates::BuildTopazFigure(model);
            break;
        case Figure::FootSoldier:
            model.transform().SetLocalScale({-1, 1, 1});  // the army faces the dragons, to the left
            EnemyTemplates::BuildFootSoldierFigure(model, look.rig, RankOf(look.rig));
            break;
        case Figure::Archer:
            model.transform().SetLocalScale({-1, 1, 1});
            ArcherTemplates::BuildFigure(model);
            break;
        case Figure::RedWizard:
        case Figure::BlueWizard:
        case Figure::GreenWizard: {
            model.transform().SetLocalScale({-1, 1, 1});
            const int colour = static_cast<int>(look.figure) - static_cast<int>(Figure::RedWizard);
            WizardTemplates::BuildFigure(model, static_cast<Enemy_Wizard::WizardType>(colour));
            break;
        }
        case Figure::Rogue:
            model.transform().SetLocalScale({-1, 1, 1});
            RogueTemplates::BuildFigure(model);
            break;
        case Figure::Bard:
            model.transform().SetLocalScale({-1, 1, 1});
            BardTemplates::BuildFigure(model);
            break;
        case Figure::Chemist:
            model.transform().SetLocalScale({-1, 1, 1});
            ChemistTemplates::BuildFigure(model);
            break;
        case Figure::Mascot: {
            model.transform().SetLocalScale({-1, 1, 1});
            const MascotParts::Built parts = MascotParts::Build(model);
            // Its shadow is drawn on the battlefield's ground, which a page hasn't.
            if (parts.shadow != nullptr) s.Destroy(*parts.shadow);
            // Its clips switch the Emerald's breath, which a page has no use for.
            s.CreateObject("Flames", &model).SetActive(false);
            break;
        }
        case Figure::DragonShadow:
            FieldParts::Picture(model, "Silhouette", "notebook/silhouette_dragon", {0, 0, 0}, 5);
            break;
        case Figure::HumanShadow:
            model.transform().SetLocalScale({-1, 1, 1});
            FieldParts::Picture(model, "Silhouette", "notebook/silhouette_human", {0, 0, 0}, 5);
            break;
    }
    if (animated && look.rig != nullptr) {
        // Real time: the book is read while the game is paused too.
        model.AddComponent<engine::Animator>(look.rig).updateMode = engine::Animator::UpdateMode::Unscaled;
    }
    return model;
}

}  // namespace kivalor
