/*
 * Runs the rune tree choices, the checks made before a write and some small match helpers against
 * a rig whose client answers from set routes. The rune tests seed a match with a pick and its
 * build, call chooseRuneStyle, then read back the edit held under the pick's key. The guard tests
 * set the client's phase and lobby, run the guard task to its end and compare its answer with the
 * lines it logged. The remaining tests need no client: they call the helpers directly or work on a
 * plain Match.
 */
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/champion_ids.h"
#include "model/client_connection.h"
#include "model/pick_build.h"
#include "support/caught.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using gamedata::RunePage;
namespace routes = tovlin::test::routes;

// The guards' own lines (the first client request of a process logs its trust too).
std::vector<std::string> guardLines(const tovlin::test::LogCapture& log) {
    // Lines are matched by how they start, so the Swiftplay lines, which merely contain "apply: ",
    // need the second search. The result is grouped by prefix and does not keep the order of
    // logging between the two groups.
    std::vector<std::string> lines = log.startingWith("apply: ");
    for (const std::string& line : log.startingWith("swiftplay apply: ")) lines.push_back(line);
    return lines;
}

// Entries 0 to 3 belong to the primary tree and 4 to 5 to the secondary. The last three belong to
// neither, so they survive every tree change below.
league::Build electrocute() {
    league::Build build;
    build.primaryStyleId = 8100;
    build.subStyleId = 8300;
    build.perkIds = {8112, 8143, 8138, 8135, 8304, 8347, 5008, 5008, 5001};
    return build;
}
// Holds the same styles and entries as electrocute(). The two must change together, because the
// removal test counts on an edit with this page being equal to the build.
const RunePage basePage(8100, 8300, {8112, 8143, 8138, 8135, 8304, 8347, 5008, 5008, 5001});

// Each test starts with a pick and a build but no edit. Champion 103 on mid gives the key
// "103|mid", under which the model stores the edit.
class RuneStyles : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come first, since match() dereferences this pointer.
        model = &rig.model();
        match().buildPick = client::MyPick{103, QStringLiteral("mid"), 4, 14, true};
        match().build.set(electrocute());
    }
    Match& match() { return test::editMatch(*model); }
    // An empty result means the pick has no edit stored, which differs from an edit whose entries
    // are all zero.
    std::optional<RunePage> edit() const {
        const auto& edits = model->current().runeEdits.get();
        const auto it = edits.find(QStringLiteral("103|mid"));
        return it == edits.end() ? std::nullopt : std::optional(it->second);
    }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
};

TEST_F(RuneStyles, TreeChoicesRewriteTheEdit) {
    struct Case {
        const char* what;
        bool primary;
        int style;
        std::optional<RunePage> after;
    };
    // Every case starts from 8100 with 8300. Choosing 8300 as primary, for example, hits the
    // current secondary: the trees trade places, entries 0 to 5 become 0, and 5008, 5008, 5001
    // stay.
    const std::vector<Case> cases{
        {"the current primary changes nothing", true, 8100, std::nullopt},
        {"the secondary as primary swaps the trees and clears six entries", true, 8300,
         RunePage(8300, 8100, {0, 0, 0, 0, 0, 0, 5008, 5008, 5001})},
        {"a new primary clears the primary entries", true, 8000,
         RunePage(8000, 8300, {0, 0, 0, 0, 8304, 8347, 5008, 5008, 5001})},
        {"a new secondary clears its two entries", false, 8200,
         RunePage(8100, 8200, {8112, 8143, 8138, 8135, 0, 0, 5008, 5008, 5001})},
        {"the primary as secondary is ignored", false, 8100, std::nullopt},
    };
    for (const Case& c : cases) {
        // Without this reset a case would build on the edit left by the one before it instead of
        // on the build's page.
        match().runeEdits.set({});
        model->pickBuild().chooseRuneStyle(c.primary, c.style);
        EXPECT_EQ(edit(), c.after) << c.what;
    }
}

// An edit is dropped when the whole page equals the build's, not when just its two trees do. The
// middle steps return to 8100 with 8300, yet the entries cleared on the way keep the edit alive.
TEST_F(RuneStyles, EditEqualToTheBuildIsRemoved) {
    int notices = 0;
    const auto watch = match().runeEdits.onChange([&] { ++notices; });
    model->pickBuild().chooseRuneStyle(false, 8200);
    ASSERT_TRUE(edit().has_value());
    EXPECT_EQ(model->pickBuild().editedRunePage(), edit());
    model->pickBuild().chooseRuneStyle(false, 8300);  // back to the build's tree, its runes still cleared
    EXPECT_EQ(edit(), RunePage(8100, 8300, {8112, 8143, 8138, 8135, 0, 0, 5008, 5008, 5001}));

    // The seeded page has the trees swapped but full entries, so the zeros expected afterwards can
    // only come from the choice itself.
    match().runeEdits.set({{QStringLiteral("103|mid"), RunePage(8300, 8100, basePage.perks())}});
    model->pickBuild().chooseRuneStyle(true, 8100);  // swaps back, but the tree entries are gone
    EXPECT_EQ(edit(), RunePage(8100, 8300, {0, 0, 0, 0, 0, 0, 5008, 5008, 5001}));

    // The same return through the secondary tree: only entries 4 and 5 are cleared.
    match().runeEdits.set({{QStringLiteral("103|mid"), RunePage(8100, 8200, basePage.perks())}});
    model->pickBuild().chooseRuneStyle(false, 8300);
    EXPECT_EQ(edit(), RunePage(8100, 8300, {8112, 8143, 8138, 8135, 0, 0, 5008, 5008, 5001}));

    // Here 8100 is neither tree of the seeded page, so it replaces the primary and clears entries
    // 0 to 3, leaving 8304 and 8347.
    match().runeEdits.set({{QStringLiteral("103|mid"), RunePage(8000, 8300, basePage.perks())}});
    model->pickBuild().chooseRuneStyle(true, 8100);
    EXPECT_EQ(edit(), RunePage(8100, 8300, {0, 0, 0, 0, 8304, 8347, 5008, 5008, 5001}));

    // A choice that leads back to the build's page drops the edit; every choice notifies.
    const int before = notices;
    // One notice comes from this set and one from the removal, which makes the two counted below.
    match().runeEdits.set({{QStringLiteral("103|mid"), basePage}});
    model->pickBuild().chooseRuneStyle(true, 8100);
    EXPECT_FALSE(edit().has_value());
    EXPECT_EQ(model->pickBuild().editedRunePage(), std::nullopt);
    EXPECT_EQ(notices, before + 2);
}

TEST_F(RuneStyles, WrittenPageNoLongerShownFallsBackToIdle) {
    using Kind = ApplyState::Kind;
    // Pairs of the state before and after a choice. A write under way keeps its state; a finished,
    // failed or refused one falls back to idle.
    const std::vector<std::pair<ApplyState, ApplyState>> cases{
        {ApplyState::of(Kind::applying), ApplyState::of(Kind::applying)},
        {ApplyState::of(Kind::applied), ApplyState::of(Kind::idle)},
        {ApplyState::failedWith(QStringLiteral("no")), ApplyState::of(Kind::idle)},
        {ApplyState::of(Kind::pagesFull), ApplyState::of(Kind::idle)},
        {ApplyState::of(Kind::idle), ApplyState::of(Kind::idle)},
    };
    for (const auto& [before, after] : cases) {
        match().applyState.set(before);
        // Edits are not reset between the cases, so from the second on 8000 is already the
        // primary. The state still falls back although the page stays the same.
        model->pickBuild().chooseRuneStyle(true, 8000);
        EXPECT_EQ(match().applyState.get(), after) << static_cast<int>(before.kind);
    }
}

TEST_F(RuneStyles, NothingWithoutAPickOrABuild) {
    match().buildPick.reset();
    model->pickBuild().chooseRuneStyle(true, 8000);
    EXPECT_TRUE(match().runeEdits->empty());
    // The pick is restored so that the second half fails for the missing build alone.
    match().buildPick = client::MyPick{103, QStringLiteral("mid"), 4, 14, true};
    match().build.set(std::nullopt);
    model->pickBuild().chooseRuneStyle(true, 8000);
    EXPECT_TRUE(match().runeEdits->empty());
}

TEST_F(RuneStyles, InvalidEditOnlyCountsWithRuneWritingOn) {
    // Works on a copy of the game data, which then replaces the model's. Each tree gets four rows
    // of one rune, enough to tell a whole page from one with gaps.
    auto data = std::make_shared<gamedata::GameData>(model->gameData());
    data->trees = {{8100, {{8112}, {8143}, {8138}, {8135}}},
                   {8300, {{8351}, {8304}, {8347}, {8410}}},
                   {8000, {{8005}, {9111}, {9104}, {8299}}}};
    model->game.set(data);
    EXPECT_FALSE(model->pickBuild().editedRunesInvalid()) << "no edit";
    match().runeEdits.set({{QStringLiteral("103|mid"), RunePage(8100, 8000, {8112, 8143, 8138, 8135, 9111, 9104,
                                                                              5008, 5008, 5001})}});
    EXPECT_FALSE(model->pickBuild().editedRunesInvalid()) << "a whole page";
    // 8300 is neither tree of the edit, so the first four entries become 0 while 9111 and 9104
    // stay.
    model->pickBuild().chooseRuneStyle(true, 8300);  // the primary tree's runes emptied
    EXPECT_TRUE(model->pickBuild().editedRunesInvalid());
    // The incomplete edit is still stored; the setting alone turns the answer to false.
    rig.settings->setOptRunes(false);
    EXPECT_FALSE(model->pickBuild().editedRunesInvalid());
}

class WriteGuards : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        client = *model->connection().discover()();
    }
    // The optional is empty when the task gives no value, and then compares unequal to both true
    // and false, so such a run fails either expectation.
    std::optional<bool> champSelect() { return tovlin::test::runTask(model->pickBuild().champSelectStillOn(client)); }
    std::optional<bool> swiftplay() {
        // The text passed here ends the logged line, after the reason and a comma.
        return tovlin::test::runTask(model->pickBuild().swiftplayStillOn(client, QStringLiteral("nothing written")));
    }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
    client::LCUClient client;
};

TEST_F(WriteGuards, ChampionSelectGuardStopsOnceTheDraftEnded) {
    tovlin::test::LogCapture log;
    rig.setPhase(QStringLiteral("ChampSelect"));
    EXPECT_EQ(champSelect(), true);
    EXPECT_TRUE(guardLines(log).empty());
    rig.setPhase(QStringLiteral("InProgress"));
    EXPECT_EQ(champSelect(), false);
    EXPECT_TRUE(log.contains("apply: champion select ended (InProgress), nothing more written"));
}

// The phase is read first, and the lobby is requested only in the Lobby phase. Either queue 480 or
// the SWIFTPLAY mode is enough: the first case passes with mode CLASSIC, the second with no queue
// at all.
TEST_F(WriteGuards, SwiftplayGuardReadsThePhaseThenTheLobby) {
    tovlin::test::LogCapture log;
    struct Case {
        const char* what;
        const char* phase;
        QByteArray lobby;
        bool stillOn;
        std::string line;
    };
    const std::vector<Case> cases{
        {"queue 480", "Lobby", R"({"gameConfig": {"queueId": 480, "gameMode": "CLASSIC"}})", true, ""},
        {"mode without queue", "Lobby", R"({"gameConfig": {"gameMode": "SWIFTPLAY"}})", true, ""},
        {"another queue", "Lobby", R"({"gameConfig": {"queueId": 420, "gameMode": "CLASSIC"}})", false,
         "swiftplay apply: the lobby is no longer Swiftplay, nothing written"},
        {"no game config", "Lobby", R"({"members": []})", false,
         "swiftplay apply: the lobby is no longer Swiftplay, nothing written"},
        {"queue left", "Matchmaking", R"({"gameConfig": {"queueId": 480}})", false,
         "swiftplay apply: the lobby left its Lobby phase, nothing written"},
    };
    for (const Case& c : cases) {
        log.clear();
        // Requests are counted per case, so the earlier ones must go.
        rig.client->clearRequests();
        rig.setPhase(QString::fromLatin1(c.phase));
        rig.answer(routes::lobby, c.lobby);
        EXPECT_EQ(swiftplay(), c.stillOn) << c.what;
        if (c.line.empty()) EXPECT_TRUE(guardLines(log).empty()) << c.what;
        else EXPECT_EQ(guardLines(log), std::vector<std::string>{c.line}) << c.what;
        // Wrapped in QByteArray to compare the characters rather than two pointers. The
        // Matchmaking case expects 0 requests although its lobby names queue 480.
        EXPECT_EQ(rig.requestsTo(routes::lobby), QByteArray(c.phase) == "Lobby" ? 1 : 0) << c.what;
    }
}

// A failed read is neither a yes nor a no: the exception passes through the guard, and no "ended"
// or "left" line is written for it.
TEST_F(WriteGuards, FailedReadsReachTheCallerUnlogged) {
    tovlin::test::LogCapture log;
    rig.client->route("GET", routes::phase, tovlin::test::HttpAnswer::json(R"({"message":"x"})", 500));
    const auto status = tovlin::test::thrownBy<client::LCUError>(model->pickBuild().champSelectStillOn(client));
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->status(), 500);
    rig.answer(routes::phase, R"({"phase": "Lobby"})");  // not a JSON string
    EXPECT_TRUE(tovlin::test::thrownBy<json::DecodeError>(model->pickBuild().champSelectStillOn(client)).has_value());
    // A good phase is needed again, or the guard would throw before it reaches the lobby.
    rig.setPhase(QStringLiteral("Lobby"));
    rig.answer(routes::lobby, "[]");
    EXPECT_TRUE(
        tovlin::test::thrownBy<json::DecodeError>(model->pickBuild().swiftplayStillOn(client, QStringLiteral("x"))).has_value());
    EXPECT_TRUE(guardLines(log).empty());
}

TEST(ChampionIds, OnlyPlausibleIdsStay) {
    // Both ends of the range are included: 1 and 99999 stay, 0 and 100000 go. Order and duplicates
    // are kept, as the next line shows.
    EXPECT_EQ(validChampionIds({0, 1, 99999, 100000, -5}), (std::vector<std::int64_t>{1, 99999}));
    EXPECT_EQ(validChampionIds({157, 3, 157}), (std::vector<std::int64_t>{157, 3, 157}));
    EXPECT_TRUE(validChampionIds({}).empty());
}

TEST(ChoiceText, ReadsBackWhatItWrites) {
    using Choice = Match::Choice;
    using Kind = Choice::Kind;
    for (const Choice& c : {Choice::own(2), Choice::foe(103), Choice::of(Kind::opgg), Choice::of(Kind::role),
                            Choice::of(Kind::previous), Choice::of(Kind::against), Choice::of(Kind::otp)})
        EXPECT_EQ(Choice::parse(c.text()), c) << c.text().toStdString();
    EXPECT_EQ(Choice::own(103).text(), QStringLiteral("own:103"));
    // Parsing accepts more than text() writes: a doubled colon is tolerated, and a negative id is
    // taken without a range check.
    EXPECT_EQ(Choice::parse(u"own::17"), Choice::own(17));
    EXPECT_EQ(Choice::parse(u"foe:-3"), Choice::foe(-3));
    // Rejected are trailing characters after the number, a missing number or colon, an unknown
    // prefix and a wrong letter case.
    for (const char16_t* text : {u"own:17x", u"own:", u"own", u"mine:17", u"OTP", u""})
        EXPECT_EQ(Choice::parse(text), std::nullopt) << QString::fromUtf16(text).toStdString();
}

TEST(SelectStateSetter, DoneIsNeverOverwritten) {
    Match match;
    using State = Match::SelectState;
    // The flag selects the state to set: true the ban's, false the pick's.
    match.setSelectState(State::of(State::Kind::selecting), true);
    EXPECT_EQ(match.banState.get(), State::of(State::Kind::selecting));
    // Once done with Jax, neither a step back to locking nor a second done with Ahri gets through.
    match.setSelectState(State::doneAs(QStringLiteral("Jax")), true);
    match.setSelectState(State::of(State::Kind::locking), true);
    match.setSelectState(State::doneAs(QStringLiteral("Ahri")), true);
    EXPECT_EQ(match.banState.get(), State::doneAs(QStringLiteral("Jax")));
    match.setSelectState(State::of(State::Kind::locking), false);
    EXPECT_EQ(match.pickState.get(), State::of(State::Kind::locking)) << "the pick is apart from the ban";
}

class PlayerCards : public ::testing::Test {
protected:
    static scouting::players::Seat seat(std::optional<QString> name, std::optional<QString> tag, bool ours) {
        scouting::players::Seat s;
        s.gameName = std::move(name);
        s.tagLine = std::move(tag);
        s.ours = ours;
        return s;
    }
    // Maps a game to the side the player was on; players are grouped by comparing these maps.
    static scouting::players::Known playedIn(std::map<QString, QString> sides) {
        scouting::players::Known k;
        k.sides = std::move(sides);
        return k;
    }
    Match match;
};

// Ann and Bob share a side in all three games, so they form group 1 with 3 games. Cid and dan have
// the same history on record but no key that matches it, so they stay ungrouped.
TEST_F(PlayerCards, PremadeGroupsFromTheKnownPlayers) {
    const std::map<QString, QString> together{{QStringLiteral("g1"), QStringLiteral("100")},
                                              {QStringLiteral("g2"), QStringLiteral("100")},
                                              {QStringLiteral("g3"), QStringLiteral("200")}};
    match.seats = {seat(QStringLiteral("Ann"), QStringLiteral("EUW"), true),
                   seat(QStringLiteral("Bob"), QStringLiteral("EUW"), true),
                   seat(QStringLiteral("Cid"), std::nullopt, true),  // no tag line: not looked up
                   seat(QStringLiteral("dan"), QStringLiteral("EUW"), true)};
    // Keys are the name, "#" and the tag line, compared with letter case. All four hold one
    // history, so only the lookup can cause a difference between the cards.
    match.known = {{QStringLiteral("Ann#EUW"), playedIn(together)},
                   {QStringLiteral("Bob#EUW"), playedIn(together)},
                   {QStringLiteral("Cid#"), playedIn(together)},
                   {QStringLiteral("Dan#EUW"), playedIn(together)}};  // another letter case
    match.updatePlayerCards();
    const auto& cards = match.players.get();
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(cards[0].premade, 1);
    EXPECT_EQ(cards[1].premade, 1);
    EXPECT_EQ(cards[0].premadeGames, 3);
    EXPECT_EQ(cards[2].premade, std::nullopt);
    EXPECT_EQ(cards[2].premadeGames, 0);
    EXPECT_EQ(cards[3].premade, std::nullopt);
    EXPECT_EQ(cards[0].riotId, QStringLiteral("Ann#EUW"));

    int notices = 0;
    // Attached after the first update, so it counts later changes only.
    const auto watch = match.players.onChange([&] { ++notices; });
    match.updatePlayerCards();
    EXPECT_EQ(notices, 0) << "unchanged seats and players";
    // The known players stay in place: the cards follow the seats, and no seats means no cards.
    match.seats.clear();
    match.updatePlayerCards();
    EXPECT_TRUE(match.players->empty());
    EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace tovlin::model
