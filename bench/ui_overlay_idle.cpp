// The overlay's work while a game runs: one pass of the Tab poll (every 30 ms in the hold and
// toggle modes), a layout of the four cards, and one drag movement. The idle share of a core
// is the poll pass's time over 30 ms.
#include "ui/overlay_cards.h"
#include "ui/overlay_controller.h"
#include "ui/x11_game_window.h"

#include "support/fake_clock.h"

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

namespace {

using namespace tovlin;
using namespace tovlin::ui;

class StillPlatform final : public OverlayPlatform {
public:
    bool gameInFront() override { return true; }
    OverlayKeys keys() override { return {}; }
    bool setHotKey(bool) override { return true; }
    std::vector<overlay::Screen> screens() override { return {{{0, 0, 2560, 1440}, {0, 0, 2560, 1400}}}; }
    int primaryScreen() override { return 0; }
    std::optional<overlay::Rect> gameWindow() override { return overlay::Rect{0, 0, 2560, 1440}; }
    bool shown() override { return false; }
    void show(const overlay::WindowFrames&, bool) override {}
    void place(const overlay::WindowFrames&) override {}
    void hide() override {}
    void log(const QString&) override {}
};

void BM_OverlayPollPass(benchmark::State& state) {
    test::FakeClock clock;
    StillPlatform platform;
    OverlayController controller(platform, clock);
    OverlaySituation situation;
    situation.inGame = true;
    situation.hasBuild = true;
    situation.mode = settings::InGameMode::hold;
    controller.update(situation);
    for (auto _ : state) clock.advance(OverlayController::pollEvery);
}
BENCHMARK(BM_OverlayPollPass);

OverlayCards::Store store(overlay::Places& places) {
    return {[&places] { return places; }, [&places](const overlay::Places& p) { places = p; },
            [] { return 1.0; }, [](double) {}, [] { return 0.94; }, [](double) {}, [] {}};
}

void BM_OverlayLayoutOfFourCards(benchmark::State& state) {
    overlay::Places places;
    OverlayCards cards(store(places));
    cards.setLayout(true);
    cards.setShownNames({QStringLiteral("build"), QStringLiteral("enemies"), QStringLiteral("augments"), QStringLiteral("timers")});
    cards.setSize(QStringLiteral("build"), 300, 260);
    cards.setSize(QStringLiteral("enemies"), 280, 220);
    cards.setSize(QStringLiteral("augments"), 260, 240);
    cards.setSize(QStringLiteral("timers"), 260, 180);
    double width = 2560;
    for (auto _ : state) {
        width = width == 2560 ? 2559 : 2560;
        cards.setArea(width, 1400);
        benchmark::DoNotOptimize(cards.unionRect());
    }
}
BENCHMARK(BM_OverlayLayoutOfFourCards);

void BM_OverlayDragMovement(benchmark::State& state) {
    overlay::Places places;
    OverlayCards cards(store(places));
    cards.setLayout(true);
    cards.setShownNames({QStringLiteral("build"), QStringLiteral("enemies"), QStringLiteral("augments"), QStringLiteral("timers")});
    cards.setArea(2560, 1400);
    for (const char* name : {"build", "enemies", "augments", "timers"}) cards.setSize(QString::fromLatin1(name), 280, 200);
    double dx = 0;
    for (auto _ : state) {
        dx = dx > -1500 ? dx - 3 : 0;
        cards.dragMoved(QStringLiteral("build"), dx, dx / 3);
    }
    cards.dragEnded(QStringLiteral("build"));
}
BENCHMARK(BM_OverlayDragMovement);

// One sample of the three key bits on the X display of DISPLAY (skipped without one): the
// real cost of a poll pass.
void BM_OverlayX11KeySample(benchmark::State& state) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        state.SkipWithError("no X display");
        return;
    }
    {
        X11GameWindow x11(connection);
        for (auto _ : state) benchmark::DoNotOptimize(x11.keys());
    }
    xcb_disconnect(connection);
}
BENCHMARK(BM_OverlayX11KeySample);

}  // namespace
