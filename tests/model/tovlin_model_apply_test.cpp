#include "model_rig.h"

#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/pick_build.h"
#include "model/champ_select_seam.h"
#include "model/static_data_seam.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/draft_session.h"
#include "support/fake_client_state.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using json::Json;
using tovlin::test::capturedDraftSession;
using tovlin::test::draftMyCell;
using ApplyKind = ApplyState::Kind;
namespace routes = tovlin::test::routes;

league::Build ahriBuild() {
    league::Build build;
    build.position = QStringLiteral("mid");
    build.primaryStyleId = 8100;
    build.subStyleId = 8300;
    // Nine runes in a fixed order: four of style 8100, two of style 8300, then three more. The
    // apply refuses a page of any other length.
    build.perkIds = {8112, 8143, 8138, 8135, 8304, 8347, 5008, 5008, 5001};
    // The list order is not the order written: the Flash key setting decides which of the two goes
    // first, so a build with 14, 4 can be sent as 4, 14.
    build.spellIds = {14, 4};
    build.starterItemIds = {1056, 2003};
    build.coreItemIds = {6655, 3020};
    build.bootsId = 3020;
    return build;
}

// Works on a copy, so the data passed in stays as it was. The display name is a parameter because
// page and item set titles are made from it, and one test needs a long one.
std::shared_ptr<gamedata::GameData> ahriData(const gamedata::GameData& from, const QString& name) {
    auto data = std::make_shared<gamedata::GameData>(from);
    data->champions[103] = gamedata::GameData::Champion{QStringLiteral("Ahri"), name, QStringLiteral("Ahri"), {}, {}};
    // Replaces all trees with just the two styles of the build. 8304 and 8347 stand in the second
    // and third row of 8300, so the two secondary runes come from different rows.
    data->trees = {{8100, {{8112}, {8143}, {8138}, {8135}}}, {8300, {{8351}, {8304}, {8347}, {8410}}}};
    return data;
}

// Runs the task and marks its end (the flag must outlive the task).
QCoro::Task<> applyMarkingEnd(QCoro::Task<> task, bool& done) {
    // The task is moved into this coroutine and awaited here, so two runs can be in flight in one
    // test, each with its own flag.
    co_await std::move(task);
    done = true;
}

// Holds a model ready to apply: client found, phase ChampSelect on both sides, one editable
// current page, and spells in the client that differ in order from those the default settings ask
// for. A plain apply() therefore has a page, a spell change and an item set to write.
class BuildApply : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        test::clientOf(*model) = *model->connection().discover()();
        test::setGameData(*model, ahriData(model->gameData(), QStringLiteral("Ahri")));
        test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
        // The phase is set in the model and in the client, since the apply asks the client again
        // while it runs. With just the model's copy set, the run would depend on whatever phase
        // the rig answers.
        rig.setPhase(QStringLiteral("ChampSelect"));
        state.setPages(Json::parse(R"([{"id":20,"name":"My page","isEditable":true,"current":true}])"));
        setClientSpells(14, 4);  // the build wants them the other way round
        resetMatch();
    }
    // Puts back what a case may have changed: client, phase, pick, build, the running flag, rune
    // edits and apply state. Called once from SetUp and again for each case of the guard test.
    void resetMatch() {
        test::clientOf(*model) = *model->connection().discover()();
        test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
        const client::MyPick pick{103, QStringLiteral("mid"), 4, 14, true};
        match().pick.set(pick);
        // The build counts as made for this same pick, so both fields get one value.
        match().buildPick = pick;
        match().build.set(ahriBuild());
        match().applyRunning = false;
        match().runeEdits.set({});
        match().applyState.set(ApplyState::of(ApplyKind::idle));
    }
    Match& match() { return test::editMatch(*model); }
    // Starts from a fresh captured session each time and changes the spells of the player's own
    // cell alone; the other members keep theirs.
    void setClientSpells(std::int64_t first, std::int64_t second) {
        Json session = capturedDraftSession();
        for (Json& member : session["myTeam"])
            if (member["cellId"] == draftMyCell) {
                member["spell1Id"] = first;
                member["spell2Id"] = second;
            }
        state.setSession(session);
    }
    // "METHOD path" of every request but the reads, in order.
    std::vector<std::string> writes() const {
        std::vector<std::string> out;
        for (const auto& r : rig.client->requests())
            if (r.method != "GET") out.push_back((r.method + ' ' + r.path()).toStdString());
        return out;
    }
    // The path is left out of the result because the caller already chose it, so an entry reads
    // like "PATCH {...}".
    std::vector<std::string> writesWithBodies(const QByteArray& path) const {
        std::vector<std::string> out;
        for (const auto& r : rig.client->requestsTo(path))
            if (r.method != "GET") out.push_back((r.method + ' ' + r.body).toStdString());
        return out;
    }
    // Defaults stand for a click with no page written yet. The return type must be void for
    // ASSERT_TRUE, and a fatal failure here leaves this helper but not the calling test.
    void apply(bool pageWritten = false, bool automatic = false) {
        ASSERT_TRUE(tovlin::test::runTask(model->pickBuild().applyBuild(pageWritten, automatic)));
    }

    test::ModelRig rig;
    // Built on the rig's client, so rig has to be declared above it: members are constructed in
    // order of declaration and destroyed in reverse.
    tovlin::test::FakeClientState state{*rig.client};
    // The rig owns the model. The pointer is set in SetUp and must not be used after
    // rig.dropModel().
    TovlinModel* model = nullptr;
};

const std::string pagesPut = "PUT /lol-item-sets/v1/item-sets/4242/sets";

TEST_F(BuildApply, WritesPageSpellsAndItemSetInOrder) {
    tovlin::test::LogCapture log;
    apply(false, true);
    EXPECT_EQ(writes(), (std::vector<std::string>{"POST /lol-perks/v1/pages", "PATCH /lol-champ-select/v1/session/my-selection",
                                                  pagesPut}));
    EXPECT_EQ(match().applyState.get(), ApplyState::of(ApplyKind::applied));
    EXPECT_FALSE(match().applyRunning);
    // The client holds 14, 4 and the build lists 14, 4 too, yet a PATCH is due: the settings the
    // rig starts with put spell 4 in the first slot.
    EXPECT_EQ(writesWithBodies("/lol-champ-select/v1/session/my-selection"),
              std::vector<std::string>{R"(PATCH {"spell1Id":4,"spell2Id":14})"});
    // The page from SetUp stays at index 0 and the new one is appended after it.
    ASSERT_EQ(state.pages().size(), 2u);
    EXPECT_EQ(state.pages()[1]["name"], "Tovlin: Ahri mid");
    EXPECT_TRUE(log.contains("auto-apply on the lock-in"));
    EXPECT_TRUE(log.contains("applied runes=true spells=true items=true"));
}

// The wanted order comes from the Flash key: with D it is 4, 14 and with F it is 14, 4. The
// client's pair {14, 4} is therefore patched under D and left alone under F, while {4, 7} is
// patched because 7 is not in the build.
TEST_F(BuildApply, SpellsComparedWithTheClientsSessionNow) {
    struct Case {
        const char* what;
        std::pair<std::int64_t, std::int64_t> client;  // what the session holds at the write
        client::FlashKey flashKey;
        bool patched;
    };
    const std::vector<Case> cases{
        {"the client holds the build's spells, Flash on D", {4, 14}, client::FlashKey::d, false},
        {"the same spells the other way round", {14, 4}, client::FlashKey::d, true},
        {"Flash on F", {14, 4}, client::FlashKey::f, false},
        {"other spells", {4, 7}, client::FlashKey::d, true},
    };
    // With runes and items off, the spell PATCH is the one write that can happen, so the number of
    // writes tells whether it was sent.
    rig.settings->setOptRunes(false);
    rig.settings->setOptItems(false);
    for (const Case& c : cases) {
        rig.client->clearRequests();
        // Without this the applied state of the case before could pass for the result of this one.
        match().applyState.set(ApplyState::of(ApplyKind::idle));
        rig.settings->setFlashKey(c.flashKey);
        // The copy taken at the start says the opposite of what the client holds now.
        match().pick.set(client::MyPick{103, QStringLiteral("mid"), c.patched ? 4 : 1, c.patched ? 14 : 1, true});
        setClientSpells(c.client.first, c.client.second);
        apply();
        EXPECT_EQ(writes().size(), c.patched ? 1u : 0u) << c.what;
        EXPECT_EQ(match().applyState.get(), ApplyState::of(ApplyKind::applied)) << c.what;
    }
}

TEST_F(BuildApply, SettingsChooseTheSteps) {
    tovlin::test::LogCapture log;
    struct Case {
        const char* what;
        bool runes, spells, items, fromRiot;
        // How many of the build's two spells are kept.
        std::size_t spellIds;
        std::vector<std::string> writes;
        // The line repeats the settings, not the requests sent: a build from the client's pages
        // logs items=true with no item set written, and a single spell logs spells=true with no
        // PATCH.
        std::string line;
    };
    const std::vector<Case> cases{
        {"all off", false, false, false, false, 2, {}, "applied runes=false spells=false items=false"},
        {"a build from the client's own pages gets no item set", false, false, true, true, 2, {},
         "applied runes=false spells=false items=true"},
        {"one spell: no spell request, the items follow", false, true, true, false, 1, {pagesPut},
         "applied runes=false spells=true items=true"},
    };
    for (const Case& c : cases) {
        log.clear();
        rig.client->clearRequests();
        match().applyState.set(ApplyState::of(ApplyKind::idle));
        rig.settings->setOptRunes(c.runes);
        rig.settings->setOptSpells(c.spells);
        rig.settings->setOptItems(c.items);
        league::Build build = ahriBuild();
        build.fromRiot = c.fromRiot;
        // A count of 1 leaves just 14, which is not a pair to write; a count of 2 leaves the list
        // as it was.
        build.spellIds.resize(c.spellIds);
        match().build.set(build);
        apply();
        EXPECT_EQ(writes(), c.writes) << c.what;
        EXPECT_EQ(match().applyState.get(), ApplyState::of(ApplyKind::applied)) << c.what;
        EXPECT_TRUE(log.contains(c.line)) << c.what;
        // With nothing to apply, not even a read is expected. writes() would not show one, since
        // it drops GET requests, so the full list is checked.
        if (!c.runes && !c.spells && !c.items) {
            EXPECT_TRUE(rig.client->requests().empty()) << c.what;
        }
    }
}

// The expected page name is 25 characters long when each fox counts as one, though a fox takes two
// QString units, which makes 27. The cut also drops the lane at the end, while the item set title
// keeps the full name and "mid".
TEST_F(BuildApply, LongNameCutForThePageOnly) {
    test::setGameData(*model, ahriData(model->gameData(), QStringLiteral("Ahri 🦊🦊 the Nine-Tailed Fox")));
    apply();
    ASSERT_EQ(state.pages().size(), 2u);
    const QString page = QString::fromStdString(state.pages()[1]["name"].get<std::string>());
    EXPECT_EQ(page, QStringLiteral("Tovlin: Ahri 🦊🦊 the Nine-"));
    const Json sets = Json::parse(state.itemSets().toStdString());
    EXPECT_EQ(sets["itemSets"].back()["title"], "Tovlin: Ahri 🦊🦊 the Nine-Tailed Fox mid");
}

TEST_F(BuildApply, PagesFullOfferedThenDeclinedOrOverwritten) {
    // The client takes no further page, so the run stops at the page step and offers to overwrite
    // the current one, id 20.
    state.canAddCustomPage = false;
    apply();
    EXPECT_EQ(match().applyState.get(), ApplyState::of(ApplyKind::pagesFull));
    EXPECT_EQ(match().pagesFullName.get(), QStringLiteral("My page"));
    EXPECT_EQ(match().pagesFullId, 20);
    EXPECT_TRUE(writes().empty()) << "no spells or item set before the answer";

    model->pickBuild().cancelPagesFull();
    EXPECT_EQ(match().applyState.get(), ApplyState::of(ApplyKind::declined));
    // An overwrite needs the pagesFull state. After the cancel the state is declined, so this call
    // ends without a request.
    ASSERT_TRUE(tovlin::test::runTask(model->pickBuild().overwriteFullPage()));
    EXPECT_TRUE(writes().empty()) << "declined: no overwrite";

    // Only the state is put back by hand. The page id 20 is still stored from the first run, which
    // is why the next overwrite knows its target.
    match().applyState.set(ApplyState::of(ApplyKind::pagesFull));
    ASSERT_TRUE(tovlin::test::runTask(model->pickBuild().overwriteFullPage()));
    // A PUT on the existing page takes the place of the POST, then the run goes on with the spells
    // and the item set it had held back.
    EXPECT_EQ(writes(), (std::vector<std::string>{"PUT /lol-perks/v1/pages/20",
                                                  "PATCH /lol-champ-select/v1/session/my-selection", pagesPut}));
    EXPECT_EQ(match().applyState.get(), ApplyState::of(ApplyKind::applied));
    EXPECT_EQ((*state.page(20))["name"], "Tovlin: Ahri mid");
}

TEST_F(BuildApply, OverwriteOfAPageThatChangedIsRefused) {
    state.canAddCustomPage = false;
    // The page is editable but not the current one, so there is no page to offer: the state still
    // becomes pagesFull, with an empty name and no id.
    state.setPages(Json::parse(R"([{"id":20,"name":"My page","isEditable":true,"current":false}])"));
    apply();
    EXPECT_EQ(match().applyState.get(), ApplyState::of(ApplyKind::pagesFull));
    EXPECT_EQ(match().pagesFullName.get(), QString());
    EXPECT_EQ(match().pagesFullId, std::nullopt);
    // Captured from here on, so the log holds lines of the overwrite and not of the apply before
    // it.
    tovlin::test::LogCapture log;
    ASSERT_TRUE(tovlin::test::runTask(model->pickBuild().overwriteFullPage()));
    EXPECT_EQ(match().applyState.get(),
              ApplyState::failedWith(L10n::text(L10n::Key::overwriteChanged, Lang::en)));
    EXPECT_TRUE(writes().empty());
    // The refusal is shown to the user with its own text, but it is not logged as a failed
    // overwrite.
    EXPECT_TRUE(log.startingWith("overwrite failed").empty());
}

TEST_F(BuildApply, AModelGoneWhileTheChangedPageIsReadIsLeftAlone) {
    state.canAddCustomPage = false;
    state.setPages(Json::parse(R"([{"id":20,"name":"My page","isEditable":true,"current":false}])"));
    apply();
    ASSERT_EQ(match().applyState.get(), ApplyState::of(ApplyKind::pagesFull));
    // Shares ownership of the match, so its state can still be read after the model is destroyed.
    const std::shared_ptr<Match> kept = test::heldMatch(*model);
    // The model goes while the client answers the page read that finds the page changed.
    rig.client->route("GET", "/lol-perks/v1/pages", [this](const tovlin::test::HttpRequestSeen&) {
        // The handler runs while the overwrite waits for its answer, so the coroutine resumes with
        // a reply but without a model.
        rig.dropModel();
        return tovlin::test::HttpAnswer::json(R"([{"id":20,"name":"My page","isEditable":true,"current":false}])");
    });
    ASSERT_TRUE(tovlin::test::runTask(model->pickBuild().overwriteFullPage()));
    EXPECT_FALSE(rig.hasModel());
    // The state was set to applying before the read. A run that went on would have replaced it
    // with the overwriteChanged failure, as in the test above.
    EXPECT_EQ(kept->applyState.get(), ApplyState::of(ApplyKind::applying)) << "nothing lands after the model went";
}

TEST_F(BuildApply, NothingWrittenOnceChampionSelectEnded) {
    tovlin::test::LogCapture log;
    // The first phase read (before the page) finds the draft, every later one the game.
    int reads = 0;
    rig.client->route("GET", routes::phase, [&reads](const tovlin::test::HttpRequestSeen&) {
        // The count lives in the test body and is captured by reference. Read 1 lets the page
        // through; read 2, before the spells, stops the run.
        return tovlin::test::HttpAnswer::json(++reads == 1 ? "\"ChampSelect\"" : "\"InProgress\"");
    });
    apply();
    EXPECT_EQ(writes(), std::vector<std::string>{"POST /lol-perks/v1/pages"});
    // Leaving champion select is not a failure, so the state returns to idle and no "applied" line
    // is logged.
    EXPECT_EQ(match().applyState.get(), ApplyState::of(ApplyKind::idle));
    EXPECT_FALSE(match().applyRunning);
    EXPECT_TRUE(log.contains("apply: champion select ended (InProgress), nothing more written"));
    EXPECT_TRUE(log.startingWith("applied").empty());
}

TEST_F(BuildApply, FailedWriteReportsTheFailure) {
    tovlin::test::LogCapture log;
    rig.client->route("PATCH", "/lol-champ-select/v1/session/my-selection",
                      tovlin::test::HttpAnswer::json(R"({"message":"nope"})", 500));
    apply();
    EXPECT_EQ(match().applyState.get(), ApplyState::failedWith(L10n::text(L10n::Key::applyFailed, Lang::en)));
    // The page is already written when the PATCH fails and it stays. The item set, next in order,
    // is not tried.
    EXPECT_EQ(writes(), (std::vector<std::string>{"POST /lol-perks/v1/pages", "PATCH /lol-champ-select/v1/session/my-selection"}));
    EXPECT_EQ(log.startingWith("apply failed: League client HTTP 500").size(), 1u);
    EXPECT_FALSE(match().applyRunning);
}

TEST_F(BuildApply, PageOfAnotherLengthIsRefused) {
    tovlin::test::LogCapture log;
    league::Build build = ahriBuild();
    // Six runes are left once the last three are cut off. The length is checked ahead of the first
    // write, so the spells and the item set are not sent either.
    build.perkIds.resize(6);
    match().build.set(build);
    apply();
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(match().applyState.get(), ApplyState::failedWith(L10n::text(L10n::Key::applyFailed, Lang::en)));
    EXPECT_TRUE(log.contains("apply failed: the rune page does not hold 9 runes"));
}

TEST_F(BuildApply, SecondClickDuringARunDoesNothing) {
    bool firstDone = false;
    bool secondDone = false;
    // A QCoro task starts running at the call, so this run is already in flight when the second
    // one begins and finds applyRunning set.
    auto first = applyMarkingEnd(model->pickBuild().applyBuild(false, false), firstDone);
    auto second = applyMarkingEnd(model->pickBuild().applyBuild(false, false), secondDone);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return firstDone && secondDone; }));
    // Three writes are one run's page, spells and item set, and two pages are the old one plus one
    // new. A second run that got through would add to both.
    EXPECT_EQ(writes().size(), 3u);
    EXPECT_EQ(state.pages().size(), 2u);
}

TEST_F(BuildApply, BuildSwitchedDuringTheRunReportsNothing) {
    bool done = false;
    auto run = applyMarkingEnd(model->pickBuild().applyBuild(false, false), done);
    league::Build other = ahriBuild();
    // The runes and items stay equal; another position is enough to make it a different build.
    other.position = QStringLiteral("top");
    match().build.set(other);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return done; }));
    EXPECT_EQ(writes().size(), 3u) << "the run finishes its steps";
    // The result belongs to the build that was replaced, so applied is not shown on the new one.
    EXPECT_EQ(match().applyState.get(), ApplyState::of(ApplyKind::idle));
}

TEST_F(BuildApply, GuardsStopBeforeAnyRequest) {
    struct Case {
        const char* what;
        // Gets both model and match, because some guards depend on the phase, the client or the
        // rune editor and others on match fields.
        std::function<void(TovlinModel&, Match&)> change;
    };
    const std::vector<Case> cases{
        {"not in champion select", [](TovlinModel& m, Match&) { test::phaseOf(m).set(QStringLiteral("Lobby")); }},
        {"a run in flight", [](TovlinModel&, Match& m) { m.applyRunning = true; }},
        {"no build", [](TovlinModel&, Match& m) { m.build.set(std::nullopt); }},
        {"no pick", [](TovlinModel&, Match& m) { m.pick.set(std::nullopt); }},
        {"no client", [](TovlinModel& m, Match&) { test::clientOf(m).reset(); }},
        {"a champion id out of range",
         [](TovlinModel&, Match& m) { m.pick.set(client::MyPick{100000, QStringLiteral("mid"), 4, 14, true}); }},
        {"an edited page without its keystone", [](TovlinModel& model, Match&) {
             // Goes through the rune editor as a user would. Slot 0 is the keystone, and 0 empties
             // it, so the edited page is incomplete.
             model.pickBuild().editRunePage([](gamedata::RunePage& page, const gamedata::RuneTrees&) { page.setPerk(0, 0); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rig.client->clearRequests();
        state.setPages(Json::parse(R"([{"id":20,"name":"My page","isEditable":true,"current":true}])"));
        resetMatch();
        c.change(*model, match());
        // Read after the change, so the comparison covers what the apply does to the state and not
        // what the change did.
        const ApplyState before = match().applyState.get();
        apply();
        // Stricter than writes(): a guard has to stop the run before its first read too.
        EXPECT_TRUE(rig.client->requests().empty());
        EXPECT_EQ(match().applyState.get(), before);
    }
}

}  // namespace
}  // namespace tovlin::model
