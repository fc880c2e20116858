// The panel's game step laid out by its width: the column count, the skill grid's cell size
// and the room beside the wide build card, the four column widths, the wide layout's card and
// row sizes, and the "GameLayout" singleton through which the step applies them. Sizes from a
// formula are clamped at 0.
#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

// The game step's whole arrangement: its columns with the skill cells and the room beside the
// wide card, the four column widths with their grid rows, and the wide layout's card and row.
struct GameArrangement {
    Q_GADGET
    QML_VALUE_TYPE(gameArrangement)
    Q_PROPERTY(int columns MEMBER columns)
    Q_PROPERTY(int cellSize MEMBER cellSize)
    Q_PROPERTY(double spareWidth MEMBER spareWidth)
    Q_PROPERTY(double w0 MEMBER w0)
    Q_PROPERTY(double w1 MEMBER w1)
    Q_PROPERTY(double w2 MEMBER w2)
    Q_PROPERTY(double w3 MEMBER w3)
    Q_PROPERTY(int rows MEMBER rows)
    Q_PROPERTY(double cardWidth MEMBER cardWidth)
    Q_PROPERTY(int gridRows MEMBER gridRows)
    Q_PROPERTY(double cardHeight MEMBER cardHeight)
    Q_PROPERTY(double rowHeight MEMBER rowHeight)
public:
    int columns = 1;
    int cellSize = 0;
    double spareWidth = 0;
    double w0 = 0, w1 = 0, w2 = 0, w3 = 0;
    int rows = 0;
    double cardWidth = 0;
    int gridRows = 0;
    double cardHeight = 0;
    double rowHeight = 0;
    bool operator==(const GameArrangement&) const = default;
};

namespace game_layout {

struct Columns {
    int columns = 1;
    int cellSize = 0;
    double spareWidth = 0;
    bool operator==(const Columns&) const = default;
};
// One column under 756, two under 1036 (or railless), three under 1856, four from there.
[[nodiscard]] Columns gameLayout(bool railless, double width);

struct Widths {
    double w0 = 0, w1 = 0, w2 = 0, w3 = 0;
    int rows = 0;
    bool operator==(const Widths&) const = default;
};
// From 1856 the shares 15/25/32/28 % of min(width, 2496) − 119, else 272 and 320; the grid
// rows counted from the third column (at least 0).
[[nodiscard]] Widths columnWidths(double width);

// The wide layout beside the players: card width 780 with four columns, 450 with three; its
// grid rows; its height max(height − pairedTop − 16, 360); a players row's height, its share
// of the card's height between 96 and 160.
struct Wide {
    double cardWidth = 0;
    int gridRows = 0;
    double cardHeight = 0;
    double rowHeight = 0;
    bool operator==(const Wide&) const = default;
};
[[nodiscard]] Wide wide(int columns, double height, double pairedTop, int lanePairs);

// The item cell of a players row's side: its seven slots (3 apart, 4 more before the trinket)
// fill `room` at 28 at most and 14 at least.
[[nodiscard]] int laneItemCell(double room);

// A players card's footer in `inner` (its width inside the padding): the K/D/A (`scoreWidth`)
// and the item slots on one row while the slots keep 20 there; else the slots on a row of
// their own under the K/D/A, sized to the whole width.
struct LaneFooter {
    bool stacked = false;
    int cell = 28;
    bool operator==(const LaneFooter&) const = default;
};
[[nodiscard]] LaneFooter laneFooter(double inner, double scoreWidth);

// The whole arrangement for a panel of `width` × `height`; `pairedTop`: where the players'
// rows begin, `lanePairs`: how many there are.
[[nodiscard]] GameArrangement arrange(bool railless, double width, double height, double pairedTop, int lanePairs);

}  // namespace game_layout

class GameLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The widest the step's content grows.
    Q_PROPERTY(double widthCap READ widthCap CONSTANT)
public:
    using QObject::QObject;
    [[nodiscard]] double widthCap() const;
    Q_INVOKABLE tovlin::ui::GameArrangement arrange(bool railless, double width, double height, double pairedTop,
                                                    int lanePairs) const;
    // {columns, cellSize, spareWidth}
    Q_INVOKABLE QVariantMap columns(bool railless, double width) const;
    // {w0, w1, w2, w3, rows}
    Q_INVOKABLE QVariantMap widths(double width) const;
    // {cardWidth, gridRows, cardHeight, rowHeight}
    Q_INVOKABLE QVariantMap wide(int columns, double height, double pairedTop, int lanePairs) const;
    Q_INVOKABLE int laneItemCell(double room) const;
    // {stacked, cell}
    Q_INVOKABLE QVariantMap laneFooter(double inner, double scoreWidth) const;
};

}  // namespace tovlin::ui
