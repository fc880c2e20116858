// The ARAM step of the preview scenes with the pick's build loaded: the page keeps its margin
// on both sides of the width where the team column goes beside the sections.
#include "build_scenes.h"
#include "layout_check.h"
#include "scene_shots.h"

#include "model/gameflow.h"
#include "model/tovlin_model.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <cmath>

namespace tovlin::app {
namespace {

using preview::Scene;

bool inChampSelect(const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("ChampSelect"); }

QRectF inWindow(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

constexpr int rail = 64;
constexpr double margin = 16;

// The Mayhem champion select with Ahri's build and its apply bar: the build card ends 16 short of
// the window's right edge and the team starts 16 past the rail; the team stays beside the
// sections, and the build stands beside them from the width they leave room for and under
// them just below it; the card holds its apply row and nothing is out of place.
TEST_F(BuildScenes, AramPageKeepsItsMarginAroundTheBuildBoundary) {
    (void)shoot(Scene::mayhem, inChampSelect, QSize(1600 + rail, 900), loaded());
    ASSERT_TRUE(Scenes::loaded.window);
    QQuickItem* step = findNamed(Scenes::loaded.window->contentItem(), QStringLiteral("aramStep"));
    ASSERT_TRUE(step);
    ASSERT_GT(step->property("buildExtra").toDouble(), 0) << "the apply row fits the card's 500 here: no test of the extra";
    // The narrowest panel with the build beside too: the page's padding, the team 320, the
    // build card and two gaps of 14 around what the sections need.
    const int beside = static_cast<int>(std::ceil(2 * margin + 320 + 500 + step->property("buildExtra").toDouble() + 2 * 14 +
                                                  step->property("sectionsNeed").toDouble()));
    TearDown();
    for (const int panel : {beside - 1, beside}) {
        SCOPED_TRACE(panel);
        (void)shoot(Scene::mayhem, inChampSelect, QSize(panel + rail, 900), loaded());
        ASSERT_TRUE(Scenes::loaded.window);
        QQuickItem* root = Scenes::loaded.window->contentItem();
        const QQuickItem* build = findNamed(root, QStringLiteral("aramBuild"));
        const QQuickItem* team = findNamed(root, QStringLiteral("aramTeam"));
        const QQuickItem* row = findNamed(root, QStringLiteral("applyRow"));
        const QQuickItem* sections = findNamed(root, QStringLiteral("aramSections"));
        ASSERT_TRUE(build && team && row && sections);
        const QRectF card = inWindow(build);
        EXPECT_NEAR(Scenes::loaded.window->width() - card.right(), margin, 0.5);
        EXPECT_NEAR(inWindow(team).left() - rail, margin, 0.5);
        EXPECT_LE(inWindow(row).right(), card.right() - 14 + 0.5);
        // The team beside on both sides of the boundary; the build beside from it, under below it.
        EXPECT_LT(inWindow(team).right(), inWindow(sections).left());
        const bool buildBeside = card.left() > inWindow(sections).right();
        EXPECT_EQ(buildBeside, panel >= beside);
        for (const layout::Fault& fault : layout::check(*Scenes::loaded.window)) ADD_FAILURE() << layout::describe(fault).toStdString();
        TearDown();
    }
}

}  // namespace
}  // namespace tovlin::app
