#include "model/champ_select_seam.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "ui/engine_upkeep.h"
#include "ui/icon_table.h"
#include "ui/motion_curves.h"
#include "ui/object_census.h"

#include "ui/frame_fixture.h"

#include <QBuffer>
#include <QColor>
#include <QEasingCurve>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QQmlProperty>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QAccessible>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tovlin::ui {
namespace {

class MainWindow : public FrameFixture {};

TEST_F(MainWindow, OpensAtItsSizeWithTheNativeTitle) {
    EXPECT_EQ(loaded.window->width(), 1200);
    EXPECT_EQ(loaded.window->height(), 760);
    EXPECT_EQ(loaded.window->minimumSize(), QSize(416, 600));
    EXPECT_EQ(loaded.window->title(), QStringLiteral("Tovlin"));
    EXPECT_FALSE(loaded.window->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(shown(item("readyStrip")));
    EXPECT_TRUE(shown(item("rail")));
}

TEST_F(MainWindow, AcceptIsOfferedOnlyWhileTheCheckIsOpen) {
    struct Case {
        const char* what;
        std::optional<model::ReadyCheckState> state;
        bool strip, button, enabled;
        // The line after the button (the decline hint stays while accepting).
        const char* line;
    };
    const std::vector<Case> cases{
        {"open", model::ReadyCheckState::open, true, true, true, "You can decline in the client."},
        {"accepting", model::ReadyCheckState::accepting, true, true, false, "You can decline in the client."},
        {"failed", model::ReadyCheckState::failed, true, true, true, "Couldn't accept. Accept it in the client."},
        {"accepted", model::ReadyCheckState::accepted, true, false, false, ""},
        {"none", std::nullopt, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openReadyCheck(c.state);
        // A strip that goes leaves with its fade.
        if (!c.strip) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return !shown(item("readyStrip")); }, 2000));
        }
        EXPECT_EQ(shown(item("readyStrip")), c.strip);
        QQuickItem* button = item("readyAcceptButton");
        if (!c.strip) {
            EXPECT_FALSE(shown(button)) << "without a check the strip is not made";
            continue;
        }
        ASSERT_TRUE(button);
        EXPECT_EQ(shown(button), c.button);
        QQuickItem* line = item("readyLine");
        ASSERT_TRUE(line);
        EXPECT_EQ(shown(line) ? line->property("text").toString() : QString(), QString::fromUtf8(c.line));
        if (!c.button) continue;
        EXPECT_EQ(button->isEnabled(), c.enabled);
        // The button's own disabled look, no second one over it.
        EXPECT_DOUBLE_EQ(button->opacity(), c.enabled ? 1.0 : 0.45);
    }
    openReadyCheck(model::ReadyCheckState::accepted);
    EXPECT_TRUE(shown(item("readyAccepted")));
}

// The strip fades in and moves down from the top bar, the page following its height; it leaves
// the same way with the last check still drawn. Under reduced motion it only fades.
TEST_F(MainWindow, TheReadyStripFadesAndMovesInAndOut) {
    const auto setCheck = [this](std::optional<model::ReadyCheckState> state) {
        model::test::phaseOf(*model).set(model::phases::readyCheck);
        model::test::readyCheckOf(*model).set(state);
        update();
    };
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full");
        item("rootView")->setProperty("reduced", reduced);
        QQuickItem* holder = item("readyHolder");
        QQuickItem* page = item("pageArea");
        ASSERT_TRUE(holder && page);
        const double pageTop = page->mapToScene(QPointF(0, 0)).y();
        setCheck(model::ReadyCheckState::open);
        QQuickItem* strip = item("readyStrip");
        ASSERT_TRUE(strip);
        QQuickItem* loader = strip->parentItem()->parentItem();
        // Sampled on its way in, whatever the machine's pace: part of its height, part opaque.
        const auto midway = [&] {
            const double s = holder->property("shown").toDouble();
            return s > 0 && s < 1;
        };
        double inHeight = 0, inOpacity = 0, inY = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                if (!midway()) return false;
                inHeight = holder->height();
                inOpacity = loader->opacity();
                inY = loader->y();
                return inHeight > 0;
            },
            2000))
            << "on its way in";
        EXPECT_LT(inHeight, 57);
        EXPECT_GT(inOpacity, 0);
        EXPECT_LT(inOpacity, 1);
        if (reduced) {
            EXPECT_DOUBLE_EQ(inY, 0) << "no move under reduced motion";
        } else {
            EXPECT_LT(inY, 0) << "moving in from the top edge";
        }
        // The height follows in the layout's next pass.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return holder->property("shown").toDouble() == 1.0 && holder->height() == 57; }, 2000));
        EXPECT_DOUBLE_EQ(holder->height(), 57);
        EXPECT_DOUBLE_EQ(loader->y(), 0);
        (void)QTest::qWaitFor([&] { return page->mapToScene(QPointF(0, 0)).y() == pageTop + 57; }, 500);
        EXPECT_DOUBLE_EQ(page->mapToScene(QPointF(0, 0)).y(), pageTop + 57) << "the page under the strip";

        setCheck(std::nullopt);
        bool leavingDrawn = false;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                if (!midway()) return false;
                leavingDrawn = shown(item("readyStrip")) && shown(item("readyLogo")) && loader->opacity() < 1;
                return true;
            },
            2000))
            << "still leaving";
        EXPECT_TRUE(leavingDrawn) << "the last check drawn while the strip leaves";
        EXPECT_TRUE(QTest::qWaitFor([this] { return !shown(item("readyStrip")); }, 2000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return page->mapToScene(QPointF(0, 0)).y() == pageTop; }, 500));
    }
}

// The rail's dot: a 7-point circle whose top-trailing corner stands 6 in from the button's.
TEST_F(MainWindow, TheRailDotSitsSixInFromTheTopTrailingCorner) {
    QQuickItem* live = item("rail.live");
    ASSERT_TRUE(live);
    live->setProperty("dot", QStringLiteral("signal"));
    QQuickItem* dot = findItem(live, QStringLiteral("railDot"));
    ASSERT_TRUE(dot && dot->isVisible());
    EXPECT_DOUBLE_EQ(dot->width(), 7);
    EXPECT_DOUBLE_EQ(dot->x() + dot->width(), live->width() - 6);
    EXPECT_DOUBLE_EQ(dot->y(), 6);
}

TEST_F(MainWindow, AcceptGoesThroughTheCommandPath) {
    openReadyCheck(model::ReadyCheckState::open);
    QQuickItem* title = item("readyTitle");
    ASSERT_TRUE(title);
    std::string expected;
    for (const view::Labeled& label : shell::viewState(*model).shell.labels)
        if (label.key == "ready.title") expected = label.title;
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(title->property("text").toString(), QString::fromStdString(expected));
    rig.setNow(Date::fromUnix(1'766'000'500));
    click(item("readyAcceptButton"));
    EXPECT_EQ(model->navigation().lastInput(), rig.now());  // dispatched and accepted, as a shell line would be
}

TEST_F(MainWindow, TheRailSwitchesThePage) {
    ASSERT_TRUE(item("page.live"));
    click(item("rail.profile"));
    EXPECT_EQ(model->navigation().page(), view::Page::profile);
    update();
    EXPECT_TRUE(item("page.profile"));
    QQuickItem* railItem = item("rail.profile");
    ASSERT_TRUE(railItem);
    EXPECT_TRUE(railItem->property("current").toBool());
    EXPECT_FALSE(item("rail.live")->property("current").toBool());
}

// One backdrop marks the page: it glides from the old page's button to the new one on the page
// spring and ends under the new button; the rail reads as the navigation. Under reduced motion
// it does not glide: it fades in under the new button while the old one fades out in place,
// over the 0.2 s ease in and out.
TEST_F(MainWindow, TheRailsBackdropGlidesToTheChosenPage) {
    QQuickItem* rail = item("rail");
    QQuickItem* backdrop = item("railBackdrop");
    QQuickItem* leaving = item("railBackdropLeaving");
    ASSERT_TRUE(rail && backdrop && leaving);
    const auto railY = [this](const char* name) {
        QQuickItem* button = item(name);
        return button->mapToItem(item("rail"), QPointF(0, 0)).y();
    };
    EXPECT_DOUBLE_EQ(backdrop->y(), railY("rail.live"));
    QAccessibleInterface* navigation = QAccessible::queryAccessibleInterface(rail);
    ASSERT_TRUE(navigation);
    EXPECT_EQ(navigation->text(QAccessible::Name), QStringLiteral("Navigation"));
    EXPECT_DOUBLE_EQ(railY("railLogo"), 40) << "the logo 40 below the rail's top";

    QObject* glide = rail->findChild<QObject*>(QStringLiteral("railGlide"));
    QObject* fade = rail->findChild<QObject*>(QStringLiteral("railFade"));
    ASSERT_TRUE(glide && fade);
    EXPECT_EQ(glide->property("duration").toInt(), page_spring::runMs());
    EXPECT_EQ(QQmlProperty::read(glide, QStringLiteral("easing")).value<QEasingCurve>().valueForProgress(0.2), page_spring::eased(0.2));
    EXPECT_EQ(fade->property("duration").toInt(), 200);
    EXPECT_EQ(QQmlProperty::read(fade, QStringLiteral("easing")).value<QEasingCurve>().type(), QEasingCurve::InOutQuad);

    model->navigation().showPage(view::Page::coach);
    update();
    const double from = railY("rail.live"), to = railY("rail.coach");
    QTest::qWait(60);
    EXPECT_GT(backdrop->y(), from);
    EXPECT_LT(backdrop->y(), to) << "on its way";
    EXPECT_FALSE(leaving->isVisible()) << "one backdrop while it glides";
    EXPECT_TRUE(QTest::qWaitFor([&] { return backdrop->y() == to; }, 2000));

    item("rootView")->setProperty("reduced", true);
    struct Frame {
        double y, opacity, leavingY, leavingOpacity;
        bool leavingShown;
    };
    std::vector<Frame> frames;
    const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
        frames.push_back({backdrop->y(), backdrop->opacity(), leaving->y(), leaving->opacity(), leaving->isVisible()});
    });
    QElapsedTimer clock;
    clock.start();
    model->navigation().showPage(view::Page::settings);
    update();
    const double settings = railY("rail.settings");
    EXPECT_DOUBLE_EQ(backdrop->y(), settings) << "no glide under reduced motion";
    EXPECT_TRUE(leaving->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return backdrop->opacity() == 1 && !leaving->isVisible(); }, 2000));
    const qint64 span = clock.elapsed();
    QObject::disconnect(sampling);

    EXPECT_GE(span, 180) << "the fade takes its 0.2 s";
    int between = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        EXPECT_DOUBLE_EQ(f.y, settings) << "frame " << i;
        if (!f.leavingShown) continue;
        EXPECT_DOUBLE_EQ(f.leavingY, to) << "the old backdrop stays at its button, frame " << i;
        EXPECT_NEAR(f.opacity + f.leavingOpacity, 1, 1e-9) << "a cross-fade, frame " << i;
        if (f.opacity > 0.05 && f.opacity < 0.95) ++between;
    }
    EXPECT_GE(between, 3) << "seen fading over " << frames.size() << " frames";
}

// Each page button reads as a button, selected on its page; its tip stands beside it, within the
// button's own height, so it covers neither its neighbours in the stack nor the button itself.
TEST_F(MainWindow, TheRailButtonsReadAsButtonsWithTheirTipsBesideThem) {
    for (const char* name : {"rail.live", "rail.champions", "rail.profile", "rail.settings"}) {
        SCOPED_TRACE(name);
        QQuickItem* button = item(name);
        ASSERT_TRUE(button);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->role(), QAccessible::Button);
        EXPECT_EQ(read->state().selected, std::string(name) == "rail.live");
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseMove(loaded.window, centre.toPoint());
        const std::optional<OpenedTip> opened = openedTip(findItem(button, QStringLiteral("railTip")));
        ASSERT_TRUE(opened);
        QObject* tip = opened->tip;
        const QRectF box = opened->bubble;
        const QRectF own(button->mapToScene(QPointF(0, 0)), button->size());
        EXPECT_GE(box.left(), own.right()) << "clear of the button under the pointer";
        EXPECT_GT(box.top(), own.top() - 6) << "clear of the button above";
        EXPECT_LT(box.bottom(), own.bottom() + 6) << "clear of the button below";
        EXPECT_LE(box.right(), loaded.window->width());
        QTest::mouseMove(loaded.window, QPoint(loaded.window->width() - 5, loaded.window->height() - 5));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !tip->property("visible").toBool(); }, 2000));
    }
}

// In a mode with no recommendations the champions, profile and coach pages are only the
// notice; settings (and Live, which says it in its panel) stay.
TEST_F(MainWindow, TheUnsupportedNoticeStandsInPlaceOfTheAdvisingPages) {
    model::test::phaseOf(*model).set(model::phases::champSelect);
    model::test::editMatch(*model).unsupported.set(true);
    struct Case {
        view::Page page;
        const char* loaded;
        bool notice;
    };
    for (const Case& c : std::vector<Case>{{view::Page::champions, "page.champions", true},
                                           {view::Page::profile, "page.profile", true},
                                           {view::Page::coach, "page.coach", true},
                                           {view::Page::settings, "page.settings", false}}) {
        SCOPED_TRACE(c.loaded);
        model->navigation().showPage(c.page);
        update();
        QQuickItem* notice = item("noData");
        ASSERT_TRUE(notice);
        EXPECT_EQ(shown(notice), c.notice);
        EXPECT_EQ(QTest::qWaitFor([&] { return shown(item(c.loaded)); }, c.notice ? 100 : 2000), !c.notice);
        if (!c.notice) continue;
        EXPECT_EQ(notice->property("text").toString(), QStringLiteral("No recommendations for this game mode."));
        EXPECT_FALSE(shown(item("pageHeading"))) << "the notice alone";
    }
    model::test::editMatch(*model).unsupported.set(std::nullopt);
    model->navigation().showPage(view::Page::profile);
    update();
    EXPECT_FALSE(shown(item("noData"))) << "an undecided mode shows the page";
}

int itemsUnder(const QQuickItem* under) {
    int count = 1;
    for (const QQuickItem* child : under->childItems()) count += itemsUnder(child);
    return count;
}

// A page left goes, and what the engine compiled for it is released once the window is quiet;
// every page comes back whole after that, again and again. The Live page stays made, hidden
// while another page shows, and comes back as the same panel, at its top.
TEST_F(MainWindow, APageLeftIsReleasedAndComesBackWhole) {
    auto* upkeep = loaded.engine->singletonInstance<EngineUpkeep*>(qmlTypeId("Tovlin", 1, 0, "Upkeep"));
    ASSERT_TRUE(upkeep);
    upkeep->setQuietMs(50);
    QSignalSpy released(upkeep, &EngineUpkeep::released);
    std::map<std::string, int> firstItems;
    std::string left = "live";
    QObject* panel = item("page.live")->property("item").value<QObject*>();
    ASSERT_TRUE(panel);
    firstItems[left] = itemsUnder(item("page.live"));
    for (const std::string page : {"profile", "settings", "live", "profile", "settings", "live"}) {
        SCOPED_TRACE(page);
        if (page == "live") {
            QObject* scroll = findItem(item("page.live.leaving"), QStringLiteral("panelScroll"));
            ASSERT_TRUE(scroll);
            scroll->setProperty("contentY", 40);
        }
        // The fade draws the page from one picture from its second frame on; counted here are the
        // frames shown while the page fades, which a loaded machine may make few.
        QQuickItem* leaving = item(("page." + left).c_str());
        ASSERT_TRUE(leaving);
        QSignalSpy picturedOn(leaving, SIGNAL(picturedChanged()));
        int fadeFrames = 0;
        const QMetaObject::Connection counting = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
            if (leaving->opacity() > 0 && leaving->opacity() < 1) ++fadeFrames;
        });
        const qsizetype releasedBefore = released.count();
        click(item(("rail." + page).c_str()));
        update();
        ASSERT_EQ(item(("page." + left + ".leaving").c_str()), leaving);
        const auto layered = [](QQuickItem* page) {
            return page->property("layer").value<QObject*>()->property("enabled").toBool();
        };
        if (left == "live") {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !leaving->isVisible(); }, 3000));
            EXPECT_EQ(leaving->property("item").value<QObject*>(), panel) << "kept, hidden";
        } else {
            ASSERT_TRUE(released.count() > releasedBefore || released.wait(3000));
            EXPECT_FALSE(leaving->property("item").value<QObject*>());
        }
        QObject::disconnect(counting);
        if (fadeFrames >= 2) {
            EXPECT_GT(picturedOn.count(), 0) << "drawn from a picture over " << fadeFrames << " frames";
        }
        QQuickItem* shownPage = item(("page." + page).c_str());
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(shownPage); }, 2000));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !layered(shownPage) && !layered(leaving) && !leaving->property("pictured").toBool();
        }, 2000));
        const int items = itemsUnder(shownPage);
        if (!firstItems.contains(page)) firstItems[page] = items;
        EXPECT_EQ(items, firstItems[page]);
        EXPECT_GT(items, 1);
        if (page == "live") {
            EXPECT_EQ(shownPage->property("item").value<QObject*>(), panel);
            EXPECT_EQ(findItem(shownPage, QStringLiteral("panelScroll"))->property("contentY").toDouble(), 0) << "at its top";
        }
        left = page;
    }
}

// A walk through every page keeps nothing: once the window is quiet after each walk, the live
// objects are as many as after the first, and the window's items as many as after the second.
TEST_F(MainWindow, AWalkThroughEveryPageKeepsNoObjects) {
    ObjectCensus::start();
    const auto stopped = qScopeGuard([] { ObjectCensus::stop(); });
    auto* upkeep = loaded.engine->singletonInstance<EngineUpkeep*>(qmlTypeId("Tovlin", 1, 0, "Upkeep"));
    ASSERT_TRUE(upkeep);
    upkeep->setQuietMs(50);
    QSignalSpy released(upkeep, &EngineUpkeep::released);
    std::vector<CensusCount> afterWalks;
    // The image cache keeps pictures a page left (within its bound) until its own timer drops
    // them; a picture loaded late in a walk may still be held when the walk is counted.
    const QString imageCache = QStringLiteral("QQuickDefaultTextureFactory");
    std::vector<long long> cachedImages;
    std::map<QString, long long> firstClasses;
    for (int walk = 0; walk < 6; ++walk) {
        SCOPED_TRACE(walk);
        for (const std::string page : {"profile", "coach", "champions", "settings", "live"}) {
            SCOPED_TRACE(page);
            const qsizetype releasedBefore = released.count();
            click(item(("rail." + page).c_str()));
            update();
            QQuickItem* shownPage = item(("page." + page).c_str());
            ASSERT_TRUE(shownPage);
            ASSERT_TRUE(QTest::qWaitFor([&] { return shown(shownPage) && shownPage->opacity() == 1; }, 3000));
            // Live is kept, hidden: leaving it releases nothing.
            if (page != "profile") {
                ASSERT_TRUE(released.count() > releasedBefore || released.wait(3000));
            }
        }
        // A fade's layer and the pictures a leaving page drew go with the frame after they are
        // let go: count after every page stands unlayered and one more frame is out.
        const auto layered = [&] {
            for (QQuickItem* page : loaded.window->contentItem()->findChildren<QQuickItem*>())
                if (page->objectName().startsWith(QStringLiteral("page.")))
                    if (const auto* layer = page->property("layer").value<QObject*>();
                        layer && layer->property("enabled").toBool())
                        return true;
            return false;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return !layered(); }, 3000));
        // The pointer rests on the last button clicked, whose hover help opens once it has rested
        // long enough: a slow walk would count the open tip's items. Rested on the rail's empty
        // middle, every tip is closed when the walk is counted.
        QTest::mouseMove(loaded.window, QPoint(4, loaded.window->height() / 2));
        const auto tipOpen = [&] {
            for (QObject* object : loaded.window->contentItem()->findChildren<QObject*>())
                if (object->inherits("QQuickPopup") && object->property("visible").toBool()) return true;
            return false;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tipOpen(); }, 3000));
        {
            QSignalSpy swapped(loaded.window, &QQuickWindow::frameSwapped);
            loaded.window->update();
            EXPECT_TRUE(swapped.wait(2000));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        afterWalks.push_back(ObjectCensus::take());
        const std::map<QString, long long> classes = ObjectCensus::classes();
        const auto cached = classes.find(imageCache);
        cachedImages.push_back(cached == classes.end() ? 0 : cached->second);
        if (walk == 0) firstClasses = classes;
    }
    // The first walk's entrances may leave a piece or two less in the tree, never more.
    for (std::size_t walk = 1; walk < afterWalks.size(); ++walk) {
        EXPECT_EQ(afterWalks[walk].objects - cachedImages[walk], afterWalks[0].objects - cachedImages[0]) << "walk " << walk + 1;
        EXPECT_LE(afterWalks[walk].items, afterWalks[0].items) << "walk " << walk + 1;
        EXPECT_EQ(afterWalks[walk].items, afterWalks[1].items) << "walk " << walk + 1;
    }
    for (const auto& [name, count] : ObjectCensus::classes())
        if (name != imageCache && count != firstClasses[name]) ADD_FAILURE() << name.toStdString() << " " << firstClasses[name] << " -> " << count;
}

// The window's first page comes in at full strength where it stands, so its entrance frames
// paint it as it is, never from a layer of the whole page.
TEST_F(MainWindow, TheFirstPageIsNeverDrawnFromALayer) {
    QQuickItem* first = item("page.live");
    ASSERT_TRUE(first);
    QObject* layer = first->property("layer").value<QObject*>();
    ASSERT_TRUE(layer);
    QSignalSpy layering(layer, SIGNAL(enabledChanged(bool)));
    EXPECT_FALSE(layer->property("enabled").toBool());
    int frames = 0;
    const QMetaObject::Connection counting = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    // Frames through the rest of the entrance.
    for (int i = 0; i < 20; ++i) {
        loaded.window->update();
        QTest::qWait(30);
    }
    QObject::disconnect(counting);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(layering.count(), 0);
    EXPECT_FALSE(layer->property("enabled").toBool());
}

TEST_F(MainWindow, BelowElevenHundredTheRailMakesWayForThePageMenu) {
    resize(1100);
    EXPECT_TRUE(shown(item("rail")));
    EXPECT_FALSE(shown(item("pageMenu")));
    resize(1099);
    EXPECT_FALSE(shown(item("rail")));
    EXPECT_TRUE(shown(item("pageMenu")));
}

TEST_F(MainWindow, APreviewSaysSoInTheTitleAndTheMark) {
    model->setPreview(true);
    update();
    EXPECT_EQ(loaded.window->title(), QStringLiteral("Tovlin · Preview"));
    EXPECT_TRUE(shown(item("previewMark")));
}

TEST_F(MainWindow, TheRailDrawsThePageSymbolsAndTheLogo) {
    struct Case {
        const char* page;
        const char* symbol;  // empty: the helmet glyph
    };
    for (const Case& c : std::vector<Case>{{"live", "dot.radiowaves.left.and.right"},
                                           {"champions", ""},
                                           {"profile", "person.crop.circle"},
                                           {"coach", "sparkles"},
                                           {"settings", "gearshape"}}) {
        SCOPED_TRACE(c.page);
        QQuickItem* railItem = item((std::string("rail.") + c.page).c_str());
        ASSERT_TRUE(railItem);
        QQuickItem* symbol = findItem(railItem, QStringLiteral("railSymbol"));
        QQuickItem* glyph = findItem(railItem, QStringLiteral("railGlyph"));
        ASSERT_TRUE(symbol && glyph);
        const QString name = QString::fromLatin1(c.symbol);
        EXPECT_EQ(shown(symbol), !name.isEmpty());
        EXPECT_EQ(shown(glyph), name.isEmpty());
        if (name.isEmpty()) continue;
        EXPECT_FALSE(IconTable::glyph(name).isEmpty());
        EXPECT_EQ(symbol->property("text").toString(), IconTable::glyph(name));
        EXPECT_EQ(symbol->property("font").value<QFont>().family(), IconTable::family());
    }
    QQuickItem* logo = item("railLogo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width(), 24);
    EXPECT_TRUE(findItem(logo, QStringLiteral("logoShape")));
}

TEST_F(MainWindow, TheStepRowLightsTheCurrentStepAndDotsTheDoneOnes) {
    rig.setNow(Date::fromUnix(1'766'000'000));
    model::test::phaseOf(*model).set(model::phases::champSelect);
    update();
    QQuickItem* lobby = findItem(item("step.lobby"), QStringLiteral("stepDot"));
    QQuickItem* draft = findItem(item("step.draft"), QStringLiteral("stepDot"));
    ASSERT_TRUE(lobby && draft);
    EXPECT_TRUE(draft->property("lit").toBool());
    EXPECT_FALSE(draft->property("done").toBool());
    EXPECT_TRUE(lobby->property("done").toBool());
    EXPECT_FALSE(lobby->property("lit").toBool());
    EXPECT_EQ(draft->width(), 20);  // laid out at its own size, not squeezed by the row
}

// The step clock on Live, the phase chip's clock on another page: the queue time while
// matchmaking, the countdown in champion select, both read from the clock piece.
TEST_F(MainWindow, TheClocksReadTheModelsDeadlineAndQueueStart) {
    rig.setNow(Date::fromUnix(1'766'000'000));
    model::test::phaseOf(*model).set(model::phases::matchmaking);
    model::test::phaseSinceOf(*model).set(Date{rig.now().sinceReference - 65.7});
    update();
    QQuickItem* stepClock = item("stepClock");
    ASSERT_TRUE(stepClock);
    EXPECT_TRUE(shown(stepClock));
    EXPECT_EQ(stepClock->property("text").toString(), QStringLiteral("In queue · 1:05"));

    model->navigation().showPage(view::Page::profile);
    update();
    QQuickItem* chipClock = item("phaseChipClock");
    ASSERT_TRUE(chipClock);
    EXPECT_TRUE(shown(chipClock));
    EXPECT_EQ(chipClock->property("text").toString(), QStringLiteral("In queue · 1:05"));

    model::test::phaseOf(*model).set(model::phases::champSelect);
    model::test::editMatch(*model).deadline.set(Date{rig.now().sinceReference + 75.4});
    update();
    EXPECT_TRUE(shown(chipClock));
    EXPECT_EQ(chipClock->property("text").toString(), QStringLiteral("1:15"));
    EXPECT_EQ(chipClock->property("font").value<QFont>().family(), QStringLiteral("JetBrains Mono"));
}

TEST_F(MainWindow, ThePinShowsWhetherThePageStays) {
    model::test::phaseOf(*model).set(model::phases::champSelect);
    model->navigation().showPage(view::Page::profile);
    update();
    QQuickItem* pin = item("phaseChipPin");
    ASSERT_TRUE(shown(pin));
    EXPECT_EQ(pin->property("text").toString(), IconTable::glyph(QStringLiteral("pin")));
    // The font has one pin: off, only its outline is drawn, in the dimmer colour.
    constexpr int normal = 0, outline = 1;
    EXPECT_EQ(pin->property("style").toInt(), outline);
    EXPECT_EQ(pin->property("color").value<QColor>().alpha(), 0);
    EXPECT_EQ(pin->property("styleColor").value<QColor>(), QColor(179, 173, 196));
    // The reader hears a toggle and whether it is on.
    const auto readerState = [this] { return QAccessible::queryAccessibleInterface(item("phaseChipStay"))->state(); };
    EXPECT_TRUE(readerState().checkable);
    EXPECT_FALSE(readerState().checked);
    click(item("phaseChipStay"));
    EXPECT_TRUE(model->navigation().stayHere());
    update();
    EXPECT_EQ(pin->property("text").toString(), IconTable::glyph(QStringLiteral("pin.fill")));
    EXPECT_EQ(pin->property("style").toInt(), normal);
    EXPECT_EQ(pin->property("color").value<QColor>(), QColor(243, 239, 250));
    EXPECT_TRUE(readerState().checked);
}

TEST_F(MainWindow, TeamPortraitsLoadThroughTheChampionProvider) {
    model::test::phaseOf(*model).set(model::phases::champSelect);
    view::ViewState state = shell::viewState(*model);
    view::Strip strip;
    strip.ours = {view::Strip::Slot{.label = "Ahri", .mine = true, .locked = true,
                                    .icon = "https://static.test/img/champion/Ahri.png"},
                  view::Strip::Slot{.label = "Not picked yet", .icon = std::nullopt}};
    strip.theirs = {view::Strip::Slot{.label = "Zed", .opponent = true, .icon = "https://static.test/img/champion/Zed.png"}};
    strip.versus = "VS";
    state.shell.strip = strip;
    show(state);
    QQuickItem* ours = item("ourTeam");
    ASSERT_TRUE(shown(ours));
    std::vector<QQuickItem*> portraits;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* under) {
        for (QQuickItem* child : under->childItems()) {
            if (child->objectName() == QStringLiteral("portrait")) portraits.push_back(child);
            collect(child);
        }
    };
    collect(ours);
    ASSERT_EQ(portraits.size(), 2u);
    EXPECT_TRUE(shown(portraits[0]));
    EXPECT_EQ(portraits[0]->property("opacity").toDouble(), 1.0);
    EXPECT_FALSE(shown(portraits[1]));  // no champion: the ring alone keeps the place
    // Each ring is stroked on the portrait's circle: its line's middle at radius 12, half of it
    // outside the 24-point frame (2 wide for the player's and the opponent's, else 1).
    std::vector<QQuickItem*> rings;
    std::function<void(QQuickItem*)> ringsUnder = [&](QQuickItem* under) {
        for (QQuickItem* child : under->childItems()) {
            if (child->objectName() == QStringLiteral("portraitRing")) rings.push_back(child);
            ringsUnder(child);
        }
    };
    ringsUnder(ours);
    ringsUnder(item("theirTeam"));
    ASSERT_EQ(rings.size(), 3u);
    for (const auto& [ring, line] : {std::pair{rings[0], 2.0}, std::pair{rings[1], 1.0}, std::pair{rings[2], 2.0}}) {
        const double border = ring->property("border").value<QObject*>()->property("width").toDouble();
        EXPECT_EQ(border, line);
        EXPECT_DOUBLE_EQ(ring->width(), 24 + line);
        EXPECT_DOUBLE_EQ(ring->property("radius").toDouble(), ring->width() / 2);
        const QPointF centre = ring->mapToItem(ring->parentItem(), QPointF(ring->width() / 2, ring->height() / 2));
        EXPECT_DOUBLE_EQ(centre.x(), 12);
        EXPECT_DOUBLE_EQ(centre.y(), 12);
    }
    // The picture inside goes through the provider, not a direct download.
    QQuickItem* frame = findItem(portraits[0], QStringLiteral("frame"));
    ASSERT_TRUE(frame && !frame->childItems().isEmpty());
    const QString source = frame->childItems().first()->property("source").toUrl().toString();
    EXPECT_TRUE(source.startsWith(QStringLiteral("image://champion/icon/"))) << source.toStdString();
    EXPECT_TRUE(source.contains(QStringLiteral("Ahri.png"))) << source.toStdString();
    const QUrl ahri(QStringLiteral("https://static.test/img/champion/Ahri.png"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::find(artAsked.begin(), artAsked.end(), ahri) != artAsked.end(); }));
    QObject* picture = frame->childItems().first();
    EXPECT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == 1; }));  // Image.Ready
}

// A portrait coming fades in scaling up from 0.9; one going keeps its picture while it fades.
TEST_F(MainWindow, APortraitComingOrGoingFadesAndScales) {
    model::test::phaseOf(*model).set(model::phases::champSelect);
    view::ViewState state = shell::viewState(*model);
    view::Strip strip;
    strip.ours = {view::Strip::Slot{.label = "Not picked yet", .mine = true, .icon = std::nullopt}};
    strip.versus = "VS";
    state.shell.strip = strip;
    show(state);
    QQuickItem* portrait = findItem(item("ourTeam"), QStringLiteral("portrait"));
    ASSERT_TRUE(portrait);
    EXPECT_FALSE(shown(portrait));
    state.shell.strip->ours[0].icon = "https://static.test/img/champion/Ahri.png";
    state.shell.strip->ours[0].locked = true;
    show(state);
    // Sampled while it moves, at whatever pace the machine keeps.
    double scale = 0;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            if (!shown(portrait) || portrait->opacity() <= 0 || portrait->opacity() >= 1) return false;
            scale = portrait->scale();
            return true;
        },
        2000))
        << "fading in";
    EXPECT_LT(scale, 1.0) << "scaling up";
    EXPECT_GE(scale, 0.9);
    EXPECT_TRUE(QTest::qWaitFor([&] { return portrait->opacity() == 1.0 && portrait->scale() == 1.0; }, 2000));
    state.shell.strip->ours[0].icon = std::nullopt;
    show(state);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(portrait) && portrait->opacity() < 1; }, 2000)) << "going, still drawn";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown(portrait); }, 2000));
}

// The title keeps its place when the button gives way to the accepted line.
TEST_F(MainWindow, TheReadyTitleStaysPutAfterAccept) {
    openReadyCheck(model::ReadyCheckState::open);
    QQuickItem* title = item("readyTitle");
    ASSERT_TRUE(shown(title));
    const QPointF before = title->mapToScene(QPointF(0, 0));
    for (const auto state : {model::ReadyCheckState::accepting, model::ReadyCheckState::accepted,
                             model::ReadyCheckState::failed}) {
        openReadyCheck(state);
        EXPECT_EQ(title->mapToScene(QPointF(0, 0)), before) << static_cast<int>(state);
    }
}

// The clocks stop while the window is minimised or hidden, and run again when it is back.
TEST_F(MainWindow, TheClocksStandStillWhileTheWindowIsMinimised) {
    EXPECT_TRUE(pieces->clock().shown());
    loaded.window->showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pieces->clock().shown(); }));
    loaded.window->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pieces->clock().shown(); }));
    loaded.window->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pieces->clock().shown(); }));
    loaded.window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pieces->clock().shown(); }));
}

// At the narrowest window the client-off hint wraps inside the page instead of running off it.
TEST_F(MainWindow, TheClientOffHintWrapsAtTheNarrowestWindow) {
    resize(416);
    QQuickItem* hint = item("clientOffHint");
    ASSERT_TRUE(shown(hint));
    const QRectF page = item("pageArea")->mapRectToScene(QRectF(0, 0, item("pageArea")->width(), item("pageArea")->height()));
    const QRectF text = hint->mapRectToScene(QRectF(0, 0, hint->width(), hint->height()));
    EXPECT_LE(text.right(), page.right()) << text.right() << " " << page.right();
    EXPECT_GE(text.left(), page.left());
    EXPECT_GT(hint->property("lineCount").toInt(), 1);
    EXPECT_LE(hint->property("contentWidth").toDouble(), hint->width() + 0.5);
    EXPECT_EQ(hint->property("font").value<QFont>().pixelSize(), 12) << "the callout font";
}

// A check that opens while the window is up lays out the button with its label and the hint
// after it.
TEST_F(MainWindow, AReadyCheckOpeningLaterLaysOutItsButtonAndHint) {
    openReadyCheck(model::ReadyCheckState::open);
    QQuickItem* button = item("readyAcceptButton");
    QQuickItem* line = item("readyLine");
    ASSERT_TRUE(shown(button) && shown(line));
    EXPECT_FALSE(button->property("text").toString().isEmpty());
    EXPECT_GE(button->width(), button->implicitWidth() - 0.5);
    EXPECT_GT(button->width(), 40);
    const QRectF b = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    const QRectF l = line->mapRectToScene(QRectF(0, 0, line->width(), line->height()));
    EXPECT_GE(l.left(), b.right()) << l.left() << " " << b.right();
}

}  // namespace
}  // namespace tovlin::ui
