// The shared looks drawn offscreen: the card, its shadow and edge, the glass, the change flash.
#include "ui/qml_setup.h"

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::ui {
namespace {

class Looks : public ::testing::Test {
protected:
    void SetUp() override { registerQmlTypes(); }

    // `body` inside a 300 x 300 white window.
    void load(const char* body) {
        QQmlComponent component(&engine);
        component.setData(QByteArray(R"(
            import QtQuick
            import QtQuick.Window
            import Tovlin
            Window {
                id: win
                width: 300; height: 300; color: "white"; visible: true
            )") + body + "\n}",
                          QUrl(QStringLiteral("qrc:/tests/looks_test.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QImage frame() { return window->grabWindow(); }
    QQuickItem* named(const char* name) { return window->findChild<QQuickItem*>(QLatin1String(name)); }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

// Under the card the shadow is as strong as asked (black at 0.35 over white), it fades out
// within its blur and lies 12 lower than the card; the card's own fill covers its middle.
TEST_F(Looks, TheCardCastsItsShadowBelowItAndFillsWithItsGround) {
    load(R"(
        Panel { objectName: "card"; x: 50; y: 50; width: 200; height: 100 }
        Panel { objectName: "raised"; x: 50; y: 200; width: 200; height: 60; ground: Theme.raised }
    )");
    const QImage image = frame();
    // The shadow beneath the card's lower edge: offset 12, so fully dark just below it.
    EXPECT_NEAR(qRed(image.pixel(150, 155)), 255 * 0.65, 4);
    // Beyond the blur it is gone; above the card the shadow is lifted away by its offset.
    EXPECT_EQ(image.pixel(150, 190), qRgb(255, 255, 255));
    EXPECT_GT(qRed(image.pixel(150, 45)), qRed(image.pixel(150, 155)));
    // The card's ground is the gradient: lighter at the top than at the bottom.
    const QColor top(image.pixel(150, 53));
    const QColor bottom(image.pixel(150, 146));
    EXPECT_GT(top.red(), bottom.red());
    EXPECT_EQ(QColor(image.pixel(150, 100)).alpha(), 255);
    // Another ground is one flat colour.
    EXPECT_EQ(image.pixel(150, 204), image.pixel(150, 255));
    EXPECT_EQ(QColor(image.pixel(150, 230)), QColor(36, 31, 51));
}

// The dragon's symbol is drawn (the symbol font has none): the outlined lizard leaves its belly
// clear, the filled one (the elder's) covers it; both draw in their colour within their square.
TEST_F(Looks, TheDragonIsDrawnOutlinedOrFilled) {
    load(R"(
        DragonGlyph { x: 20; y: 20; width: 96; height: 96; color: "black" }
        DragonGlyph { x: 150; y: 20; width: 96; height: 96; color: "black"; filled: true }
    )");
    const QImage image = frame();
    // The body's middle (12, 11 of the 24-unit square, 4 px a unit): clear when outlined,
    // dark when filled; the body's edge (14.1, 11) is dark in both.
    const auto at = [&](int left, double ux, double uy) { return qRed(image.pixel(left + int(ux * 4), 20 + int(uy * 4))); };
    EXPECT_GT(at(20, 12, 11), 200);
    EXPECT_LT(at(150, 12, 11), 60);
    EXPECT_LT(at(20, 14.1, 11), 120);
    EXPECT_LT(at(150, 14.1, 11), 120);
    // A leg's foot and the tail's tip are drawn; the square's corner stays clear.
    EXPECT_LT(at(20, 6.3, 4.9), 120);
    EXPECT_LT(at(20, 18.5, 22.1), 140);
    EXPECT_EQ(image.pixel(22, 22), qRgb(255, 255, 255));
}

TEST_F(Looks, TheGlassSkinHasNoShadowAndARounderCorner) {
    load(R"(Panel { objectName: "card"; x: 50; y: 50; width: 200; height: 100; skin: "b" })");
    const QImage image = frame();
    EXPECT_EQ(image.pixel(150, 160), qRgb(255, 255, 255));  // no shadow below
    // 5 in from the corner on the diagonal lies outside a radius of 20 (inside one of 16).
    EXPECT_GT(qRed(image.pixel(55, 55)), 200);
    EXPECT_NE(image.pixel(150, 100), qRgb(255, 255, 255));
}

TEST_F(Looks, AChangedValueFlashesAndFades) {
    load(R"(
        property int value: 0
        property bool reduced: false
        Highlight { objectName: "flash"; width: 100; height: 20; value: win.value; reduced: win.reduced }
    )");
    QQuickItem* flash = named("flash");
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->property("strength").toDouble(), 0.0);  // the first value does not flash
    QElapsedTimer since;
    window->setProperty("value", 1);
    since.start();
    EXPECT_GT(flash->property("strength").toDouble(), 0.9);
    QTest::qWait(300);
    const double later = flash->property("strength").toDouble();
    EXPECT_LT(later, 0.9);
    if (since.elapsed() < 1100) {  // a slow run may have seen it end
        EXPECT_GT(later, 0.0);
    }
    window->setProperty("value", 2);  // a new change starts again at full strength
    EXPECT_GT(flash->property("strength").toDouble(), 0.9);
    EXPECT_TRUE(QTest::qWaitFor([&] { return flash->property("strength").toDouble() == 0.0; }, 3000));

    window->setProperty("reduced", true);
    window->setProperty("value", 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return flash->property("strength").toDouble() == 0.0; }, 600));
}

// The card waits for the pointer to rest 0.35 s, goes at once when it leaves, and under
// reduced motion comes without the wait.
TEST_F(Looks, AHoverCardWaitsForThePointerToRest) {
    load(R"(
        property bool reduced: false
        Rectangle {
            x: 20; y: 20; width: 60; height: 30; color: "grey"
            HoverCard {
                objectName: "hover"
                anchors.fill: parent
                reduced: win.reduced
                card: Component { Text { text: "More about it" } }
            }
        }
    )");
    QQuickItem* hover = named("hover");
    ASSERT_TRUE(hover);
    const auto isShown = [&] { return hover->property("shown").toBool(); };
    QTest::mouseMove(window.get(), QPoint(50, 35));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hover->property("hovering").toBool(); }, 1000));
    QElapsedTimer rested;
    rested.start();
    QTest::qWait(250);
    if (rested.elapsed() < 340) {  // a slow run may have waited past it
        EXPECT_FALSE(isShown());
    }
    EXPECT_TRUE(QTest::qWaitFor(isShown, 1000));
    QTest::mouseMove(window.get(), QPoint(250, 250));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isShown(); }, 200));

    // Resting a moment and leaving before the wait is over shows nothing.
    QTest::mouseMove(window.get(), QPoint(50, 35));
    rested.restart();
    QTest::qWait(150);
    QTest::mouseMove(window.get(), QPoint(250, 250));
    const bool leftInTime = rested.elapsed() < 340;
    QTest::qWait(400);
    if (leftInTime) {
        EXPECT_FALSE(isShown());
    }

    window->setProperty("reduced", true);
    QTest::mouseMove(window.get(), QPoint(50, 35));
    EXPECT_TRUE(QTest::qWaitFor(isShown, 100));
}

// An item icon with its own card is in the Tab chain and shows the card on focus as on a rest
// of the pointer; an icon whose row brings the card stays out of the chain.
TEST_F(Looks, AnItemIconsCardOpensFromTheKeyboard) {
    load(R"(
        Row {
            x: 20; y: 20; spacing: 8
            ItemIcon { objectName: "boots"; size: 32; item: ({ name: "Boots", text: "Moves faster." }) }
            ItemIcon { objectName: "ward"; size: 32; carded: false; item: ({ name: "Ward" }) }
            ItemIcon { objectName: "elixir"; size: 32; item: ({ name: "Elixir" }) }
        }
    )");
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto card = [&](const char* icon) -> QQuickItem* {
        QQuickItem* anchor = named(icon);
        return anchor ? anchor->findChild<QQuickItem*>(QStringLiteral("itemCard")) : nullptr;
    };
    const auto isShown = [&](const char* icon) { return card(icon)->property("shown").toBool(); };
    for (const char* icon : {"boots", "ward", "elixir"}) ASSERT_TRUE(card(icon)) << icon;
    EXPECT_FALSE(card("ward")->activeFocusOnTab());

    QTest::keyClick(window.get(), Qt::Key_Tab);
    ASSERT_TRUE(card("boots")->hasActiveFocus());
    EXPECT_TRUE(QTest::qWaitFor([&] { return isShown("boots"); }, 1000));

    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_TRUE(card("elixir")->hasActiveFocus()) << "the icon without its own card is passed over";
    EXPECT_TRUE(QTest::qWaitFor([&] { return isShown("elixir"); }, 1000));
}

// Resting on an item icon opens its card, and its name's tip stays away while the card shows
// (the card tells the name too).
TEST_F(Looks, AnItemIconsTipGivesWayToItsCard) {
    load(R"(
        ItemIcon { objectName: "boots"; x: 20; y: 20; size: 32; item: ({ name: "Boots", text: "Moves faster." }) }
    )");
    QQuickItem* icon = named("boots");
    ASSERT_TRUE(icon);
    QQuickItem* card = icon->findChild<QQuickItem*>(QStringLiteral("itemCard"));
    QQuickItem* tip = icon->findChild<QQuickItem*>(QStringLiteral("itemTip"));
    ASSERT_TRUE(card && tip);
    QTest::mouseMove(window.get(), QPoint(36, 36));
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->property("shown").toBool(); }, 1000));
    QTest::qWait(700);  // past the tip's own delay
    EXPECT_FALSE(tip->property("wanted").toBool());
    QObject* bubble = tip->property("tip").value<QObject*>();
    EXPECT_TRUE(!bubble || !bubble->property("visible").toBool()) << "no tip beside the card";
}

// A piece's tip waits its delay from the first time the piece is hovered, as on every later
// hover: a pointer passing over it shows nothing.
TEST_F(Looks, ATipWaitsItsDelayFromTheFirstHover) {
    load(R"(
        Rectangle {
            x: 20; y: 20; width: 60; height: 40; color: "grey"
            HoverHandler { id: hover }
            HelpTip { objectName: "tip"; shown: hover.hovered; text: "Help"; place: "after" }
        }
    )");
    QQuickItem* holder = named("tip");
    ASSERT_TRUE(holder);
    const auto bubbleShown = [&] {
        QObject* bubble = holder->property("tip").value<QObject*>();
        return bubble && bubble->property("visible").toBool();
    };
    for (int hover = 0; hover < 2; ++hover) {
        SCOPED_TRACE(hover);
        QTest::mouseMove(window.get(), QPoint(50, 40));
        QTest::qWait(250);
        EXPECT_FALSE(bubbleShown()) << "not before its delay";
        EXPECT_TRUE(QTest::qWaitFor(bubbleShown, 2000));
        QTest::mouseMove(window.get(), QPoint(250, 250));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !bubbleShown(); }, 2000));
    }
}

}  // namespace
}  // namespace tovlin::ui
