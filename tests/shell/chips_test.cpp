/*
 * Checks the short texts and small elements built from the client's state: ready check, live
 * reading, champion strip, profile record, phase, notices and announcement. Some builders take
 * plain values and a language and are tested with single values or tables of cases. The others
 * read the whole model, so a test sets phase, settings and counters first and then changes
 * conditions step by step; an unset result there means there is nothing to show.
 */
#include "model/gameflow_seam.h"
#include "model/recordings_seam.h"
#include "model/client_connection_seam.h"
#include "model/live_game_seam.h"
#include "shell/builders/chips.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "model/coach_seam.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;

TEST(TodayRecordText, CountsAndStreaks) {
    struct Case {
        int won, lost, streak;
        QString expected;
    };
    const Lang en = Lang::en;
    const QString record23 = L10n::text(Key::todayRecord, en, {2, 3});
    // With no games won or lost today the streak is ignored, even at -4 or 3. Otherwise its sign
    // picks losses or wins, its size is the number shown, and 0 adds no second part.
    const std::vector<Case> cases{
        {0, 0, -4, L10n::text(Key::todayNone, en)},
        {0, 0, 3, L10n::text(Key::todayNone, en)},
        {2, 3, -2, record23 + QStringLiteral(" · ") + L10n::text(Key::streakLosses, en, {2})},
        {2, 3, 2, record23 + QStringLiteral(" · ") + L10n::text(Key::streakWins, en, {2})},
        {1, 0, 0, L10n::text(Key::todayRecord, en, {1, 0})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(todayRecordText(c.won, c.lost, c.streak, en), c.expected) << c.won << "/" << c.lost << " " << c.streak;
    EXPECT_EQ(todayRecordText(2, 3, -2, en), QStringLiteral("Today: 2 won · 3 lost · 2 losses in a row"));
}

TEST(HoursMinutesText, DropsTheSeconds) {
    // Minutes are cut, not rounded: 14,399 s is 3 h 59 min 59 s and stays at 3 h 59 min, and 59 s
    // is 0 h 0 min.
    EXPECT_EQ(hoursMinutesText(10'800, Lang::en), L10n::text(Key::hoursMinutes, Lang::en, {3, 0}));
    EXPECT_EQ(hoursMinutesText(14'399, Lang::en), L10n::text(Key::hoursMinutes, Lang::en, {3, 59}));
    EXPECT_EQ(hoursMinutesText(59, Lang::en), L10n::text(Key::hoursMinutes, Lang::en, {0, 0}));
}

TEST(ReadyCheckChip, EachState) {
    using model::ReadyCheckState;
    // Button and line are both optional. Open has an enabled button and a line, accepting a
    // disabled button alone, accepted the line alone, and failed brings the button back so that
    // accepting can be tried again.
    const view::ReadyCheck open = readyCheckChip(ReadyCheckState::open, Lang::en);
    EXPECT_EQ(open.state, "open");
    EXPECT_EQ(open.button, "Accept");
    EXPECT_TRUE(open.enabled);
    ASSERT_TRUE(open.line);
    EXPECT_EQ(open.line->tint, view::Tint::haze);
    EXPECT_FALSE(open.line->mark);

    const view::ReadyCheck accepting = readyCheckChip(ReadyCheckState::accepting, Lang::en);
    EXPECT_EQ(accepting.button, "Accepting…");
    EXPECT_FALSE(accepting.enabled);
    EXPECT_FALSE(accepting.line);

    const view::ReadyCheck accepted = readyCheckChip(ReadyCheckState::accepted, Lang::en);
    EXPECT_FALSE(accepted.button);
    ASSERT_TRUE(accepted.line);
    EXPECT_EQ(accepted.line->text, "✓ Accepted. Waiting for the others.");
    EXPECT_EQ(accepted.line->tint, view::Tint::signal);

    const view::ReadyCheck failed = readyCheckChip(ReadyCheckState::failed, Lang::en);
    EXPECT_EQ(failed.button, "Accept");
    EXPECT_TRUE(failed.enabled);
    EXPECT_EQ(failed.line->tint, view::Tint::alert);
}

TEST(LiveChip, ByFailedReads) {
    struct Case {
        int fails;
        std::string text, tint;
        bool ring;
        std::string help;
    };
    // The steps are 0 failed reads, 1 to 4, and 5 or more. In the middle step the help carries the
    // count; in the other two it repeats the chip's text.
    const std::vector<Case> cases{
        {0, "Live · up to date", "signal", false, "Live · up to date"},
        {1, "Live · updating…", "haze", true, L10n::text(Key::liveWaitingHelp, Lang::en, {1}).toStdString()},
        {4, "Live · updating…", "haze", true, L10n::text(Key::liveWaitingHelp, Lang::en, {4}).toStdString()},
        {5, "The game isn't responding", "dim", true, "The game isn't responding"},
        {12, "The game isn't responding", "dim", true, "The game isn't responding"},
    };
    for (const Case& c : cases) {
        const view::LiveChip chip = liveChipFor(c.fails, Lang::en);
        EXPECT_EQ(chip.text, c.text) << c.fails;
        EXPECT_EQ(chip.tint, c.tint) << c.fails;
        EXPECT_EQ(chip.ring, c.ring) << c.fails;
        EXPECT_EQ(chip.help, c.help) << c.fails;
    }
    // Looks for the digit itself, since the table above takes this help from L10n and would not
    // notice a text that lost its number.
    EXPECT_NE(liveChipFor(4, Lang::en).help.find('4'), std::string::npos);
}

// Carried on every page while the game is read, for the Live page's bar to show from the click.
TEST(LiveChip, WhileTheGameIsReadOnEveryPage) {
    test::ShellModel m;
    EXPECT_FALSE(liveChip(m.model()));
    // Zero is a value here: with no count set there is no chip, while a count of 0 means the game
    // is being read without failures.
    model::test::LiveGameSeam::liveFails(m.model().liveGame()).set(0);
    EXPECT_TRUE(liveChip(m.model()));
    m.model().navigation().showPage(view::Page::champions);
    EXPECT_TRUE(liveChip(m.model()));
}

TEST(StripSlot, LabelParts) {
    model::StripSlot seat;
    seat.name = QStringLiteral("Ahri");
    seat.icon = QUrl(QStringLiteral("https://cdn.test/Ahri.png"));

    // A teammate's hovered champion is an intent to pick; the same seat on the enemy side is not.
    EXPECT_EQ(stripSlot(seat, true, Lang::en).label, "Ahri · a teammate wants to pick it");
    EXPECT_EQ(stripSlot(seat, false, Lang::en).label, "Ahri");

    // Each variant copies the seat and turns on one flag, so a changed label has one cause.
    model::StripSlot mine = seat;
    mine.mine = true;
    EXPECT_EQ(stripSlot(mine, true, Lang::en).label, "Ahri · your champion");

    model::StripSlot opponent = seat;
    opponent.opponent = true;
    EXPECT_EQ(stripSlot(opponent, false, Lang::en).label, "Ahri · your likely lane opponent");

    model::StripSlot locked = seat;
    locked.locked = true;
    EXPECT_EQ(stripSlot(locked, true, Lang::en).label, "Ahri");

    // The icon is what makes a slot count as picked: with a name but no icon it still reads as not
    // picked.
    model::StripSlot empty;
    empty.name = QStringLiteral("Ahri");
    const view::Strip::Slot shown = stripSlot(empty, true, Lang::en);
    EXPECT_EQ(shown.label, "Not picked yet");
    EXPECT_FALSE(shown.icon);
    EXPECT_EQ(stripSlot(seat, true, Lang::en).icon, "https://cdn.test/Ahri.png");
}

TEST(ReadyNotice, OnlyForAnOpenCheckWithoutRaising) {
    test::ShellModel m;
    auto& model = m.model();
    // The notice needs all of these at once: notices on, the ready check phase, an open or failed
    // check, and the raise setting off. Raise setting and notices are each put back after their
    // check, so that the next absence has a single cause.
    model.setShellNotices(true);
    model::test::phaseOf(model).set(model::phases::readyCheck);
    model::test::readyCheckOf(model).set(model::ReadyCheckState::open);
    m.settings().setRaiseOnReadyCheck(false);
    const auto notice = readyNotice(model);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->title, "Match found!");
    EXPECT_EQ(notice->body, "Accept it here or in the client.");
    EXPECT_EQ(notice->accept, "Accept");

    model::test::readyCheckOf(model).set(model::ReadyCheckState::accepted);
    EXPECT_FALSE(readyNotice(model));
    // A failed accept can be tried again, so the notice returns.
    model::test::readyCheckOf(model).set(model::ReadyCheckState::failed);
    EXPECT_TRUE(readyNotice(model));
    m.settings().setRaiseOnReadyCheck(true);
    EXPECT_FALSE(readyNotice(model));
    m.settings().setRaiseOnReadyCheck(false);
    model.setShellNotices(false);
    EXPECT_FALSE(readyNotice(model));
    model.setShellNotices(true);
    model::test::phaseOf(model).set(model::phases::matchmaking);
    EXPECT_FALSE(readyNotice(model));
}

TEST(FolderNotice, CountsNotices) {
    test::ShellModel m;
    auto& model = m.model();
    // The count is set while notices are off. It is kept, and the first call after they are turned
    // on reports it.
    tovlin::model::test::RecordingsSeam::folderNotices(model.recordings()).set(2);
    EXPECT_FALSE(folderNotice(model));  // notices off
    model.setShellNotices(true);
    const auto notice = folderNotice(model);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->n, 2);
    EXPECT_EQ(notice->title, "The recording folder isn't reachable");
    tovlin::model::test::RecordingsSeam::folderNotices(model.recordings()).set(0);
    EXPECT_FALSE(folderNotice(model));
}

TEST(BreakStreakText, EachLine) {
    using Line = records::BreakHint::Line;
    // After the kind come seconds and, for a streak, a rate, a count and a second rate. Each kind
    // uses its own values and the others stay 0.
    const Line playTime{Line::Kind::playTime, 10800, 0, 0, 0};
    EXPECT_EQ(breakStreakText(playTime, Lang::en), QStringLiteral("3 h 0 min played today."));
    const Line longDay{Line::Kind::longDay, 14399, 0, 0, 0};
    EXPECT_EQ(breakStreakText(longDay, Lang::en), QStringLiteral("3 h 59 min played today. A good moment for a break."));
    // Rates are shown without decimals: 0.375 is 37.5% and rounds up to 38%.
    const Line streak{Line::Kind::streak, 0, 0.375, 8, 0.52};
    EXPECT_EQ(breakStreakText(streak, Lang::en),
              L10n::text(Key::breakStreakRate, Lang::en, {QStringLiteral("38%"), 8, QStringLiteral("52%")}));
    EXPECT_EQ(breakStreakText(streak, Lang::hu),
              L10n::text(Key::breakStreakRate, Lang::hu, {L10n::percent(0.375, 0, Lang::hu), 8, L10n::percent(0.52, 0, Lang::hu)}));
}

// Today's record in the profile's queue and one text per break line.
TEST(ProfileChip, TodayAndBreaks) {
    test::ShellModel m;
    auto& model = m.model();
    client::Profile profile;
    profile.name = QStringLiteral("Player#EUW");
    // Game times count back from the model's clock: 60 s ago for the newest and 3000 s more for
    // each older one.
    const Date now = model.functions.now();
    for (int i = 0; i < 4; ++i) {  // 4 × 50 minutes today, the newest two lost
        client::RecentGame game;
        game.championId = 103;
        game.duration = 3000;
        game.played = Date{now.sinceReference - 60 - 3000.0 * i};
        game.queueId = 420;
        // Games 0 and 1 are lost, 2 and 3 won, newest first, which gives 2 won, 2 lost and a
        // running streak of 2 losses.
        game.win = i >= 2;
        game.gameId = 10 + i;
        profile.games.push_back(game);
    }
    model::test::profileOf(model).set(profile);
    view::ProfileChip chip = profileChip(model, profile);
    EXPECT_FALSE(chip.today) << "no queue known";
    // Guards the comparison below: with no hint lines both lists would be empty and match without
    // testing anything.
    ASSERT_FALSE(model.coach().breakHint().empty());
    std::vector<std::string> breaks;
    for (const auto& line : model.coach().breakHint()) breaks.push_back(breakStreakText(line, Lang::en).toStdString());
    EXPECT_EQ(chip.breaks, breaks);

    // The record counts the profile's games in this queue, and all four are from 420. For 440 the
    // chip still has a text, the one for no games, whereas with no queue known it has none.
    model::test::queueNameIdOf(model).set(420);
    chip = profileChip(model, profile);
    EXPECT_EQ(chip.today, "Today: 2 won · 2 lost · 2 losses in a row");
    model::test::queueNameIdOf(model).set(440);
    EXPECT_EQ(profileChip(model, profile).today, L10n::text(Key::todayNone, Lang::en).toStdString());

    m.settings().setBreakHint(false);
    EXPECT_TRUE(profileChip(model, profile).breaks.empty());
}

TEST(FullNotice, CountsNoticesWithTheLimitText) {
    test::ShellModel m;
    auto& model = m.model();
    // The count is passed on as n, so a later event can be told from an earlier one even when
    // title and body are the same.
    tovlin::model::test::RecordingsSeam::fullNotices(model.recordings()).set(3);
    EXPECT_FALSE(fullNotice(model));  // notices off
    model.setShellNotices(true);
    const auto notice = fullNotice(model);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->n, 3);
    // The title is taken from the recordings object, so it follows the limit text in force there.
    EXPECT_EQ(notice->title, model.recordings().recordLimitText().toStdString());
    EXPECT_EQ(notice->body, L10n::text(Key::recFullBody, Lang::en).toStdString());
    tovlin::model::test::RecordingsSeam::fullNotices(model.recordings()).set(0);
    EXPECT_FALSE(fullNotice(model));
}

TEST(CoachNewNotice, OutsideGamesWhileSupported) {
    test::ShellModel m;
    auto& model = m.model();
    EXPECT_FALSE(coachNewNotice(model));
    coach::Overview overview;
    overview.position = QStringLiteral("mid");
    // The notice uses how many ids there are, not their values: twelve give "12 games".
    overview.games = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    model::test::CoachSeam::newOverview(model.coach()).set(overview);
    EXPECT_EQ(coachNewNotice(model), QStringLiteral("Your new overview is ready (Mid, 12 games)"));
    m.settings().setLang(Lang::hu);
    EXPECT_EQ(coachNewNotice(model), L10n::text(Key::coachNewOverview, Lang::hu, {QStringLiteral("Mid"), 12}));
    m.settings().setLang(Lang::en);
    // The overview stays set throughout, so it is the phase alone that hides the notice here, and
    // the notice comes back at the end of the game.
    for (const QString& phase : {model::phases::gameStart, model::phases::inProgress, model::phases::reconnect}) {
        model::test::phaseOf(model).set(phase);
        EXPECT_FALSE(coachNewNotice(model)) << phase.toStdString();
    }
    model::test::phaseOf(model).set(model::phases::endOfGame);
    EXPECT_TRUE(coachNewNotice(model));
    m.match().unsupported.set(true);
    EXPECT_FALSE(coachNewNotice(model));
}

TEST(PhaseChip, TextByPhase) {
    test::ShellModel m;
    auto& model = m.model();
    model::test::runningOf(model).set(true);
    // Starts away from the Live page; the last check moves to Live and expects the chip there as
    // well.
    model.navigation().showPage(view::Page::profile);

    model::test::phaseOf(model).set(model::phases::matchmaking);
    // Matchmaking has no text of its own but still yields a chip with its link and stay button.
    auto chip = phaseChip(model);
    ASSERT_TRUE(chip);
    EXPECT_FALSE(chip->text);
    EXPECT_EQ(chip->open, "Live ›");
    EXPECT_EQ(chip->stayLabel, "Stay here");
    EXPECT_EQ(chip->stayHelp, "Tovlin won't switch to Live on its own until this game ends.");

    for (const QString& end : {model::phases::preEndOfGame, model::phases::waitingForStats, model::phases::endOfGame}) {
        model::test::phaseOf(model).set(end);
        EXPECT_EQ(phaseChip(model)->text, "Game over") << end.toStdString();
    }

    model::test::phaseOf(model).set(model::phases::champSelect);
    // The turn part comes with this presence, the text is navigation's phase label, and stay
    // mirrors the choice set on the next line.
    model::test::presenceOf(model).set(model::Presence::yourTurn);
    model.navigation().setStayHere(true);
    chip = phaseChip(model);
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->text, model.navigation().phaseLabel().toStdString());
    EXPECT_EQ(chip->turn, "your turn");
    EXPECT_TRUE(chip->stay);

    model::test::phaseOf(model).set(model::phases::none);
    EXPECT_FALSE(phaseChip(model));  // no step
    model::test::phaseOf(model).set(model::phases::lobby);
    model.navigation().showPage(view::Page::live);
    EXPECT_TRUE(phaseChip(model)) << "carried on Live too, for a click off it";
}

TEST(Announcement, ReadyCheckFirstThenPickThenBan) {
    test::ShellModel m;
    auto& model = m.model();
    auto& match = m.match();
    using model::ReadyCheckState;
    using Select = model::Match::SelectState;

    const std::vector<std::pair<ReadyCheckState, std::optional<QString>>> checks{
        {ReadyCheckState::open, QStringLiteral("Match found!")},
        {ReadyCheckState::accepting, std::nullopt},
        {ReadyCheckState::accepted, QStringLiteral("Accepted. Waiting for the others.")},
        {ReadyCheckState::failed, QStringLiteral("Couldn't accept. Accept it in the client.")},
    };
    for (const auto& [state, expected] : checks) {
        model::test::readyCheckOf(model).set(state);
        EXPECT_EQ(announcement(model), expected);
    }
    // The last state of the loop, failed, would otherwise still be announced ahead of pick and
    // ban.
    model::test::readyCheckOf(model).set(std::nullopt);

    // Pick and ban are both done from the start, so the order of the rules decides: the pick is
    // announced first, and the ban once the pick is back to idle.
    match.pickState.set(Select::doneAs(QStringLiteral("Ahri")));
    match.banState.set(Select::doneAs(QStringLiteral("Zed")));
    EXPECT_EQ(announcement(model), std::nullopt);  // support not known yet
    // Support can be unknown, given or missing; pick and ban are announced once this is known to
    // be false.
    match.unsupported.set(false);
    EXPECT_EQ(announcement(model), QStringLiteral("Locked in: Ahri"));
    match.pickState.set(Select::of(Select::Kind::idle));
    EXPECT_EQ(announcement(model), QStringLiteral("Banned: Zed"));
    match.unsupported.set(true);
    EXPECT_EQ(announcement(model), std::nullopt);
}

}  // namespace
}  // namespace tovlin::shell
