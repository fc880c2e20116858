// The coach page of the coach preview scene: the overview card's states, the two widths
// about the column switch, the in-game note, open pattern rows, the focus card's challenge,
// the earlier advice's popover and the ask box's exchanges. A state the scene does not reach
// on its own is drawn from the scene's own page with that part changed.
#include "scene_shots.h"

#include "model/client_connection.h"
#include "model/coach.h"
#include "model/coach_pattern_key.h"
#include "model/gameflow.h"
#include "settings/app_settings.h"
#include "support/coro_test.h"
#include "model/tovlin_model.h"
#include "shell/builders/snapshot_assembly.h"
#include "ui/snapshot_host.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace tovlin::app {
namespace {

using preview::Scene;
using Page = view::CoachPage;

// Builds the block shown when a download has ended. An empty `text` leaves only the button and an
// empty `button` only the text; the card states below use both of these forms.
Page::FetchEnd fetchEnd(std::optional<std::string> text, bool alert, std::optional<std::string> button) {
    Page::FetchEnd end;
    end.text = std::move(text);
    end.alert = alert;
    end.button = std::move(button);
    return end;
}

// Nothing is computed here: `left` comes ready worded, so each caller has to keep it in step with
// the numbers, as 4 of 10 with "games to go: 6".
Page::Needs needs(std::string text, std::int64_t kept, std::int64_t of, std::string left) {
    Page::Needs n;
    n.text = std::move(text);
    n.kept = kept;
    n.of = of;
    n.left = std::move(left);
    return n;
}

// Loads the coach scene once through `scene()`, then draws variants of its page through
// `changed()`. `item()` looks into the window that `scene()` has loaded, so a test calls `scene()`
// first.
class CoachScenes : public Scenes {
protected:
    // The placeholders and the spinner stand still.
    ReducedMotion m_still;

    // The condition handed to `shoot` with the coach scene: the client's gameflow phase is "None",
    // so no lobby, champion select or game is under way.
    static bool clientIn(const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("None"); }

    // The coach scene at `size` once the page has opened the coach and its question has its
    // answer, then changed by `arrange`.
    QImage scene(QSize size, const std::function<void(model::TovlinModel&)>& arrange = {}) {
        // `arrange` is captured by value, so the callback holds its own copy and does not depend
        // on the caller's temporary.
        return shoot(Scene::coach, clientIn, size, [this, arrange](model::TovlinModel& m) {
            m.start();
            // Waits for an overview and for a question that is no longer pending. The list of asks
            // is tested for being empty as well, because `asking()` is also false when there is no
            // question yet. The 400 rounds bound the wait, so a scene that never gets there fails
            // instead of hanging.
            for (int i = 0; i < 400 && (m.coach().overviews().empty() || m.coach().asks().empty() || asking(m)); ++i) {
                // The connection ticks on rounds 0, 10, 20 and so on, which is every 500 ms of the
                // test clock.
                if (i % 10 == 0) (void)test::runTask(m.connection().tick());
                m.coach().follow(true);
                QTest::qWait(10);
                // Two clocks move in each round: about 10 ms of real time, in which Qt's events
                // run, and 50 ms of the test clock. All 400 rounds come to 20 s of test time in a
                // little over 4 s of waiting.
                clock.advance(std::chrono::milliseconds(50));
            }
            // The loop can also end by running out of rounds, so the overview's arrival is checked
            // here, before `arrange` works on it.
            EXPECT_FALSE(m.coach().overviews().empty());
            if (arrange) arrange(m);
        });
    }
    // A question is pending while it has neither an answer nor a failure. A failed one therefore
    // counts as finished and ends the wait in `scene()` too.
    static bool asking(const model::TovlinModel& m) {
        const std::vector<model::CoachAsk> asks = m.coach().shownCoachAsks();
        return std::any_of(asks.begin(), asks.end(), [](const model::CoachAsk& a) { return !a.answer && !a.failure; });
    }
    // The scene's page changed by `change`, drawn until nothing moves.
    QImage changed(const std::function<void(Page&)>& change, const std::function<void()>& after = {}) {
        // The page is built anew from the model on every call and only this copy is changed.
        // Variants therefore never add up, and a test can draw several from one scene in any
        // order.
        view::ViewState state = shell::viewState(*run.services.model);
        EXPECT_TRUE(state.coach.has_value());
        if (!state.coach) return {};
        change(*state.coach);
        host->apply(state);
        // `after` runs once the changed page is applied, so it can find and set items that exist
        // only with that page.
        if (after) after();
        // The grab gets the changed state to apply, not the model's own page, which would undo the
        // change in the picture.
        return grabAtRest(*loaded.window, [&] { host->apply(state); }, std::chrono::seconds(8));
    }
    // Finds an item of the loaded window by its object name. The result can be null, so tests
    // check it before they use it.
    QQuickItem* item(const char* name) {
        return findNamed(loaded.window ? loaded.window->contentItem() : nullptr, QString::fromLatin1(name));
    }

    // The window's size, not the page's: less the rail's 64 the page is 1216 wide, which is above
    // the switch at 1100 and gives two columns.
    const QSize size{1280, 900};
};

TEST_F(CoachScenes, TheScenesPage) {
    check(QStringLiteral("coach-scene"), scene(size), size);
}

// One column on a page 1099 wide, two from 1100 (the rail takes 64 of the window).
TEST_F(CoachScenes, ColumnsBelowAndAtElevenHundred) {
    for (const int page : {1099, 1100}) {
        SCOPED_TRACE(page);
        // The page's width is what is tested, so the rail is added back: the windows are 1163 and
        // 1164 wide.
        const QSize window(page + 64, 900);
        const QImage picture = scene(window);
        EXPECT_TRUE(item(page >= 1100 ? "coachWide" : "coachNarrow"));
        check(QStringLiteral("coach-%1").arg(page), picture, window);
        // Ends this width's scene before the next one is loaded. GoogleTest calls `TearDown` again
        // after the test, so it has to bear a second call.
        TearDown();
    }
}

// Below 1100 wide the window drops the rail: the page leads with the compact status row
// (the picker, the window's count, the next-overview chip under them).
TEST_F(CoachScenes, WithoutTheRailTheCompactStatusRow) {
    const QSize narrow(900, 900);
    const QImage picture = scene(narrow);
    QQuickItem* status = item("coachStatus");
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->isVisible());
    check(QStringLiteral("coach-railless"), picture, narrow);
}

// Each body of the overview card, drawn from the scene's page with the card's part changed.
TEST_F(CoachScenes, OverviewCardStates) {
    // Replaces the whole overview, which drops the scene's numbers, words and patterns at once.
    // States that use it call it first, since anything set on the card before it would be lost.
    const auto noOverview = [](Page& p) {
        Page::Overview bare;
        bare.title = "Overview";
        bare.sub = "· ADC";
        *p.overview = bare;
        p.focus->challenge.reset();
    };
    // `name` labels a failure and completes the reference picture's name, so renaming a state also
    // changes which picture it is compared with.
    struct State {
        const char* name;
        std::function<void(Page&)> change;
    };
    const std::vector<State> states{
        {"fetching", [](Page& p) {
             // Laid over the scene's overview without `noOverview`, so the download shows on a
             // card that already has its content. `count` is ready text and has to agree with
             // `done` and `total`.
             Page::Fetching f;
             f.title = "Downloading games from the client…";
             f.count = "6/14";
             f.done = 6;
             f.total = 14;
             f.readOnly = "Read only: the same requests as opening a game.";
             f.stop = "Stop";
             p.overview->fetching = f;
         }},
        {"rift-only", [&](Page& p) {
             noOverview(p);
             p.overview->riftOnly = "ARAM and Arena games don't count: they have no lanes. The per-game AI analysis still works there.";
             p.overview->riftOnlyEmpty = "The overview uses counting Summoner's Rift games: normal, ranked and Clash.";
         }},
        {"paused", [&](Page& p) {
             // Nothing counted and no overview: no ask box either.
             noOverview(p);
             p.overview->paused = "The coach pauses in champion select, then loads your games by itself.";
             p.ask.reset();
         }},
        {"needs-partial", [&](Page& p) {
             noOverview(p);
             // A partial failure: of 7 games 4 arrived and 3 did not, so the text is an alert and
             // offers Retry. The needs block under it counts the 4.
             p.overview->fetchEnd = fetchEnd("3 games' details didn't come from the client. The other 4 are here.", true, "Retry");
             p.overview->needs = needs("The first overview needs 10 counting games in this position; you have 4.", 4, 10, "games to go: 6");
         }},
        {"needs-older-not", [&](Page& p) {
             noOverview(p);
             // Not an alert and without a button: the client has no older games to give, so
             // another try would bring nothing. 7 of 10 leaves 3 to go.
             p.overview->fetchEnd = fetchEnd("The client gave your last 20 games: 7 of them count in this position. The client doesn't give older ones; every new game comes in on its own.", false, std::nullopt);
             p.overview->needs = needs("The first overview needs 10 counting games in this position; you have 7.", 7, 10, "games to go: 3");
         }},
        {"needs-stopped", [&](Page& p) {
             noOverview(p);
             // Only the button, without a text. The kept games exceed the need, 12 of 10, which
             // draws the progress past its end while the games to go stay at 0.
             p.overview->fetchEnd = fetchEnd(std::nullopt, false, std::string("Download games from the client"));
             p.overview->needs = needs("The first overview needs 10 counting games in this position; you have 12.", 12, 10, "games to go: 0");
         }},
        {"needs-client", [&](Page& p) {
             noOverview(p);
             p.overview->needsClient = "The overview needs your games' details, and the League client has them. Start the client and Tovlin downloads them.";
             p.overview->readOnly = "Read only: the same requests as opening a game.";
         }},
        {"words-writing", [](Page& p) {
             // A fresh `Words` drops the scene's finished wording, so only the progress line and
             // Stop are left of it.
             p.overview->words = Page::Words{};
             p.overview->words->working = true;
             p.overview->words->line = "Writing the overview… (may take half a minute)";
             p.overview->words->stop = "Stop";
             p.overview->writes = false;
         }},
        {"words-failed", [](Page& p) {
             // Here the scene's `Words` is kept and only the note, its tone and Retry are set,
             // because the earlier wording has to stay readable under the failure.
             p.overview->words->note = "The words didn't update: Claude Code stopped. The earlier ones stay.";
             p.overview->words->alert = true;
             p.overview->words->retry = "Retry";
         }},
        {"words-write", [](Page& p) {
             p.overview->words = Page::Words{};
             p.overview->words->line = "The numbers are ready. Claude words them on a click.";
             p.overview->words->write = "Word the overview with Claude";
             p.overview->words->sends = "Goes to Claude through your Claude Code: the overview's numbers and champion names. No frames, no player names.";
             // The source line belongs to a finished wording, so it goes when there is none. The
             // two notes after it are drawn here together with the overview's numbers, unlike in
             // "rift-only".
             p.overview->source.reset();
             p.overview->clientOff = "The client isn't running: new games come in when it starts. The overview uses your kept games.";
             p.overview->riftOnly = "ARAM and Arena games don't count: they have no lanes. The per-game AI analysis still works there.";
         }},
        {"words-stopped", [](Page& p) {
             p.overview->words->note = "Stopped: the earlier words stay.";
             // The same layout as "words-failed" in a calm tone: the player stopped it, so it is
             // no alert.
             p.overview->words->alert = false;
             p.overview->words->retry = "Retry";
         }},
        {"words-off", [](Page& p) {
             p.overview->words = Page::Words{};
             p.overview->words->line = "The AI analysis is off (Settings). The patterns' numbers are still here.";
             p.overview->source.reset();
             // The ask box says the same and takes no question.
             p.ask->open = false;
             p.ask->note = "The AI analysis is off (Settings). The patterns' numbers are still here.";
             p.ask->quiet.reset();
             p.ask->chips.clear();
         }},
    };
    (void)scene(size);
    // One loaded scene serves all the states, since `changed()` starts from the model's page each
    // time.
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        check(QStringLiteral("coach-card-%1").arg(QString::fromLatin1(state.name)), changed(state.change), size);
    }
}

TEST_F(CoachScenes, InGameOnlyTheNote) {
    (void)scene(size);
    // The whole page is replaced, so every other part is empty and the in-game note stands alone.
    const QImage picture = changed([](Page& p) {
        Page only;
        only.inGame = "The coach shows nothing in game. More after the game.";
        p = only;
    });
    EXPECT_TRUE(item("inGameCard"));
    // The card may be missing or merely hidden; either passes.
    EXPECT_FALSE(item("overviewCard") && item("overviewCard")->isVisible());
    check(QStringLiteral("coach-in-game"), picture, size);
}

// The gank, CS-drop and matchup rows opened through the host, each with its games and what
// made each count (the opponent, the early gank, the CS a minute, the gold at 15:00); the few
// row under them does not open.
TEST_F(CoachScenes, OpenPatternRows) {
    (void)scene(size);
    // Read before any row is opened. It supplies the row keys and outlives the loop, which keeps
    // the iterators into it valid.
    const view::ViewState state = shell::viewState(*run.services.model);
    // `sign` picks the row, `name` goes into the picture's name, and `event` is the text that each
    // of the row's games has to contain.
    const struct {
        const char* sign;
        const char* name;
        const char* event;
    } opened[] = {{"alert", "ganked", "gank: "}, {"drop", "drop", " CS/min"}, {"matchup", "matchup", "gold difference at 15:00: "}};
    for (const auto& o : opened) {
        SCOPED_TRACE(o.name);
        const auto& rows = state.coach->overview->patterns;
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const Page::Pattern& p) { return p.sign == o.sign; });
        ASSERT_NE(row, rows.end());
        // An empty answer from `command` means the host accepted it; a refusal comes back as text.
        EXPECT_EQ(host->command(QStringLiteral("coachPattern"), {{QStringLiteral("key"), QString::fromStdString(row->key)}}), QString());
        // `state` is a snapshot and does not see the opening, so the page is read again and the
        // row is found by its key rather than its place.
        const view::ViewState now = shell::viewState(*run.services.model);
        const auto& shown = now.coach->overview->patterns;
        const auto open = std::find_if(shown.begin(), shown.end(), [&](const Page::Pattern& p) { return p.key == row->key; });
        ASSERT_NE(open, shown.end());
        ASSERT_FALSE(open->games.empty());
        for (const Page::Game& g : open->games) {
            EXPECT_NE(g.head.find(" · vs "), std::string::npos) << g.head;
            ASSERT_TRUE(g.event) << g.head;
            EXPECT_NE(g.event->find(o.event), std::string::npos) << *g.event;
        }
        check(QStringLiteral("coach-open-%1").arg(QString::fromLatin1(o.name)), changed([](Page&) {}), size);
    }
    const auto& rows = state.coach->overview->patterns;
    const auto few = std::find_if(rows.begin(), rows.end(), [](const Page::Pattern& p) { return p.few.has_value(); });
    ASSERT_NE(few, rows.end());
    // The opposite check: a non-empty answer, so the host refuses to open a row that has too few
    // games.
    EXPECT_NE(host->command(QStringLiteral("coachPattern"), {{QStringLiteral("key"), QString::fromStdString(few->key)}}), QString());
}

// Below 600 the open row's games drop their dates and put the event on a second line.
TEST_F(CoachScenes, OpenRowOnANarrowPage) {
    // At this width the window has no rail, so the page is the full 560 wide.
    const QSize narrow(560, 900);
    (void)scene(narrow, [](model::TovlinModel& m) {
        // Opens the row in the model itself, not through the host. `toggleOpen` flips the state,
        // so a second call with the same key would close the row again.
        for (const coach::Pattern& p : m.coach().overviews().front().patterns)
            if (p.kind == coach::Pattern::Kind::earlyGanked) m.coach().toggleOpen(model::coachPatternKey(p));
    });
    QQuickItem* games = item("patternGames");
    ASSERT_TRUE(games && games->isVisible());
    check(QStringLiteral("coach-open-narrow"), still(), narrow);
}

// In Hungarian under the second look: the open gank row and the side column.
TEST_F(CoachScenes, HungarianUnderTheSecondLook) {
    // Less the rail the page is 1302 wide, so the side column stands beside the patterns.
    const QSize wide(1366, 768);
    (void)scene(wide, [](model::TovlinModel& m) {
        // Language and look change only after the overview has arrived, because `arrange` runs at
        // the end of the wait.
        m.settings().setLang(Lang::hu);
        m.settings().setSkin(settings::Skin::b);
        for (const coach::Pattern& p : m.coach().overviews().front().patterns)
            if (p.kind == coach::Pattern::Kind::earlyGanked) m.coach().toggleOpen(model::coachPatternKey(p));
    });
    check(QStringLiteral("coach-hu-open-ganked"), still(), wide);
}

// The challenge suggested (the scene), running, and none.
TEST_F(CoachScenes, FocusCardChallenge) {
    (void)scene(size);
    check(QStringLiteral("coach-focus-suggested"), changed([](Page&) {}), size);
    check(QStringLiteral("coach-focus-running"), changed([](Page& p) {
              view::ChallengeCard card;
              card.headline = "Survival · at least 54";
              // One dot a game: two on target, one missed and two not played yet, which is what
              // "3/5 games · 2 on target" has to say.
              card.dots = {true, false, true, std::nullopt, std::nullopt};
              card.progress = "3/5 games · 2 on target";
              card.stop = "Stop";
              p.focus->challenge = card;
          }), size);
    check(QStringLiteral("coach-focus-none"), changed([](Page& p) { p.focus->challenge.reset(); }), size);
}

// Twelve earlier overviews: three in the card, all twelve in the popover.
TEST_F(CoachScenes, EarlierAdvicePopover) {
    (void)scene(size);
    const QImage picture = changed(
        [](Page& p) {
            p.memory->rows.clear();
            // The rows run from Nov 28 down to Nov 6 in steps of two days. The remainders mix the
            // cases: even rows are Survival with a before and after, odd ones Farming with a dash,
            // and rows 0, 3, 6 and 9 are done.
            for (int i = 0; i < 12; ++i)
                {
                    Page::Memory::Row row;
                    row.day = "Nov " + std::to_string(28 - 2 * i);
                    row.focus = i % 2 ? "Farming" : "Survival";
                    row.outcome = i % 3 ? "not started" : "Done: 3 of 5";
                    row.change = Page::Change{"Early deaths to ganks", "9/14", i % 2 ? "–" : "8/15"};
                    p.memory->rows.push_back(row);
                }
            // Ready text again: its number has to match the rows made above.
            p.memory->all = "All (12) ›";
        },
        [&] {
            QQuickItem* page = item("coachPage");
            ASSERT_TRUE(page);
            // Opens the popover by the page's own property instead of a click. The `ASSERT` before
            // it leaves only this lambda, so the picture is still taken.
            page->setProperty("allMemory", true);
        });
    check(QStringLiteral("coach-memory-popover"), picture, size);
}

// Before any question of the position: the example questions under the field.
TEST_F(CoachScenes, AskBoxExamples) {
    (void)scene(size);
    const QImage picture = changed([](Page& p) {
        // The scene comes with an answered question, which has to go before the examples make
        // sense.
        p.ask->exchanges.clear();
        p.ask->placeholder = "Ask about your games…";
        p.ask->chips = {"Why do I lose against Caitlyn?", "What changed in my last 10 games?",
                        "Which of my champions dies early most often?"};
    });
    QQuickItem* chips = item("askChips");
    ASSERT_TRUE(chips && chips->isVisible());
    check(QStringLiteral("coach-ask-examples"), picture, size);
}

// In champion select with games counted: the field waits and says why, and nothing can be
// written meanwhile.
TEST_F(CoachScenes, AskBoxPaused) {
    (void)scene(size);
    const QImage picture = changed([](Page& p) {
        // The field stays on the page but is disabled, and `quiet` gives the reason in place of
        // the note and the example questions.
        p.ask->open = false;
        p.ask->quiet = "Questions pause in champion select and in game.";
        p.ask->note.reset();
        p.ask->chips.clear();
        p.overview->writes = false;
    });
    QQuickItem* field = item("askField");
    ASSERT_TRUE(field);
    EXPECT_FALSE(field->isEnabled());
    QQuickItem* quiet = item("askQuiet");
    ASSERT_TRUE(quiet);
    EXPECT_TRUE(quiet->isVisible());
    check(QStringLiteral("coach-ask-paused"), picture, size);
}

// The scene's question answered, then failed, then waiting.
TEST_F(CoachScenes, AskBoxExchanges) {
    (void)scene(size);
    check(QStringLiteral("coach-ask-answered"), changed([](Page&) {}), size);
    check(QStringLiteral("coach-ask-failed"), changed([](Page& p) {
              // `front()` needs at least one exchange; the scene waits for its question before it
              // returns.
              Page::Ask::Exchange& e = p.ask->exchanges.front();
              e.answer.reset();
              e.source.reset();
              e.usage.reset();
              // The escape is a no-break space, which keeps the two words around it on one line.
              e.failure = "The answer didn't come: Claude\u00A0Code stopped after 300 s";
              e.retry = "Retry";
          }), size);
    check(QStringLiteral("coach-ask-pending"), changed([](Page& p) {
              Page::Ask::Exchange& e = p.ask->exchanges.front();
              // Starts from the answered exchange again, not the failed one. With neither an
              // answer nor a failure it is pending, the same condition that `asking()` tests.
              e.answer.reset();
              e.source.reset();
              e.usage.reset();
              e.working = "Claude is answering… (may take half a minute)";
              e.stop = "Stop";
              // The placeholder and the send button go too, so no second question is offered while
              // this one waits.
              p.ask->placeholder.reset();
              p.ask->send.reset();
              p.ask->quiet.reset();
              p.ask->chips.clear();
          }), size);
}

}  // namespace
}  // namespace tovlin::app
