// The ARAM step of the preview scenes with the pick's build loaded: its three columns and the
// bench's readable cards at every width of a wide panel.
#include "build_scenes.h"
#include "layout_check.h"
#include "scene_shots.h"

#include "model/gameflow.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace tovlin::app {
namespace {

using preview::Scene;

bool inChampSelect(const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("ChampSelect"); }

QRectF inWindow(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

constexpr int rail = 64;
constexpr double margin = 16;

// The Mayhem champion select with Ahri's build and its apply bar, at the laptop panels and at
// 1856: the team 320 from 16 past the rail, the sections, the build card 500 wide with Apply's
// 160 inside it: beside the sections ending 16 short of the window's right edge from a 1552
// panel (where the sections hold five readable cards beside it), under the sections below it
// (where the sections reach the right edge); the bench's first row of five cards (four in the
// narrowest 1036) of equal widths and heights, each at least 120 wide and padded 12, its name,
// tier, games and win rate uncut, never fewer columns in a wider window; the augments begin
// above the fold of 1280x720 and 1366x768 windows; the figures on one line from a 1302 panel;
// nothing is out of place.
TEST_F(BuildScenes, AramPageKeepsItsColumnsAndReadableBenchCardsAtEveryWidth) {
    struct Case {
        int panel, height;
    };
    const std::vector<Case> cases{{1036, 800},       {1038, 800},       {1216, 720 - 48},
                                  {1302, 768 - 48}, {1472, 864 - 48}, {1551, 900},
                                  {1552, 900},      {1856, 1080 - 48}};
    int fewest = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        (void)shoot(Scene::mayhem, inChampSelect, QSize(c.panel + rail, c.height + 48), loaded());
        ASSERT_TRUE(Scenes::loaded.window);
        QQuickItem* root = Scenes::loaded.window->contentItem();
        const QQuickItem* step = findNamed(root, QStringLiteral("aramStep"));
        const QQuickItem* build = findNamed(root, QStringLiteral("aramBuild"));
        const QQuickItem* team = findNamed(root, QStringLiteral("aramTeam"));
        const QQuickItem* row = findNamed(root, QStringLiteral("applyRow"));
        const QQuickItem* sections = findNamed(root, QStringLiteral("aramSections"));
        const QQuickItem* augments = findNamed(root, QStringLiteral("aramAugments"));
        const QQuickItem* grid = findNamed(root, QStringLiteral("benchGrid"));
        ASSERT_TRUE(step && build && team && row && sections && augments && grid);
        const QRectF card = inWindow(build);
        const bool under = c.panel < 1552;
        EXPECT_NEAR(Scenes::loaded.window->width() - (under ? inWindow(sections) : card).right(), margin, 0.5);
        EXPECT_NEAR(card.width(), 500, 0.5);
        EXPECT_NEAR(inWindow(team).left() - rail, margin, 0.5);
        EXPECT_NEAR(inWindow(team).width(), 320, 0.5);
        EXPECT_LE(inWindow(row).right(), card.right() - 14 + 0.5);
        const QQuickItem* apply = findNamed(const_cast<QQuickItem*>(row), QStringLiteral("applyButton"));
        ASSERT_TRUE(apply);
        EXPECT_NEAR(apply->width(), 160, 0.5);
        EXPECT_LE(inWindow(apply).right(), card.right() - 14 + 0.5);
        EXPECT_NEAR(inWindow(sections).left() - inWindow(team).right(), 14, 0.5);
        if (under) {
            EXPECT_NEAR(card.left(), inWindow(sections).left(), 0.5);
            EXPECT_NEAR(card.top() - inWindow(sections).bottom(), 14, 0.5);
        } else {
            EXPECT_NEAR(card.left() - inWindow(sections).right(), 14, 0.5);
            EXPECT_NEAR(card.top(), inWindow(sections).top(), 0.5);
        }

        const QList<QQuickItem*> cards = grid->childItems();
        std::vector<const QQuickItem*> shown;
        for (const QQuickItem* item : cards)
            if (item->isVisible() && item->objectName().startsWith(QStringLiteral("benched."))) shown.push_back(item);
        const std::size_t columns = static_cast<std::size_t>(grid->property("columns").toInt());
        EXPECT_EQ(columns, c.panel >= 1038 ? 5u : 4u);
        EXPECT_GE(static_cast<int>(columns), fewest) << "a wider window lost a bench column";
        fewest = static_cast<int>(columns);
        ASSERT_GE(shown.size(), columns);
        for (std::size_t i = 0; i < columns; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(inWindow(shown[i]).top(), inWindow(shown[0]).top(), 0.5);
            EXPECT_NEAR(shown[i]->width(), shown[0]->width(), 0.5);
            EXPECT_NEAR(shown[i]->height(), shown[0]->height(), 0.5);
            const QQuickItem* name = findNamed(const_cast<QQuickItem*>(shown[i]), QStringLiteral("benchName"));
            ASSERT_TRUE(name);
            EXPECT_NEAR(inWindow(name).left() - inWindow(shown[i]).left(), 12, 0.5);
            EXPECT_GE(shown[i]->width(), 120 - 0.5);
            const bool hasStats = shown[i]->property("hasStats").toBool();
            for (const char* part : {"benchGames", "benchRate", "benchTier"}) {
                SCOPED_TRACE(part);
                if (!hasStats && part != std::string_view("benchRate")) continue;
                const QQuickItem* text = findNamed(const_cast<QQuickItem*>(shown[i]), QString::fromLatin1(part));
                ASSERT_TRUE(text);
                ASSERT_TRUE(text->isVisible());
                EXPECT_LE(inWindow(text).right(), inWindow(shown[i]).right() - 12 + 0.5);
                if (text->property("truncated").isValid()) {
                    EXPECT_FALSE(text->property("truncated").toBool());
                }
            }
        }
        if (shown.size() > columns) {
            EXPECT_GT(inWindow(shown[columns]).top(), inWindow(shown[0]).bottom());
        }
        if (c.panel == 1216 || c.panel == 1302) {
            EXPECT_LT(inWindow(augments).top(), Scenes::loaded.window->height());
        }
        if (c.panel >= 1302) {
            const QQuickItem* figures = findNamed(root, QStringLiteral("aramFiguresTiles"));
            ASSERT_TRUE(figures && figures->isVisible());
            const QQuickItem* flow = figures->childItems().value(0);
            ASSERT_TRUE(flow);
            std::vector<double> tops;
            for (const QQuickItem* tile : flow->childItems())
                if (tile->isVisible() && !tile->inherits("QQuickRepeater")) tops.push_back(tile->y());
            ASSERT_EQ(tops.size(), 3u);
            EXPECT_EQ(tops[0], tops[2]) << "the three figures on one line";
        }
        for (const layout::Fault& fault : layout::check(*Scenes::loaded.window)) ADD_FAILURE() << layout::describe(fault).toStdString();
        TearDown();
    }
}

// The Hungarian Mayhem step with the pick locked in, resized from the railless widths to the ARAM
// layout and back: the build column's caption parts ("ARAM · lezárva") take their widths without
// a layout loop (any engine warning fails the test) and stand inside the caption, each on one line
// where the caption holds it.
TEST_F(BuildScenes, TheHungarianAramCaptionKeepsItsWidthsAcrossResizes) {
    (void)shoot(Scene::mayhem, inChampSelect, QSize(416, 800), [this](model::TovlinModel& m) {
        loaded()(m);
        m.settings().setLang(Lang::hu);
        (void)waitFor([&m] { return m.current().build->has_value() && m.pickBuild().pickBuildDisplay(); });
    });
    ASSERT_TRUE(Scenes::loaded.window);
    const std::vector<QSize> sizes{{1280, 720}, {416, 800}, {1366, 768}, {600, 800}, {1280, 720}, {416, 800}, {1920, 1080}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(size.width());
        Scenes::loaded.window->resize(size);
        ASSERT_TRUE(fedUntil([&] { return Scenes::loaded.window->contentItem()->size() == QSizeF(size); }));
        (void)still();
        if (size.width() < 1100) continue;
        QQuickItem* root = Scenes::loaded.window->contentItem();
        const QQuickItem* build = findNamed(root, QStringLiteral("aramBuild"));
        ASSERT_TRUE(build);
        const QQuickItem* caption = findNamed(const_cast<QQuickItem*>(build), QStringLiteral("buildCaption"));
        ASSERT_TRUE(caption && caption->isVisible());
        int parts = 0;
        for (const QQuickItem* part : caption->childItems()) {
            if (part->objectName() != QStringLiteral("captionPart")) continue;
            ++parts;
            EXPECT_LE(part->x() + part->width(), caption->width() + 0.5);
            EXPECT_GT(part->width(), 0);
            if (part->property("lineCount").toInt() > 1) {
                EXPECT_NEAR(part->width(), caption->width(), 0.5) << "a part wraps only when the caption is narrower";
            }
        }
        EXPECT_GE(parts, 2) << "ARAM and the locked mark";
    }
}

}  // namespace
}  // namespace tovlin::app
