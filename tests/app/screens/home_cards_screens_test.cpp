// The home step's coach and pick-list cards once the player has an overview with a focus and
// pick lists in some lanes.
#include "scene_shots.h"
#include "layout_check.h"
#include "shown_items.h"

#include "coach/overview.h"
#include "model/client_connection.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "foundation/app_identifier.h"
#include "settings/app_settings.h"
#include "settings/defaults_store.h"
#include "model/coach_seam.h"

#include <QFont>
#include <QQuickItem>
#include <QTest>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <vector>

namespace tovlin::app {
namespace {

using preview::Scene;
using Area = records::Rating::Area;
using Kind = coach::Pattern::Kind;

bool atHome(const model::TovlinModel& m) {
    return m.connection().running() && m.gameflow().phase() == QStringLiteral("None");
}

coach::Pattern pattern(Kind kind, Area area, int hits, int games, bool few = false) {
    coach::Pattern p;
    p.kind = kind;
    p.area = area;
    for (int i = 0; i < games; ++i) p.games.push_back(7000 + i);
    for (int i = 0; i < hits; ++i) p.hits.push_back(7000 + i);
    p.few = few;
    return p;
}

// An overview focused on `focus` with `patterns`.
coach::Overview overview(Area focus, std::vector<coach::Pattern> patterns) {
    coach::Overview o;
    o.account = QStringLiteral("Jatekos#EUNE");
    o.position = QStringLiteral("mid");
    for (int i = 0; i < 15; ++i) o.games.push_back(7000 + i);
    o.patterns = std::move(patterns);
    o.focus = focus;
    return o;
}

// The coach card names the focus in the heading font with the first pattern of its area that
// is neither a strength nor few ("pattern: … · hits/games"), or the area alone when it has
// none; the pick-list card gives the hint, then one line per lane with a list, in lane order
// (an empty list gets none): the lane's name in a 64-wide frame, then the 32-pt icons.
TEST_F(Scenes, TheHomeCardsWithAFocusAndPickLists) {
    struct Case {
        Lang lang;
        std::vector<coach::Pattern> patterns;
        const char* area;
        const char* line;  // nullptr: no pattern line
        const char* picture;
    };
    const std::vector<Case> cases{
        {Lang::en,
         {pattern(Kind::strength, Area::laning, 9, 15), pattern(Kind::matchup, Area::laning, 3, 4, true),
          pattern(Kind::earlyGanked, Area::laning, 4, 15), pattern(Kind::csDrop, Area::laning, 6, 15)},
         "Laning", "pattern: Early deaths to ganks · 4/15", "home-focus-picks"},
        {Lang::hu, {pattern(Kind::earlyGanked, Area::laning, 4, 15)}, "Lane-szakasz", "a minta: Korai halálok gankből · 4/15",
         "home-focus-picks-hu"},
        {Lang::en, {pattern(Kind::strength, Area::laning, 9, 15)}, "Laning", nullptr, nullptr},
    };
    const QSize size(1366, 768);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture ? c.picture : "strength only");
        serveCapturedChampions();  // the champions' names
        serveCapturedGameFiles();  // in both languages
        // The model starts in the language, as a player's stored choice has it.
        auto stored = settings::DefaultsStore::open(applicationIdentifier(), dir.file(QStringLiteral("settings")));
        ASSERT_TRUE(stored);
        ASSERT_FALSE(stored->set(QStringLiteral("language"), plist::Value(QString::fromLatin1(c.lang == Lang::hu ? "hu" : "en"))));
        const QImage picture = shoot(Scene::home, atHome, size, [&c](model::TovlinModel& m) {
            m.settings().setPickLists({{QStringLiteral("mid"), {103, 238, 99}},
                                       {QStringLiteral("top"), {157}},
                                       {QStringLiteral("jungle"), {}},
                                       {QStringLiteral("adc"), {222, 145, 21, 51, 202}}});
            model::test::CoachSeam::overviews(m.coach()).set({overview(Area::laning, c.patterns)});
        });
        ASSERT_TRUE(loaded.window);
        QQuickItem* root = loaded.window->contentItem();
        QQuickItem* coachCard = shownItem(root, QStringLiteral("coachCard"));
        QQuickItem* picksCard = shownItem(root, QStringLiteral("picksCard"));
        ASSERT_TRUE(coachCard && picksCard);
        const QStringList coachTexts = shownTexts(coachCard).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_GE(coachTexts.size(), 3);
        EXPECT_EQ(coachTexts.at(1), QString::fromUtf8(c.area)) << "the area after the title";
        if (c.line) {
            EXPECT_EQ(coachTexts.at(2), QString::fromUtf8(c.line));
            const QQuickItem* line = shownItem(coachCard, QStringLiteral("coachPattern"));
            ASSERT_TRUE(line);
            EXPECT_EQ(line->property("font").value<QFont>().pixelSize(), 12) << "the caption face";
        } else {
            EXPECT_FALSE(shownTexts(coachCard).contains(QStringLiteral("pattern:")));
        }
        EXPECT_FALSE(shownTexts(coachCard).contains(QStringLiteral("After the first overview")));

        // The lanes with a list, in lane order, each 64 + 8 then its icons.
        std::vector<QQuickItem*> lines;
        for (const char* lane : {"top", "jungle", "mid", "adc", "support"}) {
            QQuickItem* line = shownItem(picksCard, QStringLiteral("picksLane.") + QString::fromLatin1(lane));
            if (line) lines.push_back(line);
            EXPECT_EQ(line != nullptr, std::string(lane) == "top" || std::string(lane) == "mid" || std::string(lane) == "adc")
                << lane;
        }
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_LT(lines[0]->y(), lines[1]->y());
        EXPECT_LT(lines[1]->y(), lines[2]->y());
        QList<QQuickItem*> adc = lines[2]->childItems();
        std::vector<QQuickItem*> icons;
        for (QQuickItem* child : adc)
            if (child->isVisible() && child->property("size").isValid()) icons.push_back(child);
        ASSERT_EQ(icons.size(), 5u);
        EXPECT_NEAR(icons.front()->x(), 64 + 8, 0.5);
        for (std::size_t i = 0; i < icons.size(); ++i) {
            EXPECT_NEAR(icons[i]->width(), 32, 0.5);
            if (i > 0) {
                EXPECT_NEAR(icons[i]->x() - icons[i - 1]->x(), 32 + 8, 0.5);
            }
        }
        const QQuickItem* lastIcon = icons.back();
        EXPECT_LE(lastIcon->mapToItem(picksCard, QPointF(lastIcon->width(), 0)).x(), picksCard->width() - 16 + 0.5)
            << "the icons inside the card";
        EXPECT_FALSE(shownTexts(picksCard).contains(QStringLiteral("No pick list yet")));
        const QQuickItem* hint = shownItem(picksCard, QStringLiteral("picksHint"));
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->property("font").value<QFont>().pixelSize(), 12) << "the caption face";
        EXPECT_LT(hint->y(), lines[0]->y()) << "the hint before the lanes";
        if (c.picture) check(QString::fromLatin1(c.picture), picture, size);
        for (const layout::Fault& fault : layout::check(*loaded.window)) ADD_FAILURE() << layout::describe(fault).toStdString();
        TearDown();
    }
}

}  // namespace
}  // namespace tovlin::app
