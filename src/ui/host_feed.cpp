#include "ui/host_feed.h"

#include "ui/snapshot_host.h"

#include "model/tovlin_model.h"
#include "shell/snapshot_assembly.h"

namespace tovlin::ui {

HostFeed::HostFeed(model::TovlinModel& model, SnapshotHost& host, shell::SenderTiming timing, QObject* parent)
    : QObject(parent), m_duties(model) {
    shell::SnapshotSender::Duties duties = m_duties.duties(timing.longestWait);
    auto pageAfterBuild = std::move(duties.afterBuild);
    duties.afterBuild = [pageAfterBuild, &host](const view::ViewState& state) {
        if (pageAfterBuild) pageAfterBuild(state);
        host.apply(state);
    };
    m_sender = std::make_unique<shell::SnapshotSender>(
        *model.clock, model.changeHub(), [&model] { return shell::viewState(model); }, [](std::string) {}, timing,
        std::move(duties));
}

HostFeed::~HostFeed() = default;

void HostFeed::start() { m_sender->start(); }

void HostFeed::stop() { m_sender->stop(); }

}  // namespace tovlin::ui
