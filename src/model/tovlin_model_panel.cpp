// Panel steps, raise moments, the menu status line and the hero champion.
#include "model/tovlin_model.h"

#include "foundation/l10n.h"
#include "model/champion_rows.h"
#include "model/live_game.h"
#include "model/lobby_plan.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <limits>

namespace tovlin::model {

// Derives from the phase and the current match what the panel shows: the moment that raises it,
// the menu line, the steps on offer, and the hero champion with its picture. These are plain
// reads, except for takeRaise, which remembers the last moment and counts a raise when it changes.
// The hero follows the shown step, and heroArtURL builds on its result.
std::optional<RaiseMoment> TovlinModel::raiseMoment() const {
    const QString& now = phase.get();
    const Match& m = current();
    const settings::AppSettings& s = settings();
    if (now == phases::readyCheck) return s.raiseOnReadyCheck() ? std::optional(RaiseMoment::readyCheck) : std::nullopt;
    if (now == phases::endOfGame) {
        // Comparing with false admits only a match known to be supported, so an unset value gives
        // no raise. stepAvailable compares with true instead and lets an unset value through.
        if (s.raiseOnGameEnd() && m.unsupported.get() == false) return RaiseMoment::gameEnd;
        return std::nullopt;
    }
    if (now != phases::champSelect) return std::nullopt;
    if (m.unsupported.get() != false) return std::nullopt;
    // A locked pick settles the answer here. With the lock-in setting off the result is nothing,
    // and it does not fall back to the start moment.
    if (m.marks->hasPick && m.pick.get() && m.pick.get()->locked)
        return s.raiseOnLockIn() ? std::optional(RaiseMoment::lockIn) : std::nullopt;
    return s.raiseOnStart() ? std::optional(RaiseMoment::start) : std::nullopt;
}

std::optional<RaiseMoment> TovlinModel::takeRaise() {
    const std::optional<RaiseMoment> moment = raiseMoment();
    // The first call only records the moment, so a program started in the middle of a phase does
    // not raise at once. For the calls start, start, lockIn the count goes up once, at lockIn.
    if (raiseStarted && moment && moment != raiseSeen) {
        raises.set(raises.get() + 1);
        raised.set(moment);
    }
    // An empty moment is remembered too. Two ready checks with nothing between them on record
    // would count as one, but with an empty moment in between the second raises again.
    raiseSeen = moment;
    raiseStarted = true;
    return moment;
}

QString TovlinModel::menuStatusText() const {
    const Lang lang = settings().lang();
    if (phase.get() == phases::champSelect) {
        if (current().banTurn.get()) return L10n::text(L10n::Key::menuYourBan, lang);
        if (current().pickTurn.get()) return L10n::text(L10n::Key::menuYourTurn, lang);
    }
    if (presence.get() == Presence::gameOver) return L10n::text(L10n::Key::menuGameOver, lang);
    return phaseLabel();
}

std::optional<view::Step> TovlinModel::phaseStep() const { return view::stepForPhase(phase->toStdString()); }

bool TovlinModel::stepAvailable(view::Step step) const {
    // The summary depends on the stored game end and not on the phase, so it stays available after
    // the end screen until that value is cleared.
    if (step == view::Step::summary) return gameEnd->has_value();
    if (!phaseStep()) return false;
    return current().unsupported.get() != true;
}

std::optional<std::int64_t> TovlinModel::heroChampion() const {
    const Match& m = current();
    if (m.unsupported.get() != false) return std::nullopt;
    const std::optional<view::Step> step = shownStep();
    if (!step) return std::nullopt;
    switch (*step) {
    case view::Step::lobby: {
        if (!m_lobbyPlan->planShown()) return std::nullopt;
        // front() needs a non-empty list, so this line relies on hasSlots being true only when the
        // match has slots.
        if (m_lobbyPlan->hasSlots()) return m.slots->front().championId;
        const auto planned = m_lobbyPlan->lobbyPick();
        if (!planned) return std::nullopt;
        return planned->championId;
    }
    case view::Step::draft:
    case view::Step::build:
        if (!m.pick.get()) return std::nullopt;
        return m.pick.get()->championId;
    case view::Step::game:
        if (m_liveGame->me()) {
            // The champion named by the running game comes before the pick. An id of 0 or less
            // counts as not found, and the pick below is used.
            const std::int64_t id = championIdNamed(*this, *m_liveGame->me());
            if (id > 0) return id;
        }
        if (!m.pick.get()) return std::nullopt;
        return m.pick.get()->championId;
    case view::Step::summary:
        break;
    }
    return std::nullopt;
}

std::optional<QUrl> TovlinModel::heroArtURL() const {
    const auto hero = heroChampion();
    // Ids are 64 bits wide here while splashURL takes int, so the range checks keep both casts
    // from changing a value. A champion starts at 1, but skin 0 is accepted.
    if (!hero || *hero < 1 || *hero > std::numeric_limits<int>::max()) return std::nullopt;
    const std::int64_t skin = shownSkin(*this, *hero, current().marks->myCell, true);
    if (skin < 0 || skin > std::numeric_limits<int>::max()) return std::nullopt;
    return gameData().splashURL(static_cast<int>(*hero), static_cast<int>(skin));
}

QString TovlinModel::phaseLabel() const {
    const Lang lang = settings().lang();
    const QString& now = phase.get();
    L10n::Key key = L10n::Key::phaseOther;
    // A client that is not running wins over the phase, which may still hold its last value.
    if (!clientRunning.get()) key = L10n::Key::clientOff;
    else if (now == phases::lobby) key = L10n::Key::phaseLobby;
    else if (now == phases::matchmaking) key = L10n::Key::phaseQueue;
    else if (now == phases::readyCheck) key = L10n::Key::matchFound;
    else if (now == phases::champSelect) key = L10n::Key::phaseChampSelect;
    else if (phases::isGamePhase(now)) key = L10n::Key::phaseInGame;
    return L10n::text(key, lang);
}

}  // namespace tovlin::model
