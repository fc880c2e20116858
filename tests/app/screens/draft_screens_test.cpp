// The champion-select step of the preview scenes at the panel's three arrangements and its
// states: the ban turn, the pick turn with a hover, a locked pick, the swap notice; and the
// texts it shows against the draft part's.
#include "draft_scenes.h"
#include "layout_check.h"
#include "scene_shots.h"

#include "client/swap.h"
#include "client/team_signals.h"
#include "foundation/json_record.h"
#include "league/build.h"
#include "model/champ_select.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/pick_build.h"
#include "model/static_data_seam.h"
#include "model/tovlin_model.h"
#include "shell/builders/snapshot_assembly.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/log_capture.h"

#include <QColor>
#include <QFile>
#include <QQmlProperty>
#include <QTest>

#include <QQuickItem>
#include <QSignalSpy>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tovlin::app {
namespace {

using preview::Scene;
using namespace std::chrono_literals;

// The draft's scenes with every binding resolved: the engine reports no warning.
class DraftScenes : public Scenes {
protected:
    void TearDown() override {
        for (const std::string& line : logs.startingWith("qml: ")) ADD_FAILURE() << line;
        Scenes::TearDown();
    }
    tovlin::test::LogCapture logs;
};

// The scene with every part of the draft at three panel widths of the wide body: the build
// area from 1856, the third middle block from 2236.
TEST_F(DraftScenes, DraftAtThreeWidths) {
    for (const int width : {1200, 1900, 2300}) {
        SCOPED_TRACE(width);
        const QSize size(width + rail, 900);
        check(QStringLiteral("draft-all-%1").arg(width), shoot(Scene::draftAll, inDraft, size), size);
        TearDown();
    }
}

// A window resized across the build column (1856 panel) and the third middle column (2236)
// and back, then from the wide body to one column: each step draws the draft again (the
// arrangement's parts change while the window's layout is polished).
TEST_F(DraftScenes, DraftResizedAcrossItsArrangements) {
    struct Case {
        Scene scene;
        std::vector<int> widths;  // the window's, the first opens it
    };
    const std::vector<Case> cases = {
        {Scene::draft, {1400, 1920, 2400, 1400}},
        {Scene::draftAll, {1400, 1920, 2400, 1400}},
        {Scene::draftBan, {1400, 1920, 2400, 1400}},
        {Scene::draftMine, {1099, 1036, 1099}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        (void)shoot(c.scene, inDraft, QSize(c.widths.front(), 900));
        ASSERT_TRUE(loaded.window);
        for (std::size_t i = 1; i < c.widths.size(); ++i) {
            const int width = c.widths[i];
            SCOPED_TRACE(width);
            loaded.window->resize(width, 900);
            ASSERT_TRUE(QTest::qWaitFor([this, width] { return loaded.window->contentItem()->width() == width; }, 2000));
            EXPECT_EQ(still().width(), width);
        }
        TearDown();
    }
}

// Under 1036 wide the draft is one column: header, swaps, the pick section, the lists.
TEST_F(DraftScenes, DraftNarrowColumn) {
    const QSize size(1000, 900);
    check(QStringLiteral("draft-narrow"), shoot(Scene::draft, inDraft, size), size);
}

TEST_F(DraftScenes, DraftBanTurn) {
    const QSize size(1900 + rail, 900);
    check(QStringLiteral("draft-ban"), shoot(Scene::draftBan, inDraft, size), size);
}

// The player's pick locked in (the preview's build fails to load for it).
void lockIn(model::TovlinModel& m) {
    m.champSelect().stagePreview([](model::Match& match) { (void)stageLockedPick(match, 61); });
}

// The player's pick locked in on a medium panel: the build area moves into the middle.
TEST_F(DraftScenes, DraftLockedPick) {
    const QSize size(1500 + rail, 900);
    check(QStringLiteral("draft-locked"), shoot(Scene::draft, inDraft, size, lockIn), size);
}

// The pick turn while the session marks no pick action for the player: the wide body still
// shows, its pick section with the turn's list.
TEST_F(DraftScenes, DraftPickTurnWithoutAMarkedPick) {
    const QSize size(1500 + rail, 900);
    const QImage picture = shoot(Scene::draft, inDraft, size, [](model::TovlinModel& m) {
        m.champSelect().stagePreview([](model::Match& match) {
            model::Match::Marks marks = match.marks.get();
            marks.hasPick = false;
            match.marks.set(marks);
        });
    });
    ASSERT_TRUE(loaded.window);
    EXPECT_FALSE(run.services.model->current().marks->hasPick);
    QQuickItem* body = findNamed(loaded.window->contentItem(), QStringLiteral("draftWideBody"));
    ASSERT_TRUE(body && body->isVisible());
    QQuickItem* pick = findNamed(body, QStringLiteral("pickSection"));
    EXPECT_TRUE(pick && pick->isVisible()) << "the turn's list stays";
    check(QStringLiteral("draft-pick-turn-unmarked"), picture, size);
}

// The build area's failure names the pick in its header and offers Retry, which loads the
// pick's build again through the host's checks.
TEST_F(DraftScenes, TheBuildAreasRetryLoadsThePicksBuildAgain) {
    const QSize size(1500 + rail, 900);
    (void)shoot(Scene::draft, inDraft, size, lockIn);
    ASSERT_TRUE(loaded.window);
    model::TovlinModel& m = *run.services.model;
    ASSERT_TRUE(m.current().message->has_value());
    ASSERT_FALSE(m.current().loading.get());
    QQuickItem* area = findNamed(loaded.window->contentItem(), QStringLiteral("draftBuildArea"));
    ASSERT_TRUE(area && area->isVisible());
    QQuickItem* champion = findNamed(area, QStringLiteral("buildChampion"));
    ASSERT_TRUE(champion && champion->isVisible());
    EXPECT_EQ(champion->property("text").toString(), m.staticData().championName(61));
    QQuickItem* retry = findNamed(area, QStringLiteral("loadRetry"));
    ASSERT_TRUE(retry && retry->isVisible());

    QSignalSpy refused(host.get(), &ui::SnapshotHost::refused);
    const QPointF centre = retry->mapToScene(QPointF(retry->width() / 2, retry->height() / 2));
    QTest::mouseClick(loaded.window, Qt::LeftButton, {}, centre.toPoint());
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_TRUE(m.current().buildTask.isRunning() || m.current().loading.get()) << "the build loads again";
}

// The enemy picks first: their first pick moved to the front of the picks, so their seat holds
// pick 1 and the side line says so.
TEST_F(DraftScenes, DraftEnemyFirstPick) {
    const QSize size(1900 + rail, 900);
    const auto enemyFirst = [](model::TovlinModel& m) {
        m.champSelect().stagePreview([](model::Match& match) {
            client::ChampSelectSnapshot session = *match.session.get();
            const auto theirs = [&](const std::vector<client::ChampSelectSnapshot::Action>& group) {
                return std::any_of(group.begin(), group.end(), [&](const auto& a) {
                    return a.isPick() && std::any_of(session.theirTeam.begin(), session.theirTeam.end(),
                                                     [&](const auto& member) { return member.cellId == a.actorCellId; });
                });
            };
            const auto picks = [](const std::vector<client::ChampSelectSnapshot::Action>& group) {
                return std::any_of(group.begin(), group.end(), [](const auto& a) { return a.isPick(); });
            };
            auto& groups = session.actions;
            const auto first = std::find_if(groups.begin(), groups.end(), picks);
            const auto enemy = std::find_if(first, groups.end(), theirs);
            ASSERT_NE(enemy, groups.end());
            std::rotate(first, enemy, enemy + 1);
            match.session.set(session);
        });
    };
    check(QStringLiteral("draft-enemy-first"), shoot(Scene::draft, inDraft, size, enemyFirst), size);
}

// The draft with the pick's build from the OP.GG stand-in (the real Data Dragon files in place of
// the stand-in's small ones): the build area's labelled rows and apply bar in the build column,
// and on a medium panel the build title card with its tick boxes, Apply and the full-build link
// side by side.
class DraftBuildScenes : public DraftScenes {
protected:
    void SetUp() override {
        DraftScenes::SetUp();
        serveCapturedGameFiles();
    }
    // Waits for the pick's build from the stand-in.
    std::function<void(model::TovlinModel&)> withBuild() { return withPickBuild(); }
    // The build title's card on show (a card made only to be measured stands hidden beside it).
    QQuickItem* shownTitleCard() {
        QQuickItem* card = nullptr;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                if (card || !child->isVisible() || child->opacity() == 0) continue;
                if (child->objectName() == QStringLiteral("buildTitleCard")) card = child;
                else visit(child);
            }
        };
        visit(loaded.window->contentItem());
        return card;
    }
};

void collectNamed(QQuickItem* under, const QString& name, std::vector<QQuickItem*>& out);

// The first shown item named `name` under `under`, or null.
QQuickItem* shownNamed(QQuickItem* under, const QString& name) {
    std::vector<QQuickItem*> found;
    collectNamed(under, name, found);
    for (QQuickItem* item : found)
        if (item->isVisible() && item->width() > 0) return item;
    return nullptr;
}

// The rune-page limit under the tick boxes keeps its gaps whatever sizes the window went
// through: a wrapped text keeps no taller height from a narrower window.
TEST_F(DraftBuildScenes, TheRunePageLimitKeepsItsGapsAfterResizes) {
    const auto build = withBuild();
    const auto open = [this, &build](QSize size) {
        (void)shoot(Scene::draftFull, inDraft, size, [&build](model::TovlinModel& m) {
            build(m);
            m.champSelect().stagePreview([](model::Match& match) {
                match.applyState.set(model::ApplyState::of(model::ApplyState::Kind::pagesFull));
                match.pagesFullName.set(QStringLiteral("Ahri Mid"));
            });
        });
    };
    const auto gaps = [this]() -> std::vector<double> {
        QQuickItem* root = loaded.window->contentItem();
        std::vector<double> out;
        QQuickItem* row = shownNamed(root, QStringLiteral("applyRow"));
        QQuickItem* text = shownNamed(root, QStringLiteral("pagesFullText"));
        QQuickItem* overwrite = shownNamed(root, QStringLiteral("overwriteButton"));
        QQuickItem* cancel = shownNamed(root, QStringLiteral("cancelButton"));
        if (!row || !text || !overwrite || !cancel) return out;
        const auto top = [](QQuickItem* item) { return item->mapToScene(QPointF(0, 0)).y(); };
        const auto bottom = [](QQuickItem* item) { return item->mapToScene(QPointF(0, item->height())).y(); };
        // The text's lines, not its item: a stale height would leave room under them.
        const double lines = text->property("contentHeight").toDouble();
        out = {top(text) - bottom(row), top(overwrite) - top(text) - lines, top(cancel) - bottom(overwrite)};
        // The tick boxes as drawn: a row kept taller than its boxes moves them down and away
        // from the text under them.
        std::vector<QQuickItem*> boxes;
        collectNamed(row, QStringLiteral("box"), boxes);
        if (boxes.empty()) return {};
        out.push_back(top(text) - bottom(boxes.front()));
        out.push_back(row->height());
        // At the limit Apply is hidden: the row is as tall as its tick boxes, no taller.
        QQuickItem* checks = shownNamed(row, QStringLiteral("applyChecks"));
        if (!checks) return {};
        out.push_back(row->height() - checks->height());
        return out;
    };
    const auto reached = [this, &gaps] {
        // The scene reaches the limit after its apply.
        EXPECT_TRUE(QTest::qWaitFor([&gaps] { return gaps().size() == 6; }, 10000));
        (void)still();
        return gaps();
    };
    const QSize size(1920, 1080);
    open(size);
    ASSERT_TRUE(loaded.window);
    const std::vector<double> fresh = reached();
    ASSERT_EQ(fresh.size(), 6u) << "the tick row, the limit's text and both buttons show";
    EXPECT_NEAR(fresh[1], 8, 1) << "the text stands the notice's spacing above Overwrite";
    EXPECT_NEAR(fresh[5], 0, 0.5) << "the tick row keeps no room its labels took while they wrapped";
    TearDown();
    // Opened at the window's own first size (1280 x 720, where the locked pick's build area wraps
    // the tick labels), then straight to 1920 x 1080 and on through the sizes a player goes through.
    open({1280, 720});
    ASSERT_TRUE(loaded.window);
    (void)still();
    const QSize walk[] = {{1920, 1080}, {1366, 768}, {1536, 864}, {1920, 1080}, {1200, 760}, {1920, 1080}, {2300, 1000},
                          {1366, 768}, {1100, 800}, {1536, 864}, {1920, 1000}, {1280, 720}, {1920, 1080}};
    for (const QSize& step : walk) {
        SCOPED_TRACE(step.width() * 10000 + step.height());
        // The width first, then the height, as a window system may hand them over.
        loaded.window->resize(step.width(), loaded.window->height());
        (void)QTest::qWaitFor([this, step] { return loaded.window->contentItem()->width() == step.width(); }, 2000);
        (void)still();
        loaded.window->resize(step);
        ASSERT_TRUE(QTest::qWaitFor([this, step] { return loaded.window->contentItem()->size() == QSizeF(step); }, 2000));
        (void)still();
        if (step != size) continue;
        const std::vector<double> again = gaps();
        ASSERT_EQ(again.size(), 6u);
        for (std::size_t i = 0; i < fresh.size(); ++i) EXPECT_NEAR(again[i], fresh[i], 0.5) << "gap " << i;
    }
}

// The full apply row's tick boxes stand centred on Apply's face at the build column's widths
// (560 from a 1856 panel, 600 wider).
TEST_F(DraftBuildScenes, TheTickBoxesStandCentredOnApply) {
    for (const QSize size : {QSize(1920, 1000), QSize(1920, 1080), QSize(2300, 1000)}) {
        SCOPED_TRACE(size.width() * 10000 + size.height());
        (void)shoot(Scene::draftAll, inDraft, QSize(1280, 720), withBuild());
        ASSERT_TRUE(loaded.window);
        // After the sizes a player goes through.
        for (const QSize step : {QSize(1366, 768), QSize(1536, 864), size}) {
            loaded.window->resize(step);
            ASSERT_TRUE(QTest::qWaitFor([this, step] { return loaded.window->contentItem()->size() == QSizeF(step); }, 2000));
            (void)still();
        }
        QQuickItem* row = shownNamed(loaded.window->contentItem(), QStringLiteral("applyRow"));
        ASSERT_TRUE(row);
        QQuickItem* face = shownNamed(row, QStringLiteral("applyPrimary"));
        if (!face) face = shownNamed(row, QStringLiteral("applySecondary"));
        ASSERT_TRUE(face);
        std::vector<QQuickItem*> boxes;
        collectNamed(row, QStringLiteral("box"), boxes);
        ASSERT_FALSE(boxes.empty());
        const auto centre = [](QQuickItem* item) { return item->mapToScene(QPointF(0, item->height() / 2)).y(); };
        for (QQuickItem* box : boxes) EXPECT_NEAR(centre(box), centre(face), 0.5);
        TearDown();
    }
}

// While the pick's build loads: the build column's header, "Loading from OP.GG…" and four
// skeletons of the room level's heights (level 1 for the 951 high panel of a 1000 high window:
// 110, 66, 180, 250).
TEST_F(DraftBuildScenes, DraftBuildAreaWhileTheBuildLoads) {
    const ReducedMotion still;  // the skeletons stand still
    const QSize size(1900 + rail, 1000);
    const QImage picture = shoot(Scene::draftAll, inDraft, size, [this](model::TovlinModel& m) {
        withBuild()(m);
        m.champSelect().stagePreview([](model::Match& match) {
            match.build.set(std::nullopt);
            match.message.set(std::nullopt);
            match.loading.set(true);
        });
    });
    ASSERT_TRUE(loaded.window);
    QQuickItem* column = findNamed(loaded.window->contentItem(), QStringLiteral("draftBuildColumn"));
    ASSERT_TRUE(column && column->isVisible());
    std::vector<double> heights;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* i) {
        if (!i->isVisible()) return;
        if (i->objectName() == QStringLiteral("buildSkeleton")) heights.push_back(i->height());
        for (QQuickItem* child : i->childItems()) visit(child);
    };
    visit(column);
    EXPECT_EQ(heights, (std::vector<double>{110, 66, 180, 250}));
    check(QStringLiteral("draft-build-loading"), picture, size);
}

// States the preview's answers never reach, staged over the full draft: the enemy's signals with
// their based-on note and frontline line, a neutral and a muted lane verdict, the enemy's
// dashed curve apart from ours in the scaling card, and a swap running after the last one failed
// (its rows waiting, the failure line under them).
TEST_F(DraftScenes, TheStatesNoAnswerReaches) {
    const QSize size(2300 + rail, 1000);
    const QImage picture = shoot(Scene::draftAll, inDraft, size, [this](model::TovlinModel& m) {
        // The scene's own staging ends with the synergy notes; these go over what it staged.
        const auto staged = [&m] { return m.current().synergyByLane->count(QStringLiteral("mid")) > 0; };
        for (int i = 0; i < 500 && !staged(); ++i) {
            test::drainEvents();
            clock.advance(20ms);
        }
        ASSERT_TRUE(staged());
        std::vector<int> cells;
        for (const model::StripSlot& seat : m.champSelect().stripSlots().first)
            if (seat.champion > 0) cells.push_back(seat.id);
        std::vector<std::int64_t> theirs;
        for (const model::StripSlot& seat : m.champSelect().stripSlots().second)
            if (seat.champion > 0) theirs.push_back(seat.champion);
        ASSERT_GE(cells.size(), 2U);
        ASSERT_FALSE(theirs.empty());
        m.champSelect().stagePreview([&](model::Match& match) {
            client::TeamSignals ourSignals;
            ourSignals.count = static_cast<std::int64_t>(cells.size());
            ourSignals.magic = 2;
            ourSignals.physical = ourSignals.count - 2;
            ourSignals.crowdControl = ourSignals.count;
            match.ourSignals.set(ourSignals);
            client::TeamSignals signals;
            signals.count = 3;  // fewer than five: the based-on note
            signals.magic = 1;
            signals.physical = 2;
            signals.crowdControl = 1;
            signals.frontline = {theirs.front()};
            match.theirSignals.set(signals);
            match.ourScaling.set(model::Match::Scaling{{2, 0, -2}, {}});
            match.theirScaling.set(model::Match::Scaling{{-2, 0, 2}, {}});
            match.scalingTip.set(client::scalingTip({2, 0, -2}, {-2, 0, 2}));
            std::map<std::int64_t, league::Counter> verdicts;
            verdicts[cells[0]] = league::Counter{134, QStringLiteral("Syndra"), 4120, 2060, 0.5};
            verdicts[cells[1]] = league::Counter{134, QStringLiteral("Syndra"), 640, 352, 0.55};
            match.laneVerdicts.set(std::move(verdicts));
            match.swapFailed.set(true);
            client::Swap running;
            running.id = 7;
            running.state = QStringLiteral("SENT");
            match.swapping.set(running);
        });
    });
    ASSERT_TRUE(loaded.window);
    // The first shown item of the name: the other arrangements' items stand hidden beside.
    const std::function<QQuickItem*(QQuickItem*, const QString&)> shownNamed = [&](QQuickItem* under, const QString& name) -> QQuickItem* {
        if (!under || !under->isVisible() || under->objectName() == QLatin1String("panelPage.leaving")) return nullptr;
        if (under->objectName() == name) return under;
        for (QQuickItem* child : under->childItems())
            if (QQuickItem* found = shownNamed(child, name)) return found;
        return nullptr;
    };
    QQuickItem* root = shownNamed(loaded.window->contentItem(), QStringLiteral("draftWideBody"));
    ASSERT_TRUE(root);
    QQuickItem* enemy = shownNamed(root, QStringLiteral("theirTeam"));
    ASSERT_TRUE(enemy);
    QQuickItem* label = shownNamed(enemy, QStringLiteral("damageLabel"));
    ASSERT_TRUE(label) << "the enemy's signals";
    EXPECT_TRUE(label->property("text").toString().contains(QStringLiteral("based on 3/5"))) << label->property("text").toString().toStdString();
    std::vector<QString> tones;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* i) {
        if (!i->isVisible()) return;
        if (i->objectName() == QStringLiteral("verdictChip")) tones.push_back(i->property("tone").toString());
        for (QQuickItem* child : i->childItems()) visit(child);
    };
    visit(shownNamed(root, QStringLiteral("ourTeam")));
    std::sort(tones.begin(), tones.end());
    EXPECT_EQ(tones, (std::vector<QString>{QStringLiteral("muted"), QStringLiteral("neutral")}));
    ASSERT_TRUE(shownNamed(root, QStringLiteral("swapFailed")));
    QQuickItem* notice = shownNamed(root, QStringLiteral("swapNotice"));
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->property("busy").toBool());
    QQuickItem* accept = shownNamed(notice, QStringLiteral("swapAccept"));
    ASSERT_TRUE(accept);
    EXPECT_FALSE(accept->isEnabled()) << "the rows wait while a swap runs";
    check(QStringLiteral("draft-staged-states"), picture, size);
}

TEST_F(DraftBuildScenes, TheBuildAreaAndTheBuildTitleWithTheirBuild) {
    for (const auto& [name, width] : {std::pair{"draft-build-area", 1900}, std::pair{"draft-build-title", 1280}}) {
        SCOPED_TRACE(name);
        const QSize size(width + rail, 900);
        check(QString::fromLatin1(name), shoot(Scene::draftBan, inDraft, size, withBuild()), size);
        TearDown();
    }
}

// The build title's row band on the narrowest panel that shows it (1036), in both languages: the
// mini build shows, the title and the caption are cut first, and "Full build ›" stays inside the
// card, also with the longer Hungarian texts.
TEST_F(DraftBuildScenes, TheTitlesRowBandKeepsItsLinkInTheCardOnTheNarrowestPanel) {
    const QSize size(1036 + rail, 720);
    (void)shoot(Scene::draft, inDraft, size, withBuild());
    ASSERT_TRUE(loaded.window);
    for (const char* lang : {"en", "hu"}) {
        SCOPED_TRACE(lang);
        EXPECT_EQ(host->command(QStringLiteral("lang"), {{QStringLiteral("lang"), QString::fromLatin1(lang)}}), QString());
        host->apply(shell::viewState(*run.services.model));
        const QImage picture = still();
        QQuickItem* card = shownTitleCard();
        ASSERT_TRUE(card);
        ASSERT_EQ(card->property("band").toString(), QStringLiteral("row"));
        QQuickItem* mini = findNamed(card, QStringLiteral("miniBuild"));
        QQuickItem* link = findNamed(card, QStringLiteral("fullBuildLink"));
        ASSERT_TRUE(mini && link);
        EXPECT_TRUE(mini->isVisible());
        EXPECT_GT(mini->width(), 0);
        EXPECT_LE(link->mapToItem(card, QPointF(link->width(), 0)).x(), card->width() - 14 + 0.5);
        if (std::string(lang) == "hu") check(QStringLiteral("draft-title-row-hu"), picture, size);
    }
}

// The title's row band after a wide window stands as in a window opened at its size: the
// header row counts its caption as it stands now, so the mini build keeps clear of the apply
// controls and the title is cut by the room it has.
TEST_F(DraftBuildScenes, TheTitlesRowBandAfterAWideWindowStandsAsOpenedAtItsSize) {
    // The title's width, and how far the mini build runs into the controls at the row's end.
    const auto header = [&]() -> std::pair<double, double> {
        (void)still();
        QQuickItem* card = shownTitleCard();
        if (!card) return {-1, -1};
        QQuickItem* title = shownNamed(card, QStringLiteral("cardTitle"));
        QQuickItem* mini = shownNamed(card, QStringLiteral("miniBuild"));
        QQuickItem* end = shownNamed(card, QStringLiteral("cardHeaderEnd"));
        if (!title || !mini || !end) return {-1, -1};
        const double overlap = mini->mapToScene(QPointF(mini->width(), 0)).x() - end->mapToScene(QPointF(0, 0)).x();
        return {title->width(), overlap};
    };
    const QSize narrow(1100, 720);
    (void)shoot(Scene::draft, inDraft, narrow, withBuild());
    ASSERT_TRUE(loaded.window);
    const auto fresh = header();
    ASSERT_GT(fresh.first, 0);
    ASSERT_LE(fresh.second, -8);
    TearDown();
    (void)shoot(Scene::draft, inDraft, QSize(1920, 1080), withBuild());
    ASSERT_TRUE(loaded.window);
    for (const QSize size : {narrow, QSize(1280, 720), QSize(1920, 1080), narrow}) {
        SCOPED_TRACE(size.width() * 10000 + size.height());
        loaded.window->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.window->contentItem()->size() == QSizeF(size); }, 2000));
        const auto walked = header();
        // Wide, the card shows a richer band with no mini build.
        if (size.width() > narrow.width() && walked.first < 0) continue;
        ASSERT_GT(walked.first, 0);
        EXPECT_LE(walked.second, -8) << "the mini build clear of the controls";
        if (size == narrow) {
            EXPECT_NEAR(walked.first, fresh.first, 0.5);
        }
    }
}

// The scene whose enemy has picked our lane's likely opponent (Syndra against our Ahri), with the
// pick's build: on a narrow panel the build preview with its compact apply bar and the lane
// opponent's one-line row; on a wide one the matchup block with the pick's bar against him.
TEST_F(DraftBuildScenes, TheLaneOpponentInTheNarrowColumnAndTheMatchupBlock) {
    const auto withOpponent = [this](model::TovlinModel& m) {
        withBuild()(m);
        // On the real clock only: a moved one would age the build into its stale form.
        (void)QTest::qWaitFor(
            [&m] { return m.current().laneOpponent->has_value() && m.current().matchup->has_value(); }, 10000);
        EXPECT_EQ(m.current().laneOpponent.get(), std::optional<std::int64_t>(preview::draftAllEnemyChampion));
    };
    const auto text = [this](const char* name) {
        QQuickItem* found = findNamed(loaded.window->contentItem(), QString::fromLatin1(name));
        return found && found->isVisible() ? found->property("text").toString() : QStringLiteral("(hidden)");
    };
    {
        const QSize size(1000, 1150);
        const QImage picture = shoot(Scene::draftAll, inDraft, size, withOpponent);
        ASSERT_TRUE(loaded.window);
        EXPECT_EQ(text("laneMatchupText"),
                  QStringLiteral("Matchup vs Syndra<b> \u00b7 48.8%</b><font color=\"#b3adc4\"> \u00b7 4,120 games</font>"));
        QQuickItem* preview = findNamed(loaded.window->contentItem(), QStringLiteral("draftBuildPreview"));
        ASSERT_TRUE(preview && preview->isVisible());
        QQuickItem* bar = findNamed(preview, QStringLiteral("applyBar"));
        ASSERT_TRUE(bar && bar->isVisible());
        bool apply = false;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* i) {
            if (i->objectName() == QStringLiteral("applyButton") && i->isVisible()) apply = true;
            for (QQuickItem* child : i->childItems()) visit(child);
        };
        visit(bar);
        EXPECT_TRUE(apply) << "the compact bar has its Apply";
        check(QStringLiteral("draft-lane-opponent-narrow"), picture, size);
        TearDown();
    }
    {
        const QSize size(1900 + rail, 900);
        const QImage picture = shoot(Scene::draftAll, inDraft, size, withOpponent);
        ASSERT_TRUE(loaded.window);
        EXPECT_EQ(text("ownMatchupLine"), QStringLiteral("Ahri's win rate against them \u00b7 4,120 games"));
        EXPECT_EQ(text("opponentHeader"), QStringLiteral("(hidden)")) << "the draft's bar stands for the header";
        check(QStringLiteral("draft-lane-opponent-wide"), picture, size);
        TearDown();
    }
    {
        // At this size the bar's row was once laid out squeezed: both icons keep their size.
        (void)shoot(Scene::draftAll, inDraft, QSize(1920, 900), withOpponent);
        ASSERT_TRUE(loaded.window);
        QQuickItem* bar = findNamed(loaded.window->contentItem(), QStringLiteral("ownMatchupBar"));
        ASSERT_TRUE(bar && bar->isVisible());
        for (const char* name : {"ourIcon", "theirIcon"}) {
            QQuickItem* icon = findNamed(bar, QString::fromLatin1(name));
            ASSERT_TRUE(icon) << name;
            EXPECT_EQ(icon->width(), 40) << name;
            EXPECT_EQ(icon->height(), 40) << name;
        }
        TearDown();
    }
    {
        // The line under the bar stands 4 below it, in a fresh window and after a resize
        // (it was once drawn at the bar's height, the bar through its words).
        const auto lineUnderBar = [this](const char* when) {
            SCOPED_TRACE(when);
            QQuickItem* own = shownNamed(loaded.window->contentItem(), QStringLiteral("ownMatchupBar"));
            ASSERT_TRUE(own);
            QQuickItem* ours = findNamed(own, QStringLiteral("ours"));
            QQuickItem* line = shownNamed(own, QStringLiteral("ownMatchupLine"));
            ASSERT_TRUE(ours && line);
            const qreal barBottom = ours->mapToScene(QPointF(0, ours->height())).y();
            const qreal lineTop = line->mapToScene(QPointF(0, 0)).y();
            EXPECT_NEAR(lineTop - barBottom, 4, 0.5);
            for (const char* name : {"ourIcon", "theirIcon"}) {
                QQuickItem* icon = findNamed(own, QString::fromLatin1(name));
                ASSERT_TRUE(icon) << name;
                EXPECT_LE(icon->mapToScene(QPointF(0, icon->height())).y(), lineTop + 0.5) << name << " above the line";
            }
            EXPECT_LE(line->mapToScene(QPointF(0, line->height())).y(), own->mapToScene(QPointF(0, own->height())).y() + 0.5)
                << "the block holds its line";
            // One line of name, rate, rate, name, apart.
            std::vector<qreal> edges;
            for (const char* name : {"ourName", "ourRate", "theirRate", "theirName"}) {
                QQuickItem* text = findNamed(own, QString::fromLatin1(name));
                ASSERT_TRUE(text) << name;
                EXPECT_FALSE(text->property("truncated").toBool()) << name;
                const qreal left = text->mapToScene(QPointF(0, 0)).x();
                edges.push_back(left);
                edges.push_back(left + std::min(text->width(), text->property("contentWidth").toReal()));
            }
            for (std::size_t i = 1; i < edges.size(); ++i)
                EXPECT_LE(edges[i - 1], edges[i] + 0.5) << "edge " << i << ": " << ::testing::PrintToString(edges);
        };
        (void)shoot(Scene::draftAll, inDraft, QSize(1920, 1080), withOpponent);
        ASSERT_TRUE(loaded.window);
        lineUnderBar("fresh 1920x1080");
        for (const QSize step : {QSize(1366, 768), QSize(1920, 1080), QSize(1920, 1000)}) {
            loaded.window->resize(step);
            ASSERT_TRUE(QTest::qWaitFor([this, step] { return loaded.window->contentItem()->size() == QSizeF(step); }, 2000));
            (void)still();
        }
        lineUnderBar("1366x768, then 1920x1080 and 1920x1000");
        TearDown();
        // The window open before the build and the opponent are in, as the program opens it.
        (void)shoot(Scene::draftAll, inDraft, QSize(1920, 1080));
        ASSERT_TRUE(loaded.window);
        ASSERT_TRUE(fedUntil([this] {
            QQuickItem* line = shownNamed(loaded.window->contentItem(), QStringLiteral("ownMatchupLine"));
            return line && !line->property("text").toString().isEmpty();
        }));
        (void)still();
        lineUnderBar("the bar come into an open window");
        for (const QSize step : {QSize(1366, 768), QSize(1920, 1080)}) {
            loaded.window->resize(step);
            ASSERT_TRUE(QTest::qWaitFor([this, step] { return loaded.window->contentItem()->size() == QSizeF(step); }, 2000));
            (void)still();
            lineUnderBar(step.width() == 1366 ? "then 1366x768 (the block under the pick list)" : "then 1920x1080 again");
        }
        TearDown();
    }
    {
        // The build step beside the draft names him in its matchup: the icon in a red ring,
        // his name over the caption, the pick's rate against him.
        const QSize size(1400 + rail, 1000);
        const QImage picture = shoot(Scene::draftAll, inDraft, size, [&](model::TovlinModel& m) {
            withOpponent(m);
            m.navigation().setManualStep(view::Step::build);
        });
        ASSERT_TRUE(loaded.window);
        QQuickItem* column = findNamed(loaded.window->contentItem(), QStringLiteral("laneMatchup"));
        ASSERT_TRUE(column && column->isVisible());
        QQuickItem* header = findNamed(column, QStringLiteral("opponentHeader"));
        ASSERT_TRUE(header && header->isVisible());
        EXPECT_EQ(findNamed(header, QStringLiteral("matchupOpponent"))->property("text").toString(), QStringLiteral("Syndra"));
        QQuickItem* ring = findNamed(header, QStringLiteral("opponentRing"));
        ASSERT_TRUE(ring);
        EXPECT_EQ(QQmlProperty::read(ring, QStringLiteral("border.color")).value<QColor>().rgb(), qRgb(255, 107, 122));
        QQuickItem* rate = findNamed(column, QStringLiteral("matchupAgainst"));
        ASSERT_TRUE(rate && rate->isVisible());
        EXPECT_TRUE(rate->property("text").toString().contains(QStringLiteral("<b><font color=\"#f3effa\">48.8%</font></b>")))
            << rate->property("text").toString().toStdString();
        EXPECT_FALSE(findNamed(column, QStringLiteral("ownMatchupBar"))->isVisible()) << "the header stands for the bar";
        check(QStringLiteral("build-lane-opponent"), picture, size);
        TearDown();
    }
    {
        // With the enemy's support known and his tips: the bot-lane row under the blocks, its
        // tips opening on a click.
        const QSize size(1400 + rail, 1000);
        const QImage closed = shoot(Scene::draftAll, inDraft, size, [&](model::TovlinModel& m) {
            withOpponent(m);
            m.navigation().setManualStep(view::Step::build);
            m.champSelect().stagePreview([](model::Match& match) {
                match.botOpponent.set(model::Match::BotOpponent{
                    412, QStringLiteral("support"),
                    {QStringLiteral("Stand behind your minions: his hook needs a clear line."),
                     QStringLiteral("Punish him when his lantern is down.")}});
            });
        });
        ASSERT_TRUE(loaded.window);
        (void)closed;
        QQuickItem* column = findNamed(loaded.window->contentItem(), QStringLiteral("laneMatchup"));
        ASSERT_TRUE(column && column->isVisible());
        QQuickItem* row = findNamed(column, QStringLiteral("botOpponentRow"));
        ASSERT_TRUE(row && row->isVisible());
        EXPECT_EQ(text("botOpponentTitle"), QStringLiteral("Enemy support: Thresh"));
        EXPECT_NEAR(row->height(), 32, 0.5);
        QQuickItem* chevron = findNamed(row, QStringLiteral("botTipsChevron"));
        ASSERT_TRUE(chevron && chevron->isVisible());
        ASSERT_TRUE(QMetaObject::invokeMethod(column, "flipBotTips"));
        // A popover beside the row at this room level, else the list under it.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return column->property("botTipsPopover").toBool() || column->property("botTipsOpen").toBool();
        }, 2000));
        check(QStringLiteral("build-bot-lane"), still(), size);
    }
}

// The room a column layout leaves between each two of its shown items beyond its spacing and
// their margins, in the order they stand: one entry a pair, none when they stand as they should.
std::vector<std::string> roomBeyondSpacing(const QQuickItem* layout) {
    std::vector<const QQuickItem*> shown;
    for (const QQuickItem* child : layout->childItems())
        if (child->isVisible() && !child->inherits("QQuickRepeater")) shown.push_back(child);
    std::sort(shown.begin(), shown.end(), [](const QQuickItem* a, const QQuickItem* b) { return a->y() < b->y(); });
    const auto margin = [](const QQuickItem* item, const char* side) {
        for (const QObject* attached : item->children())
            if (attached->inherits("QQuickLayoutAttached")) return attached->property(side).toDouble();
        return 0.0;
    };
    const double spacing = layout->property("spacing").toDouble();
    std::vector<std::string> out;
    for (std::size_t i = 1; i < shown.size(); ++i) {
        const QQuickItem* before = shown[i - 1];
        const double room = shown[i]->y() - (before->y() + before->height()) - margin(before, "bottomMargin") -
                            margin(shown[i], "topMargin");
        if (std::abs(room - spacing) > 0.5)
            out.push_back(std::to_string(std::lround(room)) + " after " + before->objectName().toStdString() + " #" +
                          std::to_string(i - 1));
    }
    return out;
}

void collectNamed(QQuickItem* under, const QString& name, std::vector<QQuickItem*>& out) {
    if (under->objectName() == name) out.push_back(under);
    for (QQuickItem* child : under->childItems()) collectNamed(child, name, out);
}

// Both team cards beside the build column: the title row is as high as its bans, the next
// block stands the card's spacing under it and each seat's row holds its card, opened wide or
// widened into the wide class (the medium class puts the bans on a line of their own).
TEST_F(DraftBuildScenes, TheTeamCardsKeepTheirSpacingUnderTheTitle) {
    struct Case {
        int opened;
        int width;
    };
    for (const Case& c : {Case{2000, 2000}, Case{1400, 2000}, Case{1400, 2400}}) {
        SCOPED_TRACE(std::to_string(c.opened) + " to " + std::to_string(c.width));
        (void)shoot(Scene::draft, inDraft, QSize(c.opened, 1000), withBuild());
        ASSERT_TRUE(loaded.window);
        loaded.window->resize(c.width, 1000);
        ASSERT_TRUE(QTest::qWaitFor([this, &c] { return loaded.window->contentItem()->width() == c.width; }, 2000));
        (void)still();
        std::vector<QQuickItem*> titles;
        collectNamed(loaded.window->contentItem(), QStringLiteral("teamTitleRow"), titles);
        ASSERT_EQ(titles.size(), 2u);
        for (const QQuickItem* title : titles) {
            const QQuickItem* card = title;
            while (card && !card->objectName().endsWith(QLatin1String("Team"))) card = card->parentItem();
            ASSERT_TRUE(card && title->parentItem());
            SCOPED_TRACE(card->objectName().toStdString());
            EXPECT_EQ(title->height(), title->implicitHeight());
            EXPECT_EQ(title->height(), 22);  // the wide class's ban icons
            EXPECT_EQ(title->parentItem()->property("spacing").toDouble(), card->property("spacing").toDouble());
            EXPECT_EQ(roomBeyondSpacing(title->parentItem()), std::vector<std::string>());
            // Each seat's row as high as its card: the rows' own layouts are laid out again too.
            for (const QQuickItem* row : title->parentItem()->childItems()) {
                for (const QQuickItem* seat : row->childItems()) {
                    if (row->isVisible() && seat->objectName().startsWith(QLatin1String("slot."))) {
                        EXPECT_EQ(row->height(), seat->height()) << seat->objectName().toStdString();
                    }
                }
            }
        }
        TearDown();
    }
}

// The build area's core items after the window grew from the narrowest to the widest (the
// compact list to the full one): each entry the list's spacing under the one before.
TEST_F(DraftBuildScenes, TheBuildAreasCoreItemsKeepTheirSpacingAfterAResize) {
    (void)shoot(Scene::draftBan, inDraft, QSize(699, 700), withBuild());
    ASSERT_TRUE(loaded.window);
    loaded.window->resize(2400, 1000);
    ASSERT_TRUE(QTest::qWaitFor([this] { return loaded.window->contentItem()->width() == 2400; }, 2000));
    (void)still();
    QQuickItem* area = findNamed(loaded.window->contentItem(), QStringLiteral("draftBuildArea"));
    ASSERT_TRUE(area && area->isVisible());
    QQuickItem* core = findNamed(area, QStringLiteral("coreEntries"));
    ASSERT_TRUE(core && core->isVisible());
    const QList<QQuickItem*> entries = core->childItems();
    ASSERT_GE(std::count_if(entries.begin(), entries.end(), [](const QQuickItem* e) { return e->isVisible() && !e->inherits("QQuickRepeater"); }), 3);
    EXPECT_EQ(roomBeyondSpacing(core), std::vector<std::string>());
    EXPECT_EQ(roomBeyondSpacing(findNamed(area, QStringLiteral("buildItemsList"))), std::vector<std::string>());
}

// The lobby's build plan card on the tallest panel, with the full runes, the skill grid and the
// full items: every core item, the boots caption and the boots lie one under the other inside
// the card, and nothing in the window overlaps or runs out of its card.
TEST_F(DraftBuildScenes, TheLobbysPlanCardHoldsItsFullItemsOnATallPanel) {
    (void)shoot(Scene::lobbyFull, [](const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("Lobby"); },
                QSize(2400, 1100), withBuild());
    ASSERT_TRUE(loaded.window);
    (void)still();
    QQuickItem* card = findNamed(loaded.window->contentItem(), QStringLiteral("buildPlanCard"));
    ASSERT_TRUE(card && card->isVisible());
    QQuickItem* core = findNamed(card, QStringLiteral("coreEntries"));
    ASSERT_TRUE(core && core->isVisible());
    std::vector<QQuickItem*> stack;
    for (QQuickItem* entry : core->childItems())
        if (entry->isVisible() && !entry->inherits("QQuickRepeater")) stack.push_back(entry);
    ASSERT_GE(stack.size(), 3u);
    for (const char* name : {"bootsCaption", "bootsEntry"}) {
        QQuickItem* found = findNamed(card, QString::fromLatin1(name));
        ASSERT_TRUE(found && found->isVisible()) << name;
        stack.push_back(found);
    }
    const QRectF box = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    double bottom = 0;
    for (QQuickItem* piece : stack) {
        const QRectF at = piece->mapRectToScene(QRectF(0, 0, piece->width(), piece->height()));
        EXPECT_GE(at.top(), bottom - 0.5) << piece->objectName().toStdString();
        EXPECT_LE(at.bottom(), box.bottom() + 0.5) << piece->objectName().toStdString();
        bottom = at.bottom();
    }
    for (const layout::Fault& fault : layout::check(*loaded.window)) ADD_FAILURE() << layout::describe(fault).toStdString();
}

// The lobby's preview of the draft step (no pick: the build column beside the draft column),
// opened wide and narrowed at once: the build area's champion is as high as its text, the header
// holds the caption under it, and the next shown block of the area (the failure) stands below.
TEST_F(DraftScenes, TheBuildAreasHeaderHoldsItsCaptionAfterNarrowing) {
    (void)shoot(Scene::lobbyFull, [](const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("Lobby"); },
                QSize(2400, 1000));
    ASSERT_TRUE(loaded.window);
    ASSERT_EQ(host->command(QStringLiteral("navigate"), {{QStringLiteral("page"), QStringLiteral("live")}}), QString());
    ASSERT_EQ(host->command(QStringLiteral("step"), {{QStringLiteral("step"), QStringLiteral("draft")}}), QString());
    (void)still();
    loaded.window->resize(699, 700);
    ASSERT_TRUE(QTest::qWaitFor([this] { return loaded.window->contentItem()->width() == 699; }, 2000));
    (void)still();
    QQuickItem* column = findNamed(loaded.window->contentItem(), QStringLiteral("draftBuildColumn"));
    ASSERT_TRUE(column && column->isVisible());
    QQuickItem* area = findNamed(column, QStringLiteral("draftBuildArea"));
    ASSERT_TRUE(area);
    QQuickItem* header = findNamed(area, QStringLiteral("buildAreaHeader"));
    QQuickItem* caption = findNamed(area, QStringLiteral("buildCaption"));
    ASSERT_TRUE(header && caption && caption->isVisible());
    const QRectF headerBox = header->mapRectToItem(area, header->boundingRect());
    const QRectF captionBox = caption->mapRectToItem(area, caption->boundingRect());
    std::vector<QQuickItem*> parts;
    collectNamed(caption, QStringLiteral("captionPart"), parts);
    ASSERT_FALSE(parts.empty());
    QQuickItem* champion = findNamed(area, QStringLiteral("buildChampion"));
    ASSERT_TRUE(champion);
    EXPECT_EQ(champion->height(), champion->implicitHeight());
    for (const QQuickItem* part : parts) EXPECT_GE(caption->height(), part->y() + part->height());
    EXPECT_LE(captionBox.bottom(), headerBox.bottom() + 0.5);
    // The first shown block after the header.
    const QList<QQuickItem*> blocks = area->childItems();
    const auto next = std::find_if(blocks.begin(), blocks.end(), [header](const QQuickItem* b) {
        return b != header && b->isVisible() && !b->inherits("QQuickRepeater") && b->y() > header->y();
    });
    ASSERT_NE(next, blocks.end());
    EXPECT_GE((*next)->y(), headerBox.bottom() + area->property("spacing").toDouble() - 0.5)
        << (*next)->objectName().toStdString() << " at " << (*next)->y() << ", the header ends at " << headerBox.bottom();
}

// The countdowns a player can see: the step row's clock and the page's rings, shown, not
// faded out, and inside the window.
int visibleCountdowns(QQuickWindow& window) {
    std::vector<QQuickItem*> found;
    for (const char* name : {"stepClock", "draftRing", "aramRing"})
        collectNamed(window.contentItem(), QString::fromLatin1(name), found);
    const QRectF frame(0, 0, window.width(), window.height());
    int count = 0;
    for (QQuickItem* item : found) {
        bool opaque = true;
        for (QQuickItem* up = item; up; up = up->parentItem()) opaque = opaque && up->opacity() > 0;
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (item->isVisible() && opaque && rect.width() > 0 && rect.intersects(frame)) ++count;
    }
    return count;
}

// The player's pick marked or not, on the staged champion select; marked, an ARAM champion
// handed out to him (Morgana) is his pick.
std::function<void(model::TovlinModel&)> markedPick(bool hasPick) {
    return [hasPick](model::TovlinModel& m) {
        m.champSelect().stagePreview([hasPick](model::Match& match) {
            client::ChampSelectSnapshot session = *match.session.get();
            model::Match::Marks marks = match.marks.get();
            if (hasPick && !match.pick.get()) {
                for (auto& member : session.myTeam)
                    if (member.cellId == session.localPlayerCellId) member.championId = 25;
                marks.myCell = session.localPlayerCellId;
                marks.allyShown = session.championsByCell();
                match.pick.set(session.myLockedPick());
                match.session.set(std::move(session));
            }
            marks.hasPick = hasPick;
            match.marks.set(marks);
        });
    };
}

// Exactly one countdown in every arrangement: the page's ring where the page draws one (the
// wide body, the narrow column, the ARAM page), else the step row's clock (the draft column
// beside the build, in ARAM too).
TEST_F(DraftScenes, ExactlyOneCountdownShowsInEveryArrangement) {
    const auto inSelect = [](const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("ChampSelect"); };
    struct Case {
        const char* what;
        Scene scene;
        QSize size;
        std::optional<bool> hasPick;
        const char* ring;  // the one that shows, or the step clock
    };
    const Case cases[] = {
        {"wide body", Scene::draft, {1500 + rail, 900}, std::nullopt, "draftRing"},
        {"narrow column", Scene::draft, {1000, 900}, std::nullopt, "draftRing"},
        {"draft column beside the build, ban turn", Scene::draftBan, {1500 + rail, 900}, false, "stepClock"},
        {"ARAM beside the build, no pick", Scene::aram, {1099, 800}, false, "stepClock"},
        {"mayhem beside the build, no pick", Scene::mayhem, {1099, 800}, false, "stepClock"},
        {"ARAM with a pick", Scene::aram, {1099, 800}, true, "draftRing"},
        {"ARAM page", Scene::aram, {1300, 900}, std::nullopt, "aramRing"},
        {"ARAM page without a pick", Scene::aram, {1300, 900}, false, "aramRing"},
        // The narrowest window with the ARAM page: its step row is still the full one, so
        // the row's clock gives way to the page's ring without a pick too.
        {"ARAM page at its narrowest, no pick", Scene::aram, {1100, 800}, false, "aramRing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)shoot(c.scene, inSelect, c.size, c.hasPick ? markedPick(*c.hasPick) : std::function<void(model::TovlinModel&)>{});
        ASSERT_TRUE(loaded.window);
        EXPECT_EQ(visibleCountdowns(*loaded.window), 1);
        std::vector<QQuickItem*> named;
        collectNamed(loaded.window->contentItem(), QString::fromLatin1(c.ring), named);
        EXPECT_TRUE(std::any_of(named.begin(), named.end(), [](QQuickItem* item) { return item->isVisible(); }))
            << c.ring;
        TearDown();
    }
}

// The ARAM bench on its own, from a real captured ARAM session at its finalization: the local
// player and four teammates picked, three champions on the bench. That client named the bench
// by ids only (benchChampionIds); the fixture moves them to the bench entries read today.
TEST_F(DraftScenes, AramBenchOfACapturedSession) {
    const QSize size(1300, 900);
    const auto captured = [](model::TovlinModel& m) {
        QFile file(test::sharedDataPath(
            QStringLiteral("captures/lcu-champselect/lcu_champselect_session_aram_finalization_na_2021-10.json")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        json::Json raw = json::Json::parse(file.readAll().toStdString());
        json::Json bench = json::Json::array();
        for (const json::Json& id : raw["benchChampionIds"]) bench.push_back({{"championId", id}});
        ASSERT_EQ(bench.size(), 3u);
        raw["benchChampions"] = bench;
        const auto session = json::decode<client::ChampSelectSnapshot>(raw);
        // The session's champions as the real Data Dragon file names them.
        QFile names(test::sharedDataPath(QStringLiteral("captures/ddragon/ddragon_16.16.1_en_US_champion.json")));
        ASSERT_TRUE(names.open(QIODevice::ReadOnly));
        const json::Json champions = json::Json::parse(names.readAll().toStdString())["data"];
        // After the scene's own load, which would replace them.
        (void)test::spinUntil([&m] { return !model::test::StaticDataSeam::gameLoad(m.staticData()); });
        ASSERT_FALSE(model::test::StaticDataSeam::gameLoad(m.staticData()));
        auto data = std::make_shared<gamedata::GameData>(m.gameData());
        for (const auto& [alias, champion] : champions.items()) {
            const int id = std::stoi(champion["key"].get<std::string>());
            const QString name = QString::fromStdString(champion["name"].get<std::string>());
            data->champions[id] = gamedata::GameData::Champion{QString::fromStdString(alias), name, name, {}, {}};
        }
        model::test::setGameData(m, data);
        m.champSelect().stagePreview([&](model::Match& match) {
            model::Match::Marks marks = match.marks.get();
            marks.myCell = session.localPlayerCellId;
            marks.allyShown = session.championsByCell();
            marks.myTeam = session.withoutNames().myTeam;
            match.marks.set(marks);
            match.session.set(session);
            match.pick.set(session.myLockedPick());
            match.offered.set({});
        });
    };
    const auto inChampSelect = [](const model::TovlinModel& m) {
        return m.gameflow().phase() == QStringLiteral("ChampSelect") && m.current().session->has_value();
    };
    check(QStringLiteral("draft-aram-bench"), shoot(Scene::aram, inChampSelect, size, captured), size);
    EXPECT_EQ(run.services.model->staticData().championName(201), QStringLiteral("Braum"));
}

// The texts the panel shows are the draft part's own, in both languages: the headline, the
// turn state, a seat's caption and a swap's line.
TEST_F(DraftScenes, TheDraftShowsTheTreesTextsInBothLanguages) {
    (void)shoot(Scene::draft, inDraft, {1400 + rail, 900});
    ASSERT_TRUE(loaded.window);
    const auto find = [&](const char* name) { return findNamed(loaded.window->contentItem(), QString::fromLatin1(name)); };
    const auto text = [&](const char* name) {
        QQuickItem* item = find(name);
        return item ? item->property("text").toString().toStdString() : std::string("(none)");
    };
    std::string english;
    for (const char* lang : {"en", "hu"}) {
        SCOPED_TRACE(lang);
        EXPECT_EQ(host->command(QStringLiteral("lang"), {{QStringLiteral("lang"), QString::fromLatin1(lang)}}), QString());
        const view::ViewState state = shell::viewState(*run.services.model);
        host->apply(state);
        (void)loaded.window->grabWindow();
        ASSERT_TRUE(state.draft);
        const view::Draft& draft = *state.draft;
        EXPECT_EQ(text("draftTitle"), draft.title);
        if (english.empty()) english = draft.title;
        else EXPECT_NE(draft.title, english);  // the language did change
        EXPECT_EQ(text("turnStateText"), draft.pick.status.text);
        ASSERT_FALSE(draft.ours.slots.empty());
        ASSERT_FALSE(draft.ours.slots.front().captions.empty());
        EXPECT_EQ(text("slotCaption"), draft.ours.slots.front().captions.front().text);
        ASSERT_TRUE(draft.swaps && !draft.swaps->rows.empty());
        EXPECT_EQ(text("swapText"), draft.swaps->rows.front().text);
        EXPECT_EQ(text("swapAccept"), draft.swaps->accept);
    }
}

// The scaling in both languages: each team column's block holds its title and phase labels
// whole inside the block, beside each other where they fit and the labels under the title where
// not (the Hungarian enemy column of a medium panel); our column shows the scaling tip, and from
// a 2236 panel the scaling card beside the columns shows it.
TEST_F(DraftScenes, TheScalingBlocksAndTheTipInBothLanguages) {
    struct Case {
        QSize size;
        bool card;
    };
    for (const Case c : {Case{{1366, 768}, false}, Case{{1920, 1080}, false}, Case{{2300 + rail, 1000}, true}}) {
        SCOPED_TRACE(c.size.width());
        // Both teams' curves (the stand-in's answers hold too few of theirs) and the tip they give,
        // staged again after a change of language reads the teams anew.
        const auto curves = [](model::TovlinModel& m) {
            m.champSelect().stagePreview([](model::Match& match) {
                match.ourScaling.set(model::Match::Scaling{{1, 0, -1}, {}});
                match.theirScaling.set(model::Match::Scaling{{-1, 0, 1}, {}});
                match.scalingTip.set(client::scalingTip({1, 0, -1}, {-1, 0, 1}));
            });
        };
        (void)shoot(Scene::draftAll, inDraft, c.size, curves);
        ASSERT_TRUE(loaded.window);
        bool stackedSeen = false;
        for (const char* lang : {"en", "hu"}) {
            SCOPED_TRACE(lang);
            EXPECT_EQ(host->command(QStringLiteral("lang"), {{QStringLiteral("lang"), QString::fromLatin1(lang)}}), QString());
            (void)still();
            curves(*run.services.model);
            const view::ViewState state = shell::viewState(*run.services.model);
            host->apply(state);
            (void)still();
            ASSERT_TRUE(state.draft);
            ASSERT_TRUE(state.draft->ours.tip) << "the scene reaches the scaling tip";
            QQuickItem* root = loaded.window->contentItem();
            const auto box = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
            std::vector<QQuickItem*> blocks;
            collectNamed(root, QStringLiteral("scalingBlock"), blocks);
            int shownBlocks = 0;
            for (QQuickItem* block : blocks) {
                if (!block->isVisible() || block->width() <= 0) continue;
                ++shownBlocks;
                QQuickItem* title = shownNamed(block, QStringLiteral("scalingTitle"));
                ASSERT_TRUE(title);
                const QRectF area = box(block);
                EXPECT_LE(box(title).right(), area.right() + 0.5);
                QRectF labels;
                for (int i = 0; i < 3; ++i) {
                    QQuickItem* label = shownNamed(block, QStringLiteral("scalingLabel.%1").arg(i));
                    ASSERT_TRUE(label) << i;
                    const QRectF at = box(label);
                    EXPECT_LE(at.right(), area.right() + 0.5) << "label " << i << " inside its block";
                    EXPECT_GE(at.left(), area.left() - 0.5) << "label " << i;
                    EXPECT_NEAR(label->width(), label->implicitWidth(), 0.5) << "label " << i << " whole";
                    labels = labels.united(at);
                }
                const bool under = labels.top() >= box(title).bottom() - 0.5;
                if (under) {
                    stackedSeen = true;
                } else {
                    EXPECT_GE(labels.left(), box(title).right() + 16 - 0.5) << "title, 6, a spacer of 4 or more, 6, labels";
                }
            }
            EXPECT_EQ(shownBlocks, 2);
            QQuickItem* line = shownNamed(root, QStringLiteral("scalingTipLine"));
            QQuickItem* cardTip = shownNamed(root, QStringLiteral("scalingTip"));
            const std::string tip = *state.draft->ours.tip;
            if (c.card) {
                EXPECT_FALSE(line) << "the card shows the tip, not the column";
                ASSERT_TRUE(cardTip);
                EXPECT_EQ(cardTip->property("text").toString().toStdString(), tip);
            } else {
                EXPECT_FALSE(cardTip);
                ASSERT_TRUE(line);
                EXPECT_EQ(line->property("text").toString().toStdString(), tip);
                QQuickItem* column = line->parentItem();
                while (column && column->objectName() != QLatin1String("ourTeam")) column = column->parentItem();
                ASSERT_TRUE(column) << "in our team's column";
                EXPECT_LE(box(line).right(), box(column).right() + 0.5);
            }
        }
        if (c.size.width() == 1366) {
            EXPECT_TRUE(stackedSeen) << "the Hungarian enemy column stacks its labels";
        }
        TearDown();
    }
}

// Both team cards stand inside the window, in Hungarian, at every width a player resizes
// through, and where they stood in a window opened at that size: no card keeps a width from an
// earlier one.
TEST_F(DraftBuildScenes, TheTeamColumnsStayInTheWindowWhateverSizesCameBefore) {
    const auto placed = [this](const char* lang, QSize size, bool fresh) {
        if (fresh) {
            TearDown();
            (void)shoot(Scene::draftAll, inDraft, size, withBuild());
            EXPECT_EQ(host->command(QStringLiteral("lang"), {{QStringLiteral("lang"), QString::fromLatin1(lang)}}), QString());
            host->apply(shell::viewState(*run.services.model));
        } else {
            loaded.window->resize(size);
            EXPECT_TRUE(QTest::qWaitFor([this, size] { return loaded.window->contentItem()->size() == QSizeF(size); }, 2000));
        }
        (void)still();
        std::vector<QRectF> rects;
        // The draft's own cards, not the frame's team strip of the same names.
        QQuickItem* root = shownNamed(loaded.window->contentItem(), QStringLiteral("draftColumnsRow"));
        if (!root) return rects;
        for (const char* name : {"ourTeam", "theirTeam"}) {
            QQuickItem* card = shownNamed(root, QString::fromLatin1(name));
            if (!card) return rects;
            rects.push_back(card->mapRectToScene(QRectF(0, 0, card->width(), card->height())));
            // The title row's pieces inside their card.
            for (const char* piece : {"teamTitle", "bansLabel"}) {
                QQuickItem* item = shownNamed(card, QString::fromLatin1(piece));
                if (item) rects.push_back(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
            }
        }
        return rects;
    };
    const QSize walk[] = {{1280, 720}, {1920, 1080}, {1366, 768}, {1920, 1080}, {1280, 720}, {1536, 864}, {1366, 768}, {2300, 1000}, {1100, 800}, {1280, 720}};
    for (const char* lang : {"hu", "en"}) {
        SCOPED_TRACE(lang);
        (void)shoot(Scene::draftAll, inDraft, walk[0], withBuild());
        ASSERT_TRUE(loaded.window);
        EXPECT_EQ(host->command(QStringLiteral("lang"), {{QStringLiteral("lang"), QString::fromLatin1(lang)}}), QString());
        host->apply(shell::viewState(*run.services.model));
        std::vector<std::vector<QRectF>> walked;
        for (const QSize& size : walk) walked.push_back(placed(lang, size, false));
        for (std::size_t i = 0; i < std::size(walk); ++i) {
            const QSize size = walk[i];
            SCOPED_TRACE(size.width() * 10000 + size.height());
            const std::vector<QRectF> fresh = placed(lang, size, true);
            ASSERT_FALSE(fresh.empty());
            const auto shown = [](const std::vector<QRectF>& rects) {
                std::vector<std::string> out;
                for (const QRectF& r : rects)
                    out.push_back(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString());
                return out;
            };
            EXPECT_EQ(shown(walked[i]), shown(fresh));
            for (const QRectF& r : walked[i]) EXPECT_LE(r.right(), size.width() + 0.5) << r.x() << "+" << r.width();
        }
        TearDown();
    }
}

}  // namespace
}  // namespace tovlin::app
