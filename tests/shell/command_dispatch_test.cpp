/*
 * Runs shell commands against a test model and checks whether each is carried out or refused with
 * an exact text. The bulk is a table: cases() builds rows of setup, command, expected refusal and
 * follow-up check, and one test gives every row its own rig, calls Dispatch::execute and compares
 * the optional refusal it returns. That test also collects the variant index of each command, so a
 * command type without a row fails it. The remaining tests cover what single rows cannot show:
 * change signals after refusals, the screen capture permission, the notices link, and the output
 * lines and input time of Dispatch::run.
 */
#include "shell/commands/command_dispatch.h"

#include "model/champ_select_seam.h"
#include "model/champion_page_seam.h"
#include "model/client_connection_seam.h"
#include "model/coach.h"
#include "model/gameflow_seam.h"
#include "model/lobby_plan.h"
#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/model_rig.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/player_lookup_seam.h"
#include "model/static_data_seam.h"
#include "model/stored_games_seam.h"
#include "settings/app_settings.h"
#include "shell/commands/outbound_lines.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace tovlin::shell {
namespace {

using tovlin::test::q;

namespace c = commands;
using model::TovlinModel;
namespace phases = model::phases;

using Setup = std::function<void(model::test::ModelRig&, TovlinModel&)>;
using Check = std::function<void(model::test::ModelRig&, TovlinModel&)>;

// One row of the table. The members are filled by position in the add lambda of cases(), so their
// order here matters; a new member belongs at the end with a default value, as client has.
struct CommandDispatchCase {
    const char* what;
    Command command;
    Setup given;
    std::optional<QString> refusal;  // none: carried out
    // Runs after the command and only when no refusal came back, so a check written for a refused
    // row would not be reached.
    Check then;
    bool client = false;  // the row talks to the League client stand-in
};

// Uses the public navigation call, whereas inPhase writes the model's phase through a test seam,
// without any client event behind it.
void onPage(TovlinModel& m, view::Page page) { m.navigation().showPage(page); }
void inPhase(TovlinModel& m, const QString& phase) { model::test::phaseOf(m).set(phase); }
// Gives the model a named profile and opens the profile page. The match filter commands need both:
// the row "matchQueue without a profile" opens the same page and is still refused.
void withProfile(TovlinModel& m) {
    client::Profile p;
    p.name = q("Tester#EUW");
    model::test::profileOf(m).set(p);
    m.navigation().showPage(view::Page::profile);
}
// Champion select in a match known to be supported. Setting the phase alone is not enough, because
// a match whose support is still unknown does not offer the draft commands; see the row
// "draftSearch while support is unknown".
void inDraft(TovlinModel& m) {
    model::test::phaseOf(m).set(phases::champSelect);
    model::test::editMatch(m).unsupported.set(false);
}
// The client in the lobby of a supported queue; with `slots`, a Swiftplay lobby with two slots.
void inSwiftplayLobby(TovlinModel& m, bool slots) {
    model::test::runningOf(m).set(true);
    model::test::phaseOf(m).set(phases::lobby);
    model::test::editMatch(m).unsupported.set(false);
    model::test::editMatch(m).queueMode.set(q("swiftplay"));
    // Leaves here with the queue mode set but no slots. The row that passes false expects a
    // refusal, which shows that the mode alone does not count as a Swiftplay lobby for the swift
    // settings.
    if (!slots) return;
    client::Lobby::Slot mid;
    mid.championId = 103;
    mid.positionPreference = q("MIDDLE");
    // This slot gets a position but no champion id, so the lobby holds one slot with a chosen
    // champion and one that keeps the default id.
    client::Lobby::Slot support;
    support.positionPreference = q("UTILITY");
    model::test::editMatch(m).slots.set({mid, support});
}
// Ahri (103) in the game data.
void withAhri(TovlinModel& m) {
    // Starts from a copy of the current game data, adds the one champion and hands the model the
    // new object, so whatever the rig had already loaded stays available.
    auto data = std::make_shared<gamedata::GameData>(m.gameData());
    gamedata::GameData::Champion ahri;
    // The three names are equal, so a lookup finds the champion whichever of them it uses.
    ahri.alias = ahri.name = ahri.english = q("Ahri");
    data->champions[103] = ahri;
    model::test::setGameData(m, data);
}
// A build marked as the client's own, with everything else at its defaults. The optItems rows need
// no more than this flag.
league::Build riotBuild() {
    league::Build b;
    b.fromRiot = true;
    return b;
}

// For rows that run against the model exactly as the rig builds it. Many refusals below rely on
// that starting state: no profile, no game phase of interest and a page other than the one the
// command belongs to.
const Setup nothing = [](model::test::ModelRig&, TovlinModel&) {};
// The default check. Such a row still asserts the outcome of the command, through the refusal
// comparison in the test, but looks at no effect on the model.
const Check unchecked = [](model::test::ModelRig&, TovlinModel&) {};

// Every command of the vocabulary at least once: its effect when the state offers it, else its
// exact refusal text.
std::vector<CommandDispatchCase> cases() {
    using view::Page;
    using view::Step;
    // Rows are built anew on each call, and every setup receives its rig and model as arguments,
    // so the table itself holds no model state.
    std::vector<CommandDispatchCase> t;
    auto add = [&t](const char* what, Command command, Setup given, std::optional<QString> refusal,
                    Check then = unchecked) {
        t.push_back(CommandDispatchCase{what, std::move(command), std::move(given), std::move(refusal), std::move(then)});
    };

    // Navigation and steps.
    add("navigate to settings refreshes the stored figures and clears eraseFailed", c::Navigate{Page::settings},
        [](auto&, TovlinModel& m) {
            m.navigation().showPage(Page::settings);
            // Planted so that the check below has something to see: eraseFailed must have been
            // cleared by the navigation, not merely have been false from the start.
            model::test::StoredGamesSeam::eraseFailed(m.storedGames()).set(true);
        },
        std::nullopt, [](auto&, TovlinModel& m) {
            EXPECT_EQ(m.navigation().page(), Page::settings);
            EXPECT_FALSE(m.storedGames().eraseFailed());
            // ASSERT rather than EXPECT, because the next two lines dereference the optional. It
            // returns from this check only; the table loop goes on with the next row.
            ASSERT_TRUE(m.storedGames().size());
            EXPECT_EQ(m.storedGames().size()->games, 0);
            // With no games stored the byte count must still be above zero, so the size cannot be
            // worked out from the number of games.
            EXPECT_GT(m.storedGames().size()->bytes, 0);
        });
    add("navigate to the profile", c::Navigate{Page::profile}, nothing, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.navigation().page(), Page::profile); });
    add("navigate to champions", c::Navigate{Page::champions}, nothing, std::nullopt);
    // Manual step game, phase lobby, command lobby: choosing the step the phase would show anyway
    // clears the manual choice instead of storing lobby. The steps then move on with the phase
    // again.
    add("step to the phase's own step follows the phase again", c::Step{Step::lobby},
        [](auto&, TovlinModel& m) {
            inPhase(m, phases::lobby);
            m.navigation().setManualStep(Step::game);
        },
        std::nullopt, [](auto&, TovlinModel& m) { EXPECT_EQ(m.navigation().manualStep(), std::nullopt); });
    // The counterpart of the row above: game differs from the lobby phase's own step, so it is
    // stored as the manual step.
    add("step to another available step is kept", c::Step{Step::game},
        [](auto&, TovlinModel& m) { inPhase(m, phases::lobby); }, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.navigation().manualStep(), Step::game); });
    // The phase is the lobby, so there is no finished game to sum up and the step is refused
    // instead of stored.
    add("step to the summary without a game end", c::Step{Step::summary},
        [](auto&, TovlinModel& m) { inPhase(m, phases::lobby); }, q("step: not offered now"));
    // This row and the next two fix both conditions. After a game the command is refused on the
    // live page and accepted on the profile page; on the profile page without a phase it is
    // refused again.
    add("stayHere on the live page", c::StayHere{true}, [](auto&, TovlinModel& m) { inPhase(m, phases::endOfGame); },
        q("stayHere: not offered now"));
    add("stayHere elsewhere after a game", c::StayHere{true},
        [](auto&, TovlinModel& m) {
            inPhase(m, phases::endOfGame);
            onPage(m, Page::profile);
        },
        std::nullopt, [](auto&, TovlinModel& m) { EXPECT_TRUE(m.navigation().stayHere()); });
    add("stayHere elsewhere without a phase step", c::StayHere{true},
        [](auto&, TovlinModel& m) {
            inPhase(m, phases::none);
            onPage(m, Page::profile);
        },
        q("stayHere: not offered now"));
    // The flag picks the target. With true the lane goes to the lobby plan as the second one, and
    // the first lane keeps its starting value mid; with false, as in the next row, the first lane
    // itself changes.
    add("metaLane second", c::MetaLane{q("jungle"), true}, nothing, std::nullopt, [](auto&, TovlinModel& m) {
        EXPECT_EQ(m.lobbyPlan().secondMetaLane(), q("jungle"));
        EXPECT_EQ(m.gameflow().metaLane(), q("mid"));
    });
    add("metaLane first", c::MetaLane{q("top"), false}, nothing, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.gameflow().metaLane(), q("top")); });

    // Champion select.
    add("draftSearch in the draft", c::DraftSearch{true, q("ahri")}, [](auto&, TovlinModel& m) { inDraft(m); },
        std::nullopt, [](auto&, TovlinModel& m) {
            // The search text is kept per kind under a string key: true in the command writes
            // "ban". The missing "pick" entry shows that the two searches do not share their text.
            EXPECT_EQ(m.champSelect().draftSearch().at(q("ban")), q("ahri"));
            EXPECT_FALSE(m.champSelect().draftSearch().contains(q("pick")));
        });
    // Only the phase is set here, not the support flag, which is the one difference from the
    // accepted draft setup.
    add("draftSearch while support is unknown", c::DraftSearch{false, q("ahri")},
        [](auto&, TovlinModel& m) { inPhase(m, phases::champSelect); }, q("draftSearch: not offered now"));
    // The draft itself is valid here; the manual step alone causes the refusal. What is offered
    // therefore depends on the step being shown, not just on the phase.
    add("draftSearch on the build step", c::DraftSearch{false, q("ahri")},
        [](auto&, TovlinModel& m) {
            inDraft(m);
            m.navigation().setManualStep(Step::build);
        },
        q("draftSearch: not offered now"));
    // Some commands have their own reason instead of "not offered now": view names the lane's
    // list, click the turn, draftReturn the missing selection. The texts are compared exactly, so
    // changing the wording means changing the row.
    add("view", c::View{103, q("mid")}, nothing, q("view: not on the lane's list"));
    add("choose", c::Choose{q("meta")}, nothing, q("choose: not offered now"));
    // The draft is set up so that the refusal is about the turn. The setup adds no session in
    // which the player could act.
    add("click", c::Click{103, false}, [](auto&, TovlinModel& m) { inDraft(m); }, q("click: not your turn"));
    add("draftReturn", c::DraftReturn{true}, [](auto&, TovlinModel& m) { inDraft(m); },
        q("draftReturn: nothing to select"));
    add("swap", c::Swap{client::Swap::Kind::position, 1, client::Swap::Verb::request}, nothing,
        q("swap: not offered now"));
    add("pickOffered", c::PickOffered{103}, nothing, q("pickOffered: not offered now"));
    add("benchSwap", c::BenchSwap{103}, nothing, q("benchSwap: not offered now"));

    // Build loading and applying.
    add("retry", c::Retry{}, nothing, q("retry: not offered now"));
    // Nothing in the rig's starting state can be applied, so the rows without a setup here pin the
    // plain refusal and give their command types a place in the coverage count.
    add("apply", c::Apply{}, nothing, q("apply: not offered now"));
    add("applySwiftplay", c::ApplySwiftplay{}, nothing, q("applySwiftplay: not offered now"));
    add("overwrite", c::Overwrite{}, nothing, q("overwrite: not offered now"));
    add("cancelPagesFull outside champion select", c::CancelPagesFull{},
        [](auto&, TovlinModel& m) {
            inPhase(m, phases::lobby);
            // The full-pages state is what makes the command available. The phase is the lobby on
            // purpose, to show that the prompt can still be answered after champion select is
            // over.
            model::test::editMatch(m).applyState.set(model::ApplyState::of(model::ApplyState::Kind::pagesFull));
        },
        std::nullopt, [](auto&, TovlinModel& m) {
            // Cancelling moves the state on to declined. It does not reset it to empty, which is
            // why the optional can be dereferenced here.
            EXPECT_TRUE(m.current().applyState->is(model::ApplyState::Kind::declined));
        });
    add("cancelPagesFull without full pages", c::CancelPagesFull{}, nothing, q("cancelPagesFull: not offered now"));

    // Ready check.
    add("accept a failed ready check again", c::Accept{},
        [](model::test::ModelRig& rig, TovlinModel& m) {
            rig.answer("/lol-matchmaking/v1/ready-check",
                       tovlin::test::fixture(QStringLiteral("model/ready_check_inprogress.json")));
            rig.client->route("POST", "/lol-matchmaking/v1/ready-check/accept", tovlin::test::HttpAnswer::noContent());
            model::test::clientOf(m) = rig.lcuClient();
            inPhase(m, phases::readyCheck);
            // A failed attempt may be repeated. The two rows below show the states that do not
            // allow it: already accepting, and an open ready check without the matching phase.
            model::test::readyCheckOf(m).set(model::ReadyCheckState::failed);
        },
        std::nullopt, [](model::test::ModelRig& rig, TovlinModel& m) {
            // The state is accepting as soon as execute returns, without waiting for the client's
            // answer.
            EXPECT_EQ(m.gameflow().readyCheck(), model::ReadyCheckState::accepting);
            // The request goes out asynchronously, so the check keeps the event loop turning until
            // it has arrived. The comparison is with exactly 1; two requests would not satisfy it.
            EXPECT_TRUE(tovlin::test::spinUntil(
                [&] { return rig.requestsTo("/lol-matchmaking/v1/ready-check/accept") == 1; }));
        });
    t.back().client = true;
    // Refusing here keeps a second command from sending another request while the first is still
    // under way.
    add("accept while accepting", c::Accept{},
        [](auto&, TovlinModel& m) {
            inPhase(m, phases::readyCheck);
            model::test::readyCheckOf(m).set(model::ReadyCheckState::accepting);
        },
        q("accept: no ready check to accept"));
    // The ready check state says open, but the phase was not set. The state alone does not make
    // the command available; the phase must agree.
    add("accept outside the ready check", c::Accept{},
        [](auto&, TovlinModel& m) { model::test::readyCheckOf(m).set(model::ReadyCheckState::open); },
        q("accept: no ready check to accept"));

    // Game, summary and home.
    add("honor", c::Honor{0}, nothing, q("honor: not offered now"));
    add("reconnect", c::Reconnect{}, nothing, q("reconnect: not offered now"));
    add("backToLobby", c::BackToLobby{}, nothing, q("backToLobby: not offered now"));
    add("summaryDetails", c::SummaryDetails{}, nothing, q("summaryDetails: not offered now"));
    add("openCoachNew", c::OpenCoachNew{}, nothing, q("openCoachNew: not offered now"));
    add("breakHide", c::BreakHide{}, nothing, q("breakHide: not offered now"));
    add("homeMatch", c::HomeMatch{1}, nothing, q("homeMatch: not offered now"));

    // Settings page: the boolean settings, checked in order.
    add("setting with an unknown key", c::Setting{q("qaMode"), true}, nothing, q("setting: unknown key"));
    // The native parts are checked before the key's own conditions. The refusal names the key, so
    // one text pattern covers every key of this kind.
    add("setting a card key without native parts", c::Setting{q("cardTimers"), false},
        [](auto&, TovlinModel& m) { m.setNativeParts(false); }, q("setting: cardTimers is Mac only"));
    // Here the native parts are not switched off, so the next condition decides: with the in-game
    // mode off, the single cards cannot be switched.
    add("setting a card key with the cards off", c::Setting{q("cardTimers"), false},
        [](auto&, TovlinModel& m) { m.settings().setInGameMode(settings::InGameMode::off); },
        q("setting: the in-game cards are off"));
    add("setting a card key", c::Setting{q("cardTimers"), false}, nothing, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_FALSE(m.settings().cardTimers()); });
    add("setting a Discord key without native parts", c::Setting{q("discordPresence"), true},
        [](auto&, TovlinModel& m) { m.setNativeParts(false); }, q("setting: discordPresence is Mac only"));
    // A preview lifts the restriction on native parts, for card keys here and for the Discord key
    // in the row further down. It is not a general pass: recordGames is refused in a preview.
    add("setting a card key in a preview without native parts", c::Setting{q("cardItems"), false},
        [](auto&, TovlinModel& m) {
            m.setNativeParts(false);
            m.setPreview(true);
        },
        std::nullopt, [](auto&, TovlinModel& m) { EXPECT_FALSE(m.settings().cardItems()); });
    add("setting discordPresence in a preview without native parts", c::Setting{q("discordPresence"), true},
        [](auto&, TovlinModel& m) {
            m.setNativeParts(false);
            m.setPreview(true);
        },
        std::nullopt, [](auto&, TovlinModel& m) { EXPECT_TRUE(m.settings().discordPresence()); });
    // The detail switches depend on discordPresence, which is off at the start. The next two rows
    // show that discordPresence itself has no such condition and that a detail switch opens once
    // it is on.
    add("setting discordStats with the Discord status off", c::Setting{q("discordStats"), false}, nothing,
        q("setting: the Discord status is off"));
    add("setting discordPresence is always switchable", c::Setting{q("discordPresence"), true}, nothing,
        std::nullopt, [](auto&, TovlinModel& m) { EXPECT_TRUE(m.settings().discordPresence()); });
    add("setting discordRank with the Discord status on", c::Setting{q("discordRank"), false},
        [](auto&, TovlinModel& m) { m.settings().setDiscordPresence(true); }, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_FALSE(m.settings().discordRank()); });
    add("setting a Swiftplay key outside a Swiftplay lobby", c::Setting{q("swiftRunes"), false}, nothing,
        q("setting: swiftRunes only in a Swiftplay lobby"));
    // Queue mode and phase are those of the accepted rows below; only the slots are missing. Both
    // swift keys need them.
    add("setting a Swiftplay key in a lobby without slots", c::Setting{q("swiftSpells"), false},
        [](auto&, TovlinModel& m) { inSwiftplayLobby(m, false); }, q("setting: swiftSpells only in a Swiftplay lobby"));
    add("setting swiftRunes in a Swiftplay lobby", c::Setting{q("swiftRunes"), false},
        [](auto&, TovlinModel& m) { inSwiftplayLobby(m, true); }, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_FALSE(m.settings().swiftRunes()); });
    add("setting swiftSpells in a Swiftplay lobby", c::Setting{q("swiftSpells"), false},
        [](auto&, TovlinModel& m) { inSwiftplayLobby(m, true); }, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_FALSE(m.settings().swiftSpells()); });
    // With a build taken from the client, optItems would have no effect on what the live page
    // shows, so it is refused there. The next row has the same build and is accepted on the
    // settings page.
    add("setting optItems with the client's own runes on the live page", c::Setting{q("optItems"), false},
        [](auto&, TovlinModel& m) { model::test::editMatch(m).build.set(riotBuild()); },
        q("setting: optItems is off with the client's own runes"));
    add("setting optItems with the client's own runes on the settings page", c::Setting{q("optItems"), false},
        [](auto&, TovlinModel& m) {
            model::test::editMatch(m).build.set(riotBuild());
            onPage(m, Page::settings);
        },
        std::nullopt, [](auto&, TovlinModel& m) { EXPECT_FALSE(m.settings().optItems()); });
    // Unlike optItems, proBuild is not freed by the settings page. The setup opens that page so
    // that the refusal can only come from the match mode.
    add("setting proBuild outside ranked, on the settings page too", c::Setting{q("proBuild"), true},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::settings);
            model::test::editMatch(m).mode.set(q("normal"));
        },
        q("setting: proBuild only in ranked"));
    add("setting proBuild in ranked", c::Setting{q("proBuild"), true},
        [](auto&, TovlinModel& m) { model::test::editMatch(m).mode.set(q("ranked")); }, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_TRUE(m.settings().proBuild()); });
    add("setting coachAuto with the coach off", c::Setting{q("coachAuto"), false},
        [](auto&, TovlinModel& m) { m.settings().setCoach(coach::Engine::off); },
        q("setting: coachAuto only with Apple's model"));
    add("setting coachAuto with Claude Code", c::Setting{q("coachAuto"), true},
        [](auto&, TovlinModel& m) { m.settings().setCoach(coach::Engine::claude); },
        q("setting: coachAuto only with Apple's model"));
    // Having apple stored as the coach is not enough. The rig offers no on-device model, so the
    // refusal is the same as for the coach switched off or set to claude.
    add("setting coachAuto with a stored on-device choice", c::Setting{q("coachAuto"), true},
        [](auto&, TovlinModel& m) { m.settings().setCoach(coach::Engine::apple); },
        q("setting: coachAuto only with Apple's model"));
    // recordGames needs the settings page and no preview. The row below opens the page and is
    // refused because of the preview; the accepted case has a test of its own further down.
    add("setting recordGames off the settings page", c::Setting{q("recordGames"), true}, nothing,
        q("setting: recordGames not here"));
    add("setting recordGames in a preview", c::Setting{q("recordGames"), true},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::settings);
            m.setPreview(true);
        },
        q("setting: recordGames not here"));
    // A key without conditions is accepted from the starting state, on whatever page the model
    // shows.
    add("setting a plain key", c::Setting{q("autoApply"), true}, nothing, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_TRUE(m.settings().autoApply()); });

    // Settings page: the value settings.
    add("inGameMode without native parts", c::InGameMode{settings::InGameMode::hold},
        [](auto&, TovlinModel& m) { m.setNativeParts(false); }, q("setting: inGameMode is Mac only"));
    add("inGameMode in a preview without native parts", c::InGameMode{settings::InGameMode::hold},
        [](auto&, TovlinModel& m) {
            m.setNativeParts(false);
            m.setPreview(true);
        },
        std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.settings().inGameMode(), settings::InGameMode::hold); });
    add("inGameMode", c::InGameMode{settings::InGameMode::hold}, nothing, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.settings().inGameMode(), settings::InGameMode::hold); });
    // The refusal names the chosen value, not just the key, because the restriction belongs to
    // apple alone: claude is accepted without native parts two rows below.
    add("coachProvider apple without native parts", c::CoachProvider{coach::Engine::apple},
        [](auto&, TovlinModel& m) {
            m.setNativeParts(false);
            m.settings().setCoach(coach::Engine::off);
        },
        q("setting: coach apple is Mac only"));
    // Same text as without native parts, although they were not switched off here. The
    // availability of the on-device model is a condition of its own.
    add("coachProvider apple where there is no on-device model", c::CoachProvider{coach::Engine::apple},
        [](auto&, TovlinModel& m) { m.settings().setCoach(coach::Engine::off); }, q("setting: coach apple is Mac only"));
    add("coachProvider claude without native parts", c::CoachProvider{coach::Engine::claude},
        [](auto&, TovlinModel& m) { m.setNativeParts(false); }, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.settings().coach(), coach::Engine::claude); });
    add("skin", c::Skin{settings::Skin::b}, nothing, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.settings().skin(), settings::Skin::b); });
    add("flashKey", c::FlashKey{client::FlashKey::f}, nothing, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.settings().flashKey(), client::FlashKey::f); });
    add("lang", c::Language{Lang::hu}, nothing, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.settings().lang(), Lang::hu); });
    // The page is right, so the refusal comes from the running game. During reconnect, in the next
    // row, the same command goes through, so that phase does not count as being in a game.
    add("recordScale in a game", c::RecordScale{0.5},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::settings);
            inPhase(m, phases::inProgress);
        },
        q("setting: recordScale not in a game"));
    add("recordScale while reconnecting", c::RecordScale{0.5},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::settings);
            inPhase(m, phases::reconnect);
        },
        std::nullopt, [](auto&, TovlinModel& m) { EXPECT_EQ(m.settings().recordScale(), 0.5); });
    add("recordScale off the settings page", c::RecordScale{0.5}, nothing, q("setting: recordScale not here"));
    // The refusal uses the name of the stored setting, recordLimitGB, which differs from the name
    // of the command.
    add("recordLimit off the settings page", c::RecordLimit{20}, nothing, q("setting: recordLimitGB not here"));
    add("recordLimit", c::RecordLimit{20}, [](auto&, TovlinModel& m) { onPage(m, Page::settings); }, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.settings().recordLimitGB(), 20); });
    // The settings page is open, but no login state has been set on the model, so there is nothing
    // to switch. The next row adds the state and is accepted.
    add("loginLaunch without a login state", c::LoginLaunch{true},
        [](auto&, TovlinModel& m) { onPage(m, Page::settings); }, q("setting: loginLaunch not here"));
    add("loginLaunch", c::LoginLaunch{true},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::settings);
            m.setLoginState(q("enabled"));
        },
        std::nullopt);
    add("notices without a link hook", c::Notices{},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::settings);
            // The page and the notices path are both in place, so the empty link hook is the only
            // thing left to refuse for. The command checks the hook before it would call it.
            m.functions.openLink = nullptr;
            m.setNotices(q("/opt/tovlin/THIRD_PARTY_NOTICES.md"));
        },
        q("notices: not offered now"));
    // Follows the same conditions as the card keys (native parts unless in a preview, cards not
    // off) but answers under its own name instead of "setting:".
    add("cardLayout without native parts", c::CardLayout{}, [](auto&, TovlinModel& m) { m.setNativeParts(false); },
        q("cardLayout: Mac only"));
    add("cardLayout in a preview without native parts", c::CardLayout{},
        [](auto&, TovlinModel& m) {
            m.setNativeParts(false);
            m.setPreview(true);
        },
        std::nullopt, [](auto&, TovlinModel& m) { EXPECT_TRUE(m.navigation().cardLayout()); });
    add("cardLayout with the cards off", c::CardLayout{},
        [](auto&, TovlinModel& m) { m.settings().setInGameMode(settings::InGameMode::off); },
        q("cardLayout: the in-game cards are off"));
    add("cardLayout", c::CardLayout{}, nothing, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_TRUE(m.navigation().cardLayout()); });
    add("chooseFolder", c::ChooseFolder{q("record")}, nothing, q("chooseFolder: not offered now"));
    add("recordFolderDefault", c::RecordFolderDefault{}, nothing, q("recordFolderDefault: not offered now"));
    add("recordFolderOpen", c::RecordFolderOpen{}, nothing, q("recordFolderOpen: not offered now"));
    add("recordBackupOff", c::RecordBackupOff{}, nothing, q("recordBackupOff: not offered now"));
    add("eraseAll", c::EraseAll{}, nothing, q("eraseAll: not offered now"));

    // Profile page.
    add("lookupTyped on the profile page", c::LookupTyped{q("Faker")},
        [](auto&, TovlinModel& m) { onPage(m, Page::profile); }, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.playerLookup().typed(), q("Faker")); });
    // Accepted does not mean changed: the command returns no refusal, yet the typed text stays
    // empty while the lookup runs. Typing at that moment gives no error.
    add("lookupTyped while a lookup runs changes nothing", c::LookupTyped{q("Faker")},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::profile);
            model::test::PlayerLookupSeam::lookingUp(m.playerLookup()).set(true);
        },
        std::nullopt, [](auto&, TovlinModel& m) { EXPECT_EQ(m.playerLookup().typed(), QString()); });
    add("matchQueue without a profile", c::MatchQueue{model::MatchesView::QueueFilter::aram},
        [](auto&, TovlinModel& m) { onPage(m, Page::profile); }, q("matchQueue: not offered now"));
    add("matchQueue on an unsupported match", c::MatchQueue{model::MatchesView::QueueFilter::aram},
        [](auto&, TovlinModel& m) {
            withProfile(m);
            // Set after the profile, so the one difference from the accepted row below is a match
            // known to be unsupported. There the flag is left unset, and unknown does not block
            // the filter, unlike in the draft.
            model::test::editMatch(m).unsupported.set(true);
        },
        q("matchQueue: not offered now"));
    add(
        "matchQueue", c::MatchQueue{model::MatchesView::QueueFilter::aram},
        [](auto&, TovlinModel& m) { withProfile(m); }, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.matchesPage().view().queue, model::MatchesView::QueueFilter::aram); });
    add(
        "matchPosition", c::MatchPosition{q("top")}, [](auto&, TovlinModel& m) { withProfile(m); }, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.matchesPage().view().position, q("top")); });
    add(
        "matchLosses", c::MatchLosses{true}, [](auto&, TovlinModel& m) { withProfile(m); }, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_TRUE(m.matchesPage().view().lossesOnly); });
    // The refusals for this command and for matchChampion begin with "matchFilter", not with the
    // name of the command.
    add("matchCoachClear without a coach filter", c::MatchCoachClear{},
        [](auto&, TovlinModel& m) { withProfile(m); }, q("matchFilter: no coach filter"));
    add(
        "matchCoachClear", c::MatchCoachClear{},
        [](auto&, TovlinModel& m) {
            withProfile(m);
            // Game id 7 stands for a filter the coach page would have set. Clearing must leave no
            // value at all; an empty set would be a different state from having no filter.
            model::test::MatchesPageSeam::only(m.matchesPage()).set(std::set<std::int64_t>{7});
        },
        std::nullopt, [](auto&, TovlinModel& m) { EXPECT_EQ(m.matchesPage().only(), std::nullopt); });
    // The tab arrives as text and is stored as an enum value, so this also checks the translation
    // of "season".
    add("profileTab", c::ProfileTab{q("season")}, [](auto&, TovlinModel& m) { withProfile(m); }, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.navigation().profileTab(), model::ProfileTab::season); });
    add("profileTab off the profile page", c::ProfileTab{q("season")}, nothing, q("profileTab: not offered now"));
    // The profile has no games, so no champion could be filtered by. The command is offered, and
    // the refusal is about the champion id.
    add("matchChampion without games", c::MatchChampion{103}, [](auto&, TovlinModel& m) { withProfile(m); },
        q("matchFilter: not among the champions"));
    add("openMatch", c::OpenMatch{1}, nothing, q("openMatch: not offered now"));
    add("replay", c::Replay{true}, nothing, q("replay: not offered now"));
    add("analyse", c::Analyse{}, nothing, q("analyse: not offered now"));
    add("progressLane", c::ProgressLane{q("mid")}, nothing, q("progressLane: not offered now"));
    add("detailTab", c::DetailTabChoice{DetailTab::damage}, nothing, q("detailTab: not offered now"));
    add("lpWindow", c::LpWindow{true}, nothing, q("lpWindow: not offered now"));
    add("note", c::Note{q("champion"), q("ward more")}, nothing, q("note: not offered now"));
    add("lookUp", c::LookUp{q("Faker"), q("KR1"), q("kr")}, nothing, q("lookUp: not offered now"));
    add("lookupBack", c::LookupBack{}, nothing, q("lookupBack: not offered now"));
    add("challengeStart", c::ChallengeStart{}, nothing, q("challengeStart: not offered now"));
    add("challengeStop", c::ChallengeStop{}, nothing, q("challengeStop: not offered now"));
    add("patchNotes", c::PatchNotes{true}, nothing, q("patchNotes: not offered now"));
    add("comboVideo", c::ComboVideo{0}, nothing, q("comboVideo: not offered now"));

    // Recordings and playback.
    const QString id = q("0123456789abcdef0123456789abcdef");
    // The rows of this group use the starting state, where no recording exists and the profile
    // page is not open. The shared id only has to be well formed; no row expects it to be found.
    add("play", c::Play{1, play::Start{}}, nothing, q("play: not offered now"));
    add("playClip", c::PlayClip{id}, nothing, q("playClip: not offered now"));
    add("playRecording", c::PlayRecording{id}, nothing, q("playRecording: not offered now"));
    add("clipSave", c::ClipSave{id, 10}, nothing, q("clipSave: not offered now"));
    add("clipHere", c::ClipHere{id, 10}, nothing, q("clipHere: not offered now"));
    add("reveal", c::Reveal{id}, nothing, q("reveal: not offered now"));
    add("recordTrash", c::RecordTrash{id, std::nullopt}, nothing, q("recordTrash: not offered now"));
    add("recordMove", c::RecordMove{id, true}, nothing, q("recordMove: not offered now"));
    // The page is checked before the player. Away from the profile page the answer is the general
    // one; on it, with nothing playing, the next row gets the specific reason.
    add("playClose off the profile page", c::PlayClose{}, nothing, q("playClose: not offered now"));
    add("playClose without a player", c::PlayClose{}, [](auto&, TovlinModel& m) { withProfile(m); },
        q("playClose: no player"));
    add("openRecordings", c::OpenRecordings{}, nothing, q("openRecordings: not offered now"));

    // Pick list, ban list, rune editor.
    add("list", c::List{q("mid"), list::Add{103}}, nothing, q("list: not offered now"));
    add("runes", c::Runes{rune::Primary{8100}}, nothing, q("runes: not offered now"));

    // Coach page.
    add("coachPosition off the coach page", c::CoachPosition{q("mid")}, nothing, q("coachPosition: not offered now"));
    // The page is right in this row and the one after it, so the phase decides: a running game
    // blocks the choice of position, champion select does not.
    add("coachPosition during a game", c::CoachPosition{q("mid")},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::coach);
            inPhase(m, phases::inProgress);
        },
        q("coachPosition: not offered now"));
    add("coachPosition in champion select", c::CoachPosition{q("mid")},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::coach);
            inPhase(m, phases::champSelect);
        },
        std::nullopt, [](auto&, TovlinModel& m) { EXPECT_EQ(m.coach().chosenPosition(), q("mid")); });
    add("coachPattern", c::CoachPattern{q("deaths")}, nothing, q("coachPattern: not offered now"));
    add("coachGame", c::CoachGame{1}, nothing, q("coachGame: not offered now"));
    add("ask", c::Ask{q("why?")}, nothing, q("ask: not offered now"));
    add("askChip", c::AskChip{0}, nothing, q("askChip: not offered now"));
    add("askRetry", c::AskRetry{0}, nothing, q("askRetry: not offered now"));
    add("coachFetch", c::CoachFetch{}, nothing, q("coachFetch: not offered now"));
    add("coachFetchStop", c::CoachFetchStop{}, nothing, q("coachFetchStop: not offered now"));
    add("coachMatches", c::CoachMatches{}, nothing, q("coachMatches: not offered now"));
    add("writeOverview", c::WriteOverview{}, nothing, q("writeOverview: not offered now"));
    add("stopOverview", c::StopOverview{}, nothing, q("stopOverview: not offered now"));
    add("askStop", c::AskStop{}, nothing, q("askStop: not offered now"));

    // Champions page.
    const Setup champions = [](auto&, TovlinModel& m) {
        // Shared by the rows that need the champions page and one known champion. It does not
        // choose that champion, so commands about a chosen one are still refused.
        onPage(m, Page::champions);
        withAhri(m);
    };
    add("champion off the champions page", c::Champion{103, std::nullopt}, nothing, q("champion: not offered now"));
    // The setup adds only id 103, so 999999 is not found in the game data. The page condition is
    // met, which is why this text differs from the row above.
    add("champion unknown to the game data", c::Champion{999999, std::nullopt}, champions,
        q("champion: unknown champion"));
    add("champion with a lane leaves the table view", c::Champion{103, q("mid")},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::champions);
            withAhri(m);
            // The table is switched on first so that its closing is visible. The one command has
            // three effects: champion, lane and leaving the table.
            model::test::ChampionPageSeam::browse(m.championPage()).mutate([](model::ChampionBrowse& b) { b.table = true; });
        },
        std::nullopt, [](auto&, TovlinModel& m) {
            EXPECT_EQ(m.championPage().chosen(), 103);
            EXPECT_EQ(m.championPage().role(), q("mid"));
            EXPECT_FALSE(m.championPage().browse().table);
        });
    // Which tabs exist depends on the mode. Outside ARAM tab 3 is accepted and tab 5 refused; with
    // ARAM on, in the row after those, the same tab 3 is refused.
    add("championTab of the mode", c::ChampionTab{3}, champions, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.championPage().tab(), 3); });
    add("championTab of the other mode", c::ChampionTab{5}, champions, q("championTab: not offered now"));
    add("championTab matchups in ARAM", c::ChampionTab{3},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::champions);
            model::test::ChampionPageSeam::aram(m.championPage()).set(true);
        },
        q("championTab: not offered now"));
    add("championMode into ARAM from the matchups tab opens the build", c::ChampionMode{true},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::champions);
            // Tab 3 has no place in ARAM, so the switch must move to tab 1. Keeping the number
            // would leave the page on a tab that the championTab command itself refuses in that
            // mode.
            m.championPage().chooseTab(3);
        },
        std::nullopt, [](auto&, TovlinModel& m) {
            EXPECT_TRUE(m.championPage().aram());
            EXPECT_EQ(m.championPage().tab(), 1);
        });
    add("championMode out of ARAM keeps the skins tab", c::ChampionMode{false},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::champions);
            model::test::ChampionPageSeam::aram(m.championPage()).set(true);
            // Tab 2 exists in both modes, so changing the mode leaves it alone. Together with the
            // row above, this shows that the tab is replaced only where it has to be.
            m.championPage().chooseTab(2);
        },
        std::nullopt, [](auto&, TovlinModel& m) {
            EXPECT_FALSE(m.championPage().aram());
            EXPECT_EQ(m.championPage().tab(), 2);
        });
    // The page is open and Ahri is known, but no champion has been chosen, so these commands have
    // nothing to act on.
    add("championRole", c::ChampionRole{q("mid")}, champions, q("championRole: not offered now"));
    add("championOpponent", c::ChampionOpponent{7}, champions, q("championOpponent: not offered now"));
    add("matchupSort", c::MatchupSort{}, champions, q("matchupSort: not offered now"));
    add("championPartner", c::ChampionPartner{q("support")}, champions, q("championPartner: not offered now"));
    add("championSkin", c::ChampionSkin{1}, champions, q("championSkin: not offered now"));
    add("championSkinFavourite", c::ChampionSkinFavourite{1}, champions, q("championSkinFavourite: not offered now"));
    // Same page and tab as in the next row; only the shown skin is missing. Going back needs
    // something to go back from, and it leaves the shown skin without a value.
    add("championSkinBack without a shown skin", c::ChampionSkinBack{},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::champions);
            m.championPage().chooseTab(2);
        },
        q("championSkinBack: not offered now"));
    add("championSkinBack", c::ChampionSkinBack{},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::champions);
            m.championPage().chooseTab(2);
            model::test::ChampionPageSeam::skinShown(m.championPage()).set(4);
        },
        std::nullopt, [](auto&, TovlinModel& m) { EXPECT_EQ(m.championPage().skinShown(), std::nullopt); });
    add("browse off the champions page", c::Browse{browse::Clear{}}, nothing, q("browse: not offered now"));
    // Sorting and the filter on one's own champions belong to the table. The shared setup leaves
    // the table off, so both are refused although the page is right.
    add("browse sort outside the table", c::Browse{browse::Sort{model::ChampionBrowse::Sort::win}}, champions,
        q("browse: not offered now"));
    add("browse mine outside the table", c::Browse{browse::Mine{true}}, champions, q("browse: not offered now"));
    // The browser starts sorted by tier with the largest first, so choosing tier again turns
    // largestFirst from true to false.
    add("browse sort on the same column flips it", c::Browse{browse::Sort{model::ChampionBrowse::Sort::tier}},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::champions);
            model::test::ChampionPageSeam::browse(m.championPage()).mutate([](model::ChampionBrowse& b) { b.table = true; });
        },
        std::nullopt, [](auto&, TovlinModel& m) { EXPECT_FALSE(m.championPage().browse().largestFirst); });
    add("browse sort on a new column ascends", c::Browse{browse::Sort{model::ChampionBrowse::Sort::win}},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::champions);
            model::test::ChampionPageSeam::browse(m.championPage()).mutate([](model::ChampionBrowse& b) {
                b.table = true;
                // The old direction is set to false on purpose: with win as the new column,
                // largestFirst must come out true, so the direction of the earlier column is not
                // carried over.
                b.largestFirst = false;
            });
        },
        std::nullopt, [](auto&, TovlinModel& m) {
            EXPECT_TRUE(m.championPage().browse().largestFirst);
            EXPECT_EQ(m.championPage().browse().sort, model::ChampionBrowse::Sort::win);
        });
    // Grid and table exclude each other here: asking for the grid must also switch the table off.
    add("browse grid leaves the table", c::Browse{browse::Grid{}},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::champions);
            model::test::ChampionPageSeam::browse(m.championPage()).mutate([](model::ChampionBrowse& b) { b.table = true; });
        },
        std::nullopt, [](auto&, TovlinModel& m) {
            EXPECT_TRUE(m.championPage().browse().grid);
            EXPECT_FALSE(m.championPage().browse().table);
        });
    // Roles are a set, so this compares its whole content: after switching Mage on, nothing else
    // may be in it.
    add("browse role on and search", c::Browse{browse::Role{q("Mage"), true}}, champions, std::nullopt,
        [](auto&, TovlinModel& m) { EXPECT_EQ(m.championPage().browse().roles, std::set<QString>{q("Mage")}); });
    add("browse search lives beside the browser", c::Browse{browse::Search{q("ah")}}, champions, std::nullopt,
        [](auto&, TovlinModel& m) {
            EXPECT_EQ(m.championPage().search(), q("ah"));
            // The whole browse state must equal a default one, so the search text is held outside
            // it and leaves the filters untouched.
            EXPECT_EQ(m.championPage().browse(), model::ChampionBrowse{});
        });
    add("browse clear keeps position, grouping and grid", c::Browse{browse::Clear{}},
        [](auto&, TovlinModel& m) {
            onPage(m, Page::champions);
            // Seven members are moved away from their defaults: three that must survive and four
            // that must be reset. A member left at its default would prove nothing.
            model::test::ChampionPageSeam::browse(m.championPage()).mutate([](model::ChampionBrowse& b) {
                b.position = q("top");
                b.grouping = model::ChampionBrowse::Grouping::role;
                b.grid = true;
                b.roles = {q("Tank")};
                b.showRare = true;
                b.sort = model::ChampionBrowse::Sort::ban;
                b.largestFirst = false;
            });
        },
        std::nullopt, [](auto&, TovlinModel& m) {
            // The expected state is a default one with just the three kept members filled in.
            // Comparing the whole object means that roles, showRare, sort and largestFirst must
            // all be back at their defaults. A newly added member is covered too if the equality
            // operator includes it.
            model::ChampionBrowse kept;
            kept.position = q("top");
            kept.grouping = model::ChampionBrowse::Grouping::role;
            kept.grid = true;
            EXPECT_EQ(m.championPage().browse(), kept);
        });
    return t;
}

// Walks through the table. Failures are reported with EXPECT, so one wrong row does not hide those
// after it.
TEST(CommandDispatch, EveryCommandIsDispatchedOrRefusedAsOffered) {
    // A set, because many commands have several rows; counting rows would say nothing about how
    // many command types are covered.
    std::set<std::size_t> seen;
    // The loop keeps the vector returned by cases() alive until it ends, so the reference to each
    // row stays valid.
    for (const CommandDispatchCase& row : cases()) {
        // Adds the row's description to every failure below, including those inside its setup and
        // check. Without it a failure would not show which row it came from.
        SCOPED_TRACE(row.what);
        seen.insert(row.command.index());
        // A new rig for each row keeps settings, pages and phases from leaking into the next one.
        // The order of the rows therefore does not matter.
        model::test::ModelRig rig(model::test::ModelRigOptions{.withStore = true, .withClient = row.client});
        TovlinModel& m = rig.model();
        row.given(rig, m);
        const std::optional<QString> refusal = Dispatch::execute(row.command, m);
        // Works in both directions: an unexpected refusal, an unexpected success and a wrong text
        // each fail here.
        EXPECT_EQ(refusal, row.refusal);
        // Looks at the actual outcome, not the expected one. After an unexpected refusal the check
        // would only add misleading failures about effects that never took place.
        if (!refusal) row.then(rig, m);
    }
    // Compares with the number of alternatives in the variant. Adding a command type without a row
    // leaves one index unseen, and the test fails until a row exists.
    EXPECT_EQ(seen.size(), std::variant_size_v<Command>);
}

// A refused command changes nothing the snapshot shows.
TEST(CommandDispatch, RefusalLeavesTheModelUnmarked) {
    model::test::ModelRig rig;
    TovlinModel& m = rig.model();
    m.navigation().showPage(view::Page::settings);
    model::test::phaseOf(m).set(phases::inProgress);
    m.settings().setInGameMode(settings::InGameMode::off);
    // Lets the changes made by the setup above be delivered before the counter is connected;
    // otherwise they could be counted as effects of the refused commands.
    tovlin::test::drainEvents();
    int changes = 0;
    QObject::connect(&m.changeHub(), &ChangeHub::changed, [&] { ++changes; });
    const double scale = m.settings().recordScale();

    // An optional is true when it holds a refusal, so these lines check that each command was
    // refused but not with which text. The setup provides the reasons: a game is running, the
    // cards are off, no ready check is open and no game has ended.
    EXPECT_TRUE(Dispatch::execute(commands::RecordScale{0.5}, m));
    EXPECT_TRUE(Dispatch::execute(commands::Setting{QStringLiteral("cardTimers"), false}, m));
    EXPECT_TRUE(Dispatch::execute(commands::Accept{}, m));
    EXPECT_TRUE(Dispatch::execute(commands::Step{view::Step::summary}, m));
    // A change could be announced later from the event loop, so the loop is drained once more
    // before the counter is read.
    tovlin::test::drainEvents();

    EXPECT_EQ(changes, 0);
    // The values are checked as well as the signal, since a member could be altered without any
    // announcement.
    EXPECT_EQ(m.settings().recordScale(), scale);
    EXPECT_TRUE(m.settings().cardTimers());
    EXPECT_EQ(m.navigation().manualStep(), std::nullopt);
}

TEST(CommandDispatch, RecordGamesAsksForThePermissionOnlyWhenSwitchedOnUnpermitted) {
    // Switch position, permission already held, and the number of permission requests expected.
    struct Row {
        bool on;
        bool permitted;
        int asks;
    };
    // Of these, only switching on without permission asks. Switching off never needs the
    // permission, and with the permission held there is nothing to ask for.
    for (const Row row : {Row{true, false, 1}, Row{false, false, 0}, Row{true, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "on " << row.on << " permitted " << row.permitted);
        model::test::ModelRig rig;
        TovlinModel& m = rig.model();
        int asks = 0;
        // The first function answers whether the permission is held, the second stands for asking
        // and only counts. The other two stay empty, as this path does not need them.
        m.functions.screenCapture = model::ScreenCapture{[&] { return row.permitted; }, [&] { ++asks; }, {}, {}};
        // Needed because recordGames is refused away from the settings page, and then no request
        // would be made in any row.
        m.navigation().showPage(view::Page::settings);
        EXPECT_EQ(Dispatch::execute(commands::Setting{QStringLiteral("recordGames"), row.on}, m), std::nullopt);
        // The setting follows the switch even without the permission: in the first row it is on
        // although the permission is still missing. Asking is an extra step, not a condition.
        EXPECT_EQ(m.settings().recordGames(), row.on);
        EXPECT_EQ(asks, row.asks);
    }
}

TEST(CommandDispatch, NoticesOpensTheNoticesFile) {
    model::test::ModelRig rig;
    TovlinModel& m = rig.model();
    std::vector<QUrl> opened;
    // Collects the addresses instead of opening anything, so the test can see what would have been
    // opened and how often.
    m.functions.openLink = [&](const QUrl& url) { opened.push_back(url); };
    m.setNotices(QStringLiteral("/opt/tovlin/THIRD_PARTY_NOTICES.md"));
    // The hook and the path are in place, but the model is not on the settings page yet. The size
    // check below also proves that this refused call opened nothing.
    EXPECT_EQ(Dispatch::execute(commands::Notices{}, m), QStringLiteral("notices: not offered now"));
    m.navigation().showPage(view::Page::settings);
    EXPECT_EQ(Dispatch::execute(commands::Notices{}, m), std::nullopt);
    // Must hold before opened[0] is read, hence ASSERT.
    ASSERT_EQ(opened.size(), 1U);
    // The path must arrive as a local file address; a plain path turned into a QUrl would have no
    // file scheme and would not compare equal.
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QStringLiteral("/opt/tovlin/THIRD_PARTY_NOTICES.md")));
}

// What the line handler writes after a command, and the input time it keeps.
TEST(CommandDispatch, RunGivesTheErrorLineOrTheFollowUpLine) {
    model::test::ModelRig rig;
    TovlinModel& m = rig.model();
    // Kept to show that a refused command does not count as input.
    const Date before = m.navigation().lastInput();

    const DispatchOutcome refused = Dispatch::run(commands::Step{view::Step::summary}, m);
    EXPECT_EQ(refused.refusal, QStringLiteral("step: not offered now"));
    // A refusal yields exactly one line, the error line built from the same text that the outcome
    // carries.
    EXPECT_EQ(refused.lines, std::vector<std::string>{errorLine(QStringLiteral("step: not offered now"))});
    EXPECT_EQ(m.navigation().lastInput(), before);

    m.navigation().showPage(view::Page::settings);
    // Both the page and a login state are needed, or loginLaunch would be refused and there would
    // be no follow-up line.
    m.setLoginState(QStringLiteral("enabled"));
    const DispatchOutcome login = Dispatch::run(commands::LoginLaunch{false}, m);
    EXPECT_EQ(login.refusal, std::nullopt);
    // The line reports the value from the command, false here, although the login state was set to
    // "enabled" just before.
    EXPECT_EQ(login.lines, std::vector<std::string>{loginLine(false)});
    // The accepted command moves the input time to the rig's clock, in contrast to the refused one
    // above.
    EXPECT_EQ(m.navigation().lastInput(), rig.now());

    const DispatchOutcome plain = Dispatch::run(commands::MetaLane{QStringLiteral("top"), false}, m);
    EXPECT_EQ(plain.refusal, std::nullopt);
    // Most commands need no answer of their own: an accepted one without a follow-up gives an
    // empty list, not an empty line.
    EXPECT_TRUE(plain.lines.empty());
}

}  // namespace
}  // namespace tovlin::shell
