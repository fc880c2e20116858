// The main window of the preview scenes at their steps.
#include "scene_shots.h"

#include "app/preview_staging.h"
#include "model/champ_select.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/tovlin_model.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::app {
namespace {

using preview::Scene;

// The lobby with two chosen positions: one column very narrow, stacked, side by side.
TEST_F(Scenes, LobbyAtThreeWidths) {
    for (const int width : {899, 1200, 1900}) {
        SCOPED_TRACE(width);
        const QSize size(width, 760);
        check(QStringLiteral("lobby-%1").arg(width), shoot(Scene::lobby, [](const model::TovlinModel& m) {
                  return m.gameflow().phase() == QStringLiteral("Lobby");
              }, size), size);
        TearDown();
    }
}

// Narrowed at once from 1400 to under 1100 (the rail goes, the lobby stacks and drops parts in
// the one resize), the lobby lays itself out as it opens at that width.
TEST_F(Scenes, LobbyNarrowedAtOnce) {
    (void)shoot(Scene::lobby, [](const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("Lobby"); },
                QSize(1400, 760));
    ASSERT_TRUE(loaded.window);
    loaded.window->resize(899, 760);
    ASSERT_TRUE(QTest::qWaitFor([this] { return loaded.window->contentItem()->width() == 899; }, 2000));
    check(QStringLiteral("lobby-899"), still(), QSize(899, 760));
}

// The home step's cards stacked on a panel under 1100 wide and side by side from it (the
// window has the rail then, 64 wide).
TEST_F(Scenes, HomeBelowAndAtElevenHundred) {
    for (const int panel : {1099, 1100}) {
        SCOPED_TRACE(panel);
        const QSize size(panel + 64, 760);
        check(QStringLiteral("home-%1").arg(panel), shoot(Scene::home, [](const model::TovlinModel& m) {
                  return m.connection().running() && m.gameflow().phase() == QStringLiteral("None");
              }, size), size);
        TearDown();
    }
}

TEST_F(Scenes, ChampionSelect) {
    check(QStringLiteral("draft"), shoot(Scene::draft, [](const model::TovlinModel& m) {
              return m.gameflow().phase() == QStringLiteral("ChampSelect");
          }));
}

// The ARAM step at 1600 × 1000: the offer phase before a pick (three champions offered, the
// bench waiting), and after the lock-in (the offer gone, the title naming the champion).
TEST_F(Scenes, AramOfferPhaseAndAfterLockIn) {
    const QSize size(1600, 1000);
    const auto inChampSelect = [](const model::TovlinModel& m) {
        return m.gameflow().phase() == QStringLiteral("ChampSelect") && m.current().session->has_value();
    };
    const auto offerPhase = [](bool locked) {
        return [locked](model::TovlinModel& m) {
            m.champSelect().stagePreview([locked](model::Match& match) {
                client::ChampSelectSnapshot session = *match.session.get();
                session.allowSubsetChampionPicks = true;
                if (locked) {
                    for (auto& member : session.myTeam)
                        if (member.cellId == session.localPlayerCellId) member.championId = 20;
                    match.pick.set(session.myLockedPick());
                } else {
                    match.offered.set({20, 31, 62});
                }
                match.session.set(std::move(session));
            });
        };
    };
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        check(locked ? QStringLiteral("aram-locked") : QStringLiteral("aram-offer"),
              shoot(Scene::aram, inChampSelect, size, offerPhase(locked)), size);
        TearDown();
    }
}

// The ARAM champion select on a narrow panel (a 1000-wide window has no rail): no ARAM page
// but the draft column with the build column under it, and the build first once the champion
// handed out is locked in.
TEST_F(Scenes, AramOnANarrowPanel) {
    const QSize size(1000, 900);
    const auto inChampSelect = [](const model::TovlinModel& m) {
        return m.gameflow().phase() == QStringLiteral("ChampSelect") && m.current().session->has_value();
    };
    const auto handedOut = [](model::TovlinModel& m) {
        m.champSelect().stagePreview([](model::Match& match) {
            client::ChampSelectSnapshot session = *match.session.get();
            for (auto& member : session.myTeam)
                if (member.cellId == session.localPlayerCellId) member.championId = 20;
            model::Match::Marks marks = match.marks.get();
            marks.myCell = session.localPlayerCellId;
            marks.allyShown = session.championsByCell();
            match.marks.set(marks);
            match.pick.set(session.myLockedPick());
            match.session.set(std::move(session));
        });
    };
    check(QStringLiteral("aram-narrow"), shoot(Scene::aram, inChampSelect, size), size);
    TearDown();
    check(QStringLiteral("aram-narrow-locked"), shoot(Scene::aram, inChampSelect, size, handedOut), size);
}

// The summary of an ended game whose record the client's history does not hold yet (with
// reduced motion, so the waiting mark stands still).
TEST_F(Scenes, SummaryWaiting) {
    qputenv("TOVLIN_REDUCED_MOTION", "1");
    const auto ended = [](const model::TovlinModel& m) {
        return m.gameflow().phase() == QStringLiteral("EndOfGame") && m.gameflow().gameEnd().has_value();
    };
    check(QStringLiteral("summary-waiting"), shoot(Scene::aftergame, ended, {1200, 760}, [](model::TovlinModel& m) {
              m.gameflow().stageGameEnd(model::GameEnd{1, std::nullopt, std::nullopt});
          }));
    qunsetenv("TOVLIN_REDUCED_MOTION");
}

// A champion select in a mode the panel gives no advice for, at a laptop's size: the panel's
// notice in place of the draft.
TEST_F(Scenes, AnUnsupportedModeShowsItsNotice) {
    const QSize size(1366, 768);
    const auto inChampSelect = [](const model::TovlinModel& m) {
        return m.gameflow().phase() == QStringLiteral("ChampSelect") && m.current().session->has_value();
    };
    check(QStringLiteral("draft-unsupported"), shoot(Scene::draft, inChampSelect, size, [](model::TovlinModel& m) {
              m.champSelect().stagePreview([](model::Match& match) { match.unsupported.set(true); });
          }), size);
}

// The draft on a laptop with the pick's build failed: the failure and its Retry under the
// columns, where no build column stands.
TEST_F(Scenes, AFailedBuildOffersRetryBelowTheBuildColumn) {
    const QSize size(1366, 768);
    const auto inChampSelect = [](const model::TovlinModel& m) {
        return m.gameflow().phase() == QStringLiteral("ChampSelect") && m.current().session->has_value();
    };
    const QImage picture = shoot(Scene::draftError, inChampSelect, size);
    QQuickItem* failure = nullptr;
    const std::function<void(QQuickItem*)> find = [&](QQuickItem* under) {
        for (QQuickItem* child : under->childItems()) {
            if (child->objectName() == QLatin1String("draftBuildFailure") && child->isVisible()) failure = child;
            find(child);
        }
    };
    find(loaded.window->contentItem());
    ASSERT_TRUE(failure) << "the failure stands under the columns";
    check(QStringLiteral("draft-error-1366"), picture, size);
}

TEST_F(Scenes, ReadyCheck) {
    check(QStringLiteral("ready-check"), shoot(Scene::readyCheck, [](const model::TovlinModel& m) {
              return m.gameflow().phase() == QStringLiteral("ReadyCheck") && m.gameflow().readyCheck().has_value();
          }));
}

// The comparison itself: a few stray pixels pass, a changed region does not.
TEST(ScreenCompare, ToleratesHintingButNotAChangedRegion) {
    QImage base(100, 100, QImage::Format_RGB32);
    base.fill(QColor(20, 18, 27));
    QImage hinted = base;
    for (int i = 0; i < 50; ++i) hinted.setPixel(i, i, qRgb(200, 200, 200));  // 0.5 %
    QImage shifted = base;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) shifted.setPixel(x, y, qRgb(185, 166, 255));  // 2 %
    QImage faint = base;
    faint.fill(QColor(40, 38, 47));  // every pixel off by 20
    EXPECT_LE(compare(hinted, base, Tolerance{}).share, Tolerance{}.share);
    EXPECT_GT(compare(shifted, base, Tolerance{}).share, Tolerance{}.share);
    EXPECT_EQ(compare(faint, base, Tolerance{}).share, 0.0);
    EXPECT_FALSE(compare(base.scaled(50, 50), base, Tolerance{}).sameSize);
}

}  // namespace
}  // namespace tovlin::app
