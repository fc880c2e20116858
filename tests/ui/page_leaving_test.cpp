#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "ui/parts_present.h"

#include "ui/frame_fixture.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace tovlin::ui {
namespace {

int itemsUnder(const QQuickItem* under) {
    int count = 1;
    for (const QQuickItem* child : under->childItems()) count += itemsUnder(child);
    return count;
}

class PageLeaving : public FrameFixture {
protected:
    PartsPresent present() const { return host->property("present").value<PartsPresent>(); }
    static bool sectionPresent(const PartsPresent& p, const std::string& page) {
        if (page == "settings") return p.settings;
        if (page == "champions") return p.champions;
        if (page == "profile") return p.profile;
        if (page == "coach") return p.coach;
        return false;
    }
};

// Once the click's state is in, the page left is no longer the model's page and the host holds
// its section no more; the page still fades out whole, as it stood, while the new one comes in,
// under both motions.
TEST_F(PageLeaving, ThePageLeftFadesOutAsItStoodWhileTheNextComesIn) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full");
        item("rootView")->setProperty("reduced", reduced);
        std::string left = "live";
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(item("page.live")) && item("page.live")->opacity() == 1; }, 3000));
        for (const std::string page : {"settings", "champions", "profile", "coach", "live"}) {
            SCOPED_TRACE(left + " to " + page);
            QQuickItem* leaving = item(("page." + left).c_str());
            ASSERT_TRUE(leaving);
            QObject* content = leaving->property("item").value<QObject*>();
            ASSERT_TRUE(content);
            const int before = itemsUnder(leaving);
            ASSERT_GT(before, 2);

            int fewest = std::numeric_limits<int>::max();
            int fadeFrames = 0;
            const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
                if (!leaving->isVisible() || leaving->opacity() <= 0 || !leaving->property("item").value<QObject*>()) return;
                ++fadeFrames;
                fewest = std::min(fewest, itemsUnder(leaving));
            });
            click(item(("rail." + page).c_str()));
            host->apply(shell::viewState(*model));
            ASSERT_EQ(item(("page." + left + ".leaving").c_str()), leaving);
            if (left != "live") {
                EXPECT_FALSE(sectionPresent(present(), left)) << "the host no longer holds the page left";
            }
            EXPECT_EQ(leaving->property("item").value<QObject*>(), content);
            EXPECT_EQ(itemsUnder(leaving), before) << "whole as the state comes in";

            QQuickItem* coming = item(("page." + page).c_str());
            ASSERT_TRUE(coming);
            ASSERT_TRUE(QTest::qWaitFor([&] { return shown(coming) && coming->opacity() == 1; }, 3000));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !leaving->isVisible() || !leaving->property("item").value<QObject*>(); }, 3000));
            QObject::disconnect(sampling);
            if (fadeFrames > 0) {
                EXPECT_EQ(fewest, before) << "whole in each of " << fadeFrames << " frames of its fade";
            }
            EXPECT_GT(itemsUnder(coming), 2) << "the new page came whole";
            left = page;
        }
    }
}

// The kept Live page, hidden, stays as it was left; shown again it takes the current state at
// the click, before the model's next state is in.
TEST_F(PageLeaving, TheLivePageShownAgainTakesTheCurrentStateAtOnce) {
    QQuickItem* live = item("page.live");
    ASSERT_TRUE(live);
    QObject* panel = live->property("item").value<QObject*>();
    ASSERT_TRUE(panel);
    ASSERT_FALSE(panel->property("champSelect").toBool());
    click(item("rail.settings"));
    update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !live->isVisible(); }, 3000));

    model::test::phaseOf(*model).set(model::phases::champSelect);
    update();
    EXPECT_FALSE(panel->property("champSelect").toBool()) << "hidden, as it was left";

    click(item("rail.live"));
    EXPECT_TRUE(panel->property("champSelect").toBool()) << "the current state at the click";
    update();
    EXPECT_EQ(live->property("item").value<QObject*>(), panel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(live) && live->opacity() == 1; }, 3000));
    EXPECT_TRUE(panel->property("champSelect").toBool());
    EXPECT_EQ(panel->property("step").toString(), host->property("shell").toMap().value(QStringLiteral("step")).toString());
}

}  // namespace
}  // namespace tovlin::ui
