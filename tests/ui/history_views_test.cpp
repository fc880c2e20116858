// The history views over the host: the matches page's rows keyed by game id and their clicks,
// the filters, the opened game's sections and tabs, the notes box's writes, the season and
// progress tabs; every command goes through the host and is refused as the shell refuses it.
#include "ui/history_fixture.h"

#include "shell/lp_series.h"
#include "shell/open_game_fixture.h"

#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/model_types.h"
#include "model/recordings.h"
#include "model/recordings_seam.h"
#include "recording/recording_names.h"
#include "recording/sidecar.h"
#include "recording/trash.h"

#include "shell/commands/variant_command.h"
#include "shell/commands/command_dispatch.h"
#include "ui/icon_table.h"
#include "records/rank_points.h"
#include "shell/builders/lp_chart.h"

#include <QAccessible>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QSignalSpy>
#include <QTextLayout>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <set>

#include <limits>

namespace tovlin::ui::test {
namespace {

using tovlin::shell::test::lpSeries;
using tovlin::shell::test::openGameRow;
using tovlin::shell::test::riftDetail;

class History : public HistoryFixture {
protected:
    // The progress window of `count` games in the mid lane, every area scored.
    void keepProgress(int count) {
        records::Rating::Progress progress;
        for (int a = 0; a <= static_cast<int>(records::Rating::Area::objectives); ++a) {
            auto& scores = progress.scores[static_cast<records::Rating::Area>(a)];
            for (int i = 0; i < count; ++i) scores.push_back(i == 2 && count > 5 ? std::nullopt : std::optional<std::int64_t>(30 + (i * 17 + a * 11) % 60));
        }
        progress.focus = {{records::Rating::Area::vision, 3}};
        model::MatchesView v = model->matchesPage().view();
        v.progressLane = QStringLiteral("mid");
        v.progress = model::ProgressKept{QStringLiteral("mid"), count, std::move(progress), {}};
        model::test::MatchesPageSeam::view(model->matchesPage()).set(v);
        model->navigation().showProfileTab(model::ProfileTab::progress);
        showView("progress");
    }
    // Games over three months of 2026, with their dates.
    void storeSeason() {
        model->functions.now = [] { return Date::fromUnix(1772625600.0); };  // 2026-03-04 12:00 UTC
        std::vector<client::RecentGame> games;
        for (int i = 0; i < 12; ++i) {
            client::RecentGame g = openGameRow(100 - i);
            g.win = i % 3 != 0;
            g.position = i % 4 == 0 ? QStringLiteral("top") : QStringLiteral("mid");
            g.played = Date::fromUnix(1772625600.0 - i * 6.0 * 86400);
            games.push_back(g);
        }
        storeGames(games);
        model->navigation().showProfileTab(model::ProfileTab::season);
        showView("season");
    }
    // Games 42 and 43 with the preview's two made-up recordings, as a read of the folder lists them.
    void storeRecorded() {
        std::vector<client::RecentGame> games{openGameRow(42), openGameRow(43)};
        games[0].played = Date::fromUnix(1'765'000'000);
        games[1].played = Date::fromUnix(1'764'900'000);
        storeGames(games);
        model->setPreview(true);
        model->recordings().followRecordingsKey(model->recordings().recordingsKey());
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->recordings().recordingsRead().task().isFinished(); }));
        model->setPreview(false);
        model->navigation().showProfileTab(model::ProfileTab::matches);
        update();
    }
    // A recording written into `folder`: its sidecar, its video when asked for, and clips
    // named by the four digits given.
    static recording::Saved writeRecording(const QString& folder, double start, std::int64_t game, bool video,
                                           const QStringList& clips, std::optional<std::int64_t> champion = std::nullopt) {
        const QString base = folder + QLatin1Char('/') + recording::fileName(Date::fromUnix(start), game);
        recording::Sidecar sidecar;
        sidecar.gameId = game;
        sidecar.championId = champion;
        sidecar.start = Date::fromUnix(start);
        sidecar.duration = 95.7;
        sidecar.markers = {{recording::Marker::Kind::kill, 30, 25, std::nullopt}, {recording::Marker::Kind::death, 60, 55, std::nullopt}};
        recording::writeSidecar(base + QStringLiteral(".json"), sidecar);
        const auto touch = [](const QString& path, const QByteArray& bytes) {
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
            f.write(bytes);
        };
        recording::Saved saved;
        saved.video = base + QStringLiteral(".mp4");
        saved.sidecar = sidecar;
        saved.hasVideo = video;
        if (video) touch(saved.video, "video");
        for (const QString& digits : clips) {
            saved.clips.push_back(base + QLatin1Char('-') + digits + QStringLiteral(".mp4"));
            touch(saved.clips.back(), "clip");
        }
        return saved;
    }
    // Reads the recordings folder again, as the page does after a change, and shows the result.
    void readRecordings() {
        model->recordings().followRecordingsKey(std::nullopt);
        model->recordings().followRecordingsKey(model->recordings().recordingsKey());
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->recordings().recordingsRead().task().isFinished(); }));
        update();
    }
    // Games 42 and 43 in the list with recordings in a real folder (42 with two clips, 43
    // without), and two of games the list does not hold: 99 with its video, 98 with clips only.
    // The trash is a home trash in the test's folder.
    void storeRecordingFiles() {
        folder = rig.dir.file(QStringLiteral("recordings"));
        backup = rig.dir.file(QStringLiteral("backup"));
        homeTrash = rig.dir.file(QStringLiteral("data/Trash"));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QDir().mkpath(backup));
        rig.settings->setRecordFolder(folder);
        r42 = writeRecording(folder, 1'765'000'000, 42, true, {QStringLiteral("0100"), QStringLiteral("0230")});
        r43 = writeRecording(folder, 1'764'900'000, 43, true, {});
        r99 = writeRecording(folder, 1'764'000'000, 99, true, {}, 103);
        r98 = writeRecording(folder, 1'763'000'000, 98, false, {QStringLiteral("0100"), QStringLiteral("0200")});
        model->functions.trashFile = [trash = homeTrash](const QString& file) -> std::optional<QString> {
            return recording::Trash(trash).trash(file);
        };
        storeGames({openGameRow(42), openGameRow(43)});
        model->navigation().showProfileTab(model::ProfileTab::matches);
        readRecordings();
        ASSERT_EQ(model->recordings().saved().size(), 4u);
    }
    [[nodiscard]] QString mediaId(const QString& file) const {
        const auto& ids = model->recordings().mediaIds();
        const auto it = ids.find(file);
        return it == ids.end() ? QString() : it->second;
    }
    // A named item in the row of game `game`, or of the loose recording whose video is `video`.
    QQuickItem* inRow(std::int64_t game, const char* name) {
        QQuickItem* row = item(QStringLiteral("matchRow_%1").arg(game));
        return row ? findItem(row->parentItem(), QString::fromLatin1(name)) : nullptr;
    }
    QQuickItem* inLoose(const recording::Saved& saved, const char* name) {
        QQuickItem* row = item(QStringLiteral("looseRow_") + mediaId(saved.video));
        return row ? findItem(row, QString::fromLatin1(name)) : nullptr;
    }
    static QString textOf(QQuickItem* item) { return item ? item->property("text").toString() : QStringLiteral("(none)"); }
    // Waits until no recording action runs, then reads the folder again as the page's duties do.
    void settle() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->recordings().acting().empty(); }, 20000));
        readRecordings();
    }
    static QStringList namesIn(const QString& where) {
        return QDir(where).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QString folder, backup, homeTrash;
    recording::Saved r42, r43, r99, r98;

    [[nodiscard]] std::optional<view::Player> player() {
        const view::ViewState state = shell::viewState(*model);
        return state.profile && state.profile->matches ? state.profile->matches->player : std::nullopt;
    }
    void typeText(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(window.get(), *c);
    }
    void storeFive() {
        std::vector<client::RecentGame> games;
        for (int i = 0; i < 5; ++i) {
            client::RecentGame g = openGameRow(50 - i, QStringLiteral("5/2/7"), 150 + i);
            g.win = i % 2 == 0;
            games.push_back(g);
        }
        storeGames(games);
        model->navigation().showProfileTab(model::ProfileTab::matches);
        update();
    }
};

TEST_F(History, RowsAreKeyedByGameIdAndKeepTheirDelegatesAcrossUpdates) {
    storeFive();
    ASSERT_TRUE(shown(item("matchesView")));
    for (int id = 46; id <= 50; ++id) EXPECT_TRUE(item(QStringLiteral("matchRow_%1").arg(id))) << id;
    QQuickItem* row = item("matchRow_48");
    // A new game on top: the rows that stay keep their delegates.
    std::vector<client::RecentGame> games{openGameRow(51)};
    for (int i = 0; i < 5; ++i) games.push_back(openGameRow(50 - i));
    storeGames(games);
    EXPECT_EQ(item("matchRow_48"), row);
    EXPECT_TRUE(item("matchRow_51"));

    // A list scrolled down stays where it is across updates of its rows.
    window->setHeight(250);
    update();
    QQuickItem* list = item("matchList");
    ASSERT_TRUE(list);
    const double top = list->property("originY").toDouble();
    list->setProperty("contentY", top + 100);
    update();
    ASSERT_DOUBLE_EQ(list->property("contentY").toDouble(), top + 100) << "the list must be able to scroll that far";
    std::vector<client::RecentGame> changed = games;
    changed[3].kda = QStringLiteral("9/9/9");
    storeGames(changed);
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), top + 100);
}

// The summary keeps its tiles 170 wide with the champions beside them exactly while all of it
// fits one line; a point narrower the tiles share the width and the champions go under them.
TEST_F(History, TheSummaryArrangesItsTilesByWhatFits) {
    storeFive();
    QQuickItem* summary = shownItem("matchesSummary");
    QQuickItem* champions = shownItem("summaryChampions");
    ASSERT_TRUE(summary && champions);
    // The first whole width at which all of it fits (the filler after the champions one
    // spacing further).
    const double need = std::ceil(3 * 170 + 2 * 12 + 12 + champions->implicitWidth() + 12);
    const auto widen = [&](double width) {
        for (int round = 0; round < 4 && summary->width() != width; ++round) {
            window->setWidth(window->width() + static_cast<int>(std::lround(width - summary->width())));
            update();
        }
        ASSERT_DOUBLE_EQ(summary->width(), width);
    };
    widen(need);
    std::vector<QQuickItem*> tiles = items("trendTile");
    ASSERT_EQ(tiles.size(), 3u);
    for (QQuickItem* tile : tiles) EXPECT_DOUBLE_EQ(tile->width(), 170);
    EXPECT_DOUBLE_EQ(tiles[1]->x() - tiles[0]->x(), 182);
    EXPECT_DOUBLE_EQ(champions->y(), tiles[0]->y()) << "the champions beside the tiles";
    EXPECT_DOUBLE_EQ(champions->x(), tiles[2]->x() + 170 + 12);
    EXPECT_GE(champions->width(), champions->implicitWidth()) << "the champions are not squeezed";
    QQuickItem* chips = shownItem("championChips");
    ASSERT_TRUE(chips);
    EXPECT_LE(chips->mapToItem(summary, QPointF(chips->width(), 0)).x(), summary->width() + 0.5)
        << "the last chip ends inside the row";

    widen(need - 1);
    const double share = (need - 1 - 2 * 8) / 3;
    for (QQuickItem* tile : tiles) EXPECT_NEAR(tile->width(), share, 1);
    EXPECT_NEAR(tiles[2]->x() + tiles[2]->width(), need - 1, 1) << "the tiles fill the width";
    EXPECT_NEAR(tiles[1]->x() - tiles[0]->x(), share + 8, 1);
    EXPECT_GE(champions->y(), tiles[0]->y() + tiles[0]->height() + 12) << "the champions under the tiles";
    EXPECT_DOUBLE_EQ(champions->x(), 0);
}

TEST_F(History, ARowClickOpensAndClosesTheGameThroughTheModel) {
    storeFive();
    click(item("matchRow_49"));
    EXPECT_EQ(openGame(), 49);

    // The store gives no detail here: the failure line, not a detail.
    ASSERT_TRUE(QTest::qWaitFor([&] { update(); return shownItem("detailPending") != nullptr; }));
    click(item("matchRow_49"));
    EXPECT_EQ(openGame(), std::nullopt);
    EXPECT_FALSE(shown(item("inlineDetail")));
}

// While the opened game's detail loads, its area holds a small waiting mark and no text; a load
// that gave nothing leaves the failure line in its place. Both stand on the page: the card
// ground comes only with a loaded detail.
TEST_F(History, TheDetailAreaWaitsWithAMarkThenShowsTheFailureLine) {
    storeFive();
    const auto openAs = [&](bool failed) {
        model::test::MatchesPageSeam::openWithoutDetail(model->matchesPage(), 49, failed);
        update();
    };
    // The detail's card ground, and the colour in its trailing padding near its foot (at most 60
    // down): the page's, or the card's.
    const auto ground = [&]() -> QQuickItem* {
        QQuickItem* detail = shownItem("inlineDetail");
        for (QQuickItem* found : items("detailPanel"))
            if (detail && found->parentItem() == detail) return found;
        return nullptr;
    };
    const auto cornerColour = [&] {
        QQuickItem* detail = shownItem("inlineDetail");
        if (!detail) return QRgb(0);
        const QPoint at = detail->mapToScene(QPointF(detail->width() - 7, std::min(detail->height() - 7, 60.0))).toPoint();
        return window->grabWindow().pixelColor(at).rgb();
    };
    const auto onPage = [&](const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(ground());
        EXPECT_FALSE(shown(ground())) << "card ground shown";
        EXPECT_EQ(cornerColour(), window->color().rgb());
    };
    openAs(false);
    onPage("loading");
    QQuickItem* loading = shownItem("detailLoading");
    ASSERT_TRUE(loading);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(loading);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->text(QAccessible::Name), L10n::text(L10n::Key::matchDetailLoading, Lang::en));
    EXPECT_FALSE(shownItem("detailPending"));
    EXPECT_FALSE(shownItem("overviewTab"));
    QQuickItem* mark = nullptr;
    for (QQuickItem* child : loading->childItems())
        if (child->property("running").isValid()) mark = child;
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->property("running").toBool());
    EXPECT_LE(mark->width(), 24.0) << "a small mark";
    EXPECT_GT(mark->width(), 0.0);
    // Both at the column's leading edge and top, with no card's inset.
    const auto at = [&](QQuickItem* item) { return item->mapToItem(shownItem("inlineDetail"), QPointF(0, 0)); };
    EXPECT_EQ(at(mark).x(), 0.0);
    EXPECT_EQ(at(loading).y(), 0.0);

    openAs(true);
    EXPECT_FALSE(shownItem("detailLoading"));
    QQuickItem* failed = shownItem("detailPending");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->property("text").toString(), L10n::text(L10n::Key::matchDetailFailed, Lang::en));
    onPage("failed");
    EXPECT_EQ(at(failed), QPointF(0, 0));
    EXPECT_EQ(failed->property("font").value<QFont>().pixelSize(), 12) << "in the callout face";

    // The same spot of a loaded detail lies on its card.
    openDetail(49, riftDetail());
    EXPECT_TRUE(shown(ground()));
    EXPECT_NE(cornerColour(), window->color().rgb());
}

TEST_F(History, TheFilterBarsChoicesReachTheModel) {
    storeFive();
    click(item("lossesOnly"));
    EXPECT_TRUE(model::test::MatchesPageSeam::view(model->matchesPage()).get().lossesOnly);
    EXPECT_FALSE(item("matchRow_50"));
    EXPECT_TRUE(item("matchRow_49"));
    click(item("lossesOnly"));
    EXPECT_TRUE(item("matchRow_50"));
    ASSERT_TRUE(shown(item("queueSegments")));
    click(findItem(item("queueSegments"), QStringLiteral("option.aram")));
    EXPECT_EQ(model::test::MatchesPageSeam::view(model->matchesPage()).get().queue, model::MatchesView::QueueFilter::aram);
    EXPECT_FALSE(item("matchRow_50"));
    click(findItem(item("queueSegments"), QStringLiteral("option.all")));
    click(item("positionMenu"));
    click(shownItem("position_support"));
    EXPECT_EQ(model::test::MatchesPageSeam::view(model->matchesPage()).get().position, QStringLiteral("support"));
    EXPECT_EQ(textOf(findItem(item("positionMenu"), QStringLiteral("pickerTitle"))), QStringLiteral("Support"));
    click(item("positionMenu"));
    click(shownItem("position_all"));
    EXPECT_EQ(model::test::MatchesPageSeam::view(model->matchesPage()).get().position, std::nullopt);

    // Too narrow for one line: the queue becomes a menu above the other filters.
    QQuickItem* bar = item("filterBar");
    QQuickItem* count = item("matchCount");
    const double line = findItem(bar, QStringLiteral("queueSegments"))->implicitWidth() + 14 +
                        item("positionMenu")->parentItem()->implicitWidth();
    const double fits = std::ceil(line);
    for (int round = 0; round < 4 && bar->width() != fits; ++round) {
        window->setWidth(window->width() + static_cast<int>(std::lround(fits - bar->width())));
        update();
    }
    ASSERT_DOUBLE_EQ(bar->width(), fits);
    EXPECT_TRUE(shown(item("queueSegments")));
    EXPECT_NEAR(count->mapToItem(bar, QPointF(count->width(), 0)).x(), bar->width(), 0.5) << "the count at the end";
    const auto middle = [&](QQuickItem* i) { return i->mapToItem(bar, QPointF(0, i->height() / 2)).y(); };
    EXPECT_NEAR(middle(count), middle(item("queueSegments")), 1) << "on the queue's line";
    window->setWidth(window->width() - 1);
    update();
    EXPECT_FALSE(shown(item("queueSegments")));
    QQuickItem* menu = item("queueMenu");
    ASSERT_TRUE(shown(menu));
    EXPECT_GT(item("positionMenu")->mapToItem(bar, QPointF()).y(), menu->mapToItem(bar, QPointF()).y() + menu->height());
    click(menu);
    click(shownItem("queue_flex"));
    EXPECT_EQ(model::test::MatchesPageSeam::view(model->matchesPage()).get().queue, model::MatchesView::QueueFilter::flex);
}

TEST_F(History, TheOpenGameShowsEverySectionOfItsOverview) {
    storeFive();
    openDetail(50, riftDetail());
    ASSERT_TRUE(shown(item("inlineDetail")));
    for (const char* name : {"detailTabs", "coachPanel", "goldChart", "laneDuel", "mapColumn"})
        EXPECT_TRUE(shown(item(name))) << name;
    EXPECT_FALSE(shown(item("noTimeline")));
    EXPECT_FALSE(shown(item("resultHeader")));  // no game-end record names it
    const auto tables = items("teamTable");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(items("teamLine").size(), 4u);

    // Without a timeline the line replaces the gold and map row.
    records::MatchDetail bare = riftDetail();
    bare.gold.clear();
    openDetail(50, bare);
    EXPECT_TRUE(shown(item("noTimeline")));
    EXPECT_FALSE(shown(item("goldRow")));
}

// The replay control by the client's state: the buttons lead with their symbols, a running
// download is an 80 wide bar 6 from its text with the client's word as its help; a preview
// shows the button but does not let it be clicked.
TEST_F(History, TheReplayControlShowsItsSymbolsAndTheDownloadsWord) {
    storeFive();
    openDetail(50, riftDetail());
    const auto replay = [&](client::ReplayState state) {
        model::test::MatchesPageSeam::view(model->matchesPage()).mutate([&](model::MatchesView& v) { v.replay = state; });
        update();
    };
    struct Case {
        const char* state;
        QString glyph;
    };
    for (const Case& c : {Case{"watch", IconTable::glyph(QStringLiteral("play.rectangle.fill"))},
                          Case{"download", IconTable::glyph(QStringLiteral("arrow.down.circle"))}}) {
        SCOPED_TRACE(c.state);
        replay({QString::fromLatin1(c.state), std::nullopt});
        QQuickItem* button = shownItem("replayButton");
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isEnabled());
        QQuickItem* symbol = findItem(button, QStringLiteral("replaySymbol"));
        ASSERT_TRUE(symbol);
        EXPECT_EQ(textOf(symbol), c.glyph);
    }

    replay({QStringLiteral("checking"), std::nullopt});
    QQuickItem* bar = shownItem("replayProgress");
    QQuickItem* text = shownItem("replayText");
    ASSERT_TRUE(bar && text);
    EXPECT_EQ(bar->width(), 80.0);
    EXPECT_NEAR(text->mapToScene(QPointF(0, 0)).x() - bar->mapToScene(QPointF(bar->width(), 0)).x(), 6.0, 0.5);
    EXPECT_EQ(textOf(text), QStringLiteral("Downloading… 0%"));
    QQuickItem* line = shownItem("replayProgressLine");
    ASSERT_TRUE(line);
    QObject* tip = nullptr;
    for (QObject* child : line->children())
        if (child->property("shown").isValid() && child->property("delay").isValid()) tip = child;
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->property("text").toString(), QStringLiteral("checking"));

    model->setPreview(true);
    replay({QStringLiteral("watch"), std::nullopt});
    QQuickItem* button = shownItem("replayButton");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isEnabled());
    model->setPreview(false);
}

// A spot's y counts from the picture's top: a kill in the top lane is drawn near the top-left
// corner and a death in the bottom lane near the bottom-right one, each telling its moment.
TEST_F(History, TheMapDrawsEachSpotWhereItHappened) {
    storeFive();
    // As the analysis places a game position on the picture.
    const auto spot = [](double gameX, double gameY, double time) {
        records::MatchDetail::Spot s;
        s.x = (gameX + 120) / 14990;
        s.y = 1 - (gameY + 120) / 15100;
        s.time = time;
        return s;
    };
    records::MatchDetail d = riftDetail();
    d.kills = {spot(1200, 13400, 300)};     // top lane
    d.deaths = {spot(13400, 1200, 754.9)};  // bottom lane
    openDetail(50, d);
    QQuickItem* map = shownItem("killMap");
    ASSERT_TRUE(map);
    ASSERT_EQ(map->width(), 260);
    const auto centre = [&](QQuickItem* mark) {
        return mark->mapToItem(map, QPointF(mark->width() / 2, mark->height() / 2));
    };
    const auto kills = items("killMark");
    const auto deaths = items("deathMark");
    ASSERT_EQ(kills.size(), 1u);
    ASSERT_EQ(deaths.size(), 1u);
    const QPointF kill = centre(kills[0]);
    const QPointF death = centre(deaths[0]);
    EXPECT_NEAR(kill.x(), d.kills[0].x * 260, 0.01);
    EXPECT_NEAR(kill.y(), d.kills[0].y * 260, 0.01);
    EXPECT_LT(kill.y(), 260 * 0.2) << "the top lane is drawn at the top";
    EXPECT_NEAR(death.y(), d.deaths[0].y * 260, 0.01);
    EXPECT_GT(death.y(), 260 * 0.8) << "the bottom lane is drawn at the bottom";
    EXPECT_GT(death.x(), 260 * 0.8);
    EXPECT_EQ(kills[0]->property("help").toString(), QStringLiteral("Kill 5:00"));
    EXPECT_EQ(deaths[0]->property("help").toString(), QStringLiteral("Death 12:34"));
}

// The duel's leads take green, red or the plain text colour at 0; every team cell that has
// help names what it shows.
TEST_F(History, TheDuelColoursAndTheTeamCellsHelp) {
    storeFive();
    openDetail(50, riftDetail());  // the duel at 10: CS 0, gold +250, XP −30
    const auto values = items("duelValue");
    ASSERT_EQ(values.size(), 6u);
    const QColor text(243, 239, 250), green(91, 208, 138), red(255, 107, 122);
    const struct {
        QString shown;
        QColor colour;
    } expected[] = {{QStringLiteral("0"), text}, {QStringLiteral("+250"), green}, {QString(QChar(0x2212)) + QStringLiteral("30"), red}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(values[i]->property("text").toString(), expected[i].shown);
        EXPECT_EQ(values[i]->property("color").value<QColor>(), expected[i].colour);
    }
    const auto lines = items("teamLine");
    ASSERT_FALSE(lines.empty());
    const struct {
        const char* name;
        const char* help;
    } helps[] = {{"damageHelp", "Damage"}, {"topHelp", "The team's most damage"}, {"goldHelp", "Gold"}, {"visionHelp", "Vision"}};
    for (const auto& h : helps) {
        SCOPED_TRACE(h.name);
        QQuickItem* tip = findItem(lines[0], QString::fromLatin1(h.name));
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->property("text").toString(), QString::fromUtf8(h.help));
    }
}

TEST_F(History, TheResultHeaderShowsOnlyForTheGameTheEndRecordNames) {
    storeFive();
    openDetail(50, riftDetail());
    model::test::gameEndOf(*model).set(model::GameEnd{50, 420, std::nullopt});
    update();
    EXPECT_TRUE(shown(item("resultHeader")));
    EXPECT_TRUE(shown(item("statTiles")));
    model::test::gameEndOf(*model).set(model::GameEnd{49, 420, std::nullopt});
    update();
    EXPECT_FALSE(shown(item("resultHeader")));
}

// The six tiles share one row, centred on it and 12 apart, where each has room for its sub line
// and its value at 0.7 of its size; else they stand in full rows of three, two or one, the most
// that fit. None lies past the header's edge, no value or sub line is cut and a cut label reads
// whole in its help, in both languages, at the window's least width too and after resizes.
TEST_F(History, TheStatTilesStandInTheFullestRowsThatKeepThemWhole) {
    storeFive();
    model::test::gameEndOf(*model).set(model::GameEnd{50, 420, std::nullopt});
    openDetail(50, riftDetail());
    for (const Lang lang : {Lang::en, Lang::hu}) {
        model->settings().setLang(lang);
        for (const int width : {1920, 1280, 700, 560, 416, 1920, 416}) {
            SCOPED_TRACE(std::to_string(width) + (lang == Lang::hu ? " hu" : " en"));
            window->resize(width, 1000);
            update();
            QQuickItem* row = shownItem("statTiles");
            ASSERT_TRUE(row);
            std::vector<QQuickItem*> tiles;
            for (QQuickItem* child : row->childItems())
                if (child->isVisible() && child->width() > 0) tiles.push_back(child);
            ASSERT_EQ(tiles.size(), 6u);
            std::size_t perRow = 1;
            while (perRow < tiles.size() && tiles[perRow]->y() == tiles[0]->y()) ++perRow;
            EXPECT_EQ(tiles.size() % perRow, 0u) << perRow << " a row: every row full";
            if (width >= 1280) {
                EXPECT_EQ(perRow, 6u);
            }
            if (width == 416) {
                EXPECT_LT(perRow, 6u) << "six in one row would cut them";
            }
            for (std::size_t i = 0; i < tiles.size(); ++i) {
                const QQuickItem* first = tiles[i - i % perRow];
                EXPECT_NEAR(tiles[i]->y() + tiles[i]->height() / 2, first->y() + first->height() / 2, 0.51)
                    << "tile " << i << " is centred on its row";
                if (i % perRow != 0) {
                    EXPECT_NEAR(tiles[i]->x() - tiles[i - 1]->x() - tiles[i - 1]->width(), 12, 0.01) << "tile " << i;
                } else if (i > 0) {
                    EXPECT_GE(tiles[i]->y(), tiles[i - 1]->y() + tiles[i - 1]->height() + 12 - 0.01) << "tile " << i << " starts a row";
                }
                EXPECT_LE(tiles[i]->x() + tiles[i]->width(), row->width() + 0.01) << "tile " << i;
                EXPECT_LE(tiles[i]->mapToItem(nullptr, QPointF(tiles[i]->width(), 0)).x(), width + 0.01) << "tile " << i;
                for (const char* name : {"tileValue", "tileSub"}) {
                    QQuickItem* text = findItem(tiles[i], QString::fromLatin1(name));
                    ASSERT_TRUE(text);
                    EXPECT_FALSE(text->property("truncated").toBool()) << name << " " << text->property("text").toString().toStdString();
                }
                // A label cut in its tile reads whole in its hover help.
                QQuickItem* label = findItem(tiles[i], QStringLiteral("tileLabel"));
                ASSERT_TRUE(label);
                if (label->property("truncated").toBool()) {
                    bool help = false;
                    for (QQuickItem* child : label->childItems())
                        help = help || (QString::fromLatin1(child->metaObject()->className()).startsWith(QStringLiteral("HelpTip")) &&
                                        child->property("text") == label->property("text"));
                    EXPECT_TRUE(help) << label->property("text").toString().toStdString();
                }
            }
        }
    }
}

// The tiles share the row equally with their padding of 16 at every width; labels and sub lines
// keep one line at the caption size; the values share one size, never below 0.7 of theirs, and
// are cut only at that size, after resizes too.
TEST_F(History, TheTilesKeepOneLineEachAndOneSize) {
    storeFive();
    model::test::gameEndOf(*model).set(model::GameEnd{50, 420, std::nullopt});
    openDetail(50, riftDetail());
    for (const Lang lang : {Lang::en, Lang::hu}) {
        model->settings().setLang(lang);
        for (const int width : {1920, 1100, 600, 560, 480, 1920}) {
            SCOPED_TRACE(std::to_string(width) + (lang == Lang::hu ? " hu" : " en"));
            window->resize(width, 1000);
            update();
            QQuickItem* row = shownItem("statTiles");
            ASSERT_TRUE(row);
            std::vector<QQuickItem*> tiles;
            for (QQuickItem* tile : row->childItems())
                if (tile->isVisible() && tile->width() > 0) tiles.push_back(tile);
            ASSERT_EQ(tiles.size(), 6u);
            for (QQuickItem* tile : tiles) {
                EXPECT_EQ(tile->width(), tiles[0]->width());
                EXPECT_EQ(tile->property("horizontalPadding").toReal(), 16);
            }
            std::set<int> valueSizes;
            for (const char* name : {"tileLabel", "tileValue", "tileSub"}) {
                for (QQuickItem* text : items(name)) {
                    if (!text->isVisible()) continue;
                    SCOPED_TRACE(text->property("text").toString().toStdString());
                    EXPECT_EQ(text->property("lineCount").toInt(), 1);
                    EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5);
                    const QFont font = text->property("font").value<QFont>();
                    const int size = font.pixelSize();
                    if (QString::fromLatin1(name) == QStringLiteral("tileValue")) {
                        valueSizes.insert(size);
                        EXPECT_GE(size, 21) << "never below 0.7 of 30";
                        EXPECT_EQ(font.stretch(), QFont::Condensed) << "a shrunk value keeps the score face";
                        if (text->property("implicitWidth").toReal() > text->width() + 0.5) {
                            EXPECT_EQ(size, 21) << "cut only once shrunk to 0.7";
                        }
                    } else {
                        EXPECT_EQ(size, 12);
                    }
                }
            }
            EXPECT_EQ(valueSizes.size(), 1u) << "one value size across the tiles";
            if (width >= 1100) {
                EXPECT_EQ(*valueSizes.begin(), 30);
            }
        }
    }
}

// The median cells wrap their words where they are narrow and cut none; the arrow stands on the
// value's baseline in bold.
TEST_F(History, TheMedianCellsWrapRatherThanCut) {
    // The opened game and five earlier ones of its queue and position for the medians.
    std::vector<client::RecentGame> games;
    for (int i = 0; i < 6; ++i) {
        client::RecentGame g = openGameRow(50 - i, QStringLiteral("%1/%2/%3").arg(3 + i).arg(1 + i % 3).arg(2 + i), 150 + 9 * i);
        g.queueId = 420;
        games.push_back(g);
    }
    storeGames(games);
    model->navigation().showProfileTab(model::ProfileTab::matches);
    model->settings().setLang(Lang::hu);
    openDetail(50, riftDetail());
    for (const int width : {1920, 560, 480}) {
        SCOPED_TRACE(width);
        window->resize(width, 1000);
        update();
        const auto cells = items("versusCell");
        ASSERT_EQ(cells.size(), 4u);
        for (const char* name : {"versusLabel", "versusMedian"})
            for (QQuickItem* text : items(name)) {
                SCOPED_TRACE(text->property("text").toString().toStdString());
                EXPECT_FALSE(text->property("truncated").toBool());
                EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5);
            }
        for (QQuickItem* cell : cells) EXPECT_NEAR(cell->y() + cell->height() / 2, cells[0]->y() + cells[0]->height() / 2, 0.51);
    }
    for (QQuickItem* arrow : items("versusArrow")) {
        if (!arrow->isVisible()) continue;
        EXPECT_EQ(arrow->property("font").value<QFont>().weight(), QFont::Bold);
        QQuickItem* row = arrow->parentItem();
        QQuickItem* value = row->childItems().front();
        EXPECT_NEAR(arrow->y() + arrow->property("baselineOffset").toReal(),
                    value->y() + value->property("baselineOffset").toReal(), 0.5);
    }
}

// The chart's title and its final difference share the header row at every width: where the
// gold column is narrow the title wraps beside the number and never runs under it.
TEST_F(History, TheGoldTitleNeverRunsUnderTheFinalDifference) {
    storeFive();
    openDetail(50, riftDetail());
    for (const int width : {1920, 600, 560}) {
        SCOPED_TRACE(width);
        window->resize(width, 1000);
        update();
        QQuickItem* title = shownItem("goldTitle");
        QQuickItem* last = shownItem("goldLast");
        ASSERT_TRUE(title && last);
        const QRectF number = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
        const QRectF words = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        EXPECT_LE(words.left() + title->property("contentWidth").toReal(), number.left() + 0.5);
        EXPECT_NEAR(title->property("baselineOffset").toReal() + words.top(),
                    last->property("baselineOffset").toReal() + number.top(), 0.5)
            << "the first line on the number's baseline";
    }
}

// Kills and deaths stand on the curve at their moment's gold; a mark at the game's last minute
// stays inside the plot, clear of the gold labels beside it.
TEST_F(History, TheChartsMarksStandOnTheCurveAndInsideThePlot) {
    storeFive();
    records::MatchDetail d = riftDetail();
    d.gold = {{0, 0}, {5, 1000}, {10, -500}, {15, 1500}, {20, 2000}, {25, 2500}};
    d.kills[0].time = 450;     // 7:30, between +1000 and −500: at +250
    d.deaths[0].time = 1500;   // at the last minute: at +2500
    d.objectives = {{1500, QStringLiteral("DRAGON"), 100, true}};
    openDetail(50, d);
    for (const int width : {1920, 600}) {
        SCOPED_TRACE(width);
        window->resize(width, 1000);
        update();
        QQuickItem* plot = shownItem("goldPlot");
        ASSERT_TRUE(plot);
        const QVariantMap frame = shownItem("goldChart")->property("frame").toMap();
        const double xHi = frame.value(QStringLiteral("xHi")).toDouble();
        const double yLo = frame.value(QStringLiteral("yLo")).toDouble();
        const double yHi = frame.value(QStringLiteral("yHi")).toDouble();
        const auto yOf = [&](double gold) { return plot->height() * (yHi - gold) / (yHi - yLo); };
        const auto xOf = [&](double minute) { return plot->width() * minute / xHi; };
        const struct {
            const char* name;
            double minute, gold;
        } marks[] = {{"goldKill", 7.5, 250}, {"goldDeath", 25, 2500}};
        for (const auto& m : marks) {
            SCOPED_TRACE(m.name);
            const auto found = items(m.name);
            ASSERT_EQ(found.size(), 1u);
            EXPECT_NEAR(found[0]->x() + found[0]->width() / 2, xOf(m.minute), 0.5);
            EXPECT_NEAR(found[0]->y() + found[0]->height() / 2, yOf(m.gold), 0.5);
            EXPECT_LE(found[0]->x() + found[0]->width(), plot->width()) << "inside the plot";
        }
        const auto epics = items("goldEpic");
        ASSERT_EQ(epics.size(), 1u);
        EXPECT_LE(epics[0]->x() + epics[0]->width(), plot->width() + 0.5) << "clear of the labels";
    }
}

// The minute marks keep their grid line every five minutes at every width; where the plot is short
// only every n-th mark is labelled, the first one always, and no two shown labels touch (at 465 the
// plot is as short as the window's narrowest, about 75 wide). A wide plot labels every mark.
TEST_F(History, TheMinuteLabelsStandApartAtEveryWidth) {
    storeFive();
    openDetail(50, riftDetail());
    for (const int width : {1920, 600, 480, 465, 1920}) {
        SCOPED_TRACE(width);
        window->resize(width, 1000);
        update();
        QQuickItem* plot = shownItem("goldPlot");
        ASSERT_TRUE(plot);
        // The minute marks of the shown chart, in order.
        std::vector<QQuickItem*> labels;
        int grids = 0;
        for (QQuickItem* mark : plot->childItems()) {
            QQuickItem* label = findItem(mark, QStringLiteral("goldXLabel"));
            if (!label) continue;
            labels.push_back(label);
            grids += findItem(mark, QStringLiteral("goldXGrid")) ? 1 : 0;
        }
        ASSERT_GE(labels.size(), 5u) << "a game of more than twenty minutes";
        EXPECT_EQ(grids, static_cast<int>(labels.size())) << "a grid line at every mark";
        std::vector<QRectF> boxes;
        for (QQuickItem* label : labels)
            if (label->isVisible()) boxes.push_back(label->mapRectToItem(plot, QRectF(0, 0, label->width(), label->height())));
        EXPECT_TRUE(labels.front()->isVisible());
        EXPECT_EQ(labels.front()->property("text").toString(), QStringLiteral("0'"));
        ASSERT_GE(boxes.size(), 2u);
        if (width == 1920) { EXPECT_EQ(boxes.size(), labels.size()) << "room for every label"; }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_GE(boxes[i].left(), -0.5);
            EXPECT_LE(boxes[i].right(), plot->width() + 0.5) << "inside the plot";
            if (i > 0) { EXPECT_GE(boxes[i].left(), boxes[i - 1].right() + 2) << "label " << i << " apart from the one before"; }
        }
    }
}

// The legend stands in one row where its parts fit; narrower, it goes on between parts, and the
// sides' note never breaks inside one of its phrases (its lines laid out as the text lays them).
TEST_F(History, TheLegendKeepsOneRowWhereItFitsAndItsPhrasesWhole) {
    storeFive();
    const struct {
        Lang lang;
        std::vector<QString> phrases;
    } langs[] = {
        {Lang::en, {QStringLiteral("green: us, red: them"), QStringLiteral("+ your team ahead"), QStringLiteral("− theirs")}},
        {Lang::hu, {QStringLiteral("zöld: mi, piros: ők"), QStringLiteral("+ a csapatod előnye"), QStringLiteral("− az övék")}},
    };
    for (const auto& l : langs) {
        model->settings().setLang(l.lang);
        openDetail(50, riftDetail());
        for (const int width : {1920, 600, 560, 480}) {
            SCOPED_TRACE(width);
            window->resize(width, 1200);
            update();
            QQuickItem* legend = shownItem("goldLegend");
            QQuickItem* note = shownItem("goldNote");
            ASSERT_TRUE(legend && note);
            if (width == 1920) {
                for (QQuickItem* part : legend->childItems()) {
                    if (part->isVisible() && part->width() > 0) { EXPECT_EQ(part->y(), 0) << "one row"; }
                }
            }
            EXPECT_LE(note->width(), legend->width() + 0.5);

            const QString text = note->property("text").toString();
            QTextLayout layout(text, note->property("font").value<QFont>());
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            std::vector<std::pair<int, int>> lines;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(note->width());
                lines.emplace_back(line.textStart(), line.textStart() + line.textLength());
            }
            layout.endLayout();
            ASSERT_EQ(static_cast<int>(lines.size()), note->property("lineCount").toInt()) << "laid out as the text is";
            QString plain = text;
            plain.replace(QChar(0xa0), QLatin1Char(' '));
            for (const QString& phrase : l.phrases) {
                SCOPED_TRACE(phrase.toStdString());
                const int start = static_cast<int>(plain.indexOf(phrase));
                ASSERT_GE(start, 0);
                const int end = start + static_cast<int>(phrase.size()) - 1;
                const auto lineOf = [&](int at) {
                    for (std::size_t i = 0; i < lines.size(); ++i)
                        if (at >= lines[i].first && at < lines[i].second) return static_cast<int>(i);
                    return -1;
                };
                EXPECT_EQ(lineOf(start), lineOf(end)) << "the phrase on one line";
            }
        }
    }
}

// Baron on the chart and in its legend, and the team's top damage, are crowns the view draws
// (the symbol font has none); the other marks stay glyphs.
TEST_F(History, TheBaronAndTheTopDamageAreDrawnAsCrowns) {
    storeFive();
    openDetail(50, riftDetail());
    const auto drawnCrown = [&](QQuickItem* mark) {
        QQuickItem* crown = findItem(mark, QStringLiteral("markCrown"));
        return crown && crown->isVisible();
    };
    const auto lines = items("teamLine");
    ASSERT_FALSE(lines.empty());
    QQuickItem* top = findItem(lines[0], QStringLiteral("topDamage"));
    ASSERT_TRUE(top);
    EXPECT_TRUE(drawnCrown(top));
    int crowns = 0, glyphs = 0;
    for (QQuickItem* epic : items("goldEpic")) (drawnCrown(epic) ? crowns : glyphs) += 1;
    EXPECT_EQ(crowns, 1) << "one baron";
    EXPECT_GT(glyphs, 0) << "the dragons keep their glyph";
}

// A map picture that cannot be had leaves the square's plain ground under the marks, and says
// nothing on the console.
TEST_F(History, AMapWithoutItsPictureKeepsItsGroundAndItsMarks) {
    storeFive();
    records::MatchDetail d = riftDetail();
    openDetail(50, d);
    QQuickItem* map = shownItem("killMap");
    ASSERT_TRUE(map);
    QQuickItem* picture = findItem(map, QStringLiteral("mapPicture"));
    ASSERT_TRUE(picture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() != 2; }, 5000)) << "still loading";
    update();
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(map->property("color").value<QColor>(), QColor(26, 23, 35));
    EXPECT_EQ(items("killMark").size(), d.kills.size());
    EXPECT_TRUE(qmlWarnings.empty());
}

// The map's crosses and the chart's epic marks cast a soft shadow of the dark ground, one canvas
// per layer: hiding the canvas changes the pixels round each mark, nearly all away from that colour (a
// few of the marks' own smoothed edges the other way).
TEST_F(History, TheMarksCastSoftDarkShadows) {
    storeFive();
    records::MatchDetail d = riftDetail();
    ASSERT_FALSE(d.deaths.empty());
    ASSERT_FALSE(d.objectives.empty());
    openDetail(50, d);
    for (const char* name : {"deathShadows", "goldEpicShadows"}) {
        SCOPED_TRACE(name);
        QQuickItem* shadows = item(name);
        ASSERT_TRUE(shadows && shadows->isVisible());
        const QRect area = shadows->mapRectToScene(QRectF(0, 0, shadows->width(), shadows->height())).toRect();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->grabWindow().isNull(); }, 2000));
        QTest::qWait(50);
        const QImage with = window->grabWindow().copy(area);
        shadows->setVisible(false);
        const QImage without = window->grabWindow().copy(area);
        shadows->setVisible(true);
        const int dark = qGray(qRgb(19, 17, 26));
        int nearer = 0, farther = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                const int a = std::abs(qGray(with.pixel(x, y)) - dark), b = std::abs(qGray(without.pixel(x, y)) - dark);
                if (a < b) ++nearer;
                if (a > b) ++farther;
            }
        EXPECT_GT(nearer, 8) << "a halo round the marks";
        EXPECT_GT(nearer, 3 * farther);
    }
    for (QQuickItem* glyph : items("markGlyph"))
        EXPECT_EQ(glyph->property("style").toInt(), 0) << "no hard outline";
}

// "How is this measured?" opens beside its link, never over it, even in a short window; Escape
// and a second press of the link close it.
TEST_F(History, TheExplanationOpensBesideItsLinkAndClosesOnEscapeAndASecondPress) {
    storeFive();
    openDetail(50, riftDetail(), true);
    click(item("detailTab_rating"));
    QQuickItem* how = shownItem("ratingHow");
    ASSERT_TRUE(how);
    QObject* popup = how->findChild<QObject*>(QStringLiteral("ratingHowPopup"));
    ASSERT_TRUE(popup);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // A press on the link within a moment of a close is the press that closed it.
    const auto open = [&] {
        QTest::qWait(350);
        click(how);
    };
    for (const int height : {1000, 520}) {
        SCOPED_TRACE(height);
        window->resize(1280, height);
        update();
        open();
        ASSERT_TRUE(popup->property("opened").toBool());
        QQuickItem* ground = popup->property("background").value<QQuickItem*>();
        ASSERT_TRUE(ground);
        const QRectF box = ground->mapRectToScene(QRectF(0, 0, ground->width(), ground->height()));
        const QRectF link = how->mapRectToScene(QRectF(0, 0, how->width(), how->height()));
        EXPECT_FALSE(box.intersects(link)) << "over its link";
        EXPECT_GE(box.top(), 0);
        EXPECT_LE(box.bottom(), window->height());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        update();
        EXPECT_FALSE(popup->property("opened").toBool()) << "Escape";
        open();
        ASSERT_TRUE(popup->property("opened").toBool());
        click(how);
        EXPECT_FALSE(popup->property("opened").toBool()) << "a second press";
    }
}

TEST_F(History, TheTabsAreChosenThroughTheModel) {
    storeFive();
    openDetail(50, riftDetail(), true);
    click(item("detailTab_rating"));
    EXPECT_EQ(model::test::MatchesPageSeam::view(model->matchesPage()).get().detailTab, model::MatchesView::DetailTab::rating);
    EXPECT_TRUE(shown(item("ratingTab")));
    EXPECT_FALSE(shown(item("overviewTab")));
    click(item("detailTab_damage"));
    EXPECT_TRUE(shown(item("damageTab")));
    EXPECT_FALSE(shown(item("ratingTab")));
    click(item("detailTab_overview"));
    EXPECT_TRUE(shown(item("overviewTab")));
}

// Walking the tabs back and forth (the rows of the tab left go while the next one is laid out)
// keeps every row of the tab shown; the place stands before its caption, never over it, and
// the three tiles share one centre line.
TEST_F(History, TheTabsWalkBackAndForthAndThePlaceTileKeepsItsCaptionBesideIt) {
    storeFive();
    openDetail(50, riftDetail(), true);
    const auto shownCount = [&](const char* name) {
        int n = 0;
        for (QQuickItem* found : items(name)) n += shown(found) ? 1 : 0;
        return n;
    };
    const auto inScene = [](QQuickItem* it) { return it->mapRectToScene(QRectF(0, 0, it->width(), it->height())); };
    const char* walk[] = {"damage", "rating", "damage", "overview", "rating", "overview", "damage", "rating"};
    for (const char* tab : walk) {
        SCOPED_TRACE(tab);
        click(item((std::string("detailTab_") + tab).c_str()));
        update();
        const std::string name = tab;
        EXPECT_EQ(shownCount("teamTable"), name == "overview" ? 2 : 0);
        EXPECT_EQ(shownCount("damagePart") > 0, name == "damage");
        EXPECT_EQ(shownCount("ratingRow") > 0, name == "rating");
        if (name != "rating") continue;
        QQuickItem* place = shownItem("ratingPlace");
        QQuickItem* caption = shownItem("ratingPlaceSub");
        QQuickItem* tiles = shownItem("ratingTiles");
        ASSERT_TRUE(place && caption && tiles);
        EXPECT_FALSE(textOf(place).isEmpty());
        EXPECT_LE(inScene(place).right() + 10, inScene(caption).left() + 0.5) << "the caption after the place";
        EXPECT_NEAR(inScene(place).center().y(), inScene(caption).center().y(), 1.0);
        const QList<QQuickItem*> row = tiles->childItems();
        int tileCount = 0;
        for (QQuickItem* tile : row) {
            if (!tile->isVisible() || tile->width() <= 0) continue;
            ++tileCount;
            EXPECT_NEAR(inScene(tile).center().y(), inScene(tiles).center().y(), 0.5) << "the tiles on one centre line";
        }
        EXPECT_EQ(tileCount, 3);
    }
}

// The rating card's header carries its sub-line between the title and the explanation
// button; a focus entry's score stands at the entry's trailing edge, apart from its title; a
// note field grows with its text up to four lines.
TEST_F(History, TheRatingHeaderAndTheFocusScoreSitWhereTheyBelong) {
    storeFive();
    openDetail(50, riftDetail(), true);
    click(item("detailTab_rating"));
    QQuickItem* sub = shownItem("ratingSub");
    QQuickItem* how = shownItem("ratingHow");
    ASSERT_TRUE(sub && how);
    const QRectF subAt = sub->mapRectToScene(QRectF(0, 0, sub->width(), sub->height()));
    const QRectF howAt = how->mapRectToScene(QRectF(0, 0, how->width(), how->height()));
    EXPECT_LT(std::abs(subAt.top() - howAt.top()), 4.0) << "the sub-line is in the header row";
    EXPECT_LE(subAt.right(), howAt.left());

    QQuickItem* box = shownItem("focusBox");
    QQuickItem* score = shownItem("focusScore");
    ASSERT_TRUE(box && score);
    const QRectF boxAt = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
    const QRectF scoreAt = score->mapRectToScene(QRectF(0, 0, score->width(), score->height()));
    EXPECT_NEAR(scoreAt.right(), boxAt.right() - 16 - 12, 1.0) << "the score ends at the entry's padding";

    // A note field shows one line while short and grows to four, then scrolls.
    QQuickItem* field = shownItem("note_champion");
    QQuickItem* scroll = shownItem("noteScroll_champion");
    ASSERT_TRUE(field && scroll);
    const qreal one = scroll->height();
    field->setProperty("text", QStringLiteral("a\nb\nc"));
    update();
    const qreal three = scroll->height();
    EXPECT_GT(three, one * 2);
    field->setProperty("text", QStringLiteral("a\nb\nc\nd\ne\nf\ng"));
    update();
    EXPECT_GT(scroll->height(), three);
    EXPECT_LT(scroll->height(), three * 1.6) << "held at four lines";
    EXPECT_GT(field->height(), scroll->height()) << "the rest scrolls";

    QQuickItem* notes = shownItem("notesTitle");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->property("text").toString(), QStringLiteral("YOUR NOTES"));
    EXPECT_EQ(notes->property("font").value<QFont>().stretch(), 125) << "the caption at the expanded width";
}

TEST_F(History, PlayingFromAMomentIsRefusedAsTheShellRefusesIt) {
    storeFive();
    openDetail(50, riftDetail());
    QQuickItem* detail = item("inlineDetail");
    ASSERT_TRUE(detail);
    // Without a recording the chart takes no click and sends nothing.
    QSignalSpy refusals(host.get(), &SnapshotHost::refused);
    click(item("goldPlot"));
    EXPECT_EQ(refusals.count(), 0);
    // A seek sent anyway is held to the range the command takes and refused by the shell's own
    // check, word for word.
    struct Case {
        const char* method;
        double value;
        QVariantMap fields;
    };
    const std::vector<Case> cases{
        {"playMinute", -3, {{QStringLiteral("game"), 50}, {QStringLiteral("minute"), 0.0}}},
        {"playMinute", 1e9, {{QStringLiteral("game"), 50}, {QStringLiteral("minute"), 1440.0}}},
        {"playAt", -1, {{QStringLiteral("game"), 50}, {QStringLiteral("at"), 0.0}}},
        {"playAt", 700.5, {{QStringLiteral("game"), 50}, {QStringLiteral("at"), 700.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.method << " " << c.value);
        refusals.clear();
        QMetaObject::invokeMethod(detail, c.method, Q_ARG(QVariant, c.value));
        const shell::Command command = shell::commandOf(QStringLiteral("play"), c.fields);
        const auto expected = shell::Dispatch::run(command, *model).refusal;
        ASSERT_TRUE(expected);
        ASSERT_EQ(refusals.count(), 1);
        EXPECT_EQ(refusals.at(0).at(0).toString(), *expected);
    }
    // A time that is not a number sends nothing.
    refusals.clear();
    QMetaObject::invokeMethod(detail, "playAt", Q_ARG(QVariant, QVariant::fromValue(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(refusals.count(), 0);
}

TEST_F(History, TheWidePaneShowsThePickLineWhileAFilterHidesTheOpenGame) {
    storeFive();
    window->setWidth(2000);
    update();
    openDetail(50, riftDetail());
    EXPECT_TRUE(shown(item("paneDetail")));
    EXPECT_FALSE(shown(item("matchesPick")));
    // The hint, the filter bar and the summary span the page above the list and the pane.
    QQuickItem* page = item("matchesView");
    QQuickItem* card = item("listCard");
    QQuickItem* pane = item("detailPane");
    ASSERT_TRUE(page && card && pane);
    const auto top = [page](QQuickItem* it) { return it->mapToItem(page, QPointF(0, 0)).y(); };
    for (const char* name : {"matchesHint", "filterBar", "matchesSummary"}) {
        QQuickItem* head = shownItem(name);
        ASSERT_TRUE(head) << name;
        EXPECT_DOUBLE_EQ(head->width(), page->width()) << name;
        EXPECT_LE(top(head) + head->height(), top(card)) << name;
    }
    EXPECT_DOUBLE_EQ(top(pane), top(card));
    EXPECT_DOUBLE_EQ(card->width(), 520);
    EXPECT_DOUBLE_EQ(shownItem("matchesHint")->property("font").value<QFont>().pixelSize(), 12);
    click(item("lossesOnly"));
    EXPECT_FALSE(shown(item("paneDetail")));
    EXPECT_TRUE(shown(item("matchesPick")));
    EXPECT_EQ(openGame(), 50);
    click(item("lossesOnly"));
    EXPECT_TRUE(shown(item("paneDetail")));
}

// A note is written on every change, as typed; the field cuts nothing the shell takes (2000
// characters, an emoji one of them) and cuts the rest without splitting a character.
TEST_F(History, ANoteIsWrittenOnEveryChangeUpToWhatTheShellTakes) {
    storeFive();
    openDetail(50, riftDetail(), true);
    click(item("detailTab_rating"));
    QQuickItem* note = shownItem("note_champion");
    ASSERT_TRUE(note);
    const auto fieldText = [&](const char* key) -> QString {
        const view::ViewState state = shell::viewState(*model);
        for (const view::Notes::Field& f : state.profile->matches->open->rating->notes->fields)
            if (f.key == key) return QString::fromStdString(f.text);
        return QStringLiteral("(none)");
    };
    click(note);
    for (const char* typed : {"p", "o", " ", " ", "\r"}) {
        if (*typed == '\r')
            QTest::keyClick(window.get(), Qt::Key_Return);
        else
            typeText(typed);
        update();
        EXPECT_EQ(fieldText("champion"), note->property("text").toString()) << "written at each key";
    }
    EXPECT_EQ(fieldText("champion"), QStringLiteral("po  \n")) << "as typed, spaces and line breaks kept";
    note->setProperty("text", QString());
    update();
    EXPECT_EQ(fieldText("champion"), QString()) << "an emptied field removes its note";

    QQuickItem* other = shownItem("note_matchup");
    ASSERT_TRUE(other);
    QQuickItem* count = nullptr;
    for (QQuickItem* found : items("noteCount_matchup"))
        if (shown(found->parentItem())) count = found;
    ASSERT_TRUE(count);
    EXPECT_FALSE(count->isVisible());
    const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
    QString most;
    for (int i = 0; i < 2000; ++i) most += emoji;
    other->setProperty("text", most);
    update();
    EXPECT_EQ(other->property("text").toString(), most) << "2000 characters in 4000 units are kept";
    EXPECT_EQ(fieldText("matchup"), most);
    EXPECT_TRUE(count->isVisible());
    other->setProperty("text", QString(1999, QLatin1Char('x')) + emoji + emoji);
    update();
    EXPECT_EQ(other->property("text").toString(), QString(1999, QLatin1Char('x')) + emoji);
    EXPECT_EQ(fieldText("matchup"), QString(1999, QLatin1Char('x')) + emoji);
}

TEST_F(History, TheSeasonCardDrawsItsMonthsAndLanes) {
    storeSeason();
    ASSERT_TRUE(shown(item("seasonView")));
    EXPECT_FALSE(shown(item("seasonEmpty")));
    for (const char* name : {"seasonTop", "seasonMonths", "seasonBest", "seasonLanes", "laneRing"})
        EXPECT_TRUE(shown(item(name))) << name;
    // Side by side, the three middle cards share the row in whole pixels, 16 apart, and end
    // where the top card ends: what the row's width leaves over a third goes to the last card.
    const auto left = [](QQuickItem* card) { return card->mapToScene(QPointF(0, 0)).x(); };
    const auto right = [](QQuickItem* card) { return card->mapToScene(QPointF(card->width(), 0)).x(); };
    for (int width : {1400, 1401, 1402}) {
        SCOPED_TRACE(width);
        window->setWidth(width);
        update();
        QQuickItem* months = item("seasonMonths");
        for (const char* name : {"seasonBest", "seasonLanes"}) {
            QQuickItem* other = item(name);
            EXPECT_DOUBLE_EQ(other->y(), months->y()) << name;
            EXPECT_EQ(months->width(), std::floor(months->width()));
            EXPECT_GE(other->width(), months->width()) << name;
            EXPECT_LE(other->width(), months->width() + 2) << name;
        }
        EXPECT_DOUBLE_EQ(item("seasonBest")->width(), months->width());
        QQuickItem* top = item("seasonTop");
        EXPECT_DOUBLE_EQ(left(months), left(top));
        EXPECT_DOUBLE_EQ(right(item("seasonLanes")), right(top));
        for (const auto& [before, after] : {std::pair{"seasonMonths", "seasonBest"}, std::pair{"seasonBest", "seasonLanes"}}) {
            EXPECT_DOUBLE_EQ(left(item(after)) - right(item(before)), 16.0) << after;
        }
    }
    // Stacked after a wide row, each card as wide as the top card, whatever width came before.
    for (int width : {1920, 690, 1099, 800, 1402}) {
        SCOPED_TRACE(width);
        window->setWidth(width);
        update();
        QQuickItem* top = item("seasonTop");
        if (item("seasonMonths")->y() == item("seasonBest")->y()) continue;
        for (const char* name : {"seasonMonths", "seasonBest", "seasonLanes"}) {
            EXPECT_DOUBLE_EQ(left(item(name)), left(top)) << name;
            EXPECT_DOUBLE_EQ(right(item(name)), right(top)) << name;
        }
    }
    // Games without a date: the one line alone.
    std::vector<client::RecentGame> undated{openGameRow(7)};
    storeGames(undated);
    EXPECT_TRUE(shown(item("seasonEmpty")));
    EXPECT_FALSE(shown(item("seasonMonths")));
}

// The LP card with points: the title row holds the window switch; the rank row the newest
// point's rank, its LP and the window's balance at its end; the division rules in the hairline
// colour; the newest point's figure stands centred above it; the footnote comes before the
// figures.
TEST_F(History, TheLpCardsRowsStandWhereTheyBelong) {
    storeFive();
    keepProgress(5);
    const double now = 1772625600.0;
    const std::int64_t values[] = {1250, 1290, 1270};
    const auto [records, games] = lpSeries({std::begin(values), std::end(values)}, now, 3600);
    view::LP lp = shell::lpChart({records, games, std::nullopt, true, Date::fromUnix(now), QTimeZone::utc(), Lang::en});
    view::ViewState state = shell::viewState(*model);
    ASSERT_TRUE(state.profile && state.profile->progress);
    state.profile->progress->lp = lp;
    host->apply(state);
    (void)window->grabWindow();

    QQuickItem* card = item("lpCurve");
    ASSERT_TRUE(card);
    const auto top = [&](const char* name) { return shownItem(name)->mapToItem(card, QPointF(0, 0)).y(); };
    ASSERT_TRUE(shownItem("lpTitle") && shownItem("lpWindows") && shownItem("lpRank") && shownItem("lpLine"));
    EXPECT_FALSE(shown(item("lpEmpty")));
    EXPECT_NEAR(top("lpTitle") + shownItem("lpTitle")->height() / 2,
                top("lpWindows") + shownItem("lpWindows")->height() / 2, 2) << "the switch on the title's line";
    EXPECT_GT(top("lpRank"), top("lpTitle") + shownItem("lpTitle")->height()) << "the rank under the title";
    EXPECT_EQ(textOf(shownItem("lpRank")), QStringLiteral("Gold IV"));
    EXPECT_EQ(shownItem("lpRank")->property("font").value<QFont>().pixelSize(), 18);
    QQuickItem* line = shownItem("lpLine");
    EXPECT_TRUE(textOf(line).startsWith(QStringLiteral("this week: ")));
    EXPECT_NEAR(line->mapToItem(card, QPointF(line->width(), 0)).x(),
                shownItem("lpRankRow")->mapToItem(card, QPointF(shownItem("lpRankRow")->width(), 0)).x(), 1)
        << "the balance at the rank row's end";
    EXPECT_LT(top("lpFootnote"), top("lpFigures"));
    const std::vector<QQuickItem*> rules = items("lpRule");
    ASSERT_FALSE(rules.empty());
    for (QQuickItem* rule : rules) EXPECT_EQ(rule->property("tone").value<QColor>(), QColor(46, 42, 60)) << "not the faint text";

    // The newest point's figure, signed, centred over the last point.
    QQuickItem* last = shownItem("lpLast");
    ASSERT_TRUE(last);
    EXPECT_EQ(textOf(last), QStringLiteral("\u221220 \u00b7 70 LP"));
    const std::vector<QQuickItem*> points = items("lpPoint");
    ASSERT_EQ(points.size(), 3u);
    const double centre = points.back()->mapToItem(card, QPointF(points.back()->width() / 2, 0)).x();
    EXPECT_NEAR(last->mapToItem(card, QPointF(last->width() / 2, 0)).x(), centre, 1);
}

// A running challenge: five slots (lavender reached, haze missed, empty rings to come) with
// the progress text on their line after them, and the stop as a link.
TEST_F(History, TheRunningChallengesSlotsLeadItsProgressLine) {
    storeFive();
    keepProgress(5);
    click(item("challengeStart"));
    ASSERT_TRUE(rig.settings->challenge());
    model::test::CoachSeam::challengeResults(model->coach()).set({true, false, true, false});
    update();
    const std::vector<QQuickItem*> dots = items("challengeDot");
    ASSERT_EQ(dots.size(), 5u);
    const QColor lavender(185, 166, 255);
    const QColor haze(179, 173, 196);
    const std::vector<QColor> fills{lavender, haze, lavender, haze, QColor(Qt::transparent)};
    for (std::size_t i = 0; i < dots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dots[i]->property("color").value<QColor>().rgba(), fills[i].rgba());
        EXPECT_EQ(dots[i]->property("border").value<QObject*>()->property("width").toDouble(), i < 4 ? 0.0 : 1.5);
    }
    QQuickItem* progress = shownItem("challengeProgress");
    ASSERT_TRUE(progress);
    EXPECT_EQ(textOf(progress), QStringLiteral("4/5 games · 2 on target"));
    EXPECT_EQ(progress->property("font").value<QFont>().pixelSize(), 12);
    const QPointF dot = dots.back()->mapToScene(QPointF(dots.back()->width(), dots.back()->height() / 2));
    const QPointF text = progress->mapToScene(QPointF(0, progress->height() / 2));
    EXPECT_NEAR(text.y(), dot.y(), 1.5) << "the progress on the slots' line";
    EXPECT_GE(text.x(), dot.x());
    QQuickItem* stop = shownItem("challengeStop");
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->property("font").value<QFont>().pixelSize(), 12);
    click(stop);
    EXPECT_FALSE(rig.settings->challenge());
}

// In Hungarian the focus count stands on one line when the tab is first shown, at the widths
// where the lower row is stacked and where it stands side by side, not only after a resize.
TEST_F(History, TheFocusCountIsOneLineOnTheTabsFirstShowing) {
    rig.settings->setLang(Lang::hu);
    storeFive();
    // Each width reached by a resize while another tab shows, as a player gets there.
    for (const auto& [from, width] : std::vector<std::pair<int, int>>{{1163, 1163}, {1163, 1366}, {1366, 1163}, {1280, 1536}}) {
        SCOPED_TRACE(width);
        window->resize(from, 900);
        showView("matches");
        model->navigation().showProfileTab(model::ProfileTab::overview);
        update();
        window->resize(width, 900);
        update();
        keepProgress(5);
        QQuickItem* count = shownItem("focusCount");
        ASSERT_TRUE(count);
        EXPECT_EQ(textOf(count), QStringLiteral("3/5 meccsben fókuszjelölt"));
        EXPECT_EQ(count->property("lineCount").toInt(), 1);
        EXPECT_GE(count->width(), count->property("implicitWidth").toDouble() - 0.5) << "the width its one line asks";
        QQuickItem* name = shownItem("focusName");
        ASSERT_TRUE(name);
        EXPECT_NEAR(count->mapToScene(QPointF(0, count->property("baselineOffset").toDouble())).y(),
                    name->mapToScene(QPointF(0, name->property("baselineOffset").toDouble())).y(), 1.0);
        // Gone and made again on the next showing.
        model::MatchesView v = model->matchesPage().view();
        v.progress.reset();
        model::test::MatchesPageSeam::view(model->matchesPage()).set(v);
        update();
    }
}

// A focus area is one row on a panel: its name and count share a line, what to work on under
// them in the secondary colour; an opponent row carries the champion at 24 beside its name.
TEST_F(History, TheFocusAndOpponentRowsKeepTheirLines) {
    storeFive();
    keepProgress(5);
    model::MatchesView v = model->matchesPage().view();
    v.progress->matchups = {{238, 4, 3, 2.5}};
    model::test::MatchesPageSeam::view(model->matchesPage()).set(v);
    update();
    QQuickItem* row = shownItem("focusRow");
    ASSERT_TRUE(row);
    EXPECT_TRUE(findItem(row, QStringLiteral("focusGround")));
    QQuickItem* name = findItem(row, QStringLiteral("focusName"));
    QQuickItem* count = findItem(row, QStringLiteral("focusCount"));
    QQuickItem* options = findItem(row, QStringLiteral("focusOptions"));
    ASSERT_TRUE(name && count && options);
    const auto baseline = [](QQuickItem* text) {
        return text->mapToScene(QPointF(0, text->property("baselineOffset").toDouble())).y();
    };
    EXPECT_NEAR(baseline(count), baseline(name), 1.0) << "the count on the name's line";
    EXPECT_GT(count->mapToScene(QPointF(0, 0)).x(), name->mapToScene(QPointF(name->width(), 0)).x());
    EXPECT_EQ(name->property("font").value<QFont>().pixelSize(), 14);
    EXPECT_EQ(options->property("color").value<QColor>().rgba(), QColor(179, 173, 196).rgba());
    EXPECT_GT(options->mapToScene(QPointF(0, 0)).y(), name->mapToScene(QPointF(0, name->height())).y() - 1);

    QQuickItem* opponent = shownItem("opponentRow");
    ASSERT_TRUE(opponent);
    EXPECT_EQ(opponent->property("spacing").toDouble(), 10.0);
    QQuickItem* icon = nullptr;
    for (QQuickItem* child : opponent->childItems())
        if (child->property("round").isValid()) icon = child;
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), 24.0);
    QQuickItem* opponentName = findItem(opponent, QStringLiteral("opponentName"));
    ASSERT_TRUE(opponentName);
    EXPECT_EQ(opponentName->property("font").value<QFont>().pixelSize(), 14);
}

// The lower row stands by the profile screen's width, not by its own: side by side from 1100.
TEST_F(History, TheProgressLowerRowFollowsTheScreensWidth) {
    storeFive();
    keepProgress(5);
    QQuickItem* page = item("progressView");
    QQuickItem* lower = shownItem("progressLower");
    ASSERT_TRUE(page && lower);
    for (const auto& [screen, columns] : {std::pair{1099.0, 1}, std::pair{1100.0, 2}}) {
        SCOPED_TRACE(screen);
        page->setProperty("screenWidth", screen);
        update();
        EXPECT_EQ(lower->property("columns").toInt(), columns);
    }
}

// The tiles take as many columns of 280 or more as the page's width holds, the same reached
// fresh as after any resize (a layout's own width trails the window by one pass); a full row
// ends exactly on the page's trailing edge, the whole-pixel widths each within one of an equal
// share.
TEST_F(History, TheProgressTilesColumnsFollowThePagesWidthAfterEveryResize) {
    storeFive();
    const auto check = [&](const std::string& what) {
        SCOPED_TRACE(what);
        QQuickItem* page = item("progressView");
        const std::vector<QQuickItem*> tiles = items("progressTile");
        ASSERT_TRUE(page && tiles.size() == 7u);
        const int columns = std::max(1, static_cast<int>(std::floor((page->width() + 12) / 292)));
        int firstRow = 0;
        const double top = tiles.front()->mapToScene(QPointF(0, 0)).y();
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            QQuickItem* tile = tiles[i];
            if (std::abs(tile->mapToScene(QPointF(0, 0)).y() - top) < 0.5) ++firstRow;
            EXPECT_GE(tile->width(), 280.0);
            // Whole pixels, each within one of an equal share of the row.
            const double share = (page->width() - (columns - 1) * 12.0) / columns;
            EXPECT_EQ(tile->width(), std::round(tile->width())) << "tile " << i;
            EXPECT_LT(std::abs(tile->width() - share), 1.0) << "tile " << i;
            const double right = tile->mapToItem(page, QPointF(tile->width(), 0)).x();
            EXPECT_LE(right, page->width() + 0.5);
            const std::size_t column = i % static_cast<std::size_t>(columns);
            if (column + 1 == static_cast<std::size_t>(columns)) {
                EXPECT_NEAR(right, page->width(), 0.01) << "tile " << i << " ends the row";
            } else {
                // 12 to the next tile of the row.
                if (i + 1 < tiles.size()) {
                    EXPECT_NEAR(tiles[i + 1]->mapToItem(page, QPointF(0, 0)).x() - right, 12.0, 0.01) << "tile " << i;
                }
            }
        }
        EXPECT_EQ(firstRow, std::min(columns, 7));
    };
    const auto resizeTo = [&](int width) {
        window->resize(width, 1000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->contentItem()->width() == width; }));
        update();
    };
    for (const int fresh : {1880, 1326, 1496}) {
        resizeTo(fresh);
        keepProgress(5);
        update();
        check("fresh " + std::to_string(fresh));
    }
    // 1326, 1496, 1164, 1366 and 1920 leave 2, 1, 1, 2 and 4 pixels over the whole tiles.
    for (const int width : {1880, 1326, 1880, 1496, 1880, 620, 1326, 1164, 1366, 1920})
        resizeTo(width), check("resized to " + std::to_string(width));
}

// No games in the shown position: the empty text, the challenge card and the LP card; no focus
// card and no opponents card.
TEST_F(History, WithoutGamesTheProgressTabShowsNoFocusOrOpponentsCard) {
    storeFive();
    keepProgress(5);
    EXPECT_TRUE(shownItem("focusCard"));
    EXPECT_TRUE(shownItem("opponentsCard"));
    keepProgress(0);
    update();
    EXPECT_TRUE(shownItem("progressEmpty"));
    EXPECT_FALSE(shownItem("progressTile"));
    EXPECT_TRUE(shownItem("challengeCard"));
    EXPECT_FALSE(shownItem("focusCard"));
    EXPECT_FALSE(shownItem("opponentsCard"));
}

TEST_F(History, TheProgressTabsChoicesReachTheModel) {
    storeFive();
    keepProgress(4);
    EXPECT_EQ(items("progressTile").size(), 7u);
    EXPECT_FALSE(shown(item("challengeStart")));  // five games are needed first
    keepProgress(5);
    ASSERT_TRUE(shown(item("challengeStart")));
    click(item("challengeStart"));
    EXPECT_TRUE(rig.settings->challenge());
    ASSERT_TRUE(shown(item("challengeStop")));
    EXPECT_TRUE(shown(item("challengeDots")));
    click(item("challengeStop"));
    EXPECT_FALSE(rig.settings->challenge());

    click(item("progressLanes"));
    click(shownItem("progressLane_top"));
    EXPECT_EQ(model->matchesPage().view().progressLane, QStringLiteral("top"));

    QQuickItem* lp = item("lpCurve");
    ASSERT_TRUE(lp);
    // Without stored LP points the switch is not offered: refused as the shell refuses it.
    QSignalSpy refusals(host.get(), &SnapshotHost::refused);
    QMetaObject::invokeMethod(lp, "chooseWindow", Q_ARG(QString, QStringLiteral("day")));
    const auto expected = shell::Dispatch::run(
        shell::commandOf(QStringLiteral("lpWindow"), {{QStringLiteral("value"), QStringLiteral("day")}}), *model).refusal;
    ASSERT_TRUE(expected);
    ASSERT_EQ(refusals.count(), 1);
    EXPECT_EQ(refusals.at(0).at(0).toString(), *expected);
    EXPECT_TRUE(model->matchesPage().view().lpWeek);
}

TEST_F(History, ARowsRecordingAsksBeforeItGoesToTheTrash) {
    storeRecorded();
    ASSERT_EQ(model->recordings().saved().size(), 2u);

    // The trash step is the model's own; here it only notes what it was asked for.
    auto asked = std::make_shared<std::vector<QString>>();
    auto lock = std::make_shared<std::mutex>();
    model->functions.trashFile = [asked, lock](const QString& file) -> std::optional<QString> {
        const std::lock_guard<std::mutex> hold(*lock);
        asked->push_back(file);
        return std::nullopt;
    };
    const QStringList videos{model->recordings().saved()[0].video, model->recordings().saved()[1].video};

    QQuickItem* trash = shownItem("recTrash");
    ASSERT_TRUE(trash);
    // A symbol only, named by its tooltip.
    EXPECT_EQ(trash->property("symbol").toString(), QStringLiteral("trash"));
    EXPECT_EQ(trash->property("label").toString(), QStringLiteral("Delete"));
    EXPECT_LE(trash->width(), 24);
    click(trash);
    // The question comes first; nothing goes before an answer.
    QQuickItem* yes = shownItem("askWithClips");
    if (!yes) yes = shownItem("askYes");
    ASSERT_TRUE(yes) << "the question did not open";
    EXPECT_TRUE(asked->empty());
    QSignalSpy refusals(host.get(), &SnapshotHost::refused);
    click(yes);
    EXPECT_EQ(refusals.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const std::lock_guard<std::mutex> hold(*lock);
        return !asked->empty();
    }));
    const std::lock_guard<std::mutex> hold(*lock);
    EXPECT_TRUE(std::any_of(asked->begin(), asked->end(), [&](const QString& f) { return videos.contains(f); }));
}

// A clip chip leads with its moment's symbol in the symbol font, the film symbol when the
// clip names no moment.
TEST_F(History, AClipChipLeadsWithItsMomentsSymbol) {
    storeRecordingFiles();
    // Clips at the kill's moment (0:25) and at no moment (3:00), of a game the list does not hold.
    (void)writeRecording(folder, 1'762'000'000, 97, false, {QStringLiteral("0025"), QStringLiteral("0300")});
    readRecordings();
    const QStringList kinds = {IconTable::glyph(QStringLiteral("scope")), IconTable::glyph(QStringLiteral("xmark.circle"))};
    const QString film = IconTable::glyph(QStringLiteral("film"));
    ASSERT_EQ(film.size(), 1);
    int ofMoments = 0;
    int ofNone = 0;
    for (QQuickItem* symbol : items("clipSymbol")) {
        if (!shown(symbol)) continue;
        const QString text = symbol->property("text").toString();
        EXPECT_EQ(symbol->property("font").value<QFont>().family(), IconTable::family());
        EXPECT_TRUE(kinds.contains(text) || text == film);
        if (kinds.contains(text)) ++ofMoments;
        if (text == film) ++ofNone;
    }
    EXPECT_GT(ofMoments, 0) << "no clip shows its moment's symbol";
    EXPECT_GT(ofNone, 0) << "the clip at no moment does not show the film symbol";
}

// The trash question is 360 wide where it offers the clips, 260 where it has one answer, its
// text wrapping inside and every answer within it.
TEST_F(History, TheTrashQuestionsWidthFollowsItsAnswers) {
    storeRecordingFiles();
    struct Case {
        std::int64_t game;
        double width;
        const char* answer;
    };
    for (const Case& c : {Case{42, 360, "askWithClips"}, Case{43, 260, "askYes"}}) {
        SCOPED_TRACE(c.game);
        click(inRow(c.game, "recTrash"));
        QQuickItem* text = shownItem("askText");
        ASSERT_TRUE(text) << "the question did not open";
        QQuickItem* ground = text->parentItem()->parentItem();
        ASSERT_TRUE(ground);
        EXPECT_NEAR(ground->width(), c.width, 1);
        EXPECT_NEAR(text->width(), c.width - 32, 1) << "padded 16 on each side";
        QQuickItem* answer = shownItem(c.answer);
        ASSERT_TRUE(answer);
        const QRectF at = answer->mapRectToItem(ground, QRectF(0, 0, answer->width(), answer->height()));
        EXPECT_LE(at.right(), c.width - 16 + 0.5) << "an answer outside the question";
        QTest::keyClick(window.get(), Qt::Key_Escape);
        update();
        EXPECT_FALSE(shownItem("askText"));
    }
}

TEST_F(History, TheMoveQuestionAsksOnlyWhenTheRecordingHasClips) {
    storeRecordingFiles();
    // No backup folder, no move button.
    ASSERT_TRUE(shown(inRow(42, "recTrash")));
    EXPECT_FALSE(shown(inRow(42, "recMove")));
    rig.settings->setRecordBackupFolder(backup);
    update();
    ASSERT_TRUE(shown(inRow(42, "recMove")));
    ASSERT_TRUE(shown(inRow(43, "recMove")));
    const QStringList before = namesIn(folder);
    QSignalSpy refusals(host.get(), &SnapshotHost::refused);

    // Video and clips: the question, with the video alone or with the clips; Escape and Cancel
    // close it and move nothing.
    click(inRow(42, "recMove"));
    EXPECT_EQ(textOf(shownItem("askText")), QStringLiteral("This video has saved clips: 2. Should they go to the backup folder too?"));
    EXPECT_TRUE(shownItem("askVideoOnly"));
    EXPECT_TRUE(shownItem("askWithClips"));
    EXPECT_FALSE(shownItem("askYes"));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    update();
    EXPECT_FALSE(shownItem("askText")) << "Escape left the question open";
    click(inRow(42, "recMove"));
    click(shownItem("askCancel"));
    EXPECT_FALSE(shownItem("askText"));
    EXPECT_EQ(namesIn(folder), before);
    EXPECT_TRUE(namesIn(backup).isEmpty());

    // The video alone: the sidecar and the clips stay, and the row keeps them.
    click(inRow(42, "recMove"));
    click(shownItem("askVideoOnly"));
    settle();
    EXPECT_EQ(refusals.count(), 0);
    EXPECT_EQ(namesIn(backup), QStringList{QFileInfo(r42.video).fileName()});
    EXPECT_FALSE(QFileInfo::exists(r42.video));
    EXPECT_TRUE(QFileInfo::exists(r42.sidecarPath()));
    for (const QString& clip : r42.clips) EXPECT_TRUE(QFileInfo::exists(clip)) << clip.toStdString();
    EXPECT_FALSE(shown(inRow(42, "playRecording"))) << "the video is gone";

    // Without clips there is no question; a name already in the backup folder moves nothing
    // and says why under the buttons.
    const QString taken = backup + QLatin1Char('/') + QFileInfo(r43.sidecarPath()).fileName();
    {
        QFile f(taken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("theirs");
    }
    click(inRow(43, "recMove"));
    EXPECT_FALSE(shownItem("askText"));
    settle();
    EXPECT_EQ(textOf(inRow(43, "recFailure")), QStringLiteral("Didn't work: File exists: ") + QFileInfo(taken).fileName());
    EXPECT_TRUE(shown(inRow(43, "recFailure")));
    EXPECT_TRUE(QFileInfo::exists(r43.video));
    EXPECT_TRUE(QFileInfo::exists(r43.sidecarPath()));
    ASSERT_TRUE(QFile::remove(taken));
    click(inRow(43, "recMove"));
    settle();
    EXPECT_EQ(refusals.count(), 0) << (refusals.isEmpty() ? "" : refusals.at(0).at(0).toString().toStdString());
    EXPECT_FALSE(QFileInfo::exists(r43.video));
    EXPECT_FALSE(QFileInfo::exists(r43.sidecarPath()));
    EXPECT_TRUE(QFileInfo::exists(backup + QLatin1Char('/') + QFileInfo(r43.sidecarPath()).fileName()));
    EXPECT_FALSE(inRow(43, "recMove") && shown(inRow(43, "recMove"))) << "the row has no recording left";
}

TEST_F(History, TheLooseSectionHoldsRecordingsOfGamesNotInTheList) {
    storeRecordingFiles();
    ASSERT_TRUE(shown(item("looseRecordings")));
    EXPECT_EQ(textOf(item("looseTitle")), QStringLiteral("Recordings of games not in the list"));
    EXPECT_TRUE(shown(inLoose(r99, "looseText")));
    EXPECT_TRUE(shown(inLoose(r98, "looseText")));
    EXPECT_FALSE(item(QStringLiteral("looseRow_") + mediaId(r42.video))) << "a listed game's recording is in its row";
    EXPECT_EQ(textOf(inLoose(r99, "looseDuration")), QStringLiteral("1:35"));
    EXPECT_EQ(textOf(inLoose(r99, "looseText")), QStringLiteral("2 moments"));

    // Each label plays as a whole: the one with a video its video, the one with clips only its
    // first clip.
    ASSERT_TRUE(shown(inLoose(r99, "loosePlay")));
    QSignalSpy refusals(host.get(), &SnapshotHost::refused);
    click(inLoose(r99, "looseText"));
    EXPECT_EQ(refusals.count(), 0);
    ASSERT_TRUE(player()) << "the loose row's label opened no player";
    EXPECT_EQ(QString::fromStdString(player()->video), mediaId(r99.video));
    ASSERT_EQ(host->command(QStringLiteral("playClose")), QString());
    update();
    click(inLoose(r98, "looseWhen"));
    EXPECT_EQ(refusals.count(), 0);
    ASSERT_TRUE(player()) << "a recording of clips only plays its first clip";
    EXPECT_EQ(QString::fromStdString(player()->video), mediaId(r98.clips[0]));
    ASSERT_EQ(host->command(QStringLiteral("playClose")), QString());
    update();

    // Clips only: the question names them, and the trash takes the sidecar and both clips.
    click(inLoose(r98, "recTrash"));
    EXPECT_EQ(textOf(shownItem("askText")), QStringLiteral("The game's 2 clips and their marks go to the Trash."));
    EXPECT_EQ(textOf(shownItem("askYes")), QStringLiteral("Move to Trash"));
    EXPECT_FALSE(shownItem("askWithClips"));
    click(shownItem("askYes"));
    settle();
    EXPECT_EQ(refusals.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(r98.sidecarPath()));
    for (const QString& clip : r98.clips) EXPECT_FALSE(QFileInfo::exists(clip)) << clip.toStdString();
    EXPECT_EQ(namesIn(homeTrash + QStringLiteral("/files")).size(), 3);
    EXPECT_FALSE(item(QStringLiteral("looseRow_") + mediaId(r98.video)));
    ASSERT_TRUE(shown(item("looseRecordings")));

    // Once the list holds game 99 its recording moves into the game's row.
    storeGames({openGameRow(99), openGameRow(42), openGameRow(43)});
    readRecordings();
    EXPECT_FALSE(shown(item("looseRecordings")));
    EXPECT_TRUE(shown(inRow(99, "playRecording")));
    storeGames({openGameRow(42), openGameRow(43)});
    readRecordings();

    // The last loose one with its video: to the Trash with its marks, and the section goes.
    click(inLoose(r99, "recTrash"));
    EXPECT_EQ(textOf(shownItem("askText")), QStringLiteral("The video and its marks go to the Trash."));
    click(shownItem("askYes"));
    settle();
    EXPECT_FALSE(QFileInfo::exists(r99.video));
    EXPECT_FALSE(QFileInfo::exists(r99.sidecarPath()));
    EXPECT_FALSE(shown(item("looseRecordings")));
    EXPECT_EQ(refusals.count(), 0);
}

TEST_F(History, TheFullNoticeOpensTheFolderAndTheSettings) {
    storeRecordingFiles();
    std::vector<QUrl> opened;
    model->functions.openLink = [&opened](const QUrl& url) { opened.push_back(url); };
    rig.settings->setRecordLimitGB(5);
    model::test::RecordingsSeam::recordingsBytes(model->recordings()).set(4'900'000'000);
    update();
    EXPECT_FALSE(shown(item("recordingsFull"))) << "under the limit";

    model::test::RecordingsSeam::recordingsBytes(model->recordings()).set(6'000'000'000);
    update();
    ASSERT_TRUE(shown(item("recordingsFull")));
    EXPECT_EQ(textOf(item("fullText")), QStringLiteral("The recordings folder is full: 6.0 GB / 5 GB"));
    EXPECT_EQ(textOf(item("fullHint")), L10n::text(L10n::Key::recFullHint, Lang::en));
    // On the red ground, with the red drive symbol.
    EXPECT_EQ(item("recordingsFull")->property("ground").value<QColor>(), QColor(58, 28, 36));
    ASSERT_TRUE(shown(item("fullSymbol")));
    EXPECT_EQ(item("fullSymbol")->property("color").value<QColor>(), QColor(255, 107, 122));
    QSignalSpy refusals(host.get(), &SnapshotHost::refused);
    click(item("fullOpenFolder"));
    EXPECT_EQ(refusals.count(), 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(folder));

    // Without a way to open folders the button is not there, and the command is refused as the
    // shell refuses it.
    model->functions.openLink = nullptr;
    update();
    EXPECT_FALSE(shown(item("fullOpenFolder")));
    const auto expected = shell::Dispatch::run(shell::commandOf(QStringLiteral("openRecordings"), {}), *model).refusal;
    ASSERT_TRUE(expected);
    EXPECT_EQ(host->command(QStringLiteral("openRecordings")), *expected);

    click(item("fullSettings"));
    EXPECT_EQ(model->navigation().page(), view::Page::settings);
}

TEST_F(History, WithARecordingTheChartTheMomentsAndTheRowPlayIt) {
    storeRecorded();
    ASSERT_EQ(model->recordings().saved().size(), 2u);
    QQuickItem* play = shownItem("playRecording");
    ASSERT_TRUE(play);
    // The play symbol on its 52 × 60 card, named by its tooltip.
    EXPECT_EQ(play->width(), 52);
    EXPECT_EQ(play->height(), 60);
    EXPECT_EQ(play->property("label").toString(), QStringLiteral("Play the recording"));
    click(play);
    ASSERT_TRUE(player()) << "the row's play button opened no player";
    EXPECT_EQ(player()->start, std::nullopt);
    ASSERT_EQ(host->command(QStringLiteral("playClose")), QString());
    update();

    // The row's context menu holds the same command.
    QQuickItem* row = item("matchRow_42");
    ASSERT_TRUE(row);
    const QPointF centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
    QTest::mouseClick(window.get(), Qt::RightButton, {}, centre.toPoint());
    update();
    QQuickItem* menuPlay = shownItem("rowMenuPlay");
    ASSERT_TRUE(menuPlay) << "the context menu did not open";
    EXPECT_EQ(textOf(menuPlay), QStringLiteral("Play the recording"));
    click(menuPlay);
    ASSERT_TRUE(player()) << "the context menu's item opened no player";
    ASSERT_EQ(host->command(QStringLiteral("playClose")), QString());

    openDetail(42, riftDetail());
    QQuickItem* detail = shownItem("inlineDetail");
    ASSERT_TRUE(detail);
    ASSERT_TRUE(detail->property("playable").toBool());
    EXPECT_TRUE(shownItem("goldHint"));
    // A click in the middle of the chart: a minute in, played from a moment at or after 0.
    QSignalSpy refusals(host.get(), &SnapshotHost::refused);
    click(shownItem("goldPlot"));
    EXPECT_EQ(refusals.count(), 0) << (refusals.isEmpty() ? "" : refusals.at(0).at(0).toString().toStdString());
    ASSERT_TRUE(player()) << "the chart's click opened no player";
    ASSERT_TRUE(player()->start);
    EXPECT_GE(*player()->start, 0.0);
    ASSERT_EQ(host->command(QStringLiteral("playClose")), QString());

    // The review's moment chip plays from its moment.
    model::test::CoachSeam::reviews(model->coach())
        .set({{42, model::Coaching{false, shell::test::claudeReview(), std::nullopt}}});
    update();
    QQuickItem* chip = shownItem("momentChip");
    ASSERT_TRUE(chip);
    ASSERT_TRUE(chip->isEnabled());
    QQuickItem* help = findItem(chip, QStringLiteral("momentHelp"));
    ASSERT_TRUE(help);
    EXPECT_EQ(help->property("text").toString(), QStringLiteral("Play the recording"));
    click(chip);
    EXPECT_EQ(refusals.count(), 0) << (refusals.isEmpty() ? "" : refusals.at(0).at(0).toString().toStdString());
    ASSERT_TRUE(player()) << "the moment opened no player";
    EXPECT_TRUE(player()->start);
}

// The panel's summary step shows the ended game as the match detail, its header included.
class SummaryDetail : public FrameFixture {};

TEST_F(SummaryDetail, TheEndedGameIsTheMatchDetailWithItsHeader) {
    client::Profile profile;
    profile.name = QStringLiteral("Me#EUW");
    model::test::profileOf(*model).set(profile);
    model::test::StoredGamesSeam::games(model->storedGames()).set({openGameRow(50), openGameRow(49)});
    tovlin::model::test::runningOf(*model).set(true);
    model::test::phaseOf(*model).set(QStringLiteral("EndOfGame"));
    model::test::editMatch(*model).unsupported.set(false);
    model::test::gameEndOf(*model).set(model::GameEnd{50, 420, std::nullopt});
    model::test::MatchesPageSeam::view(model->matchesPage()).mutate([](model::MatchesView& v) {
        v.open = 50;
        v.detail = riftDetail();
    });
    update();
    QQuickItem* game = item("summaryGame");
    ASSERT_TRUE(shown(game)) << "no ended game on the summary step";
    EXPECT_TRUE(shown(findItem(game, QStringLiteral("resultHeader"))));
    EXPECT_TRUE(shown(findItem(game, QStringLiteral("goldChart"))));
    EXPECT_FALSE(shown(item("summaryLoading")));
}

// In a narrow window the legend's parts stay whole, going on to the next line between parts and
// centred on their line; the duel cards keep one row; the tables' numbers scroll sideways together
// under headings, champions and names that stay in view; the stacked damage card stays inside
// the window.
TEST_F(History, NarrowWindowsKeepTheRowsAndTheirHeadings) {
    storeFive();
    model->settings().setLang(Lang::hu);
    openDetail(50, riftDetail(), true);
    const auto centre = [](QQuickItem* it) { return it->mapToScene(QPointF(0, it->height() / 2)).y(); };
    for (const int width : {600, 480}) {
        SCOPED_TRACE(width);
        window->resize(width, 1400);
        update();
        QQuickItem* legend = shownItem("goldLegend");
        ASSERT_TRUE(legend);
        std::vector<QQuickItem*> parts;
        for (QQuickItem* part : legend->childItems())
            if (part->isVisible() && part->width() > 0) parts.push_back(part);
        ASSERT_GE(parts.size(), 4u);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            QQuickItem* part = parts[i];
            EXPECT_LE(part->x() + part->width(), legend->width() + 0.5);
            if (i > 0 && part->y() == parts[i - 1]->y()) {
                EXPECT_NEAR(centre(part), centre(parts[i - 1]), 0.51) << "centred on its line";
            } else if (i > 0) {
                EXPECT_GE(part->y(), parts[i - 1]->y() + parts[i - 1]->height()) << "a new line under the last";
            }
        }
        for (QQuickItem* text : items("goldLegendText")) {
            SCOPED_TRACE(text->property("text").toString().toStdString());
            EXPECT_EQ(text->property("lineCount").toInt(), 1) << "a legend part never breaks inside itself";
        }

        const auto cards = items("duelCard");
        for (QQuickItem* card : cards) EXPECT_NEAR(centre(card), centre(cards.front()), 0.51) << "one row of duel cards";

        QQuickItem* tables = shownItem("teamTables");
        ASSERT_TRUE(tables);
        const auto headings = items("teamHeading");
        ASSERT_EQ(headings.size(), 2u);
        const double before = headings[0]->mapToScene(QPointF(0, 0)).x();
        const auto who = items("teamLineWho");
        const auto golds = items("goldCell");
        ASSERT_EQ(who.size(), 4u);
        ASSERT_EQ(golds.size(), 4u);
        std::vector<double> whoBefore, goldBefore;
        for (QQuickItem* cell : who) whoBefore.push_back(cell->mapToScene(QPointF(0, 0)).x());
        for (QQuickItem* cell : golds) goldBefore.push_back(cell->mapToScene(QPointF(0, 0)).x());
        const double most = tables->property("contentWidth").toReal() - tables->width();
        ASSERT_GT(most, 0) << "the rows are wider than the column";
        tables->setProperty("contentX", most);
        update();
        for (QQuickItem* heading : headings)
            EXPECT_NEAR(heading->mapToScene(QPointF(0, 0)).x(), before, 0.5) << "the heading stays in view";
        for (std::size_t i = 0; i < who.size(); ++i) {
            EXPECT_NEAR(who[i]->mapToScene(QPointF(0, 0)).x(), whoBefore[i], 0.5) << "row " << i << " keeps its champion and name";
            EXPECT_NEAR(golds[i]->mapToScene(QPointF(0, 0)).x(), goldBefore[i] - most, 0.5) << "row " << i << " numbers scroll";
        }
        // The numbers that scrolled under the names are not drawn there.
        QQuickItem* numbers = golds[0]->parentItem()->parentItem();
        ASSERT_TRUE(numbers);
        EXPECT_TRUE(numbers->clip());
        EXPECT_GE(numbers->mapToScene(QPointF(0, 0)).x(), who[0]->mapToScene(QPointF(who[0]->width(), 0)).x());
        tables->setProperty("contentX", 0);

        click(item("detailTab_damage"));
        update();
        QQuickItem* card = shownItem("damageCard");
        ASSERT_TRUE(card);
        EXPECT_LE(card->mapToScene(QPointF(card->width(), 0)).x(), width) << "inside the window";
        click(item("detailTab_overview"));
        update();
    }
}

// Not a check: writes the views' pictures when HISTORY_LOOKS names a folder.
TEST_F(History, LooksAtTheViews) {
    if (qgetenv("HISTORY_LOOKS").isEmpty()) GTEST_SKIP() << "HISTORY_LOOKS not set";
    storeFive();
    look("matches_narrow");
    openDetail(50, riftDetail(), true);
    look("matches_open");
    click(item("detailTab_rating"));
    look("rating_narrow");
    click(item("detailTab_damage"));
    look("damage_narrow");
    click(item("detailTab_overview"));
    window->setWidth(2000);
    update();
    look("matches_wide");
    click(item("detailTab_rating"));
    look("rating_wide");
    click(item("detailTab_damage"));
    look("damage_wide");
}



// Every shown item under `under` whose right edge passes `right` (in `under`'s frame), with
// its class, name and text, for a failure message.
void pastEdge(QQuickItem* under, QQuickItem* frame, double right, std::vector<std::string>& out) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0 || child->width() <= 0 || child->height() <= 0) continue;
        const double end = child->mapToItem(frame, QPointF(child->width(), 0)).x();
        if (end > right + 0.5)
            out.push_back(std::string(child->metaObject()->className()) + " " + child->objectName().toStdString() + " '"
                          + child->property("text").toString().toStdString() + "' ends at " + std::to_string(end)
                          + " of " + std::to_string(right));
        pastEdge(child, frame, right, out);
    }
}


// The narrowest profile screens (a window of 416 gives the tab 376): the progress tab's header,
// tiles, cards and LP card all stand inside the tab, made at that width and reached from wide.
TEST_F(History, TheProgressTabStaysInsideAtTheNarrowestWidths) {
    constexpr double now = 1772625600.0;
    // The LP card of a few games a day apart, as the tab shows it under the cards.
    const auto showLp = [&](Lang lang) {
        const std::int64_t values[] = {1200, 1218, 1197, 1230};
        const auto [records, games] = lpSeries({std::begin(values), std::end(values)}, now, 86400);
        view::ViewState state = shell::viewState(*model);
        ASSERT_TRUE(state.profile && state.profile->progress);
        state.profile->progress->lp = shell::lpChart({records, games, std::nullopt, false, Date::fromUnix(now), QTimeZone::utc(), lang});
        host->apply(state);
        (void)window->grabWindow();
    };
    for (const Lang lang : {Lang::en, Lang::hu}) {
        model->settings().setLang(lang);
        const auto check = [&](const std::string& what) {
            SCOPED_TRACE(what);
            showLp(lang);
            QQuickItem* view = item("progressView");
            ASSERT_TRUE(shown(view));
            ASSERT_TRUE(shown(item("progressCount")));
            ASSERT_TRUE(shownItem("progressTile"));
            ASSERT_TRUE(shownItem("lpWindows"));
            std::vector<std::string> out;
            pastEdge(view, view, view->width(), out);
            for (const std::string& line : out) ADD_FAILURE() << line;
        };
        for (const int tab : {376, 390, 400, 430}) {
            window->resize(tab + 32, 1000);
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->contentItem()->width() == tab + 32; }));
            keepProgress(2);  // under five games: the longer count "… more games for your median"
            check((lang == Lang::hu ? "hu fresh " : "en fresh ") + std::to_string(tab));
            window->resize(1400, 1000);
            update();
            window->resize(tab + 32, 1000);
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->contentItem()->width() == tab + 32; }));
            update();
            check((lang == Lang::hu ? "hu 1400 then " : "en 1400 then ") + std::to_string(tab));
        }
    }
}

// A listed game with a recording: at the narrowest page widths its play button and actions go
// under the row rather than squeeze it, so every piece of the row stays inside the row's card
// and nothing of it lies over them; wide enough, they stand beside it again.
TEST_F(History, ARecordedRowKeepsItsContentInsideItsCardAtTheNarrowestWidths) {
    storeRecordingFiles();
    // Six items and a date of another year: the widest trailing column of the row.
    std::vector<client::RecentGame> games{openGameRow(42), openGameRow(43)};
    for (client::RecentGame& g : games) {
        g.items = {1055, 3006, 6655, 3089, 3135, 3157};
        g.played = Date::fromUnix(1'781'827'200);  // 2026-06-19
    }
    model->functions.now = [] { return Date::fromUnix(1'798'459'200.0 + 86400 * 30); };  // 2027
    storeGames(games);
    readRecordings();
    const auto rectOf = [](QQuickItem* it) { return it->mapRectToScene(QRectF(0, 0, it->width(), it->height())); };
    for (const Lang lang : {Lang::en, Lang::hu}) {
        model->settings().setLang(lang);
        const auto check = [&](const std::string& what, bool narrow) {
            SCOPED_TRACE(what);
            update();
            QQuickItem* row = item("matchRow_42");
            QQuickItem* play = inRow(42, "playRecording");
            ASSERT_TRUE(shown(row) && shown(play));
            std::vector<std::string> out;
            pastEdge(row, row, row->width(), out);
            for (const std::string& line : out) ADD_FAILURE() << line;
            EXPECT_FALSE(rectOf(row).intersects(rectOf(play)));
            EXPECT_LE(rectOf(play).right(), rectOf(item("matchesView")).right() + 0.5);
            if (narrow) EXPECT_GE(rectOf(play).top(), rectOf(row).bottom()) << "under the row";
            else EXPECT_GE(rectOf(play).left(), rectOf(row).right()) << "beside the row";
        };
        for (const int page : {376, 400, 420}) {
            window->resize(page + 32, 1000);
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->contentItem()->width() == page + 32; }));
            check((lang == Lang::hu ? "hu " : "en ") + std::to_string(page), true);
            window->resize(1400, 1000);
            update();
            window->resize(page + 32, 1000);
            ASSERT_TRUE(QTest::qWaitFor([&] { return window->contentItem()->width() == page + 32; }));
            check((lang == Lang::hu ? "hu 1400 then " : "en 1400 then ") + std::to_string(page), true);
        }
        window->resize(700, 1000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->contentItem()->width() == 700; }));
        check(lang == Lang::hu ? "hu 700" : "en 700", false);
    }
}

}  // namespace
}  // namespace tovlin::ui::test
