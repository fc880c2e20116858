/*
 * Puts fixed sample data onto a running model so that a preview scene shows its finished state.
 * `stage` ticks the connection once and then serves the scene in one of three ways: at once, after
 * a wait it sits through itself, or in a follow-up task owned by the model. The waits for loaded
 * data go through `waitWhile`, which polls a condition and tells whether the model may still be
 * touched. After each suspension the code asks that again before it uses the model reference.
 * Changes to the match itself are made in callbacks handed to `stagePreview`.
 */
#include "app/preview_staging.h"

#include "app/preview_answers.h"
#include "client/team_signals.h"
#include "league/build.h"
#include "model/champ_select.h"
#include "model/client_connection.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/lobby_plan.h"
#include "model/navigation.h"
#include "model/static_data.h"
#include "model/stored_games.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"

#include <QPointer>
#include <algorithm>

#include <functional>
#include <vector>

namespace tovlin::app::preview {

namespace {

using Model = model::TovlinModel;

// `ranked` is passed on its own and not summed here, so callers keep it equal to wins plus losses,
// as in 51 + 49 = 100. Without a champion the profile's champion list stays empty.
opgg::OPGGProfile sampleProfile(const char* tier, const char* division, std::int64_t wins, std::int64_t losses,
                                bool hot, std::int64_t ranked, std::optional<opgg::OPGGProfile::Champion> champion) {
    opgg::OPGGProfile profile;
    opgg::LeagueEntry rank;
    rank.queueType = QStringLiteral("SOLORANKED");
    rank.tier = QString::fromLatin1(tier);
    rank.rank = QString::fromLatin1(division);
    rank.leaguePoints = 40;
    rank.wins = wins;
    rank.losses = losses;
    rank.hotStreak = hot;
    profile.rank = rank;
    profile.rankedGames = ranked;
    if (champion) profile.champions.push_back(*champion);
    return profile;
}

opgg::OPGGProfile::Champion played(std::int64_t id, std::int64_t games, std::int64_t wins) {
    opgg::OPGGProfile::Champion champion;
    champion.id = id;
    champion.games = games;
    champion.wins = wins;
    return champion;
}

// Files the player under the full id ("Ally1" becomes "Ally1#MINTA"), replacing an earlier entry
// for that id. `sides` is a parameter of its own because "draft-all" chooses it by cell instead of
// taking `player.sides`. The callback captures locals by reference, so it must not be kept beyond
// this call.
void know(Model& model, const SamplePlayer& player, std::map<QString, QString> sides) {
    scouting::players::Known known;
    known.profile = player.profile;
    known.profileFailed = false;
    known.sides = std::move(sides);
    known.met = player.met;
    model.champSelect().stagePreview([&](model::Match& match) { match.known[sampleRiotId(player.name)] = known; });
}

// Waits while `condition` holds: at most `checks` looks, a step's sleep after each look that
// finds it true. False when the model went away or the waits were stopped meanwhile.
QCoro::Task<bool> waitWhile(QPointer<Model> model, std::function<bool()> condition, StageWaits waits) {
    for (int i = 0; i < waits.checks; ++i) {
        // Comes before the condition on purpose: the conditions hold a plain reference to the
        // model and must not run once it is gone. It also picks up a cancel that happened during
        // the last sleep.
        if (!model || waits.stop.isCancelled()) co_return false;
        // The first look happens before any sleep, so a condition that is already settled costs no
        // waiting.
        if (!condition()) co_return true;
        const bool slept = co_await sleepFor(waits.step, waits.stop, *waits.clock);
        (void)slept;  // a cancelled sleep is seen at the next look
    }
    // Reached when the looks are used up, with the condition possibly still true. A true result
    // therefore means only that the model is usable; a caller that needs the awaited data must
    // check for it again.
    co_return model && !waits.stop.isCancelled();
}

// Starts a follow-up owned by the model; its waits end when the model goes away.
void follow(Model& model, const char* name, QCoro::Task<> (*body)(Model&, StageWaits), StageWaits waits) {
    (void)TaskHandle::start(QString::fromLatin1(name), &model, [&model, body, waits](TaskContext context) mutable {
        // Only the lambda's own copy of `waits` changes. The task's token replaces the one given
        // to `stage`, so cancelling that one does not end a follow-up.
        waits.stop = context.token();
        return body(model, waits);
    });
}

}  // namespace

const std::map<QString, QString>& sampleSides() {
    static const std::map<QString, QString> sides{
        {QStringLiteral("1001"), QStringLiteral("blue")},
        {QStringLiteral("1002"), QStringLiteral("red")},
        {QStringLiteral("1003"), QStringLiteral("blue")},
    };
    return sides;
}

// The cells are 0, 1 and 3, and the sides are left empty because `stage` supplies them. The three
// entries differ on purpose of coverage: one with a `Met` record, one on a hot streak and one
// without a played champion.
const std::map<std::int64_t, SamplePlayer>& draftPlayers() {
    static const std::map<std::int64_t, SamplePlayer> players{
        {0, {QStringLiteral("Ally1"), sampleProfile("GOLD", "I", 51, 49, false, 100, played(54, 14, 7)), {},
             scouting::players::Met{2, 1, 0, 0}}},
        {1, {QStringLiteral("Ally2"), sampleProfile("PLATINUM", "IV", 66, 44, true, 110, played(64, 60, 30)), {},
             std::nullopt}},
        {3, {QStringLiteral("Ally3"), sampleProfile("SILVER", "II", 20, 22, false, 42, std::nullopt), {},
             std::nullopt}},
    };
    return players;
}

const std::map<QString, SamplePlayer>& gamePlayers() {
    static const std::map<QString, SamplePlayer> players = [] {
        std::map<QString, SamplePlayer> out;
        // The name serves as both map key and `SamplePlayer::name`, so the two cannot drift apart.
        // No player of this table has a `Met` record.
        const auto add = [&out](const char* name, opgg::OPGGProfile profile, std::map<QString, QString> sides) {
            out[QString::fromLatin1(name)] = SamplePlayer{QString::fromLatin1(name), std::move(profile), std::move(sides),
                                                          std::nullopt};
        };
        add("Ally1", sampleProfile("GOLD", "I", 51, 49, false, 100, played(516, 14, 7)), {});
        add("Ally2", sampleProfile("PLATINUM", "IV", 66, 44, true, 110, played(62, 60, 30)), {});
        add("Ally3", sampleProfile("SILVER", "II", 20, 22, false, 42, std::nullopt), {});
        add("Foe1", sampleProfile("GOLD", "III", 40, 41, false, 81, played(86, 24, 12)), sampleSides());
        opgg::OPGGProfile foe2 = sampleProfile("PLATINUM", "II", 70, 60, false, 130, played(876, 80, 40));
        // Filed under 876, the same id as the champion entry given to this profile just above;
        // change both together.
        foe2.jungle[876] = opgg::OPGGProfile::Jungle{80, 520, 4400, 18, 70};
        add("Foe2", foe2, sampleSides());
        add("Foe3", sampleProfile("EMERALD", "IV", 88, 80, false, 168, played(157, 50, 25)), {});
        return out;
    }();
    return players;
}

QString sampleRiotId(const QString& name) { return name + QStringLiteral("#MINTA"); }

QCoro::Task<> stage(Model& model, Scene scene, StageWaits waits) {
    const QPointer<Model> alive(&model);
    co_await model.connection().tick();
    // The model may have been destroyed while the tick was suspended, and everything below uses
    // the plain reference.
    if (!alive) co_return;
    switch (scene) {
    case Scene::build: model.navigation().setManualStep(view::Step::build); break;
    case Scene::game:
        for (const auto& [name, player] : gamePlayers()) know(model, player, player.sides);
        break;
    case Scene::aftergame: {
        // Staged before the wait, so it holds even if no recent game turns up.
        model.champSelect().stagePreview([](model::Match& match) { match.unsupported.set(false); });
        // pitfall: co_await temporary
        std::function<bool()> noGames = [&model] { return model.recentGames().empty(); };
        const bool here = co_await waitWhile(alive, std::move(noGames), waits);
        if (!here) co_return;
        // Held by value, so that `front()` stays valid while the calls below change the model.
        const std::vector<client::RecentGame> games = model.recentGames();
        // The wait can also end by running out of looks, so the list may still be empty here; then
        // no game end is staged. A first game without an id is passed over as well.
        if (!games.empty() && games.front().gameId) {
            model.gameflow().stageGameEnd(model::GameEnd{*games.front().gameId, games.front().queueId, std::nullopt});
            // As after the profile's reload at a game's end: the ended game is kept in the store.
            model.storedGames().keepEndedGameDetail();
        }
        break;
    }
    case Scene::coach:
        follow(model, "preview-coach", stageCoach, waits);
        break;
    case Scene::draftFull:
        follow(model, "preview-draft-full", stageDraftFull, waits);
        break;
    case Scene::draftAll:
        model.champSelect().setDraftSearch(false, QStringLiteral("sh"));
        // Cells 0 and 1 get the sample sides and cell 3 gets an empty map. This is done at once,
        // while the rest of the scene waits for loaded data in the follow-up.
        for (const auto& [cell, player] : draftPlayers())
            know(model, player, cell <= 1 ? sampleSides() : std::map<QString, QString>{});
        follow(model, "preview-draft-all", stageDraftAll, waits);
        break;
    default: break;
    }
}

// Waits until the model holds at least one overview, so that the question normally comes after the
// stored ones are loaded. If the looks run out first, the question is sent all the same.
QCoro::Task<> stageCoach(Model& model, StageWaits waits) {
    const QPointer<Model> alive(&model);
    // pitfall: co_await temporary
    std::function<bool()> noOverview = [&model] { return model.coach().overviews().empty(); };
    const bool here = co_await waitWhile(alive, std::move(noOverview), waits);
    if (!here) co_return;
    // The text is built after the wait, in the language set at that moment.
    model.coach().sendCoachAsk(L10n::text(L10n::Key::coachAskExample1, model.settings().lang(), {QStringLiteral("Caitlyn")}));
}

QCoro::Task<> stageDraftFull(Model& model, StageWaits waits) {
    const QPointer<Model> alive(&model);
    // pitfall: co_await temporary
    std::function<bool()> noBuild = [&model] { return !model.current().build->has_value(); };
    const bool here = co_await waitWhile(alive, std::move(noBuild), waits);
    if (!here) co_return;
    // State and page name are set in one callback, once the build is there or the looks have run
    // out.
    model.champSelect().stagePreview([](model::Match& match) {
        match.applyState.set(model::ApplyState::of(model::ApplyState::Kind::pagesFull));
        match.pagesFullName.set(QStringLiteral("Ahri Mid"));
    });
}

// The team signals (damage split, pills, tags), a lane verdict on a teammate's seat, the tips
// against the lane opponent and the scaling tip (too few full curves), which the preview's client
// and OP.GG answers do not give.
namespace {

void stageDraftSignals(Model& model) {
    // `ours` and `cells` are filled in step: `cells[i]` is the seat of `ours[i]`. Seats without a
    // champion are left out of both.
    std::vector<std::int64_t> ours;
    std::vector<int> cells;
    for (const model::StripSlot& seat : model.champSelect().stripSlots().first)
        if (seat.champion > 0) {
            ours.push_back(seat.champion);
            cells.push_back(seat.id);
        }
    const QString opponent = model.staticData().championName(draftAllEnemyChampion);
    model.champSelect().stagePreview([&](model::Match& match) {
        client::TeamSignals signals;
        signals.count = static_cast<std::int64_t>(ours.size());
        // The three damage counts add up to `count` and never go negative: five champions give 2
        // magic, 1 mixed and 2 physical, three give 2, 1 and 0, and one gives 1, 0 and 0.
        signals.magic = std::min<std::int64_t>(2, signals.count);
        signals.mixed = signals.count > 2 ? 1 : 0;
        signals.physical = signals.count - signals.magic - signals.mixed;
        signals.crowdControl = signals.count;
        // The last pick stands for the frontline and the first for engage. Engage needs two picks,
        // so one champion never fills both roles.
        if (!ours.empty()) signals.frontline = {ours.back()};
        if (ours.size() > 1) signals.engage = {ours.front()};
        match.ourSignals.set(signals);
        std::map<std::int64_t, league::Counter> verdicts;
        // At most the first two picked seats get a verdict, one good and one bad. The rates are
        // written out by hand and must fit the counts: 2270 / 4120 is 0.551 and 1880 / 4120 is
        // 0.456.
        for (std::size_t i = 0; i < cells.size() && i < 2; ++i)
            verdicts[cells[i]] = league::Counter{draftAllEnemyChampion, opponent, 4120, i == 0 ? 2270 : 1880,
                                                 i == 0 ? 0.551 : 0.456};
        match.laneVerdicts.set(std::move(verdicts));
        // Against an even team where theirs has too few curves for three phases.
        if (!match.scalingTip->has_value() && match.ourScaling->has_value()) {
            const auto& theirs = match.theirScaling.get();
            // The tip is made only when none is there and our own curve is known. Their steps are
            // used only if there are exactly three; otherwise three zeros stand in.
            const std::vector<int> against = theirs && theirs->steps.size() == 3 ? theirs->steps : std::vector<int>{0, 0, 0};
            match.scalingTip.set(client::scalingTip(match.ourScaling.get()->steps, against));
        }
        // Tips that are already loaded are kept; these fill an empty list only.
        if (match.enemyTips->empty())
            match.enemyTips.set({QStringLiteral("Stay out of her stun range until she uses it."),
                                 QStringLiteral("Fight her when her spheres are spent."),
                                 QStringLiteral("Buy magic resist early.")});
    });
}

}  // namespace

// Runs two waits in a row, each with the full number of looks, and goes on after either if the
// model is still usable. The code below therefore checks each value it needs again.
QCoro::Task<> stageDraftAll(Model& model, StageWaits waits) {
    const QPointer<Model> alive(&model);
    // pitfall: co_await temporary
    std::function<bool()> notLoaded = [&model] {
        return !model.current().build->has_value() || !model.current().ourScaling->has_value();
    };
    const bool here = co_await waitWhile(alive, std::move(notLoaded), waits);
    if (!here) co_return;
    // The team make-up comes last; staged after it, the signals and verdicts stay.
    // pitfall: co_await temporary
    std::function<bool()> noProfile = [&model] { return !model.current().ourProfile->has_value(); };
    const bool profiled = co_await waitWhile(alive, std::move(noProfile), waits);
    if (!profiled) co_return;
    stageDraftSignals(model);
    model.champSelect().stagePreview([&model](model::Match& match) {
        if (match.meta->has_value())
            match.meta.mutate([&model](std::optional<league::Build>& meta) {
                // 10800 seconds puts the saved date three hours back. It counts from the model's
                // own `now`, so a preview with a fixed time shows a fixed age.
                meta->savedAt = Date{model.functions.now().sinceReference - 10800};
            });
        const std::vector<model::ChampionRow> rows = model.lobbyPlan().synergyRows(QStringLiteral("mid"));
        // The partner is attached to the second row, so fewer than two rows, or a second row
        // without `meta`, leaves the synergies as they were.
        if (rows.size() >= 2 && rows[1].meta)
            match.synergyByLane.mutate([&](std::map<QString, std::map<QString, QString>>& byLane) {
                // Replaces the whole "mid" entry with a single pair and leaves other lanes alone.
                // 64 is also the champion that the sample player in cell 1 has played.
                byLane[QStringLiteral("mid")] = {{rows[1].meta->name, model.staticData().championName(64)}};
            });
    });
}

}  // namespace tovlin::app::preview
