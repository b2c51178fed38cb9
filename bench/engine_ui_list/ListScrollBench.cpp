// One frame of a 5,000-row recycling list being scrolled (input-free: the content moves 12
// units a frame), laid out, updated and drawn offscreen, beside a baseline frame that draws
// the same number of rows as plain UI objects over the same backdrop; and the list's frame
// without drawing, its own cost. Also counts the heap allocations of an idle
// list frame against the baseline frame (the list's own share should be none).
#include <benchmark/benchmark.h>

#include "support/BenchRatio.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/scroll/RecyclingListView.h"

#include "support/AllocationCounter.h"

using bench::allocations;

namespace {

using namespace engine;
using namespace engine::ui;

constexpr int kRows = 5000;
constexpr float kRowHeight = 48;
constexpr int kWidth = 540, kHeight = 960;
constexpr double kDt = 1.0 / 60.0;

class BenchCell : public ListViewCell {
public:
    std::string typeName() const override { return "BenchCell"; }
};

// A row as the list and the baseline both draw it: a tinted bar with a label.
GameObject& MakeRow(GameObject* parent, const std::string& name) {
    GameObject& row = CreateUiObject(name, parent);
    row.AddComponent<ui::Image>();
    GameObject& label = CreateUiObject("Label", &row);
    Rt(label).StretchToParent(16, 4, 16, 4);
    auto& text = label.AddComponent<Text>();
    text.setFontSize(22);
    text.setAlignment(TextAnchor::MiddleLeft);
    text.raycastTarget = false;
    return row;
}

void Fill(GameObject& row, int i) {
    row.GetComponent<ui::Image>()->setColor(i % 2 ? Color::FromBytes(255, 236, 200)
                                                  : Color::FromBytes(200, 230, 255));
    row.Find("Label")->GetComponent<Text>()->setText("Listing " + std::to_string(i));
}

class Rows : public IListViewDataSource {
public:
    explicit Rows(BenchCell& cell) : cell_(cell) {}
    int GetNumberOfCells(RecyclingListView&) override { return kRows; }
    float GetCellViewSize(RecyclingListView&, int) override { return kRowHeight; }
    ListViewCell* GetCellView(RecyclingListView& view, int i, int) override {
        BenchCell& cell = view.GetCellView(cell_);
        Fill(cell.gameObject(), i);
        return &cell;
    }

private:
    BenchCell& cell_;
};

// A headless UI drawing into an offscreen renderer every frame (or not drawing at all).
struct Stage {
    explicit Stage(bool draw = true) {
        test.engine();
        ui = &UiSystem::Current();
        if (draw) {
            renderer = Renderer::Create(
                {.logicalWidth = kWidth, .logicalHeight = kHeight, .headless = true});
            ui->SetRenderer(renderer.get());
            test.engine().AddHook(
                FramePhase::Render, [this] { renderer->BeginFrame(Color::Black()); }, -1000);
        } else {
            ui->SetScreenSize(Vec2{kWidth, kHeight});
        }
        canvas = &CreateUiObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    ~Stage() { ui->SetRenderer(nullptr); }

    TestEngine test;
    std::unique_ptr<Renderer> renderer;
    UiSystem* ui = nullptr;
    GameObject* canvas = nullptr;
};

struct ListStage : Stage {
    explicit ListStage(bool draw = true) : Stage(draw) {
        GameObject& view = CreateUiObject("Scroll", canvas);
        Rt(view).StretchToParent();
        view.AddComponent<ui::Image>().setColor(Color::FromBytes(230, 230, 230));
        view.AddComponent<RectMask>();
        scroll = &view.AddComponent<ScrollRect>();
        scroll->horizontal = false;
        GameObject& content = CreateUiObject("Content", &view);
        scroll->setContent(&Rt(content));
        GameObject& t = MakeRow(canvas, "Template");
        t.SetActive(false);
        source = std::make_unique<Rows>(t.AddComponent<BenchCell>());
        list = &view.AddComponent<RecyclingListView>();
        list->setDataSource(source.get());
        test.Frame();
        list->ReloadData();
        test.Frames(3, kDt);
    }

    ScrollRect* scroll = nullptr;
    RecyclingListView* list = nullptr;
    std::unique_ptr<Rows> source;
};

// As many plain rows as the list shows at once.
struct BaselineStage : Stage {
    explicit BaselineStage(int rows) {
        // The same backdrop the scroll view has.
        GameObject& back = CreateUiObject("Back", canvas);
        Rt(back).StretchToParent();
        back.AddComponent<ui::Image>().setColor(Color::FromBytes(230, 230, 230));
        for (int i = 0; i < rows; ++i) {
            GameObject& row = MakeRow(&back, "Row" + std::to_string(i));
            RectTransform& rt = Rt(row);
            rt.SetAnchors({0, 1}, {1, 1});
            rt.setPivot({0.5f, 1});
            rt.setSizeDelta({0, kRowHeight});
            rt.setAnchoredPosition({0, -kRowHeight * float(i)});
            Fill(row, i);
        }
        test.Frames(3, kDt);
    }
};

int visibleRows = 0;
double listIdleAllocations = -1, baselineAllocations = -1;
double listLogicAllocations = -1, emptyLogicAllocations = -1;

long CountFrames(Stage& stage, int frames) {
    long before = allocations.load();
    stage.test.Frames(frames, kDt);
    return allocations.load() - before;
}

// Without drawing: what the list and scroll view add to an idle frame of the engine.
void MeasureIdleLogic() {
    {
        Stage empty(false);
        empty.test.Frames(3, kDt);
        emptyLogicAllocations = static_cast<double>(CountFrames(empty, 20)) / 20;
    }
    ListStage list(false);
    listLogicAllocations = static_cast<double>(CountFrames(list, 20)) / 20;
}

void BM_ScrollingListFrame(benchmark::State& state) {
    if (listLogicAllocations < 0) MeasureIdleLogic();
    ListStage stage;
    visibleRows = stage.list->activeCellCount();
    listIdleAllocations = static_cast<double>(CountFrames(stage, 20)) / 20;
    float position = 0;
    for (auto _ : state) {
        position += 12;
        if (position > stage.list->scrollSize()) position = 0;
        stage.list->setScrollPosition(position);
        stage.test.Frame(kDt);
    }
    state.counters["cells"] = stage.list->activeCellCount() + stage.list->pooledCellCount();
    state.counters["drawn"] = stage.ui->lastDrawnGraphics();
}

// The list's own work while scrolling (layout, scroll view, recycling), nothing drawn.
void BM_ScrollingListLogicOnly(benchmark::State& state) {
    ListStage stage(false);
    float position = 0;
    for (auto _ : state) {
        position += 12;
        if (position > stage.list->scrollSize()) position = 0;
        stage.list->setScrollPosition(position);
        stage.test.Frame(kDt);
    }
}

void BM_BaselineRowsFrame(benchmark::State& state) {
    BaselineStage stage(visibleRows > 0 ? visibleRows : 22);
    baselineAllocations = static_cast<double>(CountFrames(stage, 20)) / 20;
    for (auto _ : state)
        stage.test.Frame(kDt);
    state.counters["drawn"] = stage.ui->lastDrawnGraphics();
}

BENCHMARK(BM_ScrollingListFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollingListLogicOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselineRowsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RunWithRatio({"ScrollingListFrame", "Baseline", "scrolling list/baseline", "within 2"});
    std::printf("rows in view: %d\n", visibleRows);
    if (listIdleAllocations >= 0 && baselineAllocations >= 0) {
        std::printf("allocations per drawn frame: idle list %.1f, baseline rows %.1f\n",
                    listIdleAllocations, baselineAllocations);
        std::printf(
            "allocations per idle frame without drawing: list %.1f, empty canvas %.1f "
            "(aim: equal)\n",
            listLogicAllocations, emptyLogicAllocations);
    }
    benchmark::Shutdown();
    return 0;
}
