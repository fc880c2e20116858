// The result header's highlight strip over the host: one button per highlight of the game's
// recording, in order, each with its first marker's clock, word, symbol and colour, all in one
// row that scrolls sideways once the buttons are wider than the card; no strip without
// highlights.
#include "ui/history_fixture.h"

#include "shell/open_game_fixture.h"

#include "model/gameflow_seam.h"
#include "model/recordings_seam.h"
#include "recording/markers.h"
#include "recording/saved_recordings.h"
#include "recording/sidecar.h"
#include "ui/icon_table.h"

#include <QColor>
#include <QSignalSpy>

#include <cmath>
#include <vector>

namespace tovlin::ui::test {
namespace {

using tovlin::shell::test::openGameRow;
using tovlin::shell::test::riftDetail;
using Kind = recording::Marker::Kind;

struct Expected {
    const char* text;
    const char* symbol;
    QColor colour;
};

class HighlightStrip : public HistoryFixture {
protected:
    // Game 50 opened as the game that has just ended, with a recording of these markers.
    void openEndedGame(std::vector<recording::Marker> markers) {
        storeGames({openGameRow(50, QStringLiteral("5/2/7"), 150)});
        model->navigation().showProfileTab(model::ProfileTab::matches);
        recording::Saved saved;
        saved.video = rig.dir.file(QStringLiteral("game-50.mp4"));
        saved.sidecar.gameId = 50;
        saved.sidecar.start = Date::fromUnix(1'765'000'000);
        saved.sidecar.duration = 1800;
        saved.sidecar.markers = std::move(markers);
        saved.hasVideo = true;
        model::test::RecordingsSeam::saved(model->recordings()).set(std::vector<recording::Saved>{saved});
        openDetail(50, riftDetail());
        model::test::gameEndOf(*model).set(model::GameEnd{50, 420, std::nullopt});
        update();
    }
    // Far enough apart that no two windows merge.
    static std::vector<recording::Marker> manyMarkers() {
        const Kind kinds[] = {Kind::kill, Kind::death, Kind::assist, Kind::multikill};
        std::vector<recording::Marker> markers;
        for (int i = 0; i < 12; ++i) {
            const double gameTime = i == 0 ? 65.9 : 65.9 + i * 100.4;
            markers.push_back({kinds[i % 4], gameTime + 20, gameTime, std::nullopt});
        }
        return markers;
    }
};

TEST_F(HighlightStrip, ShowsOneButtonPerHighlightInOrderWithItsMarkersLook) {
    openEndedGame(manyMarkers());
    QQuickItem* strip = shownItem("highlightStrip");
    ASSERT_TRUE(strip);
    const std::vector<QQuickItem*> buttons = items("highlightButton");
    ASSERT_EQ(buttons.size(), 12u);

    const QColor green(0x5B, 0xD0, 0x8A), red(0xFF, 0x6B, 0x7A), mist(0xF3, 0xEF, 0xFA);
    // Clocks cut to whole seconds: 65.9 s reads 1:05, 65.9 + 100.4 s = 166.3 s reads 2:46.
    const Expected expected[] = {
        {"1:05 · Kill", "scope", green},         {"2:46 · Death", "xmark.circle", red},
        {"4:26 · Assist", "hand.raised", mist},  {"6:07 · Multikill", "flame", green},
        {"7:47 · Kill", "scope", green},         {"9:27 · Death", "xmark.circle", red},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        QQuickItem* text = findItem(buttons[i], QStringLiteral("highlightText"));
        QQuickItem* symbol = findItem(buttons[i], QStringLiteral("highlightSymbol"));
        ASSERT_TRUE(text && symbol);
        EXPECT_EQ(text->property("text").toString(), QString::fromUtf8(expected[i].text));
        EXPECT_EQ(symbol->property("text").toString(), IconTable::glyph(QString::fromLatin1(expected[i].symbol)));
        EXPECT_EQ(text->property("color").value<QColor>(), expected[i].colour);
        EXPECT_EQ(symbol->property("color").value<QColor>(), expected[i].colour);
        // A capsule with 12 left and right and 4 above and below the label.
        EXPECT_DOUBLE_EQ(buttons[i]->property("radius").toDouble(), buttons[i]->height() / 2);
        EXPECT_NEAR(buttons[i]->height() - text->height(), 8.0, 1.0);
    }

    // One row, in order, 8 apart, every button on the same line.
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(buttons[i]->x(), buttons[i - 1]->x() + buttons[i - 1]->width() + 8, 0.5);
        EXPECT_NEAR(buttons[i]->y() + buttons[i]->height() / 2, buttons[0]->y() + buttons[0]->height() / 2, 0.5);
    }
    EXPECT_NEAR(strip->height(), buttons[0]->height(), 0.5) << "the strip is one line high";
}

TEST_F(HighlightStrip, ScrollsSidewaysWhenWiderThanTheCardAndPlaysFromAClick) {
    openEndedGame(manyMarkers());
    QQuickItem* strip = shownItem("highlightStrip");
    QQuickItem* card = shownItem("resultCard");
    ASSERT_TRUE(strip && card);
    const qreal contentWidth = strip->property("contentWidth").toReal();
    EXPECT_GT(contentWidth, strip->width());
    EXPECT_LE(strip->width(), card->width() - 48 + 0.5) << "the strip stays inside the card's margins";
    EXPECT_TRUE(strip->property("interactive").toBool());
    EXPECT_TRUE(strip->clip());

    // Scrolled to its end, the last button is in view and a click on it plays its window.
    strip->setProperty("contentX", contentWidth - strip->width());
    update();
    const std::vector<QQuickItem*> buttons = items("highlightButton");
    ASSERT_FALSE(buttons.empty());
    QQuickItem* last = buttons.back();
    const QRectF lastAt = last->mapRectToItem(strip, QRectF(0, 0, last->width(), last->height()));
    EXPECT_LE(lastAt.right(), strip->width() + 0.5);
    EXPECT_GE(lastAt.left(), 0.0);
    QQuickItem* header = shownItem("resultHeader");
    ASSERT_TRUE(header);
    QSignalSpy plays(header, SIGNAL(playAt(double)));
    click(last);
    ASSERT_EQ(plays.count(), 1);
    const auto windows = recording::highlights(manyMarkers(), 1800.0);
    EXPECT_DOUBLE_EQ(plays.at(0).at(0).toDouble(), windows.back().start);
}

TEST_F(HighlightStrip, AFewButtonsDoNotScrollAndNoHighlightsShowNoStrip) {
    openEndedGame({{Kind::kill, 90, 70, std::nullopt}, {Kind::death, 200, 180, std::nullopt}});
    QQuickItem* strip = shownItem("highlightStrip");
    ASSERT_TRUE(strip);
    EXPECT_EQ(items("highlightButton").size(), 2u);
    EXPECT_LT(strip->property("contentWidth").toReal(), strip->width());
    EXPECT_FALSE(strip->property("interactive").toBool());

    // Markers that make no highlight (a dragon the other side took), and none at all.
    for (const std::vector<recording::Marker>& markers :
         {std::vector<recording::Marker>{{Kind::dragon, 300, 280, false}}, std::vector<recording::Marker>{}}) {
        SCOPED_TRACE(markers.size());
        openEndedGame(markers);
        EXPECT_TRUE(shown(item("resultHeader")));
        EXPECT_FALSE(shown(item("highlightStrip")));
        EXPECT_TRUE(items("highlightButton").empty());
    }
}

}  // namespace
}  // namespace tovlin::ui::test
