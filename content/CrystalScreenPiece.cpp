/*
 * Lays out the crystal screen and wires it to CrystalManagerUI, and separately builds the crystal
 * that lies on the field. Build creates the UI component first, because the helper functions store
 * their widgets in its arrays and their buttons call back into it. A press on a large crystal or a
 * colour goes to the component through a handle, and the component changes the pictures it was
 * given. The window starts hidden while its canvas root stays active; the small crystals for the
 * egg buttons hang on that root, outside the window.
 */
#include "content/CrystalScreenPiece.h"

#include <string>

#include "content/FieldParts.h"
#include "content/NotebookModels.h"
#include "content/UiKit.h"
#include "engine/Animator.h"
#include "engine/AudioClips.h"
#include "engine/CircleCollider.h"
#include "engine/GameObject.h"
#include "engine/Gradient.h"
#include "engine/Mathf.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectTransform.h"
#include "progression/CrystalManager.h"
#include "progression/CrystalManagerUI.h"
#include "progression/CrystalObject.h"
#include "progression/CrystalScreenRigs.h"

namespace kivalor {

namespace {
using engine::GameObject;
using engine::Handle;
using engine::Vec2;

constexpr int kScreenOrder = 350;  // over the egg bar's world canvas, under the dialogue box
constexpr Vec2 kPanelAt{0, -70};   // clear of the egg bar along the top
constexpr Vec2 kPanelSize{1560, 840};
// Column centres, measured from the middle of the window, which reaches 780 to either side. The
// texts are 460 wide, so they run from 270 to 730 and stay inside it.
constexpr float kCrystalColumn = -600;
constexpr float kModelColumn = -200;
constexpr float kColourColumn = 170;
constexpr float kTextColumn = 500;
// Shared by the large crystals, the colour controls and their texts, so each line of the screen
// stays level. Slots and colours both index this array, so neither may exceed three without
// another row.
constexpr float kRows[3] = {250, 60, -130};
constexpr float kSide = CrystalScreenPiece::kControlSide;
// Used for object names only, but indexed together with CrystalManager's colors and kMarkSprites,
// so the order must stay the same.
const char* const kColourNames[3] = {"Red", "Blue", "Green"};

// A colour's mark over a crystal picture `height` tall (on its front facet, which sits 12 % of the
// height below the middle), so the colour reads by its shape as well; the mark itself is white and
// ink, never tinted.
engine::Image& Mark(engine::Scene& s, GameObject& gem, float height, float side, int colour) {
    // The offset follows the picture's height: for the egg button's crystal, 34 tall, the mark
    // sits about 4 units below the middle.
    GameObject& o = UiKit::Widget(s, gem, "Mark", UiKit::kCentre, {0, -0.12f * height}, {side, side});
    engine::Image& mark = UiKit::Picture(o, CrystalManager::kMarkSprites[colour], engine::Color::White());
    // Lets presses pass through to the control underneath; the other decorations here do the same.
    mark.raycastTarget = false;
    return mark;
}

// Half as large again as the control it belongs to, so the light shows round its edges. It starts
// hidden.
GameObject& Sparkle(engine::Scene& s, GameObject& parent, float side) {
    GameObject& o = UiKit::Widget(s, parent, "Sparkle", UiKit::kCentre, {0, 0}, {side * 1.5f, side * 1.5f});
    UiKit::Picture(o, "crystals/sparkle", engine::Color::White()).raycastTarget = false;
    o.SetActive(false);
    return o;
}

// One slot's crystal, stored at index i in each of the component's arrays. Children are drawn in
// the order they are made: sparkle, ring, then the gem, with the flash and the mark on top of it.
void BuildBigCrystal(engine::Scene& s, GameObject& panel, CrystalManagerUI& ui, Handle<CrystalManagerUI> self, int i) {
    GameObject& o = UiKit::Widget(s, panel, "Crystal " + std::to_string(i + 1), UiKit::kCentre,
                                  {kCrystalColumn, kRows[i]}, {kSide, kSide + 30});
    ui.bigCrystalSparkles[static_cast<size_t>(i)] = Sparkle(s, o, kSide);
    // The ring of light its change of colour throws out, behind the gem; the white flash over it.
    GameObject& ring = UiKit::Widget(s, o, "Ring", UiKit::kCentre, {0, 0}, {kSide * 1.4f, kSide * 1.4f});
    // Starts fully transparent as well as switched off, so it doesn't flash up for a frame before
    // its animation sets the alpha.
    UiKit::Picture(ring, "background/glow", engine::Color(1, 0.8f, 0.35f, 0)).raycastTarget = false;
    ring.SetActive(false);
    GameObject& gem = UiKit::Widget(s, o, "Gem", UiKit::kCentre, {0, 0}, {kSide * 0.75f, kSide});
    // Red is just the starting look. It has to agree with the red mark set below until the
    // component gives both the slot's real colour.
    ui.bigCrystalImages[static_cast<size_t>(i)] = UiKit::Picture(gem, "crystals/crystal", CrystalManager::colorRed);
    gem.GetComponent<engine::Image>()->raycastTarget = false;
    GameObject& flash = UiKit::Cover(s, gem, "Flash");
    UiKit::Picture(flash, "crystals/crystal", engine::Color(1, 1, 1, 0)).raycastTarget = false;
    ui.bigCrystalMarks[static_cast<size_t>(i)] = Mark(s, gem, kSide, kSide * 0.42f, CrystalManager::kRed);
    ui.bigCrystalAnimators[static_cast<size_t>(i)] = o.AddComponent<engine::Animator>(BigCrystalRig::kRig);
    UiKit::Picture(o, "", engine::Color::Transparent());  // the whole square takes the press
    auto& button = o.AddComponent<engine::Button>();
    // Captures a handle, not a reference, so a press after the screen is gone does nothing.
    // PanelUp also turns away presses while the panel isn't up. The index is copied, as the loop's
    // variable won't outlive the build.
    button.onClick.Add([self, i] {
        if (self && self->PanelUp()) self->CrystalPick(i);
    });
    ui.bigCrystals[static_cast<size_t>(i)] = o;
    // Slots start hidden, and the component switches on those it needs.
    o.SetActive(false);
}

// One line of the colour choice: sparkle, round control and effect text, stored under the colour's
// index c.
void BuildColour(engine::Scene& s, GameObject& panel, CrystalManagerUI& ui, Handle<CrystalManagerUI> self, int c) {
    const engine::Color colour = CrystalManager::colors[static_cast<size_t>(c)];
    // The sparkle behind the control, so the colour stays in sight.
    GameObject& behind = UiKit::Widget(s, panel, std::string("Crystal Sparkle ") + kColourNames[c], UiKit::kCentre,
                                       {kColourColumn, kRows[c]}, {kSide, kSide});
    // Held by a widget of its own, made before the control; as an earlier sibling it is drawn
    // beneath it. As the control's child it would cover the colour.
    ui.colorCrystalSparkles[static_cast<size_t>(c)] = Sparkle(s, behind, kSide);
    GameObject& o = UiKit::Widget(s, panel, std::string("Crystal ") + kColourNames[c], UiKit::kCentre,
                                  {kColourColumn, kRows[c]}, {kSide, kSide});
    // Keeps its raycast target, unlike the gem and the mark on it, because the circle is what
    // receives the press.
    UiKit::Picture(o, "campaign/circle", colour);
    GameObject& gem = UiKit::Widget(s, o, "Gem", UiKit::kCentre, {0, 4}, {kSide * 0.45f, kSide * 0.6f});
    UiKit::Picture(gem, "crystals/crystal", engine::Color::White()).raycastTarget = false;
    Mark(s, gem, kSide * 0.6f, kSide * 0.34f, c);
    auto& button = o.AddComponent<engine::Button>();
    button.onClick.Add([self, c] {
        if (self && self->PanelUp()) self->ColorPick(c);
    });
    engine::Label& text =
        UiKit::Text(s, panel, std::string("Crystal Effect ") + kColourNames[c], UiKit::kCentre, {kTextColumn, kRows[c]},
                    {460, kSide + 20}, "", 34, engine::TextAnchor::MiddleLeft);
    // The text is empty for now and is filled in by the component; wrapping keeps a long effect
    // within the 460 width.
    text.wrap = true;
    ui.colorEffectTexts[static_cast<size_t>(c)] = text;
    ui.colorControls[static_cast<size_t>(c)] = o;
}

// Builds the models of all kinds once, stacked in the same place and hidden, so that choosing a
// crystal only has to switch one on.
void BuildModels(engine::Scene& s, GameObject& panel, CrystalManagerUI& ui) {
    GameObject& picture = UiKit::Widget(s, panel, "Crystal Model", UiKit::kCentre, {kModelColumn, 110}, {420, 420});
    UiKit::Picture(picture, "notebook/stage", engine::Color::White()).raycastTarget = false;
    for (int kind = 0; kind < CrystalManagerUI::kKinds; ++kind) {
        GameObject& holder = UiKit::Cover(s, picture, "Kind " + std::to_string(kind));
        auto& view = holder.AddComponent<engine::ModelView>();
        // Takes the same 420 as the picture's side, so the model fits the stage; change the two
        // together.
        view.scale = NotebookModels::Scale(420);
        view.origin = {0.5f, 0.17f};
        NotebookModels::Build(holder, kind, true);  // the notebook's first six entries are the kinds
        // Comes after Build, because the view can only take over a model that already exists under
        // its holder.
        view.Adopt();
        holder.SetActive(false);
        ui.defenderModels[static_cast<size_t>(kind)] = holder;
    }
    ui.defenderName = UiKit::Text(s, panel, "Crystal Kind Name", UiKit::kCentre, {kModelColumn, -160}, {440, 80}, "",
                                  56, engine::TextAnchor::MiddleCenter, UiKit::kTitle);
}

// These hang on the canvas root, not in the window, so they can be shown over the egg buttons
// while the window is closed.
void BuildButtonCrystals(engine::Scene& s, GameObject& canvas, CrystalManagerUI& ui) {
    for (int i = 0; i < CrystalManagerUI::kSlots; ++i) {
        // Moved onto its kind's egg button when the screen shows it: it sits on the card's top-right corner.
        GameObject& o = s.CreateObject("Button Crystal " + std::to_string(i + 1), &canvas);
        o.AddComponent<engine::RectTransform>().Place({1, 1}, {-8, -6}, {26, 34});
        UiKit::Picture(o, "crystals/crystal", CrystalManager::colorRed).raycastTarget = false;
        ui.buttonCrystalMarks[static_cast<size_t>(i)] = Mark(s, o, 34, 19, CrystalManager::kRed);
        o.SetActive(false);
        ui.buttonCrystals[static_cast<size_t>(i)] = o;
    }
}
}  // namespace

// The component must exist before any helper runs, and the handle before any button, since the
// callbacks capture it.
CrystalManagerUI& CrystalScreenPiece::Build(engine::Scene& s) {
    GameObject& root = UiKit::ScreenCanvas(s, "Crystal Screen", kScreenOrder);
    auto& ui = root.AddComponent<CrystalManagerUI>();
    Handle<CrystalManagerUI> self = ui;
    engine::Image& panel = UiKit::Panel(s, root, "Crystal Window", UiKit::kCentre, kPanelAt, kPanelSize);
    GameObject& window = panel.gameObject();
    for (int i = 0; i < CrystalManagerUI::kSlots; ++i) BuildBigCrystal(s, window, ui, self, i);
    for (int c = 0; c < 3; ++c) BuildColour(s, window, ui, self, c);
    BuildModels(s, window, ui);
    engine::Button& play = UiKit::TextButton(s, window, "Crystal Play", UiKit::kCentre, {kTextColumn, -320},
                                             {320, kSide}, "", 40, UiKit::kGold, [self] {
                                                 if (self) self->SaveAndPlay();
                                             });
    GameObject& tick = UiKit::Widget(s, play.gameObject(), "Tick", UiKit::kCentre, {0, 4}, {90, 90});
    UiKit::Picture(tick, "campaign/tick", engine::Color::White()).raycastTarget = false;
    ui.playControl = play.gameObject();
    // Takes the root where the calls above take the window, which keeps these crystals independent
    // of the window's visibility.
    BuildButtonCrystals(s, root, ui);
    ui.window = window;
    // Switched off last, once everything in it is wired. The root and its component stay active
    // and can open it again.
    window.SetActive(false);
    return ui;
}

// Independent of the screen above: a pickup in world space, layered from the shadow at 69 through
// the halo at 70 and the gem at 71 to the mark at 72.
engine::GameObject& CrystalScreenPiece::BuildFieldCrystal(engine::Scene& s, engine::Vec3 at, engine::Color color) {
    constexpr int kOrder = 70;  // over every lane's characters
    GameObject& root = s.CreateObject("Crystal Pickup");
    root.transform().SetPosition(at);
    auto& crystal = root.AddComponent<CrystalObject>();
    engine::SpriteRenderer& gem =
        FieldParts::Picture(root, "Crystal", "crystals/crystal", {0, 0.1f, 0}, kOrder + 1, {0.45f, 0.45f});
    gem.color = color;
    // A negative index means the colour isn't one of the manager's own; the crystal is then built
    // without a mark, since there is no sprite to look up.
    const int colour = CrystalManager::ColourIndex(color);
    // A child of the gem, which is scaled to 0.45, so the mark's 0.55 comes out at about 0.25 on
    // the field and its offset of -0.19 at about -0.09.
    if (colour >= 0)  // its colour's mark on its front facet, in the gem's own scale
        FieldParts::Picture(gem.gameObject(), "Mark", CrystalManager::kMarkSprites[colour], {0, -0.19f, 0}, kOrder + 2,
                            {0.55f, 0.55f});
    FieldParts::Picture(root, "Shadow", "field/meat_shadow", {0, -0.28f, 0}, kOrder - 1, {1.2f, 1});
    FieldParts::Picture(root, "Halo", "crystals/sparkle", {0, 0.1f, 0}, kOrder, {0.6f, 0.6f});
    engine::ParticleSystem& sparks = FieldParts::Effect(root, "Sparks", {0, 0.1f, 0});
    sparks.playOnAwake = true;
    // At 0.7 seconds of average life, about four sparks are in sight: a faint glitter, not a
    // shower.
    sparks.rateOverTime = 6;
    sparks.startLifetime = {0.5f, 0.9f};
    sparks.startSpeed = {0.2f, 0.5f};
    sparks.startSize = {0.06f, 0.12f};
    // Halfway to white, so the sparks take on the crystal's colour but stand out against it; pure
    // red becomes a light pink.
    sparks.startColor = engine::Mathf::Lerp(color, engine::Color::White(), 0.5f);
    sparks.shape.kind = engine::ParticleShape::Kind::Circle;
    sparks.shape.radius = 0.25f;
    sparks.colorOverLifetime = engine::Gradient::Between(engine::Color::White(), engine::Color(1, 1, 1, 0));
    sparks.sprite = engine::Sprites::Find("field/meat_sparkle");
    // Centred on the root with a radius of 0.4, so it takes in the gem and the ground just below
    // it.
    root.AddComponent<engine::CircleCollider>(0.4f);
    crystal.crystalPickup = engine::AudioClips::Get("crystalPickup");
    return root;
}

}  // namespace kivalor
