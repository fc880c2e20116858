// The window's feed: each round's tree reaches the host only when its records changed.
#include "ui/host_feed.h"

#include "model/navigation.h"
#include "ui/snapshot_host.h"

#include "model/model_rig.h"
#include "model/tovlin_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tovlin::ui {
namespace {

TEST(HostFeed, ARoundWithoutAChangeHandsTheHostNothingAndAChangeReachesItOnce) {
    model::test::ModelRig rig(model::test::ModelRigOptions{.withStore = false, .withClient = false});
    model::TovlinModel& model = rig.model();
    SnapshotHost host(&model);
    QSignalSpy shellChanged(&host, &SnapshotHost::shellChanged);
    HostFeed feed(model, host);
    feed.start();
    EXPECT_EQ(shellChanged.count(), 1) << "the first round";
    EXPECT_EQ(feed.sender().handedOut(), 1);

    rig.advance(std::chrono::milliseconds(5000));
    ASSERT_GE(feed.rounds(), 2);
    EXPECT_EQ(feed.sender().handedOut(), 1) << "an unchanged round hands nothing on";
    EXPECT_EQ(shellChanged.count(), 1);

    model.navigation().showPage(view::Page::profile);
    rig.advance(std::chrono::milliseconds(300));
    EXPECT_EQ(feed.sender().handedOut(), 2);
    EXPECT_EQ(shellChanged.count(), 2) << "the change, once";
    ASSERT_NE(host.shellRecord(), nullptr);
    EXPECT_EQ(host.shellRecord()->page, "profile");
    rig.advance(std::chrono::milliseconds(5000));
    EXPECT_EQ(feed.sender().handedOut(), 2);
    EXPECT_EQ(feed.sender().encoded(), 0) << "no snapshot line is made in the window";
    feed.stop();
}

}  // namespace
}  // namespace tovlin::ui
