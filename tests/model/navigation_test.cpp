// The navigation on its own, over the shared services bundle and a read interface of plain
// fields: the step shown for each manual step and phase, and a raise counted once per moment
// (again after the moment was left).
#include "model/feature_services.h"
#include "model/match.h"
#include "model/navigation.h"
#include "model/navigation_reads.h"

#include "model/phase_groups.h"
#include "settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace tovlin::model::test {
namespace {

// Answers the navigation's questions from public fields and fixed values. A test steers it by
// writing phaseNow or current; the getters read those fields at each call, so a change counts from
// the next question on.
class NavigationStandIn final : public NavigationReads {
public:
    // The game data is copied here, so later changes to the dragon passed in don't reach this
    // object.
    NavigationStandIn(ChangeHub* hub, const gamedata::DataDragon& dragon) : current(hub), data(dragon) {}

    [[nodiscard]] QString phase() const override { return phaseNow; }
    [[nodiscard]] bool clientRunning() const override { return true; }
    [[nodiscard]] std::optional<Presence> presence() const override { return std::nullopt; }
    [[nodiscard]] const std::optional<client::Profile>& profile() const override { return player; }
    // Fixed at false, so a summary step in these tests comes from the phase or from the manual
    // step and never from a stored game end.
    [[nodiscard]] bool gameEnded() const override { return false; }
    [[nodiscard]] const gamedata::GameData& gameData() const override { return data; }
    [[nodiscard]] const Match& match() const override { return current; }
    [[nodiscard]] bool planShown() const override { return false; }
    [[nodiscard]] bool hasSlots() const override { return false; }
    [[nodiscard]] std::optional<client::MyPick> lobbyPick() const override { return std::nullopt; }
    [[nodiscard]] std::optional<std::int64_t> pickListChoice() const override { return std::nullopt; }
    [[nodiscard]] QString lobbyLane() const override { return QStringLiteral("mid"); }
    [[nodiscard]] std::int64_t liveChampion() const override { return 0; }
    [[nodiscard]] std::int64_t shownSkin(std::int64_t) const override { return 0; }
    [[nodiscard]] std::optional<BuildDisplay> pickBuildDisplay() const override { return std::nullopt; }
    [[nodiscard]] std::optional<QString> recordingBlockedText() const override { return std::nullopt; }
    [[nodiscard]] bool championsOpened() const override { return true; }
    void openChampionsFirstTime(const QString&) override {}

    Match current;
    gamedata::GameData data;
    QString phaseNow;
    std::optional<client::Profile> player;
};

// The order of construction matters. The services base comes first, as reads needs its hub and
// static data; reads is declared before feature, which is built on it. Swapping the two members
// would hand the navigation an object that doesn't exist yet.
struct NavigationAlone : FeatureServices {
    NavigationAlone() : reads(&hub, staticData.dragon), feature(services(), reads) {
        // The settings change after the navigation was built, and the raise test counts on them
        // being in force by its first look.
        settings->setRaiseOnReadyCheck(true);
        settings->setRaiseOnStart(true);
        settings->setRaiseOnLockIn(true);
        settings->setRaiseOnGameEnd(true);
        // The match must be known as supported, or the start and game end moments would not
        // appear.
        reads.current.unsupported.set(false);
    }

    NavigationStandIn reads;
    Navigation feature;
};

TEST(NavigationAlone, TheShownStepIsTheManualOneElseThePhases) {
    using view::Step;
    struct Case {
        const char* phase;
        std::optional<Step> manual;
        std::optional<Step> shown;
    };
    // The last row shows a summary chosen by hand in a phase without a step and with gameEnded()
    // false, so shownStep() does not ask whether a step is available. Phases can share a step:
    // Lobby and ReadyCheck both lead to the lobby.
    const Case cases[] = {
        {"None", std::nullopt, std::nullopt},
        {"Lobby", std::nullopt, Step::lobby},
        {"ReadyCheck", std::nullopt, Step::lobby},
        {"ChampSelect", std::nullopt, Step::draft},
        {"InProgress", std::nullopt, Step::game},
        {"EndOfGame", std::nullopt, Step::summary},
        // A step chosen by hand wins over the phase, with or without a step of its own.
        {"ChampSelect", Step::build, Step::build},
        {"InProgress", Step::lobby, Step::lobby},
        {"None", Step::summary, Step::summary},
    };
    for (const Case& c : cases) {
        NavigationAlone t;
        t.reads.phaseNow = QString::fromLatin1(c.phase);
        t.feature.setManualStep(c.manual);
        EXPECT_EQ(t.feature.shownStep(), c.shown) << c.phase;
        // Checked in the rows with a manual step as well: the choice by hand changes shownStep()
        // and leaves phaseStep() on the phase.
        EXPECT_EQ(t.feature.phaseStep(), view::stepForPhase(c.phase)) << c.phase;
    }

    // Clearing the manual step gives the phase's step back.
    NavigationAlone t;
    t.reads.phaseNow = phases::champSelect;
    t.feature.setManualStep(view::Step::build);
    // The phase never changes between the two calls, so the draft step has to be worked out from
    // the phase again and not restored from memory of an earlier step.
    t.feature.setManualStep(std::nullopt);
    EXPECT_EQ(t.feature.shownStep(), view::Step::draft);
}

TEST(NavigationAlone, EachNewMomentRaisesOnceAndTheFirstLookOnlyNotesIt) {
    NavigationAlone t;
    struct Look {
        QString phase;
        std::optional<RaiseMoment> moment;
        int raises;
    };
    // One navigation lives through all rows. The lobby look notes that there is no moment, which
    // makes the next ready check new and takes the count from 0 to 1. Going straight from
    // readyCheck to champSelect needs no such gap, as a different moment is new by itself: 1
    // becomes 2, and the game end makes 3.
    const std::vector<Look> looks{
        {phases::readyCheck, RaiseMoment::readyCheck, 0},  // already there at the first look
        {phases::readyCheck, RaiseMoment::readyCheck, 0},
        {phases::lobby, std::nullopt, 0},
        {phases::readyCheck, RaiseMoment::readyCheck, 1},  // the same moment once more, after a gap
        {phases::readyCheck, RaiseMoment::readyCheck, 1},
        {phases::champSelect, RaiseMoment::start, 2},
        {phases::endOfGame, RaiseMoment::gameEnd, 3},
    };
    for (const Look& look : looks) {
        t.reads.phaseNow = look.phase;
        // The returned moment is the present one, whether or not this look counted it; only
        // raises() tells the two apart.
        EXPECT_EQ(t.feature.takeRaise(), look.moment) << look.phase.toStdString();
        EXPECT_EQ(t.feature.raises(), look.raises) << look.phase.toStdString();
    }
    EXPECT_EQ(t.feature.raised(), RaiseMoment::gameEnd);
}

}  // namespace
}  // namespace tovlin::model::test
