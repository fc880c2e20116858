#include "model/champ_select_seam.h"
#include "model/champion_page.h"
#include "model/gameflow_seam.h"
#include "ui/frame_fixture.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovlin::ui {
namespace {

using PageEntrance = FrameFixture;

struct Sample {
    qint64 at;
    double opacity;
    double x;
};

// A page made after the click enters from the first frame that holds it: that frame shows it
// at the entrance's start, and the entrance then takes its whole duration, under both motions.
TEST_F(PageEntrance, TheEnteringPageTakesItsWholeDurationOnceMade) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full");
        item("rootView")->setProperty("reduced", reduced);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(item("page.live")) && item("page.live")->opacity() == 1; }, 3000));
        for (const std::string page : {"settings", "champions", "live"}) {
            SCOPED_TRACE(page);
            const QString name = QString::fromStdString("page." + page);
            std::vector<Sample> samples;
            QElapsedTimer clock;
            clock.start();
            const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
                QQuickItem* coming = item(name.toLatin1().constData());
                if (!coming || coming->objectName() != name || !coming->isVisible()) return;
                if (!coming->property("item").value<QObject*>()) return;
                samples.push_back({clock.elapsed(), coming->opacity(), coming->x()});
            });
            click(item(("rail." + page).c_str()));
            host->apply(shell::viewState(*model));
            QQuickItem* coming = item(name.toLatin1().constData());
            ASSERT_TRUE(coming);
            const int duration = coming->property("duration").toInt();
            EXPECT_EQ(duration, reduced ? 200 : 320);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !samples.empty() && samples.back().opacity == 1; }, 3000));
            QObject::disconnect(sampling);

            EXPECT_EQ(samples.front().opacity, 0) << "its first frame shows the entrance's start";
            EXPECT_EQ(samples.front().x, reduced ? 0 : 8);
            const qint64 span = samples.back().at - samples.front().at;
            EXPECT_GE(span, duration * 9 / 10) << "from its first frame to full strength, over " << samples.size() << " frames";
            int between = 0;
            for (const Sample& s : samples) {
                if (s.opacity > 0 && s.opacity < 1) ++between;
                if (reduced) {
                    EXPECT_EQ(s.x, 0) << "only a cross-fade";
                }
            }
            EXPECT_GE(between, 3) << "seen fading in";
        }
    }
}

// The champions page's header is whole from the first state that names the page: its
// breadcrumb and data sources before the page has chosen its champion.
TEST_F(PageEntrance, TheChampionsHeaderIsWholeFromTheSwitchsFirstState) {
    model::test::phaseOf(*model).set(model::phases::champSelect);
    model::Match& match = model::test::editMatch(*model);
    match.unsupported.set(false);
    match.pick.set(client::MyPick{103, QStringLiteral("mid"), 4, 14, false});
    update();
    click(item("rail.settings"));
    update();
    ASSERT_FALSE(model->championPage().chosen());
    click(item("rail.champions"));
    host->apply(shell::viewState(*model));
    ASSERT_FALSE(model->championPage().chosen()) << "the page has not chosen yet";
    (void)loaded.window->grabWindow();
    EXPECT_EQ(item("pageTitle")->property("text").toString(), QStringLiteral("Champions"));
    ASSERT_TRUE(shown(item("crumbName")));
    EXPECT_FALSE(item("crumbName")->property("text").toString().isEmpty());
    EXPECT_FALSE(item("sources")->property("text").toString().isEmpty());
}

}  // namespace
}  // namespace tovlin::ui
