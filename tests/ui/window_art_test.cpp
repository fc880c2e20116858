#include "ui/frame_fixture.h"

#include <QQuickItem>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tovlin::ui {
namespace {

// The art behind the window under the glass look, over the fixture's art peer.
class WindowArt : public FrameFixture {
protected:
    void showArt(std::optional<std::string> art) {
        view::ViewState state = shell::viewState(*model);
        state.shell.skin = "b";
        state.shell.art = std::move(art);
        host->apply(state);
    }
    QQuickItem* layer(int index) { return item(("windowArt." + std::to_string(index)).c_str()); }
    static QString address(QQuickItem* layer) { return layer->property("url").toUrl().toString(); }
    static bool painted(QQuickItem* layer) { return layer->property("painted").toBool(); }
    static double strength(QQuickItem* layer) { return findItem(layer, QStringLiteral("art"))->opacity(); }
    // The layer showing `url`, if any.
    QQuickItem* holding(const QString& url) {
        for (int i = 0; i < 2; ++i)
            if (address(layer(i)) == url) return layer(i);
        return nullptr;
    }
    bool settledOn(const QString& url) {
        QQuickItem* on = holding(url);
        return on && painted(on) && strength(on) == 0.4;
    }
};

const QString first = QStringLiteral("https://static.test/img/champion/splash/Ahri_0.jpg");
const QString second = QStringLiteral("https://static.test/img/champion/splash/Zed_0.jpg");
const QString third = QStringLiteral("https://static.test/img/champion/splash/Lux_0.jpg");

// No address (the art task's nil first): the art shown fades out on its picture, never gone at
// once; a new address then fades in, and a later one cross-fades with it, the layer left
// letting its picture go once faded. Under both motions.
TEST_F(WindowArt, TheOldArtFadesOutAsTheNewFadesIn) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full");
        item("rootView")->setProperty("reduced", reduced);
        showArt(first.toStdString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return settledOn(first); }, 3000));
        ASSERT_TRUE(painted(item("windowArt")));

        // To no address.
        QQuickItem* old = holding(first);
        int fading = 0;
        bool cut = false;
        QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
            if (address(old) != first) return;
            if (!painted(old)) cut = true;
            else if (strength(old) > 0 && strength(old) < 0.4) ++fading;
        });
        showArt(std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return address(old).isEmpty(); }, 3000));
        QObject::disconnect(sampling);
        EXPECT_FALSE(cut) << "its picture stays while it fades";
        EXPECT_GE(fading, 3) << "seen fading out";
        EXPECT_FALSE(painted(layer(0)) || painted(layer(1)));

        // A new address fades in.
        showArt(second.toStdString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return settledOn(second); }, 3000));

        // Straight to another: both drawn, one rising as the other falls.
        QQuickItem* leaving = holding(second);
        int both = 0;
        sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
            QQuickItem* coming = holding(third);
            if (!coming || address(leaving) != second) return;
            if (painted(coming) && painted(leaving) && strength(coming) > 0 && strength(leaving) > 0) ++both;
        });
        showArt(third.toStdString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return settledOn(third) && address(leaving).isEmpty(); }, 3000));
        QObject::disconnect(sampling);
        EXPECT_GE(both, 2) << "a cross-fade";
        EXPECT_NE(holding(third), leaving);

        showArt(std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return address(layer(0)).isEmpty() && address(layer(1)).isEmpty(); }, 3000));
    }
}

// The art's fade moves on by the frames the window draws: a window late with its frames (a page
// being made) pauses the fade instead of skipping it, under both motions.
TEST_F(WindowArt, ALateFramePausesTheFadeInsteadOfSkippingIt) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full");
        item("rootView")->setProperty("reduced", reduced);
        showArt(first.toStdString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return settledOn(first); }, 3000));
        QQuickItem* old = holding(first);
        // The steepest share of the curve per second: out-cubic over 0.32 s, in-out quad over 0.2 s.
        const double steepest = reduced ? 2.0 / 0.2 : 3.0 / 0.32;
        std::vector<double> seen;
        int stalls = 0;
        const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
            if (address(old) != first) return;
            seen.push_back(strength(old));
            if (stalls++ < 2) QThread::msleep(150);
        });
        showArt(std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return address(old).isEmpty(); }, 3000));
        QObject::disconnect(sampling);
        ASSERT_GE(seen.size(), 4U);
        double previous = 0.4;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            // One frame of at most 1/60 s, with room for a slower window's usual frame.
            EXPECT_LE(previous - seen[i], 0.4 * steepest * 0.03 + 0.005) << "frame " << i;
            previous = seen[i];
        }
        showArt(std::nullopt);
    }
}

}  // namespace
}  // namespace tovlin::ui
