/*
 * Checks how a view state becomes the snapshot's JSON text and which of its parts are sent. Most
 * tests start from one small shell record whose encoding is written out by hand, and put the text
 * of their own parts around it. The presence rules work in two steps: shownParts decides from the
 * client, phase, page and step, then dropHiddenParts clears the other parts before encoding. The
 * line filter comes last and gives a line only when it differs from the one before. Texts are
 * compared byte for byte, so key order and the treatment of empty values are part of what is fixed
 * here.
 */
#include "view/snapshot_encoding.h"
#include "view/snapshot_line_filter.h"
#include "view/view_state_presence.h"

#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tovlin::view {
namespace {


// The smallest shell the tests use. Fields not set here keep their defaults and still show up in
// kFrame, as false or as an empty list.
view::Shell frame() {
    view::Shell s;
    s.phase = "None";
    s.status = "Idle";
    s.page = "live";
    s.lang = "en";
    s.skin = "a";
    return s;
}

// The encoding of frame(), byte for byte, with its keys in alphabetical order. A new shell field
// that is written even when empty, or a changed value in frame(), must be entered here too.
const char* const kFrame =
    R"j({"client":false,"groups":[],"labels":[],"lang":"en","open":[],"page":"live","pages":[],)j"
    R"j("phase":"None","ring":false,"skin":"a","status":"Idle","steps":[]})j";

// Every part filled, as a root builder would before dropping the hidden ones.
ViewState everyPart() {
    // A part added to ViewState belongs in this list as well; without it the tests that drop
    // hidden parts would pass even if the new one were never dropped.
    ViewState v;
    v.shell = frame();
    v.lobby.emplace();
    v.draft.emplace();
    v.build.emplace();
    v.game.emplace();
    v.settings.emplace();
    v.profile.emplace();
    v.champions.emplace();
    v.home.emplace();
    v.summary.emplace();
    v.coach.emplace();
    return v;
}

TEST(Snapshot, EnvelopeHoldsTheTreeThenT) {
    ViewState v;
    v.shell = frame();
    EXPECT_EQ(encodeViewState(v), std::string(R"j({"shell":)j") + kFrame + "}");
    // The bare state and the line differ only in the wrapper, whose keys are sorted too:
    // "snapshot" comes before "t".
    EXPECT_EQ(encodeSnapshotLine(v), std::string(R"j({"snapshot":{"shell":)j") + kFrame + R"j(},"t":"snapshot"})j");
}

TEST(Snapshot, PageParts) {
    ViewState v;
    v.shell = frame();
    v.settings.emplace();
    v.settings->title = "Settings";
    // emplace() returns the new record, so its title is set in the same statement. The fields left
    // alone are still written, as empty strings and false, once their part exists.
    v.settings->erase.emplace().title = "Your data";
    EXPECT_EQ(encodeViewState(v),
              std::string(R"j({"settings":{"about":"","aboutTitle":"","disclaimer":"",)j"
                          R"j("erase":{"ask":"","body":"","button":"","cancel":"","confirm":"","enabled":false,)j"
                          R"j("hint":"","stored":"","storedValue":"","title":"Your data"},)j"
                          R"j("sections":[],"title":"Settings"},"shell":)j") +
                  kFrame + "}");
    // A part that is reset leaves no key at all, not a null. Profile is filled before coach here,
    // yet coach is written first.
    v.settings.reset();
    v.profile.emplace();
    v.coach.emplace();
    EXPECT_EQ(encodeViewState(v),
              std::string(R"j({"coach":{"position":"","positionTitle":"","positions":[]},)j"
                          R"j("profile":{"tab":"","tabs":[]},"shell":)j") +
                  kFrame + "}");
}

TEST(Snapshot, ClientOffLivePageHoldsOnlyTheShell) {
    // clientRunning is left at its default. With the client running, this phase would show the
    // draft, as the table further down has it.
    PresenceInput in;
    in.phase = "ChampSelect";
    in.unsupported = false;
    auto v = everyPart();
    dropHiddenParts(v, shownParts(in));
    EXPECT_EQ(encodeViewState(v), std::string(R"j({"shell":)j") + kFrame + "}");

    in.page = Page::settings;
    // Filled afresh, because dropHiddenParts clears parts in the state it is given.
    v = everyPart();
    dropHiddenParts(v, shownParts(in));
    EXPECT_TRUE(v.settings);
    // Once settings is known to be there, taking it out must leave the bare shell, which proves
    // that no other part survived.
    v.settings.reset();
    ViewState onlyFrame;
    onlyFrame.shell = frame();
    EXPECT_EQ(v, onlyFrame);
}

// Phases match by exact spelling: "ChampSelect" gives the draft, "champselect" nothing. Unknown
// and empty phases give no step rather than an error.
TEST(Snapshot, StepForPhase) {
    const std::pair<const char*, std::optional<Step>> cases[] = {
        {"Lobby", Step::lobby},          {"Matchmaking", Step::lobby},       {"ReadyCheck", Step::lobby},
        {"ChampSelect", Step::draft},    {"GameStart", Step::game},          {"InProgress", Step::game},
        {"Reconnect", Step::game},       {"PreEndOfGame", Step::summary},    {"WaitingForStats", Step::summary},
        {"EndOfGame", Step::summary},    {"None", std::nullopt},             {"", std::nullopt},
        {"champselect", std::nullopt},   {"TerminatedInError", std::nullopt},
    };
    for (const auto& [phase, step] : cases) EXPECT_EQ(stepForPhase(phase), step) << phase;
}

TEST(Snapshot, TopLevelPresenceRules) {
    struct Case {
        const char* name;
        PresenceInput in;
        ShownParts want;
    };
    // Builds one input, with defaults for what most rows leave alone: the live page, no step
    // chosen by hand, no queue mode and no recorded game end.
    auto input = [](bool client, const char* phase, std::optional<bool> unsupported, Page page = Page::live,
                    std::optional<Step> manual = {}, const char* mode = "", bool ended = false) {
        PresenceInput in;
        in.clientRunning = client;
        in.phase = phase;
        in.unsupported = unsupported;
        in.page = page;
        in.manualStep = manual;
        in.queueMode = mode;
        in.gameEndRecorded = ended;
        return in;
    };
    // Takes pointers to the flags that should be on and leaves the rest off. Since a row compares
    // the whole record, it also fails when a part it does not name is shown.
    auto parts = [](std::initializer_list<bool ShownParts::*> on) {
        ShownParts s;
        for (auto m : on) s.*m = true;
        return s;
    };
    using S = ShownParts;
    // The unsupported flag has three states. Unset holds back the lobby but not home; true hides
    // lobby, home and profile; settings and the summary ignore it. A step chosen by hand replaces
    // the phase's own: in phase Lobby with build chosen, only build shows. Either way to the
    // summary needs a recorded game end and falls back to the game part without it. The page adds
    // its part beside the step's, so InProgress on the settings page shows both.
    const Case cases[] = {
        {"client off", input(false, "Lobby", false), parts({})},
        {"client off, settings", input(false, "None", {}, Page::settings), parts({&S::settings})},
        {"lobby", input(true, "Matchmaking", false), parts({&S::lobby})},
        {"lobby, flag not set yet", input(true, "Lobby", {}), parts({})},
        {"lobby, unsupported", input(true, "Lobby", true), parts({})},
        {"draft", input(true, "ChampSelect", false, Page::live, {}, "CLASSIC"), parts({&S::draft})},
        {"draft in aram has the build page too", input(true, "ChampSelect", false, Page::live, {}, "aram"),
         parts({&S::draft, &S::build})},
        {"build by hand", input(true, "Lobby", false, Page::live, Step::build), parts({&S::build})},
        {"game", input(true, "InProgress", false), parts({&S::game})},
        {"summary before the game end", input(true, "EndOfGame", false), parts({&S::game})},
        {"summary", input(true, "EndOfGame", false, Page::live, {}, "", true), parts({&S::summary})},
        {"summary of a mode without advice", input(true, "EndOfGame", true, Page::live, {}, "", true),
         parts({&S::summary})},
        {"summary, flag not set", input(true, "EndOfGame", {}, Page::live, {}, "", true), parts({&S::summary})},
        {"summary by hand after the client quit", input(false, "None", {}, Page::live, Step::summary, "", true),
         parts({&S::summary})},
        {"summary by hand without a game end", input(true, "None", false, Page::live, Step::summary),
         parts({&S::game})},
        {"home", input(true, "None", false), parts({&S::home})},
        {"home, flag not set", input(true, "None", {}), parts({&S::home})},
        {"home, unsupported", input(true, "None", true), parts({})},
        {"no home with a step by hand", input(true, "None", false, Page::live, Step::lobby), parts({&S::lobby})},
        {"page and step together", input(true, "InProgress", false, Page::settings),
         parts({&S::game, &S::settings})},
        {"profile", input(true, "None", {}, Page::profile), parts({&S::home, &S::profile})},
        {"profile, unsupported", input(true, "Lobby", true, Page::profile), parts({})},
        {"champions", input(false, "None", {}, Page::champions), parts({&S::champions})},
        {"coach", input(true, "Lobby", false, Page::coach), parts({&S::lobby, &S::coach})},
        {"settings, unsupported", input(true, "Lobby", true, Page::settings), parts({&S::settings})},
    };
    for (const auto& c : cases) {
        const auto got = shownParts(c.in);
        EXPECT_EQ(got, c.want) << c.name;
    }
}

// Fills the same maps in opposite orders. The bytes must not depend on that order, since the line
// filter would otherwise send a state that has not changed.
TEST(Snapshot, TwoFillOrdersGiveTheSameBytes) {
    ViewState a;
    a.shell = frame();
    a.build.emplace();
    a.build->numbers["runes"] = {"52.1%", "positive", "1,234 games"};
    a.build->numbers["boots"] = {"50.0%", "neutral", "99 games"};
    a.build->abilities["W"] = {"Fox-Fire", "w", {}, {}, {}};
    a.build->abilities["Q"] = {"Orb", "q", {}, {}, {}};

    ViewState b;
    b.build.emplace();
    b.build->abilities["Q"] = {"Orb", "q", {}, {}, {}};
    b.build->abilities["W"] = {"Fox-Fire", "w", {}, {}, {}};
    b.build->numbers["boots"] = {"50.0%", "neutral", "99 games"};
    b.build->numbers["runes"] = {"52.1%", "positive", "1,234 games"};
    b.shell = frame();

    EXPECT_EQ(a, b);
    EXPECT_EQ(encodeSnapshotLine(a), encodeSnapshotLine(b));
    const auto line = encodeSnapshotLine(a);
    // Q stands before W although W was put in first, and the three empty members of each ability
    // leave no key.
    EXPECT_NE(line.find(R"j("abilities":{"Q":{"name":"Orb","text":"q"},"W":{"name":"Fox-Fire","text":"w"}})j"),
              std::string::npos);
    EXPECT_NE(line.find(R"j("numbers":{"boots":{)j"), std::string::npos);
    // A snapshot takes exactly one line, so a raw line break inside it would split the message.
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST(Snapshot, NonFiniteNumberNeverDropsTheSnapshot) {
    // Only this test writes non-finite numbers, so the process's one log line comes here.
    test::LogCapture log;
    ViewState v;
    v.shell = frame();
    v.build.emplace();
    // JSON can write neither NaN nor infinity. Each becomes 0 in its place, and the rest of the
    // line stays whole.
    v.build->damage = view::Damage{"Mixed damage", {{"magic", "Magic", std::nan("")},
                                                         {"physical", "Physical", std::numeric_limits<double>::infinity()}}};
    v.build->header.emplace();
    v.build->header->stats = {{"52.1%", "Win rate", "positive", -std::numeric_limits<double>::infinity()}};
    const auto line = encodeSnapshotLine(v);
    EXPECT_NE(line.find(R"j("damage":{"label":"Mixed damage","parts":[{"key":"magic","share":0,"title":"Magic"},)j"
                        R"j({"key":"physical","share":0,"title":"Physical"}]})j"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find(R"j("stats":[{"bar":0,"label":"Win rate","tone":"positive","value":"52.1%"}])j"),
              std::string::npos);
    // Three such numbers were written, yet the log holds a single line.
    EXPECT_EQ(log.count("json: a non-finite number was written as 0"), 1);

    // Ordinary shares come through unchanged, even though the header's bar is still infinite in
    // this state.
    v.build->damage->parts[0].share = 0.25;
    v.build->damage->parts[1].share = 0.75;
    EXPECT_NE(encodeSnapshotLine(v).find(R"j("share":0.25)j"), std::string::npos);
}

TEST(Snapshot, LineFilterSendsOnlyChanges) {
    SnapshotLineFilter filter;
    ViewState v;
    v.shell = frame();
    // With no line before it, the first state always gives one.
    const auto first = filter.next(v);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, encodeSnapshotLine(v));
    EXPECT_FALSE(filter.next(v));

    v.shell.status = "Lobby";
    const auto changed = filter.next(v);
    ASSERT_TRUE(changed);
    EXPECT_NE(changed->find(R"j("status":"Lobby")j"), std::string::npos);
    EXPECT_FALSE(filter.next(v));
    // The silent call in between leaves the stored line as it was.
    EXPECT_EQ(filter.last(), changed);

    // Only the line just before counts, not every line ever sent: going back from "Lobby" to
    // "Idle" is a change and gives the first line again.
    v.shell.status = "Idle";
    EXPECT_EQ(filter.next(v), first);
}

TEST(Snapshot, LineFilterLinesAreWholeWhateverTheLastLineWas) {
    // Each line is made in a buffer sized by the one before: a much longer line, a shorter
    // one and an equal one after it.
    SnapshotLineFilter filter;
    ViewState v;
    v.shell = frame();
    for (const std::size_t length : {1u, 20000u, 3u, 3u, 70000u, 0u}) {
        // Copied before next() replaces it. The empty string stands for "no line yet" and cannot
        // equal a real line.
        const std::string before = filter.last().value_or(std::string());
        v.shell.status = std::string(length, 'x');
        // Encoded apart from the filter, so leftovers from a longer line or a cut at the old size
        // would show as a difference.
        const std::string expected = encodeSnapshotLine(v);
        const auto line = filter.next(v);
        // Among these lengths only the second 3 repeats the line before it, so that is the one
        // round that must give nothing.
        if (expected == before) {
            EXPECT_FALSE(line) << length;
        } else {
            ASSERT_TRUE(line) << length;
            EXPECT_EQ(*line, expected) << length;
        }
        EXPECT_EQ(filter.last(), expected) << length;
    }
}

}  // namespace
}  // namespace tovlin::view
