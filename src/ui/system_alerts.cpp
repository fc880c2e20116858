/*
 * Compares the model with the values last seen on each change of its hub and reacts to the
 * differences only. start() records those values and connects the hub; from then on follow()
 * checks phase, ready check, recordings count and raise moment in turn, and refreshes the badge
 * last. A new value is stored before its handler runs, because the handlers read the members.
 */
#include "ui/system_alerts.h"

#include "foundation/l10n.h"
#include "foundation/log.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/commands/command_dispatch.h"

namespace tovlin::ui {

namespace {

// A tag ties a notice to its later withdrawal, so posting and withdrawing must use the same one.
const QString readyCheckTag = QStringLiteral("ready-check");
const QString recordingsFullTag = QStringLiteral("recordings-full");
const QString acceptAction = QStringLiteral("accept");
// The click on the notice itself.
const QString defaultAction = QStringLiteral("default");

// An empty optional equals no state, so without a ready check the result is false.
bool waiting(const std::optional<model::ReadyCheckState>& state) {
    return state == model::ReadyCheckState::open || state == model::ReadyCheckState::accepting ||
           state == model::ReadyCheckState::failed;
}

}  // namespace

SystemAlerts::SystemAlerts(model::TovlinModel& model, std::shared_ptr<model::DesktopNotifier> notifier, QObject* parent)
    : QObject(parent), m_model(model), m_notifier(std::move(notifier)) {}

// Cuts the connections while the members still exist; the QObject base would do so only after they
// are destroyed, and the lambdas use them.
SystemAlerts::~SystemAlerts() {
    QObject::disconnect(m_hub);
    QObject::disconnect(m_actions);
}

model::DesktopNotifier::Notice SystemAlerts::readyCheckNotice(const model::TovlinModel& model) {
    const Lang lang = model.settings().lang();
    model::DesktopNotifier::Notice notice;
    notice.summary = L10n::text(L10n::Key::matchFound, lang);
    notice.body = L10n::text(L10n::Key::matchFoundBody, lang);
    notice.actions = {{defaultAction, L10n::text(L10n::Key::openTovlin, lang)},
                      {acceptAction, L10n::text(L10n::Key::readyAccept, lang)}};
    notice.tag = readyCheckTag;
    notice.urgent = true;
    return notice;
}

model::DesktopNotifier::Notice SystemAlerts::recordingsFullNotice(const model::TovlinModel& model) {
    model::DesktopNotifier::Notice notice;
    notice.summary = model.recordings().recordLimitText();
    notice.body = L10n::text(L10n::Key::recFullBody, model.settings().lang());
    notice.tag = recordingsFullTag;
    notice.silent = true;
    return notice;
}

void SystemAlerts::start() {
    if (m_started) return;
    m_started = true;
    m_phase = m_model.gameflow().phase();
    m_readyCheck = m_model.gameflow().readyCheck();
    m_raise = m_model.navigation().raiseMoment();
    // With two notices already counted here, only the third is posted.
    m_fullNotices = m_model.recordings().fullNotices();
    // The badge is the exception to the silent start: a ready check already waiting shows at once.
    updateBadge();
    m_hub = QObject::connect(&m_model.changeHub(), &ChangeHub::changed, this, [this] { follow(); });
    if (m_notifier)
        m_actions = QObject::connect(m_notifier.get(), &model::DesktopNotifier::actionInvoked, this,
                                     [this](const QString& action) { actionInvoked(action); });
}

// Callers use m_notifier only after this returned true, which also covers the null case.
bool SystemAlerts::noticesOn() const { return m_notifier && m_model.shellNotices(); }

void SystemAlerts::follow() {
    if (const QString& phase = m_model.gameflow().phase(); phase != m_phase) {
        m_phase = phase;
        phaseChanged();
    }
    if (const auto& state = m_model.gameflow().readyCheck(); state != m_readyCheck) {
        const std::optional<model::ReadyCheckState> before = m_readyCheck;
        m_readyCheck = state;
        readyCheckChanged(before);
    }
    // Each new full-folder notice of the model is told once.
    if (const int full = m_model.recordings().fullNotices(); full != m_fullNotices) {
        // A falling count, say 3 to 0, only resets the mark, so the next 1 is told again. The mark
        // also moves while notices are off, so nothing is posted late.
        const bool more = full > m_fullNotices;
        m_fullNotices = full;
        if (more && noticesOn()) m_notifier->post(recordingsFullNotice(m_model));
    }
    if (const std::optional<model::RaiseMoment> raise = m_model.navigation().raiseMoment(); raise != m_raise) {
        // The end of a moment is stored without a signal, which lets the same moment raise the
        // window again later.
        m_raise = raise;
        if (raise) Q_EMIT raiseRequested();
    }
    updateBadge();
}

void SystemAlerts::phaseChanged() {
    if (!noticesOn()) return;
    // Runs on every phase change, so a notice does not outlive its ready-check phase and an old
    // one is gone before a new one is posted.
    m_notifier->withdraw(readyCheckTag);
    if (m_phase != model::phases::readyCheck) return;
    // Posted even when the window is about to be raised: a raise can fail without a word.
    if (m_inFront && m_inFront()) return;
    // Without a window test set, the window counts as not in front and the notice is posted.
    m_notifier->post(readyCheckNotice(m_model));
}

void SystemAlerts::readyCheckChanged(const std::optional<model::ReadyCheckState>& before) {
    using State = model::ReadyCheckState;
    // Open, accepting and failed keep the notice, and with it the accept action.
    if (noticesOn() && (!m_readyCheck || m_readyCheck == State::accepted)) m_notifier->withdraw(readyCheckTag);
    const Lang lang = m_model.settings().lang();
    std::optional<L10n::Key> text;
    // Failed and accepted are spoken whenever they are entered, but a found match only when there
    // was no check before: none to open speaks, failed to open does not.
    if (m_readyCheck == State::failed)
        text = L10n::Key::readyFailed;
    else if (m_readyCheck == State::accepted)
        text = L10n::Key::readyAccepted;
    else if (m_readyCheck && !before)
        text = L10n::Key::matchFound;
    if (!text) return;
    // Stored first because the signal is also the property's notifier. It is emitted even for an
    // unchanged text, so a second failure is spoken again.
    m_announcement = L10n::text(*text, lang);
    Q_EMIT announced(m_announcement);
}

void SystemAlerts::actionInvoked(const QString& action) {
    if (action == defaultAction) {
        Q_EMIT openWindowRequested();
        return;
    }
    // Only the exact key accepts; anything else a service sends is ignored.
    if (action != acceptAction) return;
    if (const std::optional<QString> refusal = shell::Dispatch::execute(shell::commands::Accept{}, m_model))
        tovlin::log(QStringLiteral("notification accept refused: ") + *refusal);
}

void SystemAlerts::updateBadge() {
    const QString badge = waiting(m_model.gameflow().readyCheck()) ? QStringLiteral("1") : QString();
    // Going from open to accepting keeps "1" and emits nothing.
    if (badge == m_badge) return;
    m_badge = badge;
    Q_EMIT badgeChanged();
}

}  // namespace tovlin::ui
