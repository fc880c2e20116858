// The loop that follows the running game, and one read of its Live Client Data with the in-game
// state it keeps: the local player, gold and clock, the player list, the event log, the
// objective timers and level-ups.
#include "model/live_game.h"

#include "foundation/log.h"
#include "model/match.h"
#include "model/phase_groups.h"

#include <QPointer>
#include <QStringList>

#include <utility>

namespace tovlin::model {
namespace {

// Misses in a row after which a kept value is given up; up to four misses leave the last known
// values in place.
constexpr int liveMissLimit = 5;

}  // namespace

bool LiveGame::timedMode(const std::optional<QString>& mode) {
    if (!mode) return false;
    const QString upper = mode->toUpper();
    return upper == QLatin1String("CLASSIC") || upper == QLatin1String("PRACTICETOOL");
}

LiveGame::LiveGame(Services services, LiveGameReads& reads, const records::LiveClient& liveClient, QObject* parent)
    : QObject(parent), m_services(services), m_reads(reads), m_liveClient(liveClient) {}

LiveGame::~LiveGame() { m_loop.cancel(); }

void LiveGame::setFollowing(bool on) {
    // The slot holds a task exactly while following is on, so a repeated call returns here and
    // does not wipe the state of the running game.
    if (on == !m_loop.task().isEmpty()) return;
    m_loop.cancel();
    // The level-up count is not among the values reset here, so it runs on from one game to the
    // next.
    m_active.set(std::nullopt);
    m_me.set(std::nullopt);
    m_players.set({});
    m_gameTime.set(std::nullopt);
    m_gold.set(std::nullopt);
    m_gameMode.set(std::nullopt);
    m_objectives.set({});
    m_events.set({});
    m_minionsSpawned.set(false);
    m_ownSeen.set(false);
    m_liveFails.set(std::nullopt);
    if (!on) return;
    // A new game counts its own misses: the end of the last one must not end this one.
    m_missed = {};
    m_incomplete = 0;
    m_loop.replace(TaskHandle::start(QStringLiteral("live-client"), this,
                                     [this](TaskContext context) { return follow(std::move(context)); }));
}

QCoro::Task<> LiveGame::follow(TaskContext context) {
    const QPointer<LiveGame> alive(this);
    const Clock::Duration interval = m_services.timing.liveInterval;
    Clock& steady = *m_services.clock;
    while (context.alive()) {
        // The object is tested before each read and again after it, as it can go away during the
        // sleep or the fetch. The pause starts after the read has ended, so reads of the loop do
        // not overlap.
        if (alive) {
            // The loop's own context: the handle is not in the slot yet during the first read.
            QCoro::Task<> read = readOnce(TaskHandle(), context);
            co_await std::move(read);
            if (!alive || !context.alive()) co_return;
        }
        const bool slept = co_await sleepFor(interval, context.token(), steady);
        if (!slept) co_return;
    }
}

// The order of the tests decides: with fewer than three points spent the lead is start even if a
// point is free, and levelUp comes only from the third point on.
Lead LiveGame::inGameLead() const {
    if (!phases::isGamePhase(m_reads.phase())) return Lead::plan;
    const std::optional<records::ActivePlayer>& active = m_active.get();
    if (!active) return Lead::loading;
    if (pointsSpent(*active) < 3) return Lead::start;
    const std::optional<SkillStep> next = nextSkillLevelUp();
    if (next && next->now) return Lead::levelUp;
    return Lead::next;
}

// Counts only the change into levelUp. A lead that was already levelUp before the read adds
// nothing, so a point left unspent over several polls counts once.
void LiveGame::noteLevelUp(Lead before) {
    if (inGameLead() == Lead::levelUp && before != Lead::levelUp) m_levelUps.set(m_levelUps.get() + 1);
}

QCoro::Task<> LiveGame::poll() {
    QCoro::Task<> read = readOnce(m_loop.task(), std::nullopt);
    co_await std::move(read);
}

// Fetches once, drops the answer if its loop is no longer the current one, then updates the state
// part by part. Up to the adoption of the champion nothing suspends, so the fields change
// together. The lead is taken before the changes and compared by noteLevelUp at the end.
QCoro::Task<> LiveGame::readOnce(TaskHandle running, std::optional<TaskContext> context) {
    const QPointer<LiveGame> alive(this);
    // Outside the loop: the loop that ran when the read began, which must still be the one.
    const auto cancelled = [&] { return context ? !context->alive() : running.isCancelled(); };
    const auto replaced = [&] { return context ? !context->alive() : m_loop.task() != running; };
    records::LiveClient::Reading reading = co_await m_liveClient.fetch();
    if (!alive || cancelled() || replaced()) co_return;
    const Lead before = inGameLead();
    // A is the active player, L the player list, E the event log and S the game stats; each can be
    // absent on its own, and each is tested before use.
    const auto& [A, L, E, S] = reading;

    m_missed.active = A ? 0 : m_missed.active + 1;
    m_missed.list = L ? 0 : m_missed.list + 1;
    // Misses count here only after a first answer, so a game still loading keeps this value empty.
    if (A)
        m_liveFails.set(0);
    else if (m_liveFails.get())
        m_liveFails.set(*m_liveFails.get() + 1);

    // Both are needed: with the client running, missing data alone does not end the game here, and
    // with it closed the first four misses are tolerated.
    if (!m_reads.clientRunning() && m_missed.active >= liveMissLimit) {
        gone();
        noteLevelUp(before);
        co_return;
    }

    // Compared with == so that the value is cleared once, on the fifth miss in a row, and not
    // written again on later ones.
    if (A)
        m_active.set(records::ActivePlayer(A->level, A->abilities));
    else if (m_missed.active == liveMissLimit)
        m_active.set(std::nullopt);

    // The own row is found by the active player's Riot ID in the list, so a read that lacks either
    // part is a miss for row, gold and clock together. Missing stats clear the clock at once,
    // without waiting for five misses.
    if (A && L) {
        m_me.set(records::LiveClient::player(A->riotId, *L));
        m_gold.set(A->currentGold);
        m_gameTime.set(S ? std::optional<double>(S->gameTime) : std::nullopt);
        if (!m_ownSeen.get()) m_ownSeen.set(m_me.get().has_value());
        m_missed.own = 0;
    } else if (++m_missed.own == liveMissLimit) {
        m_me.set(std::nullopt);
        m_gold.set(std::nullopt);
        m_gameTime.set(std::nullopt);
    }

    if (S && S->gameMode) m_gameMode.set(S->gameMode);
    // Once set, the flag stays until setFollowing resets it, so the log is searched only while the
    // event has not been seen.
    if (!m_minionsSpawned.get() && E) {
        for (const records::LiveClient::Event& event : E->events) {
            if (event.name == QLatin1String("MinionsSpawning")) {
                m_minionsSpawned.set(true);
                break;
            }
        }
    }

    // Held as a shared pointer over the await below, where it also serves to tell whether the
    // match was replaced.
    const std::shared_ptr<Match> m = m_reads.match();
    const std::optional<bool> unsupported = m_reads.unsupported();
    // An empty answer means not known yet and is treated like an unsupported match: nothing is
    // shown.
    if (!unsupported || *unsupported) {
        m_events.set({});
        m_players.set({});
        m_objectives.set({});
    } else {
        if (E) m_events.set(E->events);
        if (L) {
            std::vector<records::LiveClient::Player> rows;
            rows.reserve(L->size());
            for (const records::LiveClient::Player& row : *L) rows.push_back(row.identity());
            m_players.set(std::move(rows));
        } else if (m_missed.list == liveMissLimit) {
            m_players.set({});
        }
        // Uses the kept list, so the seats are also updated on a read without a player list, until
        // its fifth miss empties it.
        if (!m_players.get().empty()) updateLiveSeats(m);

        bool incompleteRead = false;
        // Missing stats count as an incomplete read because map and mode are then unknown. Another
        // map or mode hides the timers at once and leaves the count alone; only a complete read
        // sets it back to 0.
        if (!S) {
            incompleteRead = true;
        } else if (!S->mapNumber || *S->mapNumber != 11 || !timedMode(S->gameMode)) {
            m_objectives.set({});
        } else if (!E || !L || !A) {
            incompleteRead = true;
        } else {
            const std::optional<QString> team = m_me.get() ? m_me.get()->team : std::nullopt;
            m_objectives.set(records::Objective::timers(E->events, *L, team, S->gameTime));
            m_incomplete = 0;
        }
        // Four incomplete reads keep the old timers and the fifth hides them. The timers are then
        // empty, so the log line is not repeated until a complete read has filled them again.
        if (incompleteRead && ++m_incomplete >= liveMissLimit && !m_objectives.get().empty()) {
            m_objectives.set({});
            QStringList missing;
            if (!S) missing << QStringLiteral("gamestats");
            if (!E) missing << QStringLiteral("eventdata");
            if (!L) missing << QStringLiteral("playerlist");
            if (!A) missing << QStringLiteral("activeplayer");
            log(QStringLiteral("objective timers hidden: five incomplete reads in a row (") +
                missing.join(QStringLiteral(", ")) + QLatin1Char(')'));
        }
    }

    const std::optional<records::LiveClient::Player> own = m_me.get();
    const std::optional<QString> ownKey = own ? own->championKey() : std::nullopt;
    // Adopting the champion suspends, so the object, the task and the match are all checked again
    // before the match is touched.
    if ((!m_reads.pick() || !m_reads.liveChampionChecked()) && ownKey) {
        co_await m_reads.adoptLiveChampion(*ownKey, own->position);
        if (!alive) co_return;
        if (cancelled() || m_reads.match() != m) {
            noteLevelUp(before);
            co_return;
        }
    }
    // Comes after the adoption because the kill participation needs the pick and the checked
    // champion.
    m_reads.kickBuildLoad(m);
    startKillParticipation(m);
    // Last, since the lead depends on the fields set above and on the build.
    noteLevelUp(before);
}

void LiveGame::gone() {
    log(QStringLiteral("live game gone with the client closed: the game's end was not seen"));
    m_reads.forgetClientSession();
}

}  // namespace tovlin::model
