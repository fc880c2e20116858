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

// The page shown waits for the state naming it: a page change is answered at the next turn,
// any other change still waits out the interval.
TEST(HostFeed, APageChosenInsideTheIntervalReachesTheHostAtOnceOtherChangesArePaced) {
    model::test::ModelRig rig(model::test::ModelRigOptions{.withStore = false, .withClient = false});
    model::TovlinModel& model = rig.model();
    SnapshotHost host(&model);
    HostFeed feed(model, host);
    feed.start();
    rig.advance(std::chrono::milliseconds(20));
    const int before = feed.rounds();

    EXPECT_EQ(host.command(QStringLiteral("navigate"), {{QStringLiteral("page"), QStringLiteral("profile")}}), QString());
    rig.advance(std::chrono::milliseconds(0));
    ASSERT_NE(host.shellRecord(), nullptr);
    EXPECT_EQ(host.shellRecord()->page, "profile") << "20 ms after a round, not 250";
    EXPECT_EQ(feed.rounds(), before + 1) << "one round for the click";

    // The interval counts from that round.
    rig.advance(std::chrono::milliseconds(10));
    model.navigation().showProfileTab(model::ProfileTab::progress);
    rig.advance(std::chrono::milliseconds(200));
    EXPECT_EQ(feed.rounds(), before + 1);
    rig.advance(std::chrono::milliseconds(40));
    EXPECT_EQ(feed.rounds(), before + 2);

    // A page the model turns to by itself comes as soon.
    rig.advance(std::chrono::milliseconds(30));
    model.navigation().showPage(view::Page::settings);
    rig.advance(std::chrono::milliseconds(0));
    EXPECT_EQ(host.shellRecord()->page, "settings");
    EXPECT_EQ(feed.rounds(), before + 3);
    rig.advance(std::chrono::milliseconds(5000));
    EXPECT_EQ(feed.rounds(), before + 4) << "then only the long wait's round";
    feed.stop();
}

}  // namespace
}  // namespace tovlin::ui
