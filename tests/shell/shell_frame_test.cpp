/*
 * Checks how shellFrame and the small builders around it turn the model's present state into plain
 * view values: status, steps, queue, menu, dot, ring, art and crumb. The tests set parts of the
 * model through seams, then build a frame and compare its fields; a field with nothing to show is
 * left empty. State set earlier in a test stays in force until changed, so the order of the steps
 * inside a test is part of the check. The label and tab lists need a language alone, and no model.
 */
#include "model/gameflow_seam.h"
#include "model/recordings_seam.h"
#include "model/static_data_seam.h"
#include "shell/builders/shell_frame.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "model/champion_page_seam.h"
#include "model/client_connection_seam.h"
#include "model/coach_seam.h"
#include "model/navigation_seam.h"
#include "model/phase_groups.h"
#include "model/record_limit.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/snapshot_assembly.h"
#include "shell_test_model.h"
#include "support/qt_print.h"
#include "view/snapshot_encoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tovlin::shell {
namespace {

using L10n::Key;

std::vector<std::string> labelKeys(const std::vector<view::Labeled>& list) {
    std::vector<std::string> out;
    for (const auto& l : list) out.push_back(l.key);
    return out;
}

// Gives the steps the model holds available as JSON text, to fill the open placeholder of the
// golden file. The loop's order becomes the order in the list, so it has to match the one the
// frame uses; with no step open the text is an empty list.
std::string openSteps(const model::TovlinModel& model) {
    json::Json list = json::Json::array();
    for (view::Step step : {view::Step::lobby, view::Step::draft, view::Step::build, view::Step::game,
                            view::Step::summary})
        if (model.navigation().stepAvailable(step)) list.push_back(view::wireWord(step));
    return list.dump();
}

TEST(ShellFrame, ClientOffTreeIsTheFrameAlone) {
    test::ShellModel m;
    const auto& model = m.model();
    // The golden text has three places filled in from the model itself, so this test holds the
    // shape of the whole encoded state but not the words of those three.
    const std::string expected = test::golden(QStringLiteral("client_off.json"),
                                              {{"status", test::jsonText(model.navigation().phaseLabel())},
                                               {"menuHead", test::jsonText(model.navigation().menuStatusText())},
                                               {"open", openSteps(model)}});
    EXPECT_EQ(view::encodeViewState(viewState(model)), expected);
}

TEST(ShellFrame, ARefusedPeerIsNotCalledAClientThatIsOff) {
    test::ShellModel m;
    auto& model = m.model();
    for (const Lang lang : {Lang::en, Lang::hu}) {
        model.settings().setLang(lang);
        // Needed in the second pass: the first one left the flag true, so Hungarian would
        // otherwise start as refused.
        model::test::ClientConnectionSeam::peerRefused(model.connection()).set(false);
        view::Shell off = shellFrame(model);
        ASSERT_TRUE(off.clientOff);
        EXPECT_EQ(off.clientOff->title, L10n::text(Key::clientOffTitle, lang).toStdString());
        EXPECT_EQ(off.status, L10n::text(Key::clientOff, lang).toStdString());

        model::test::ClientConnectionSeam::peerRefused(model.connection()).set(true);
        view::Shell refused = shellFrame(model);
        // A refused peer still fills the clientOff block; the difference lies in the words, not in
        // which field is set.
        ASSERT_TRUE(refused.clientOff);
        EXPECT_EQ(refused.clientOff->title, L10n::text(Key::clientRefusedTitle, lang).toStdString());
        EXPECT_EQ(refused.clientOff->hint, L10n::text(Key::clientRefusedHint, lang).toStdString());
        EXPECT_EQ(refused.status, L10n::text(Key::clientRefused, lang).toStdString());
        // Also catches the case where both keys have the same text in a language, which the
        // equality checks above would let through.
        EXPECT_NE(refused.status, off.status);
    }
}

// The lists are made once per language: each call, in whatever order, gives its own list in
// the language asked for.
TEST(ShellLabels, TabsAndLabelsInTheAskedLanguageWhateverWasAskedBefore) {
    const auto keys = [](const std::vector<view::Labeled>& list) {
        std::vector<std::string> out;
        for (const auto& l : list) out.push_back(l.key);
        return out;
    };
    const auto title = [](const std::vector<view::Labeled>& list, const std::string& key) {
        for (const auto& l : list)
            if (l.key == key) return l.title;
        return std::string("missing");
    };
    const std::vector<std::string> pages{"live", "champions", "profile", "coach", "settings"};
    const std::vector<std::string> steps{"lobby", "draft", "build", "game", "summary"};
    // The order changes language in both directions and asks for English twice running. A list
    // kept from the first call would fail at the second pass, and one kept from the call before at
    // a change.
    for (Lang lang : {Lang::hu, Lang::en, Lang::en, Lang::hu}) {
        SCOPED_TRACE(langWord(lang).toStdString());
        const auto pageList = pageTabs(lang);
        const auto stepList = stepTabs(lang);
        const auto labels = shellLabels(lang);
        EXPECT_EQ(keys(pageList), pages);
        EXPECT_EQ(keys(stepList), steps);
        EXPECT_EQ(labels.size(), 44u);
        EXPECT_EQ(title(pageList, "settings"), lang == Lang::hu ? "Beállítások" : "Settings");
        EXPECT_EQ(title(stepList, "summary"), lang == Lang::hu ? "Összegzés" : "Summary");
        EXPECT_EQ(title(labels, "core.stopped"), L10n::text(Key::coreStopped, lang, {QStringLiteral("Tovlin")}).toStdString());
    }
}

TEST(ShellLabels, FortyFourInOrderInBothLanguages) {
    // The keys as the shell relies on them, in their order.
    const std::vector<std::string> wanted{
        "name", "ready.title", "minimize", "maximize", "restore", "close", "build.runes", "build.spells",
        "build.skillOrder", "build.start", "build.max", "build.items", "build.full", "build.starter", "build.core",
        "build.coreParts", "build.boots", "build.shards", "build.retry", "draft.select", "draft.lock", "video.play",
        "video.pause", "video.failed", "video.none", "settings.applyWhat", "video.loading", "video.reduced",
        "tray.show", "tray.quit", "core.stopped", "core.stoppedHint", "core.refused", "tier0", "tier1", "tier2",
        "tier3", "tier4", "tier5", "lane.top", "lane.jungle", "lane.mid", "lane.adc", "lane.support"};
    for (Lang lang : {Lang::en, Lang::hu}) {
        const auto labels = shellLabels(lang);
        EXPECT_EQ(labelKeys(labels), wanted);
        EXPECT_EQ(labels.front().title, "Tovlin");
    }
    const auto hu = shellLabels(Lang::hu);
    const auto title = [&](const std::string& key) {
        for (const auto& l : hu)
            if (l.key == key) return l.title;
        return std::string("missing");
    };
    // The Hungarian quit text has no placeholder and stays as it is.
    EXPECT_EQ(title("tray.quit"), L10n::text(Key::quit, Lang::hu).toStdString());
    EXPECT_EQ(title("core.stopped"), "A Tovlin magja leállt.");
    EXPECT_EQ(title("tier3"), "T3");

    // What only the native views read comes apart from the wire's list.
    const auto native = nativeLabels(Lang::hu);
    EXPECT_EQ(labelKeys(native), (std::vector<std::string>{"build.locked", "draft.bans", "build.meta", "build.pro",
                                                           "lane.short.jungle", "lane.short.support",
                                                           "champions.classHeader", "build.owned",
                                                           "skill.levelUp", "build.source", "build.augments",
                                                           "lobby.meta", "champion.mastery", "nav.label",
                                                           "nav.menu", "build.againstOther"}));
    // The indexes are places in the key list checked just above: 4 is lane.short.jungle, 8 is
    // skill.levelUp, 15 is build.againstOther. A label put in the middle of the list shifts the
    // ones after it.
    EXPECT_EQ(native[0].title, L10n::text(Key::lockedCaption, Lang::hu).toStdString());
    EXPECT_EQ(native[1].title, "Tiltások");
    EXPECT_EQ(native[4].title, "Jgl");
    EXPECT_EQ(native[6].title, "Osztály");
    EXPECT_EQ(native[7].title, "megvan");
    // The view fills the key in for "%1".
    EXPECT_EQ(native[8].title, "Szintlépés: %1");
    EXPECT_EQ(native[9].title, "A build forrása");
    EXPECT_EQ(native[10].title, L10n::text(Key::augments, Lang::hu).toStdString());
    EXPECT_EQ(native[12].title, L10n::text(Key::masteryLevel, Lang::hu).toStdString());
    // The foes row's own text, not the row's title.
    EXPECT_EQ(native[15].title, "Más ellen:");
    EXPECT_EQ(native[13].title, "Navigáció");
    EXPECT_EQ(native[14].title, "Oldalak");
}

TEST(WholeSeconds, HalvesAwayFromZero) {
    // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3; rounding halves to even would
    // give 2 and -2. The -0.4 case comes out as 0. Not-a-number, infinity and 1e300 do not fit a
    // 64-bit integer, and a C++ cast of them has no defined result, so no value is expected.
    const std::vector<std::pair<double, std::optional<std::int64_t>>> cases{
        {1.5, 2},           {2.5, 3},          {-1.5, -2},       {-2.5, -3},
        {1.4999, 1},        {-0.4, 0},         {1'766'000'000.5, 1'766'000'001},
        {std::nan(""), {}}, {INFINITY, {}},    {1e300, {}},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(wholeSeconds(value), expected) << value;
}

TEST(MenuEntries, CardLayoutOnlyWithInGameCards) {
    using E = view::MenuEntry;
    // With cards off there are three entries; the other modes tested here put cardLayout before
    // settings, which moves settings from place 2 to place 3.
    EXPECT_EQ(menuEntries(settings::InGameMode::off), (std::vector<E>{E::open, E::champions, E::settings}));
    for (auto mode : {settings::InGameMode::always, settings::InGameMode::hold, settings::InGameMode::toggle})
        EXPECT_EQ(menuEntries(mode), (std::vector<E>{E::open, E::champions, E::cardLayout, E::settings}));
}

class FrameTest : public ::testing::Test {
protected:
    // The common start: the client runs and the game mode is known to be supported. unsupported is
    // optional and unset means undecided, which hides the ring for one, so it is set to false
    // outright.
    void SetUp() override {
        model::test::runningOf(model()).set(true);
        m.match().unsupported.set(false);
    }
    model::TovlinModel& model() { return m.model(); }
    test::ShellModel m;
};

TEST_F(FrameTest, QueuedOnlyInMatchmakingWithThePhaseStart) {
    model::test::phaseOf(model()).set(model::phases::matchmaking);
    model::test::phaseSinceOf(model()).set(Date::fromUnix(1'766'000'100.5));
    view::Shell s = shellFrame(model());
    ASSERT_TRUE(s.queued);
    EXPECT_EQ(s.queued->title, "In queue");
    // The half second is rounded up: 1,766,000,100.5 becomes 1,766,000,101, the same rule
    // WholeSeconds checks.
    EXPECT_EQ(s.queued->since, 1'766'000'101);
    EXPECT_EQ(s.clientStep, "lobby");
    EXPECT_FALSE(s.clientOff);

    // The phase start is still set here, so it is the phase, not the time, that decides whether
    // queued is there.
    for (const QString& phase : {model::phases::lobby, model::phases::readyCheck}) {
        model::test::phaseOf(model()).set(phase);
        EXPECT_FALSE(shellFrame(model()).queued) << phase.toStdString();
    }
}

TEST_F(FrameTest, DeadlineAndPhaseLengthInChampionSelect) {
    model::test::phaseOf(model()).set(model::phases::champSelect);
    m.match().deadline.set(Date::fromUnix(1'766'000'030.5));
    client::ChampSelectSnapshot session;
    session.timer = client::ChampSelectSnapshot::Clock{};
    // In milliseconds: 29,500 is 29.5 seconds, sent as 30. The deadline ending in 30.5 is sent as
    // 31 in the same way.
    session.timer->totalTimeInPhase = 29'500;
    m.match().session.set(session);
    view::Shell s = shellFrame(model());
    EXPECT_EQ(s.deadline, 1'766'000'031);
    EXPECT_EQ(s.phaseLength, 30);

    // A phase without an end has no length to send. The deadline stays, because it is kept in the
    // match and not in this timer.
    session.timer->isInfinite = true;
    m.match().session.set(session);
    s = shellFrame(model());
    EXPECT_EQ(s.deadline, 1'766'000'031);
    EXPECT_FALSE(s.phaseLength);

    session.timer->isInfinite = false;
    // A length of zero is left out, not sent as 0.
    session.timer->totalTimeInPhase = 0;
    m.match().session.set(session);
    EXPECT_FALSE(shellFrame(model()).phaseLength);

    // Outside champion select neither is sent.
    model::test::phaseOf(model()).set(model::phases::inProgress);
    s = shellFrame(model());
    // The deadline is still set in the match, so its absence from the frame comes from the phase
    // alone.
    EXPECT_FALSE(s.deadline);
    EXPECT_FALSE(s.phaseLength);
}

TEST_F(FrameTest, ManualStepAndPhaseStep) {
    model::test::phaseOf(model()).set(model::phases::lobby);
    model().navigation().setManualStep(view::Step::build);
    view::Shell s = shellFrame(model());
    // A step chosen by hand changes step alone; clientStep goes on following the phase, so the two
    // can differ.
    EXPECT_EQ(s.step, "build");
    EXPECT_EQ(s.clientStep, "lobby");

    model().navigation().setManualStep(std::nullopt);
    model::test::phaseOf(model()).set(model::phases::none);
    s = shellFrame(model());
    // With no choice by hand and no phase to map, both steps are empty. The client still counts as
    // running, and the live dot is missing all the same.
    EXPECT_FALSE(s.step);
    EXPECT_FALSE(s.clientStep);
    EXPECT_FALSE(s.queue);
    EXPECT_FALSE(s.liveDot);
}

TEST_F(FrameTest, CoachDotAndFullNoticeComeFromTheirPresenters) {
    // Both absences are checked first, so the values found later must come from the state set in
    // between.
    EXPECT_FALSE(shellFrame(model()).coachDot);
    EXPECT_FALSE(shellFrame(model()).fullNotice);
    coach::Overview overview;
    overview.position = QStringLiteral("adc");
    overview.games = {1, 2};
    model::test::CoachSeam::newOverview(model().coach()).set(overview);
    model().setShellNotices(true);
    tovlin::model::test::RecordingsSeam::fullNotices(model().recordings()).set(1);
    const view::Shell s = shellFrame(model());
    EXPECT_EQ(s.coachDot, "Your new overview is ready (ADC, 2 games)");
    ASSERT_TRUE(s.fullNotice);
    EXPECT_EQ(s.fullNotice->n, 1);
}

TEST_F(FrameTest, UnsupportedModeHidesProfileAndQueue) {
    model::test::phaseOf(model()).set(model::phases::lobby);
    model::test::queueNameOf(model()).set(QStringLiteral("Ranked Solo/Duo"));
    client::Profile profile;
    profile.name = QStringLiteral("Player#EUW");
    model::test::profileOf(model()).set(profile);
    view::Shell s = shellFrame(model());
    EXPECT_EQ(s.queue, "Ranked Solo/Duo · patch 24.1");
    ASSERT_TRUE(s.profile);
    EXPECT_EQ(s.profile->name, "Player#EUW");
    EXPECT_FALSE(s.noData);

    // Profile and queue name are still set in the model: the frame holds them back while the mode
    // is unsupported and carries the noData sentence.
    m.match().unsupported.set(true);
    s = shellFrame(model());
    EXPECT_EQ(s.noData, "No recommendations for this game mode.");
    EXPECT_FALSE(s.profile);
    EXPECT_FALSE(s.queue);
    model().navigation().showPage(view::Page::settings);
    // The mode is still unsupported, yet on the settings page the notice is gone: it depends on
    // the page as well.
    EXPECT_FALSE(shellFrame(model()).noData);
}

// The coach's status row is carried for the bar on every page, but neither in a game phase nor
// when the game mode is unsupported; undecided support still carries it.
TEST_F(FrameTest, TheCoachStatusIsLeftOutInGameAndWhenUnsupported) {
    struct Case {
        QString phase;
        std::optional<bool> unsupported;
        bool carried;
    };
    // The two lobby rows differ in unsupported alone, and so do the two champion select rows: true
    // takes the status away, undecided does not.
    const Case cases[] = {
        {model::phases::none, false, true},
        {model::phases::lobby, false, true},
        {model::phases::matchmaking, false, true},
        {model::phases::champSelect, false, true},
        {model::phases::endOfGame, false, true},
        {model::phases::gameStart, false, false},
        {model::phases::inProgress, false, false},
        {model::phases::reconnect, false, false},
        {model::phases::lobby, true, false},
        {model::phases::champSelect, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase.toStdString() + (c.unsupported ? (*c.unsupported ? " unsupported" : "") : " undecided"));
        model::test::phaseOf(model()).set(c.phase);
        m.match().unsupported.set(c.unsupported);
        // The same answer is expected on three pages, the coach's own included, so the page must
        // have no say in it.
        for (const view::Page page : {view::Page::coach, view::Page::live, view::Page::settings}) {
            model().navigation().showPage(page);
            EXPECT_EQ(shellFrame(model()).coachStatus.has_value(), c.carried);
        }
    }
}

TEST_F(FrameTest, ReadyCheckChipBadgeAndQueue) {
    model::test::phaseOf(model()).set(model::phases::readyCheck);
    model::test::queueNameOf(model()).set(QStringLiteral("Draft Pick"));
    model::test::readyCheckOf(model()).set(model::ReadyCheckState::open);
    view::Shell s = shellFrame(model());
    ASSERT_TRUE(s.readyCheck);
    EXPECT_EQ(s.readyCheck->queue, "Draft Pick");
    EXPECT_EQ(s.badge, "1");
    EXPECT_EQ(s.announce, "Match found!");

    model::test::readyCheckOf(model()).set(model::ReadyCheckState::accepted);
    s = shellFrame(model());
    EXPECT_EQ(s.readyCheck->state, "accepted");
    // The badge is there while the check waits for an answer. Once accepted it goes, though the
    // readyCheck block stays with its new state.
    EXPECT_FALSE(s.badge);
    EXPECT_EQ(s.announce, "Accepted. Waiting for the others.");

    // The coach's line wins only while there is no ready check.
    model::test::CoachSeam::said(model().coach()).set(QStringLiteral("Well played."));
    EXPECT_EQ(shellFrame(model()).announce, "Accepted. Waiting for the others.");
    // The phase remains readyCheck: taking the ready check away is enough for the coach's line to
    // be announced.
    model::test::readyCheckOf(model()).set(std::nullopt);
    EXPECT_EQ(shellFrame(model()).announce, "Well played.");
}

TEST_F(FrameTest, LiveDotByPresenceAndPage) {
    model::test::phaseOf(model()).set(model::phases::champSelect);
    // The colour depends on presence and page together. yourTurn gives ember on the profile page
    // but signal on the live page; locked gives signal even on the profile page, and a missing
    // presence on the live page gives signal as well.
    const std::vector<std::tuple<std::optional<model::Presence>, view::Page, std::string>> cases{
        {model::Presence::inGame, view::Page::live, "lumen"},
        {model::Presence::yourTurn, view::Page::profile, "ember"},
        {model::Presence::yourTurn, view::Page::live, "signal"},
        {model::Presence::locked, view::Page::profile, "signal"},
        {std::nullopt, view::Page::live, "signal"},
    };
    for (const auto& [presence, page, dot] : cases) {
        model::test::presenceOf(model()).set(presence);
        model().navigation().showPage(page);
        EXPECT_EQ(shellFrame(model()).liveDot, dot);
    }
    // The phase is still champion select; the client no longer running is enough to take the dot
    // away.
    model::test::runningOf(model()).set(false);
    EXPECT_FALSE(shellFrame(model()).liveDot);
}

TEST_F(FrameTest, RingInDraftWithAPickOrInAram) {
    model::test::phaseOf(model()).set(model::phases::champSelect);
    EXPECT_FALSE(shellFrame(model()).ring);
    model::Match::Marks marks;
    marks.hasPick = true;
    m.match().marks.set(marks);
    EXPECT_TRUE(shellFrame(model()).ring);
    model().navigation().showPage(view::Page::champions);
    EXPECT_FALSE(shellFrame(model()).ring);
    model().navigation().showPage(view::Page::live);
    // The marks are cleared so that the ring can come from the mode alone; a pick left standing
    // would hide a broken aram rule.
    m.match().marks.set(model::Match::Marks{});
    m.match().queueMode.set(QStringLiteral("aram"));
    EXPECT_TRUE(shellFrame(model()).ring);
    // Undecided counts against the ring, unlike the coach's status, which is carried while support
    // is undecided.
    m.match().unsupported.set(std::nullopt);
    EXPECT_FALSE(shellFrame(model()).ring);
}

// The art behind the window: none under the solid look; under glass the panel's hero art, and
// on the champions page the shown champion's first splash, from the first state that names the
// page (the pick's before any champion is chosen there).
TEST_F(FrameTest, TheWindowArtFollowsTheSkinAndThePage) {
    model::test::phaseOf(model()).set(model::phases::champSelect);
    m.match().unsupported.set(false);
    m.match().pick.set(client::MyPick{238, QStringLiteral("mid"), 4, 14, false});
    // Makes sure there is a hero to show, so that the empty art under skin a comes from the look
    // and not from the want of a picture.
    ASSERT_TRUE(model().navigation().heroArtURL());
    const std::string hero = model().navigation().heroArtURL()->toString().toStdString();
    EXPECT_FALSE(shellFrame(model()).art) << "skin a";

    m.settings().setSkin(settings::Skin::b);
    EXPECT_EQ(shellFrame(model()).art, hero);
    model().navigation().showPage(view::Page::profile);
    EXPECT_EQ(shellFrame(model()).art, hero);
    model().navigation().showPage(view::Page::champions);
    // Nothing is chosen on the champions page yet, so the art falls back to the pick, 238, with
    // splash 0.
    ASSERT_FALSE(model().championPage().chosen());
    const auto pickSplash = model().gameData().splashURL(238, 0);
    ASSERT_TRUE(pickSplash);
    EXPECT_EQ(shellFrame(model()).art, pickSplash->toString().toStdString()) << "the pick's, before any is chosen";
    // 103 differs from the picked 238, so the check below can tell the chosen champion's splash
    // from the pick's.
    model().championPage().chooseChampion(103);
    const auto splash = model().gameData().splashURL(103, 0);
    ASSERT_TRUE(splash);
    ASSERT_NE(splash->toString().toStdString(), hero);
    EXPECT_EQ(shellFrame(model()).art, splash->toString().toStdString());
    m.match().pick.set(std::nullopt);
    model().navigation().showPage(view::Page::live);
    // Champion 103 is still chosen on the champions page, but the live page shows the hero, and
    // without a pick there is none.
    EXPECT_FALSE(shellFrame(model()).art) << "no hero";
}

// On every page, so the champions page's bar is whole from the click on: before the page's first
// opening the table that opening shows, then the champion the page shows before one is chosen
// there, then the chosen one.
TEST_F(FrameTest, CrumbAndSourcesFollowTheShownChampion) {
    EXPECT_FALSE(shellFrame(model()).crumb) << "no champion to show";
    EXPECT_FALSE(shellFrame(model()).sources);
    model::test::phaseOf(model()).set(model::phases::champSelect);
    m.match().pick.set(client::MyPick{103, QStringLiteral("mid"), 4, 14, false});
    // Taken before the champions page has been opened and compared again afterwards: the opening
    // must not change the crumb.
    const std::optional<std::string> ahead = shellFrame(model()).crumb;
    EXPECT_EQ(ahead, "Table · " + L10n::laneName(model().navigation().recentPosition(), Lang::en).toStdString())
        << "the first opening's, off the page";
    model().navigation().openChampions();
    EXPECT_EQ(shellFrame(model()).crumb, ahead) << "as the opening made it";
    EXPECT_EQ(shellFrame(model()).sources, "patch 24.1 · OP.GG · Data Dragon");
    // Leaves the table without choosing a champion, so the crumb names the pick instead.
    model().championPage().browseTable(false);
    ASSERT_FALSE(model().championPage().chosen());
    EXPECT_EQ(shellFrame(model()).crumb, model().staticData().championName(103).toStdString()) << "the pick, not yet chosen";
    model().navigation().showPage(view::Page::settings);
    EXPECT_EQ(shellFrame(model()).crumb, model().staticData().championName(103).toStdString()) << "off the page too";
    model().navigation().showPage(view::Page::champions);
    model().championPage().chooseChampion(103);
    model::ChampionBrowse browse;
    // An open table goes before a chosen champion: 103 is chosen, yet the crumb names the table
    // and its lane.
    browse.table = true;
    browse.position = QStringLiteral("jungle");
    model::test::ChampionPageSeam::browse(model().championPage()).set(browse);
    view::Shell s = shellFrame(model());
    EXPECT_EQ(s.crumb, "Table · Jungle");
    EXPECT_EQ(s.sources, "patch 24.1 · OP.GG · Data Dragon");
    browse.position.reset();
    model::test::ChampionPageSeam::browse(model().championPage()).set(browse);
    EXPECT_EQ(shellFrame(model()).crumb, "Table · Mid");  // the meta lane
    browse.table = false;
    model::test::ChampionPageSeam::browse(model().championPage()).set(browse);
    EXPECT_EQ(shellFrame(model()).crumb, model().staticData().championName(103).toStdString());
}

// The patch of the loaded static data leads the sources, follows the queue and heads the menu;
// without static data none is named anywhere.
TEST_F(FrameTest, ThePatchComesFromTheStaticDataVersion) {
    model::test::phaseOf(model()).set(model::phases::lobby);
    model().navigation().showPage(view::Page::champions);
    model().championPage().chooseChampion(103);
    view::Shell s = shellFrame(model());
    EXPECT_EQ(s.sources, "patch 24.1 · OP.GG · Data Dragon");
    // No queue name is set, so the patch stands alone, with no separator before it.
    EXPECT_EQ(s.queue, "patch 24.1");
    EXPECT_EQ(s.menu->patch, "patch 24.1");
    // Empty game data names no version. The patch goes from all three places along with its
    // separator, and a text left with nothing in it is left out rather than sent empty.
    model::test::setGameData(model(), std::make_shared<const gamedata::GameData>());
    s = shellFrame(model());
    EXPECT_EQ(s.sources, "OP.GG · Data Dragon");
    EXPECT_FALSE(s.queue);
    EXPECT_FALSE(s.menu->patch);
}

TEST_F(FrameTest, TheMenuWarnsOnceTheRecordingsReachTheirLimit) {
    const std::optional<std::int64_t> limit = model::recordLimitBytes(m.settings().recordLimitGB());
    ASSERT_TRUE(limit);
    // The edge from both sides: one byte below gives no warning, exactly the limit does, so the
    // comparison includes the limit itself.
    tovlin::model::test::RecordingsSeam::recordingsBytes(model().recordings()).set(*limit - 1);
    EXPECT_FALSE(shellFrame(model()).menu->full);
    tovlin::model::test::RecordingsSeam::recordingsBytes(model().recordings()).set(*limit);
    EXPECT_EQ(shellFrame(model()).menu->full, model().recordings().recordLimitText().toStdString());
}

TEST_F(FrameTest, LanguageSkinAndMenu) {
    m.settings().setLang(Lang::hu);
    m.settings().setSkin(settings::Skin::b);
    // With off the menu has no cardLayout entry, which puts settings at place 2 of three.
    m.settings().setInGameMode(settings::InGameMode::off);
    view::Shell s = shellFrame(model());
    EXPECT_EQ(s.lang, "hu");
    EXPECT_EQ(s.skin, "b");
    ASSERT_TRUE(s.menu);
    ASSERT_EQ(s.menu->entries.size(), 3u);
    EXPECT_EQ(s.menu->entries[2].key, "settings");
    EXPECT_EQ(s.menu->entries[2].title, "Beállítások…");
}

TEST_F(FrameTest, MenuLinesAreTheStatusLines) {
    EXPECT_TRUE(shellFrame(model()).menu->lines.empty());
    // Two things together make the line: recording is wanted, and it is not permitted.
    m.settings().setRecordGames(true);
    tovlin::model::test::RecordingsSeam::recordPermitted(model().recordings()).set(false);
    const view::Shell s = shellFrame(model());
    ASSERT_TRUE(s.menu);
    EXPECT_EQ(s.menu->lines,
              std::vector<std::string>{"Recording needs an X11 or XWayland display: Settings \u203A Recording"});
}

TEST_F(FrameTest, RaiseCarriesTheCountAndTheMoment) {
    // The count and the moment are two separate values in the navigation, so both are set before
    // the frame is built.
    tovlin::model::test::NavigationSeam::raises(model().navigation()).set(3);
    tovlin::model::test::NavigationSeam::raised(model().navigation()).set(model::RaiseMoment::lockIn);
    const view::Shell s = shellFrame(model());
    ASSERT_TRUE(s.raise);
    EXPECT_EQ(s.raise->n, 3);
    EXPECT_EQ(s.raise->reason, "lockIn");
}

}  // namespace
}  // namespace tovlin::shell
