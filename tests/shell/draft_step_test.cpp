/*
 * Checks the draft step's builders, which turn the model's match state into the texts, tints,
 * cards and rows of the page. The fixture fills a ranked champion select; a test changes some
 * fields and then calls draftPage or a smaller builder, which works from the state at that moment.
 * Two tests compare encoded JSON with golden files, the others compare single values. Rows of a
 * case table share one model, so each loop sets again the fields its rows depend on.
 */
#include "shell/builders/draft_step.h"

#include "model/champ_select.h"
#include "model/champion_rows.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/static_data.h"
#include "model/static_data_seam.h"
#include "shell/builders/build_card.h"
#include "shell/builders/draft_texts.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/snapshot_assembly.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::shell {
namespace {

using L10n::Key;
using Member = client::ChampSelectSnapshot::Member;
using Action = client::ChampSelectSnapshot::Action;
using State = model::Match::SelectState;

// Takes the expected text from the same table the page uses, so a reworded text does not break
// these checks. Expectations written out as literals do pin the wording.
std::string draftEn(Key key) { return L10n::text(key, Lang::en).toStdString(); }

// Without a position the member stays unassigned, as the fixture leaves both enemies.
Member draftMember(std::int64_t cell, std::int64_t team, std::optional<QString> position = {}) {
    Member m;
    m.cellId = cell;
    m.team = team;
    m.assignedPosition = std::move(position);
    return m;
}

Action draftAction(std::int64_t cell, const char* type, bool inProgress = false) {
    Action a;
    a.actorCellId = cell;
    a.type = QString::fromLatin1(type);
    a.isInProgress = inProgress;
    return a;
}

// A ranked draft on blue side: the player (cell 0, mid) and a jungler (cell 1) against cells 5
// and 6; the player bans first, then picks first.
class DraftPage : public ::testing::Test {
protected:
    // The session calls the player's lane "middle" while the match's own field says "mid"; the
    // titles print it as Mid.
    DraftPage() {
        auto& model = m.model();
        model::test::runningOf(model).set(true);
        model::test::phaseOf(model).set(model::phases::champSelect);
        model::Match& match = m.match();
        match.unsupported.set(false);
        match.queueMode.set(QStringLiteral("ranked"));
        match.mode.set(QStringLiteral("ranked"));
        match.queueId.set(420);
        match.myLane = QStringLiteral("mid");
        client::ChampSelectSnapshot session;
        session.localPlayerCellId = 0;
        session.myTeam = {draftMember(0, 1, QStringLiteral("middle")), draftMember(1, 1, QStringLiteral("jungle"))};
        session.theirTeam = {draftMember(5, 2), draftMember(6, 2)};
        // The clock is past planning and the player's ban is in progress, a pair that the Headline
        // test takes apart by changing the clock alone.
        session.timer = client::ChampSelectSnapshot::Clock{QStringLiteral("BAN_PICK"), {}, {}, {}, {}};
        // Each inner list is one step of the draft, and actions in the same list run together, as
        // the picks of cells 5 and 6 do. The first pick belongs to cell 0, hence "your team picks
        // first".
        session.actions = {{draftAction(0, "ban", true)},
                           {draftAction(0, "pick")},
                           {draftAction(5, "pick"), draftAction(6, "pick")},
                           {draftAction(1, "pick")}};
        match.session.set(session);
        model::Match::Marks marks;
        // The marks get their own copies of the teams; tests that need a changed enemy pick edit
        // it here and not in the session.
        marks.myTeam = session.myTeam;
        marks.theirTeam = session.theirTeam;
        marks.myCell = 0;
        marks.hasPick = true;
        // Zed is shown for cell 1 but not locked: the picks-left text still counts this ally as
        // one to pick, while an entry with true is not counted.
        marks.allyShown[1] = {238, false};
        marks.theirBans = {103};
        match.marks.set(marks);
    }
    // Works on a copy and writes it back with one set, so the model gets the change as a whole and
    // the marks that the callback leaves alone keep their values.
    void marks(const std::function<void(model::Match::Marks&)>& change) {
        model::Match::Marks marks = m.match().marks.get();
        change(marks);
        m.match().marks.set(marks);
    }
    void banTurn() {
        m.match().banPhase.set(true);
        m.match().banTurn.set(true);
    }
    // Sets both halves of a lock: the pick with its locked flag, and the done state with the
    // champion's name. The title and the status line both have to say it is locked, and Headline
    // shows that the state alone does not change the title.
    void lockPick(std::int64_t champion) {
        m.match().pick.set(client::MyPick{champion, QStringLiteral("mid"), 4, 14, true});
        m.match().pickState.set(State::doneAs(m.model().staticData().championName(champion)));
    }
    // Builds the page anew at each call, so a page kept in a variable does not follow later
    // changes to the model.
    view::Draft page() { return draftPage(m.model()); }

    test::ShellModel m;
};

TEST_F(DraftPage, BanTurnGolden) {
    banTurn();
    m.match().banRows.set({model::championRow(m.model(), 238)});
    marks([](auto& k) { k.banOn = 238; });
    // The splash address comes from the static data, so it is filled into the golden text instead
    // of being fixed there.
    const QString splash = m.model().staticData().splashURL(QStringLiteral("Zed"), 0).toString();
    EXPECT_EQ(json::encodeText(page()),
              test::golden(QStringLiteral("draft_ban_turn.json"), {{"zedSplash", test::jsonText(splash)}}));
}

TEST_F(DraftPage, PickCardWithHoverAndSearchInHungarian) {
    m.settings().setLang(Lang::hu);
    m.match().pickTurn.set(true);
    marks([](auto& k) { k.pickOn = 103; });
    m.model().champSelect().setDraftSearch(false, QStringLiteral("ze"));
    // Encodes the pick card alone, so changes to the other cards leave this golden file as it is.
    EXPECT_EQ(json::encodeText(page().pick), test::golden(QStringLiteral("draft_pick_card_hu.json")));
}

TEST_F(DraftPage, Headline) {
    struct Case {
        const char* name;
        QString lane;
        bool banPhase, banTurn, locked;
        std::optional<QString> timer;
        std::string title;
    };
    // The rows fix the precedence: a locked pick wins over the player's ban turn, and the ban turn
    // wins over the plain ban phase. Lane "all" drops both the lane and the personal wording, so
    // even a locked pick reads "Draft".
    const std::vector<Case> cases{
        {"picking, lane all", QStringLiteral("all"), false, false, false, QStringLiteral("PLANNING"), "Draft"},
        {"bans, lane all", QStringLiteral("all"), true, false, false, {}, "Bans"},
        {"bans, not my turn", QStringLiteral("mid"), true, false, false, {}, "Bans · Mid"},
        {"my ban turn", QStringLiteral("mid"), true, true, false, {}, "You're banning · Mid"},
        {"locked during bans", QStringLiteral("mid"), true, true, true, {}, "Locked in · Mid"},
        {"locked, lane all", QStringLiteral("all"), false, false, true, QStringLiteral("PLANNING"), "Draft"},
        // The session's ban in progress counts only past planning.
        {"ban in progress while planning", QStringLiteral("mid"), false, false, false, QStringLiteral("PLANNING"),
         "You're picking · Mid"},
        {"ban in progress", QStringLiteral("mid"), false, false, false, QStringLiteral("BAN_PICK"), "Bans · Mid"},
    };
    for (const Case& c : cases) {
        model::Match& match = m.match();
        match.myLane = c.lane;
        match.banPhase.set(c.banPhase);
        match.banTurn.set(c.banTurn);
        // An unlocked row clears the pick but leaves the done state of an earlier locked row, so
        // the last two rows also show that the title follows the pick and not that state.
        if (c.locked) lockPick(103);
        else match.pick.set(std::nullopt);
        // Replaces the clock only. The actions still hold the fixture's ban in progress, which is
        // why the last row reads "Bans" although banPhase is false.
        client::ChampSelectSnapshot session = *match.session.get();
        session.timer = client::ChampSelectSnapshot::Clock{c.timer, {}, {}, {}, {}};
        match.session.set(session);
        EXPECT_EQ(wire(draftHeadline(m.model())), c.title) << c.name;
    }
}

TEST_F(DraftPage, SideLineAndPicksLeft) {
    EXPECT_EQ(wire(*draftSessionLines(m.model())), "Blue side · your team picks first");
    client::ChampSelectSnapshot red = *m.match().session.get();
    // Team 1 is the blue side and team 2 the red side.
    for (Member& member : red.myTeam) member.team = 2;
    // The enemy's cell 5 now stands in the first step, ahead of the player's pick.
    red.actions = {{draftAction(5, "pick")}, {draftAction(0, "pick")}};
    m.match().session.set(red);
    EXPECT_EQ(wire(*draftSessionLines(m.model())), "Red side · the enemy picks first");
    // With simultaneous picks no team is first, so the line keeps the side and drops the second
    // half.
    red.hasSimultaneousPicks = true;
    m.match().session.set(red);
    EXPECT_EQ(wire(*draftSessionLines(m.model())), "Red side");
    // Team 3 is neither side, and without a side there is no line at all, not even an empty one.
    red.myTeam.front().team = 3;
    m.match().session.set(red);
    EXPECT_FALSE(draftSessionLines(m.model()));

    EXPECT_FALSE(picksLeftText(m.model())) << "nothing before the pick is locked";
    lockPick(103);
    // Of two allies cell 0 is locked and cell 1 only shows a champion, which leaves 1. Of two
    // enemies one has a champion id, which leaves 1 as well.
    marks([](auto& k) {
        k.allyShown[0] = {103, true};
        k.theirTeam[0].championId = 64;
    });
    EXPECT_EQ(wire(*picksLeftText(m.model())), "Still to pick: 1 on your team, 1 on theirs.");
    // When the enemy's picks are hidden their part is left out, since a count would claim
    // something the player cannot see.
    marks([](auto& k) { k.enemyPicksShow = false; });
    EXPECT_EQ(wire(*picksLeftText(m.model())), "Still to pick: 1 on your team.");
}

TEST_F(DraftPage, TurnStates) {
    struct Case {
        const char* name;
        bool ban;
        State state;
        bool turn, declaring;
        // The champion hovered in the client; the loop puts it into banOn or pickOn, depending on
        // the action of the row.
        std::optional<std::int64_t> hover;
        std::string text;
        view::Tint tint;
        bool bold, done;
    };
    // A done state is bold and done, a failure bold only, and the rest neither. Idle hints are
    // mist when the player can act and haze when not. The hover rows keep the state idle, so the
    // text comes from the client's selection alone.
    const std::vector<Case> cases{
        {"ban selected", true, State::selectedAs(QStringLiteral("Zed")), true, false, {},
         "Selected to ban: Zed. Click it again to lock in the ban.", view::Tint::mist, false, false},
        {"pick selected", false, State::selectedAs(QStringLiteral("Ahri")), true, false, {},
         "Selected: Ahri. Click it again to lock it in.", view::Tint::mist, false, false},
        {"pick declared", false, State::selectedAs(QStringLiteral("Ahri")), false, true, {},
         "Declared: Ahri. You lock in on your turn.", view::Tint::mist, false, false},
        {"ban done", true, State::doneAs(QStringLiteral("Zed")), false, false, {}, "Banned: Zed", view::Tint::signal,
         true, true},
        {"pick done", false, State::doneAs(QStringLiteral("Ahri")), false, false, {}, "Locked in: Ahri",
         view::Tint::signal, true, true},
        {"ban failed", true, State::failedOn(238), true, false, {}, "Couldn't select it. Ban it in the client.",
         view::Tint::alert, true, false},
        {"pick failed", false, State::failedOn(103), true, false, {}, "Couldn't select it. Pick it in the client.",
         view::Tint::alert, true, false},
        {"lock failed", false, State::lockFailedOn(103), true, false, {},
         "Couldn't lock it in. Lock it in from the client.", view::Tint::alert, true, false},
        {"selecting", true, State::of(State::Kind::selecting), true, false, {}, "Selecting…", view::Tint::haze, false,
         false},
        {"locking", false, State::of(State::Kind::locking), true, false, {}, "Locking in…", view::Tint::haze, false,
         false},
        {"ban hover", true, State{}, true, false, 238,
         "Selected to ban in the client: Zed. One click locks in the ban.", view::Tint::mist, false, false},
        {"pick hover", false, State{}, true, false, 103, "Selected in the client: Ahri. One click locks it in.",
         view::Tint::mist, false, false},
        // A hover outside the turn is not the player's: the plain hint, greyed.
        {"pick hover off turn", false, State{}, false, false, 103, draftEn(Key::pickClickHint), view::Tint::haze,
         false, false},
        {"declaring, no hover", false, State{}, false, true, {}, draftEn(Key::pickDeclareHint), view::Tint::mist,
         false, false},
        {"ban idle on turn", true, State{}, true, false, {}, draftEn(Key::banClickHint), view::Tint::mist, false,
         false},
        {"ban idle off turn", true, State{}, false, false, {}, draftEn(Key::banClickHint), view::Tint::haze, false,
         false},
    };
    for (const Case& c : cases) {
        model::Match& match = m.match();
        // The turn, state and hover go to the row's own action and the other action is reset, so
        // nothing from the row before can leak into the text.
        match.banTurn.set(c.ban && c.turn);
        match.pickTurn.set(!c.ban && c.turn);
        match.declaring.set(c.declaring);
        match.banState.set(c.ban ? c.state : State{});
        match.pickState.set(c.ban ? State{} : c.state);
        marks([&](auto& k) {
            k.banOn = c.ban ? c.hover : std::nullopt;
            k.pickOn = c.ban ? std::nullopt : c.hover;
        });
        // The second argument picks the action: true reads the ban side, false the pick side.
        const TurnState state = draftTurnState(m.model(), c.ban);
        EXPECT_EQ(wire(state.text), c.text) << c.name;
        EXPECT_EQ(state.tint, c.tint) << c.name;
        EXPECT_EQ(state.bold, c.bold) << c.name;
        EXPECT_EQ(state.done, c.done) << c.name;
    }
}

// While a select or lock-in runs, the action's turn-state line is busy (its rows wait); in every
// other state, and for the other action, it is not.
TEST_F(DraftPage, TheTurnLineIsBusyOnlyWhileItsActionRuns) {
    struct Case {
        const char* name;
        State state;
        bool busy;
    };
    const std::vector<Case> cases{
        {"selecting", State::of(State::Kind::selecting), true},
        {"locking", State::of(State::Kind::locking), true},
        {"idle", State{}, false},
        {"selected", State::selectedAs(QStringLiteral("Zed")), false},
        {"failed", State::failedOn(238), false},
        {"lock failed", State::lockFailedOn(238), false},
    };
    for (const bool ban : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(ban ? "ban, " : "pick, ") + c.name);
            model::Match& match = m.match();
            // On the ban pass the ban turn makes the ban card exist, although no ban rows are set.
            // On the pick pass there is no ban card.
            match.banPhase.set(ban);
            match.banTurn.set(ban);
            match.pickTurn.set(!ban);
            match.banState.set(ban ? c.state : State{});
            match.pickState.set(ban ? State{} : c.state);
            const view::Draft draft = page();
            // Ends the test on a mismatch, because the next line dereferences draft.ban when ban
            // is true.
            ASSERT_EQ(draft.ban.has_value(), ban);
            const view::Line& own = ban ? draft.ban->status : draft.pick.status;
            EXPECT_EQ(own.busy.has_value(), c.busy);
            if (c.busy) {
                EXPECT_EQ(*own.busy, own.text) << "the line names what it waits for";
            }
            // The reverse cannot be checked on the pick pass, where there is no ban card to hold a
            // status.
            if (ban) {
                EXPECT_FALSE(draft.pick.status.busy) << "the pick rows stay as they are";
            }
        }
    }
}

TEST_F(DraftPage, TurnHoverLeavesOutTakenAndAllyBanned) {
    banTurn();
    marks([](auto& k) { k.banOn = 238; });
    EXPECT_EQ(turnHover(m.model(), true), 238);
    // The hover still points at 238; the ally's ban alone makes the result empty.
    marks([](auto& k) { k.allyBans = {238}; });
    EXPECT_FALSE(turnHover(m.model(), true));
    m.match().pickTurn.set(true);
    marks([](auto& k) {
        k.pickOn = 238;
        k.taken = {238};
    });
    EXPECT_FALSE(turnHover(m.model(), false));
    // 238 is still the taken one, so 0 is turned down for itself: it stands for no champion.
    marks([](auto& k) { k.pickOn = 0; });
    EXPECT_FALSE(turnHover(m.model(), false));
}

TEST_F(DraftPage, BanCardPresenceAndPickCardOnceLocked) {
    EXPECT_FALSE(page().ban) << "no rows and not the player's ban turn";
    // Either the player's ban turn or existing ban rows bring up the card, and the test tries one
    // at a time. The turn alone gives an empty, clickable card without a note; rows alone give a
    // card with the note.
    m.match().banTurn.set(true);
    const auto ban = page().ban;
    ASSERT_TRUE(ban);
    EXPECT_TRUE(ban->rows.empty());
    EXPECT_TRUE(ban->clickable);
    EXPECT_FALSE(ban->note);
    m.match().banTurn.set(false);
    m.match().banRows.set({model::championRow(m.model(), 238)});
    ASSERT_TRUE(page().ban);
    EXPECT_EQ(page().ban->note, draftEn(Key::banNote));
    EXPECT_EQ(page().ban->rows.front().help, draftEn(Key::suggestionsNote)) << "no label outside the turn";

    // With a list for mid the no-list note has no reason to show, so the card starts without a
    // note.
    m.settings().setPickLists({{QStringLiteral("mid"), {103}}});
    EXPECT_FALSE(page().pick.note);
    lockPick(103);
    // A locked pick empties the card down to its status line: the rows and the search go, and done
    // is set.
    const view::Card pick = page().pick;
    EXPECT_TRUE(pick.rows.empty());
    EXPECT_FALSE(pick.search);
    EXPECT_TRUE(pick.done);
    EXPECT_EQ(pick.status, (view::Line{"Locked in: Ahri", view::Tint::signal, {}, {}}));
    EXPECT_EQ(page().title, "Locked in · Mid");
}

// The no-list note says the usual champions are shown: only while they are.
TEST_F(DraftPage, TheNoListNoteOnlyOverTheUsualChampions) {
    const std::optional<std::string> note = "You have no list for this lane: Mid. Showing your usual champions.";
    // Sets a fresh profile each time, so passing false removes the mastery of an earlier row. The
    // meta list of mid is the same in both cases, so the mastery alone decides whether there are
    // usual champions.
    const auto usual = [this](bool has) {
        client::Profile profile;
        if (has) profile.mastery[103] = {7, 50000};
        model::test::profileOf(m.model()).set(profile);
        opgg::MetaChampion ahri;
        ahri.name = QStringLiteral("Ahri");
        model::test::setLanes(m.model(), {{QStringLiteral("mid"), {ahri}}});
    };
    struct Case {
        const char* what;
        bool usual;
        // No value means no lists at all, unlike the second row, which has an entry for mid with
        // no champions in it. Both lead to the note.
        std::optional<settings::PickLists> lists;
        bool hovering;
        bool locked;
        std::optional<std::string> note;
    };
    const std::vector<Case> cases{
        {"no list, the usual champions shown", true, std::nullopt, false, false, note},
        {"an empty list, the usual champions shown", true, settings::PickLists{{QStringLiteral("mid"), {}}}, false,
         false, note},
        {"no list and no usual champions: no rows", false, std::nullopt, false, false, std::nullopt},
        {"no usual champions, only the hovered one", false, std::nullopt, true, false, std::nullopt},
        {"a list for the lane", true, settings::PickLists{{QStringLiteral("mid"), {238}}}, false, false, std::nullopt},
        {"locked in: the list gives way", true, std::nullopt, false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        usual(c.usual);
        m.settings().setPickLists(c.lists.value_or(settings::PickLists{}));
        marks([&](auto& k) { k.pickOn = c.hovering ? std::optional<std::int64_t>(103) : std::nullopt; });
        m.match().pickState.set(State{});
        // The locked row has to stay last: the loop resets the pick state but not the pick itself,
        // so a row after it would start out locked.
        if (c.locked) lockPick(103);
        const view::Card pick = page().pick;
        EXPECT_EQ(pick.note, c.note) << c.what;
        if (!c.locked) {
            // Rows are missing only when usual champions, hover and list are all absent, as in the
            // third row. The hover alone already gives a row, yet no note, since that row is not a
            // usual champion.
            EXPECT_EQ(pick.rows.empty(), !c.usual && !c.hovering && !c.lists) << c.what;
        }
    }
}

// The strong champions of the meta lane carry the win and pick rates as fractions (their bars
// fill by them) and the pick rate as a bare percent for the rate columns.
TEST_F(DraftPage, MetaRowsCarryTheirRates) {
    // Asks the model for the lane instead of assuming mid, so that the test data lands in the lane
    // whose list the page shows.
    const QString lane = m.model().gameflow().metaLane();
    opgg::MetaChampion zed;
    zed.name = QStringLiteral("Zed");
    zed.rank = 1;
    zed.tier = 1;
    zed.winRate = 0.535;
    zed.pickRate = 0.12;
    // 4,000 games are above the 1,000 under which a rate turns grey, and 53.5% is above the 51.5%
    // where green starts, so the tone is "positive".
    zed.games = 4000;
    model::test::setLanes(m.model(), {{lane, {zed}}});
    const view::List meta = page().meta;
    ASSERT_EQ(meta.rows.size(), 1u);
    const view::Row& row = meta.rows.front();
    EXPECT_EQ(row.winRate, 0.535);
    EXPECT_EQ(row.pickRate, 0.12);
    // The win rate keeps one decimal, 0.535 becoming "53.5%", while the pick rate of 0.12 is
    // written as "12%".
    EXPECT_EQ(row.rate, "53.5%");
    EXPECT_EQ(row.share, "12%");
    EXPECT_EQ(row.pick, "12% pick rate");
    EXPECT_EQ(row.tone, "positive");
}

TEST_F(DraftPage, SearchNoMatch) {
    struct Case {
        const char* typed;
        std::optional<std::string> noMatch;
    };
    // Blanks alone count as no search and give no message; "qqq" matches nobody; "ahr" finds Ahri
    // by part of the name.
    for (const Case& c : {Case{"   ", std::nullopt}, Case{"qqq", draftEn(Key::noChampionFound)},
                          Case{"ahr", std::nullopt}}) {
        m.model().champSelect().setDraftSearch(true, QString::fromLatin1(c.typed));
        const view::Editor editor = draftSearchEditor(m.model(), true);
        EXPECT_EQ(editor.noMatch, c.noMatch) << c.typed;
        EXPECT_FALSE(editor.target) << "the ban target needs the ban turn";
    }
    m.match().banTurn.set(true);
    // The search still holds "ahr" from the last pass of the loop, so the one champion found is
    // Ahri, now taken.
    marks([](auto& k) { k.taken = {103}; });
    const view::Editor editor = draftSearchEditor(m.model(), true);
    ASSERT_EQ(editor.found.size(), 1u);
    EXPECT_TRUE(editor.found.front().dim) << "a taken champion is dimmed on the ban card";
    EXPECT_FALSE(editor.target) << "a taken champion is never the Return target";
}

TEST_F(DraftPage, CountersMatchupAndHardMatchups) {
    league::Build build;
    // Zed's 540 of 1,200 games make 0.45, under the 48.5% limit with enough games, hence
    // "negative". LeBlanc's entry has no games, hence "muted" and not red, although its rate is 0.
    build.counters = {{238, QStringLiteral("Zed"), 1200, 540, 0.45},
                      {7, QStringLiteral("LeBlanc"), 0, 0, 0},
                      {103, QStringLiteral("Ahri"), 800, 400, 0.5},
                      {1, QStringLiteral("Annie"), 900, 450, 0.5}};
    m.match().build.set(build);
    m.match().pick.set(client::MyPick{103, QStringLiteral("mid"), 4, 14, false});
    // Ties the build to the pick. ABuildWithoutItsDisplayGetsThePendingLine leaves this out, and
    // its build then has no display.
    m.match().buildPick = *m.match().pick.get();
    m.match().pickState.set(State{});

    const auto hard = page().hard;
    ASSERT_TRUE(hard);
    EXPECT_EQ(hard->title, "Hard matchups · Ahri");
    EXPECT_EQ(hard->note, draftEn(Key::matchupPending));
    ASSERT_EQ(hard->rows.size(), 3u);
    // A counter unknown to the static data keeps OP.GG's name; 0 games show 0% muted.
    EXPECT_EQ(hard->rows[1].champion.name, "LeBlanc");
    EXPECT_FALSE(hard->rows[1].champion.icon);
    EXPECT_EQ(hard->rows[1].rate, "0.0%");
    EXPECT_EQ(hard->rows[1].tone, "muted");
    EXPECT_EQ(hard->rows[0].tone, "negative");
    EXPECT_FALSE(page().pending) << "no pending line beside a build";
    // The list needs a hovered or picked champion, whether or not the enemy's picks show.
    for (const bool hasPick : {false, true}) {
        // Both loops end on true, so the rest of the test runs with a pick and with the enemy's
        // picks shown.
        for (const bool enemyPicksShow : {false, true}) {
            marks([&](auto& k) {
                k.hasPick = hasPick;
                k.enemyPicksShow = enemyPicksShow;
            });
            EXPECT_EQ(page().hard.has_value(), hasPick) << hasPick << enemyPicksShow;
        }
    }

    // The target is a name, while laneOpponent below is a champion id. With the name alone the
    // hard list already goes, before there is anything to take its place.
    m.match().counterTarget.set(QStringLiteral("Zed"));
    EXPECT_FALSE(page().hard) << "once the lane opponent is known the matchup takes over";
    EXPECT_FALSE(page().counters) << "no counter rows yet";
    EXPECT_FALSE(page().matchup) << "neither a guide nor tips yet";
    EXPECT_FALSE(page().lane) << "the one-line row waits for the opponent's champion too";
    // Tips alone are enough for the matchup block, without a guide. The bot opponent set next does
    // not show, as the player here is on mid.
    m.match().enemyTips.set({QStringLiteral("Dodge the shuriken")});
    m.match().botOpponent.set(model::Match::BotOpponent{22, QStringLiteral("adc"), {}});
    const auto matchup = page().matchup;
    ASSERT_TRUE(matchup);
    EXPECT_FALSE(matchup->bot);
    EXPECT_FALSE(matchup->bar) << "the bar needs the lane opponent";

    // With the lane opponent known the pick's bar stands where the opponent's header would.
    m.match().laneOpponent.set(238);
    // From here the id of the opponent finds the entry in the build's counters, which gives the
    // bar its rate and games.
    const auto versus = page().matchup;
    ASSERT_TRUE(versus && versus->bar);
    EXPECT_FALSE(versus->opponent);
    EXPECT_FALSE(versus->against);
    EXPECT_EQ(versus->bar->ours.name, "Ahri");
    EXPECT_EQ(versus->bar->theirs.name, "Zed");
    EXPECT_DOUBLE_EQ(versus->bar->winRate, 0.45);
    EXPECT_EQ(versus->bar->ourRate, "45.0%");
    // Their rate is what ours leaves over: 100 less 45.0 is 55.0.
    EXPECT_EQ(versus->bar->theirRate, "55.0%");
    EXPECT_EQ(versus->bar->tone, "negative");
    EXPECT_EQ(versus->bar->line, "Ahri's win rate against them \u00b7 1,200 games");
    // The narrow column's row: the title, the pick's share and the games against him.
    const auto lane = page().lane;
    ASSERT_TRUE(lane);
    EXPECT_EQ(lane->opponent.name, "Zed");
    EXPECT_EQ(lane->title, "Matchup vs Zed");
    EXPECT_EQ(lane->rate, "45.0%");
    EXPECT_EQ(lane->games, "1,200 games");
    // Hungarian groups thousands with a no-break space, so the expected strings spell it out as an
    // escape; an ordinary space would not match. English is set again before the checks that
    // follow.
    m.settings().setLang(Lang::hu);
    EXPECT_EQ(page().matchup->bar->line, "Ahri győzelmi aránya ellene \u00b7 1\u00A0200 meccs");
    EXPECT_EQ(page().lane->games, "1\u00A0200 meccs");
    m.settings().setLang(Lang::en);
    // An entry with zero games and a missing entry are different cases. Champion 7 has an entry,
    // so the bar and the rate stay at 0.0%; champion 55 has none, so the bar, the rate and the
    // games are gone.
    m.match().laneOpponent.set(7);
    ASSERT_TRUE(page().matchup->bar) << "an entry without games still gives the bar";
    EXPECT_EQ(page().matchup->bar->winRate, 0.0);
    EXPECT_EQ(page().matchup->bar->tone, "muted");
    EXPECT_EQ(page().lane->rate, "0.0%");
    EXPECT_EQ(page().lane->games, "0 games");
    m.match().laneOpponent.set(55);
    EXPECT_FALSE(page().matchup->bar) << "nor for one missing from the counters";
    ASSERT_TRUE(page().lane);
    EXPECT_FALSE(page().lane->rate) << "a missing entry leaves the title alone";
    EXPECT_FALSE(page().lane->games);
    m.match().counterRows.set({model::championRow(m.model(), 238)});
    const auto counters = page().counters;
    ASSERT_TRUE(counters);
    // The title takes its name from counterTarget, which is still Zed, although laneOpponent has
    // moved on to 55.
    EXPECT_EQ(counters->title, "Strong against Zed");
    ASSERT_EQ(counters->rows.size(), 1u);
    EXPECT_EQ(counters->rows.front().toneHelp, wire(winToneHelp(Lang::en)));
}

// Pins the limits that the tone checks above rely on, and the decimal comma and no-break space of
// the Hungarian text.
TEST(DraftTexts, WinToneHelp) {
    EXPECT_EQ(wire(winToneHelp(Lang::en)), "Green from 51.5%, red up to 48.5%, white in between; grey under 1,000 games.");
    EXPECT_EQ(wire(winToneHelp(Lang::hu)), "Zöld 51,5%-tól, piros 48,5%-ig, közte fehér; 1\u00A0000 meccs alatt szürke.");
}

TEST_F(DraftPage, PreviewLineInAnOfferedChampionPhase) {
    EXPECT_EQ(page().pending->text, draftEn(Key::previewEmpty));
    client::ChampSelectSnapshot session = *m.match().session.get();
    // Marks a phase in which the player picks from offered champions. The flag stays on below, so
    // the loading line has to win over the offer line.
    session.allowSubsetChampionPicks = true;
    m.match().session.set(session);
    EXPECT_EQ(page().pending->text, draftEn(Key::previewOffer));
    m.match().loading.set(true);
    EXPECT_EQ(page().pending->text, draftEn(Key::fetching)) << "the loading line comes first";
}

// A build whose display is not worked out yet (its pick not known) counts as no build: the
// area gets the loading line while it loads, else the empty-state text, under the pick's head.
TEST_F(DraftPage, ABuildWithoutItsDisplayGetsThePendingLine) {
    m.match().pick.set(client::MyPick{103, QStringLiteral("mid"), 4, 14, false});
    league::Build build;
    build.position = QStringLiteral("mid");
    m.match().build.set(build);
    // Checks the precondition first: if this build had a display, the pending line below would be
    // absent for a good reason and the test would prove nothing.
    ASSERT_FALSE(m.model().pickBuild().pickBuildDisplay());
    struct Case {
        bool loading;
        Key line;
    };
    for (const Case c : {Case{true, Key::fetching}, Case{false, Key::previewEmpty}}) {
        SCOPED_TRACE(c.loading);
        m.match().loading.set(c.loading);
        const view::Draft d = page();
        EXPECT_FALSE(d.build);
        ASSERT_TRUE(d.pending);
        EXPECT_EQ(d.pending->text, draftEn(c.line));
        EXPECT_EQ(d.loading.value, c.loading);
        // The head needs only the pick, so it names the champion even while the build has nothing
        // to show.
        ASSERT_TRUE(d.head);
        EXPECT_EQ(d.head->champion, "Ahri");
    }
}

// The scaling card keeps both teams' curves whatever the phase, so it stays when the step is
// kept on the draft by hand after champion select; only its tip needs champion select, as do
// the columns' own blocks. Without our scaling there is no card.
TEST_F(DraftPage, TheScalingCardOutlivesChampionSelectItsTipDoesNot) {
    EXPECT_FALSE(page().scaling);
    // The two curves are mirror images, -1, 0, 1 against 1, 0, -1, so the step checks in the loop
    // would fail if the sides were swapped.
    m.match().theirScaling.set(model::Match::Scaling{{-1, 0, 1}, {}});
    EXPECT_FALSE(page().scaling) << "their curve alone makes no card";
    m.match().ourScaling.set(model::Match::Scaling{{1, 0, -1}, {QStringLiteral("Zed")}});
    // The tip is set once and stays in the match throughout the loop, so where it is missing from
    // the page the phase is the reason.
    m.match().scalingTip.set(L10n::Key::scalingTipEarly);
    struct Case {
        QString phase;
        bool tip;
    };
    for (const Case& c : {Case{model::phases::champSelect, true}, Case{model::phases::inProgress, false},
                          Case{model::phases::lobby, false}}) {
        SCOPED_TRACE(c.phase.toStdString());
        model::test::phaseOf(m.model()).set(c.phase);
        const view::Draft d = page();
        ASSERT_TRUE(d.scaling);
        ASSERT_EQ(d.scaling->ours.phases.size(), 3u);
        EXPECT_EQ(d.scaling->ours.phases[0].step, 1);
        ASSERT_TRUE(d.scaling->theirs);
        EXPECT_EQ(d.scaling->theirs->phases[2].step, 1);
        EXPECT_EQ(d.scaling->tip.has_value(), c.tip);
        if (c.tip) {
            EXPECT_EQ(*d.scaling->tip, draftEn(Key::scalingTipEarly));
        }
        EXPECT_EQ(d.ours.scaling.has_value(), c.tip) << "the column's block is champion select's";
        EXPECT_EQ(d.ours.tip.has_value(), c.tip);
    }
    m.match().theirScaling.set(std::nullopt);
    // The loop ended in the lobby, so champion select is set again before the card is checked with
    // our curve alone.
    model::test::phaseOf(m.model()).set(model::phases::champSelect);
    const view::Draft d = page();
    ASSERT_TRUE(d.scaling);
    EXPECT_FALSE(d.scaling->theirs);
}

// An ARAM champion select carries the draft beside the ARAM build part (the panel picks its
// page by its width); the draft says when the player has no pick action, as when the
// champion is handed out.
TEST_F(DraftPage, TheSnapshotCarriesTheDraftAndInAramTheBuildToo) {
    EXPECT_TRUE(viewState(m.model()).draft);
    EXPECT_FALSE(viewState(m.model()).build);
    EXPECT_FALSE(page().noPickAction);
    m.match().queueMode.set(QStringLiteral("aram"));
    const view::ViewState state = viewState(m.model());
    ASSERT_TRUE(state.draft);
    ASSERT_TRUE(state.build);
    EXPECT_TRUE(state.build->aram);
    EXPECT_FALSE(state.draft->noPickAction);
    // The missing pick action comes from this mark and not from the queue: in aram with hasPick
    // still true the draft reported a pick action above.
    marks([](auto& k) { k.hasPick = false; });
    EXPECT_TRUE(page().noPickAction);
}

}  // namespace
}  // namespace tovlin::shell
