// The layout check of a window: walks its visible items and names every fault a user would see
// at that size (texts over texts, a button, check box or field over another, a text, control
// or picture outside its card or the window, or under another card painted after it, a card over
// another, a text squeezed under one line of it or cut where
// nothing says it may be, a text drawn twice in one card, room a row or column layout keeps
// between its items for nothing, or items of such a layout over each other, left where the
// layout never arranged them), and clicks the entries of its pop-ups to see that no click
// reaches what lies beneath. An item says it lies over another on purpose with a property
// `layoutOverlay` (its reason), that its text may be cut with `cutAllowed: true`, and that it
// repeats a text of its card on purpose with `layoutRepeat` (its reason). Every text it walks,
// and every tip it can raise, is plain, unless the text says with `escapedPieces: true` that its
// markup is built from escaped pieces.
#pragma once

#include <QRectF>
#include <QString>

#include <vector>

class QQuickItem;
class QQuickWindow;

namespace tovlin::app::layout {

enum class Rule { overlap, outside, collapsed, cut, repeated, clickThrough, reserved, controlOverlap, underCard, popup, tooltip, markup, stacked };

struct Fault {
    Rule rule = Rule::overlap;
    QString path;    // the item's path from the window's root
    QRectF rect;     // where it is drawn, in the window
    QString detail;  // the other item, the bound, the text
};

// Every fault of the window as it is laid out now.
[[nodiscard]] std::vector<Fault> check(QQuickWindow& window);

// Opens each pop-up of the window whose opener shows and clicks each of its entries: the
// entry's own handler takes the click, and no handler outside the pop-up reacts. Clicking runs
// the entries' actions; what they ask of the model shows only once the window is fed again.
[[nodiscard]] std::vector<Fault> clickThroughs(QQuickWindow& window);

// Opens each pop-up of the window whose opener is a shown button by clicking that button, as
// the player does: a second click on the button closes it, so does Escape, and once it is
// closed the wheel over the button scrolls the page under it again.
[[nodiscard]] std::vector<Fault> popupsOpenAndClose(QQuickWindow& window);

// Moves the pointer over the holder of each help tip that shows, and checks the text of each
// tip it raises; `raised`, when given, is how many came.
[[nodiscard]] std::vector<Fault> raiseTips(QQuickWindow& window, int* raised = nullptr);

// Waits for a page going out to be gone, then runs the window's polish, and what it starts,
// until none is pending; items dropped on the way are deleted.
void settle(QQuickWindow& window);

// One line: the rule, the path, the rectangle and the detail.
[[nodiscard]] QString describe(const Fault& fault);
// The same without the rectangle: one fault seen at several sizes.
[[nodiscard]] QString describeWhat(const Fault& fault);
// The rectangle as "(x,y w×h)".
[[nodiscard]] QString rectText(const QRectF& rect);

// The path of `item` from the window's root: the object names on the way, and the item's type
// where it has no name.
[[nodiscard]] QString pathOf(const QQuickItem* item);

}  // namespace tovlin::app::layout
