// Pictures painted through rounded corners in the software renderer: round portraits, rounded
// icons and card art are cut at their corners, not at their bounding squares.
#include "ui/rounded_picture.h"

#include "ui/qml_setup.h"

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QCoreApplication>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>
#include <QQuickTextureFactory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <QBuffer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tovlin::ui {
namespace {

// Every id but "missing" gives a picture: red on top, blue below.
class TwoTonePictures : public QQuickImageProvider {
public:
    TwoTonePictures() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        if (id.contains(QLatin1String("missing"))) return {};
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = 20; y < 40; ++y)
            for (int x = 0; x < 40; ++x) image.setPixelColor(x, y, Qt::blue);
        if (size) *size = image.size();
        return image;
    }
};

// Answers that finish only when the test says so, with a picture of the colour in their id.
class HeldAnswer : public QQuickImageResponse {
public:
    explicit HeldAnswer(QColor colour) : m_colour(colour) {}
    QQuickTextureFactory* textureFactory() const override {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(m_colour);
        return QQuickTextureFactory::textureFactoryForImage(image);
    }
    void finish() { Q_EMIT finished(); }

private:
    QColor m_colour;
};

class HeldPictures : public QQuickAsyncImageProvider {
public:
    std::vector<QPointer<HeldAnswer>> asked;
    std::vector<QSize> sizes;
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& size) override {
        sizes.push_back(size);
        auto* answer = new HeldAnswer(QColor(id.section(QLatin1Char('/'), -1)));
        asked.emplace_back(answer);
        return answer;
    }
};

class RoundedPictures : public ::testing::Test {
protected:
    void SetUp() override {
        registerQmlTypes();
        engine.addImageProvider(QStringLiteral("champion"), new TwoTonePictures);
    }
    void load(const char* body) {
        QQmlComponent component(&engine);
        component.setData(QByteArray(R"(
            import QtQuick
            import Tovlin
            Window { width: 300; height: 300; color: "white"; visible: true
            )") + body + "\n}",
                          QUrl(QStringLiteral("qrc:/tests/rounded_picture_test.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QQuickItem* named(const char* name) { return window->findChild<QQuickItem*>(QLatin1String(name)); }
    QColor at(int x, int y) { return window->grabWindow().pixelColor(x, y); }
    static bool near(const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

// A 40-point icon: round cuts at radius 20, square at radius 8; inside the corner the picture
// shows, outside it the ground does.
TEST_F(RoundedPictures, IconsAreCutAtTheirCorners) {
    load(R"(Icon { objectName: "round"; x: 0; y: 0; size: 40; round: true; source: "https://static.test/Ahri.png" }
            Icon { objectName: "square"; x: 100; y: 0; size: 40; source: "https://static.test/Zed.png" })");
    for (const char* name : {"round", "square"}) {
        QObject* picture = named(name)->findChild<QObject*>(QStringLiteral("picture"));
        ASSERT_TRUE(picture);
        ASSERT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == RoundedPicture::Ready; })) << name;
    }
    struct Case {
        const char* what;
        int x, y;
        QColor expected;
    };
    const QColor white(Qt::white), red(Qt::red), blue(Qt::blue);
    for (const Case& c : std::vector<Case>{
             {"round: outside the circle at the corner", 2, 2, white},
             {"round: outside the circle, 6 in", 5, 5, white},
             {"round: the top of the circle", 20, 2, red},
             {"round: the bottom half", 20, 35, blue},
             {"square: outside the radius-8 corner", 101, 1, white},
             {"square: inside past the corner", 112, 2, red},
             {"square: a bottom corner", 138, 38, white},
             {"square: beside that corner", 130, 37, blue},
         }) {
        SCOPED_TRACE(c.what);
        const QColor seen = at(c.x, c.y);
        EXPECT_TRUE(near(seen, c.expected)) << seen.name().toStdString();
    }
}

// Card art covers its frame (cropped top and bottom when the frame is wider), is cut at the
// card's corners, and a failed load clears the old art.
TEST_F(RoundedPictures, CardArtCoversAndKeepsTheCardCorners) {
    load(R"(SlotArt { objectName: "art"; x: 0; y: 0; width: 200; height: 100; radius: 16; url: "https://static.test/Lux_0.jpg" })");
    QObject* art = named("art")->findChild<QObject*>(QStringLiteral("art"));
    ASSERT_TRUE(art);
    ASSERT_TRUE(QTest::qWaitFor([&] { return art->property("status").toInt() == RoundedPicture::Ready; }));
    EXPECT_TRUE(near(at(1, 1), Qt::white)) << "the corner is cut";
    EXPECT_TRUE(near(at(100, 2), Qt::red));
    EXPECT_TRUE(near(at(100, 97), Qt::blue));
    // The 40 x 40 picture is scaled by 5 to cover 200 wide: the middle row of the frame is the
    // picture's middle, so the halves meet at y 50.
    EXPECT_TRUE(near(at(100, 45), Qt::red));
    EXPECT_TRUE(near(at(100, 55), Qt::blue));

    named("art")->setProperty("url", QStringLiteral("https://static.test/missing.jpg"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return art->property("status").toInt() == RoundedPicture::Error; }));
    EXPECT_TRUE(near(at(100, 50), Qt::white));
}

// A still frame made in memory comes as a base64 "data:" address and is cut at its corners;
// an address that is not base64 leaves nothing.
TEST_F(RoundedPictures, ADataAddressIsDrawnAndAMalformedOneFails) {
    QImage red(62, 35, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    const QString address = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    load(R"(RoundedPicture { objectName: "frame"; x: 0; y: 0; width: 62; height: 35; radius: 4; crop: true })");
    QQuickItem* frame = named("frame");
    frame->setProperty("source", QUrl(address));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->property("status").toInt() == RoundedPicture::Ready; }));
    EXPECT_TRUE(near(at(30, 17), Qt::red));
    EXPECT_TRUE(near(at(0, 0), Qt::white)) << "the corner is cut";
    frame->setProperty("source", QUrl(QStringLiteral("data:image/png,") + QString::fromLatin1(png.toBase64())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->property("status").toInt() == RoundedPicture::Error; }));
    EXPECT_TRUE(near(at(30, 17), Qt::white));
}

// Grey keeps each pixel's lightness and alpha; a grey picture paints grey where the picture is.
TEST_F(RoundedPictures, GreyPicturesKeepTheirLightnessAndAlpha) {
    QImage colours(2, 1, QImage::Format_ARGB32);
    colours.setPixel(0, 0, qRgba(200, 40, 40, 255));
    colours.setPixel(1, 0, qRgba(40, 200, 40, 100));
    const QImage grey = RoundedPicture::greyOf(colours);
    for (int x = 0; x < 2; ++x) {
        const QRgb was = colours.pixel(x, 0), now = grey.pixel(x, 0);
        EXPECT_EQ(qRed(now), qGray(was));
        EXPECT_EQ(qGreen(now), qRed(now));
        EXPECT_EQ(qBlue(now), qRed(now));
        EXPECT_EQ(qAlpha(now), qAlpha(was));
    }

    load(R"(Icon { objectName: "icon"; x: 0; y: 0; size: 40; grey: true; source: "https://static.test/Ahri.png" })");
    QObject* picture = named("icon")->findChild<QObject*>(QStringLiteral("picture"));
    ASSERT_TRUE(picture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == RoundedPicture::Ready; }));
    const QColor top = at(20, 8);
    EXPECT_TRUE(std::abs(top.red() - top.green()) < 4 && std::abs(top.red() - top.blue()) < 4) << top.name().toStdString();
    EXPECT_TRUE(near(top, QColor(qGray(qRgb(255, 0, 0)), qGray(qRgb(255, 0, 0)), qGray(qRgb(255, 0, 0)))));
    named("icon")->setProperty("grey", false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return near(at(20, 8), Qt::red); }));
}

// A late answer for an address no longer shown does not land over the new one, and an answer
// that finishes after its picture is gone is dropped.
TEST_F(RoundedPictures, OnlyTheLatestAddressLands) {
    auto* held = new HeldPictures;
    engine.addImageProvider(QStringLiteral("held"), held);
    load(R"(RoundedPicture { objectName: "picture"; width: 20; height: 20; source: "image://held/red" })");
    QQuickItem* picture = named("picture");
    ASSERT_EQ(held->asked.size(), 1u);
    picture->setProperty("source", QStringLiteral("image://held/blue"));
    ASSERT_EQ(held->asked.size(), 2u);
    held->asked[1]->finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == RoundedPicture::Ready; }));
    held->asked[0]->finish();  // the superseded red one, late
    QCoreApplication::processEvents();
    EXPECT_EQ(static_cast<RoundedPicture*>(picture)->image().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !held->asked[0]; })) << "a finished answer is deleted";

    picture->setProperty("source", QStringLiteral("image://held/green"));
    ASSERT_EQ(held->asked.size(), 3u);
    delete picture;
    held->asked[2]->finish();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !held->asked[2]; }));
}

// A provider is asked for the pixels the picture is drawn at, and asked again when it grows past
// them; the shown picture stays meanwhile, and a shrink asks nothing.
TEST_F(RoundedPictures, AGrownPictureAsksItsProviderAgainAtTheNewSize) {
    auto* held = new HeldPictures;
    engine.addImageProvider(QStringLiteral("held"), held);
    load(R"(RoundedPicture { objectName: "picture"; width: 20; height: 20; source: "image://held/red" })");
    QQuickItem* picture = named("picture");
    const qreal ratio = window->effectiveDevicePixelRatio();
    ASSERT_EQ(held->sizes.size(), 1u);
    EXPECT_EQ(held->sizes[0], (QSizeF(20, 20) * ratio).toSize());
    held->asked[0]->finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == RoundedPicture::Ready; }));

    picture->setSize(QSizeF(10, 10));
    EXPECT_EQ(held->sizes.size(), 1u) << "a shrink keeps the picture";
    picture->setSize(QSizeF(30, 20));
    ASSERT_EQ(held->sizes.size(), 2u);
    EXPECT_EQ(held->sizes[1], (QSizeF(30, 20) * ratio).toSize());
    EXPECT_EQ(picture->property("status").toInt(), RoundedPicture::Ready) << "the shown picture stays";
    held->asked[1]->finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(picture->property("status").toInt(), RoundedPicture::Ready);
}

// A resized picture is drawn again at its new size, not its old drawing stretched: a 40-point
// circle grown to 80 keeps radius 20, so its corners stay filled near the edge. Cleared, it
// draws nothing.
TEST_F(RoundedPictures, AResizedPictureIsDrawnAgainAndAClearedOneVanishes) {
    load(R"(RoundedPicture { objectName: "picture"; width: 40; height: 40; radius: 20; source: "image://champion/icon" })");
    QQuickItem* picture = named("picture");
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == RoundedPicture::Ready; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return near(at(20, 5), Qt::red); }));
    EXPECT_TRUE(near(at(3, 3), Qt::white)) << "outside the circle";

    picture->setSize(QSizeF(80, 80));
    // (8, 8) is inside a radius-20 corner of the 80 square but outside a circle stretched to 80.
    EXPECT_TRUE(QTest::qWaitFor([&] { return near(at(8, 8), Qt::red); })) << at(8, 8).name().toStdString();
    EXPECT_TRUE(near(at(40, 70), Qt::blue));

    picture->setProperty("source", QString());
    EXPECT_EQ(picture->property("status").toInt(), RoundedPicture::Null);
    EXPECT_TRUE(QTest::qWaitFor([&] { return near(at(40, 20), Qt::white) && near(at(40, 70), Qt::white); }));
}

// A square-cornered picture covers its frame and is drawn again through every change: a resize,
// a radius or a fade and back, a failed address and a new one.
TEST_F(RoundedPictures, ASquarePictureCoversItsFrameThroughEveryChange) {
    load(R"(RoundedPicture { objectName: "picture"; width: 200; height: 100; crop: true; keepTop: true; source: "image://champion/plain" })");
    QQuickItem* picture = named("picture");
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == RoundedPicture::Ready; }));
    const QColor white(Qt::white), red(Qt::red), blue(Qt::blue);
    struct Probe {
        int x, y;
        QColor expected;
    };
    const auto shows = [&](const char* what, std::vector<Probe> probes) {
        SCOPED_TRACE(what);
        // The window draws the change on its next frame.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const QImage shot = window->grabWindow();
            for (const Probe& p : probes)
                if (!near(shot.pixelColor(p.x, p.y), p.expected)) return false;
            return true;
        }));
        const QImage shot = window->grabWindow();
        for (const Probe& p : probes)
            EXPECT_TRUE(near(shot.pixelColor(p.x, p.y), p.expected))
                << p.x << "," << p.y << " " << shot.pixelColor(p.x, p.y).name().toStdString();
    };
    // 40 x 40 scaled by 5 to cover 200 wide, its top kept: the red half fills the frame into its
    // square corners.
    shows("covering", {{2, 2, red}, {197, 2, red}, {100, 55, red}, {2, 97, red}, {197, 97, red}, {100, 120, white}});

    picture->setSize(QSizeF(100, 200));
    // Now 40 x 40 scaled by 5 to cover 200 high: the whole picture's height shows.
    shows("resized taller", {{50, 2, red}, {50, 95, red}, {50, 105, blue}, {97, 197, blue}, {150, 50, white}});

    picture->setProperty("radius", 20);
    shows("given a radius, cut at its corners", {{1, 1, white}, {50, 2, red}, {98, 198, white}, {50, 190, blue}});
    picture->setProperty("radius", 0);
    shows("square again", {{2, 2, red}, {97, 197, blue}});

    picture->setProperty("fadeIn", 0.5);
    shows("faded in from its left edge", {{1, 50, white}, {90, 50, red}});
    picture->setProperty("fadeIn", 0);
    shows("whole again", {{2, 50, red}});

    picture->setProperty("source", QStringLiteral("image://champion/missing"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == RoundedPicture::Error; }));
    shows("a failed address clears it", {{50, 50, white}, {50, 150, white}});
    picture->setProperty("source", QStringLiteral("image://champion/again"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == RoundedPicture::Ready; }));
    shows("a new address shows", {{50, 50, red}, {50, 150, blue}});
}

TEST(CoverSource, KeepsTheAspectAndCentres) {
    struct Case {
        QSizeF picture, frame;
        QRectF expected;
    };
    for (const Case& c : std::vector<Case>{
             {{40, 40}, {200, 100}, {0, 10, 40, 20}},
             {{40, 40}, {100, 200}, {10, 0, 20, 40}},
             {{100, 50}, {50, 25}, {0, 0, 100, 50}},
             {{0, 0}, {10, 10}, {0, 0, 0, 0}},
         }) {
        EXPECT_EQ(RoundedPicture::coverSource(c.picture, c.frame), c.expected);
    }
    // Keeping the top: a taller picture loses only its bottom; a wider one is still cut evenly.
    EXPECT_EQ(RoundedPicture::coverSource({40, 40}, {200, 100}, 0), QRectF(0, 0, 40, 20));
    EXPECT_EQ(RoundedPicture::coverSource({40, 40}, {100, 200}, 0), QRectF(10, 0, 20, 40));
}

// A guide puts the point that share down the picture at the frame's middle, unless that would
// reach past the picture's top or bottom; it never moves a cut across.
TEST(CoverSource, AGuidePlacesItsPointAtTheMiddleWithinThePicture) {
    struct Case {
        const char* what;
        QSizeF picture, frame;
        qreal guide;
        QRectF expected;
    };
    for (const Case& c : std::vector<Case>{
             // A 1200 x 708 splash behind a 1000 x 380 header: 456 of its height show.
             {"a third down", {1200, 708}, {1000, 380}, 0.33, {0, 233.64 - 228, 1200, 456}},
             {"a third down, clamped at the top", {100, 100}, {100, 80}, 0.33, {0, 0, 100, 80}},
             {"near the bottom, clamped there", {100, 100}, {100, 50}, 0.9, {0, 50, 100, 50}},
             {"a wider picture cut across only", {200, 100}, {100, 100}, 0.33, {50, 0, 100, 100}},
             {"the middle", {40, 40}, {200, 100}, 0.5, {0, 10, 40, 20}},
         }) {
        SCOPED_TRACE(c.what);
        const QRectF got = RoundedPicture::coverSource(c.picture, c.frame, c.guide);
        EXPECT_NEAR(got.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(got.y(), c.expected.y(), 1e-9);
        EXPECT_NEAR(got.width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(got.height(), c.expected.height(), 1e-9);
    }
}

// A banner 1000 x 300: the art fills the right 700 with its top kept (all red: the picture's
// top half covers it), fades in over its left 336 and darkens towards the bottom.
TEST_F(RoundedPictures, HeaderArtFillsTheRightSeventyPercentAndFadesIn) {
    load(R"(HeaderArt { objectName: "banner"; x: 0; y: 0; width: 1000; height: 300; url: "https://static.test/Lux_0.jpg" })");
    window->resize(1000, 300);
    QObject* art = named("banner")->findChild<QObject*>(QStringLiteral("art"));
    ASSERT_TRUE(art);
    ASSERT_TRUE(QTest::qWaitFor([&] { return art->property("status").toInt() == RoundedPicture::Ready; }));
    const QImage shot = window->grabWindow();
    const auto redness = [&](int x, int y) {
        const QColor c = shot.pixelColor(x, y);
        return c.red() - (c.green() + c.blue()) / 2;
    };
    EXPECT_TRUE(near(shot.pixelColor(200, 100), Qt::white)) << "the left 30 % is the ground";
    EXPECT_LT(redness(302, 100), 15) << "the art's left edge is clear";
    EXPECT_GT(redness(468, 100), 60) << "half way through the fade";
    EXPECT_LT(redness(468, 100), redness(700, 100) - 40);
    EXPECT_GT(redness(700, 100), 180) << "past 48 % of the art's width it is whole (at 85 %)";
    EXPECT_NEAR(redness(900, 100), redness(700, 100), 8);
    EXPECT_GT(redness(900, 295), 60) << "the bottom is the picture's top half too, not its blue";
    EXPECT_LT(shot.pixelColor(900, 295).red(), shot.pixelColor(900, 100).red()) << "darkened at the bottom";
}

}  // namespace
}  // namespace tovlin::ui
