// The interface's cost per frame: 200 labels laid out and written into the draw list, with text
// that stays (the layout is kept) and text that changes every frame (a counter on each label), and
// the layout of one paragraph of dialogue alone. Time per iteration is one frame's worth.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

constexpr int kLabels = 200;
// Label i takes entry i % 8, so the wall mixes plain words, accented letters and one color tag,
// and each text appears 25 times among the 200 labels.
const char* const kTexts[] = {"Dia 12",
                              "Ovos: 3",
                              "<color=#FFCC00FF>Carne</color> 150",
                              "Jogar",
                              "A rainha dragão agradece!",
                              "Próxima onda em 5 s",
                              "Configurações",
                              "Ação"};

// A 1280 × 720 window with one canvas of 200 labels in a 10 × 20 grid.
class LabelWall {
public:
    // The scene is built in full here, so nothing is created inside a timed loop. The raw pointers
    // kept in labels point into that scene and hold only as long as engine lives.
    LabelWall() {
        Log::SetQuiet(true);
        Screen::SetSize(1280, 720);
        ui = &engine.AddSystem<UiSystem>();
        engine.LoadSceneNow(1, "bench", [&](Scene& s) {
            GameObject& canvas = s.CreateObject("canvas");
            canvas.AddComponent<Canvas>().referenceResolution = {840, 630};
            for (int i = 0; i < kLabels; ++i) {
                GameObject& o = s.CreateObject("label " + std::to_string(i), &canvas);
                const int column = i % 10;
                const int row = i / 10;
                // Ten columns 84 apart fill the 840 of the reference width, and twenty rows 31
                // apart take 620 of its 630 height. Label 57, for example, has column 7 and row 5
                // and is placed at (630, 170).
                o.AddComponent<RectTransform>().Place(
                    {0, 0}, {42.0f + 84.0f * static_cast<float>(column), 15.0f + 31.0f * static_cast<float>(row)},
                    {84, 30});
                Label& label = o.AddComponent<Label>();
                label.text = kTexts[i % std::size(kTexts)];
                label.fontSize = 14;
                label.alignment = TextAnchor::MiddleCenter;
                labels.push_back(&label);
            }
        });
    }
    // The list is emptied first so that it holds one frame's items, and the counters read after
    // the loop describe a single frame.
    void Frame() {
        list.Clear();
        ui->AppendDraw(list);
    }
    std::vector<Label*> labels;
    DrawList list;

private:
    Engine engine{Engine::Bare{}};
    UiSystem* ui = nullptr;
};

// A quad is two triangles, hence six vertices: an item of 48 vertices counts as 8 quads.
void Report(benchmark::State& state, const DrawList& list) {
    std::size_t quads = 0;
    for (const DrawItem& item : list.items) quads += item.vertexCount / 6;
    state.counters["items"] = static_cast<double>(list.items.size());
    state.counters["quads"] = static_cast<double>(quads);
    // This counter is scaled by the iteration count and divided by the elapsed time. At 100
    // microseconds per frame, 200 labels give 2,000,000 labels/s.
    state.counters["labels/s"] = benchmark::Counter(kLabels, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Ui_200StaticLabels(benchmark::State& state) {
    LabelWall wall;
    wall.Frame();  // the atlas is baked and every layout made once, outside the timing
    for (auto _ : state) {
        wall.Frame();
        benchmark::DoNotOptimize(wall.list.vertices.data());
    }
    Report(state, wall.list);
}
BENCHMARK(BM_Ui_200StaticLabels);

void BM_Ui_200ChangingLabels(benchmark::State& state) {
    LabelWall wall;
    wall.Frame();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < wall.labels.size(); ++i) {
            // The frame number makes every text differ from the one before, so no layout can be
            // kept: label 0 reads "Dia 12 1", then "Dia 12 2". Building these strings is part of
            // the measured time.
            wall.labels[i]->text = kTexts[i % std::size(kTexts)] + std::string(" ") + std::to_string(frame);
        }
        wall.Frame();
        benchmark::DoNotOptimize(wall.list.vertices.data());
    }
    Report(state, wall.list);
}
BENCHMARK(BM_Ui_200ChangingLabels);

void BM_TextLayout_DialogueParagraph(benchmark::State& state) {
    Log::SetQuiet(true);
    const Font& font = Fonts::Get();
    // Half of the paragraph sits inside a color tag, so the measured work includes markup as well
    // as accented letters and wrapping within the 600 wide rectangle.
    const std::string text =
        "Majestade, os humanos chegaram à floresta! <color=#00000000>Eles trazem cavaleiros, arqueiros e "
        "até um padre. Precisamos de mais ovos, e depressa: a caverna não aguentará outra noite.</color>";
    TextStyle style;
    style.fontSize = 24;
    LaidOutText out;
    for (auto _ : state) {
        TextLayout::Build(font, text, style, Rect{0, 0, 600, 200}, out);
        benchmark::DoNotOptimize(out.glyphs.data());
    }
    // Every iteration lays out the same text in the same rectangle, so the result left by the last
    // one stands for all.
    state.counters["glyphs"] = static_cast<double>(out.glyphs.size());
    state.counters["lines"] = static_cast<double>(out.lines.size());
}
BENCHMARK(BM_TextLayout_DialogueParagraph);

}  // namespace
