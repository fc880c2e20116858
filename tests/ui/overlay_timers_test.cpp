// The overlay's timers card: what the host gives it (objective rows, the game clock, the lane
// and team gold rows, the layout-mode sample, the two card settings) and how the card shows it
// in an offscreen window.
#include "qml_scene.h"

#include "model/live_game_seam.h"
#include "shell/shell_test_model.h"
#include "ui/overlay_timers.h"

#include <cmath>
#include <limits>

namespace tovlin::ui {
namespace {

using test::QmlScene;
using Kind = records::Objective::Kind;
using State = records::Objective::State;
using Player = records::LiveClient::Player;

records::Objective objective(Kind kind, State state, double at, std::optional<bool> ours = std::nullopt) {
    records::Objective o;
    o.kind = kind;
    o.state = state;
    o.at = at;
    o.ours = ours;
    return o;
}

Player player(const char* champion, const char* position, const char* team, std::int64_t item) {
    Player p;
    p.championName = QString::fromUtf8(champion);
    p.riotIdGameName = QString::fromUtf8(champion);
    p.position = QString::fromUtf8(position);
    p.team = QString::fromUtf8(team);
    p.items = std::vector<Player::Item>{Player::Item{item, {}, 0}};
    return p;
}

// (kind, name, side, time) of each objective row.
std::vector<std::vector<std::string>> objectiveRows(const QVariantMap& card) {
    std::vector<std::vector<std::string>> rows;
    for (const QVariant& row : card.value(QStringLiteral("objectives")).toList()) {
        const QVariantMap map = row.toMap();
        std::vector<std::string> fields;
        for (const char* key : {"kind", "name", "side", "time"}) fields.push_back(map.value(QString::fromLatin1(key)).toString().toStdString());
        rows.push_back(std::move(fields));
    }
    return rows;
}

// (label, text, diff, total) of each gold row.
using GoldRow = std::tuple<std::string, std::string, double, double>;
std::vector<GoldRow> goldRows(const QVariantMap& card) {
    std::vector<GoldRow> rows;
    for (const QVariant& row : card.value(QStringLiteral("gold")).toList()) {
        const QVariantMap map = row.toMap();
        rows.emplace_back(map.value(QStringLiteral("label")).toString().toStdString(),
                          map.value(QStringLiteral("text")).toString().toStdString(),
                          map.value(QStringLiteral("diff")).toDouble(), map.value(QStringLiteral("total")).toDouble());
    }
    return rows;
}

// Ahri mid (450 gold of items) against Zed (2900), with Lux (300) and Jinx (1100) beside them,
// at 7:05.9 of a running game.
class OverlayTimers : public ::testing::Test {
protected:
    void SetUp() override {
        model::LiveGame& live = m.model().liveGame();
        m.match().unsupported.set(false);
        const Player me = player("Ahri", "MIDDLE", "ORDER", 1055);
        model::test::LiveGameSeam::me(live).set(me);
        model::test::LiveGameSeam::players(live).set({me, player("Zed", "MIDDLE", "CHAOS", 6655),
                                                      player("Lux", "UTILITY", "ORDER", 1001),
                                                      player("Jinx", "BOTTOM", "CHAOS", 3006)});
        model::test::LiveGameSeam::gameTime(live).set(425.9);
        model::test::LiveGameSeam::objectives(live).set(
            {objective(Kind::baron, State::spawns, 1200), objective(Kind::dragon, State::up, 0),
             objective(Kind::herald, State::leaves, 840), objective(Kind::inhibitor, State::rebuilt, 700, true),
             objective(Kind::nexusTurret, State::rebuilt, 900, false), objective(Kind::elder, State::spawns, 1500),
             objective(Kind::baronBuff, State::ends, 500, true)});
    }
    QVariantMap card(bool sample = false) { return timersCard(m.model(), sample); }

    shell::test::ShellModel m;
};

// The soonest five, the one that is up first, labelled for the clock; the clock truncated to
// whole seconds; the lane row with the two laners' gold, then the team row.
TEST_F(OverlayTimers, TheLiveCardFromTheRunningGame) {
    const QVariantMap live = card();
    EXPECT_EQ(live.value(QStringLiteral("heading")).toString(), QStringLiteral("OBJECTIVES"));
    EXPECT_EQ(live.value(QStringLiteral("clock")).toString(), QStringLiteral("game time 7:05"));
    EXPECT_EQ(live.value(QStringLiteral("goldHeading")).toString(), QStringLiteral("GOLD"));
    EXPECT_EQ(objectiveRows(live), (std::vector<std::vector<std::string>>{
                                       {"dragon", "Dragon", "", "up"},
                                       {"baronBuff", "Hand of Baron", "us", "1:15"},
                                       {"inhibitor", "inhibitor", "us", "4:35"},
                                       {"herald", "Herald", "", "leaves 6:55"},
                                       {"nexusTurret", "Nexus Turret", "them", "7:55"}}));
    using Row = GoldRow;
    EXPECT_EQ(goldRows(live), (std::vector<Row>{{"Lane", "\u22122,450", -2450, 3350},
                                                {"Team", "\u22123,250", 750 - 4000, 4750}}));
    EXPECT_TRUE(live.value(QStringLiteral("showTimers")).toBool());
    EXPECT_TRUE(live.value(QStringLiteral("showGold")).toBool());
    EXPECT_EQ(live.value(QStringLiteral("goldPadding")).toInt(), 4);

    // No enemy in the own lane: the team row alone. No clock that is a number: none shown,
    // the times counted from 0.
    Player me = player("Ahri", "TOP", "ORDER", 1055);
    model::test::LiveGameSeam::me(m.model().liveGame()).set(me);
    model::test::LiveGameSeam::players(m.model().liveGame()).set({me, player("Zed", "MIDDLE", "CHAOS", 6655)});
    model::test::LiveGameSeam::gameTime(m.model().liveGame()).set(std::numeric_limits<double>::quiet_NaN());
    const QVariantMap alone = card();
    EXPECT_EQ(goldRows(alone), (std::vector<Row>{{"Team", "\u22122,450", -2450, 3350}}));
    EXPECT_EQ(alone.value(QStringLiteral("clock")).toString(), QString());
    EXPECT_EQ(objectiveRows(alone)[1][3], "8:20");

    // An unsupported game has no gold rows; without objectives the timers section goes too.
    m.match().unsupported.set(true);
    model::test::LiveGameSeam::objectives(m.model().liveGame()).set({});
    const QVariantMap empty = card();
    EXPECT_TRUE(goldRows(empty).empty());
    EXPECT_FALSE(empty.value(QStringLiteral("showTimers")).toBool());
    EXPECT_FALSE(empty.value(QStringLiteral("showGold")).toBool());
}

// Layout mode: the fixed sample whatever the game holds, without a clock; the settings still
// decide the sections and the gold heading's padding; texts in the settings' language.
TEST_F(OverlayTimers, TheSampleAndTheSettings) {
    m.settings().setLang(Lang::hu);
    const QVariantMap sample = card(true);
    EXPECT_EQ(sample.value(QStringLiteral("clock")).toString(), QString());
    EXPECT_EQ(sample.value(QStringLiteral("heading")).toString(), QStringLiteral("OBJEKTUMOK"));
    const std::vector<std::vector<std::string>> rows = objectiveRows(sample);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "dragon");
    EXPECT_EQ(rows[0][3], "3:32");
    EXPECT_EQ(rows[1][3], "4:20");
    EXPECT_EQ(rows[2][0], "inhibitor");
    EXPECT_EQ(rows[2][2], L10n::text(L10n::Key::recTheirs, Lang::hu).toStdString());
    EXPECT_EQ(rows[2][3], "5:01");
    using Row = GoldRow;
    EXPECT_EQ(goldRows(sample), (std::vector<Row>{{L10n::text(L10n::Key::goldLane, Lang::hu).toStdString(), "+400", 400, 8000},
                                                  {L10n::text(L10n::Key::goldTeam, Lang::hu).toStdString(), "\u22122\u00A0050", -2050, 40000}}));

    struct Case {
        bool timers, gold;
        bool showTimers, showGold;
        int padding;
    };
    for (const Case& c : {Case{true, true, true, true, 4}, Case{false, true, false, true, 0},
                          Case{true, false, true, false, 4}, Case{false, false, false, false, 0}}) {
        m.settings().setCardTimers(c.timers);
        m.settings().setCardGold(c.gold);
        for (const bool sampled : {true, false}) {
            const QVariantMap shown = card(sampled);
            SCOPED_TRACE(testing::Message() << c.timers << c.gold << sampled);
            EXPECT_EQ(shown.value(QStringLiteral("showTimers")).toBool(), c.showTimers);
            EXPECT_EQ(shown.value(QStringLiteral("showGold")).toBool(), c.showGold);
            EXPECT_EQ(shown.value(QStringLiteral("goldPadding")).toInt(), c.padding);
        }
    }
}

// The card in a window: the heading row with the clock, one row per objective with the side
// only where there is one, the gold heading and rows; each section gone with its setting.
TEST_F(OverlayTimers, TheCardShowsWhatItIsGiven) {
    QmlScene scene(m.model(), m.rig.dir.file(QStringLiteral("Icons")));
    ASSERT_TRUE(scene.load(R"(
        import QtQuick
        import Tovlin
        Item { width: 400; height: 600; TimersCardContent { objectName: "card" } }
    )",
                           QStringLiteral("qrc:/tests/test.qml"), 400, 600));
    QQuickItem* shownCard = scene.item(QStringLiteral("card"));
    ASSERT_TRUE(shownCard);
    const auto show = [&](const QVariantMap& timers) {
        shownCard->setProperty("timers", timers);
        scene.render();
    };
    const auto count = [&](const char* name) {
        int n = 0;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                if (child->objectName() == QLatin1String(name) && child->isVisible()) ++n;
                visit(child);
            }
        };
        visit(shownCard);
        return n;
    };
    const auto item = [&](const char* name) { return findItem(shownCard, QString::fromLatin1(name)); };

    show(card());
    EXPECT_TRUE(shown(item("objectivesHeading")));
    EXPECT_EQ(item("objectivesHeading")->property("text").toString(), QStringLiteral("OBJECTIVES"));
    EXPECT_EQ(item("gameClock")->property("text").toString(), QStringLiteral("game time 7:05"));
    EXPECT_EQ(count("objectiveRow"), 5);
    EXPECT_EQ(count("objectiveSide"), 3);
    EXPECT_EQ(count("goldRow"), 2);
    EXPECT_DOUBLE_EQ(item("goldHeading")->property("topPadding").toDouble(), 4);
    // The gold heading stands below the last objective row.
    EXPECT_GT(item("goldHeading")->mapToItem(shownCard, QPointF()).y(), item("gameClock")->mapToItem(shownCard, QPointF()).y());

    show(card(true));
    EXPECT_FALSE(shown(item("gameClock")));
    EXPECT_EQ(count("objectiveRow"), 3);
    EXPECT_EQ(count("objectiveSide"), 1);
    // Baron's symbol is the drawn crown and the dragon's the drawn lizard; the inhibitor's is
    // the symbol font's.
    EXPECT_EQ(count("markCrown"), 1);
    EXPECT_EQ(count("markDragon"), 1);
    EXPECT_EQ(count("markGlyph"), 1);

    m.settings().setCardTimers(false);
    show(card());
    EXPECT_FALSE(shown(item("timersHeader")));
    EXPECT_EQ(count("objectiveRow"), 0);
    EXPECT_EQ(count("goldRow"), 2);
    EXPECT_DOUBLE_EQ(item("goldHeading")->property("topPadding").toDouble(), 0);

    m.settings().setCardTimers(true);
    m.settings().setCardGold(false);
    show(card());
    EXPECT_EQ(count("objectiveRow"), 5);
    EXPECT_FALSE(shown(item("goldHeading")));
    EXPECT_EQ(count("goldRow"), 0);
}

}  // namespace
}  // namespace tovlin::ui
