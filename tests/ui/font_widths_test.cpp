// A widened or narrowed "O" beside a normal one of the same family, size and weight, drawn as the
// views draw them (the stretched one with native rendering): each keeps its own glyph whichever
// came first, and the first one's picture does not change when the other appears. The glyphs
// mix only where text is drawn from distance fields, so the drawing runs again under OpenGL.
#include "ui/font_widths.h"
#include "ui/qml_setup.h"

#include "support/opengl_rerun.h"

#include <QSGRendererInterface>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tovlin::ui {
namespace {

// Width of the dark pixels in `picture`.
int inkWidth(const QImage& picture) {
    int left = -1;
    int right = -1;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (qGray(picture.pixel(x, y)) < 128) {
                if (left < 0) left = x;
                right = x;
                break;
            }
    return left < 0 ? 0 : right - left + 1;
}

const char* const underOpenGl = "TOVLIN_FONT_WIDTHS_UNDER_OPENGL";

struct Order {
    const char* form;
    double ratio;  // stretched ink width over the normal one
    bool normalFirst;
    int pixelSize;  // its own per case: no glyph of an earlier case is cached
};

TEST(FontWidthsDrawing, EachWidthKeepsItsGlyphsInEitherOrder) {
    registerQmlTypes();
    QQmlEngine engine;
    for (const Order& order : {Order{"expanded", 1.25, true, 31}, Order{"expanded", 1.25, false, 33},
                               Order{"condensed", 0.75, true, 35}, Order{"condensed", 0.75, false, 37}}) {
        SCOPED_TRACE(std::string(order.form) + (order.normalFirst ? ", normal first" : ", stretched first"));
        const QString font = QStringLiteral("Qt.font({ family: \"Inter\", pixelSize: %1, weight: Font.Bold, letterSpacing: 0.6 })")
                                 .arg(order.pixelSize);
        const QString normal = QStringLiteral("Text { text: \"O\"; color: \"black\"; font: %1 }").arg(font);
        const QString stretched = QStringLiteral("Text { text: \"O\"; color: \"black\"; renderType: Text.NativeRendering; font: FontWidths.%1(%2) }")
                                      .arg(QString::fromLatin1(order.form), font);
        const QString qml = QStringLiteral(R"(
            import QtQuick
            import Tovlin
            Window { width: 200; height: 80; color: "white"; visible: true
                Item { x: 10; y: 10; children: [%1] }
                Loader { objectName: "second"; x: 110; y: 10; active: false; sourceComponent: %2 }
            })").arg(order.normalFirst ? normal : stretched, order.normalFirst ? stretched : normal);
        QQmlComponent component(&engine);
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/tests/font_widths_test.qml")));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        if (qEnvironmentVariableIsSet(underOpenGl)) {
            ASSERT_EQ(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        }
        const QImage alone = window->grabWindow().copy(0, 0, 100, 80);
        window->findChild<QObject*>(QStringLiteral("second"))->setProperty("active", true);
        const QImage both = window->grabWindow();

        EXPECT_EQ(both.copy(0, 0, 100, 80), alone);
        const int first = inkWidth(alone);
        const int second = inkWidth(both.copy(100, 0, 100, 80));
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        const double ratio = order.normalFirst ? double(second) / first : double(first) / second;
        EXPECT_NEAR(ratio, order.ratio, 0.08) << "normal " << (order.normalFirst ? first : second) << " px, stretched "
                                              << (order.normalFirst ? second : first) << " px";
    }
}

// The same drawing in a run of this program on a private X display with the OpenGL renderer.
TEST(FontWidthsDrawing, EachWidthKeepsItsGlyphsInEitherOrderUnderOpenGl) {
    if (qEnvironmentVariableIsSet(underOpenGl)) GTEST_SKIP() << "already the run under OpenGL";
    const test::OpenGlRerun run = test::rerunUnderOpenGl(
        underOpenGl, QStringLiteral("FontWidthsDrawing.EachWidthKeepsItsGlyphsInEitherOrder"), QStringLiteral("1280x720x24"),
        {}, 120000);
    TOVLIN_EXPECT_RERUN_PASSED(run);
}

// A font at a fraction of its size keeps its face, weight and width; the size is whole pixels,
// rounded down and never below 1; a font without a pixel size or a factor of 0 stays as it is.
TEST(FontWidths, AScaledFontChangesOnlyItsSize) {
    const FontWidths widths;
    QFont score(QStringLiteral("DejaVu Sans"));
    score.setPixelSize(30);
    score.setWeight(QFont::Bold);
    score = widths.condensed(score);
    const struct {
        double factor;
        int size;
    } cases[] = {{1, 30}, {0.7, 21}, {0.81, 24}, {0.01, 1}, {0, 30}, {-1, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        const QFont scaled = widths.scaled(score, c.factor);
        EXPECT_EQ(scaled.pixelSize(), c.size);
        EXPECT_EQ(scaled.family(), score.family());
        EXPECT_EQ(scaled.weight(), QFont::Bold);
        EXPECT_EQ(scaled.stretch(), QFont::Condensed);
    }
    QFont points(QStringLiteral("DejaVu Sans"), 12);
    EXPECT_EQ(widths.scaled(points, 0.5).pointSize(), 12);
}

}  // namespace
}  // namespace tovlin::ui
