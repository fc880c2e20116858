#include "layout_check.h"

#include <QColor>
#include <QFontMetricsF>
#include <QHash>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QtQuickTest/quicktest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace tovlin::app::layout {

namespace {

// Past this, two rectangles meet or one leaves another: anti-aliased edges touch by less.
constexpr double slack = 1.0;

// The QML type of an item ("Card" for a Card_QMLTYPE_12), else its C++ class without the Q.
QString typeOf(const QObject* object) {
    QString name = QString::fromLatin1(object->metaObject()->className());
    const qsizetype cut = name.indexOf(QStringLiteral("_QML"));
    if (cut > 0) return name.left(cut);
    if (name.startsWith(QStringLiteral("QQuick"))) return name.mid(6);
    if (name.startsWith(QLatin1Char('Q'))) return name.mid(1);
    return name.section(QStringLiteral("::"), -1);
}

bool isType(const QObject* object, const char* type) { return typeOf(object) == QLatin1String(type); }

bool drawsText(const QQuickItem* item) {
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// A text or text edit that reads its text as markup: its format is not plain and it does not
// say that its markup is built from escaped pieces (`escapedPieces`). A text field is always
// plain.
bool readsMarkup(const QObject* item) {
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit")) return false;
    if (item->property("textFormat").toInt() == Qt::PlainText) return false;
    return !item->property("escapedPieces").toBool();
}

QString formatName(const QObject* item) {
    const QMetaObject* meta = item->metaObject();
    const QMetaProperty format = meta->property(meta->indexOfProperty("textFormat"));
    const char* key = format.enumerator().valueToKey(format.read(item).toInt());
    return key ? QString::fromLatin1(key) : QStringLiteral("?");
}

Fault markupFault(const QQuickItem* text, const QString& where) {
    return {Rule::markup, where, text->mapRectToScene(QRectF(0, 0, text->width(), text->height())),
            formatName(text) + QStringLiteral(" \"") + text->property("text").toString() + QLatin1Char('"')};
}

// The texts under `root` that read markup, shown or not.
void markupUnder(const QQuickItem* root, const QString& where, std::vector<Fault>& out) {
    if (!root) return;
    if (readsMarkup(root)) out.push_back(markupFault(root, where));
    for (const QQuickItem* child : root->childItems()) markupUnder(child, where, out);
}

// The tool tips `item` holds: its attached one (the window's shared tip), the tips declared in
// it, and those the help tip pieces in it have made.
std::vector<const QObject*> tipsOf(const QQuickItem* item) {
    std::vector<const QObject*> out;
    for (const QObject* child : item->children()) {
        if (child->inherits("QQuickToolTipAttached")) {
            if (const QObject* shared = child->property("toolTip").value<QObject*>()) out.push_back(shared);
        } else if (child->inherits("QQuickToolTip")) {
            out.push_back(child);
        } else if (child->inherits("QQuickItem")) {
            for (const QObject* made : child->children())
                if (made->inherits("QQuickToolTip")) out.push_back(made);
        }
    }
    return out;
}

bool isPicture(const QQuickItem* item) { return item->inherits("QQuickImage") || isType(item, "RoundedPicture"); }

bool isControl(const QQuickItem* item) { return item->inherits("QQuickAbstractButton"); }

// A field the player types into.
bool isField(const QQuickItem* item) {
    return (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) && !item->property("readOnly").toBool();
}

// What takes the player's clicks: an enabled button, check box or field.
bool takesClicks(const QQuickItem* item) { return item->isEnabled() && (isControl(item) || isField(item)); }

bool isPopupItem(const QQuickItem* item) { return item->inherits("QQuickPopupItem"); }

// A card: the Card piece, a pop-up, or an item whose ground is the card look.
bool isCard(const QQuickItem* item) {
    if (isType(item, "Card") || isPopupItem(item)) return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [item](const QQuickItem* child) {
        return child->isVisible() && isType(child, "Panel") && child->width() >= item->width() - slack &&
               child->height() >= item->height() - slack;
    });
}

QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// What a text item draws, in its own coordinates: its text's box placed by its alignment.
QRectF paintedRect(const QQuickItem* item) {
    if (!item->inherits("QQuickText")) return QRectF(0, 0, item->width(), item->height());
    const double w = item->property("contentWidth").toDouble();
    const double h = item->property("contentHeight").toDouble();
    const double left = item->property("leftPadding").toDouble();
    const double right = item->property("rightPadding").toDouble();
    const double top = item->property("topPadding").toDouble();
    const double bottom = item->property("bottomPadding").toDouble();
    const int horizontal = item->property("effectiveHorizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    double x = left;
    if (horizontal & Qt::AlignRight) x = item->width() - right - w;
    else if (horizontal & (Qt::AlignHCenter | Qt::AlignJustify)) x = left + (item->width() - left - right - w) / 2;
    double y = top;
    if (vertical & Qt::AlignBottom) y = item->height() - bottom - h;
    else if (vertical & Qt::AlignVCenter) y = top + (item->height() - top - bottom - h) / 2;
    return QRectF(x, y, w, h);
}

QString textOf(const QQuickItem* item) { return item->property("text").toString().trimmed(); }

// A text cut with "…" that carries its whole text as its hover help: the player can read it all.
bool helpReadsWhole(const QQuickItem* item) {
    if (item->property("elide").toInt() == 0) return false;
    const QString whole = textOf(item);
    for (const QQuickItem* child : item->childItems())
        if (typeOf(child) == QLatin1String("HelpTip") && child->property("text").toString().trimmed() == whole) return true;
    return false;
}

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Whether a property read off an item says something (set, and not an empty text).
bool says(const QVariant& value) {
    return value.isValid() && !value.isNull() && !(value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

bool wraps(const QQuickItem* item) {
    const QVariant mode = item->property("wrapMode");
    return mode.isValid() && mode.toInt() != 0;
}

// The widest word of a text, as `metrics` draws it.
double widestWord(const QFontMetricsF& metrics, const QString& text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    double widest = 0;
    for (const QString& word : text.split(space, Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// What the walk keeps of one visible text, control or picture.
struct Seen {
    const QQuickItem* item = nullptr;
    QRectF drawn;                          // in the window, before any clip
    QRectF shown;                          // what of it the clips and the window leave
    QRectF cutTo;                          // what the clips that do not scroll leave
    const QQuickItem* card = nullptr;
    const QQuickItem* popup = nullptr;
    const QQuickItem* scroller = nullptr;  // the scrolling view between it and its card, if any
    const QQuickItem* row = nullptr;       // the row of a repeater or list view it is in
    bool scrolled = false;                 // a scrolling view holds it, wherever
    bool overlay = false;                  // it or an ancestor lies over others on purpose
    bool cutAllowed = false;
    bool repeatAllowed = false;            // it or an ancestor repeats a text of its card on purpose
    bool text = false;
    int order = 0;                         // where it is painted among the window's items
};

// An opaque ground: what is painted before it and lies wholly under it cannot be seen.
struct Cover {
    QRectF area;
    int order = 0;
    bool card = false;  // a card's own ground
    const QQuickItem* popup = nullptr;
};

// A card's own opaque ground, where it shows.
struct Ground {
    const QQuickItem* card = nullptr;
    QRectF area;
    int order = 0;
    const QQuickItem* popup = nullptr;
};

// Where the walk is: what bounds the items below.
struct Context {
    double opacity = 1.0;
    QRectF clip;       // every clip above
    QRectF firmClip;   // the clips above that are no scrolling view's
    const QQuickItem* card = nullptr;
    const QQuickItem* popup = nullptr;
    const QQuickItem* scroller = nullptr;
    const QQuickItem* row = nullptr;
    bool scrolled = false;
    bool overlay = false;
    bool cutAllowed = false;
    bool repeatAllowed = false;
    bool ground = false;  // inside a card's look
};

// A ground nothing shows through: a plain rectangle of an opaque colour, or the solid card look.
bool opaque(const QQuickItem* item) {
    if (item->width() < 1 || item->height() < 1) return false;
    if (item->inherits("QQuickRectangle")) {
        const QVariant gradient = item->property("gradient");
        const bool graded = gradient.isValid() && !gradient.isNull() && gradient.value<QObject*>() != nullptr;
        return !graded && item->property("color").value<QColor>().alpha() == 255;
    }
    return isType(item, "Panel") && item->property("ground").value<QColor>().alpha() == 255 &&
           item->property("skin").toString() != QLatin1String("b");
}

QRectF everywhere() {
    constexpr double far = std::numeric_limits<double>::max() / 4;
    return {-far, -far, 2 * far, 2 * far};
}

bool leaves(const QRectF& inner, const QRectF& outer, bool horizontal, bool vertical) {
    return (horizontal && (inner.left() < outer.left() - slack || inner.right() > outer.right() + slack)) ||
           (vertical && (inner.top() < outer.top() - slack || inner.bottom() > outer.bottom() + slack));
}

// Whether a scrolling view lets its content run past it on each axis (its margins, where a
// list keeps its head and foot, scroll with it).
std::pair<bool, bool> scrolls(const QQuickItem* view) {
    const auto extent = [view](const char* size, const char* before, const char* after) {
        return view->property(size).toDouble() + view->property(before).toDouble() + view->property(after).toDouble();
    };
    return {extent("contentWidth", "leftMargin", "rightMargin") > view->width() + slack,
            extent("contentHeight", "topMargin", "bottomMargin") > view->height() + slack};
}

class Walk {
public:
    explicit Walk(QQuickWindow& window) : m_window(QRectF(0, 0, window.width(), window.height())) {}

    void visit(const QQuickItem* item, Context at) {
        if (!item->isVisible()) return;
        // The panel's page that leaves on a new step is on its way out, not part of the layout.
        if (item->objectName() == QLatin1String("panelPage.leaving")) return;
        // Every shown text is plain, faded out or not, and so is every tip it can raise.
        if (readsMarkup(item)) m_faults.push_back(markupFault(item, pathOf(item)));
        for (const QObject* tip : tipsOf(item))
            markupUnder(tip->property("contentItem").value<QQuickItem*>(), pathOf(item) + QStringLiteral(" (its tip)"), m_faults);
        at.opacity *= item->opacity();
        if (at.opacity < 0.01) return;
        if (!at.overlay) at.overlay = says(item->property("layoutOverlay"));
        if (!at.repeatAllowed) at.repeatAllowed = says(item->property("layoutRepeat"));
        if (const QVariant cut = item->property("cutAllowed"); cut.isValid() && !cut.isNull()) at.cutAllowed = cut.toBool();
        if (m_rows.contains(item)) at.row = item;
        const QRectF area = sceneRect(item);
        const int order = m_order++;
        // A card's look and what it paints with.
        const QQuickItem* parent = item->parentItem();
        const bool look = isType(item, "Panel") && parent && isCard(parent);
        if (at.opacity > 0.99 && opaque(item)) {
            const bool ground = parent && isCard(parent) && !isPopupItem(parent) && !leaves(sceneRect(parent), area, true, true);
            m_covers.push_back({area & at.clip & m_window, order, ground || look || at.ground, at.popup});
            if (ground && !at.overlay && !m_groundOf.contains(parent)) {
                m_groundOf.insert(parent, m_grounds.size());
                m_grounds.push_back({parent, area & at.clip & m_window, order, at.popup});
            }
        }
        at.ground = at.ground || look;
        if (isPopupItem(item)) {
            at.popup = item;
            if (item->parent() && item->parent()->inherits("QQuickToolTip")) m_tips.push_back(item);
            else m_popups.push_back(item);
        }
        m_orderOf.insert(item, order);
        surface(item);
        if (drawsText(item) && !textOf(item).isEmpty()) {
            keep(item, item->mapRectToScene(paintedRect(item)), at, true, order);
        } else if ((isPicture(item) || isControl(item)) && item->width() >= 1 && item->height() >= 1) {
            keep(item, area, at, false, order);
        }
        if (takesClicks(item) && !at.overlay && item->width() >= 1 && item->height() >= 1 && !(area & at.clip).isEmpty())
            m_clickable.push_back({item, area, area & at.clip & m_window, area & at.firmClip, at.card, at.popup, at.scroller,
                                   at.row, at.scrolled, at.overlay, at.cutAllowed, at.repeatAllowed, false, order});
        const bool scroller = item->inherits("QQuickFlickable");
        if (scroller && !at.scrolled) outermostView(item, area, at.overlay);
        if (item->clip()) at.clip &= area;
        // What a scrolling view holds is cut by its view on purpose (and the clips above the
        // view cut only what it would scroll to); a clip inside it cuts for good.
        if (scroller) at.firmClip = everywhere();
        else if (item->clip()) at.firmClip &= area;
        if (isCard(item)) {
            at.card = item;
            at.scroller = nullptr;
        } else if (scroller) {
            at.scroller = item;
        }
        at.scrolled = at.scrolled || scroller;
        // The children in the order they are painted.
        QList<QQuickItem*> children = item->childItems();
        std::stable_sort(children.begin(), children.end(), [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
        // The rows of the lists below: a list view's content items, a repeater's items.
        const bool listContent = item->parentItem() && item->parentItem()->inherits("QQuickItemView");
        for (QQuickItem* child : children) {
            if (listContent) m_rows.insert(child);
            if (!child->inherits("QQuickRepeater")) continue;
            const int count = child->property("count").toInt();
            for (int i = 0; i < count; ++i) {
                QQuickItem* made = nullptr;
                QMetaObject::invokeMethod(child, "itemAt", Q_RETURN_ARG(QQuickItem*, made), Q_ARG(int, i));
                if (made) m_rows.insert(made);
            }
        }
        if (item->inherits("QQuickLinearLayout")) packed(item);
        for (const QQuickItem* child : children) visit(child, at);
    }

    std::vector<Fault> faults() {
        tipsOverOpened();
        underCards();
        cardsOverCards();
        hideCovered();
        for (const Seen& s : m_seen) {
            outside(s);
            if (s.text) squeezed(s);
        }
        overlaps();
        controlsOverControls();
        repeats();
        return std::move(m_faults);
    }

private:
    // A control a screen names on a surface (its `layoutSurface`) lies inside that surface.
    void surface(const QQuickItem* item) {
        const auto* on = item->property("layoutSurface").value<QQuickItem*>();
        if (!on || !on->isVisible()) return;
        const QRectF area = sceneRect(item);
        const QRectF bound = sceneRect(on);
        if (leaves(area, bound, true, true))
            m_faults.push_back({Rule::outside, pathOf(item), area, QStringLiteral("out of its surface ") + pathOf(on) + rectText(bound)});
    }

    // No tool tip stays over what opened above the control it is for: a pop-up, a dialog, or a
    // sheet painted over the control.
    void tipsOverOpened() {
        for (const QQuickItem* tip : m_tips) {
            const auto* control = tip->parent()->property("parent").value<QQuickItem*>();
            if (!control) continue;
            const QString what = QStringLiteral("the tip ") + quoted(tip->parent()->property("text").toString()) +
                                 QStringLiteral(" of ") + pathOf(control);
            for (const QQuickItem* popup : m_popups)
                if (!popup->isAncestorOf(control))
                    m_faults.push_back({Rule::tooltip, pathOf(control), sceneRect(tip), what + QStringLiteral(" over ") + pathOf(popup)});
            const QRectF seen = (sceneRect(control) & m_window).adjusted(slack, slack, -slack, -slack);
            if (seen.isEmpty()) continue;
            const int order = m_orderOf.value(control, -1);
            for (const Cover& c : m_covers)
                if (!c.popup && c.order > order && c.area.contains(seen)) {
                    m_faults.push_back({Rule::tooltip, pathOf(control), sceneRect(tip), what + QStringLiteral(" over what covers it") + rectText(c.area)});
                    break;
                }
        }
    }

    void keep(const QQuickItem* item, const QRectF& drawn, const Context& at, bool text, int order) {
        // Scrolled or folded out of sight.
        if ((drawn & at.clip).isEmpty()) return;
        m_seen.push_back({item, drawn, drawn & at.clip & m_window, drawn & at.firmClip, at.card, at.popup, at.scroller,
                          at.row, at.scrolled, at.overlay, at.cutAllowed, at.repeatAllowed, text, order});
    }

    // Leaves out what an opaque ground painted later hides wholly (a sheet or a page over
    // another, a list's pinned heading over its rows).
    void hideCovered() {
        const auto covered = [this](const Seen& s) {
            const QRectF seen = s.shown.adjusted(slack, slack, -slack, -slack);
            const auto later = std::upper_bound(m_covers.begin(), m_covers.end(), s.order,
                                                [](int order, const Cover& c) { return order < c.order; });
            return std::any_of(later, m_covers.end(), [&seen](const Cover& c) { return c.area.contains(seen); });
        };
        m_seen.erase(std::remove_if(m_seen.begin(), m_seen.end(), covered), m_seen.end());
        m_clickable.erase(std::remove_if(m_clickable.begin(), m_clickable.end(), covered), m_clickable.end());
    }

    // No text, control or picture of a card run under the ground of another card painted after
    // it, nor run out of its card over a neighbouring card painted before it (neither card holds
    // the other). What a ground hides along with its whole card (a sheet or a page over
    // another) is left out, and so is what lies on its own card's ground over another card:
    // that is a card over a card.
    void underCards() {
        for (const Seen& s : m_seen) {
            if (s.overlay || s.shown.isEmpty()) continue;
            const QRectF seen = s.shown.adjusted(slack, slack, -slack, -slack);
            const QQuickItem* card = groundedCard(s.item);
            const Ground* ground = card ? &m_grounds[m_groundOf.value(card)] : nullptr;
            const QRectF own = s.card ? (sceneRect(s.card) & m_window).adjusted(slack, slack, -slack, -slack) : seen;
            const auto later = std::upper_bound(m_covers.begin(), m_covers.end(), s.order,
                                                [](int order, const Cover& c) { return order < c.order; });
            if (std::any_of(later, m_covers.end(), [&](const Cover& c) {
                    return c.area.contains(seen) && (!c.card || c.area.contains(own));
                }))
                continue;
            const QString what = (s.text ? quoted(textOf(s.item)) + QLatin1Char(' ') : QString()) +
                                 (card ? QStringLiteral("of the card ") + pathOf(card) + rectText(ground->area)
                                       : QStringLiteral("of no card"));
            for (const Ground& g : m_grounds) {
                if (g.popup != s.popup || g.card == card || g.card->isAncestorOf(s.item)) continue;
                const QRectF both = s.shown & g.area;
                if (both.width() <= slack || both.height() <= slack) continue;
                if (g.order > s.order) {
                    if (g.area.contains(own)) continue;
                    m_faults.push_back({Rule::underCard, pathOf(s.item), s.shown,
                                        what + QStringLiteral(" under the card ") + pathOf(g.card) + rectText(g.area)});
                } else {
                    if (!card || card->isAncestorOf(g.card) || ground->area.contains(seen)) continue;
                    m_faults.push_back({Rule::underCard, pathOf(s.item), s.shown,
                                        what + QStringLiteral(" over the card ") + pathOf(g.card) + rectText(g.area)});
                }
            }
        }
    }

    // The nearest card above `item` with a ground of its own.
    const QQuickItem* groundedCard(const QQuickItem* item) const {
        for (const QQuickItem* at = item->parentItem(); at; at = at->parentItem())
            if (m_groundOf.contains(at)) return at;
        return nullptr;
    }

    // No two cards over each other, but where one holds the other or hides it whole.
    void cardsOverCards() {
        for (std::size_t i = 0; i < m_grounds.size(); ++i) {
            const Ground& a = m_grounds[i];
            for (std::size_t j = i + 1; j < m_grounds.size(); ++j) {
                const Ground& b = m_grounds[j];
                if (a.popup != b.popup || a.card == b.card) continue;
                const QRectF both = a.area & b.area;
                if (both.width() <= slack || both.height() <= slack) continue;
                if (a.card->isAncestorOf(b.card) || b.card->isAncestorOf(a.card)) continue;
                const auto hides = [](const QRectF& over, const QRectF& under) {
                    return over.contains(under.adjusted(slack, slack, -slack, -slack));
                };
                if (hides(b.area, a.area)) continue;
                m_faults.push_back({Rule::underCard, pathOf(b.card), b.area,
                                    QStringLiteral("over the card ") + pathOf(a.card) + rectText(a.area)});
            }
        }
    }

    // A scrolling view that runs past the window hides what it would scroll to.
    void outermostView(const QQuickItem* view, const QRectF& area, bool overlay) {
        if (overlay || !leaves(area, m_window, true, true)) return;
        m_faults.push_back({Rule::outside, pathOf(view), area, QStringLiteral("past the window") + rectText(m_window)});
    }

    // Inside its card and the window, unless a scrolling view holds it on that axis; cut by no
    // clip but a scrolling view's.
    void outside(const Seen& s) {
        if (s.overlay) return;
        bool horizontal = true;
        bool vertical = true;
        QRectF bound = s.card ? sceneRect(s.card) : m_window;
        QString boundName = s.card ? pathOf(s.card) : QStringLiteral("the window");
        if (s.scroller) {
            std::tie(horizontal, vertical) = scrolls(s.scroller);
            horizontal = !horizontal;
            vertical = !vertical;
            bound = sceneRect(s.scroller);
            boundName = pathOf(s.scroller);
        }
        if (leaves(s.drawn, bound, horizontal, vertical)) {
            m_faults.push_back({Rule::outside, pathOf(s.item), s.drawn, QStringLiteral("past ") + boundName + rectText(bound)});
        } else if (!s.scrolled && leaves(s.drawn, m_window, true, true)) {
            m_faults.push_back({Rule::outside, pathOf(s.item), s.drawn, QStringLiteral("past the window") + rectText(m_window)});
        } else if (leaves(s.drawn, s.cutTo, true, true) && !(s.text && s.cutAllowed)) {
            m_faults.push_back({Rule::outside, pathOf(s.item), s.drawn, QStringLiteral("clipped to ") + rectText(s.cutTo)});
        }
    }

    // At least one line of its text, no word of it broken, and cut only where that is allowed.
    void squeezed(const Seen& s) {
        const QQuickItem* item = s.item;
        const QFontMetricsF metrics(item->property("font").value<QFont>());
        const QString text = textOf(item);
        const double least = wraps(item) ? widestWord(metrics, text) : metrics.horizontalAdvance(text.left(1));
        if (item->width() + slack < least || item->height() + slack < 0.7 * metrics.height()) {
            m_faults.push_back({Rule::collapsed, pathOf(item), sceneRect(item), quoted(text)});
            return;
        }
        if (item->property("truncated").toBool() && !s.cutAllowed && !helpReadsWhole(item))
            m_faults.push_back({Rule::cut, pathOf(item), s.drawn, quoted(text)});
    }

    // A row or column layout places its shown items one after the other; with no height or
    // width to spare it packs them: one item beyond the next by more than the spacing and their
    // margins holds room for nothing (an item hidden, or resized, in the pass that laid it out,
    // and never laid out again).
    void packed(const QQuickItem* layout) {
        const bool vertical = layout->inherits("QQuickColumnLayout");
        const double extent = vertical ? layout->height() : layout->width();
        const double wanted = vertical ? layout->implicitHeight() : layout->implicitWidth();
        struct Placed {
            const QQuickItem* item;
            double start;
            double end;
            double before;
            double after;
        };
        std::vector<Placed> shown;
        for (const QQuickItem* child : layout->childItems()) {
            if (!child->isVisible() || child->inherits("QQuickRepeater")) continue;
            double before = 0;
            double after = 0;
            for (const QObject* attached : child->children()) {
                if (!attached->inherits("QQuickLayoutAttached")) continue;
                before = attached->property(vertical ? "topMargin" : "leftMargin").toDouble();
                after = attached->property(vertical ? "bottomMargin" : "rightMargin").toDouble();
            }
            const double start = vertical ? child->y() : child->x();
            shown.push_back({child, start, start + (vertical ? child->height() : child->width()), before, after});
        }
        std::sort(shown.begin(), shown.end(), [](const Placed& a, const Placed& b) { return a.start < b.start; });
        const double spacing = layout->property("spacing").toDouble();
        // Its items one after the other: items over each other are where no arrangement put them
        // (margins below nothing bring one nearer the last).
        for (std::size_t i = 1; i < shown.size(); ++i) {
            const Placed& a = shown[i - 1];
            const Placed& b = shown[i];
            if (a.end - a.start < slack || b.end - b.start < slack) continue;
            if (b.start >= a.end + std::min(0.0, spacing + a.after + b.before) - slack) continue;
            m_faults.push_back({Rule::stacked, pathOf(b.item), sceneRect(b.item),
                                QStringLiteral("over ") + pathOf(a.item) + rectText(sceneRect(a.item)) +
                                    QStringLiteral(" in the layout ") + pathOf(layout)});
        }
        if (extent > wanted + slack) return;
        for (std::size_t i = 1; i < shown.size(); ++i) {
            const Placed& a = shown[i - 1];
            const Placed& b = shown[i];
            const double room = b.start - a.end;
            if (room <= spacing + a.after + b.before + slack) continue;
            m_faults.push_back({Rule::reserved, pathOf(b.item), sceneRect(b.item),
                                QStringLiteral("%1 from ").arg(std::lround(room)) + pathOf(a.item) + rectText(sceneRect(a.item)) +
                                    QStringLiteral(", the spacing is %1").arg(spacing)});
        }
    }

    // No two texts over each other, but for a declared overlay; a pop-up covers what is beneath
    // it.
    void overlaps() {
        std::vector<const Seen*> texts;
        for (const Seen& s : m_seen)
            if (s.text && !s.shown.isEmpty() && !s.overlay) texts.push_back(&s);
        // Swept from the left: only texts that begin before one ends can meet it.
        std::sort(texts.begin(), texts.end(), [](const Seen* a, const Seen* b) { return a->shown.left() < b->shown.left(); });
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Seen& a = *texts[i];
            for (std::size_t j = i + 1; j < texts.size() && texts[j]->shown.left() < a.shown.right() - slack; ++j) {
                const Seen& b = *texts[j];
                if (a.popup != b.popup) continue;
                const QRectF both = a.shown & b.shown;
                if (both.width() <= slack || both.height() <= slack) continue;
                if (a.item->isAncestorOf(b.item) || b.item->isAncestorOf(a.item)) continue;
                m_faults.push_back({Rule::overlap, pathOf(a.item), a.shown,
                                    quoted(textOf(a.item)) + QStringLiteral(" under ") + pathOf(b.item) + rectText(b.shown) +
                                        QLatin1Char(' ') + quoted(textOf(b.item))});
            }
        }
    }

    // No control that takes clicks over another: a click meant for one would reach the other.
    // A control inside another (a field's button) is the other's part.
    void controlsOverControls() {
        for (std::size_t i = 0; i < m_clickable.size(); ++i) {
            const Seen& a = m_clickable[i];
            for (std::size_t j = i + 1; j < m_clickable.size(); ++j) {
                const Seen& b = m_clickable[j];
                if (a.popup != b.popup) continue;
                const QRectF both = a.shown & b.shown;
                if (both.width() <= slack || both.height() <= slack) continue;
                if (a.item->isAncestorOf(b.item) || b.item->isAncestorOf(a.item)) continue;
                m_faults.push_back({Rule::controlOverlap, pathOf(b.item), b.shown,
                                    QStringLiteral("over ") + pathOf(a.item) + rectText(a.shown)});
            }
        }
    }

    // A card says a sentence once; the rows of one list may each say it, and a text that says
    // it repeats on purpose is left out.
    void repeats() {
        static const QRegularExpression sentence(QStringLiteral("\\p{L}.*\\s.*\\p{L}"));
        QHash<const QQuickItem*, QHash<QString, const Seen*>> byCard;
        for (const Seen& s : m_seen) {
            if (!s.text || !s.card || s.shown.isEmpty() || s.repeatAllowed) continue;
            const QString text = textOf(s.item);
            if (text.size() < 12 || !sentence.match(text).hasMatch()) continue;
            auto& seen = byCard[s.card];
            if (const auto it = seen.constFind(text);
                it != seen.constEnd() && (!s.row || (*it)->row == s.row)) {
                m_faults.push_back({Rule::repeated, pathOf(s.item), s.drawn,
                                    quoted(text) + QStringLiteral(" also at ") + pathOf((*it)->item)});
            } else {
                seen.insert(text, &s);
            }
        }
    }

    QRectF m_window;
    QSet<const QQuickItem*> m_rows;
    std::vector<const QQuickItem*> m_tips;    // the tool tips' items that show
    std::vector<const QQuickItem*> m_popups;  // the other pop-ups' items that show
    QHash<const QQuickItem*, int> m_orderOf;
    std::vector<Seen> m_seen;
    std::vector<Seen> m_clickable;  // the controls that take clicks, whatever they draw
    std::vector<Cover> m_covers;  // in the order they are painted
    std::vector<Ground> m_grounds;  // the cards' own, in the order they are painted
    QHash<const QQuickItem*, std::size_t> m_groundOf;  // a card's in m_grounds
    int m_order = 0;
    std::vector<Fault> m_faults;
};

// Notes which of the handlers it watches reacted.
class Spy : public QObject {
    Q_OBJECT
public:
    void watch(QObject* handler) {
        const QMetaObject* meta = handler->metaObject();
        const QMetaMethod hit = metaObject()->method(metaObject()->indexOfSlot("hit()"));
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal) continue;
            const QByteArray name = method.name();
            if (name == "tapped" || name == "singleTapped" || name == "clicked" || name == "pressed" ||
                name == "pressedChanged" || name == "doubleClicked")
                QObject::connect(handler, method, this, hit);
        }
    }
    std::vector<QPointer<QObject>> fired;
    std::vector<QByteArray> names;  // the signal of each


public Q_SLOTS:
    void hit() {
        fired.emplace_back(sender());
        names.push_back(sender()->metaObject()->method(senderSignalIndex()).name());
    }
};

// What reacts to a click: tap handlers, mouse areas and buttons that are enabled.
bool reacts(const QObject* object) {
    if (!object->property("enabled").toBool()) return false;
    return object->inherits("QQuickTapHandler") || object->inherits("QQuickMouseArea") ||
           object->inherits("QQuickAbstractButton");
}

// The item a handler or area is on.
const QQuickItem* itemOf(const QObject* object) {
    if (const auto* item = qobject_cast<const QQuickItem*>(object)) return item;
    return qobject_cast<const QQuickItem*>(object->parent());
}

// What reacts to a click on the shown items under `root`, handlers included.
std::vector<QObject*> reactingUnder(QQuickItem* root) {
    std::vector<QObject*> out;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        if (reacts(item)) out.push_back(item);
        for (QObject* child : item->children())
            if (!qobject_cast<QQuickItem*>(child) && reacts(child)) out.push_back(child);
        for (QQuickItem* child : item->childItems()) collect(child);
    };
    collect(root);
    return out;
}

bool inside(const QQuickItem* item, const QQuickItem* under) { return item == under || under->isAncestorOf(item); }

// What of `item` shows through the clips between it and the pop-up's item `shell`, in the window.
QRectF sightOf(const QQuickItem* item, const QQuickItem* shell, const QQuickWindow& window) {
    QRectF sight = sceneRect(item) & QRectF(0, 0, window.width(), window.height());
    for (const QQuickItem* at = item->parentItem(); at && at != shell->parentItem(); at = at->parentItem())
        if (at->clip()) sight &= sceneRect(at);
    return sight;
}

bool open(QObject* popup) {
    QMetaObject::invokeMethod(popup, "open");
    return QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, 2000);
}

// The pop-up's item, the ground its entries lie on.
QQuickItem* shellOf(QObject* popup) {
    auto* content = popup->property("contentItem").value<QQuickItem*>();
    QQuickItem* shell = content;
    while (shell && !isPopupItem(shell)) shell = shell->parentItem();
    return shell;
}

}  // namespace

namespace {

// A page going out while the next comes in (the page area names it `page.<key>.leaving`).
bool pageLeaving(const QQuickItem* under) {
    if (!under || !under->isVisible()) return false;
    if (under->objectName().endsWith(QLatin1String(".leaving"))) return !under->childItems().isEmpty();
    const auto children = under->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) { return pageLeaving(child); });
}

}  // namespace

void settle(QQuickWindow& window) {
    // The page that went out is gone first: its fade is not the screen at rest.
    (void)QTest::qWaitFor([&window] { return !pageLeaving(window.contentItem()); }, 2000);
    for (int frame = 0; frame < 3; ++frame) {
        for (int round = 0; round < 20; ++round) {
            QCoreApplication::processEvents();
            // What was dropped leaves the tree now, not at the next turn of the loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!QQuickTest::qIsPolishScheduled(&window)) break;
            (void)QQuickTest::qWaitForPolish(&window, 2000);
        }
        // A frame drawn: what the views make and lay out while drawing comes with it.
        QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
        window.update();
        if (!drawn.wait(1000)) break;
        QCoreApplication::processEvents();
        if (!QQuickTest::qIsPolishScheduled(&window)) break;
    }
}

QString rectText(const QRectF& r) {
    return QStringLiteral("(%1,%2 %3×%4)")
        .arg(std::lround(r.x()))
        .arg(std::lround(r.y()))
        .arg(std::lround(r.width()))
        .arg(std::lround(r.height()));
}

QString pathOf(const QQuickItem* item) {
    QStringList steps;
    for (const QQuickItem* at = item; at;) {
        const QString name = at->objectName();
        if (!name.isEmpty()) steps.prepend(name);
        else if (at == item) steps.prepend(typeOf(at));
        // A pop-up's item lies in the window's overlay: its path goes on from the pop-up's opener.
        const QObject* popup = isPopupItem(at) ? at->parent() : nullptr;
        if (popup && popup->inherits("QQuickPopup")) {
            steps.prepend(popup->objectName().isEmpty() ? typeOf(popup) : popup->objectName());
            at = popup->property("parent").value<QQuickItem*>();
        } else {
            at = at->parentItem();
        }
    }
    return steps.join(QLatin1Char('/'));
}

std::vector<Fault> check(QQuickWindow& window) {
    Walk walk(window);
    Context top;
    top.clip = everywhere();
    top.firmClip = everywhere();
    walk.visit(window.contentItem(), top);
    return walk.faults();
}

namespace {

// The window's pop-ups, tool tips left out.
std::vector<QPointer<QObject>> popupsOf(QQuickWindow& window) {
    std::vector<QPointer<QObject>> found;
    QSet<const QObject*> seen;
    const auto take = [&](QObject* object) {
        if (!object->inherits("QQuickPopup") || object->inherits("QQuickToolTip") || seen.contains(object)) return;
        seen.insert(object);
        found.emplace_back(object);
    };
    for (QObject* object : window.findChildren<QObject*>()) take(object);
    // A pop-up declared in an item a loader or a repeater made is that item's child, not the
    // window's.
    const std::function<void(QQuickItem*)> under = [&](QQuickItem* item) {
        for (QObject* object : item->findChildren<QObject*>(Qt::FindDirectChildrenOnly)) take(object);
        for (QQuickItem* child : item->childItems()) under(child);
    };
    under(window.contentItem());
    return found;
}

// An inactive window takes its first click as a focus click only.
void activate(QQuickWindow& window) {
    window.requestActivate();
    (void)QTest::qWaitForWindowActive(&window, 1000);
}

bool shut(QObject* popup) {
    return QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, 1000);
}

// A shown control, or a small item that takes taps: what a player clicks to open its pop-up.
bool opensOnClick(const QQuickItem* item) {
    if (!item->isVisible() || !item->isEnabled() || item->width() < 1 || item->height() < 1) return false;
    if (isControl(item)) return true;
    if (item->width() > 400 || item->height() > 80) return false;
    const auto taps = [](const QQuickItem* on) {
        const QObjectList children = on->children();
        return std::any_of(children.begin(), children.end(), [](const QObject* child) {
            return (child->inherits("QQuickTapHandler") || child->inherits("QQuickMouseArea")) &&
                   child->property("enabled").toBool();
        });
    };
    if (taps(item)) return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](const QQuickItem* child) {
        return child->isVisible() && taps(child) && child->width() >= item->width() - slack && child->height() >= item->height() - slack;
    });
}

// The nearest scrolling view above `item` that scrolls down or up now.
QQuickItem* scrollerAbove(QQuickItem* item) {
    for (QQuickItem* at = item->parentItem(); at; at = at->parentItem()) {
        if (!at->inherits("QQuickFlickable") || !at->property("interactive").toBool()) continue;
        if (scrolls(at).second) return at;
    }
    return nullptr;
}

// Whether a turn of the wheel at `at` scrolls `view`; it is put back where it was.
bool wheelMoves(QQuickWindow& window, QQuickItem& view, QPointF at) {
    const double before = view.property("contentY").toDouble();
    const double top = -view.property("topMargin").toDouble() + view.property("originY").toDouble();
    const int step = before > top + 1 ? 120 : -120;
    QWheelEvent wheel(at, window.mapToGlobal(at), QPoint(), QPoint(0, step), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // On the clock of the test's clicks, as a window system's events are on one clock: a
    // flickable reads a wheel event without a time on a timer of its own, which its last press
    // started, and drops it as coming before that press.
    QTest::lastMouseTimestamp += 1;
    wheel.setTimestamp(static_cast<quint64>(QTest::lastMouseTimestamp));
    QCoreApplication::sendEvent(&window, &wheel);
    const bool moved = QTest::qWaitFor([&] { return view.property("contentY").toDouble() != before; }, 500);
    QMetaObject::invokeMethod(&view, "cancelFlick");
    view.setProperty("contentY", before);
    return moved;
}

}  // namespace

std::vector<Fault> clickThroughs(QQuickWindow& window) {
    std::vector<Fault> out;
    const std::vector<QPointer<QObject>> found = popupsOf(window);
    activate(window);
    for (const QPointer<QObject>& popup : found) {
        // Only what the player can open now: a pop-up whose opener shows.
        const auto* opener = popup ? popup->property("parent").value<QQuickItem*>() : nullptr;
        if (!opener || !opener->isVisible() || popup->property("opened").toBool()) continue;
        if (!open(popup)) {
            QMetaObject::invokeMethod(popup, "close");
            continue;
        }
        settle(window);
        QQuickItem* shell = shellOf(popup);
        if (!shell) continue;
        markupUnder(shell, pathOf(shell), out);
        std::vector<QPointer<QObject>> entries;
        for (QObject* entry : reactingUnder(shell)) entries.emplace_back(entry);
        for (const QPointer<QObject>& entry : entries) {
            if (!popup) break;
            if (!popup->property("opened").toBool()) {
                if (!open(popup)) break;
                settle(window);
            }
            const QQuickItem* at = entry ? itemOf(entry) : nullptr;
            if (!at || !at->isVisible() || !entry->property("enabled").toBool()) continue;
            const QRectF entryRect = sceneRect(at);
            const QPointF centre = entryRect.center();
            // An entry scrolled out of the pop-up's sight cannot be clicked; one drawn past the
            // pop-up's edge can, and the click lands on what lies beneath.
            if (!sightOf(at, shell, window).contains(centre)) continue;
            Spy spy;
            for (QObject* object : reactingUnder(window.contentItem())) spy.watch(object);
            QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
            QTest::qWait(20);
            const QString path = pathOf(at);
            const bool taken = std::any_of(spy.fired.begin(), spy.fired.end(), [shell](const QPointer<QObject>& f) {
                return f && itemOf(f) && inside(itemOf(f), shell);
            });
            if (!taken) out.push_back({Rule::clickThrough, path, entryRect, QStringLiteral("the entry did not take the click")});
            std::vector<const QQuickItem*> beneath;
            for (std::size_t i = 0; i < spy.fired.size(); ++i) {
                const QObject* fired = spy.fired[i];
                const QQuickItem* on = fired ? itemOf(fired) : nullptr;
                if (!on || inside(on, shell) || std::find(beneath.begin(), beneath.end(), on) != beneath.end()) continue;
                beneath.push_back(on);
                out.push_back({Rule::clickThrough, path, entryRect,
                               QStringLiteral("the click also reached ") + pathOf(on) + QStringLiteral(" (its ") +
                                   typeOf(fired) + QLatin1Char('.') + QString::fromLatin1(spy.names[i]) + QLatin1Char(')')});
            }
        }
        if (popup) QMetaObject::invokeMethod(popup, "close");
        (void)QTest::qWaitFor([&popup] { return !popup || !popup->property("visible").toBool(); }, 1000);
    }
    return out;
}

std::vector<Fault> popupsOpenAndClose(QQuickWindow& window) {
    std::vector<Fault> out;
    activate(window);
    for (const QPointer<QObject>& popup : popupsOf(window)) {
        auto* opener = popup ? popup->property("parent").value<QQuickItem*>() : nullptr;
        if (!opener || !opensOnClick(opener) || popup->property("visible").toBool()) continue;
        const QRectF at = sceneRect(opener);
        const QPointF centre = at.center();
        if (!QRectF(0, 0, window.width(), window.height()).contains(centre)) continue;
        const QString path = pathOf(opener);
        const auto press = [&] {
            QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
            QTest::qWait(20);
        };
        // Whether the wheel over the button scrolls the page before the pop-up opens.
        QQuickItem* view = scrollerAbove(opener);
        const bool wheelScrolls = view && wheelMoves(window, *view, centre);
        // Only the pop-up this button opens.
        press();
        if (!popup || !QTest::qWaitFor([&popup] { return !popup || popup->property("opened").toBool(); }, 1000) || !popup)
            continue;
        settle(window);
        if (QQuickItem* shell = shellOf(popup); shell && !opener->inherits("QQuickComboBox")) {
            const QRectF both = sceneRect(shell) & at;
            if (both.width() > slack && both.height() > slack)
                out.push_back({Rule::popup, path, sceneRect(shell), QStringLiteral("the pop-up covers the control that opened it")});
        }
        press();
        settle(window);
        if (!popup) continue;
        if (popup->property("visible").toBool()) {
            out.push_back({Rule::popup, path, at, QStringLiteral("a second press does not close the pop-up it opened")});
            QMetaObject::invokeMethod(popup, "close");
            (void)shut(popup);
        }
        press();
        if (!popup || !QTest::qWaitFor([&popup] { return !popup || popup->property("opened").toBool(); }, 1000) || !popup)
            continue;
        settle(window);
        QTest::keyClick(&window, Qt::Key_Escape);
        if (!popup) continue;
        if (!shut(popup)) {
            out.push_back({Rule::popup, path, at, QStringLiteral("Escape does not close the pop-up it opened")});
            QMetaObject::invokeMethod(popup, "close");
            (void)shut(popup);
        }
        settle(window);
        // Closed, it lets the wheel through to the page again.
        if (wheelScrolls && !wheelMoves(window, *view, centre))
            out.push_back({Rule::popup, path, at, QStringLiteral("the wheel does not scroll ") + pathOf(view) +
                                                      QStringLiteral(" once the pop-up is closed")});
    }
    return out;
}

std::vector<Fault> raiseTips(QQuickWindow& window, int* raised) {
    std::vector<Fault> out;
    // The help tips whose holder shows in the window, with a text to show.
    std::vector<QPointer<QQuickItem>> holders;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (typeOf(item) == QLatin1String("HelpTip")) {
            if (!item->property("text").toString().isEmpty()) holders.emplace_back(item);
            return;
        }
        if (!item->isVisible() || item->opacity() < 0.01) return;
        for (QQuickItem* child : item->childItems()) collect(child);
    };
    collect(window.contentItem());
    const QRectF bounds(0, 0, window.width(), window.height());
    int count = 0;
    for (const QPointer<QQuickItem>& holder : holders) {
        QQuickItem* host = holder ? holder->parentItem() : nullptr;
        if (!host || !host->isVisible()) continue;
        const QPointF centre = sceneRect(host).center();
        if (!bounds.contains(centre)) continue;
        QTest::mouseMove(&window, centre.toPoint());
        const auto tip = [&holder] { return holder ? holder->property("tip").value<QObject*>() : nullptr; };
        if (!QTest::qWaitFor([&] { return tip() != nullptr; }, 200)) continue;
        ++count;
        markupUnder(tip()->property("contentItem").value<QQuickItem*>(), pathOf(host) + QStringLiteral(" (its tip)"), out);
    }
    // The pointer back in the far corner, over nothing that shows a hover.
    QTest::mouseMove(&window, QPoint(window.width() - 1, window.height() - 1));
    QTest::qWait(20);
    if (raised) *raised = count;
    return out;
}

QString describeWhat(const Fault& fault) {
    static const char* const names[] = {"overlap", "outside", "collapsed", "cut", "repeated", "click-through", "reserved", "control over control",
                                          "under a card", "pop-up", "tool tip", "markup", "stacked"};
    return QString::fromLatin1(names[static_cast<int>(fault.rule)]) + QStringLiteral(": ") + fault.path +
           QLatin1Char(' ') + fault.detail;
}

QString describe(const Fault& fault) {
    static const char* const names[] = {"overlap", "outside", "collapsed", "cut", "repeated", "click-through", "reserved", "control over control",
                                          "under a card", "pop-up", "tool tip", "markup", "stacked"};
    return QString::fromLatin1(names[static_cast<int>(fault.rule)]) + QStringLiteral(": ") + fault.path +
           rectText(fault.rect) + QLatin1Char(' ') + fault.detail;
}

}  // namespace tovlin::app::layout

#include "layout_check.moc"
