/*
 * Joins a model to a SnapshotHost through one SnapshotSender, which gets a function building the
 * view state and one applying it.
 */
#include "ui/host_feed.h"

#include "ui/snapshot_host.h"

#include "model/navigation.h"
#include "model/tovlin_model.h"
#include "shell/builders/snapshot_assembly.h"

namespace tovlin::ui {

HostFeed::HostFeed(model::TovlinModel& model, SnapshotHost& host, shell::SenderTiming timing, QObject* parent)
    : QObject(parent), m_duties(model) {
    m_sender = std::make_unique<shell::SnapshotSender>(
        *model.clock, model.changeHub(), [&model] { return shell::viewState(model); },
        shell::SnapshotSender::Hand([&host](const view::ViewState& state) { host.apply(state); }), timing,
        m_duties.duties(timing.longestWait));
    // Connected after m_sender exists, because the callback uses it; declared after it, the
    // connection is also destroyed first.
    m_pageChange = model.navigation().onPageChange([this] { m_sender->soon(); });
}

HostFeed::~HostFeed() = default;

void HostFeed::start() { m_sender->start(); }

void HostFeed::stop() { m_sender->stop(); }

}  // namespace tovlin::ui
