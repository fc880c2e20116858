// The status lines of the menu and shell frame by phase, and the recent games strip.
#include "model/champ_select_seam.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "model/recordings_seam.h"
#include "model/static_data_seam.h"
#include "model_rig.h"

#include "foundation/formatters.h"
#include "model/phase_groups.h"
#include "support/champion_ids.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::model::test {
namespace {

using namespace tovlin::test::champions;

// Starts from default data and adds Ahri alone. The tests rely on that: champion 266 is the one
// the data can't name.
void statusLinesSmallData(TovlinModel& m) {
    auto data = std::make_shared<gamedata::GameData>();
    data->version = QStringLiteral("15.24.1");
    gamedata::GameData::Champion c;
    c.alias = c.name = c.english = QStringLiteral("Ahri");
    data->champions[ahri] = c;
    test::setGameData(m, data);
}

// The order of perkIds matters to the expected text: the first one, 8112, ends the status line as
// "#8112", since the small data sets no perk names.
league::Build statusLinesAhriBuild() {
    league::Build b;
    b.champion = QStringLiteral("AHRI");
    b.position = QStringLiteral("mid");
    b.primaryStyleId = 8100;
    b.subStyleId = 8200;
    b.perkIds = {8112, 8139, 8138, 8135, 8226, 8210, 5008, 5008, 5001};
    return b;
}

// Gives the lobby line all it needs: the phase, a queue mode and a mid list headed by Ahri. Cases
// that expect no line start from here too and change one thing, so that one thing is the reason
// the line goes.
void inLobbyWithMidList(TovlinModel& m, const ModelRig& rig) {
    test::phaseOf(m).set(phases::lobby);
    test::editMatch(m).queueMode.set(QStringLiteral("classic"));
    rig.settings->setPickLists({{QStringLiteral("mid"), {static_cast<int>(ahri)}}});
}

// Fills in the pick and its build but not the phase, so the same content can be tried in the
// draft, in a game and after it.
void pickedAhri(TovlinModel& m) {
    client::MyPick pick;
    pick.championId = ahri;
    pick.position = QStringLiteral("mid");
    test::editMatch(m).buildPick = pick;
    test::editMatch(m).build.set(statusLinesAhriBuild());
}

// Whole lists are compared, so an extra line or a wrong order fails just as a missing line does,
// and an empty list means that nothing is shown. The lane word is taken from L10n while the other
// texts are spelled out in English.
TEST(StatusLines, ByPhase) {
    const QString dot = QStringLiteral(" \u00B7 ");
    const QString mid = L10n::laneName(u"mid", Lang::en);
    struct Case {
        const char* name;
        std::function<void(TovlinModel&, ModelRig&)> setup;
        std::vector<QString> lines;
    };
    const std::vector<Case> cases{
        {"lobby with the head of the mid list", [](TovlinModel& m, ModelRig& rig) { inLobbyWithMidList(m, rig); },
         {QStringLiteral("Top of your list: Ahri") + dot + mid}},
        {"lobby with quick-play slots",
         [](TovlinModel& m, ModelRig& rig) {
             inLobbyWithMidList(m, rig);
             // One default slot is enough to drop the pick list line, though the list still has
             // its head.
             test::editMatch(m).slots.set({client::Lobby::Slot{}});
         },
         {}},
        {"lobby with a champion the data lacks",
         [](TovlinModel& m, ModelRig& rig) {
             inLobbyWithMidList(m, rig);
             // Replaces the list from the helper. A head without a name in the data gives no line
             // at all, not one with a gap where the name belongs.
             rig.settings->setPickLists({{QStringLiteral("mid"), {266}}});
         },
         {}},
        {"champion select with the pick's build",
         [](TovlinModel& m, ModelRig&) {
             test::phaseOf(m).set(phases::champSelect);
             pickedAhri(m);
         },
         {QStringLiteral("Ahri") + dot + mid + dot + QStringLiteral("#8112")}},
        {"an unsupported mode says so whatever the build",
         [](TovlinModel& m, ModelRig&) {
             test::phaseOf(m).set(phases::inProgress);
             pickedAhri(m);
             // The build is still in the match; the notice takes the place of its line and is not
             // added to it.
             test::editMatch(m).unsupported.set(true);
         },
         {QStringLiteral("No recommendations for this game mode.")}},
        {"champion select without a build shows the panel's message",
         [](TovlinModel& m, ModelRig&) {
             test::phaseOf(m).set(phases::champSelect);
             // No build is set here, and that is when the message gets its turn.
             test::editMatch(m).message.set(QStringLiteral("Loading the build…"));
         },
         {QStringLiteral("Loading the build…")}},
        {"champion select with nothing to say", [](TovlinModel& m, ModelRig&) { test::phaseOf(m).set(phases::champSelect); }, {}},
        {"after the game",
         [](TovlinModel& m, ModelRig&) {
             // Pick and build are both present, so it is the phase that keeps the line away.
             test::phaseOf(m).set(phases::endOfGame);
             pickedAhri(m);
         },
         {}},
        {"the recording warning comes last",
         [](TovlinModel& m, ModelRig& rig) {
             inLobbyWithMidList(m, rig);
             // Recording is switched on and its permission taken away. The list line stays first
             // and the warning follows as a second line.
             rig.settings->setRecordGames(true);
             tovlin::model::test::RecordingsSeam::recordPermitted(m.recordings()).set(false);
         },
         {QStringLiteral("Top of your list: Ahri") + dot + mid,
          QStringLiteral("Recording needs an X11 or XWayland display: Settings \u203A Recording")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case keeps settings and match fields from leaking into the next one.
        // The data goes in before the setup, which leaves it alone.
        ModelRig rig(ModelRigOptions{.withStore = false, .withClient = false});
        TovlinModel& m = rig.model();
        statusLinesSmallData(m);
        c.setup(m, rig);
        EXPECT_EQ(m.navigation().statusLines(), c.lines);
    }
}

// A row's id is its place in the profile's list, not something taken from the game. The list {won,
// lost, won} holds the same game twice, and its rows still get the ids 0 and 2.
TEST(StatusLines, RecentGamesAreNumberedInTheProfilesOrder) {
    ModelRig rig(ModelRigOptions{.withStore = false, .withClient = false});
    TovlinModel& m = rig.model();
    statusLinesSmallData(m);
    EXPECT_TRUE(m.navigation().recentGameRows().empty());  // no profile

    client::Profile profile;
    client::RecentGame won;
    won.championId = ahri;
    won.win = true;
    won.kda = QStringLiteral("5/2/7");
    client::RecentGame lost;
    // win is left at its default, which the second row must report as a loss.
    lost.championId = 266;  // unknown to the data
    lost.kda = QStringLiteral("0/9/1");
    profile.recent = {won, lost, won};
    test::profileOf(m).set(profile);

    const std::vector<Navigation::RecentGameRow> rows = m.navigation().recentGameRows();
    // Stops the test here on a wrong size, because the checks below index the rows directly.
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)].id, i);
    EXPECT_TRUE(rows[0].win);
    EXPECT_EQ(rows[0].help, QStringLiteral("Ahri \u00B7 5/2/7 \u00B7 Win"));
    EXPECT_TRUE(rows[0].icon);
    EXPECT_FALSE(rows[1].win);
    // A champion without a name leaves its part of the text empty but keeps the separator, so the
    // text begins with a space and a dot. Its icon is missing too, and the row itself is still
    // listed.
    EXPECT_EQ(rows[1].help, QStringLiteral(" \u00B7 0/9/1 \u00B7 Loss"));
    EXPECT_FALSE(rows[1].icon);
}

}  // namespace
}  // namespace tovlin::model::test
