/*
 * Checks the builders that turn a model::ChampionRow into a view row, with its caption and rank
 * mark. snapshotRow maps the row's own data and metaListRow builds a caption from the entry the
 * row carries, while pickListRow looks the champion up in the model's lane table and owned set.
 * Captions follow a fixed order of rules, so several tests make two rules apply at once to see
 * which one wins.
 */
#include "shell/builders/champion_rows.h"

#include "model/gameflow_seam.h"
#include "model/static_data_seam.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

// Has no meta entry, rate, form or flags, so each test adds just the fields it is about.
model::ChampionRow championRowsAhri() {
    model::ChampionRow row;
    row.championId = 103;
    row.name = QStringLiteral("Ahri");
    row.icon = QUrl(QStringLiteral("https://cdn.test/Ahri.png"));
    row.detail = QStringLiteral("3 games");
    return row;
}

// Games default to 5000, well over the 1000 that MetaToneByGames needs for a coloured tone, so
// tests about rank moves pass ranks alone.
opgg::MetaChampion meta(std::int64_t rank, std::optional<std::int64_t> previous, std::int64_t games = 5000,
                        double winRate = 0.52) {
    opgg::MetaChampion m;
    m.name = QStringLiteral("Ahri");
    m.rank = rank;
    m.rankPrevPatch = previous;
    m.games = games;
    m.winRate = winRate;
    m.pickRate = 0.084;
    m.tier = 1;
    return m;
}

TEST(SnapshotRow, PlainFields) {
    test::ShellModel m;
    model::ChampionRow row = championRowsAhri();
    view::Row out = snapshotRow(m.model(), row, false);
    EXPECT_EQ(out.id, 103);
    EXPECT_EQ(out.icon, "https://cdn.test/Ahri.png");
    EXPECT_EQ(out.detail, "3 games");
    EXPECT_FALSE(out.form);  // an empty form is left out
    EXPECT_FALSE(out.rate);
    EXPECT_FALSE(out.toneHelp);
    EXPECT_FALSE(out.dim);

    // Once a rate is set it replaces the text "3 games" as the detail, and the game count moves to
    // the tone's help.
    row.detailRate = 0.5234;
    row.detailGames = 1;
    row.form = {true, false};
    row.synergyWith = QStringLiteral("Lux");
    row.detailTone = opgg::Sample::Tone::positive;
    out = snapshotRow(m.model(), row, false);
    EXPECT_EQ(out.detail, "52.3%");
    EXPECT_EQ(out.toneHelp, "1 game");
    EXPECT_EQ(out.form, (std::vector<bool>{true, false}));
    EXPECT_EQ(out.synergy, "pairs with Lux");
    EXPECT_EQ(out.detailTone, "positive");

    m.settings().setLang(Lang::hu);
    row.detailGames = 12345;
    EXPECT_EQ(snapshotRow(m.model(), row, false).toneHelp,
              L10n::text(L10n::Key::gamesCount, Lang::hu, {QStringLiteral("12\u00A0345")}).toStdString());
}

TEST(SnapshotRow, MetaToneByGames) {
    test::ShellModel m;
    model::ChampionRow row = championRowsAhri();
    // 999 games leave even a 60% win rate muted; at 1000 games 52% is enough for positive. The
    // pick rate 0.084 is shown as a whole 8%.
    row.meta = meta(3, {}, 999, 0.60);
    view::Row out = snapshotRow(m.model(), row, false);
    EXPECT_EQ(out.tone, "muted");
    EXPECT_EQ(out.rate, "60.0%");
    EXPECT_EQ(out.pick, "8% pick rate");
    EXPECT_EQ(out.tier, 1);
    row.meta = meta(3, {}, 1000, 0.52);
    EXPECT_EQ(snapshotRow(m.model(), row, false).tone, "positive");
    // A win rate that is not a number reaches the text as 0.
    row.meta = meta(3, {}, 1000, std::nan(""));
    EXPECT_EQ(snapshotRow(m.model(), row, false).rate, "0.0%");
}

TEST(PickListRowCaption, FirstRuleThatApplies) {
    test::ShellModel m;
    auto& model = m.model();
    model::ChampionRow row = championRowsAhri();
    row.reason = QStringLiteral("strong now");
    row.taken = true;

    // Without a session a taken row keeps its reason, and stays dimmed unless told otherwise.
    EXPECT_EQ(pickListRowCaption(model, row, true), QStringLiteral("strong now"));
    EXPECT_TRUE(snapshotRow(model, row, false).dim);
    EXPECT_FALSE(snapshotRow(model, row, false, false).dim);

    client::ChampSelectSnapshot session;
    // The ally's pick of 103 makes it unavailable in the session. The assertion below confirms
    // that premise, so a wrong caption points at the caption rules and not at the session.
    client::ChampSelectSnapshot::Member ally;
    ally.cellId = 1;
    ally.championId = 103;
    session.myTeam = {ally};
    m.match().session.set(session);
    ASSERT_TRUE(session.unavailableChampions().contains(103));
    EXPECT_EQ(pickListRowCaption(model, row, true), QStringLiteral("no longer available"));
    // With false as the last argument the unavailable rule is skipped and the row keeps its own
    // reason.
    EXPECT_EQ(pickListRowCaption(model, row, false), QStringLiteral("strong now"));
    model::Match::Marks marks;
    // Champion 103 is now both unavailable and marked by an ally; the ally's wish comes first in
    // the order and wins.
    marks.allyPicks = {103};
    m.match().marks.set(marks);
    EXPECT_EQ(pickListRowCaption(model, row, true), QStringLiteral("a teammate wants to pick it"));

    // A teammate's ban outranks the other captions and holds for either value of the last
    // argument.
    row.allyBanning = true;
    EXPECT_EQ(pickListRowCaption(model, row, false), QStringLiteral("a teammate is already banning it"));
    EXPECT_EQ(pickListRowCaption(model, row, true), QStringLiteral("a teammate is already banning it"));
}

TEST(MetaListRow, RankMoveFromFivePlaces) {
    test::ShellModel m;
    struct Case {
        std::int64_t rank;
        std::optional<std::int64_t> previous;
        std::string caption;
    };
    // The move is previous minus current rank and shows from five places in either direction: 12
    // to 8 is 4 and stays out, 13 to 8 is ▲5, 3 to 9 is ▼6. Subtracting 1 from the smallest 64-bit
    // value would overflow, so that previous rank has to end in a caption with no move.
    const std::vector<Case> cases{
        {3, 10, "▲7 · #3 · Mid"},
        {3, 7, "#3 · Mid"},
        {8, 12, "#8 · Mid"},
        {8, 13, "▲5 · #8 · Mid"},
        {9, 3, "▼6 · #9 · Mid"},
        {9, std::nullopt, "#9 · Mid"},
        {1, std::numeric_limits<std::int64_t>::min(), "#1 · Mid"},
    };
    for (const Case& c : cases) {
        model::ChampionRow row = championRowsAhri();
        row.meta = meta(c.rank, c.previous);
        EXPECT_EQ(metaListRow(m.model(), row, QStringLiteral("mid")).caption, c.caption) << c.caption;
    }
    model::ChampionRow own = championRowsAhri();
    own.meta = meta(3, 10);
    // A reason replaces the whole caption, even with a move of 7 to show; with neither reason nor
    // entry there is no caption at all.
    own.reason = QStringLiteral("your main");
    EXPECT_EQ(metaListRow(m.model(), own, QStringLiteral("mid")).caption, "your main");
    EXPECT_FALSE(metaListRow(m.model(), championRowsAhri(), QStringLiteral("mid")).caption);
}

TEST(RankMoved, MarkAndTint) {
    const view::Moved up = rankMoved(5, QStringLiteral("Last patch: #13"));
    EXPECT_EQ(up.text, "▲5");
    EXPECT_EQ(up.tint, view::Tint::signal);
    EXPECT_EQ(up.help, "Last patch: #13");
    // The sign picks mark and tint, and the number is printed without it.
    const view::Moved down = rankMoved(-6, QString());
    EXPECT_EQ(down.text, "▼6");
    EXPECT_EQ(down.tint, view::Tint::alert);
}

TEST(PickListRow, LaneEntryDecidesTierRareAndMove) {
    test::ShellModel m;
    const QString mid = QStringLiteral("mid");
    struct Case {
        const char* name;
        std::optional<opgg::MetaChampion> entry;
        std::optional<std::int64_t> tier;
        std::optional<std::string> rare;
        std::optional<std::string> moved;
    };
    const std::vector<Case> cases{
        {"not in the lane's table", std::nullopt, std::nullopt, "rare · Mid", std::nullopt},
        {"a change of 4", meta(8, 12), 1, std::nullopt, std::nullopt},
        {"up 5", meta(8, 13), 1, std::nullopt, "▲5"},
        {"down 6", meta(9, 3), 1, std::nullopt, "▼6"},
    };
    for (const Case& c : cases) {
        // A case without an entry gets empty tables, which makes the champion rare on mid.
        model::test::setLanes(m.model(), c.entry ? opgg::LaneTables{{mid, {*c.entry}}} : opgg::LaneTables{});
        model::ChampionRow row = championRowsAhri();
        row.meta = meta(1, 50);  // the row's own entry plays no part
        const view::Row out = pickListRow(m.model(), row, mid, 3);
        EXPECT_EQ(out.place, 3) << c.name;
        EXPECT_EQ(out.tier, c.tier) << c.name;
        EXPECT_EQ(out.rare, c.rare) << c.name;
        EXPECT_EQ(out.moved ? std::optional(out.moved->text) : std::nullopt, c.moved) << c.name;
    }
    model::test::setLanes(m.model(), {{mid, {meta(8, 13)}}});
    // The help gives the previous rank, 13, not the size of the move.
    EXPECT_EQ(pickListRow(m.model(), championRowsAhri(), mid, 1).moved->help, "Last patch: #13");
}

// An unknown owned set must not mark a champion as missing. The row stays normal with no profile,
// with a profile whose set is unknown, and with a set that holds 103; it turns faint when a known
// set lacks 103.
TEST(PickListRow, NotOwnedOnlyWithAKnownOwnedSet) {
    test::ShellModel m;
    const QString mid = QStringLiteral("mid");
    EXPECT_FALSE(pickListRow(m.model(), championRowsAhri(), mid, 1).faint);
    client::Profile profile;
    model::test::profileOf(m.model()).set(profile);  // owned set unknown
    EXPECT_FALSE(pickListRow(m.model(), championRowsAhri(), mid, 1).faint);
    profile.owned = std::set<std::int64_t>{238};
    model::test::profileOf(m.model()).set(profile);
    const view::Row out = pickListRow(m.model(), championRowsAhri(), mid, 1);
    EXPECT_EQ(out.faint, true);
    EXPECT_EQ(out.caption, "not owned");
    profile.owned = std::set<std::int64_t>{103};
    model::test::profileOf(m.model()).set(profile);
    EXPECT_FALSE(pickListRow(m.model(), championRowsAhri(), mid, 1).faint);
}

}  // namespace
}  // namespace tovlin::shell
