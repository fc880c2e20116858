// The game step's number texts on their own: a change of the number they show rolls in, at once
// under reduced motion.
#include "frame_fixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace tovlin::ui {
namespace {

TEST(GameMotion, ANumberChangeRollsInUnlessMotionIsReduced) {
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
        text->setParentItem(window.contentItem());
        text->setProperty("reduced", reduced);
        text->setProperty("text", QStringLiteral("Skill points to spend: 1"));
        text->setProperty("key", 1);
        if (reduced) EXPECT_DOUBLE_EQ(text->opacity(), 1.0) << "no motion: the new text at once";
        else EXPECT_LT(text->opacity(), 1.0) << "the new text fades up";
        ASSERT_TRUE(QTest::qWaitFor([&] { return text->opacity() == 1.0; }, 10'000)) << "and settles";
        // The same number again plays nothing.
        text->setProperty("key", 1);
        EXPECT_DOUBLE_EQ(text->opacity(), 1.0);
    }
    for (const std::string& line : logs.startingWith("qml: ")) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace tovlin::ui
