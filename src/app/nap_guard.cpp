/*
 * Turns the client's running state and the game phase into at most one held process activity,
 * touching the platform only when the wanted options change.
 */
#include "app/nap_guard.h"

#include "foundation/log.h"

namespace tovlin::app {
namespace {

class NoThrottling final : public ProcessActivity {
public:
    void begin(Options, const QString&) override {}
    void end() override {}
};

}  // namespace

std::unique_ptr<ProcessActivity> ProcessActivity::platform() { return std::make_unique<NoThrottling>(); }

NapGuard::NapGuard(std::unique_ptr<ProcessActivity> activity) : m_activity(std::move(activity)) {}

void NapGuard::evaluate(bool clientRunning, const QString& phase) {
    const bool inGame = phase == QLatin1String("GameStart") || phase == QLatin1String("InProgress") ||
                        phase == QLatin1String("Reconnect");
    std::optional<ProcessActivity::Options> wanted;
    if (inGame) wanted = ProcessActivity::Options{true};
    else if (clientRunning) wanted = ProcessActivity::Options{false};
    // A move between lobby and game ends the old activity before the new one begins, so two never
    // overlap. Only a full release logs here; a switch logs its new state at the bottom.
    if (m_held) {
        if (wanted && *m_held == *wanted) return;
        m_activity->end();
        m_held.reset();
        if (!wanted) {
            log("app nap: released");
            return;
        }
    }
    if (!wanted) return;
    m_activity->begin(*wanted, QStringLiteral("League client running"));
    m_held = wanted;
    log(inGame ? "app nap: held, latency critical (in game)" : "app nap: held");
}

}  // namespace tovlin::app
