// A click on a champion in champion select: the first click hovers it on the player's ban or
// pick action, a click on the champion already on the action locks it in. Every write follows
// a fresh read of the session.
#include "model/champ_select.h"

#include "client/applier.h"
#include "client/champ_select_requests.h"
#include "client/payload_decoders.h"
#include "foundation/log.h"
#include "model/failure_texts.h"
#include "model/phase_groups.h"

#include <QPointer>

#include <limits>
#include <set>

namespace tovlin::model {

namespace {

using Snapshot = client::ChampSelectSnapshot;
using SelectKind = Match::SelectState::Kind;

// The action a hover goes to: the ban in progress, or the pick in progress, else the upcoming pick.
std::optional<Snapshot::Action> hoverAction(const Snapshot& session, bool ban) {
    if (ban) return session.myActionInProgress(QStringLiteral("ban"));
    if (auto action = session.myActionInProgress(QStringLiteral("pick"))) return action;
    return session.upcomingPick();
}

// A lock-in needs an action in progress; unlike a hover it does not fall back to the upcoming
// pick.
std::optional<Snapshot::Action> lockAction(const Snapshot& session, bool ban) {
    return session.myActionInProgress(ban ? QStringLiteral("ban") : QStringLiteral("pick"));
}

std::optional<Snapshot::Action> draftAction(const Snapshot& session, bool ban, bool lock) {
    return lock ? lockAction(session, ban) : hoverAction(session, ban);
}

// Returns 0 for a missing or empty action. Clickable ids start at 1, so 0 cannot match a clicked
// champion.
std::int64_t championOf(const std::optional<Snapshot::Action>& action) {
    return action && action->championId ? *action->championId : 0;
}

// Ids the client can hold; anything else never reaches it.
bool plausibleChampion(std::int64_t id) { return id >= 1 && id <= 99999; }

// The end of the interval is outside it: with since at 10 and an interval of 0.5, 10.25 is within
// and 10.5 is not. An unset time is not within any interval.
bool within(const std::optional<Date>& since, const Date& now, double interval) {
    return since && now.sinceReference - since->sinceReference < interval;
}

}  // namespace

// Builds the text for the log; an id unknown to the game data gives for example "#123 to ban".
QString ChampSelect::clickLabel(std::int64_t championId, bool ban) const {
    const gamedata::GameData::Champion* champion =
        championId >= 1 && championId <= std::numeric_limits<int>::max()
            ? m_reads.gameData()->champion(static_cast<int>(championId))
            : nullptr;
    const QString name = champion ? champion->alias : QStringLiteral("#") + QString::number(championId);
    return name + QStringLiteral(" to ") + (ban ? QStringLiteral("ban") : QStringLiteral("pick"));
}

// Decides between hover and lock-in by what the action already holds. The interval filters out
// clicks that follow too closely on an earlier event, so a double click does not lock in by
// accident.
QCoro::Task<> ChampSelect::clickDraftChampion(std::int64_t championId, bool ban, double interval) {
    Match& m = edit();
    const Date now = m_reads.now();
    if (!ban && within(m.pickCardAt, now, interval)) co_return;
    const std::optional<std::int64_t>& on = ban ? m.marks->banOn : m.marks->pickOn;
    if (on && *on == championId) {
        // The champion has only just landed on the action, so this click is taken as part of the
        // one that put it there.
        if (within(ban ? m.banOnAt : m.pickOnAt, now, interval)) co_return;
        QCoro::Task<> lock = lockInChampion(championId, ban, interval);  // pitfall: co_await temporary
        co_await std::move(lock);
        co_return;
    }
    QCoro::Task<> hover = selectChampion(championId, ban);  // pitfall: co_await temporary
    co_await std::move(hover);
}

QCoro::Task<> ChampSelect::selectChampion(std::int64_t championId, bool ban) {
    QCoro::Task<> write = writeDraftChampion(championId, ban, false);  // pitfall: co_await temporary
    co_await std::move(write);
}

QCoro::Task<> ChampSelect::lockInChampion(std::int64_t championId, bool ban, double interval) {
    // A lock-in right after the hover of the same champion is the hover's second click.
    const std::optional<Match::Selected>& selected = edit().selected;
    if (selected && selected->id == championId && selected->ban == ban &&
        within(selected->at, m_reads.now(), interval))
        co_return;
    QCoro::Task<> write = writeDraftChampion(championId, ban, true);  // pitfall: co_await temporary
    co_await std::move(write);
}

// The shared path of hover and lock-in. The stored session rejects hopeless clicks without a
// request, then a fresh session decides and supplies the action id for the write.
QCoro::Task<> ChampSelect::writeDraftChampion(std::int64_t championId, bool ban, bool lock) {
    const QPointer<ChampSelect> alive(this);
    if (m_reads.phase() != phases::champSelect || !plausibleChampion(championId)) co_return;
    // Owning the match keeps the reference `m` valid across the requests, even when ChampSelect
    // moves on to another match.
    const std::shared_ptr<Match> held = m_match.get();
    Match& m = *held;
    // Bans and picks have separate states, so a running ban write does not hold up a pick.
    if ((ban ? m.banState : m.pickState)->busy()) co_return;
    const std::optional<Snapshot>& stored = m.session.get();
    if (!stored) co_return;
    const std::optional<Snapshot::Action> storedAction = draftAction(*stored, ban, lock);
    if (!storedAction || !m_services.client) co_return;
    const client::LCUClient client = *m_services.client;

    const auto failedOn = [lock](std::int64_t id) {
        return lock ? Match::SelectState::lockFailedOn(id) : Match::SelectState::failedOn(id);
    };
    const QString doing = lock ? QStringLiteral("locking in ") : QStringLiteral("selecting ");
    // Marked busy before the first request, so a second click returns above. Refusals and failures
    // below must set a settled state again, or this kind of click would stay blocked.
    m.setSelectState(Match::SelectState::of(lock ? SelectKind::locking : SelectKind::selecting), ban);
    const QString label = clickLabel(championId, ban);
    // Remembered for a failed session read: nothing has been written then, so the action is taken
    // to hold what it held before.
    const std::int64_t before = championOf(storedAction);
    // Back to a settled state when the champion select or the match goes away mid-request.
    const auto gone = [&] { return !alive || m_match.get() != held; };

    // A pick's hover also needs the champions the client lets the player pick.
    std::optional<std::set<std::int64_t>> pickable;
    if (!lock && !ban) {
        try {
            const std::vector<std::int64_t> ids = co_await client::ChampSelectRequests::pickableChampionIds(client);
            if (!alive) co_return;
            std::set<std::int64_t> read(ids.begin(), ids.end());
            if (m_match.get() == held) m.pickable.set(read);
            pickable = std::move(read);
        } catch (const std::exception&) {
            if (!alive) co_return;
            // When the read fails, the set stored in the match stands in for it.
            pickable = m.pickable.get();
        }
        if (gone()) co_return;
    }

    Snapshot fresh;
    try {
        fresh = co_await client::ChampSelectRequests::session(client);
    } catch (const std::exception& error) {
        if (gone()) co_return;
        m.setSelectState(failedOn(before), ban);
        logFailure(doing + label, error);
        co_return;
    }
    if (gone()) co_return;

    const std::optional<Snapshot::Action> action = draftAction(fresh, ban, lock);
    // Each condition uses the fresh session. Ally hovers block bans only, and the pickable set
    // limits pick hovers only. A lock-in needs the clicked champion on the action: with 22 there,
    // a click on 51 is refused instead of locking either one.
    const bool refused = !action || !action->id || fresh.unavailableChampions().count(championId) ||
                         (ban && fresh.allyBanHovers().count(championId)) ||
                         (lock && championOf(action) != championId) ||
                         (!lock && !ban && pickable && !pickable->count(championId));
    if (refused) {
        // A refusal returns to idle and not to a failed state, since nothing was sent.
        m.setSelectState(Match::SelectState::of(SelectKind::idle), ban);
        log(doing + label +
            (lock ? QStringLiteral(" refused: another champion on the action, taken, a teammate's, or the turn is over")
                  : QStringLiteral(" refused: taken, a teammate's, not available, or the turn is over")));
        co_return;
    }

    std::optional<QString> failure;
    try {
        const client::Applier applier{client};
        co_await applier.setActionChampion(championId, *action->id, lock);
    } catch (const std::exception& error) {
        // Kept for after the catch, so that success and failure share the one check for a vanished
        // match.
        failure = failureText(error);
    }
    if (gone()) co_return;
    if (failure) {
        // A failed hover shows what the action held; a failed lock-in the champion clicked.
        m.setSelectState(failedOn(lock ? championId : championOf(action)), ban);
        logFailure(doing + label, *failure);
        co_return;
    }
    if (lock) {
        (ban ? m.banLock : m.pickLock) = Match::Lock{championId, 0};
        m_reads.refetchPushed(client::LCUEvents::champSelectPath);
        log(QStringLiteral("locked in ") + label + QStringLiteral(" on a click"));
        co_return;
    }
    m.setSelectState(Match::SelectState::selectedAs(m_reads.championName(championId)), ban);
    // lockInChampion compares against this time. It is taken after the write, so the interval runs
    // from the moment the hover succeeded, not from the click.
    m.selected = Match::Selected{championId, ban, m_reads.now()};
    log(QStringLiteral("selected ") + label + QStringLiteral(" on a click"));
}

// Takes the first usable search result and hovers it; locking in remains a separate click.
QCoro::Task<> ChampSelect::selectCardChampion(QString text, bool ban) {
    const std::optional<ChampionRow> row = ban ? banCardRow(text) : pickCardRow(text);
    if (!row) co_return;
    QCoro::Task<> hover = selectChampion(row->championId, ban);  // pitfall: co_await temporary
    co_await std::move(hover);
}

std::optional<ChampionRow> ChampSelect::pickCardRow(const QString& text) const {
    const Match& m = match();
    if (!m.pickCardShown() || m.pickState->busy()) return std::nullopt;
    for (ChampionRow row : m_reads.searchRows(text)) {
        // The taken flag is filled in by the marking, so it has to come before the test.
        row = m_reads.markPickRow(std::move(row));
        if (!row.taken) return row;
    }
    return std::nullopt;
}

// Also skips champions an ally is hovering to ban, which writeDraftChampion would refuse anyway.
// The first free row in search order wins; none is returned outside the ban turn or during a
// write.
std::optional<ChampionRow> ChampSelect::banCardRow(const QString& text) const {
    const Match& m = match();
    if (!m.banTurn.get() || m.banState->busy()) return std::nullopt;
    for (ChampionRow row : m_reads.searchRows(text)) {
        row = markBanRow(std::move(row));
        if (!row.taken && !row.allyBanning) return row;
    }
    return std::nullopt;
}

}  // namespace tovlin::model
