// The desktop notice of each raise moment (a match found, champion select starting, the lock-in,
// the game's end), posted when the model turns the moment into a raise; the match-found notice
// carries an "accept" action that accepts the ready check.
#pragma once

#include "model/desktop_notifier.h"
#include "model/model_types.h"

#include <QObject>

#include <memory>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::app {

// The notice shown for a moment, in the settings language.
[[nodiscard]] model::DesktopNotifier::Notice raiseNotice(const model::TovlinModel& model, model::RaiseMoment moment);

class RaiseNotices : public QObject {
    Q_OBJECT
public:
    RaiseNotices(model::TovlinModel& model, std::shared_ptr<model::DesktopNotifier> notifier, QObject* parent = nullptr);
    ~RaiseNotices() override;

    // Raises made before this call are not shown.
    void start();

private:
    void follow();

    model::TovlinModel& m_model;
    std::shared_ptr<model::DesktopNotifier> m_notifier;
    QMetaObject::Connection m_hub;
    QMetaObject::Connection m_actions;
    int m_seen = 0;
};

}  // namespace tovlin::app
