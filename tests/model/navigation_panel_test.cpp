/*
 * Puts a whole model into chosen states through the test seams and checks what its navigation
 * makes of them: the raise moments and their count, the steps that can be opened, the hero
 * champion with its art, and the menu texts. The fixture supplies champion 103 and switches the
 * four raise settings on; each test then writes the phase and the match fields itself. takeRaise()
 * remembers the moment it saw last, so the raise tests depend on the order of their looks. The
 * other checks read the state as it stands after the latest write.
 */
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "model/static_data_seam.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

// The rig owns the model, and the pointer beside it is only a shortcut that SetUp fills in, so
// neither may be used before SetUp has run or after the fixture is gone.
class Panel : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        // Edits a copy of the model's present data and hands the copy back whole, so whatever else
        // the data held stays. Champion 103 must be in it, because the art address is built from a
        // champion's data.
        auto data = std::make_shared<gamedata::GameData>(model->gameData());
        data->version = QStringLiteral("16.16.1");
        gamedata::GameData::Champion ahri;
        ahri.alias = ahri.name = ahri.english = QStringLiteral("Ahri");
        data->champions[103] = ahri;
        test::setGameData(*model, data);
        // Raising is off by default on some platforms; these tests follow the moments.
        rig.settings->setRaiseOnReadyCheck(true);
        rig.settings->setRaiseOnStart(true);
        rig.settings->setRaiseOnLockIn(true);
        rig.settings->setRaiseOnGameEnd(true);
    }
    Match& match() { return test::editMatch(*model); }
    // Sets both the pick mark and the pick itself, champion 103 on mid. The phase is left alone,
    // so a test that wants the lock-in moment has to be in ChampSelect as well.
    void lockIn() {
        match().marks.mutate([](Match::Marks& m) { m.hasPick = true; });
        match().pick.set(client::MyPick{103, QStringLiteral("mid"), 4, 14, true});
    }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
};

TEST_F(Panel, RaisesOncePerNewMoment) {
    model->navigation().takeRaise();  // the first look only notes the moment
    // A mode that is still unknown raises nothing in the draft or at the end, so it has to be
    // known as supported before the steps run.
    match().unsupported.set(false);
    struct Step {
        const char* phase;
        bool lock;
        std::optional<RaiseMoment> moment;
        int raises;
    };
    // The rows share one navigation and must run in this order, as each count builds on the row
    // before. ChampSelect appears twice: entering it takes the count from 1 to 2, and the lock-in
    // takes it to 3 with no change of phase. InProgress has no moment, so the count stays at 3.
    const std::vector<Step> steps{
        {"Lobby", false, std::nullopt, 0},
        {"ReadyCheck", false, RaiseMoment::readyCheck, 1},
        {"ReadyCheck", false, RaiseMoment::readyCheck, 1},  // a moment that stays
        {"ChampSelect", false, RaiseMoment::start, 2},
        {"ChampSelect", true, RaiseMoment::lockIn, 3},
        {"InProgress", false, std::nullopt, 3},
        {"EndOfGame", false, RaiseMoment::gameEnd, 4},
    };
    for (const Step& s : steps) {
        test::phaseOf(*model).set(QString::fromLatin1(s.phase));
        // Both writes come before the look, so takeRaise() sees phase and pick as one state.
        if (s.lock) lockIn();
        EXPECT_EQ(model->navigation().takeRaise(), s.moment) << s.phase;
        EXPECT_EQ(model->navigation().raises(), s.raises) << s.phase;
    }
    // Unlike the moment returned by takeRaise(), raised() keeps the last moment that was counted.
    EXPECT_EQ(model->navigation().raised(), RaiseMoment::gameEnd);
}

// The first look still returns the moment it finds, here start, but neither counts it nor stores
// it as raised. A caller can't tell from the return value alone whether a raise took place.
TEST_F(Panel, FirstLookNeverRaises) {
    test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
    match().unsupported.set(false);
    EXPECT_EQ(model->navigation().takeRaise(), RaiseMoment::start);
    EXPECT_EQ(model->navigation().raises(), 0);
    EXPECT_FALSE(model->navigation().raised().has_value());
}

// With its setting off a moment isn't merely left uncounted: raiseMoment() itself is empty.
TEST_F(Panel, NoRaiseWithTheSettingsOff) {
    rig.settings->setRaiseOnReadyCheck(false);
    rig.settings->setRaiseOnStart(false);
    rig.settings->setRaiseOnLockIn(false);
    rig.settings->setRaiseOnGameEnd(false);
    match().unsupported.set(false);
    // Uses up the silent first look. Without it the zero count at the end could come from that
    // rule and not from the settings.
    model->navigation().takeRaise();
    for (const char* phase : {"ReadyCheck", "ChampSelect", "EndOfGame"}) {
        test::phaseOf(*model).set(QString::fromLatin1(phase));
        EXPECT_EQ(model->navigation().raiseMoment(), std::nullopt) << phase;
        // Gives the count a chance to grow in each phase; reading raiseMoment() alone would not
        // show that it stays at 0.
        model->navigation().takeRaise();
    }
    // The lock-in moment needs the pick as well as the phase, so it gets its own check after the
    // loop.
    lockIn();
    test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
    EXPECT_EQ(model->navigation().raiseMoment(), std::nullopt);
    EXPECT_EQ(model->navigation().raises(), 0);
}

TEST_F(Panel, UnsupportedOrUnknownModeRaisesNothingInTheDraft) {
    // The flag has three states: true is unsupported, empty is not known yet, and only false lets
    // these moments through. The raise settings are all on here, so the mode alone holds the raise
    // back.
    for (const std::optional<bool> unsupported : {std::optional<bool>(true), std::optional<bool>()}) {
        match().unsupported.set(unsupported);
        test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
        EXPECT_EQ(model->navigation().raiseMoment(), std::nullopt);
        test::phaseOf(*model).set(QStringLiteral("EndOfGame"));
        EXPECT_EQ(model->navigation().raiseMoment(), std::nullopt)
            << "the end is raised only for a known, supported mode";
    }
}

TEST_F(Panel, StepAvailability) {
    using view::Step;
    EXPECT_FALSE(model->navigation().stepAvailable(Step::summary));
    test::phaseOf(*model).set(QStringLiteral("None"));
    for (const Step step : {Step::lobby, Step::draft, Step::build, Step::game})
        EXPECT_FALSE(model->navigation().stepAvailable(step));
    // A stored game end is what opens the summary step. The phase is still None, where the four
    // other steps are closed.
    test::gameEndOf(*model).set(GameEnd{42, 420, std::nullopt});
    EXPECT_TRUE(model->navigation().stepAvailable(Step::summary)) << "whatever the phase";

    test::phaseOf(*model).set(QStringLiteral("Lobby"));
    for (const Step step : {Step::lobby, Step::draft, Step::build, Step::game})
        EXPECT_TRUE(model->navigation().stepAvailable(step));
    match().unsupported.set(true);
    EXPECT_FALSE(model->navigation().stepAvailable(Step::lobby));
    EXPECT_TRUE(model->navigation().stepAvailable(Step::summary));
    // phaseStep() follows the phase and ignores availability, so it can name a step that
    // stepAvailable() has just refused. Callers that open a step need to ask both.
    EXPECT_EQ(model->navigation().phaseStep(), Step::lobby);
}

TEST_F(Panel, HeroOfEachStep) {
    match().unsupported.set(false);
    test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
    // Being in the draft is not enough: without a pick there is no hero.
    EXPECT_EQ(model->navigation().heroChampion(), std::nullopt);
    lockIn();
    EXPECT_EQ(model->navigation().heroChampion(), 103);
    const auto art = model->navigation().heroArtURL();
    ASSERT_TRUE(art.has_value());
    // Compares only the end of the address, the part made from the champion's alias, so the host
    // is free to differ.
    EXPECT_TRUE(art->toString().endsWith(QStringLiteral("cdn/img/champion/centered/Ahri_0.jpg")));

    test::phaseOf(*model).set(QStringLiteral("EndOfGame"));
    // The pick is still in the match, but the step now shown is the summary, which has no hero.
    // Choosing the build step by hand brings 103 back in the same phase.
    EXPECT_EQ(model->navigation().heroChampion(), std::nullopt);
    model->navigation().setManualStep(view::Step::build);
    EXPECT_EQ(model->navigation().heroChampion(), 103) << "the step chosen by hand";

    // An unsupported mode wins even over the manual step, which is still set to build.
    match().unsupported.set(true);
    EXPECT_EQ(model->navigation().heroChampion(), std::nullopt);
    EXPECT_EQ(model->navigation().heroArtURL(), std::nullopt);
}

// The first slot decides and the second is not searched. With {empty, ahri} the hero is champion
// 0, which is a value and not an empty optional, so callers must handle both; no art exists for 0.
// With {ahri} it is 103.
TEST_F(Panel, SwiftplayLobbyWithAnEmptyFirstSlot) {
    match().unsupported.set(false);
    match().queueMode.set(QStringLiteral("ranked"));
    test::phaseOf(*model).set(QStringLiteral("Lobby"));
    client::Lobby::Slot empty;
    client::Lobby::Slot ahri;
    ahri.championId = 103;
    match().slots.set({empty, ahri});
    EXPECT_EQ(model->navigation().heroChampion(), 0);
    EXPECT_EQ(model->navigation().heroArtURL(), std::nullopt);

    match().slots.set({ahri});
    EXPECT_EQ(model->navigation().heroChampion(), 103);
}

TEST_F(Panel, MenuStatusAndPhaseLabel) {
    struct Case {
        bool running;
        const char* phase;
        const char* label;
    };
    // A client that isn't running hides the phase, as the first row shows. EndOfGame has no label
    // of its own here and falls back to the plain connected text.
    const std::vector<Case> cases{
        {false, "ChampSelect", "League client isn't running"},
        {true, "Lobby", "Lobby"},
        {true, "Matchmaking", "In queue"},
        {true, "ReadyCheck", "Match found!"},
        {true, "ChampSelect", "Champion select"},
        {true, "Reconnect", "In game"},
        {true, "EndOfGame", "Connected to the League client"},
    };
    for (const Case& c : cases) {
        test::runningOf(*model).set(c.running);
        test::phaseOf(*model).set(QString::fromLatin1(c.phase));
        EXPECT_EQ(model->navigation().phaseLabel(), QString::fromLatin1(c.label)) << c.phase;
        EXPECT_EQ(model->navigation().menuStatusText(), QString::fromLatin1(c.label)) << c.phase;
    }

    test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
    match().pickTurn.set(true);
    EXPECT_EQ(model->navigation().menuStatusText(), QStringLiteral("Your turn: pick a champion"));
    // pickTurn is still true, so this shows that the ban turn is named first when both are set.
    match().banTurn.set(true);
    EXPECT_EQ(model->navigation().menuStatusText(), QStringLiteral("Your turn: ban a champion"));
    // Both turn flags remain set, yet the text about the finished game is shown.
    test::phaseOf(*model).set(QStringLiteral("EndOfGame"));
    test::presenceOf(*model).set(Presence::gameOver);
    EXPECT_EQ(model->navigation().menuStatusText(), QStringLiteral("Game over: see it on the Matches page"));
    // Nothing but the language changes, so the text must be made anew at each call and not kept
    // from the last one.
    rig.settings->setLang(Lang::hu);
    EXPECT_EQ(model->navigation().menuStatusText(), QStringLiteral("Vége a meccsnek: nézd meg a Meccsek lapon"));
}

}  // namespace
}  // namespace tovlin::model
