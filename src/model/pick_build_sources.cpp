// The build sources of the pick: the switch between them, the fetch of a source that is not at
// hand (shown at once, put back when the fetch gives nothing), and the forced reload.
#include "foundation/log.h"
#include "model/pick_build.h"
#include "opgg/build_ops.h"
#include "opgg/champion_key.h"
#include "opgg/one_trick.h"
#include "settings/app_settings.h"

#include <algorithm>
#include <QPointer>

namespace tovlin::model {
namespace {

using Kind = Match::Choice::Kind;

// Changes which build the page shows. A source at hand is shown directly; one that must be fetched
// goes through startChoiceLoad, which marks the choice at once and notes the former one, and
// runChoiceLoad, which sets the build once it arrives. The load functions report failure as an
// empty result, the sign to go back to the former source. Fetched results count while the model,
// the task and the match are still the ones they started with.
constexpr std::int64_t otpGamesMinimum = 10;
constexpr std::int64_t otpPlayersMinimum = 2;

// Both minimums must hold: 40 games of a single player are not enough, nor are 9 games of three
// players.
bool enoughOTP(const opgg::otp::Aggregate& aggregate) {
    return aggregate.games >= otpGamesMinimum && aggregate.players >= otpPlayersMinimum;
}

// Champion and lane decide. A change of spells or of the locked state does not make a fetched
// result stale.
bool samePick(const std::optional<client::MyPick>& shown, const client::MyPick& pick) {
    return shown && shown->championId == pick.championId && shown->position == pick.position;
}

}  // namespace

// meta and pro are two sides of one setting. The key that agrees with the setting loads the opgg
// source; the other one flips the setting and starts no load here. Other keys are parsed as a
// choice, and one that does not parse is ignored.
void PickBuild::chooseBuild(const QString& key) {
    const bool pro = m_services.settings.proBuild();
    if (key == QLatin1String("meta") || key == QLatin1String("pro")) {
        if (pro == (key == QLatin1String("pro")))
            loadPickBuild(Match::Choice::of(Kind::opgg));
        else
            m_services.settings.setProBuild(!pro);
        return;
    }
    if (const std::optional<Match::Choice> choice = Match::Choice::parse(key)) loadPickBuild(*choice);
}

void PickBuild::loadPickBuild(Match::Choice choice) {
    Match& mt = current();
    // The other sources borrow from meta, so without a loaded build there is nothing to switch
    // from.
    if (!mt.buildPick || !mt.meta.get()) return;
    const std::shared_ptr<Match> m = match();
    // Copies, because the setters and tasks below can change the match's own fields.
    const client::MyPick pick = *mt.buildPick;
    const league::Build meta = *mt.meta.get();

    // Leaving the against build notes the lane opponent it was turned off for, and choosing it
    // again drops the note. This must come before the choice is overwritten below.
    if (mt.choice.get().kind == Kind::against && choice.kind != Kind::against) mt.againstOff = mt.laneOpponent.get();
    if (choice.kind == Kind::against) mt.againstOff.reset();

    // Shows a build that is at hand. The running fetch is cancelled before the choice is set, so
    // that putting the former choice back cannot undo the new one, and the apply state starts over
    // because another build is now on the page.
    const auto show = [&mt](const league::Build& candidate, const Match::Choice& shown) {
        mt.cancelChoiceLoad();
        mt.choice.set(shown);
        mt.build.set(candidate);
        mt.applyState.set(ApplyState{});
    };
    const gamedata::GameData& data = gameData();
    const gamedata::GameData::Champion* champion = data.champion(static_cast<int>(pick.championId));
    const std::optional<QString>& mode = mt.mode.get();

    switch (choice.kind) {
    case Kind::own: {
        // By the game's id: the list's order changes as games come in.
        const std::vector<client::RecentGame> games = pickGames();
        const auto game = std::find_if(games.begin(), games.end(),
                                       [&](const client::RecentGame& g) { return g.gameId == choice.id; });
        // A game that has left the list or carries no build changes nothing on the page.
        if (game == games.end() || !game->build) return;
        show(opgg::applyingOwnBuild(*game->build, meta), choice);
        return;
    }
    case Kind::foe: {
        const std::optional<QString> english = data.englishName(static_cast<int>(pick.championId));
        const std::optional<QString> enemy = data.englishName(static_cast<int>(choice.id));
        if (!english || !enemy) return;
        const std::int64_t enemyId = choice.id;
        startChoiceLoad(
            choice,
            [this, english = *english, enemy = *enemy, meta](TaskContext) {
                return loadAgainstBuild(english, enemy, meta);
            },
            [enemyId] {
                log(QStringLiteral("the build against #") + QString::number(enemyId) + QStringLiteral(" failed"));
            });
        return;
    }
    case Kind::opgg: {
        const bool proWanted = m_services.settings.proBuild();
        const bool ranked = mode == QLatin1String("ranked");
        // With the setting off a leftover proFallback mark has no meaning, so it is cleared along
        // with showing the general build.
        if (!proWanted) {
            mt.proFallback.set(false);
            show(meta, choice);
            return;
        }
        // Reached when the high-elo build is wanted, not at hand and not yet known to be missing.
        // A failed fetch sets proFallback, so choosing opgg again falls through to the general
        // build and asks nothing more.
        if (ranked && !mt.pro.get() && !mt.proFallback.get() && champion) {
            if (!meta.savedAt && !meta.fromRiot) {
                startChoiceLoad(
                    choice,
                    [this, m, alias = champion->alias, meta, pick](TaskContext context) {
                        return loadChoiceProBuild(m, alias, meta, pick, context);
                    },
                    [m] { m->proFallback.set(true); });
            } else {
                // No high-elo request is made on top of a saved copy or the client's own runes.
                // The mark is set for the copy and cleared for the runes, and the shown build
                // stays.
                mt.cancelChoiceLoad();
                mt.proFallback.set(!meta.fromRiot);
            }
            return;
        }
        // Outside ranked, or once the high-elo build is known to be missing, the general one is
        // shown in its place.
        show(mt.pro.get() ? *mt.pro.get() : meta, choice);
        return;
    }
    case Kind::role: {
        const std::optional<league::Build::Position> second = opgg::secondPosition(meta);
        // Needs a second position in the general build; without one the choice is ignored.
        if (!second || !champion || !mode) return;
        const QString alias = champion->alias;
        const QString position = second->name;
        startChoiceLoad(
            choice,
            [this, alias, position, mode = *mode](TaskContext) { return loadRoleBuild(alias, position, mode); },
            [alias, position] {
                log(QStringLiteral("the ") + position + QStringLiteral(" build failed for ") + alias);
            });
        return;
    }
    case Kind::previous:
        if (mt.previous.get()) show(*mt.previous.get(), choice);
        return;
    case Kind::against: {
        const std::optional<opgg::Matchup>& guide = mt.matchup.get();
        // The guide may still be the one of an earlier champion, so it counts just when
        // matchupPick names the current pick.
        if (mt.matchupPick.get() != pick.championId || !guide || !guide->against) return;
        show(withMetaIdentity(*guide->against, meta), choice);
        return;
    }
    case Kind::otp: {
        const std::optional<QString> english = data.englishName(static_cast<int>(pick.championId));
        if (mode != QLatin1String("ranked") || !m_reads.region() || !english) return;
        // An aggregate fetched earlier is used again. One below the minimums makes the choice do
        // nothing, rather than repeat the fetch.
        if (const std::optional<opgg::otp::Aggregate>& kept = mt.otp.get()) {
            if (enoughOTP(*kept)) show(opgg::otp::applyingOTP(*kept, meta), choice);
            return;
        }
        // Cleared for the new attempt. loadOTPBuild sets it by its own result, which is why no
        // failure callback is passed below.
        mt.otpFailed.set(false);
        startChoiceLoad(
            choice,
            [this, m, english = *english, id = pick.championId, meta, where = *m_reads.region(), pick](TaskContext context) {
                return loadOTPBuild(m, english, id, meta, where, pick, context);
            },
            {});
        return;
    }
    }
}

// Goes past the key check of loadBuild, so the same pick loads again. The key is still stored, so
// that a following loadBuild with this pick does not start a second load.
void PickBuild::reloadPickBuild() {
    const std::optional<client::MyPick> pick = current().pick.get();
    if (!pick || !m_services.client) return;
    current().loadedKey = pickKey(*pick);
    runBuildLoad(*pick, *m_services.client, false);
}

void PickBuild::startChoiceLoad(const Match::Choice& choice, ChoiceFetch fetch, std::function<void()> failure) {
    Match& mt = current();
    // Choosing the source that is already being fetched leaves that fetch running.
    if (mt.choiceTask.isRunning() && mt.choice.get() == choice) return;
    mt.cancelChoiceLoad();
    // Read after the cancel, which puts the former choice back. If opgg is shown, a foe build is
    // loading and otp is chosen, the choice to return to is opgg and not the unfinished foe.
    mt.choiceBefore = mt.choice.get();
    mt.choice.set(choice);
    const std::shared_ptr<Match> m = match();
    mt.choiceTask.replace(TaskHandle::start(
        QString(), this,
        [this, m, choice, fetch = std::move(fetch), failure = std::move(failure)](TaskContext context) -> QCoro::Task<> {
            const QPointer<PickBuild> alive(this);
            co_await runChoiceLoad(m, choice, fetch, failure, context);
        }));
}

// Waits for the fetch and settles the choice: the new build on success, the former source on an
// empty result.
QCoro::Task<> PickBuild::runChoiceLoad(std::shared_ptr<Match> m, Match::Choice choice, ChoiceFetch fetch,
                                         std::function<void()> failure, TaskContext context) {
    const QPointer<PickBuild> alive(this);
    const std::optional<league::Build> build = co_await fetch(context);
    // A cancelled fetch must not touch the choice, which by now may belong to a newer request.
    if (!alive || !context.alive() || match() != m) co_return;
    // Ends the pending state and brings the former choice back, so the failure case needs no more
    // than its callback and the success case sets the choice again.
    m->cancelChoiceLoad();
    if (!build) {
        if (failure) failure();
        co_return;
    }
    m->choice.set(choice);
    m->build.set(build);
    m->applyState.set(ApplyState{});
}

QCoro::Task<std::optional<league::Build>> PickBuild::loadChoiceProBuild(std::shared_ptr<Match> m, QString alias,
                                                                          league::Build meta, client::MyPick pick,
                                                                          TaskContext context) {
    const QPointer<PickBuild> alive(this);
    const std::optional<league::Build> pro = co_await masterPlusBuild(alias, meta.position);
    if (!alive) co_return std::nullopt;
    // pro belongs to the pick in buildPick. After a change of champion or lane the late answer is
    // not stored, or it would pass for the new pick's build.
    if (context.alive() && match() == m && samePick(m->buildPick, pick)) m->pro.set(pro);
    co_return pro;
}

// Turns a failed request into an empty result, since the choice load around it has no catch.
QCoro::Task<std::optional<league::Build>> PickBuild::loadRoleBuild(QString alias, QString position, QString mode) {
    const QPointer<PickBuild> alive(this);
    try {
        league::Build build = co_await m_services.opgg.build(opgg::championKey(alias), position, mode);
        if (!alive) co_return std::nullopt;
        co_return build;
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<league::Build>> PickBuild::loadOTPBuild(std::shared_ptr<Match> m, QString english,
                                                                    std::int64_t championId, league::Build meta,
                                                                    QString region, client::MyPick pick,
                                                                    TaskContext context) {
    const QPointer<PickBuild> alive(this);
    // Holds a shared pointer of its own, so the static data stays in memory for the whole fetch
    // even if the model takes up another set.
    opgg::otp::ItemKind kind = [data = m_reads.gameData()](std::int64_t item) { return opgg::otp::itemKind(item, *data); };
    std::optional<opgg::otp::Result> result;
    try {
        result = co_await m_services.opgg.oneTricks().otp(opgg::championKey(english), championId, meta.position, region,
                                                 std::move(kind), context.token());
    } catch (const std::exception&) {
    }
    if (!alive) co_return std::nullopt;
    if (context.alive() && match() == m && samePick(m->buildPick, pick)) {
        std::vector<QString> players;
        if (result)
            for (const opgg::otp::RiotId& player : result->players)
                players.push_back(player.name + QLatin1Char('#') + player.tag);
        // Stored even when below the minimums, so a later choice finds the answer and does not ask
        // again. After a failed fetch otp is empty and otpFailed is true, and choosing the source
        // again makes a new attempt.
        m->otp.set(result ? std::optional<opgg::otp::Aggregate>(result->aggregate) : std::nullopt);
        m->otpFailed.set(!result);
        m->otpPlayers.set(std::move(players));
    }
    // With 9 games the aggregate is kept and otpFailed is false, but the empty result still sends
    // the page back to the former source.
    if (!result || !enoughOTP(result->aggregate)) co_return std::nullopt;
    co_return opgg::otp::applyingOTP(result->aggregate, meta);
}

// Asks for the guide of the two champions in the lane of the general build and takes the against
// build out of it.
QCoro::Task<std::optional<league::Build>> PickBuild::loadAgainstBuild(QString english, QString enemyEnglish,
                                                                        league::Build meta) {
    const QPointer<PickBuild> alive(this);
    std::optional<opgg::Matchup> guide;
    try {
        guide = co_await m_services.opgg.matchupGuide(opgg::championKey(english), opgg::championKey(enemyEnglish), meta.position);
    } catch (const std::exception&) {
    }
    // A guide can arrive without an against build, which is treated like a failed request.
    if (!alive || !guide || !guide->against) co_return std::nullopt;
    co_return withMetaIdentity(*guide->against, meta);
}

}  // namespace tovlin::model
