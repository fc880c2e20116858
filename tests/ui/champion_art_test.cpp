// Champion art against the static-data stand-in: thumbnails and page images, the base-skin
// fallback, the disk copy, the kept list and its budget, and the "champion" image provider.
#include "ui/champion_art.h"
#include "ui/champion_art_provider.h"

#include "support/coro_test.h"
#include "support/fake_static_data.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

namespace tovlin::ui {
namespace {

using tovlin::test::runTask;
using tovlin::test::spinUntil;

// Encodes a single-colour image in memory, so the tests need no picture files. The default PNG is
// lossless, which lets a test compare exact pixels or glow values. JPG may shift colours slightly,
// so the tests that pass it check sizes, requests and kept entries instead.
QByteArray picture(int width, int height, QColor colour, const char* format = "PNG") {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder, a
// fresh server and an empty kept list. The members' order matters: `art` is initialised by
// makeArt(), which reads `dir`, so `dir` has to be declared first. Destruction runs the other way,
// and the fixture's hold on `art` goes before the server and the folder.
class ChampionArtTest : public ::testing::Test {
protected:
    // The path is appended with no separator, so callers pass it without a leading slash.
    [[nodiscard]] QUrl url(const QString& path) const { return QUrl(server.root().toString() + path); }
    // Each call gives an instance with its own empty kept list over the same Icons folder. A
    // second instance therefore sees the disk copies of the first but none of its pictures in
    // memory.
    std::shared_ptr<ChampionArt> makeArt(qint64 budget = ChampionArt::defaultBudget) {
        return std::make_shared<ChampionArt>(gamedata::defaultFetch(), DiskCache(dir.file(QStringLiteral("Icons"))), budget);
    }
    // runTask wraps the task's own optional in another one. value_or flattens the two, so a task
    // that gave no result and a load that found no picture both come out as nullopt.
    std::optional<ArtImages> load(ChampionArt& a, const QString& path, ArtSize size) {
        return runTask(a.images(url(path), size)).value_or(std::nullopt);
    }

    tovlin::test::TempDir dir;
    tovlin::test::FakeStaticData server;
    std::shared_ptr<ChampionArt> art = makeArt();
};

TEST_F(ChampionArtTest, AThumbnailIsKeptAndASecondCallIsAHitMovedToTheEnd) {
    server.setFile(QStringLiteral("tiles/Ahri_0.jpg"), picture(1000, 500, Qt::red, "JPG"));
    server.setFile(QStringLiteral("tiles/Lux_0.jpg"), picture(100, 300, Qt::blue, "JPG"));
    const auto ahri = load(*art, QStringLiteral("tiles/Ahri_0.jpg"), ArtSize::slot);
    ASSERT_TRUE(ahri);
    // The slot size caps the width at 640 and keeps the proportions: 1000x500 is scaled by 0.64 to
    // 640x320.
    EXPECT_EQ(ahri->header.size(), QSize(640, 320));
    EXPECT_EQ(ahri->top.cacheKey(), ahri->header.cacheKey()) << "one picture, counted once";
    // A thumbnail carries no glow, and a fully transparent colour stands for that. Page images
    // have an opaque one.
    EXPECT_EQ(ahri->glow.alpha(), 0);
    EXPECT_EQ(artCost(*ahri), ahri->header.sizeInBytes());
    const auto lux = load(*art, QStringLiteral("tiles/Lux_0.jpg"), ArtSize::row);
    ASSERT_TRUE(lux);
    EXPECT_EQ(lux->header.size(), QSize(100, 300)) << "a small picture is not enlarged";

    // Clearing the log here makes the count below cover the repeated load alone.
    server.resetRequests();
    const auto again = load(*art, QStringLiteral("tiles/Ahri_0.jpg"), ArtSize::slot);
    ASSERT_TRUE(again);
    // An equal cache key means the same pixel data is shared, so the picture was neither fetched
    // nor decoded again.
    EXPECT_EQ(again->header.cacheKey(), ahri->header.cacheKey());
    EXPECT_EQ(server.requestCount(), 0);
    const auto kept = art->keptEntries();
    ASSERT_EQ(kept.size(), 2u);
    // The list runs from least to most recently used. It was Ahri, Lux after the two loads, and
    // the hit moves Ahri behind Lux, which is now the first to go when the budget is exceeded.
    EXPECT_EQ(kept.back(), std::make_pair(url(QStringLiteral("tiles/Ahri_0.jpg")), ArtSize::slot));

    // The same address at another size is an entry of its own.
    ASSERT_TRUE(load(*art, QStringLiteral("tiles/Ahri_0.jpg"), ArtSize::page));
    EXPECT_EQ(art->keptEntries().size(), 3u);
    EXPECT_EQ(server.requestCount(), 0) << "the fresh disk copy answers";
    EXPECT_TRUE(art->keptPageImages(url(QStringLiteral("tiles/Ahri_0.jpg"))));
    // Lux was loaded at the row size only, and a thumbnail does not stand in for page images.
    EXPECT_FALSE(art->keptPageImages(url(QStringLiteral("tiles/Lux_0.jpg"))));
}

TEST_F(ChampionArtTest, AMissingSkinFallsBackToTheBaseSkinAndBothAreKept) {
    server.setFile(QStringLiteral("splash/Ahri_0.jpg"), picture(600, 300, Qt::green, "JPG"));
    server.setStatus(QStringLiteral("splash/Ahri_7.jpg"), 404);
    const auto images = load(*art, QStringLiteral("splash/Ahri_7.jpg"), ArtSize::row);
    ASSERT_TRUE(images);
    // The skin that was asked for is tried first, and the base skin only after its 404. One
    // download of Ahri_0 then fills two entries, one under each address.
    EXPECT_EQ(server.requests(), (QStringList{QStringLiteral("splash/Ahri_7.jpg"), QStringLiteral("splash/Ahri_0.jpg")}));
    const auto kept = art->keptEntries();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(art->keptBytes(), 2 * artCost(*images)) << "each entry counts in full";
    server.resetRequests();
    // Asking for skin 7 again is answered from its own entry, so the 404 is not repeated on each
    // load.
    ASSERT_TRUE(load(*art, QStringLiteral("splash/Ahri_7.jpg"), ArtSize::row));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(ChampionArtTest, FailuresGiveNothingAndKeepNothing) {
    // Neither Zed address has anywhere to fall back to: Zed_0 already is the base skin, and
    // Zed.png has no skin number.
    server.setStatus(QStringLiteral("splash/Zed_0.jpg"), 404);
    server.setStatus(QStringLiteral("splash/Zed.png"), 500);
    server.setFile(QStringLiteral("splash/Lux_3.jpg"), QByteArrayLiteral("not a picture"));
    // This base skin is a valid picture on purpose. If the undecodable Lux_3 body led to a
    // fallback, the load would succeed and the request count below would show it.
    server.setFile(QStringLiteral("splash/Lux_0.jpg"), picture(10, 10, Qt::red));
    EXPECT_FALSE(load(*art, QStringLiteral("splash/Zed_0.jpg"), ArtSize::slot));
    EXPECT_FALSE(load(*art, QStringLiteral("splash/Zed.png"), ArtSize::slot));
    EXPECT_FALSE(load(*art, QStringLiteral("splash/Lux_3.jpg"), ArtSize::page)) << "no fallback after a bad body";
    EXPECT_EQ(server.requestCount(QStringLiteral("splash/Lux_0.jpg")), 0);
    EXPECT_TRUE(art->keptEntries().empty());
    EXPECT_FALSE(runTask(art->images(QUrl(QStringLiteral("file:///etc/passwd")), ArtSize::row)).value_or(std::nullopt));
}

// An icon is decoded at the smallest size that covers where it is drawn, never above its own
// size, and whole when no size is asked.
TEST_F(ChampionArtTest, AnIconIsDecodedAtTheSizeItIsDrawn) {
    server.setFile(QStringLiteral("item/1036.png"), picture(200, 100, Qt::blue));
    struct Case {
        QSize drawn;
        QSize decoded;
    };
    // The scale is the larger of the two side ratios, capped at 1. For 40x40 the ratios are 0.2
    // and 0.4, so 200x100 becomes 80x40; for 50x10 they are 0.25 and 0.1, giving 50x25. 400x400
    // would need a factor of 4 and stays at full size. A default QSize is -1x-1 and differs from
    // 0x0, yet both mean that no size is asked.
    for (const Case& c : {Case{QSize(40, 40), QSize(80, 40)}, Case{QSize(50, 10), QSize(50, 25)},
                          Case{QSize(400, 400), QSize(200, 100)}, Case{QSize(), QSize(200, 100)},
                          Case{QSize(0, 0), QSize(200, 100)}}) {
        // The same instance and address serve all the cases, so a picture decoded for one drawn
        // size must not be handed out for another.
        const std::optional<QImage> image = runTask(art->picture(url(QStringLiteral("item/1036.png")), c.drawn)).value_or(std::nullopt);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), c.decoded) << c.drawn.width() << "x" << c.drawn.height();
        // Sampling the middle shows that real pixels were decoded and not just an image of the
        // right size. The tolerance leaves room for rounding while scaling.
        EXPECT_TRUE(std::abs(image->pixelColor(image->width() / 2, image->height() / 2).blue() - 255) < 8);
    }
}

// A picture answered without one is asked once: every later draw takes that answer.
TEST_F(ChampionArtTest, AFailedPictureIsAskedOnce) {
    server.setStatus(QStringLiteral("item/9999.png"), 404);
    server.setFile(QStringLiteral("item/1001.png"), QByteArrayLiteral("not a picture"));
    server.setFile(QStringLiteral("item/1036.png"), picture(8, 8, Qt::blue));
    for (int draw = 0; draw < 5; ++draw) {
        EXPECT_FALSE(runTask(art->picture(url(QStringLiteral("item/9999.png")))).value_or(std::nullopt));
        EXPECT_FALSE(runTask(art->picture(url(QStringLiteral("item/1001.png")))).value_or(std::nullopt));
        // The remembered failure is shared between picture() and images(): ten calls for this
        // address over the five rounds make one request.
        EXPECT_FALSE(load(*art, QStringLiteral("item/9999.png"), ArtSize::row));
        EXPECT_TRUE(runTask(art->picture(url(QStringLiteral("item/1036.png")))).value_or(std::nullopt));
    }
    EXPECT_EQ(server.requestCount(QStringLiteral("item/9999.png")), 1);
    EXPECT_EQ(server.requestCount(QStringLiteral("item/1001.png")), 1);
    EXPECT_TRUE(art->failedBefore(url(QStringLiteral("item/9999.png"))));
    EXPECT_FALSE(art->failedBefore(url(QStringLiteral("item/1036.png"))));
    // Another patch's address is asked anew.
    EXPECT_FALSE(runTask(art->picture(url(QStringLiteral("item/9999.png?v=2")))).value_or(std::nullopt));
}

TEST_F(ChampionArtTest, WithoutNetworkAnOldDiskCopyAnswers) {
    server.setFile(QStringLiteral("tiles/Ahri_0.jpg"), picture(400, 200, Qt::red));
    ASSERT_TRUE(load(*art, QStringLiteral("tiles/Ahri_0.jpg"), ArtSize::row));
    // Make the copy older than a day, then lose the network.
    QDir copies(dir.file(QStringLiteral("Icons/art")));
    const QStringList files = copies.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile copy(copies.filePath(files[0]));
    // QFile can set a file time only while the file is open.
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    ASSERT_TRUE(copy.setFileTime(QDateTime::currentDateTimeUtc().addDays(-3), QFileDevice::FileModificationTime));
    copy.close();
    server.stop();

    // A new instance is needed because `art` still holds the picture in memory and would answer
    // without touching the disk.
    const auto later = makeArt();
    const auto images = load(*later, QStringLiteral("tiles/Ahri_0.jpg"), ArtSize::row);
    ASSERT_TRUE(images);
    EXPECT_EQ(images->header.size(), QSize(320, 160));
    EXPECT_FALSE(load(*later, QStringLiteral("tiles/Lux_0.jpg"), ArtSize::row)) << "nothing on disk, no network";
}

TEST_F(ChampionArtTest, APageHasTheFullPictureABlurredBackdropAndTheGlow) {
    server.setFile(QStringLiteral("splash/Wide_0.png"), picture(1280, 720, QColor(40, 20, 10)));
    server.setFile(QStringLiteral("splash/Narrow_0.png"), picture(200, 100, Qt::black));
    const auto wide = load(*art, QStringLiteral("splash/Wide_0.png"), ArtSize::page);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->header.size(), QSize(1280, 720));
    EXPECT_EQ(wide->top.size(), QSize(320, 180));
    // Header and backdrop are separate images here, so both count towards the cost, unlike a
    // thumbnail, where they share one picture.
    EXPECT_EQ(artCost(*wide), wide->header.sizeInBytes() + wide->top.sizeInBytes());
    // The glow is the picture's colour scaled until its strongest channel is full: 40, 20, 10
    // divided by 40 gives 1.0, 0.5, 0.25.
    EXPECT_NEAR(wide->glow.redF(), 1.0, 1e-4);
    EXPECT_NEAR(wide->glow.greenF(), 0.5, 1e-4);
    EXPECT_NEAR(wide->glow.blueF(), 0.25, 1e-4);
    EXPECT_EQ(wide->glow.alpha(), 255);
    // A blur that took the area outside the picture as black or transparent would darken this
    // corner.
    EXPECT_EQ(QColor(wide->top.pixel(0, 0)), QColor(40, 20, 10)) << "the blur extends the edges";
    const auto narrow = load(*art, QStringLiteral("splash/Narrow_0.png"), ArtSize::page);
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->top.size(), QSize(200, 100)) << "never enlarged";
    // Black has no strongest channel to scale by, so it stays black, and opaque.
    EXPECT_EQ(narrow->glow, QColor(0, 0, 0));
}

TEST_F(ChampionArtTest, DecodingRunsOffTheMainThread) {
    // Starts as true so that the test also fails if the decoder is never called. It is atomic
    // because the decoder writes it on another thread, and it is declared before `watched`, whose
    // decoder holds a reference to it.
    std::atomic<bool> onMain{true};
    const auto watched = std::make_shared<ChampionArt>(
        gamedata::defaultFetch(), DiskCache(dir.file(QStringLiteral("Watched"))), ChampionArt::defaultBudget,
        [&](const QByteArray& bytes, ArtSize size) {
            onMain = QThread::currentThread() == QCoreApplication::instance()->thread();
            return decodeArt(bytes, size);
        });
    server.setFile(QStringLiteral("tiles/Ahri_0.jpg"), picture(50, 50, Qt::red));
    ASSERT_TRUE(load(*watched, QStringLiteral("tiles/Ahri_0.jpg"), ArtSize::row));
    EXPECT_FALSE(onMain);
}

TEST(ChampionArtKeeping, TheBudgetTrimsOldestFirstButNeverTheNewEntry) {
    // 64 x 64 pixels at 4 bytes each make 16,384 bytes.
    const ArtImages block{QImage(64, 64, QImage::Format_ARGB32), {}, {}};  // 16,384 bytes each
    const qint64 cost = artCost(ArtImages{block.header, block.header, {}});
    ASSERT_EQ(cost, 16'384);
    // The entries are put in through keep() directly, so neither a fetch function nor a usable
    // folder is needed.
    ChampionArt art({}, DiskCache(QStringLiteral("/nonexistent")), 3 * cost);
    const auto keep = [&](const char* name) {
        // copy() gives each entry pixel data of its own, while top shares the header's, so an
        // entry costs one block and three fill the budget of 49,152 bytes exactly.
        ArtImages images{block.header.copy(), {}, {}};
        images.top = images.header;
        art.keep(QUrl(QString::fromUtf8(name)), ArtSize::row, images);
    };
    keep("http://a/1");
    keep("http://a/2");
    keep("http://a/3");
    EXPECT_EQ(art.keptEntries().size(), 3u) << "exactly at the budget removes nothing";
    keep("http://a/4");
    ASSERT_EQ(art.keptEntries().size(), 3u);
    EXPECT_EQ(art.keptEntries().front().first, QUrl(QStringLiteral("http://a/2")));
    EXPECT_FALSE(art.keep(QUrl(QStringLiteral("http://a/1")), ArtSize::row, std::nullopt)) << "a miss keeps the list";
    EXPECT_EQ(art.keptEntries().size(), 3u);

    // One entry larger than the whole budget stays alone.
    ArtImages big{QImage(256, 256, QImage::Format_ARGB32), {}, {}};
    big.top = big.header;
    art.keep(QUrl(QStringLiteral("http://a/big")), ArtSize::slot, big);
    ASSERT_EQ(art.keptEntries().size(), 1u);
    EXPECT_EQ(art.keptEntries().front().first, QUrl(QStringLiteral("http://a/big")));
}

TEST(ChampionArtNames, BaseSkinAddressesAndSizes) {
    // Only the number after the last underscore of the file name is replaced, so the underscore in
    // Miss_Fortune survives. A null target means there is no base address to try: the address is
    // the base skin already, or its file name has no number, and an underscore in a folder name
    // does not count.
    const std::pair<const char*, const char*> cases[] = {
        {"https://cdn.example/img/champion/tiles/Ahri_7.jpg", "https://cdn.example/img/champion/tiles/Ahri_0.jpg"},
        {"https://cdn.example/splash/Miss_Fortune_12.jpg", "https://cdn.example/splash/Miss_Fortune_0.jpg"},
        {"https://cdn.example/splash/Ahri_0.jpg", nullptr},
        {"https://cdn.example/splash/Ahri.png", nullptr},
        {"https://cdn.example/a_b/Ahri.png", nullptr},
    };
    for (const auto& [from, to] : cases) {
        const std::optional<QUrl> base = baseSkinUrl(QUrl(QString::fromUtf8(from)));
        if (!to) EXPECT_FALSE(base) << from;
        else EXPECT_EQ(base, QUrl(QString::fromUtf8(to))) << from;
    }
    EXPECT_EQ(artSizeFromRaw(320), ArtSize::row);
    EXPECT_EQ(artSizeFromRaw(640), ArtSize::slot);
    EXPECT_EQ(artSizeFromRaw(0), ArtSize::page);
    // Only the exact values of the sizes are accepted; a near miss is not rounded to the closest
    // one.
    EXPECT_FALSE(artSizeFromRaw(321));
}

TEST_F(ChampionArtTest, TheProviderAnswersRequestsFromAnotherThread) {
    server.setFile(QStringLiteral("splash/Ahri_0.jpg"), picture(800, 400, QColor(40, 20, 10), "PNG"));
    ChampionArtProvider provider(art, QCoreApplication::instance());
    const QString pageId = ChampionArtProvider::imageId(url(QStringLiteral("splash/Ahri_0.jpg")), ArtSize::page);
    const QString backdropId =
        ChampionArtProvider::imageId(url(QStringLiteral("splash/Ahri_0.jpg")), ArtSize::page, true);
    QQuickImageResponse* page = nullptr;
    QQuickImageResponse* backdrop = nullptr;
    QQuickImageResponse* bad = nullptr;
    QQuickImageResponse* icon = nullptr;
    server.setFile(QStringLiteral("item/1001.png"), picture(64, 48, Qt::white));
    // Percent-encoding removes the slashes from the address, so the only one left in the id is the
    // one after the kind.
    const QString iconId = QStringLiteral("icon/") + QString::fromLatin1(QUrl::toPercentEncoding(url(QStringLiteral("item/1001.png")).toString()));
    std::thread loader([&] {
        icon = provider.requestImageResponse(iconId, {});
        page = provider.requestImageResponse(pageId, {});
        backdrop = provider.requestImageResponse(backdropId, {});
        bad = provider.requestImageResponse(QStringLiteral("huge/whatever"), {});
    });
    // The main thread is blocked here and its event loop stands still, so requestImageResponse has
    // to return without waiting for a load. The join also makes the four plain pointers readable
    // on this thread.
    loader.join();
    std::atomic<int> finished{0};
    // The loads run on the main thread, so nothing has finished before the loop turns.
    // An unknown kind too: it finishes with nothing, after the caller could connect to it.
    for (QQuickImageResponse* r : {page, backdrop, icon, bad})
        QObject::connect(r, &QQuickImageResponse::finished, [&] { ++finished; });
    ASSERT_TRUE(spinUntil([&] { return finished == 4; }));
    const auto answer = [](QQuickImageResponse* r) { return static_cast<ChampionArtResponse*>(r)->image(); };
    EXPECT_EQ(answer(icon).size(), QSize(64, 48)) << "an icon comes whole";
    // Page and backdrop are two views of the same entry, at one address and one size, which is why
    // a single entry is kept.
    EXPECT_EQ(art->keptEntries().size(), 1u) << "icons are not kept with the art";
    EXPECT_EQ(answer(page).size(), QSize(800, 400));
    EXPECT_EQ(answer(backdrop).size(), QSize(320, 160));
    EXPECT_FALSE(bad->errorString().isEmpty());

    ArtGlow glows(art);
    // The page images are already kept, so the glow is returned at once.
    const QColor glow = glows.glow(url(QStringLiteral("splash/Ahri_0.jpg")).toString());
    EXPECT_EQ(glow, QColor::fromRgbF(1.0f, 0.5f, 0.25f));
    QColor landed;
    QObject::connect(&glows, &ArtGlow::glowReady, [&](const QString&, const QColor& c) { landed = c; });
    server.setFile(QStringLiteral("splash/Lux_0.png"), picture(40, 40, QColor(0, 0, 200)));
    // Nothing is kept for this address yet, so the call returns a transparent colour straight away
    // and the real one arrives later through glowReady. The signal is connected beforehand so that
    // it cannot be missed.
    EXPECT_EQ(glows.glow(url(QStringLiteral("splash/Lux_0.png")).toString()).alpha(), 0);
    ASSERT_TRUE(spinUntil([&] { return landed.isValid(); }));
    EXPECT_EQ(landed, QColor::fromRgbF(0.0f, 0.0f, 1.0f));
    // The responses have no other owner in this test, and they are deleted only after all four
    // have finished and been read.
    delete page;
    delete backdrop;
    delete icon;
    delete bad;
}

}  // namespace
}  // namespace tovlin::ui
