// The moments that raise the window, each counted once.
#include "model/navigation.h"

#include "model/match.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

namespace tovlin::model {

// At most one moment holds at a time, picked by the phase and then by the match. A setting that is
// off gives none, never another moment.
std::optional<RaiseMoment> Navigation::raiseMoment() const {
    const QString now = m_reads.phase();
    const Match& m = m_reads.match();
    const settings::AppSettings& s = m_services.settings;
    if (now == phases::readyCheck) return s.raiseOnReadyCheck() ? std::optional(RaiseMoment::readyCheck) : std::nullopt;
    if (now == phases::endOfGame) {
        if (s.raiseOnGameEnd() && m.unsupported.get() == false) return RaiseMoment::gameEnd;
        return std::nullopt;
    }
    if (now != phases::champSelect) return std::nullopt;
    // Anything but false stops here, so a mode not yet known to be supported raises nothing.
    if (m.unsupported.get() != false) return std::nullopt;
    // A locked pick ends the start moment even with the lock-in setting off.
    if (m.marks->hasPick && m.pick.get() && m.pick.get()->locked)
        return s.raiseOnLockIn() ? std::optional(RaiseMoment::lockIn) : std::nullopt;
    return s.raiseOnStart() ? std::optional(RaiseMoment::start) : std::nullopt;
}

std::optional<RaiseMoment> Navigation::takeRaise() {
    const std::optional<RaiseMoment> moment = raiseMoment();
    // The first call only records what it finds. After that a change counts: start to lockIn adds
    // one, a repeated start adds nothing, and start counts again after a call that found none.
    if (m_raiseStarted && moment && moment != m_raiseSeen) {
        m_raises.set(m_raises.get() + 1);
        m_raised.set(moment);
    }
    m_raiseSeen = moment;
    m_raiseStarted = true;
    return moment;
}

}  // namespace tovlin::model
