// Pictures of the history views on the X display, in their own window fed by the host: the
// matches page narrow and wide, the open game with and without its timeline, the result header
// with more highlights than its card holds, the rating tab
// stacked and side by side, the damage tab, the replay control's states, the season card, the
// progress tab at 4, 5 and 20 games, the LP curve for a day, a week, no points and the apex, and
// the matches page with its recordings (played, unlisted, clips) under the full-folder notice and
// the trash's question over one of them.
#include "app/screens/scene_shots.h"
#include "ui/history_fixture.h"

#include "shell/lp_series.h"
#include "shell/open_game_fixture.h"

#include "model/coach_seam.h"
#include "model/recordings_seam.h"
#include "recording/recording_names.h"
#include "recording/saved_recordings.h"
#include "recording/sidecar.h"
#include "records/rank_points.h"
#include "shell/builders/lp_chart.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cmath>
#include <iterator>

namespace tovlin::ui::test {
namespace {

using tovlin::shell::test::lpSeries;
using tovlin::shell::test::openGameRow;
using tovlin::shell::test::riftDetail;

constexpr double noon = 1772625600.0;  // 2026-03-04 12:00 UTC

class HistoryShots : public HistoryFixture {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "no X display: the test runs under xvfb-run (scripts/setup.sh installs Xvfb)";
        HistoryFixture::SetUp();
        if (HasFatalFailure()) return;
        model->functions.now = [] { return Date::fromUnix(noon); };
        model::test::CoachSeam::dayZone(model->coach()) = QTimeZone::utc();
    }

    void size(int width, int height) {
        window->resize(width, height);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->contentItem()->width() == width; }));
        update();
    }
    // The page of `TheMatchesPageWithItsRecordingsUnderTheFullNotice`.
    void showRecordedMatches() {
        size(1200, 900);
        const QString folder = rig.dir.file(QStringLiteral("recordings"));
        ASSERT_TRUE(QDir().mkpath(folder));
        rig.settings->setRecordFolder(folder);
        rig.settings->setRecordBackupFolder(rig.dir.file(QStringLiteral("backup")));
        rig.settings->setRecordLimitGB(5);
        writeRecording(folder, 1'765'000'000, 42, true, {QStringLiteral("0025"), QStringLiteral("0230")});
        writeRecording(folder, 1'764'900'000, 43, true, {});
        writeRecording(folder, 1'764'000'000, 99, true, {}, 103);
        writeRecording(folder, 1'763'000'000, 98, false, {QStringLiteral("0025"), QStringLiteral("0300")});
        std::vector<client::RecentGame> games{openGameRow(42), openGameRow(43), openGameRow(44)};
        for (std::size_t i = 0; i < games.size(); ++i) {
            games[i].items = {1055, 3006, 6655};
            games[i].played = Date::fromUnix(1'765'000'000 - 100'000.0 * static_cast<double>(i));
        }
        games[1].win = false;
        HistoryFixture::storeGames(games);
        showTab(model::ProfileTab::matches, "matches");
        model->recordings().followRecordingsKey(std::nullopt);
        model->recordings().followRecordingsKey(model->recordings().recordingsKey());
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->recordings().recordingsRead().task().isFinished(); }));
        model::test::RecordingsSeam::recordingsBytes(model->recordings()).set(6'000'000'000);
        update();
        ASSERT_TRUE(item("recordingsFull"));
    }
    // The window, or the part of it under `part`, once nothing moves.
    QImage still(QQuickItem* part = nullptr) {
        // The pointer stays off the charts, whose hover line would follow it.
        QTest::mouseMove(window.get(), QPoint(window->width() - 2, window->height() - 2));
        const QImage last = app::grabAtRest(*window, [this] { feed(); }, std::chrono::seconds(8), std::chrono::milliseconds(50));
        if (!part) return last;
        const QRectF at = part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
        return last.copy(at.toAlignedRect().intersected(last.rect()));
    }
    // A round of the feed, with the LP block set by `showLp` in place of the built one, then
    // what `adjust` changes.
    void feed() {
        QCoreApplication::processEvents();
        view::ViewState state = shell::viewState(*model);
        if (lp && state.profile && state.profile->progress) state.profile->progress->lp = *lp;
        if (adjust && state.profile) adjust(*state.profile);
        host->apply(state);
    }
    void check(const QString& name, const QImage& picture) {
        ASSERT_FALSE(picture.isNull());
        const QString path = tovlin::test::fixturePath(QStringLiteral("../app/screens/pictures/")) + name + QStringLiteral(".png");
        if (qEnvironmentVariable("TOVLIN_WRITE_SCREENS") == QStringLiteral("1")) {
            ASSERT_TRUE(picture.convertToFormat(QImage::Format_RGB32).save(path, "PNG", 9)) << path.toStdString();
            return;
        }
        const QImage stored(path);
        ASSERT_FALSE(stored.isNull()) << path.toStdString() << " is missing: run with TOVLIN_WRITE_SCREENS=1";
        const app::Difference d = app::compare(picture, stored, app::Tolerance{});
        EXPECT_TRUE(d.sameSize) << name.toStdString() << ": " << picture.width() << "x" << picture.height();
        if (d.share > app::Tolerance{}.share) {
            const QString seen = QDir::temp().filePath(name + QStringLiteral("-seen.png"));
            (void)picture.save(seen, "PNG");
            ADD_FAILURE() << name.toStdString() << ": " << d.share * 100 << "% of the pixels differ; seen: "
                          << seen.toStdString();
        }
    }

    void storeGames(int count) {
        std::vector<client::RecentGame> games;
        for (int i = 0; i < count; ++i) {
            client::RecentGame g = openGameRow(500 - i, QStringLiteral("%1/%2/%3").arg(3 + i % 7).arg(1 + i % 4).arg(2 + i % 9),
                                               120 + 9 * i);
            g.win = i % 3 != 1;
            g.queueId = i % 5 == 4 ? 440 : 420;
            g.items = {1055, 3006, 6655};
            g.played = Date::fromUnix(noon - i * 2.5 * 86400);
            g.position = i % 4 == 3 ? QStringLiteral("top") : QStringLiteral("mid");
            games.push_back(g);
        }
        HistoryFixture::storeGames(games);
    }
    void showTab(model::ProfileTab tab, const char* view) {
        model->navigation().showProfileTab(tab);
        showView(view);
    }
    void keepProgress(int count) {
        records::Rating::Progress progress;
        for (int a = 0; a <= static_cast<int>(records::Rating::Area::objectives); ++a) {
            auto& scores = progress.scores[static_cast<records::Rating::Area>(a)];
            for (int i = 0; i < count; ++i) scores.push_back(30 + (i * 17 + a * 11) % 60);
        }
        progress.focus = {{records::Rating::Area::laning, count / 2}, {records::Rating::Area::vision, count / 2}};
        model::MatchesView v = model->matchesPage().view();
        v.progressLane = QStringLiteral("mid");
        v.progress = model::ProgressKept{QStringLiteral("mid"), count, std::move(progress),
                                         {{238, 4, 3, 2.5}, {103, 2, 0, 1.2}}};
        model::test::MatchesPageSeam::view(model->matchesPage()).set(v);
        showTab(model::ProfileTab::progress, "progress");
    }
    // The progress tab with an LP block made from points at these LP-scale values, a day apart.
    void showLp(const std::vector<std::int64_t>& values, bool week) {
        const auto [records, games] = lpSeries(values, noon, (week ? 20 : 1) * 3600.0);
        const QTimeZone zone = QTimeZone::utc();
        lp = shell::lpChart({records, games, std::nullopt, week, Date::fromUnix(noon), zone, Lang::en});
        feed();
    }

    // A recording in `folder`: its sidecar with three marks, its video when `video`, its clips.
    static void writeRecording(const QString& folder, double start, std::int64_t game, bool video,
                               const QStringList& clips, std::optional<std::int64_t> champion = std::nullopt) {
        const QString base = folder + QLatin1Char('/') + recording::fileName(Date::fromUnix(start), game);
        recording::Sidecar sidecar;
        sidecar.gameId = game;
        sidecar.championId = champion;
        sidecar.start = Date::fromUnix(start);
        sidecar.duration = 1795.7;
        sidecar.markers = {{recording::Marker::Kind::kill, 30, 25, std::nullopt},
                           {recording::Marker::Kind::death, 60, 55, std::nullopt},
                           {recording::Marker::Kind::kill, 605, 600, std::nullopt}};
        recording::writeSidecar(base + QStringLiteral(".json"), sidecar);
        const auto touch = [](const QString& path) {
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        };
        if (video) touch(base + QStringLiteral(".mp4"));
        for (const QString& digits : clips) touch(base + QLatin1Char('-') + digits + QStringLiteral(".mp4"));
    }

    std::optional<view::LP> lp;
    std::function<void(view::ProfilePage&)> adjust;
};

TEST_F(HistoryShots, TheMatchesPageNarrowAndWide) {
    size(1200, 900);
    storeGames(8);
    showTab(model::ProfileTab::matches, "matches");
    check(QStringLiteral("history-matches-narrow"), still());
    size(1900, 900);
    openDetail(500, riftDetail());
    check(QStringLiteral("history-matches-wide"), still());
}

// The Rift game with a point a minute over its whole length, ending where the short timeline ends.
records::MatchDetail riftDetailByMinute() {
    records::MatchDetail d = riftDetail();
    const int diffs[] = {0,   40,  -60,  120,  260,  420, 380, 310, 180, 60,   -250, -420, -380,
                         -150, 120, 380, 640, 900, 760, 1100, 1450, 1320, 980, 700, 520, 300};
    d.gold.clear();
    for (int minute = 0; minute < static_cast<int>(std::size(diffs)); ++minute) d.gold.push_back({minute, diffs[minute]});
    return d;
}

TEST_F(HistoryShots, TheOpenGameWithAndWithoutItsTimeline) {
    size(1200, 1600);
    // Five earlier mid games for the median, and a rank that rose by 18 LP in the game.
    storeGames(8);
    client::Profile profile = *model->gameflow().profile();
    profile.rank = client::Profile::Rank{QStringLiteral("GOLD"), QStringLiteral("II"), 58, 30, 27};
    model::test::profileOf(*model).set(profile);
    showTab(model::ProfileTab::matches, "matches");
    model::test::gameEndOf(*model).set(
        model::GameEnd{500, 420, client::Profile::Rank{QStringLiteral("GOLD"), QStringLiteral("II"), 40, 29, 27}});
    openDetail(500, riftDetailByMinute());
    ASSERT_TRUE(shownItem("versus"));
    ASSERT_TRUE(shownItem("resultLpBadge"));
    check(QStringLiteral("history-detail"), still(shownItem("inlineDetail")));
    records::MatchDetail bare = riftDetail();
    bare.gold.clear();
    openDetail(500, bare);
    check(QStringLiteral("history-detail-no-timeline"), still(shownItem("inlineDetail")));
}

TEST_F(HistoryShots, TheResultHeaderWithMoreHighlightsThanItsCardHolds) {
    size(1200, 1400);
    storeGames(3);
    showTab(model::ProfileTab::matches, "matches");
    using Kind = recording::Marker::Kind;
    recording::Saved saved;
    saved.video = rig.dir.file(QStringLiteral("game-500.mp4"));
    saved.sidecar.gameId = 500;
    saved.sidecar.start = Date::fromUnix(noon - 3600);
    saved.sidecar.duration = 1800;
    const Kind kinds[] = {Kind::kill, Kind::death, Kind::assist, Kind::multikill};
    for (int i = 0; i < 12; ++i)
        saved.sidecar.markers.push_back({kinds[i % 4], 85.9 + i * 100.4, 65.9 + i * 100.4, std::nullopt});
    saved.hasVideo = true;
    model::test::RecordingsSeam::saved(model->recordings()).set(std::vector<recording::Saved>{saved});
    model::test::gameEndOf(*model).set(model::GameEnd{500, 420, std::nullopt});
    openDetail(500, riftDetail());
    check(QStringLiteral("history-detail-highlights"), still(shownItem("resultHeader")));
}

TEST_F(HistoryShots, TheRatingStackedAndSideBySideAndTheDamageTab) {
    size(1000, 1500);
    storeGames(3);
    showTab(model::ProfileTab::matches, "matches");
    openDetail(500, riftDetail(), true);
    click(shownItem("detailTab_rating"));
    check(QStringLiteral("history-rating-stacked"), still(shownItem("inlineDetail")));
    size(1900, 1000);
    check(QStringLiteral("history-rating-side"), still(item("paneDetail")));
    click(shownItem("detailTab_damage"));
    check(QStringLiteral("history-damage"), still(item("paneDetail")));
}

TEST_F(HistoryShots, TheReplayControlsStates) {
    size(1200, 1000);
    storeGames(3);
    showTab(model::ProfileTab::matches, "matches");
    openDetail(500, riftDetail());
    const std::vector<std::pair<const char*, client::ReplayState>> states{
        {"watch", {QStringLiteral("watch"), std::nullopt}},
        {"download", {QStringLiteral("download"), std::nullopt}},
        {"downloading", {QStringLiteral("downloading"), 37.9}},
        {"incompatible", {QStringLiteral("incompatible"), std::nullopt}},
    };
    for (const auto& [name, state] : states) {
        SCOPED_TRACE(name);
        model::test::MatchesPageSeam::view(model->matchesPage()).mutate([&](model::MatchesView& v) { v.replay = state; });
        update();
        check(QStringLiteral("history-replay-") + QString::fromLatin1(name), still(shownItem("coachPanel")));
    }
}

// States that other screens or a long course of games bring: the rows' LP lines and the chip
// of a coach pattern's games; an opened game whose review runs, and one with the note on the
// recording's frames that go to Claude.
TEST_F(HistoryShots, TheLpLinesThePatternChipAndTheReviewRun) {
    size(1200, 1000);
    storeGames(4);
    model->matchesPage().showOnly({500, 499, 497});
    adjust = [](view::ProfilePage& p) {
        if (!p.matches) return;
        const char* lines[] = {"+18 LP", "\u221214 LP", "+21 LP", "= 0"};
        for (std::size_t i = 0; i < p.matches->rows.size() && i < 4; ++i) {
            p.matches->rows[i].lp = lines[i];
            if (i != 3) p.matches->rows[i].lpUp = i != 1;
        }
    };
    showTab(model::ProfileTab::matches, "matches");
    check(QStringLiteral("history-matches-pattern-lp"), still());
    ASSERT_TRUE(shownItem("coachFilter"));

    adjust = {};
    openDetail(500, riftDetail());
    // The review run under way: the button waits, the line says so; its spinner is stopped
    // upright for the picture.
    model::test::CoachSeam::reviews(model->coach()).set({{500, model::Coaching{true, std::nullopt, std::nullopt}}});
    update();
    QQuickItem* analyse = shownItem("coachAnalyse");
    ASSERT_TRUE(analyse);
    EXPECT_FALSE(analyse->isEnabled());
    QQuickItem* line = shownItem("coachLine");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->property("text").toString().startsWith(QStringLiteral("Analysing")));
    QQuickItem* waiting = shownItem("coachWaiting");
    ASSERT_TRUE(waiting);
    waiting->setProperty("running", false);
    for (QQuickItem* part : waiting->childItems()) part->setRotation(0);
    check(QStringLiteral("history-review-running"), still(shownItem("coachPanel")));

    model::test::CoachSeam::reviews(model->coach()).set({});
    adjust = [](view::ProfilePage& p) {
        if (!p.matches || !p.matches->open || !p.matches->open->coach) return;
        p.matches->open->coach->line = "The frames before your deaths go too, from the recording (2 a death, 4 deaths at "
                                       "most), so Claude sees the minimap as well. They show what your screen showed, "
                                       "other players' names included.";
        p.matches->open->coach->note = true;
    };
    update();
    check(QStringLiteral("history-review-frames-note"), still(shownItem("coachPanel")));
}

// The review once written (verdict, moments with their time chips, the missed and next-game
// columns, the source line, "Analyse again") and the failure line of a run that failed.
TEST_F(HistoryShots, TheReviewShownAndFailed) {
    size(1200, 1000);
    storeGames(4);
    showTab(model::ProfileTab::matches, "matches");
    openDetail(500, riftDetail());
    model::test::CoachSeam::reviews(model->coach()).set({{500, model::Coaching{false, shell::test::claudeReview(), std::nullopt}}});
    update();
    ASSERT_TRUE(shownItem("verdict") && shownItem("momentChip") && shownItem("coachSource"));
    check(QStringLiteral("history-review-shown"), still(shownItem("coachPanel")));
    model::test::CoachSeam::reviews(model->coach())
        .set({{500, model::Coaching{false, std::nullopt, QStringLiteral("Claude Code is not signed in.")}}});
    update();
    ASSERT_TRUE(shownItem("coachFailure"));
    check(QStringLiteral("history-review-failed"), still(shownItem("coachPanel")));
}

// A profile without games; an opened game while its detail loads (the waiting mark stopped
// upright) and once its load gave nothing.
TEST_F(HistoryShots, NoGamesAndTheDetailLoadingAndFailed) {
    size(1200, 700);
    showTab(model::ProfileTab::matches, "matches");
    check(QStringLiteral("history-matches-empty"), still());

    storeGames(4);
    showTab(model::ProfileTab::matches, "matches");
    const auto openAs = [&](bool failed) {
        model::test::MatchesPageSeam::openWithoutDetail(model->matchesPage(), 500, failed);
        update();
    };
    openAs(false);
    QQuickItem* loading = shownItem("detailLoading");
    ASSERT_TRUE(loading);
    for (QQuickItem* mark : loading->childItems()) {
        mark->setProperty("running", false);
        for (QQuickItem* part : mark->childItems()) part->setRotation(0);
    }
    check(QStringLiteral("history-detail-loading"), still(shownItem("inlineDetail")));
    openAs(true);
    ASSERT_TRUE(shownItem("detailPending"));
    check(QStringLiteral("history-detail-failed"), still(shownItem("inlineDetail")));
}

// The progress tab of a position without games: the empty text, the challenge card and the LP
// card only.
TEST_F(HistoryShots, TheProgressTabWithoutGames) {
    size(1200, 1000);
    storeGames(4);
    keepProgress(0);
    EXPECT_FALSE(shownItem("focusCard"));
    check(QStringLiteral("history-progress-0"), still());
}

// The champion pool without counted games: its hint over the two placeholder cards.
TEST_F(HistoryShots, ThePoolWithoutGames) {
    size(1200, 700);
    showTab(model::ProfileTab::pool, "pool");
    ASSERT_TRUE(shownItem("poolEmpty"));
    ASSERT_TRUE(shownItem("ghostCard"));
    check(QStringLiteral("profile-pool-empty"), still());
}

// The progress tab's challenge card while a challenge runs and once it is decided (with the
// next one offered).
TEST_F(HistoryShots, TheChallengeRunningAndDecided) {
    size(1200, 1000);
    storeGames(20);
    keepProgress(20);
    model->coach().startChallenge(records::Rating::Area::survival, 54);
    const std::vector<std::pair<const char*, std::vector<bool>>> cases{
        {"running", {true, false, true}},
        {"decided", {true, true, false, true}},
    };
    for (const auto& [name, results] : cases) {
        SCOPED_TRACE(name);
        model::test::CoachSeam::challengeResults(model->coach()).set(results);
        update();
        check(QStringLiteral("history-challenge-") + QString::fromLatin1(name), still(shownItem("challengeCard")));
    }
}

TEST_F(HistoryShots, TheSeasonCard) {
    size(1200, 1000);
    storeGames(20);
    showTab(model::ProfileTab::season, "season");
    check(QStringLiteral("history-season"), still());
}

TEST_F(HistoryShots, TheProgressTabAtFourFiveAndTwentyGames) {
    size(1200, 1000);
    storeGames(20);
    for (int count : {4, 5, 20}) {
        SCOPED_TRACE(count);
        keepProgress(count);
        check(QStringLiteral("history-progress-%1").arg(count), still());
    }
}

TEST_F(HistoryShots, TheLpCurveForADayAWeekNoPointsAndTheApex) {
    size(1200, 1000);
    storeGames(3);
    keepProgress(5);
    struct Case {
        const char* name;
        std::vector<std::int64_t> values;
        bool week;
    };
    const std::vector<Case> cases{
        {"day", {1230, 1250, 1232, 1290, 1310}, false},
        {"week", {1180, 1230, 1290, 1270, 1330, 1395, 1410, 1390}, true},
        {"empty", {}, true},
        {"apex", {2760, 2790, 2815, 2870, 2850}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showLp(c.values, c.week);
        check(QStringLiteral("history-lp-") + QString::fromLatin1(c.name), still(item("lpCurve")));
    }
}

// Two listed games with their recordings (play button, actions, clips at a moment and at none),
// a third without; above them the recordings of no listed game, one with its clips alone; all
// under the notice of a full folder.
TEST_F(HistoryShots, TheMatchesPageWithItsRecordingsUnderTheFullNotice) {
    showRecordedMatches();
    check(QStringLiteral("history-matches-recordings"), still());
}

// The trash's question over a recording with clips: the wide card with its three answers, Cancel
// first, below the asking button, its arrow's point 2 under the button.
TEST_F(HistoryShots, TheTrashQuestionPointsAtItsButton) {
    showRecordedMatches();
    // The first trash whose recording has clips: its question offers the choice.
    QQuickItem* trash = nullptr;
    for (QQuickItem* candidate : items("recTrash")) {
        if (!candidate->isVisible()) continue;
        click(candidate);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem("askCancel") != nullptr; })) << "the question did not open";
        if (shownItem("askVideoOnly")) {
            trash = candidate;
            break;
        }
        click(shownItem("askCancel"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem("askCancel") == nullptr; }));
    }
    ASSERT_TRUE(trash) << "no recording with clips offers the choice";
    QQuickItem* arrow = shownItem("askArrow");
    ASSERT_TRUE(arrow);
    const QPointF button = trash->mapToScene(QPointF(trash->width() / 2, trash->height()));
    const QPointF centre = arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2));
    const double point = centre.y() - arrow->width() / std::sqrt(2.0);
    EXPECT_NEAR(centre.x(), button.x(), 1.0) << "the point over the asking button";
    EXPECT_NEAR(point - button.y(), 2.0, 1.0) << "the point 2 under the button, the question below it";
    for (const char* answer : {"askCancel", "askVideoOnly", "askWithClips"}) ASSERT_TRUE(shownItem(answer)) << answer;
    EXPECT_LT(shownItem("askCancel")->mapToScene(QPointF(0, 0)).x(), shownItem("askVideoOnly")->mapToScene(QPointF(0, 0)).x());
    check(QStringLiteral("history-matches-recording-ask"), still());
}


}  // namespace
}  // namespace tovlin::ui::test
