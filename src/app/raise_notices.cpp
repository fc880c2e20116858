/*
 * Turns the model's count of raises into desktop notices. Once start() has connected the signals,
 * a change in the model leads to follow(), which compares the count with the last one seen and
 * posts the notice built by raiseNotice. The answer travels the other way: the notifier reports
 * the chosen action, and a task then accepts the match through the model.
 */
#include "app/raise_notices.h"

#include "foundation/l10n.h"
#include "foundation/l10n_format.h"
#include "foundation/task.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"

namespace tovlin::app {

namespace {

// Ties the two ends together: raiseNotice puts this id into the notice, and the handler in start()
// ignores any other action.
const QString acceptAction = QStringLiteral("accept");

}  // namespace

model::DesktopNotifier::Notice raiseNotice(const model::TovlinModel& model, model::RaiseMoment moment) {
    using Key = L10n::Key;
    const Lang lang = model.settings().lang();
    model::DesktopNotifier::Notice notice;
    switch (moment) {
    case model::RaiseMoment::readyCheck:
        notice.summary = L10n::text(Key::matchFound, lang);
        notice.body = L10n::text(Key::matchFoundBody, lang);
        notice.actions.emplace_back(acceptAction, L10n::text(Key::readyAccept, lang));
        break;
    case model::RaiseMoment::start:
        notice.summary = L10n::text(Key::phaseChampSelect, lang);
        notice.body = model.navigation().menuStatusText();
        // The menu status can be the same text as the summary; clearing it keeps the notice from
        // saying it twice.
        if (notice.body == notice.summary) notice.body.clear();
        break;
    case model::RaiseMoment::lockIn: {
        const auto& pick = model.current().pick.get();
        // Without a pick the name is empty, and the notice is still made.
        const QString name = pick ? model.staticData().championName(pick->championId) : QString();
        notice.summary = L10n::format(L10n::text(Key::lockDone, lang), {name});
        break;
    }
    case model::RaiseMoment::gameEnd:
        notice.summary = L10n::text(Key::menuGameOver, lang);
        break;
    }
    return notice;
}

RaiseNotices::RaiseNotices(model::TovlinModel& model, std::shared_ptr<model::DesktopNotifier> notifier, QObject* parent)
    : QObject(parent), m_model(model), m_notifier(std::move(notifier)) {}

// QObject's own destructor would drop these connections only after the members are gone; here
// follow() is cut off while they still exist.
RaiseNotices::~RaiseNotices() {
    QObject::disconnect(m_hub);
    QObject::disconnect(m_actions);
}

void RaiseNotices::start() {
    // Without a notifier this does nothing, and a second call returns here, so the signals are not
    // connected twice.
    if (!m_notifier || m_hub) return;
    m_seen = m_model.navigation().raises();
    m_hub = QObject::connect(&m_model.changeHub(), &ChangeHub::changed, this, [this] { follow(); });
    m_actions = QObject::connect(m_notifier.get(), &model::DesktopNotifier::actionInvoked, this, [this](const QString& action) {
        if (action != acceptAction) return;
        model::TovlinModel& m = m_model;
        // The task captures the model and not this object, so it does not need the notices to
        // outlive it.
        TaskHandle::start(QStringLiteral("accept"), &m, [&m](TaskContext) -> QCoro::Task<> {
            const model::ModelGuard alive(&m);
            if (!alive) co_return;
            QCoro::Task<> accept = m.gameflow().acceptMatch();  // pitfall: co_await temporary
            co_await std::move(accept);
        });
    });
}

void RaiseNotices::follow() {
    const int raises = m_model.navigation().raises();
    // Several raises between two signals give one notice: with 3 seen and a count of 5, the
    // current moment is posted once and m_seen becomes 5.
    if (raises == m_seen) return;
    m_seen = raises;
    if (const auto& moment = m_model.navigation().raised()) m_notifier->post(raiseNotice(m_model, *moment));
}

}  // namespace tovlin::app
