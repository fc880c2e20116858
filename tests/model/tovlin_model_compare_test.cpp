// The team comparison of a ranked draft and of an ARAM one, against the OP.GG stand-in: the lane
// opponent and its counters, the partner of the bottom lane, synergies, scaling, verdicts, the
// teams' make-up, and the pause before an incomplete comparison is asked for again.
#include "draft_stand_ins.h"
#include "model/gameflow_seam.h"
#include "model/static_data_seam.h"
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/client_connection.h"
#include "model/team_comparison.h"
#include "support/champion_ids.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/qt_print.h"

#include <QFile>

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::model {
namespace {

using namespace std::chrono_literals;
using tovlin::test::spinUntil;
using namespace tovlin::test::champions;

// The pick rate is the same for each row, so it favours no lane; the role rate is the caller's to
// set.
opgg::MetaChampion compareMetaRow(const char* name, std::int64_t rank, double roleRate) {
    opgg::MetaChampion r;
    r.name = QString::fromLatin1(name);
    r.rank = rank;
    r.roleRate = roleRate;
    r.pickRate = 0.1;
    return r;
}

// An empty position stands for a seat whose lane the client does not tell, as with the enemies in
// these drafts.
client::ChampSelectSnapshot::Member member(std::int64_t cell, std::int64_t champion, const char* position) {
    client::ChampSelectSnapshot::Member m;
    m.cellId = cell;
    m.championId = champion;
    m.assignedPosition = QString::fromLatin1(position);
    return m;
}

// Counter i has the id 1000 + i, the name C followed by i, and 100 + i games, so both the order
// and the cut of a list can be read off the ids.
std::vector<league::Counter> counters(int n) {
    std::vector<league::Counter> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(league::Counter{1000 + i, QStringLiteral("C%1").arg(i), 100 + i, 40, 0.6});
    return out;
}

class TeamComparisonRun : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        // 1001 is the one generated counter with champion data. Its name here differs from the
        // counter's own C1, which shows where a row took its name from.
        test::useChampions(*model, {{ahri, "Ahri"}, {garen, "Garen"}, {leeSin, "LeeSin"}, {jinx, "Jinx"}, {nami, "Nami"},
                                    {zed, "Zed"}, {darius, "Darius"}, {vi, "Vi"}, {caitlyn, "Caitlyn"}, {lux, "Lux"},
                                    {1001, "Counter"}});
        // Each champion is listed in a single lane, which leaves one clear placing of the enemies:
        // Darius top, Vi jungle, Zed mid, Caitlyn adc and Lux support.
        test::setLanes(*model, opgg::LaneTables{
            {QStringLiteral("top"), {compareMetaRow("Garen", 1, 0.9), compareMetaRow("Darius", 2, 0.9)}},
            {QStringLiteral("jungle"), {compareMetaRow("LeeSin", 1, 0.9), compareMetaRow("Vi", 2, 0.9)}},
            {QStringLiteral("mid"), {compareMetaRow("Ahri", 1, 0.9), compareMetaRow("Zed", 2, 0.9)}},
            {QStringLiteral("adc"), {compareMetaRow("Jinx", 1, 0.9), compareMetaRow("Caitlyn", 2, 0.9)}},
            {QStringLiteral("support"), {compareMetaRow("Nami", 1, 0.9), compareMetaRow("Lux", 2, 0.9)}}});
        client::ChampSelectSnapshot session;
        session.localPlayerCellId = 0;
        session.myTeam = {member(0, ahri, "middle"), member(1, garen, "top"), member(2, leeSin, "jungle"),
                          member(3, jinx, "bottom"), member(4, nami, "utility")};
        session.theirTeam = {member(5, zed, ""), member(6, darius, ""), member(7, vi, ""), member(8, caitlyn, ""),
                             member(9, lux, "")};
        match().session.set(session);
        match().queueMode.set(QStringLiteral("ranked"));
        match().myLane = QStringLiteral("mid");
        client::MyPick pick;
        pick.championId = ahri;
        pick.position = QStringLiteral("mid");
        match().pick.set(pick);
        // An engaged key, even a blank one, marks the sides as already compared. A run that ends
        // incomplete clears it, so the tests read from it whether a run counted as complete.
        match().lastSides = Match::SidesKey{};

        test::serveTools(rig.mcp, [this](const std::string& tool, const json::Json& args) -> std::optional<std::string> {
            if (tool == test::matchupTool) {
                ++guideCalls;
                // Each champion gets the same 50% at each game length, so neither team scales
                // better than the other. That is why the ranked draft expects steps of zero and
                // the tip for even teams.
                const std::map<int, double> full{{0, 0.5}, {25, 0.5}, {30, 0.5}, {35, 0.5}, {40, 0.5}};
                return test::matchupText({{zed, 40, 10}, {darius, 30, 20}, {vi, 10, 5}, {caitlyn, 12, 6}, {lux, 8, 2}},
                                         60, full);
            }
            if (tool != test::analysisTool) return std::nullopt;
            const std::string champion = args["champion"].get<std::string>();
            if (champion == "ZED") {
                // No answer for the lane opponent's build is what makes a run incomplete in these
                // tests.
                if (!opponentBuildUp) return std::nullopt;
                return test::analysisText("MID", counters(opponentCounters));
            }
            // Garen and Jinx both name Ahri in mid as a partner, which makes two entries compete
            // for one place in the synergy map. Lux, whom no ally plays, does not appear in the
            // expected map.
            if (champion == "GAREN")
                return test::analysisText("TOP", {}, {{ahri, "Ahri", "MID"}, {lux, "Lux", "TOP"}});
            if (champion == "JINX") return test::analysisText("ADC", {}, {{ahri, "Ahri", "MID"}});
            // The others get a build without counters or synergies. It is still an answer, so the
            // run stays complete.
            return test::analysisText("MID", {});
        });
    }

    Match& match() { return test::editMatch(*model); }
    // The task holds the match through its own shared pointer, so the match outlives a
    // resetMatch() while a comparison still runs.
    TaskHandle compare() {
        const std::shared_ptr<Match> m = test::heldMatch(*model);
        return TaskHandle::start(QString(), model, [this, m](TaskContext context) { return model->teamComparison().compareTeams(m, context); });
    }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
    bool opponentBuildUp = true;
    int opponentCounters = 8;
    int guideCalls = 0;
};

TEST_F(TeamComparisonRun, RankedDraft) {
    const TaskHandle run = compare();
    ASSERT_TRUE(spinUntil([&] { return run.isFinished(); }));
    EXPECT_EQ(match().counterTarget.get(), QStringLiteral("Zed"));
    EXPECT_EQ(match().laneOpponent.get(), zed);
    ASSERT_EQ(match().counterRows->size(), 5u);  // the first five of eight, in order
    // The ids 1001 to 1005 in this order show that the cut to five keeps the front of the list.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(match().counterRows->at(i).championId, 1001 + std::int64_t(i));
    EXPECT_EQ(match().counterRows->front().name, QStringLiteral("Counter"));
    EXPECT_EQ(match().counterRows->at(1).name, QStringLiteral("C2"));  // no game data: the counter's own name
    ASSERT_TRUE(match().matchup.get());
    EXPECT_EQ(match().matchupPick.get(), ahri);
    EXPECT_EQ(match().botOpponent.get(), std::nullopt);  // mid has no partner lane
    EXPECT_EQ(match().positionChances->size(), 5u);
    // Spread evenly over five lanes the chance would be 0.2, so a value above 0.3 shows that the
    // lane tables moved it.
    EXPECT_GT(match().positionChances->at(zed).at(2), 0.3);  // the mid lane
    EXPECT_EQ(match().synergyByLane.get(),
              (std::map<QString, std::map<QString, QString>>{
                  {QStringLiteral("mid"), {{QStringLiteral("Ahri"), QStringLiteral("Jinx")}}}}));  // Jinx overwrites Garen
    ASSERT_TRUE(match().ourScaling.get());
    EXPECT_EQ(match().ourScaling.get()->steps, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(match().scalingTip.get(), L10n::Key::scalingTipEven);
    // Each teammate's verdict against the enemy of its lane.
    EXPECT_EQ(match().laneVerdicts->size(), 5u);
    // Entry 1 is Garen in the top lane, whose enemy there is Darius.
    EXPECT_EQ(match().laneVerdicts->at(1).championId, darius);
    // The expected hints come from the same function called directly, so this line checks which
    // champions go in, not the wording that comes out.
    EXPECT_EQ(match().teamHints.get(), model->teamComparison().teamHints({garen, leeSin, jinx, nami, ahri}).first);
    ASSERT_TRUE(match().ourProfile.get());
    EXPECT_EQ(match().ourProfile.get()->count, 5);
    EXPECT_EQ(match().ourSignals.get(), std::nullopt);  // no client data without a client

    // A complete comparison is not asked for again.
    rig.advance(10s);
    tovlin::test::drainEvents();
    EXPECT_TRUE(match().lastSides.has_value());
}

// Nobody hovers or holds a champion in the player's seat while his pick list proposes one: the
// team's make-up counts the champions the seats show, the proposal left out.
TEST_F(TeamComparisonRun, AnEmptyOwnSeatLeavesTheProposedChampionOut) {
    // The seat is emptied on a copy of the session, which is then set as a whole; the other nine
    // champions stay as SetUp placed them.
    client::ChampSelectSnapshot session = match().session.get().value();
    session.myTeam[0].championId.reset();
    match().session.set(session);
    match().pick.set(client::MyPick{1001, QStringLiteral("mid"), 4, 14, false});  // the pick list's proposal
    // The team signals need champion data from the client. Without one they stay unset, as the
    // ranked draft test expects.
    test::clientOf(*model) = rig.lcuClient();
    // The proposed 1001 gets an answer as well, and a magic one. Were it counted, the team would
    // have five champions and two magic ones instead of four and one, so the checks below would
    // notice.
    for (const std::int64_t id : {garen, leeSin, jinx, nami, std::int64_t{1001}, zed, darius, vi, caitlyn, lux}) {
        const bool magic = id == nami || id == 1001 || id == lux;
        rig.answer(QByteArray("/lol-game-data/assets/v1/champions/") + QByteArray::number(id) + ".json",
                   magic ? R"({"roles":["mage"],"tacticalInfo":{"damageType":"kMagic"}})"
                         : R"({"roles":["fighter"],"tacticalInfo":{"damageType":"kPhysical"}})");
    }
    const TaskHandle run = compare();
    ASSERT_TRUE(spinUntil([&] { return run.isFinished(); }));
    ASSERT_TRUE(match().ourSignals.get());
    EXPECT_EQ(match().ourSignals.get()->count, 4);
    EXPECT_EQ(match().ourSignals.get()->magic, 1) << "Nami alone, not the proposal";
    // Garen, Lee Sin and Jinx. With Nami's magic damage that makes the four champions the seats
    // show.
    EXPECT_EQ(match().ourSignals.get()->physical, 3);
    ASSERT_TRUE(match().ourProfile.get());
    EXPECT_EQ(match().ourProfile.get()->count, 4);
    EXPECT_EQ(match().teamHints.get(), model->teamComparison().teamHints({garen, leeSin, jinx, nami}).first);
    ASSERT_TRUE(match().theirSignals.get());
    EXPECT_EQ(match().theirSignals.get()->count, 5);

    // Once the seat shows a champion, it counts.
    session.myTeam[0].championId = ahri;
    match().session.set(session);
    const TaskHandle again = compare();
    ASSERT_TRUE(spinUntil([&] { return again.isFinished(); }));
    EXPECT_EQ(match().ourProfile.get()->count, 5);
}

// The counters depend on the lane opponent and not on the player's pick. The run also ends without
// the clock being moved, so the missing guide does not count as an incomplete comparison.
TEST_F(TeamComparisonRun, WithoutAPickNoMatchupGuideButTheCounters) {
    match().pick.set(std::nullopt);
    const TaskHandle run = compare();
    // The wait ends as soon as the target is set, so the checks below also show that the counter
    // rows are there by then.
    ASSERT_TRUE(spinUntil([&] { return match().counterTarget.get().has_value(); }));
    EXPECT_EQ(match().matchup.get(), std::nullopt);
    EXPECT_EQ(match().matchupPick.get(), std::nullopt);
    EXPECT_EQ(match().counterRows->size(), 5u);
    ASSERT_TRUE(spinUntil([&] { return run.isFinished(); }));
}

TEST_F(TeamComparisonRun, IncompleteRunAsksAgainAfterThePause) {
    opponentBuildUp = false;
    const TaskHandle run = compare();
    // Waits for the hints and not for the end of the run, which cannot come before the clock
    // moves. That the hints arrive shows that one failed build does not hold back the rest.
    ASSERT_TRUE(spinUntil([&] { return match().teamHints->size() > 0; }));
    EXPECT_TRUE(match().counterRows->empty());
    EXPECT_EQ(match().counterTarget.get(), QStringLiteral("Zed"));
    tovlin::test::drainEvents();
    EXPECT_FALSE(run.isFinished());
    // The pause is approached in two steps: after 9 seconds the key is still held, and the tenth
    // ends the run and clears it. With no key remembered, the same sides can be compared again.
    rig.advance(9s);
    tovlin::test::drainEvents();
    EXPECT_TRUE(match().lastSides.has_value());
    rig.advance(1s);
    ASSERT_TRUE(spinUntil([&] { return run.isFinished(); }));
    EXPECT_FALSE(match().lastSides.has_value());
}

// The cancel comes before the test waits on anything. The run has to end all the same, and neither
// the target, an early result, nor the hints may be written.
TEST_F(TeamComparisonRun, ACancelledRunWritesNothingMore) {
    TaskHandle run = compare();
    run.cancel();
    ASSERT_TRUE(spinUntil([&] { return run.isFinished(); }));
    EXPECT_EQ(match().counterTarget.get(), std::nullopt);
    EXPECT_TRUE(match().teamHints->empty());
}

TEST_F(TeamComparisonRun, OutsideRankedOnlyTheMakeUp) {
    match().queueMode.set(QStringLiteral("aram"));
    const TaskHandle run = compare();
    ASSERT_TRUE(spinUntil([&] { return run.isFinished(); }));
    EXPECT_EQ(match().counterTarget.get(), std::nullopt);
    EXPECT_TRUE(match().counterRows->empty());
    EXPECT_TRUE(match().positionChances->empty());
    EXPECT_TRUE(match().synergyByLane->empty());
    EXPECT_EQ(match().ourScaling.get(), std::nullopt);
    // The pick is still set here, so it is the queue mode that keeps the matchup guide from being
    // asked for.
    EXPECT_EQ(guideCalls, 0);
    EXPECT_FALSE(match().teamHints->empty());
    ASSERT_TRUE(match().theirProfile.get());
    EXPECT_EQ(match().theirProfile.get()->count, 5);
    // Leaving out the lane parts does not make the run incomplete: it ends without a pause and
    // keeps its key.
    EXPECT_TRUE(match().lastSides.has_value());
}

// For adc the opponent is the enemy placed in the same lane and the partner the one placed in
// support. With the pick removed no matchup guide plays a part.
TEST_F(TeamComparisonRun, BottomLanePartner) {
    match().myLane = QStringLiteral("adc");
    match().pick.set(std::nullopt);
    TaskHandle run = compare();
    ASSERT_TRUE(spinUntil([&] { return run.isFinished(); }));
    EXPECT_EQ(match().laneOpponent.get(), caitlyn);
    ASSERT_TRUE(match().botOpponent.get());
    EXPECT_EQ(match().botOpponent.get()->id, lux);
    EXPECT_EQ(match().botOpponent.get()->position, QStringLiteral("support"));

    // One enemy likeliest in both bottom lanes is the lane opponent, never also the partner.
    model->resetMatch();
    client::ChampSelectSnapshot session;
    session.theirTeam = {member(5, caitlyn, "")};
    match().session.set(session);
    match().queueMode.set(QStringLiteral("ranked"));
    match().myLane = QStringLiteral("adc");
    opgg::LaneTables tables = model->staticData().lanes();
    // Caitlyn now has the same role rate of 0.9 in adc and in support. As the one enemy in the
    // session she is the likeliest in both lanes, yet she may fill just one of the two roles.
    tables[QStringLiteral("support")].push_back(compareMetaRow("Caitlyn", 3, 0.9));
    test::setLanes(*model, tables);
    run = compare();
    ASSERT_TRUE(spinUntil([&] { return match().counterTarget.get().has_value(); }));
    EXPECT_EQ(match().laneOpponent.get(), caitlyn);
    EXPECT_EQ(match().botOpponent.get(), std::nullopt);
    // The results are in once the target is set, so the run is stopped here and not waited for.
    run.cancel();
}

// The capture of a real draft: a sync with the same sides starts no second comparison; a change
// of a teammate's assigned position starts a new one and cancels the old.
TEST(TeamComparisonStart, OneRunPerSidesKey) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    test::useChampions(m, {{24, "Jax"}, {32, "Amumu"}, {103, "Ahri"}, {157, "Yasuo"}});
    test::phaseOf(m).set(QStringLiteral("ChampSelect"));
    // sync() takes a client, so this rig keeps the one it has by default. The result is
    // dereferenced at once, which requires that discovery finds it.
    const client::LCUClient client = *m.connection().discover()();
    QFile file(tovlin::test::sharedDataPath(
        QStringLiteral("captures/lcu-champselect/lcu_wamp_event_champselect_session_draft_banpick_2026.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The capture is a whole event; the session itself is its data member.
    json::Json session = json::Json::parse(file.readAll().toStdString())["data"];
    // Serves the given body as the client's current session and runs one sync to its end. An
    // ASSERT inside a lambda leaves the lambda alone, so after a failed sync the test goes on and
    // the checks that follow report as well.
    const auto sync = [&](const json::Json& body) {
        rig.answer("/lol-champ-select/v1/session", QByteArray::fromStdString(body.dump()));
        ASSERT_TRUE(tovlin::test::runTask(m.champSelect().sync(test::heldMatch(m), client)));
    };
    sync(session);
    // A copy of the handle, so the first run can still be asked about after the model has replaced
    // it.
    const TaskHandle first = m.current().sidesTask.task();
    ASSERT_FALSE(first.isEmpty());
    sync(session);
    EXPECT_EQ(m.current().sidesTask.task(), first);

    json::Json moved = session;
    for (json::Json& member : moved["myTeam"])
        if (member["cellId"] != moved["localPlayerCellId"]) {
            // Either branch gives a value other than the present one: top becomes jungle, anything
            // else becomes top. The sides key is thus sure to differ.
            member["assignedPosition"] = member["assignedPosition"] == "top" ? "jungle" : "top";
            break;
        }
    sync(moved);
    EXPECT_TRUE(first.isCancelled());
    EXPECT_FALSE(m.current().sidesTask.task() == first);
    // The second run is still the model's current one; cancelling it keeps it from running on
    // while the rig is taken down.
    test::editMatch(m).sidesTask.cancel();
}

}  // namespace
}  // namespace tovlin::model
