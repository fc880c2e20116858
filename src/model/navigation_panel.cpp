// The panel's steps and the hero champion.
#include "model/navigation.h"

#include "model/match.h"

#include <limits>

namespace tovlin::model {

// Derives what the panel shows: a step set by hand wins over the phase's step, and the shown step
// decides which source names the hero champion. The artwork then follows from that champion and
// its skin.
void Navigation::setManualStep(std::optional<view::Step> step) { m_manualStep.set(step); }

std::optional<view::Step> Navigation::phaseStep() const { return view::stepForPhase(m_reads.phase().toStdString()); }

std::optional<view::Step> Navigation::shownStep() const {
    if (m_manualStep.get()) return m_manualStep.get();
    return phaseStep();
}

bool Navigation::stepAvailable(view::Step step) const {
    // The summary depends only on an ended game, so it is available even when the phase has no
    // step.
    if (step == view::Step::summary) return m_reads.gameEnded();
    if (!phaseStep()) return false;
    return m_reads.match().unsupported.get() != true;
}

std::optional<std::int64_t> Navigation::heroChampion() const {
    const Match& m = m_reads.match();
    // Needs exactly false, whereas stepAvailable refuses only exactly true.
    if (m.unsupported.get() != false) return std::nullopt;
    const std::optional<view::Step> step = shownStep();
    if (!step) return std::nullopt;
    switch (*step) {
    case view::Step::lobby: {
        if (!m_reads.planShown()) return std::nullopt;
        // The slots come before the planned pick, and hasSlots() must be asked before front().
        if (m_reads.hasSlots()) return m.slots->front().championId;
        const auto planned = m_reads.lobbyPick();
        if (!planned) return std::nullopt;
        return planned->championId;
    }
    case view::Step::draft:
    case view::Step::build:
        if (!m.pick.get()) return std::nullopt;
        return m.pick.get()->championId;
    case view::Step::game:
        // An id of 0 or less counts as no live champion, and the match's pick is used instead.
        if (const std::int64_t id = m_reads.liveChampion(); id > 0) return id;
        if (!m.pick.get()) return std::nullopt;
        return m.pick.get()->championId;
    case view::Step::summary:
        break;
    }
    return std::nullopt;
}

std::optional<QUrl> Navigation::heroArtURL() const {
    const auto hero = heroChampion();
    // Guards the narrowing to int below: 2147483648 is one above the largest int and gives none. A
    // skin may be 0, a champion may not.
    if (!hero || *hero < 1 || *hero > std::numeric_limits<int>::max()) return std::nullopt;
    const std::int64_t skin = m_reads.shownSkin(*hero);
    if (skin < 0 || skin > std::numeric_limits<int>::max()) return std::nullopt;
    return m_reads.gameData().splashURL(static_cast<int>(*hero), static_cast<int>(skin));
}

}  // namespace tovlin::model
