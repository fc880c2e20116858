// The game step's number texts and the gold card on their own: a change of the number they show
// rolls in, the gold bar glides to a new difference; both at once under reduced motion.
#include "frame_fixture.h"

#include <QQmlComponent>
#include <QJSValue>
#include <QQmlEngine>
#include <QQuickWindow>

namespace tovlin::ui {
namespace {

// Each pass builds a fresh item that starts at key 2 and then moves it to 1, so neither mode
// inherits an animation from the other.
TEST(GameMotion, ANumberChangeRollsInUnlessMotionIsReduced) {
    // Declared before the engine, so it also outlives it and catches what the QML side logs for as
    // long as the engine exists.
    tovlin::test::LogCapture logs;
    registerQmlTypes();
    QQmlEngine engine;
    QQuickWindow window;
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full motion");
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Tovlin
            NumberText { text: "Skill points to spend: 2"; key: 2 }
        )",
                          QUrl(QStringLiteral("qrc:/tests/test.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        std::unique_ptr<QQuickItem> text(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(text);
        // This sets only the visual parent. The unique_ptr still owns the item and deletes it at
        // the end of the pass, before the window and the engine go.
        text->setParentItem(window.contentItem());
        // Set ahead of the new text and key, so that the change already happens in the mode under
        // test.
        text->setProperty("reduced", reduced);
        text->setProperty("text", QStringLiteral("Skill points to spend: 1"));
        text->setProperty("key", 1);
        // Read with no event loop run since the change: under full motion a finished fade would
        // also read 1.0, and the two modes would look alike.
        if (reduced) EXPECT_DOUBLE_EQ(text->opacity(), 1.0) << "no motion: the new text at once";
        else EXPECT_LT(text->opacity(), 1.0) << "the new text fades up";
        ASSERT_TRUE(QTest::qWaitFor([&] { return text->opacity() == 1.0; }, 10'000)) << "and settles";
        // The same number again plays nothing.
        text->setProperty("key", 1);
        // Read at once as well, since a roll started by this write would have dropped the opacity
        // below 1, as the change from 2 to 1 did.
        EXPECT_DOUBLE_EQ(text->opacity(), 1.0);
    }
    for (const std::string& line : logs.startingWith("qml: ")) ADD_FAILURE() << line;
}

TEST(GameMotion, TheGoldBarGlidesAndItsNumberRollsUnlessMotionIsReduced) {
    tovlin::test::LogCapture logs;
    registerQmlTypes();
    QQmlEngine engine;
    QQuickWindow window;
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full motion");
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Tovlin
            GoldCard {
                width: 320
                property ListModel rows: ListModel {
                    ListElement { label: "Mid"; text: "0"; diff: 0; total: 1000 }
                }
                gold: ({ title: "Gold", rows: rows })
            }
        )",
                          QUrl(QStringLiteral("qrc:/tests/test.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        std::unique_ptr<QQuickItem> card(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(card);
        card->setParentItem(window.contentItem());
        card->setProperty("reduced", reduced);
        QQuickItem* bar = findItem(card.get(), QStringLiteral("goldBar"));
        QQuickItem* number = findItem(card.get(), QStringLiteral("goldNumber"));
        ASSERT_TRUE(bar && number);
        EXPECT_DOUBLE_EQ(bar->property("value").toDouble(), 0.0);
        // The card declares its model as a property of its own so that the test can reach it here
        // and edit the row in place.
        auto* rows = card->property("rows").value<QObject*>();
        ASSERT_TRUE(rows);
        // Our lead of 250 in 1,000: the bar goes to half its left side.
        QMetaObject::invokeMethod(rows, "set", Q_ARG(int, 0),
                                  Q_ARG(QJSValue, engine.toScriptValue(QVariantMap{{QStringLiteral("text"), QStringLiteral("+250")},
                                                                                   {QStringLiteral("diff"), 250}})));
        // The model lives on this thread, so the call above ran directly and no animation time has
        // passed. It named only text and diff, so total stays 1000, and the 0.5 expected is 2 ×
        // 250 / 1000.
        if (reduced) {
            EXPECT_DOUBLE_EQ(bar->property("value").toDouble(), 0.5) << "at once";
            EXPECT_DOUBLE_EQ(number->opacity(), 1.0);
        } else {
            EXPECT_LT(bar->property("value").toDouble(), 0.5) << "on its way";
            EXPECT_LT(number->opacity(), 1.0) << "the new number fades up";
        }
        // Holds in both modes: the text is already the new one while its opacity is still rising.
        EXPECT_EQ(number->property("text").toString(), QStringLiteral("+250"));
        // One wait covers both, as the bar and the number need not finish together. The 10 seconds
        // are a ceiling, and the wait ends once both hold.
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar->property("value").toDouble() == 0.5 && number->opacity() == 1.0; }, 10'000))
            << "and settles";
    }
    for (const std::string& line : logs.startingWith("qml: ")) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace tovlin::ui
