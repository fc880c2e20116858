#include "model/champ_select_seam.h"
#include "model/gameflow_seam.h"
#include "model/live_game_seam.h"
#include "model/navigation.h"
#include "ui/parts_present.h"

#include "ui/frame_fixture.h"

#include "support/opengl_rerun.h"
#include "support/pixel_levels.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace tovlin::ui {
namespace {

int itemsUnder(const QQuickItem* under) {
    int count = 1;
    for (const QQuickItem* child : under->childItems()) count += itemsUnder(child);
    return count;
}

// The shown named pieces under `under` in tree order, each with its text when it has one.
void barPieces(const QQuickItem* under, QStringList& out) {
    if (!under->isVisible()) return;
    const QString name = under->objectName();
    if (!name.isEmpty()) {
        const QVariant text = under->property("text");
        out << (text.typeId() == QMetaType::QString ? name + QLatin1String(": ") + text.toString() : name);
    }
    for (const QQuickItem* child : under->childItems()) barPieces(child, out);
}

QQuickItem* firstOfType(QQuickItem* under, QLatin1String prefix) {
    if (QLatin1String(under->metaObject()->className()).startsWith(prefix)) return under;
    for (QQuickItem* child : under->childItems())
        if (QQuickItem* found = firstOfType(child, prefix)) return found;
    return nullptr;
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
    // A page's loader, shown or leaving.
    QQuickItem* loaderOf(const std::string& page) {
        QQuickItem* found = item(("page." + page).c_str());
        return found ? found : item(("page." + page + ".leaving").c_str());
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
            // The page's own items (it may lie on a copy of the window's ground while it goes).
            auto* const pageItem = qobject_cast<QQuickItem*>(content);
            ASSERT_TRUE(pageItem);
            const int before = itemsUnder(pageItem);
            ASSERT_GT(before, 2);

            int fewest = std::numeric_limits<int>::max();
            int fadeFrames = 0;
            const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
                if (!leaving->isVisible() || leaving->opacity() <= 0 || !leaving->property("item").value<QObject*>()) return;
                ++fadeFrames;
                fewest = std::min(fewest, itemsUnder(pageItem));
            });
            click(item(("rail." + page).c_str()));
            host->apply(shell::viewState(*model));
            ASSERT_EQ(item(("page." + left + ".leaving").c_str()), leaving);
            if (left != "live") {
                EXPECT_FALSE(sectionPresent(present(), left)) << "the host no longer holds the page left";
            }
            EXPECT_EQ(leaving->property("item").value<QObject*>(), content);
            EXPECT_EQ(itemsUnder(pageItem), before) << "whole as the state comes in";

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

// A page that gives way to the notice of a mode without advice fades out as it stood: the
// coach page's status row, which the shell then carries no more, keeps its positions.
TEST_F(PageLeaving, TheCoachPageKeepsItsRowAsItGivesWayToTheNotice) {
    model->navigation().showPage(view::Page::coach);
    resize(900);
    update();
    QQuickItem* page = item("page.coach");
    ASSERT_TRUE(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(page) && page->opacity() == 1; }, 3000));
    QQuickItem* picker = findItem(page, QStringLiteral("coachPosition"));
    ASSERT_TRUE(shown(picker));
    const int positions = picker->property("count").toInt();
    const QString position = picker->property("currentText").toString();
    ASSERT_EQ(positions, 5);

    model::test::editMatch(*model).unsupported.set(true);
    update();
    ASSERT_EQ(item("page.coach.leaving"), page);
    EXPECT_FALSE(shell::viewState(*model).shell.coachStatus);
    EXPECT_EQ(picker->property("count").toInt(), positions);
    EXPECT_EQ(picker->property("currentText").toString(), position);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(item("noData")); }, 3000));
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

// The page left stands as it was until the page coming in starts; from then on the two run over
// the same frames from the same start: in each drawn frame the one has gone as far as the other
// has come. For pages made fresh (also a first Champions visit) and for the kept Live page,
// under both motions.
TEST_F(PageLeaving, TheTwoPagesCrossFadeOverTheSameFrames) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full");
        item("rootView")->setProperty("reduced", reduced);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(item("page.live")) && item("page.live")->opacity() == 1; }, 3000));
        std::string left = "live";
        for (const std::string page : {"champions", "settings", "live", "champions", "live"}) {
            SCOPED_TRACE(left + " to " + page);
            QQuickItem* leaving = item(("page." + left).c_str());
            QQuickItem* coming = item(("page." + page + ".leaving").c_str());
            ASSERT_TRUE(leaving);
            ASSERT_TRUE(coming);
            const auto drawn = [](QQuickItem* p) { return p->isVisible() && p->property("item").value<QObject*>(); };
            struct Frame {
                double leaving, coming, leavingX, comingX;
            };
            std::vector<Frame> frames;
            std::vector<double> alone;
            const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
                if (!drawn(leaving)) return;
                if (drawn(coming))
                    frames.push_back({leaving->opacity(), coming->opacity(), leaving->x(), coming->x()});
                else if (frames.empty())
                    alone.push_back(leaving->opacity() + std::abs(leaving->x()));
            });
            click(item(("rail." + page).c_str()));
            host->apply(shell::viewState(*model));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !drawn(leaving) && coming->opacity() == 1; }, 3000));
            QObject::disconnect(sampling);

            for (const double a : alone) EXPECT_EQ(a, 1) << "at rest before the next page is drawn";
            int between = 0;
            for (std::size_t i = 0; i < frames.size(); ++i) {
                const Frame& f = frames[i];
                EXPECT_NEAR(f.leaving + f.coming, 1, 1e-9) << "frame " << i << ": " << f.leaving << " out, " << f.coming << " in";
                EXPECT_NEAR(f.comingX - f.leavingX, reduced ? 0 : 8, 1e-9) << "frame " << i;
                if (reduced) {
                    EXPECT_EQ(f.leavingX, 0) << "frame " << i;
                }
                if (f.coming > 0 && f.coming < 1) ++between;
            }
            EXPECT_GE(between, 3) << "seen cross-fading over " << frames.size() << " frames";
            left = page;
        }
    }
}

// Quick clicks, before the page chosen is made, back to the page being left, or 20 ms apart:
// once the clicks are over only the last page chosen shows, whole, and no page stays half
// faded, held or covered.
TEST_F(PageLeaving, QuickClicksLeaveOnlyTheLastPageShown) {
    struct Case {
        std::vector<std::string> pages;
        int apartMs;
    };
    const std::vector<std::string> all{"live", "champions", "profile", "coach", "settings"};
    for (const bool reduced : {false, true}) {
        item("rootView")->setProperty("reduced", reduced);
        for (const Case& c : {Case{{"live", "settings", "champions"}, 0}, Case{{"live", "settings", "live"}, 0},
                              Case{{"settings", "champions", "settings"}, 0},
                              Case{{"live", "champions", "profile", "coach", "settings", "live"}, 20},
                              Case{{"live", "profile", "live", "champions", "live"}, 20}}) {
            std::string trace = reduced ? "reduced:" : "full:";
            for (const std::string& p : c.pages) trace += " " + p;
            SCOPED_TRACE(trace);
            click(item(("rail." + c.pages.front()).c_str()));
            update();
            QQuickItem* first = loaderOf(c.pages.front());
            ASSERT_TRUE(QTest::qWaitFor([&] { return shown(first) && first->opacity() == 1; }, 3000));
            for (std::size_t i = 1; i < c.pages.size(); ++i) {
                click(item(("rail." + c.pages[i]).c_str()));
                if (c.apartMs > 0) QTest::qWait(c.apartMs);
            }
            update();
            const std::string& last = c.pages.back();
            QQuickItem* chosen = item(("page." + last).c_str());
            ASSERT_TRUE(chosen);
            const auto settled = [&] {
                if (!shown(chosen) || chosen->opacity() != 1 || chosen->x() != 0 || chosen->property("leaving").toBool())
                    return false;
                for (const std::string& p : all) {
                    QQuickItem* other = loaderOf(p);
                    if (p == last || !other) continue;
                    if (other->isVisible() && other->property("item").value<QObject*>()) return false;
                }
                return !shown(item("pageArea.leavingCover"));
            };
            EXPECT_TRUE(QTest::qWaitFor(settled, 3000));
            EXPECT_EQ(shell::viewState(*model).shell.page, last);
            for (const std::string& p : all) {
                QQuickItem* other = loaderOf(p);
                ASSERT_TRUE(other) << p;
                EXPECT_FALSE(other->property("holding").toBool()) << p;
                EXPECT_FALSE(other->property("pending").toBool()) << p;
            }
        }
    }
}

// The pages the area draws, and the pictures of pages chosen again before they had gone, each
// with its strength, place and whether it is drawn from a layer.
struct Drawn {
    std::string name;
    double opacity = 0;
    double x = 0;
    bool layered = false;
};
bool layerOn(const QQuickItem* under) {
    const QObject* layer = under->property("layer").value<QObject*>();
    return layer && layer->property("enabled").toBool();
}
std::vector<Drawn> drawnPages(const QQuickItem* area) {
    std::vector<Drawn> out;
    for (const QQuickItem* child : area->childItems()) {
        const QString name = child->objectName();
        if (!name.startsWith(QLatin1String("page.")) || !child->isVisible() || child->opacity() <= 0) continue;
        const bool picture = name.endsWith(QLatin1String(".picture"));
        if (!picture && !child->property("item").value<QObject*>()) continue;
        out.push_back({name.toStdString(), child->opacity(), child->x(), layerOn(child)});
    }
    return out;
}
QImage grabbed(QQuickItem* under) {
    const QSharedPointer<QQuickItemGrabResult> result = under->grabToImage();
    if (!result) return {};
    QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
    if (!ready.wait(2000)) return {};
    return result->image();
}
// Pixels more than 8 levels apart in any channel, every second one in each direction.
int pixelsOff(const QImage& a, const QImage& b) {
    if (a.isNull() || a.size() != b.size()) return std::numeric_limits<int>::max();
    int off = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            if (test::levelsApart(a.pixel(x, y), b.pixel(x, y)) > 8) ++off;
        }
    return off;
}
std::string describe(const std::vector<Drawn>& frame) {
    std::string out;
    for (const Drawn& d : frame) out += " " + d.name + "@" + std::to_string(d.opacity);
    return out.empty() ? " nothing" : out;
}

// Quick clicks back to a page before it has gone, to one still standing left (the next page not
// yet begun) or one halfway out: in every frame the area draws one whole page's worth (the
// strengths add up to one), never nothing; the page chosen again comes in afresh under its old
// picture, and the pictures are gone once the area is at rest. A page left while it comes in
// keeps coming in, the page going out with it, until the next entrance starts.
TEST_F(PageLeaving, QuickClicksBackToAPageNotYetGoneKeepAWholePageDrawn) {
    // After the click, the next one: once this page has come partway in, once the model's state
    // naming it is in (the host then holds the page left no more), or so many ms later.
    constexpr int halfway = -1;
    constexpr int stateIn = -2;
    struct Step {
        std::string page;
        int next;
        // Clicked while a frame draws: after its state is taken, before its swap is told (as a
        // click comes in while the render thread draws).
        bool drawing = false;
    };
    struct Case {
        std::string from;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"profile", {{"champions", 20}, {"profile", 20}}},
        {"settings", {{"live", 20}, {"settings", 20}}},
        {"champions", {{"live", 20}, {"champions", 20}}},
        {"live", {{"settings", halfway}, {"live", 20}}},
        {"profile", {{"settings", halfway}, {"profile", 20}}},
        {"coach", {{"champions", 20}, {"coach", 20}, {"champions", 20}}},
        {"settings", {{"champions", stateIn}, {"settings", 20}}},
        {"profile", {{"settings", stateIn}, {"profile", 20}}},
        {"coach", {{"champions", stateIn}, {"coach", 20}}},
        {"settings", {{"live", halfway}, {"settings", halfway}, {"live", 20}}},
        // Within one turn of the loop: the page chosen again is left again before its picture is taken.
        {"settings", {{"champions", 0}, {"settings", 0}, {"champions", 0}, {"settings", 0}}},
        {"live", {{"settings", 0}, {"live", 0}, {"settings", 0}}},
        {"live", {{"champions", halfway}, {"profile", 20}}},
        {"profile", {{"champions", 20}, {"profile", 20, true}}},
        {"coach", {{"champions", 20}, {"coach", 20, true}, {"champions", 20}}},
        // The host no longer holds the page left: the page made again shows none of its section yet.
        {"coach", {{"champions", stateIn}, {"coach", 20, true}}},
    };
    QQuickItem* const area = loaderOf("live")->parentItem();
    ASSERT_TRUE(area);
    for (const bool reduced : {false, true}) {
        item("rootView")->setProperty("reduced", reduced);
        for (const Case& c : cases) {
            std::string trace = std::string(reduced ? "reduced: " : "full: ") + c.from;
            for (const Step& step : c.steps) trace += " > " + step.page;
            SCOPED_TRACE(trace);
            click(item(("rail." + c.from).c_str()));
            update();
            QQuickItem* const from = loaderOf(c.from);
            ASSERT_TRUE(QTest::qWaitFor([&] { return shown(from) && from->opacity() == 1 && drawnPages(area).size() == 1; }, 3000));
            QObject* const fromContent = from->property("item").value<QObject*>();

            std::vector<std::vector<Drawn>> frames;
            const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped,
                                                                      [&] { frames.push_back(drawnPages(area)); });
            // The first frame after the last click.
            std::size_t lastClick = 0;
            int backs = 0;
            for (std::size_t i = 0; i < c.steps.size(); ++i) {
                const Step& step = c.steps[i];
                QQuickItem* const again = loaderOf(step.page);
                const bool back = again->isVisible() && again->opacity() > 0 && again->property("item").value<QObject*>();
                if (back) ++backs;
                // Its picture looked at, where no frame is to come between the clicks.
                const bool look = back && step.next != 0 && (i == 0 || c.steps[i - 1].next != 0);
                QObject* const standing = again->property("item").value<QObject*>();
                // The page's own content, without the window's ground it may lie on while it goes.
                const QImage before = look ? grabbed(qobject_cast<QQuickItem*>(standing)) : QImage();
                // What the page holds when the first frame after the click is taken for drawing.
                QObject* heldAtSync = nullptr;
                bool synced = false;
                const QMetaObject::Connection syncing = QObject::connect(loaded.window, &QQuickWindow::afterSynchronizing, loaded.window, [&] {
                    if (synced || !again->property("turned").toBool()) return;
                    synced = true;
                    heldAtSync = again->property("item").value<QObject*>();
                }, Qt::DirectConnection);
                lastClick = frames.size();
                if (step.drawing) {
                    bool clicked = false;
                    const QMetaObject::Connection midFrame = QObject::connect(loaded.window, &QQuickWindow::afterRendering, loaded.window, [&] {
                        if (clicked) return;
                        clicked = true;
                        QMetaObject::invokeMethod(item("rootView"), "navigate", Q_ARG(QVariant, QString::fromStdString(step.page)));
                    }, Qt::DirectConnection);
                    loaded.window->update();
                    const bool done = QTest::qWaitFor([&] { return clicked; }, 2000);
                    QObject::disconnect(midFrame);
                    ASSERT_TRUE(done);
                } else {
                    click(item(("rail." + step.page).c_str()));
                }
                if (look) {
                    // Its picture as it stood, kept once the page is made again (a picture of the
                    // page made afresh or of nothing is off nearly everywhere; text drawn a little
                    // otherwise is not).
                    QSignalSpy drawn(loaded.window, &QQuickWindow::frameSwapped);
                    ASSERT_TRUE(drawn.wait(1000));
                    QQuickItem* picture = nullptr;
                    for (QQuickItem* child : area->childItems())
                        if (child->objectName() == QString::fromStdString("page." + step.page + ".picture")) picture = child;
                    EXPECT_TRUE(picture) << "a picture of " << step.page << " goes out in its place";
                    if (picture) {
                        EXPECT_LE(pixelsOff(before, grabbed(picture)), before.width() * before.height() / 400)
                            << "the picture of " << step.page << " as it stood";
                    }
                    (void)QTest::qWaitFor([&] { return synced; }, 1000);
                    EXPECT_TRUE(synced && heldAtSync == standing) << step.page << " is made again only once a frame has taken its picture";
                }
                QObject::disconnect(syncing);
                if (step.next == halfway) {
                    QQuickItem* const coming = loaderOf(step.page);
                    ASSERT_TRUE(QTest::qWaitFor([&] { return coming->opacity() >= 0.3 && coming->property("entering").toBool(); }, 3000));
                } else if (step.next == stateIn) {
                    host->apply(shell::viewState(*model));
                } else if (step.next > 0 && i + 1 < c.steps.size()) {
                    QTest::qWait(step.next);
                }
            }
            const std::string& last = c.steps.back().page;
            QQuickItem* const chosen = loaderOf(last);
            const bool onTheWay = c.steps.size() == 2 && c.steps.front().next == halfway && c.from == "live" && last != "live";
            update();
            const auto settled = [&] {
                const std::vector<Drawn> now = drawnPages(area);
                const auto children = area->childItems();
                return now.size() == 1 && now.front().name == "page." + last && now.front().opacity == 1 && now.front().x == 0 &&
                       !chosen->property("leaving").toBool() && std::none_of(children.begin(), children.end(), [](const QQuickItem* child) {
                           return child->objectName().endsWith(QLatin1String(".picture"));
                       });
            };
            ASSERT_TRUE(QTest::qWaitFor(settled, 3000)) << describe(drawnPages(area)) << " (the pictures are dropped once gone)";
            QObject::disconnect(sampling);

            for (std::size_t i = 0; i < frames.size(); ++i) {
                double sum = 0;
                for (const Drawn& d : frames[i]) sum += d.opacity;
                EXPECT_NEAR(sum, 1, 0.01) << "frame " << i << ":" << describe(frames[i]);
            }
            EXPECT_TRUE(backs > 0 || onTheWay) << "a click back to a page still drawn";
            if (onTheWay) {
                // The page the last click left while it came in goes on coming in, Live going out
                // with it, until the next page begins.
                const auto strength = [](const std::vector<Drawn>& frame, const std::string& name) {
                    for (const Drawn& d : frame)
                        if (d.name == name) return d.opacity;
                    return 0.0;
                };
                const std::string left = "page." + c.steps.front().page + ".leaving";
                ASSERT_LT(lastClick, frames.size());
                double was = strength(frames[lastClick], left);
                EXPECT_GT(was, 0);
                EXPECT_GT(strength(frames[lastClick], "page.live.leaving"), 0);
                std::size_t i = lastClick;
                for (; i < frames.size() && strength(frames[i], "page." + last) == 0; ++i) {
                    const double now = strength(frames[i], left);
                    EXPECT_GE(now, was) << "frame " << i << ":" << describe(frames[i]);
                    was = now;
                }
                EXPECT_GT(i, lastClick + 1) << "frames drawn before the next page began";
            }
            if (last == c.from && last != "live") {
                EXPECT_NE(chosen->property("item").value<QObject*>(), fromContent) << "made afresh";
            }
        }
    }
}

// Clicks one after the other, each early in the entrance of the page before, each page's state
// in a while after its click (as clicks some 400 ms apart land while each page is made slowly,
// or a round of the shell comes later): a page left while it comes in keeps coming in until the
// next one begins, so that some page stands at half strength or more but for one entrance at
// most; every frame draws one whole page's worth, and the last page is whole one entrance
// after it is first drawn.
TEST_F(PageLeaving, ChainsOfClicksKeepAPageComingIn) {
    struct Case {
        std::string from;
        std::vector<std::string> pages;
    };
    QQuickItem* const area = loaderOf("live")->parentItem();
    ASSERT_TRUE(area);
    for (const bool reduced : {false, true}) {
        item("rootView")->setProperty("reduced", reduced);
        for (const Case& c : {Case{"live", {"champions", "profile", "coach", "settings", "live"}},
                              Case{"live", {"profile", "settings", "coach", "champions", "live", "settings"}},
                              Case{"settings", {"champions", "settings", "champions"}}}) {
            std::string trace = std::string(reduced ? "reduced: " : "full: ") + c.from;
            for (const std::string& p : c.pages) trace += " > " + p;
            SCOPED_TRACE(trace);
            click(item(("rail." + c.from).c_str()));
            update();
            QQuickItem* const from = loaderOf(c.from);
            ASSERT_TRUE(QTest::qWaitFor([&] { return shown(from) && from->opacity() == 1 && drawnPages(area).size() == 1; }, 3000));
            const int duration = from->property("duration").toInt();

            struct Frame {
                qint64 at;
                std::vector<Drawn> pages;
            };
            std::vector<Frame> frames;
            QElapsedTimer clock;
            clock.start();
            const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped,
                                                                      [&] { frames.push_back({clock.elapsed(), drawnPages(area)}); });
            std::size_t lastClick = 0;
            for (std::size_t i = 0; i < c.pages.size(); ++i) {
                lastClick = frames.size();
                click(item(("rail." + c.pages[i]).c_str()));
                // The shell's round, with the state as it is by then.
                QTimer::singleShot(100, loaded.window, [this] { host->apply(shell::viewState(*model)); });
                if (i + 1 == c.pages.size()) break;
                QQuickItem* const coming = loaderOf(c.pages[i]);
                ASSERT_TRUE(QTest::qWaitFor([&] { return coming->property("entering").toBool(); }, 2000));
                QTest::qWait(duration / 8);
            }
            const std::string& last = c.pages.back();
            const auto settled = [&] {
                const std::vector<Drawn> now = drawnPages(area);
                return now.size() == 1 && now.front().name == "page." + last && now.front().opacity == 1 && now.front().x == 0;
            };
            ASSERT_TRUE(QTest::qWaitFor(settled, 3000)) << describe(drawnPages(area));
            QObject::disconnect(sampling);

            qint64 longest = 0;
            qint64 weakSince = -1;
            for (std::size_t i = 0; i < frames.size(); ++i) {
                double sum = 0;
                double strongest = 0;
                for (const Drawn& d : frames[i].pages) {
                    sum += d.opacity;
                    strongest = std::max(strongest, d.opacity);
                }
                EXPECT_NEAR(sum, 1, 0.01) << "frame " << i << ":" << describe(frames[i].pages);
                if (strongest < 0.5 && weakSince < 0) weakSince = frames[i].at;
                if (strongest >= 0.5 && weakSince >= 0) {
                    longest = std::max(longest, frames[i].at - weakSince);
                    weakSince = -1;
                }
            }
            // The spring brings an entrance to half strength within about its first fifth; an eased in-and-out
            // fade only halfway through, so there a chain's pages stay under half a while longer.
            if (!reduced) {
                EXPECT_LE(longest, duration) << "no page at half strength or more for " << longest << " ms";
            }
            const std::string name = "page." + last;
            const auto firstDrawn = std::find_if(frames.begin() + static_cast<std::ptrdiff_t>(lastClick), frames.end(), [&](const Frame& f) {
                return std::any_of(f.pages.begin(), f.pages.end(), [&](const Drawn& d) { return d.name == name; });
            });
            ASSERT_NE(firstDrawn, frames.end());
            EXPECT_LE(frames.back().at - firstDrawn->at, duration + 150) << "the last page whole after its first frame";
        }
    }
}

// The page going out has its picture in the frame that starts the entrance, taken in a frame that
// holds no new page yet (the one coming in is made while it draws); the click's own frame makes
// no picture, and the page going out's picture and the layer of the one coming in are never made
// in one frame.
TEST_F(PageLeaving, ThePageGoingOutHasItsPictureWhenTheEntranceStarts) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full");
        item("rootView")->setProperty("reduced", reduced);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(item("page.live")) && item("page.live")->opacity() == 1; }, 3000));
        std::string left = "live";
        for (const std::string page : {"settings", "champions", "live", "profile", "live"}) {
            SCOPED_TRACE(left + " to " + page);
            QQuickItem* const leaving = item(("page." + left).c_str());
            QQuickItem* const coming = item(("page." + page + ".leaving").c_str());
            ASSERT_TRUE(leaving && coming);
            struct Frame {
                bool leavingPictured, comingLayer, comingDrawn, comingHeld;
            };
            std::vector<Frame> frames;
            const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::afterSynchronizing, loaded.window, [&] {
                if (!leaving->isVisible() || !leaving->property("item").value<QObject*>()) return;
                const bool held = coming->isVisible() && coming->property("item").value<QObject*>();
                frames.push_back({leaving->property("pictured").toBool(), layerOn(coming), held && coming->opacity() > 0, held});
            });
            click(item(("rail." + page).c_str()));
            host->apply(shell::viewState(*model));
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return (!leaving->isVisible() || !leaving->property("item").value<QObject*>()) && coming->opacity() == 1;
            }, 3000));
            QObject::disconnect(sampling);

            ASSERT_GE(frames.size(), 3U);
            EXPECT_FALSE(frames[0].leavingPictured || frames[0].comingLayer) << "the click's frame makes no picture";
            const auto start = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.comingDrawn; });
            ASSERT_NE(start, frames.end());
            EXPECT_TRUE(start->leavingPictured) << "the frame that starts the entrance, frame " << (start - frames.begin());
            // The page coming in is made once that picture is taken, while its frame draws.
            const auto taken = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.leavingPictured; });
            ASSERT_NE(taken, frames.end());
            EXPECT_FALSE(taken->comingHeld) << "the frame that takes the picture holds the new page, frame " << (taken - frames.begin());
            for (std::size_t i = 1; i < frames.size(); ++i) {
                EXPECT_FALSE(frames[i].leavingPictured && !frames[i - 1].leavingPictured && frames[i].comingLayer && !frames[i - 1].comingLayer)
                    << "both pictures made in frame " << i;
            }
            left = page;
        }
    }
}

const char* const underOpenGl = "TOVLIN_PAGE_LEAVING_UNDER_OPENGL";

// How far two pictures of one size are apart: the pixels more than a level off in a channel,
// and the most any channel is off.
struct Apart {
    int off = 0;
    int most = 0;
};
Apart apart(const QImage& a, const QImage& b) {
    if (a.isNull() || a.size() != b.size()) return {std::numeric_limits<int>::max(), 255};
    Apart out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int by = test::levelsApart(a.pixel(x, y), b.pixel(x, y));
            if (by > 1) ++out.off;
            out.most = std::max(out.most, by);
        }
    return out;
}

// The page left stands as it was drawn at rest until the next page's entrance moves it, also
// once its fade has begun and its picture is taken: it is drawn as it is, never from a layer, so
// its texts keep their look and the window's ground and art show as they did, under either look,
// with art behind the window or none, and under either renderer. The page coming in waits for the state that names it, which holds
// the page left standing for long enough.
TEST_F(PageLeaving, ThePageLeftLooksAsAtRestWhileItStands) {
    struct Case {
        std::string skin;
        bool art;
    };
    const std::string art = "https://static.test/img/champion/splash/Ahri_0.jpg";
    const bool openGl = qEnvironmentVariableIsSet(underOpenGl);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(item("page.live")) && item("page.live")->opacity() == 1; }, 3000));
    // As the rail's buttons do, with no pointer over the window to open a hover help.
    const auto go = [&](const char* page) {
        QMetaObject::invokeMethod(item("rootView"), "navigate", Q_ARG(QVariant, QString::fromLatin1(page)));
    };
    for (const Case& c : {Case{"a", false}, Case{"b", false}, Case{"b", true}}) {
        SCOPED_TRACE("skin " + c.skin + (c.art ? ", art" : ""));
        const auto state = [&] {
            view::ViewState s = shell::viewState(*model);
            s.shell.skin = c.skin;
            if (c.art) s.shell.art = art;
            return s;
        };
        go("champions");
        show(state());
        QQuickItem* const page = item("page.champions");
        ASSERT_TRUE(page);
        const auto artShown = [&] {
            for (const char* layer : {"windowArt.0", "windowArt.1"})
                if (QQuickItem* found = item(layer); found && found->property("painted").toBool() &&
                                                    findItem(found, QStringLiteral("art"))->opacity() == 0.4)
                    return true;
            return false;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return shown(page) && page->opacity() == 1 && !layerOn(page) && !page->property("leaving").toBool() &&
                   (!c.art || artShown());
        }, 3000));
        QQuickItem* const area = item("pageArea");
        const QRect where = area->mapRectToScene(QRectF(0, 0, area->width(), area->height())).toRect();
        const QImage rest = loaded.window->grabWindow().copy(where);

        // The software renderer draws a picture as opaque: over art the pages move drawn as they are.
        const bool pictured = openGl || !c.art;
        go("profile");
        ASSERT_EQ(item("page.champions.leaving"), page);
        if (pictured) ASSERT_TRUE(QTest::qWaitFor([&] { return page->property("layered").toBool(); }, 2000));
        else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return page->property("fadeFrames").toInt() >= 1; }, 2000));
            EXPECT_FALSE(area->property("picturesDue").toBool()) << "the page coming in waits for no picture";
        }
        EXPECT_FALSE(layerOn(page)) << "drawn as it is while it stands";
        // Two frames: the one that takes its picture, and one after it.
        for (int frame = 0; frame < 2; ++frame) {
            SCOPED_TRACE("standing frame " + std::to_string(frame));
            const QImage standing = loaded.window->grabWindow().copy(where);
            ASSERT_EQ(page->opacity(), 1) << "still standing";
            ASSERT_EQ(page->x(), 0);
            ASSERT_TRUE(page->property("holding").toBool());
            // Within a level, but for a lone text edge pixel or two that the OpenGL renderer
            // rounds a level or two apart when the frame's batches change around the page.
            const Apart by = apart(rest, standing);
            EXPECT_LE(by.off, 8) << "pixels more than a level off, at most " << by.most;
            EXPECT_LE(by.most, 3);
        }

        // Once it moves, it is drawn from one picture: its layer, or one taken of it while it stood;
        // over art under the software renderer, as it is.
        const auto fromOnePicture = [&] {
            if (layerOn(page)) return true;
            for (const QQuickItem* sibling : page->parentItem()->childItems())
                if (sibling->property("sourceItem").value<QQuickItem*>() == page && sibling->property("hideSource").toBool() &&
                    sibling->isVisible())
                    return true;
            return false;
        };
        int moving = 0;
        int fromPicture = 0;
        const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::afterAnimating, [&] {
            if (!page->isVisible() || !page->property("item").value<QObject*>() || page->opacity() >= 1) return;
            ++moving;
            if (fromOnePicture()) ++fromPicture;
        });
        host->apply(state());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isVisible() || !page->property("item").value<QObject*>(); }, 3000));
        QObject::disconnect(sampling);
        EXPECT_GE(moving, 3);
        if (pictured) EXPECT_EQ(fromPicture, moving) << "drawn item by item in a frame of its motion";
        else EXPECT_EQ(fromPicture, 0) << "drawn from an opaque picture over the art";
    }
    if (openGl) {
        EXPECT_EQ(loaded.window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    }
}

// The same in a run of this program on a private X display with the OpenGL renderer, whose texts
// a see-through layer blends otherwise.
TEST(PageLeavingDrawn, ThePageLeftLooksAsAtRestUnderOpenGl) {
    if (qEnvironmentVariableIsSet(underOpenGl)) GTEST_SKIP() << "already the run under OpenGL";
    const test::OpenGlRerun run = test::rerunUnderOpenGl(
        underOpenGl, QStringLiteral("PageLeaving.ThePageLeftLooksAsAtRestWhileItStands"), QStringLiteral("1280x800x24"),
        {}, 120000);
    TOVLIN_EXPECT_RERUN_PASSED(run);
}

// While the page left slides out on the copy of the ground in its picture, the ground shows alike
// across the area to its right edge: the picture reaches past the page's right side by the way
// the page slides, so the last columns, which the page's own width leaves behind, show the same
// ground as the rest of their row. In every row, down to the area's foot, the pixels where
// neither page draws anything as the two stand in the frame show one colour; the ground in the
// margins beside the pages' cards is all there is of it in most rows.
TEST_F(PageLeaving, TheGroundShowsAlikeToTheAreasRightEdgeAsThePageSlidesOut) {
    resize(1366);
    const auto go = [&](const char* page) {
        QMetaObject::invokeMethod(item("rootView"), "navigate", Q_ARG(QVariant, QString::fromLatin1(page)));
    };
    QQuickItem* const area = item("pageArea");
    QRect where;
    const auto atRest = [&](const char* key) {
        go(key);
        update();
        QQuickItem* const page = item((std::string("page.") + key).c_str());
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return shown(page) && page->opacity() == 1 && page->x() == 0 && !layerOn(page) && !page->property("leaving").toBool();
        }, 3000)) << key;
        where = area->mapRectToScene(QRectF(0, 0, area->width(), area->height())).toRect();
        return loaded.window->grabWindow().copy(where);
    };
    const QImage coming = atRest("profile");
    const QImage going = atRest("champions");
    ASSERT_EQ(where.right(), loaded.window->width() - 1) << "the area ends at the window's right edge";
    const int w = going.width();
    const int h = going.height();
    // The ground of a row: the area's last column shows it on both pages at rest.
    for (int y = 0; y < h; ++y) ASSERT_EQ(test::levelsApart(going.pixel(w - 1, y), coming.pixel(w - 1, y)), 0) << "row " << y;
    // Whether a page at rest shows nothing but the ground at x and beside it (past its right side
    // the ground copy reaches; before its left side, nothing of it).
    const auto bare = [&](const QImage& rest, int x, int y) {
        if (x >= w) return true;
        for (int i = std::max(x - 1, 0); i <= std::min(x + 1, w - 1); ++i)
            if (test::levelsApart(rest.pixel(i, y), rest.pixel(w - 1, y)) != 0) return false;
        return true;
    };

    QQuickItem* const page = item("page.champions");
    const auto* const ground = page->findChild<QQuickItem*>(QStringLiteral("pageGround"));
    ASSERT_TRUE(ground) << "the copy of the ground the page lies on while it goes";
    go("profile");
    update();
    QQuickItem* const next = item("page.profile");
    ASSERT_TRUE(next);
    int slid = 0;
    int rows = 0;
    int lowRows = 0;
    int most = 0;
    std::string worst;
    while (page->isVisible() && page->property("item").value<QObject*>()) {
        const int d = static_cast<int>(std::lround(-page->x()));
        const int s = static_cast<int>(std::lround(next->x()));
        const bool sliding = d >= 1 && page->opacity() > 0 && ground->parentItem() == page;
        const QImage frame = loaded.window->grabWindow().copy(where);
        if (sliding) {
            ++slid;
            for (int y = 0; y < h; ++y) {
                // The last such pixel before the last columns, and each of them after it.
                int before = -1;
                for (int x = 0; x < w; ++x) {
                    if (!bare(going, x + d, y) || (x - s >= 0 && !bare(coming, x - s, y))) continue;
                    if (x < w - 8) {
                        before = x;
                        continue;
                    }
                    if (before < 0) break;
                    if (x == w - 8 || before < w - 8) {
                        ++rows;
                        if (y >= h / 2) ++lowRows;
                    }
                    const int by = test::levelsApart(frame.pixel(x, y), frame.pixel(before, y));
                    if (by > most) {
                        most = by;
                        worst = "x " + std::to_string(x) + " against " + std::to_string(before) + ", y " + std::to_string(y) +
                                ", slid " + std::to_string(d);
                    }
                    before = x;
                }
            }
        }
        QTest::qWait(5);
    }
    EXPECT_GE(slid, 3) << "frames seen with the page slid";
    // How many lower rows both pages leave bare depends on where a frame catches them; fifty a
    // frame show the foot is looked at.
    EXPECT_GE(lowRows, slid * 50) << "rows of the area's lower half looked at, of " << rows;
    EXPECT_EQ(most, 0) << "the last columns apart from the ground before them at " << worst;
}

TEST(PageLeavingDrawn, TheGroundShowsAlikeToTheAreasRightEdgeUnderOpenGl) {
    if (qEnvironmentVariableIsSet(underOpenGl)) GTEST_SKIP() << "already the run under OpenGL";
    const test::OpenGlRerun run = test::rerunUnderOpenGl(
        underOpenGl, QStringLiteral("PageLeaving.TheGroundShowsAlikeToTheAreasRightEdgeAsThePageSlidesOut"),
        QStringLiteral("1366x768x24"), {}, 120000);
    TOVLIN_EXPECT_RERUN_PASSED(run);
}

// The page left fades out over its whole curve in the frames the window draws: no drawn frame
// moves it on by more than the curve does in two frame intervals (one tick, or two that fell
// between swaps), also when the window is late with its frames after the click (the new page
// being made, or the click's own work); so too the 0.2 s cross-fade.
TEST_F(PageLeaving, TheLeavingFadeMovesByAtMostOneFrameOfItsCurvePerDrawnFrame) {
    struct Case {
        bool reduced;
        int stallMs;  // how long each of the first frames after the click keeps the window busy
        int clickMs;  // how long the click itself keeps the window busy before its first frame
    };
    for (const Case c : {Case{false, 0, 0}, Case{false, 150, 0}, Case{false, 0, 60}, Case{true, 0, 0}, Case{true, 150, 0},
                         Case{true, 0, 60}}) {
        SCOPED_TRACE(std::string(c.reduced ? "reduced" : "full") + " stall " + std::to_string(c.stallMs) + " click " +
                     std::to_string(c.clickMs));
        item("rootView")->setProperty("reduced", c.reduced);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(item("page.live")) && item("page.live")->opacity() == 1; }, 3000));
        QQuickItem* leaving = item("page.live");
        ASSERT_TRUE(leaving);
        // The steepest share of the curve per second: the spring's w / e (at t = 1 / w, w = 2 pi /
        // 0.32 s), in-out quad over 0.2 s.
        const double steepest = c.reduced ? 2.0 / 0.2 : 2 * std::numbers::pi / 0.32 / std::numbers::e;
        QObject* curve = leaving->findChild<QObject*>(QStringLiteral("leaveCurve"));
        ASSERT_TRUE(curve);
        // Each drawn frame's opacity, when it was drawn, and the frame interval the fade knew then.
        std::vector<double> opacity;
        std::vector<qint64> at;
        std::vector<double> interval;
        QElapsedTimer clock;
        clock.start();
        int stalls = 0;
        const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
            if (!leaving->isVisible() || !leaving->property("item").value<QObject*>()) return;
            opacity.push_back(leaving->opacity());
            at.push_back(clock.elapsed());
            interval.push_back(curve->property("interval").toDouble());
            if (stalls < 2 && c.stallMs > 0) {
                ++stalls;
                QThread::msleep(static_cast<unsigned long>(c.stallMs));
            }
        });
        click(item("rail.settings"));
        if (c.clickMs > 0) QThread::msleep(static_cast<unsigned long>(c.clickMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !leaving->isVisible(); }, 4000));
        QObject::disconnect(sampling);
        host->apply(shell::viewState(*model));

        ASSERT_GE(opacity.size(), 4U);
        EXPECT_EQ(opacity.front(), 1) << "at rest in the click's own frame, until the next page starts";
        double previous = 1;
        double knownBefore = 1.0 / 60;
        int between = 0;
        for (std::size_t i = 0; i < opacity.size(); ++i) {
            // What the window's frame interval was, learnt from its usual frames: a frame drawn
            // late (the stalls, the click's own work) is no interval of it. The window's animation
            // ticks keep their own clock, so a drawn frame may hold two of them, never more steps.
            EXPECT_LE(interval[i], 0.05) << "frame " << i << " at " << at[i] << " ms";
            const double frame = std::max({1.0 / 60, knownBefore, interval[i]});
            EXPECT_LE(previous - opacity[i], steepest * 2 * frame * 1.1 + 0.01) << "frame " << i << " at " << at[i] << " ms";
            EXPECT_LE(opacity[i], previous) << "frame " << i;
            if (opacity[i] > 0 && opacity[i] < 1) ++between;
            previous = opacity[i];
            knownBefore = interval[i];
        }
        EXPECT_GE(between, 5) << "drawn through its curve";
        click(item("rail.live"));
        host->apply(shell::viewState(*model));
    }
}

// The page left keeps its look while it fades (its switches as they stood, not the disabled
// look) and takes no click: a click on its switch changes nothing.
TEST_F(PageLeaving, TheLeavingPageKeepsItsLookAndTakesNoClick) {
    click(item("rail.settings"));
    update();
    QQuickItem* settings = item("page.settings");
    ASSERT_TRUE(settings);
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings->opacity() == 1; }, 3000));
    QQuickItem* toggle = firstOfType(settings, QLatin1String("ToggleSwitch_"));
    ASSERT_TRUE(toggle);
    ASSERT_TRUE(toggle->isEnabled());
    const bool checked = toggle->property("checked").toBool();
    const double look = toggle->opacity();

    click(item("rail.champions"));
    ASSERT_EQ(item("page.settings.leaving"), settings);
    EXPECT_TRUE(settings->isEnabled());
    EXPECT_TRUE(toggle->isEnabled()) << "as it stood";
    EXPECT_EQ(toggle->opacity(), look);
    click(toggle);
    EXPECT_EQ(toggle->property("checked").toBool(), checked) << "the click went nowhere";
    bool enabledThroughout = true;
    const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
        if (settings->isVisible() && !toggle->isEnabled()) enabledThroughout = false;
    });
    host->apply(shell::viewState(*model));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !settings->isVisible() || !settings->property("item").value<QObject*>(); }, 3000));
    QObject::disconnect(sampling);
    EXPECT_TRUE(enabledThroughout);
    EXPECT_EQ(model->navigation().page(), view::Page::champions);
}

// The bar and the rail change with the page, in the click's first frame, before the model's
// next state names the page: on the window's first switch too.
TEST_F(PageLeaving, TheBarAndTheRailChangeInTheClicksFirstFrame) {
    struct Case {
        std::string page;
        QString title;
    };
    for (const Case& c : {Case{"settings", QStringLiteral("Settings")}, Case{"profile", QStringLiteral("Profile")},
                          Case{"coach", QStringLiteral("Coach")}, Case{"champions", QStringLiteral("Champions")},
                          Case{"live", QStringLiteral("Live")}}) {
        SCOPED_TRACE(c.page);
        click(item(("rail." + c.page).c_str()));
        (void)loaded.window->grabWindow();
        ASSERT_TRUE(shown(item("pageTitle")));
        EXPECT_EQ(item("pageTitle")->property("text").toString(), c.title);
        EXPECT_TRUE(item(("rail." + c.page).c_str())->property("current").toBool());
        update();
    }

    // During a session the bar's session form goes and comes back with Live in the same frame.
    model::test::phaseOf(*model).set(model::phases::champSelect);
    update();
    ASSERT_TRUE(shown(item("sessionForm")));
    click(item("rail.settings"));
    (void)loaded.window->grabWindow();
    EXPECT_FALSE(shown(item("sessionForm")));
    ASSERT_TRUE(shown(item("pageTitle")));
    EXPECT_EQ(item("pageTitle")->property("text").toString(), QStringLiteral("Settings"));
    update();
    EXPECT_TRUE(shown(item("phaseChip"))) << "the chip once the state names the page";
    click(item("rail.live"));
    (void)loaded.window->grabWindow();
    EXPECT_TRUE(shown(item("sessionForm")));
    EXPECT_FALSE(shown(item("pageTitle")));
    update();
}

// The bar is whole in the click's first frame, on a page's first visit and later ones: it holds
// the pieces it holds once the model's next state is in and the page has come to rest (the
// title, the breadcrumb and its sources, the settings groups, the coach's status row, the player
// search, the phase chip, the session form's indicator).
TEST_F(PageLeaving, TheBarIsWholeInTheClicksFirstFrame) {
    model::test::phaseOf(*model).set(model::phases::champSelect);
    model::Match& match = model::test::editMatch(*model);
    match.unsupported.set(false);
    match.pick.set(client::MyPick{103, QStringLiteral("mid"), 4, 14, false});
    model::test::LiveGameSeam::liveFails(model->liveGame()).set(2);
    update();
    QQuickItem* bar = item("topBar");
    ASSERT_TRUE(bar);
    const auto pieces = [bar] {
        QStringList out;
        barPieces(bar, out);
        return out;
    };
    for (const std::string page : {"champions", "settings", "profile", "coach", "live", "champions", "live"}) {
        SCOPED_TRACE(page);
        click(item(("rail." + page).c_str()));
        (void)loaded.window->grabWindow();
        const QStringList first = pieces();
        update();
        QQuickItem* coming = item(("page." + page).c_str());
        ASSERT_TRUE(coming);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(coming) && coming->opacity() == 1; }, 3000));
        (void)loaded.window->grabWindow();
        const QStringList rested = pieces();
        EXPECT_TRUE(first == rested) << "first frame: " << first.join(QLatin1String(" | ")).toStdString()
                                 << "\nat rest: " << rested.join(QLatin1String(" | ")).toStdString();
        if (page == "champions") {
            EXPECT_TRUE(rested.contains(QStringLiteral("crumb")));
            EXPECT_TRUE(rested.contains(QStringLiteral("phaseChip")));
        } else if (page == "live") {
            EXPECT_TRUE(rested.contains(QStringLiteral("sessionForm")));
            EXPECT_TRUE(rested.contains(QStringLiteral("liveIndicator")));
        } else {
            EXPECT_TRUE(rested.contains(QStringLiteral("phaseChip")));
            EXPECT_FALSE(rested.contains(QStringLiteral("crumb")));
        }
        EXPECT_EQ(rested.contains(QStringLiteral("groupPicker")), page == "settings");
        EXPECT_EQ(rested.contains(QStringLiteral("barCoachStatus")), page == "coach");
        EXPECT_EQ(rested.contains(QStringLiteral("searchSlot")), page == "profile");
    }
}

}  // namespace

}  // namespace tovlin::ui
