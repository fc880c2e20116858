// A click on a champion in champion select: the first click hovers it on the player's ban or
// pick action, a click on the champion already on the action locks it in. Every write follows
// a fresh read of the session.
#include "model/tovlin_model.h"

#include "client/applier.h"
#include "client/champ_select_requests.h"
#include "foundation/log.h"
#include "model/failure_texts.h"
#include "model/phase_groups.h"

#include <limits>
#include <set>

namespace tovlin::model {

namespace {

using Snapshot = client::ChampSelectSnapshot;
using SelectKind = Match::SelectState::Kind;


// The action a hover goes to: the ban in progress, or the pick in progress, else the upcoming pick.
std::optional<Snapshot::Action> hoverAction(const Snapshot& session, bool ban) {
    if (ban) return session.myActionInProgress(QStringLiteral("ban"));
    // An upcoming pick can carry a hover before the turn comes, so it serves when no pick is in
    // progress.
    if (auto action = session.myActionInProgress(QStringLiteral("pick"))) return action;
    return session.upcomingPick();
}

// Unlike hoverAction there is no fallback to the upcoming pick: only an action in progress can be
// locked.
std::optional<Snapshot::Action> lockAction(const Snapshot& session, bool ban) {
    return session.myActionInProgress(ban ? QStringLiteral("ban") : QStringLiteral("pick"));
}

// Gives 0 for a missing action or an action without a champion; plausibleChampion starts at 1, so
// 0 cannot be mistaken for a clicked one.
std::int64_t championOf(const std::optional<Snapshot::Action>& action) {
    return action && action->championId ? *action->championId : 0;
}

// Ids the client can hold; anything else never reaches it.
bool plausibleChampion(std::int64_t id) { return id >= 1 && id <= 99999; }

// The end is exclusive and a missing time is never within. With since at 10.0 and an interval of
// 0.5, a click at 10.3 is within and one at 10.5 is not.
bool within(const std::optional<Date>& since, const Date& now, double interval) {
    return since && now.sinceReference - since->sinceReference < interval;
}

}  // namespace

// Used for log lines only. The range test guards the cast to int, and an unknown champion shows
// its number, as in "#1234 to ban".
QString TovlinModel::clickLabel(std::int64_t championId, bool ban) const {
    const gamedata::GameData::Champion* champion =
        championId >= 1 && championId <= std::numeric_limits<int>::max() ? gameData().champion(static_cast<int>(championId))
                                                                         : nullptr;
    const QString name = champion ? champion->alias : QStringLiteral("#") + QString::number(championId);
    return name + QStringLiteral(" to ") + (ban ? QStringLiteral("ban") : QStringLiteral("pick"));
}

QCoro::Task<> TovlinModel::clickDraftChampion(std::int64_t championId, bool ban, double interval) {
    const ModelGuard alive(this);
    Match& m = current();
    const Date now = functions.now();
    // A pick click that follows pickCardAt too closely is dropped; bans have no such test.
    if (!ban && within(m.pickCardAt, now, interval)) co_return;
    const std::optional<std::int64_t>& on = ban ? m.marks->banOn : m.marks->pickOn;
    if (on && *on == championId) {
        // Drops the second half of a double click: the champion has only just come onto the
        // action, and without this test the same gesture would hover and lock it.
        if (within(ban ? m.banOnAt : m.pickOnAt, now, interval)) co_return;
        QCoro::Task<> lock = lockInChampion(championId, ban, interval);  // pitfall: co_await temporary
        co_await std::move(lock);
        co_return;
    }
    QCoro::Task<> hover = selectChampion(championId, ban);  // pitfall: co_await temporary
    co_await std::move(hover);
}

// Hovers without locking. The stored session decides whether there is an action to try, and a
// freshly read one decides which action is written to.
QCoro::Task<> TovlinModel::selectChampion(std::int64_t championId, bool ban) {
    const ModelGuard alive(this);
    if (phase.get() != phases::champSelect || !plausibleChampion(championId)) co_return;
    // Holding the shared pointer keeps the match alive across the awaits, so the reference m stays
    // valid even after the model moves to another match.
    const std::shared_ptr<Match> held = match.get();
    Match& m = *held;
    // Ban and pick have separate states, so a running ban request does not hold up a pick.
    if ((ban ? m.banState : m.pickState)->busy()) co_return;
    const std::optional<Snapshot>& stored = m.session.get();
    if (!stored) co_return;
    const std::optional<Snapshot::Action> storedAction = hoverAction(*stored, ban);
    if (!storedAction || !lcu) co_return;
    // Copied because the lcu member may change during the awaits.
    const client::LCUClient client = *lcu;

    // Set before the first co_await, so that another click meanwhile finds the state busy and
    // returns.
    m.setSelectState(Match::SelectState::of(SelectKind::selecting), ban);
    const QString label = clickLabel(championId, ban);
    // The champion that was on the action before the request, for the failed state if the session
    // cannot be read.
    const std::int64_t before = championOf(storedAction);
    // Back to a settled state when the model or the match goes away mid-request.
    const auto gone = [&] { return !alive || match.get() != held; };

    std::optional<std::set<std::int64_t>> pickable;
    if (!ban) {
        try {
            const std::vector<std::int64_t> ids = co_await client::ChampSelectRequests::pickableChampionIds(client);
            if (!alive) co_return;
            std::set<std::int64_t> read(ids.begin(), ids.end());
            // The list is stored only when the match is still the current one.
            if (match.get() == held) m.pickable.set(read);
            pickable = std::move(read);
        } catch (const std::exception&) {
            if (!alive) co_return;
            // If the list cannot be read, the one last stored stands in, and the hover goes on.
            pickable = m.pickable.get();
        }
        if (gone()) co_return;
    }

    Snapshot fresh;
    try {
        fresh = co_await client::ChampSelectRequests::session(client);
    } catch (const std::exception& error) {
        if (!alive) co_return;
        if (match.get() != held) co_return;
        m.setSelectState(Match::SelectState::failedOn(before), ban);
        logFailure(QStringLiteral("selecting ") + label, error);
        co_return;
    }
    if (gone()) co_return;

    // Looked up again in the fresh session, since the turn may have moved on and the action's id
    // may differ from the stored one.
    const std::optional<Snapshot::Action> action = hoverAction(fresh, ban);
    const std::int64_t after = championOf(action);
    // An action without an id cannot be written to. Allies' ban hovers matter for bans only and
    // the pickable list for picks only; without a list that last test is left out.
    const bool refused = !action || !action->id || fresh.unavailableChampions().count(championId) ||
                         (ban && fresh.allyBanHovers().count(championId)) ||
                         (!ban && pickable && !pickable->count(championId));
    if (refused) {
        // A refusal is not a failed request, so the state goes back to idle and only the log tells
        // the reason.
        m.setSelectState(Match::SelectState::of(SelectKind::idle), ban);
        log(QStringLiteral("selecting ") + label +
            QStringLiteral(" refused: taken, a teammate's, not available, or the turn is over"));
        co_return;
    }

    std::optional<QString> failure;
    try {
        const client::Applier applier{client};
        // The last argument is false for a hover; lockInChampion passes true.
        co_await applier.setActionChampion(championId, *action->id, false);
    } catch (const std::exception& error) {
        failure = failureText(error);
    }
    if (gone()) co_return;
    if (failure) {
        m.setSelectState(Match::SelectState::failedOn(after), ban);
        logFailure(QStringLiteral("selecting ") + label, *failure);
        co_return;
    }
    m.setSelectState(Match::SelectState::selectedAs(championName(championId)), ban);
    // Remembered with its time, so that lockInChampion can turn back a lock that follows this
    // hover too soon.
    m.selected = Match::Selected{championId, ban, functions.now()};
    log(QStringLiteral("selected ") + label + QStringLiteral(" on a click"));
}

// Follows the same steps as selectChampion, but needs an action in progress and the champion
// already on it, and does not read the pickable list.
QCoro::Task<> TovlinModel::lockInChampion(std::int64_t championId, bool ban, double interval) {
    const ModelGuard alive(this);
    if (phase.get() != phases::champSelect || !plausibleChampion(championId)) co_return;
    const std::shared_ptr<Match> held = match.get();
    Match& m = *held;
    if ((ban ? m.banState : m.pickState)->busy()) co_return;
    const std::optional<Snapshot>& stored = m.session.get();
    if (!stored) co_return;
    const std::optional<Snapshot::Action> storedAction = lockAction(*stored, ban);
    if (!storedAction || !lcu) co_return;
    // Measured from the moment the hover succeeded, whereas clickDraftChampion measures from when
    // the champion was marked on the action.
    if (m.selected && m.selected->id == championId && m.selected->ban == ban &&
        within(m.selected->at, functions.now(), interval))
        co_return;
    const client::LCUClient client = *lcu;

    m.setSelectState(Match::SelectState::of(SelectKind::locking), ban);
    const QString label = clickLabel(championId, ban);
    const std::int64_t before = championOf(storedAction);

    Snapshot fresh;
    try {
        fresh = co_await client::ChampSelectRequests::session(client);
    } catch (const std::exception& error) {
        if (!alive) co_return;
        if (match.get() != held) co_return;
        m.setSelectState(Match::SelectState::lockFailedOn(before), ban);
        logFailure(QStringLiteral("locking in ") + label, error);
        co_return;
    }
    if (!alive || match.get() != held) co_return;

    const std::optional<Snapshot::Action> action = lockAction(fresh, ban);
    // The fresh action must still hold the clicked champion. If the player has hovered another one
    // in the client meanwhile, locking would commit a choice no longer shown there.
    const bool refused = !action || !action->id || championOf(action) != championId ||
                         fresh.unavailableChampions().count(championId) ||
                         (ban && fresh.allyBanHovers().count(championId));
    if (refused) {
        m.setSelectState(Match::SelectState::of(SelectKind::idle), ban);
        log(QStringLiteral("locking in ") + label +
            QStringLiteral(" refused: another champion on the action, taken, a teammate's, or the turn is over"));
        co_return;
    }

    std::optional<QString> failure;
    try {
        const client::Applier applier{client};
        co_await applier.setActionChampion(championId, *action->id, true);
    } catch (const std::exception& error) {
        failure = failureText(error);
    }
    if (!alive || match.get() != held) co_return;
    if (failure) {
        // The fresh session has confirmed that championId is on the action, so the failed state
        // can name it directly.
        m.setSelectState(Match::SelectState::lockFailedOn(championId), ban);
        logFailure(QStringLiteral("locking in ") + label, *failure);
        co_return;
    }
    (ban ? m.banLock : m.pickLock) = Match::Lock{championId, 0};
    refetchPushed(client::LCUEvents::champSelectPath);
    log(QStringLiteral("locked in ") + label + QStringLiteral(" on a click"));
}

// A text without a matching row does nothing. The call goes straight to selectChampion, so a card
// can hover a champion but not lock it, even if it is already on the action.
QCoro::Task<> TovlinModel::selectCardChampion(QString text, bool ban) {
    const ModelGuard alive(this);
    const std::optional<ChampionRow> row = ban ? banCardRow(text) : pickCardRow(text);
    if (!row) co_return;
    QCoro::Task<> hover = selectChampion(row->championId, ban);  // pitfall: co_await temporary
    co_await std::move(hover);
}

}  // namespace tovlin::model
