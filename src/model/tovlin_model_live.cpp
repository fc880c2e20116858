// One read of the running game's Live Client Data and the in-game state it keeps: the local
// player, gold and clock, the player list, the event log, the objective timers and level-ups.
#include "foundation/log.h"
#include "league/lane_names.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"

namespace tovlin::model {
namespace {

// Polls the running game and carries its state over short gaps. One read brings up to four parts,
// each of which may be missing; a part that is missing keeps its last value until five misses in a
// row clear it. After the state is set, livePoll adopts the champion seen in the game if needed,
// then starts the build load and the kill participation, which both need the pick. With the client
// closed, five misses of the active player end the session instead.
constexpr int missLimit = 5;

bool timedMode(const std::optional<QString>& mode) {
    if (!mode) return false;
    const QString upper = mode->toUpper();
    return upper == QLatin1String("CLASSIC") || upper == QLatin1String("PRACTICETOOL");
}

}  // namespace

// The checks go from least to most known: no game, no active player yet, fewer than three points
// spent, a point to spend now, and otherwise the next step.
Lead TovlinModel::inGameLead() const {
    if (!phases::isGamePhase(phase.get())) return Lead::plan;
    const std::optional<records::ActivePlayer>& active = live.get();
    if (!active) return Lead::loading;
    if (pointsSpent(*active) < 3) return Lead::start;
    const std::optional<SkillStep> next = nextSkillLevelUp();
    if (next && next->now) return Lead::levelUp;
    return Lead::next;
}

// Counts only the change into levelUp. The caller takes the lead before it alters the state, so a
// point left unspent over several polls counts once.
void TovlinModel::noteLevelUp(Lead before) {
    if (inGameLead() == Lead::levelUp && before != Lead::levelUp) levelUps.set(levelUps.get() + 1);
}

QCoro::Task<> TovlinModel::livePoll() {
    const ModelGuard alive(this);
    // The loop's task is noted before the wait; if it was cancelled or replaced meanwhile, this
    // reading belongs to an old loop and is dropped.
    const TaskHandle running = liveLoop.task();
    records::LiveClient::Reading reading = co_await liveClient().fetch();
    if (!alive || running.isCancelled() || liveLoop.task() != running) co_return;
    const Lead before = inGameLead();
    const auto& [A, L, E, S] = reading;

    liveMissed.active = A ? 0 : liveMissed.active + 1;
    liveMissed.list = L ? 0 : liveMissed.list + 1;
    // Misses count only once a read has succeeded: the value stays empty before that, then goes 0,
    // 1, 2 and back to 0.
    if (A)
        liveFails.set(0);
    else if (liveFails.get())
        liveFails.set(*liveFails.get() + 1);

    // While the client runs, this path is not taken, however many reads fail.
    if (!clientRunning.get() && liveMissed.active >= missLimit) {
        liveGameGone();
        noteLevelUp(before);
        co_return;
    }

    // Misses one to four leave the last value standing; the test for equality clears it on the
    // fifth and does not set it again on later ones.
    if (A)
        live.set(records::ActivePlayer(A->level, A->abilities));
    else if (liveMissed.active == missLimit)
        live.set(std::nullopt);

    // The own row needs both parts: the Riot ID comes from the active player, the row from the
    // list. A read lacking either counts as one miss for all three values.
    if (A && L) {
        me.set(records::LiveClient::player(A->riotId, *L));
        gold.set(A->currentGold);
        gameTime.set(S ? std::optional<double>(S->gameTime) : std::nullopt);
        // Once true it stays true, even if a later list lacks the own row.
        if (!ownSeen.get()) ownSeen.set(me.get().has_value());
        liveMissed.own = 0;
    } else if (++liveMissed.own == missLimit) {
        me.set(std::nullopt);
        gold.set(std::nullopt);
        gameTime.set(std::nullopt);
    }

    if (S && S->gameMode) gameMode.set(S->gameMode);
    if (!minionsSpawned.get() && E) {
        for (const records::LiveClient::Event& event : E->events) {
            if (event.name == QLatin1String("MinionsSpawning")) {
                minionsSpawned.set(true);
                break;
            }
        }
    }

    const std::shared_ptr<Match> m = heldMatch();
    const std::optional<bool> unsupported = m->unsupported.get();
    // Not yet known is treated like unsupported: the lists are emptied at once, without waiting
    // for five misses.
    if (!unsupported || *unsupported) {
        events.set({});
        players.set({});
        objectives.set({});
    } else {
        if (E) events.set(E->events);
        if (L) {
            std::vector<records::LiveClient::Player> rows;
            rows.reserve(L->size());
            for (const records::LiveClient::Player& row : *L) rows.push_back(row.identity());
            players.set(std::move(rows));
        } else if (liveMissed.list == missLimit) {
            players.set({});
        }
        if (!players.get().empty()) updateLiveSeats(m);

        bool incompleteRead = false;
        if (!S) {
            incompleteRead = true;
        } else if (!S->mapNumber || *S->mapNumber != 11 || !timedMode(S->gameMode)) {
            // Another map or mode is a definite answer, so the timers go at once.
            objectives.set({});
        } else if (!E || !L || !A) {
            incompleteRead = true;
        } else {
            const std::optional<QString> team = me.get() ? me.get()->team : std::nullopt;
            objectives.set(records::Objective::timers(E->events, *L, team, S->gameTime));
            incomplete = 0;
        }
        // The count rises on each incomplete read, even with no timers shown. Clearing them makes
        // the last test fail, so the log line comes once until timers are shown again.
        if (incompleteRead && ++incomplete >= missLimit && !objectives.get().empty()) {
            objectives.set({});
            QStringList missing;
            if (!S) missing << QStringLiteral("gamestats");
            if (!E) missing << QStringLiteral("eventdata");
            if (!L) missing << QStringLiteral("playerlist");
            if (!A) missing << QStringLiteral("activeplayer");
            log(QStringLiteral("objective timers hidden: five incomplete reads in a row (") +
                missing.join(QStringLiteral(", ")) + QLatin1Char(')'));
        }
    }

    const std::optional<records::LiveClient::Player> own = me.get();
    const std::optional<QString> ownKey = own ? own->championKey() : std::nullopt;
    // Without a pick this is tried on each poll; with one, a single check per match is enough.
    if ((!m->pick.get() || !m->liveChampionChecked) && ownKey) {
        co_await adoptLiveChampion(*ownKey, own->position);
        if (!alive) co_return;
        // The match may have been replaced during the wait. The lead is still noted, because the
        // live values above have already changed.
        if (running.isCancelled() || heldMatch() != m) {
            noteLevelUp(before);
            co_return;
        }
    }
    kickBuildLoad(m);
    startKillParticipation(m);
    noteLevelUp(before);
}

QCoro::Task<> TovlinModel::adoptLiveChampion(QString key, std::optional<QString> position) {
    const ModelGuard alive(this);
    const TaskHandle running = liveLoop.task();
    const std::shared_ptr<Match> m = heldMatch();
    // Set before the first wait, so the check counts as made even if the champion turns out to be
    // unknown.
    m->liveChampionChecked = true;
    co_await loadGameData();
    if (!alive || running.isCancelled() || heldMatch() != m) co_return;
    const std::optional<int> id = gameData().championIdByAlias(key);
    if (!id) co_return;
    const std::optional<client::MyPick> pick = m->pick.get();
    if (pick && pick->championId == *id) co_return;
    const QString lane = league::normalizedPosition(position.value_or(QString()));
    log(QStringLiteral("in-game build for ") + key + QLatin1Char(' ') + lane);
    client::MyPick adopted;
    adopted.championId = *id;
    // A position from champion select wins over the one the game reports.
    adopted.position = pick ? pick->position : lane;
    adopted.spell1Id = 0;
    adopted.spell2Id = 0;
    adopted.locked = true;
    m->pick.set(adopted);
    // Without this reset, kickBuildLoad would take the build of the earlier pick as loaded and
    // skip the new champion.
    m->loadedKey = std::nullopt;
    m->matchup.set(std::nullopt);
}

void TovlinModel::kickBuildLoad(const std::shared_ptr<Match>& m) {
    const std::optional<client::MyPick> pick = m->pick.get();
    if (!pick || m->loadedKey || !lcu || heldMatch() != m) return;
    // Marked before the load starts, so the next poll does not start it a second time.
    m->loadedKey = pickKey(*pick);
    runBuildLoad(*pick, *lcu, false);
}

void TovlinModel::liveGameGone() {
    log(QStringLiteral("live game gone with the client closed: the game's end was not seen"));
    forgetClientSession();
}

}  // namespace tovlin::model
