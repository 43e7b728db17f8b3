// A live model on a canvas: its sprites leave the battlefield's drawing and are drawn in the widget,
// placed by the view's scale and origin, sorted by their groups and orders, following their parts
// as they move, and gone when the model is hidden.
#include <algorithm>
#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/RenderSystem.h"
#include "engine/SortingGroup.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextureRegistry.h"
#include "engine/ui/ModelView.h"

namespace uitest {
namespace {

// A 20 × 20 px sprite at 100 px a unit: 0.2 world units, centred on its object.
const Sprite& Dot() {
    static TextureId page = TextureRegistry::Create(32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 255), "dots");
    static Sprite s = Sprite::Create(page, {0, 0, 20, 20}, {0.5f, 0.5f}, 100, "dot");
    return s;
}

struct Drawn {
    DrawItem::Space space;
    float x, y, width;
};

std::vector<Drawn> Items(const DrawList& list) {
    std::vector<Drawn> out;
    for (const DrawItem& item : list.items) {
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
            const DrawVertex& v = list.vertices[item.firstVertex + i];
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
        }
        out.push_back({item.space, (x0 + x1) / 2, (y0 + y1) / 2, x1 - x0});
    }
    return out;
}

TEST_F(UiTest, AModelViewDrawsItsModelsSpritesInTheWidgetInsteadOfTheBattlefield) {
    GameObject* model = nullptr;
    GameObject* front = nullptr;
    Build([&](Scene& s) {
        GameObject& canvas = MakeCanvas(s);
        GameObject& view = MakeWidget(s, canvas, "View", {640, 360}, {200, 200});
        auto& modelView = view.AddComponent<ModelView>();
        modelView.scale = 100;  // one world unit of the model is 100 canvas units (pixels here)
        modelView.origin = {0.5f, 0};
        model = &s.CreateObject("Model", &view);
        auto part = [&](GameObject& parent, const char* name, Vec3 at, int order) -> GameObject& {
            GameObject& o = s.CreateObject(name, &parent);
            o.transform().SetLocalPosition(at);
            o.AddComponent<SpriteRenderer>(&Dot()).sortingOrder = order;
            return o;
        };
        // A group of order 0 holds a part of order 9: the whole group stays under the bare part of 5.
        GameObject& group = s.CreateObject("Group", model);
        group.AddComponent<SortingGroup>().sortingOrder = 0;
        part(group, "Back", {-0.5f, 0.5f, 0}, 9);
        front = &part(*model, "Front", {0.5f, 0.5f, 0}, 5);
        modelView.Adopt();
    });
    auto frame = [&] {
        engine.Render();
        return Items(engine.GetSystem<RenderSystem>()->LastFrame());
    };

    std::vector<Drawn> drawn = frame();
    ASSERT_EQ(drawn.size(), 2u);
    for (const Drawn& d : drawn) EXPECT_EQ(d.space, DrawItem::Space::Screen);
    // The origin at the middle of the widget's bottom edge (640, 260); parts half a unit aside and up.
    EXPECT_NEAR(drawn[0].x, 590, 0.5f);
    EXPECT_NEAR(drawn[0].y, 310, 0.5f);
    EXPECT_NEAR(drawn[0].width, 20, 0.5f);
    EXPECT_NEAR(drawn[1].x, 690, 0.5f);

    // A part moved (as its rig moves it) is drawn where it went; a hidden model draws nothing.
    front->transform().SetLocalPosition({0.5f, 1.0f, 0});
    drawn = frame();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[1].y, 360, 0.5f);
    model->SetActive(false);
    EXPECT_TRUE(frame().empty());
}

}  // namespace
}  // namespace uitest
