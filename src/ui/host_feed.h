// Keeps the host current from the model: the snapshot rounds of the headless modes (paced,
// with the page duties: recording access, raise, page loads), each round's tree applied to
// the host when its records changed, with no line made. A change of the page is answered at
// the next event-loop turn, not after the interval: the page shown waits for it.
#pragma once

#include "shell/protocol/page_duties.h"
#include "shell/protocol/snapshot_sender.h"

#include "foundation/observed.h"

#include <QObject>

#include <memory>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::ui {

class SnapshotHost;

class HostFeed : public QObject {
    Q_OBJECT
public:
    // `model` and `host` outlive the feed.
    HostFeed(model::TovlinModel& model, SnapshotHost& host, shell::SenderTiming timing = {}, QObject* parent = nullptr);
    ~HostFeed() override;

    // The first round runs at once; the model is not started here.
    void start();
    void stop();

    [[nodiscard]] int rounds() const { return m_sender->rounds(); }
    [[nodiscard]] const shell::SnapshotSender& sender() const { return *m_sender; }

private:
    shell::PageDuties m_duties;
    std::unique_ptr<shell::SnapshotSender> m_sender;
    Connection m_pageChange;
};

}  // namespace tovlin::ui
