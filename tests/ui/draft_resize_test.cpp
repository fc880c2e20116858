// The champion-select step resized across every width at which it changes its arrangement, one
// point at a time and both ways, in both languages and at two heights: no Qt warning on the way
// (a layout that lays itself out again inside its own pass prints a polish loop).
#include "build_samples.h"
#include "draft_samples.h"
#include "ui/frame_fixture.h"

#include "settings/app_settings.h"
#include "support/qt_warnings.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tovlin::ui {
namespace {

view::Row row(std::int64_t id, const char* name) {
    view::Row r;
    r.id = id;
    r.name = name;
    r.detail = "from your pick list \u00b7 Mid \u00b7 52.0% \u00b7 9% pick rate";
    r.rate = "52.0%";
    r.tone = "positive";
    r.pick = "9% pick rate";
    r.winRate = 0.52;
    r.pickRate = 0.09;
    return r;
}

using test::sampleSeat;

// The player's pick turn with a build to apply: the wide body, its build column from the widest
// class on, the build title under the columns below it.
view::Draft pickTurn() {
    view::Draft d;
    d.title = "You're picking \u00b7 Mid";
    d.side = "Blue side \u00b7 your team picks first";
    d.pickTurn = true;
    d.ours.title = "Your team";
    d.ours.slots = {sampleSeat(1, "Aatrox", false, std::nullopt), sampleSeat(2, "Lee Sin", false, std::nullopt),
                    sampleSeat(3, "Ahri", true, 3), sampleSeat(4, "Kai'Sa", false, 4), sampleSeat(5, "Zyra", false, 5)};
    d.ours.hints = std::vector<std::string>{"No tank or frontline"};
    d.theirs.title = "Enemy team";
    d.theirs.slots = {sampleSeat(6, "Garen", false, std::nullopt), sampleSeat(7, "Lillia", false, std::nullopt),
                      sampleSeat(8, "Not picked yet", false, 6)};
    d.pick.title = "Your pick \u00b7 Mid";
    d.pick.status = {"Selected in the client: Ahri. One click locks it in.", view::Tint::lumen, {}, {}};
    d.pick.clickable = true;
    d.pick.selected = 103;
    d.pick.rows = {row(103, "Ahri"), row(61, "Orianna"), row(4, "Twisted Fate")};
    view::Editor search;
    search.placeholder = "Search champions\u2026";
    search.label = "Search";
    d.pick.search = search;
    d.meta.title = "Strong right now";
    d.meta.lane = "mid";
    for (int i = 0; i < 8; ++i) d.meta.rows.push_back(row(500 + i, "Annie"));
    d.build = test::sampleBuild();
    d.build->caption = {"Mid", "selected"};
    for (const char* level : {"W", "E", "Q", "Q", "W", "R", "Q", "W", "Q", "W", "R", "W", "E", "E", "R", "E", "E"})
        d.build->levels.push_back(level);
    d.apply = test::sampleApply("idle");
    return d;
}

class DraftResize : public FrameFixture {
protected:
    void showDraft() {
        view::ViewState state = shell::viewState(*model);
        state.shell.client = true;
        state.shell.step = "draft";
        state.shell.noData.reset();
        state.lobby.reset();
        state.home.reset();
        state.draft = draft;
        show(state);
    }
    // The window sized so the panel is `width` wide (the rail comes and goes with the window's
    // width), the step kept as it is; then a frame and the timers of the frame after it.
    void panelWidth(int width) {
        windowWidth(width + m_rail);
        QQuickItem* panel = item("panelView");
        ASSERT_TRUE(panel);
        if (panel->width() != width) {
            m_rail = static_cast<int>(loaded.window->width() - panel->width());
            windowWidth(width + m_rail);
        }
        ASSERT_EQ(panel->width(), width);
        (void)loaded.window->grabWindow();
        QTest::qWait(20);
        (void)loaded.window->grabWindow();
    }
    void windowWidth(int width) {
        loaded.window->setWidth(width);
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.window->contentItem()->width() == width; }));
    }

    view::Draft draft = pickTurn();
    int m_rail = 64;
};

// The panel's widths where the step changes: narrow to the middle class, the pick rows' wide
// form, the widest class (the build column) and the widest draft columns. Each is crossed one
// point at a time, down and back up, with the step opened on its wider side.
TEST_F(DraftResize, CrossingItsWidthsPrintsNoWarning) {
    const std::vector<int> boundaries{1036, 1280, 1856, 2236};
    for (const Lang lang : {Lang::en, Lang::hu}) {
        model->settings().setLang(lang);
        for (const int height : {900, 1080}) {
            loaded.window->setHeight(height);
            for (const int boundary : boundaries) {
                // Opened afresh on the boundary's wider side, as a window already that wide opens
                // it, the build arriving after the step.
                update();
                ASSERT_TRUE(QTest::qWaitFor([&] { return !item("draftStep"); }, 2000));
                panelWidth(boundary);
                if (HasFatalFailure()) return;
                const std::optional<view::Build> build = std::exchange(draft.build, std::nullopt);
                showDraft();
                draft.build = build;
                showDraft();
                for (const int width : {boundary, boundary - 1, boundary + 1, boundary - 1, boundary - 2, boundary, boundary + 1}) {
                    panelWidth(width);
                    if (HasFatalFailure()) return;
                    for (const QString& warning : tovlin::test::takeQtWarnings())
                        ADD_FAILURE() << (lang == Lang::hu ? "hu " : "en ") << "panel " << width << "×" << height
                                      << ": " << warning.toStdString();
                }
            }
        }
    }
}

}  // namespace
}  // namespace tovlin::ui
