#include "model/champ_select_seam.h"
#include "model/champion_page.h"
#include "model/gameflow_seam.h"
#include "ui/frame_fixture.h"
#include "ui/host_feed.h"
#include "ui/motion_curves.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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
            EXPECT_EQ(duration, reduced ? 200 : page_spring::runMs());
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

// The page left is drawn from its picture by the frame that first holds the page coming in,
// before that page's entrance begins, until it is gone: its picture, the dearest part of a first
// fade, is made while it still stands whole, and only once. For pages made fresh and for the
// kept Live page shown again.
TEST_F(PageEntrance, ThePageLeftIsPicturedBeforeTheEntranceBegins) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(item("page.live")) && item("page.live")->opacity() == 1; }, 3000));
    const auto drawn = [](QQuickItem* page) {
        return page->isVisible() && page->opacity() > 0 && page->property("item").value<QObject*>();
    };
    std::string left = "live";
    for (const std::string page : {"champions", "live", "settings", "coach", "profile"}) {
        SCOPED_TRACE(left + " to " + page);
        QQuickItem* leaving = item(("page." + left).c_str());
        QQuickItem* coming = item(("page." + page + ".leaving").c_str());
        ASSERT_TRUE(leaving);
        ASSERT_TRUE(coming);
        struct Frame {
            bool made, entering, layered;
            double leaving;
        };
        std::vector<Frame> frames;
        const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
            if (!drawn(leaving)) return;
            const bool made = coming->isVisible() && coming->property("item").value<QObject*>();
            frames.push_back({made, coming->property("entering").toBool(), leaving->property("pictured").toBool(), leaving->opacity()});
        });
        click(item(("rail." + page).c_str()));
        host->apply(shell::viewState(*model));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !drawn(leaving) && coming->opacity() == 1; }, 3000));
        QObject::disconnect(sampling);

        const auto first = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.made; });
        ASSERT_NE(first, frames.end());
        EXPECT_FALSE(first->entering) << "a frame holds the new page before its entrance";
        EXPECT_EQ(first->leaving, 1) << "the page left stands whole in it";
        for (auto f = first; f != frames.end(); ++f)
            EXPECT_TRUE(f->layered) << "frame " << (f - first) << " of " << (frames.end() - first)
                                    << (f->entering ? ", entering" : ", before the entrance");
        int switchedOn = 0;
        for (auto f = frames.begin(); f != frames.end(); ++f)
            if (f->layered && (f == frames.begin() || !(f - 1)->layered)) ++switchedOn;
        EXPECT_EQ(switchedOn, 1) << "its picture made once";
        left = page;
    }
}

// A page made before the state that names it (the host gives its section only in that state)
// stands undrawn, the page left whole, until the state is in: its entrance begins with its
// section there. When no such state comes, it enters all the same, as it is.
TEST_F(PageEntrance, APageMadeBeforeItsStateEntersOnceItsSectionIsThere) {
    struct Case {
        std::string page;
        const char* section;
        bool stateComes;
    };
    const auto sectionIn = [](QObject* content, const char* section) {
        const QVariant value = content ? content->property(section) : QVariant();
        return value.isValid() && !value.toMap().isEmpty();
    };
    for (const bool reduced : {false, true}) {
        item("rootView")->setProperty("reduced", reduced);
        for (const Case& c : {Case{"profile", "profile", true}, Case{"settings", "settings", true}, Case{"coach", "coach", true},
                              Case{"profile", "profile", false}, Case{"settings", "settings", false}}) {
            SCOPED_TRACE(std::string(reduced ? "reduced: " : "full: ") + c.page + (c.stateComes ? "" : ", no state"));
            click(item("rail.live"));
            update();
            QQuickItem* const live = item("page.live");
            ASSERT_TRUE(QTest::qWaitFor([&] { return shown(live) && live->opacity() == 1 && !live->property("leaving").toBool(); }, 3000));
            const QString name = QString::fromStdString("page." + c.page);
            // Per frame: whether the page is drawn, with its section, and the page left's strength.
            struct Frame {
                qint64 at;
                bool drawn, filled;
                double left;
            };
            std::vector<Frame> frames;
            QElapsedTimer clock;
            clock.start();
            QQuickItem* coming = nullptr;
            const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
                if (!coming) return;
                QObject* const content = coming->property("item").value<QObject*>();
                const bool drawn = coming->isVisible() && coming->opacity() > 0 && content;
                frames.push_back({clock.elapsed(), drawn, sectionIn(content, c.section), live->isVisible() ? live->opacity() : 0});
            });
            click(item(("rail." + c.page).c_str()));
            coming = item(name.toLatin1().constData());
            ASSERT_TRUE(coming);
            ASSERT_TRUE(QTest::qWaitFor([&] { return coming->property("item").value<QObject*>() != nullptr; }, 2000)) << "made";
            qint64 stateAt = -1;
            if (c.stateComes) {
                QTest::qWait(150);
                EXPECT_FALSE(coming->property("entering").toBool()) << "no entrance before its state";
                stateAt = clock.elapsed();
                host->apply(shell::viewState(*model));
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return coming->opacity() == 1 && !live->isVisible(); }, 3000));
            QObject::disconnect(sampling);
            if (!c.stateComes) host->apply(shell::viewState(*model));

            const auto first = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.drawn; });
            ASSERT_NE(first, frames.end());
            for (auto f = frames.begin(); f != first; ++f)
                EXPECT_EQ(f->left, 1) << "the page left stands whole until the entrance, frame " << (f - frames.begin());
            if (c.stateComes) {
                EXPECT_GE(first->at, stateAt) << "drawn only once its state is in";
                for (auto f = first; f != frames.end(); ++f)
                    EXPECT_TRUE(f->filled) << "with its section, frame " << (f - frames.begin()) << " at " << f->at << " ms";
            }
        }
    }
}

// Quick clicks with the window's own feed: the state naming the page clicked last comes with
// the click, not a round interval later, so that page's entrance begins with its section in.
// The feed's clock stands still: only a round the click itself calls for can bring that state.
TEST_F(PageEntrance, AFreshPageAfterQuickClicksEntersWithTheStateItsClickCalledFor) {
    HostFeed feed(*model, *host);
    feed.start();
    rig.advance(std::chrono::milliseconds(1000));
    struct Chain {
        std::string via, page;
        const char* section;
    };
    for (const Chain& c : {Chain{"champions", "profile", "profile"}, Chain{"coach", "settings", "settings"}}) {
        SCOPED_TRACE(c.via + " then " + c.page);
        click(item("rail.live"));
        QQuickItem* const live = item("page.live");
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(live) && live->opacity() == 1 && !live->property("leaving").toBool(); }, 3000));
        QQuickItem* coming = nullptr;
        std::optional<std::string> pageAtEntrance;
        bool filledAtEntrance = false;
        const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
            if (!coming || pageAtEntrance || !coming->property("entering").toBool()) return;
            pageAtEntrance = host->shellRecord() ? host->shellRecord()->page : std::string();
            const QVariant section = coming->property("item").value<QObject*>()->property(c.section);
            filledAtEntrance = section.isValid() && !section.toMap().isEmpty();
        });
        click(item(("rail." + c.via).c_str()));
        QTest::qWait(20);
        click(item(("rail." + c.page).c_str()));
        coming = item(("page." + c.page).c_str());
        ASSERT_TRUE(coming);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return pageAtEntrance && coming->opacity() == 1 && !coming->property("entering").toBool();
        }, 3000)) << "entered";
        QObject::disconnect(sampling);
        EXPECT_EQ(*pageAtEntrance, c.page) << "the entrance began on its state, not on the fallback";
        EXPECT_TRUE(filledAtEntrance);
    }
    feed.stop();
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
