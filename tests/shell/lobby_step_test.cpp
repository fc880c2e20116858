/*
 * Builds the lobby page and the line about positions from a real model, then compares them with
 * golden text, localized strings or single fields. The fixture puts the model in one known state
 * and each test changes a few values through seams, settings or the match object before building
 * the page. A built page is a plain value, so a test that changes state has to build again to see
 * the effect. Several tests walk one model through a chain of states without resetting it, so the
 * order of their steps decides what the later checks prove.
 */
#include "shell/builders/lobby_step.h"

#include "model/client_connection_seam.h"
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/lobby_plan_seam.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/static_data_seam.h"
#include "shell/builders/snapshot_assembly.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;

// Reads the expected text from the same table the application uses, so these checks pin which key
// the page chose and stay valid when the wording changes. Literal strings elsewhere in the tests
// pin the wording itself.
std::string lobbyPageEn(Key key) { return L10n::text(key, Lang::en).toStdString(); }

// Win rate, pick rate and games are fixed because the tests that use this vary only name, rank and
// tier. The rank of the previous patch is left unset, so a test that needs a change of rank has to
// fill it in.
opgg::MetaChampion lobbyPageMeta(const char* name, std::int64_t rank, std::int64_t tier = 2) {
    opgg::MetaChampion m;
    m.name = QString::fromUtf8(name);
    m.rank = rank;
    m.tier = tier;
    m.winRate = 0.52;
    m.pickRate = 0.08;
    m.games = 2000;
    return m;
}

// A ranked lobby with the client running and the mode supported.
class LobbyPage : public ::testing::Test {
protected:
    // The tests take this state for granted. One that needs another mode or more data overrides it
    // afterwards, as the ARAM test does with the queue mode.
    LobbyPage() {
        auto& model = m.model();
        model::test::runningOf(model).set(true);
        model::test::phaseOf(model).set(model::phases::lobby);
        m.match().unsupported.set(false);
        m.match().queueMode.set(QStringLiteral("ranked"));
    }
    view::Lobby page() { return lobbyPage(m.model()); }
    // Replaces the whole list, and its order matters: the first entry becomes the first position,
    // the next the second. An empty list stands for a player without a position.
    void positions(std::vector<QString> lanes) { model::test::LobbyPlanSeam::positions(m.model().lobbyPlan()).set(std::move(lanes)); }

    test::ShellModel m;
};

// Compares the complete encoded page, so any field that is added, dropped or reordered in the
// encoding shows up here. Champion 103 is put on both the pick list and the ban list, so the
// golden text also covers that overlap.
TEST_F(LobbyPage, OnePositionGolden) {
    positions({QStringLiteral("mid")});
    m.settings().setPickLists({{QStringLiteral("mid"), {103}}});
    m.settings().setBanList({238, 103});
    opgg::MetaChampion zed = lobbyPageMeta("Zed", 1, 1);
    // The previous rank differs from the current one (8 against 1), so the golden text is made
    // from an entry whose rank has changed.
    zed.rankPrevPatch = 8;
    model::test::setLanes(m.model(), {{QStringLiteral("mid"), {zed}}});
    EXPECT_EQ(json::encodeText(page()), test::golden(QStringLiteral("lobby_one_position.json")));
}

TEST_F(LobbyPage, ListsAndMetaByChosenPositions) {
    struct Case {
        const char* name;
        std::vector<QString> chosen;
        bool blind;
        std::vector<std::string> listTitles;
        // Three outcomes are told apart: a list without a picker is nullopt, which is not the same
        // as a picker value of false. Fill expects {false}, while one chosen position expects
        // {nullopt, true}.
        std::vector<std::optional<bool>> pickers;
        std::vector<std::string> metaTitles;
        std::optional<std::string> firstNote;
    };
    // With no position there is one list and no meta list, and only the note separates fill from
    // blind. One position still gives two pick lists but a single meta title without a lane name;
    // two positions give two of each, and the meta titles then carry the lane.
    const std::vector<Case> cases{
        {"fill", {}, false, {"Mid"}, {false}, {}, lobbyPageEn(Key::pickListFill)},
        {"blind", {}, true, {"Mid"}, {false}, {}, lobbyPageEn(Key::pickListBlind)},
        {"one position", {QStringLiteral("top")}, false, {"Top · your first position", "Support"},
         {std::nullopt, true}, {"Strong right now"}, lobbyPageEn(Key::pickListEmpty)},
        {"two positions", {QStringLiteral("adc"), QStringLiteral("support")}, false,
         {"ADC · your first position", "Support · your second position"}, {std::nullopt, std::nullopt},
         {"Strong right now · Mid", "Strong right now · Support"}, lobbyPageEn(Key::pickListEmpty)},
    };
    for (const Case& c : cases) {
        // The cases share one model, so each must write both the positions and the blind flag. If
        // only the positions were written, the flag from the blind case would still be set in the
        // cases after it.
        positions(c.chosen);
        model::test::LobbyPlanSeam::blind(m.model().lobbyPlan()).set(c.blind);
        const view::Lobby p = page();
        std::vector<std::string> titles;
        std::vector<std::optional<bool>> pickers;
        for (const auto& list : p.lists) {
            titles.push_back(list.title);
            pickers.push_back(list.lanePicker);
        }
        EXPECT_EQ(titles, c.listTitles) << c.name;
        EXPECT_EQ(pickers, c.pickers) << c.name;
        std::vector<std::string> metaTitles;
        for (const auto& list : p.meta) {
            metaTitles.push_back(list.title);
            EXPECT_EQ(list.note, lobbyPageEn(Key::fetching)) << c.name;  // no meta table yet
        }
        EXPECT_EQ(metaTitles, c.metaTitles) << c.name;
        // Has to stop the test when there are no lists, because calling front() on an empty vector
        // is undefined.
        ASSERT_FALSE(p.lists.empty());
        EXPECT_EQ(p.lists.front().note, c.firstNote) << c.name;
        // Every list without champions has the empty note, also under a lane picker.
        for (const auto& list : p.lists) EXPECT_EQ(list.empty, lobbyPageEn(Key::pickListEmpty)) << c.name;
        EXPECT_EQ(p.hint, lobbyPageEn(Key::pickListHint)) << c.name;
    }
}

// A position is set on purpose: the lists must stay away because of the mode, not for lack of a
// chosen lane.
TEST_F(LobbyPage, AramLeavesThePlanOut) {
    m.match().queueMode.set(QStringLiteral("aram"));
    positions({QStringLiteral("mid")});
    const view::Lobby p = page();
    EXPECT_TRUE(p.aram);
    EXPECT_TRUE(p.lists.empty());
    EXPECT_TRUE(p.meta.empty());
    // One check covers six optional parts, so a failure says only that at least one of them is
    // present.
    EXPECT_FALSE(p.form || p.hint || p.build || p.pending || p.listsFull || p.banList);
    EXPECT_EQ(p.note, lobbyPageEn(Key::aramLobbyNote));
}

// Sets up one list at the limit and one empty list on the same page, so the full text and the
// suggestions can be checked side by side.
TEST_F(LobbyPage, FullListAndUsualChampions) {
    positions({QStringLiteral("mid"), QStringLiteral("top")});
    m.settings().setPickLists({{QStringLiteral("mid"), {103, 238, 1, 2, 3}}});
    client::Profile profile;
    profile.name = QStringLiteral("Me#EUW");
    for (int i = 0; i < 3; ++i) {
        client::RecentGame game;
        // Games 0 and 1 go to champion 238 and game 2 to 103, so the counts are 2 and 1 and the
        // suggestion for top must list 238 before 103.
        game.championId = i < 2 ? 238 : 103;
        game.position = QStringLiteral("top");
        game.queueId = 420;
        game.win = true;
        profile.games.push_back(game);
    }
    model::test::profileOf(m.model()).set(profile);
    const view::Lobby p = page();
    ASSERT_EQ(p.lists.size(), 2u);
    const view::List& mid = p.lists[0];
    EXPECT_FALSE(mid.usual);  // a list with champions suggests nothing
    ASSERT_TRUE(mid.editor);
    // The number in the text is the limit, and the mid list above holds exactly that many
    // champions.
    EXPECT_EQ(mid.editor->full, L10n::text(Key::pickListFull, Lang::en, {5}).toStdString());
    EXPECT_EQ(p.listsFull, mid.editor->full);
    const view::List& top = p.lists[1];
    ASSERT_TRUE(top.usual);
    EXPECT_EQ(top.usual->title, lobbyPageEn(Key::pickListSuggest));
    ASSERT_EQ(top.usual->champions.size(), 2u);  // most played first
    EXPECT_EQ(top.usual->champions[0].id, 238);
    EXPECT_EQ(top.usual->champions[1].id, 103);
}

// Walks up the precedence of the line: nothing, then blind, then positions, then quick-play slots.
// Earlier values are left in place at each step, so every new text also proves that it wins over
// the ones before it.
TEST_F(LobbyPage, PositionsLine) {
    EXPECT_FALSE(lobbyPositionsLine(m.model()));
    model::test::LobbyPlanSeam::blind(m.model().lobbyPlan()).set(true);
    EXPECT_EQ(lobbyPositionsLine(m.model()), L10n::text(Key::blindNoPosition, Lang::en));
    // The blind flag is still true here, so this shows that chosen positions take precedence over
    // it.
    positions({QStringLiteral("mid"), QStringLiteral("support")});
    EXPECT_EQ(lobbyPositionsLine(m.model()),
              QStringLiteral("Your positions in the lobby: Mid and Support. In champion select, the Draft step opens on its own."));
    m.settings().setLang(Lang::hu);
    EXPECT_TRUE(lobbyPositionsLine(m.model())->contains(QStringLiteral("Mid és Support")));
    m.settings().setLang(Lang::en);
    // One default slot is enough to switch the text, although both positions are still set.
    m.match().slots.set({client::Lobby::Slot{}});
    EXPECT_EQ(lobbyPositionsLine(m.model()), L10n::text(Key::swiftplayHint, Lang::en));
    m.settings().setLang(Lang::hu);
    EXPECT_EQ(lobbyPositionsLine(m.model()), L10n::text(Key::swiftplayHint, Lang::hu));
}

// The lobby's pick marks its row in its lane's list; with quick-play slots no row is marked.
TEST_F(LobbyPage, ThePicksRowIsMarkedUnlessQuickPlayPicks) {
    positions({QStringLiteral("mid"), QStringLiteral("top")});
    // Champion 103 stands in both lists and 238 only in mid. The expected result is the single
    // pair mid and 238, so neither 103 row may be marked.
    m.settings().setPickLists({{QStringLiteral("mid"), {238, 103}}, {QStringLiteral("top"), {103}}});
    // Builds a new page on every call, so the second call sees the slots that were set in between.
    const auto marked = [&] {
        std::vector<std::pair<std::string, std::int64_t>> out;
        // The loop binds to a member of the temporary page, which keeps the whole page alive until
        // the loop ends.
        for (const view::List& list : page().lists)
            for (const view::Row& row : list.rows)
                if (row.selected.value_or(false)) out.emplace_back(list.lane.value_or(""), row.id);
        return out;
    };
    EXPECT_EQ(marked(), (std::vector<std::pair<std::string, std::int64_t>>{{"mid", 238}}));
    m.match().slots.set({client::Lobby::Slot{}});
    EXPECT_TRUE(marked().empty());
}

TEST_F(LobbyPage, HideBreaksFollowsTheBreakHint) {
    EXPECT_FALSE(page().hideBreaks);
    client::Profile profile;
    // The games are dated by the model's own clock, one minute before its present time, so the
    // test does not depend on how that clock relates to the system's.
    const Date now = m.model().functions.now();
    for (int i = 0; i < 4; ++i) {  // 4 × 50 minutes today: a long play time
        client::RecentGame game;
        game.championId = 103;
        game.duration = 3000;
        game.played = Date{now.sinceReference - 60};
        game.queueId = 430;
        profile.games.push_back(game);
    }
    model::test::profileOf(m.model()).set(profile);
    // Checks the precondition first: without a hint in the coach, a missing hide text on the page
    // would have a different cause.
    ASSERT_FALSE(m.model().coach().breakHint().empty());
    EXPECT_EQ(page().hideBreaks, lobbyPageEn(Key::breakHide));
    EXPECT_TRUE(breakHintOffered(m.model()));
    // Only the page changes here. The hint itself is still there, but it is not offered on the
    // settings page.
    m.model().navigation().showPage(view::Page::settings);
    EXPECT_FALSE(breakHintOffered(m.model()));
}

TEST_F(LobbyPage, ChallengeNeedsAProfileAndAnOpenChallenge) {
    m.settings().setChallenge(coach::Challenge{records::Rating::Area::vision, 60, 0, std::nullopt});
    model::test::CoachSeam::challengeResults(m.model().coach()).set({true, false});
    EXPECT_FALSE(page().challenge);  // no profile
    model::test::profileOf(m.model()).set(client::Profile{});
    // The counts come from the two results {true, false}: two games played out of five, one of
    // them on target.
    EXPECT_EQ(page().challenge, "Challenge · Vision · 2/5 games · 1 on target");
    model::test::CoachSeam::challengeResults(m.model().coach()).set({true, true, true});
    EXPECT_FALSE(page().challenge);  // decided
}

// Follows one pick from nothing to the finished card. Each step changes one or two values and
// builds the page again, so the pending line, the head and the card can be seen taking over from
// each other.
TEST_F(LobbyPage, BuildCardElsePendingLineOfThePlan) {
    positions({QStringLiteral("mid")});
    const client::MyPick pick{103, QStringLiteral("mid"), 4, 14, false};
    EXPECT_FALSE(page().pending);  // no pick yet
    EXPECT_FALSE(page().head);
    EXPECT_FALSE(page().pickSet.value);
    m.match().pick.set(pick);
    EXPECT_TRUE(page().pickSet.value);
    m.match().loading.set(true);
    view::Lobby p = page();
    EXPECT_FALSE(p.build);
    ASSERT_TRUE(p.pending);
    EXPECT_EQ(p.pending->text, lobbyPageEn(Key::fetching));
    EXPECT_TRUE(p.loading.value);

    // A build whose display is not worked out yet counts as none: the loading line while it
    // loads, then the empty-state text; the head names the pick all along.
    league::Build build;
    build.position = QStringLiteral("mid");
    m.match().build.set(build);
    p = page();
    EXPECT_FALSE(p.build);
    ASSERT_TRUE(p.pending);
    EXPECT_EQ(p.pending->text, lobbyPageEn(Key::fetching));
    m.match().loading.set(false);
    p = page();
    EXPECT_FALSE(p.build);
    ASSERT_TRUE(p.pending);
    EXPECT_EQ(p.pending->text, lobbyPageEn(Key::previewEmpty));
    EXPECT_FALSE(p.loading.value);
    ASSERT_TRUE(p.head);
    EXPECT_EQ(p.head->champion, "Ahri");

    // Pick and build are unchanged from the step before, so it was the missing buildPick alone
    // that held the card back.
    m.match().buildPick = pick;
    p = page();
    ASSERT_TRUE(p.build);
    EXPECT_EQ(p.build->champion, "Ahri");
    EXPECT_FALSE(p.pending);  // the card replaces the line

    // Build, pick and buildPick are all still set, so it is the mode that removes both the card
    // and the line.
    m.match().queueMode.set(QStringLiteral("aram"));
    p = page();
    EXPECT_FALSE(p.build || p.pending);
}

}  // namespace
}  // namespace tovlin::shell
