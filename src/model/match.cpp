/*
 * Holds the behaviour of a champion select's state: the text form of a build choice, cancelling
 * and resetting, and the scout cards. Cards are derived from seats and known players, so a change
 * to either shows only after updatePlayerCards runs again. Results go out through observed fields,
 * while the bookkeeping behind them changes silently.
 */
#include "model/match.h"

#include <QStringList>

#include <algorithm>

namespace tovlin::model {

namespace {

// Read in both directions, by text() and parse(), so a word written is also read back. The kinds
// own and foe are absent because their text carries an id.
constexpr std::pair<Match::Choice::Kind, const char*> choiceNames[] = {
    {Match::Choice::Kind::opgg, "opgg"},       {Match::Choice::Kind::role, "role"},
    {Match::Choice::Kind::previous, "previous"}, {Match::Choice::Kind::against, "against"},
    {Match::Choice::Kind::otp, "otp"},
};

// A whole decimal integer with an optional sign, within 64 bits.
std::optional<std::int64_t> wholeInteger(QStringView text) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok) return std::nullopt;
    // toLongLong skips blanks around the number, so " 12" converts; this loop rejects it.
    for (const QChar c : text)
        if (!c.isDigit() && c != QLatin1Char('+') && c != QLatin1Char('-')) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

}  // namespace

QString Match::Choice::text() const {
    switch (kind) {
    case Kind::own:
        return QStringLiteral("own:") + QString::number(id);
    case Kind::foe:
        return QStringLiteral("foe:") + QString::number(id);
    default:
        break;
    }
    for (const auto& [k, name] : choiceNames)
        if (k == kind) return QString::fromLatin1(name);
    return QString();
}

std::optional<Match::Choice> Match::Choice::parse(QStringView text) {
    // Empty pieces are dropped, so "own:" yields one piece, skips the id branch and matches no
    // name below.
    const QList<QStringView> pieces = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (pieces.size() == 2) {
        if (const auto n = wholeInteger(pieces[1])) {
            if (pieces[0] == QLatin1String("own")) return own(*n);
            if (pieces[0] == QLatin1String("foe")) return foe(*n);
        }
    }
    for (const auto& [k, name] : choiceNames)
        if (text == QLatin1String(name)) return of(k);
    return std::nullopt;
}

// The observed fields take m_hub in their default initializers, and members are initialized in
// declaration order, so m_hub must stay declared above them.
Match::Match(ChangeHub* hub) : m_hub(hub) {}

void Match::cancelAll() {
    for (TaskSlot* slot : {&sidesTask, &buildTask, &choiceTask, &extrasTask, &banTask, &pickableTask, &kpTask,
                           &profilesTask, &metTask, &benchTask})
        TaskHandle(slot->task()).cancel();  // a copy shares the task
    // Guide loads are shared by their awaiters and have no slot, so they are stopped through their
    // tokens.
    for (auto& [key, load] : guides) load.token.cancel();
}

void Match::cancelChoiceLoad() {
    choiceTask.cancel();
    // The remembered choice is cleared once restored, so a second call leaves the shown source
    // alone.
    if (choiceBefore) {
        choice.set(*choiceBefore);
        choiceBefore.reset();
    }
}

void Match::resetPlayers() {
    profilesTask.cancel();
    metTask.cancel();
    players.set({});
    seats.clear();
    metAsked.clear();
    known.clear();
    if (session.get()) session.set(session.get()->withoutNames());
}

// Works in two passes because premade groups need all seats at once: the first collects what is
// known of each seat, the second builds the cards. Seats, knownOf and groupInput share one index,
// so a seat without a full name still adds an entry to each.
void Match::updatePlayerCards() {
    std::vector<std::optional<scouting::players::Known>> knownOf;
    std::vector<std::pair<bool, std::map<QString, QString>>> groupInput;
    knownOf.reserve(seats.size());
    groupInput.reserve(seats.size());
    for (const scouting::players::Seat& seat : seats) {
        std::optional<scouting::players::Known> k;
        if (seat.gameName && seat.tagLine) {
            const auto it = known.find(*seat.gameName + QLatin1Char('#') + *seat.tagLine);
            if (it != known.end()) k = it->second;
        }
        // Must come before the next line, which moves k away.
        groupInput.emplace_back(seat.ours, k ? k->sides : std::map<QString, QString>{});
        knownOf.push_back(std::move(k));
    }
    const scouting::players::Groups groups = scouting::players::premadeGroups(groupInput);
    std::vector<scouting::PlayerCard> cards;
    cards.reserve(seats.size());
    for (std::size_t i = 0; i < seats.size(); ++i) {
        scouting::PlayerCard card = scouting::players::card(seats[i], knownOf[i]);
        // With no profile to wait for, a loading card would never finish, so it turns to noData.
        if (profilesUnavailable && card.state == scouting::PlayerCard::State::loading)
            card.state = scouting::PlayerCard::State::noData;
        const std::optional<int> group = i < groups.numbers.size() ? groups.numbers[i] : std::nullopt;
        card.premade = group;
        card.premadeGames = 0;
        // Group numbers start at 1 and the games list at 0: group 2 reads games[1]. A number
        // outside the list leaves the count at 0.
        if (group && *group >= 1 && static_cast<std::size_t>(*group) <= groups.games.size())
            card.premadeGames = groups.games[static_cast<std::size_t>(*group - 1)];
        cards.push_back(std::move(card));
    }
    players.set(std::move(cards));
}

void Match::setSelectState(const SelectState& state, bool ban) {
    Observed<SelectState>& target = ban ? banState : pickState;
    // Done is final: a late failure or selection cannot overwrite it, while the other states may
    // replace each other freely.
    if (target->is(SelectState::Kind::done)) return;
    target.set(state);
}

QString pickKey(std::int64_t championId, const QString& position) {
    return QString::number(championId) + QLatin1Char('|') + position;
}

QString pickKey(const client::MyPick& pick) { return pickKey(pick.championId, pick.position); }

}  // namespace tovlin::model
