#include "layout_check.h"

#include <QFontMetricsF>
#include <QMetaMethod>
#include <QTest>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <cmath>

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

bool isPicture(const QQuickItem* item) {
    return item->inherits("QQuickImage") || isType(item, "RoundedPicture");
}

bool isControl(const QQuickItem* item) { return item->inherits("QQuickAbstractButton"); }

// A card: the Card piece, a popup's item, or an item whose ground is the card look.
bool isCard(const QQuickItem* item) {
    if (isType(item, "Card") || item->inherits("QQuickPopupItem")) return true;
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

// The row of a repeater or list view that holds `item` (none: in no row): the rows of one
// list may each say the same thing.
const QQuickItem* rowOf(const QQuickItem* item) {
    for (const QQuickItem* at = item; at && at->parentItem(); at = at->parentItem()) {
        const QQuickItem* parent = at->parentItem();
        if (parent->parentItem() && parent->parentItem()->inherits("QQuickItemView")) return at;
        for (QQuickItem* sibling : parent->childItems()) {
            if (!sibling->inherits("QQuickRepeater")) continue;
            const int count = sibling->property("count").toInt();
            for (int i = 0; i < count; ++i) {
                QQuickItem* made = nullptr;
                QMetaObject::invokeMethod(sibling, "itemAt", Q_RETURN_ARG(QQuickItem*, made), Q_ARG(int, i));
                if (made == at) return at;
            }
        }
    }
    return nullptr;
}

QString textOf(const QQuickItem* item) { return item->property("text").toString().trimmed(); }

// The property `name` set on the item or on one of its ancestors.
QVariant declared(const QQuickItem* item, const char* name) {
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        const QVariant value = at->property(name);
        if (value.isValid() && !value.isNull() && !(value.typeId() == QMetaType::QString && value.toString().isEmpty()))
            return value;
    }
    return {};
}

struct Seen {
    const QQuickItem* item = nullptr;
    QRectF drawn;                  // in the window, before any clip
    QRectF shown;                  // what of it the clips leave
    const QQuickItem* card = nullptr;
    const QQuickItem* popup = nullptr;
    const QQuickItem* scroller = nullptr;  // the scrolling view between it and its card, if any
    bool text = false;
};

bool leaves(const QRectF& inner, const QRectF& outer, bool horizontal, bool vertical) {
    return (horizontal && (inner.left() < outer.left() - slack || inner.right() > outer.right() + slack)) ||
           (vertical && (inner.top() < outer.top() - slack || inner.bottom() > outer.bottom() + slack));
}

QString rectText(const QRectF& r) {
    return QStringLiteral("(%1,%2 %3×%4)")
        .arg(std::lround(r.x()))
        .arg(std::lround(r.y()))
        .arg(std::lround(r.width()))
        .arg(std::lround(r.height()));
}

class Walk {
public:
    explicit Walk(QQuickWindow& window) : m_window(QRectF(0, 0, window.width(), window.height())) {}

    void visit(const QQuickItem* item, double opacity, const QRectF& clip, const QQuickItem* card,
               const QQuickItem* popup, const QQuickItem* scroller) {
        if (!item->isVisible()) return;
        opacity *= item->opacity();
        if (opacity < 0.01) return;
        const QRectF area = sceneRect(item);
        if (item->inherits("QQuickPopupItem")) popup = item;
        if (drawsText(item) && !textOf(item).isEmpty()) {
            const QRectF drawn = item->mapRectToScene(paintedRect(item));
            m_seen.push_back({item, drawn, drawn & clip, card, popup, scroller, true});
        } else if ((isPicture(item) || isControl(item)) && item->width() >= 1 && item->height() >= 1) {
            m_seen.push_back({item, area, area & clip, card, popup, scroller, false});
        }
        QRectF inner = clip;
        if (item->clip()) inner &= area;
        if (isCard(item)) {
            card = item;
            scroller = nullptr;
        } else if (item->inherits("QQuickFlickable")) {
            scroller = item;
        }
        for (const QQuickItem* child : item->childItems()) visit(child, opacity, inner, card, popup, scroller);
    }

    std::vector<Fault> faults() const {
        std::vector<Fault> out;
        for (const Seen& s : m_seen) {
            if (s.shown.isEmpty()) continue;  // scrolled or clipped out of sight
            outside(s, out);
            if (s.text) squeezed(s, out);
        }
        overlaps(out);
        repeats(out);
        return out;
    }

private:
    // Rule 2: inside its card (or the window), unless a scrolling view holds it on that axis.
    void outside(const Seen& s, std::vector<Fault>& out) const {
        if (declared(s.item, "layoutOverlay").isValid()) return;
        bool horizontal = true;
        bool vertical = true;
        QRectF bound = s.card ? sceneRect(s.card) : m_window;
        QString boundName = s.card ? pathOf(s.card) : QStringLiteral("the window");
        if (s.scroller) {
            horizontal = s.scroller->property("contentWidth").toDouble() <= s.scroller->width() + slack;
            vertical = s.scroller->property("contentHeight").toDouble() <= s.scroller->height() + slack;
            bound = sceneRect(s.scroller);
            boundName = pathOf(s.scroller);
        }
        if (leaves(s.drawn, bound, horizontal, vertical)) {
            out.push_back({Rule::outside, pathOf(s.item), s.drawn, QStringLiteral("past ") + boundName + rectText(bound)});
        } else if (leaves(s.drawn, s.shown, true, true) && !(s.text && declared(s.item, "cutAllowed").toBool()) &&
                   !s.scroller) {
            out.push_back({Rule::outside, pathOf(s.item), s.drawn, QStringLiteral("clipped to ") + rectText(s.shown)});
        }
    }

    // Rule 3: at least one line of its text, and cut only where that is allowed.
    void squeezed(const Seen& s, std::vector<Fault>& out) const {
        const QQuickItem* item = s.item;
        const QFontMetricsF metrics(item->property("font").value<QFont>());
        const QString text = textOf(item);
        const double firstGlyph = metrics.horizontalAdvance(text.left(1));
        if (item->width() + slack < firstGlyph || item->height() + slack < 0.7 * metrics.height()) {
            out.push_back({Rule::collapsed, pathOf(item), sceneRect(item), QStringLiteral("\"") + text + QStringLiteral("\"")});
            return;
        }
        if (item->property("truncated").toBool() && !declared(item, "cutAllowed").toBool())
            out.push_back({Rule::cut, pathOf(item), s.drawn, QStringLiteral("\"") + text + QStringLiteral("\"")});
    }

    // Rule 1: no two texts over each other, but for a declared overlay; a pop-up covers what is
    // beneath it.
    void overlaps(std::vector<Fault>& out) const {
        std::vector<const Seen*> texts;
        for (const Seen& s : m_seen)
            if (s.text && !s.shown.isEmpty() && !declared(s.item, "layoutOverlay").isValid()) texts.push_back(&s);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Seen& a = *texts[i];
                const Seen& b = *texts[j];
                if (a.popup != b.popup) continue;
                const QRectF both = a.shown & b.shown;
                if (both.width() <= slack || both.height() <= slack) continue;
                if (a.item->isAncestorOf(b.item) || b.item->isAncestorOf(a.item)) continue;
                out.push_back({Rule::overlap, pathOf(a.item), a.shown,
                               QStringLiteral("\"") + textOf(a.item) + QStringLiteral("\" under ") + pathOf(b.item) +
                                   rectText(b.shown) + QStringLiteral(" \"") + textOf(b.item) + QStringLiteral("\"")});
            }
        }
    }

    // Rule 5: a card says a sentence once.
    void repeats(std::vector<Fault>& out) const {
        static const QRegularExpression sentence(QStringLiteral("\\p{L}.*\\s.*\\p{L}"));
        QHash<const QQuickItem*, QHash<QString, const Seen*>> byCard;
        for (const Seen& s : m_seen) {
            if (!s.text || !s.card || s.shown.isEmpty()) continue;
            const QString text = textOf(s.item);
            if (text.size() < 12 || !sentence.match(text).hasMatch()) continue;
            auto& seen = byCard[s.card];
            if (const auto it = seen.constFind(text);
                it != seen.constEnd() && (!rowOf(s.item) || rowOf((*it)->item) == rowOf(s.item))) {
                out.push_back({Rule::repeated, pathOf(s.item), s.drawn,
                               QStringLiteral("\"") + text + QStringLiteral("\" also at ") + pathOf((*it)->item)});
            } else {
                seen.insert(text, &s);
            }
        }
    }

    QRectF m_window;
    std::vector<Seen> m_seen;
};

}  // namespace

namespace {

// Notes which of the handlers it watches fired.
class Spy : public QObject {
    Q_OBJECT
public:
    void watch(QObject* handler) {
        const QMetaObject* meta = handler->metaObject();
        for (const char* name : {"tapped", "clicked"}) {
            for (int i = 0; i < meta->methodCount(); ++i) {
                const QMetaMethod method = meta->method(i);
                if (method.methodType() != QMetaMethod::Signal || method.name() != name) continue;
                QObject::connect(handler, method, this, metaObject()->method(metaObject()->indexOfSlot("hit()")));
                break;
            }
        }
    }
    std::vector<const QObject*> fired;

public Q_SLOTS:
    void hit() { fired.push_back(sender()); }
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

bool inside(const QQuickItem* item, const QQuickItem* under) {
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (at == under) return true;
    return false;
}

}  // namespace

QString pathOf(const QQuickItem* item) {
    QStringList steps;
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        const QString name = at->objectName();
        if (!name.isEmpty()) steps.prepend(name);
        else if (at == item) steps.prepend(typeOf(at));
    }
    if (steps.isEmpty() || !item->objectName().isEmpty()) return steps.join(QLatin1Char('/'));
    return steps.join(QLatin1Char('/'));
}

std::vector<Fault> check(QQuickWindow& window) {
    Walk walk(window);
    const QRectF whole(0, 0, window.width(), window.height());
    walk.visit(window.contentItem(), 1.0, whole, nullptr, nullptr, nullptr);
    return walk.faults();
}

std::vector<Fault> clickThroughs(QQuickWindow& window) {
    std::vector<Fault> out;
    std::vector<QObject*> found;
    for (QObject* object : window.findChildren<QObject*>())
        if (object->inherits("QQuickPopup") && !object->inherits("QQuickToolTip")) found.push_back(object);
    for (QObject* popup : found) {
        QMetaObject::invokeMethod(popup, "open");
        QTest::qWait(300);
        auto* content = popup->property("contentItem").value<QQuickItem*>();
        if (!content || !content->isVisible()) {
            QMetaObject::invokeMethod(popup, "close");
            continue;
        }
        QQuickItem* shell = content;
        while (shell->parentItem() && !shell->inherits("QQuickPopupItem")) shell = shell->parentItem();
        // The entries: what reacts inside the pop-up.
        const std::vector<QObject*> entries = reactingUnder(shell);
        for (std::size_t e = 0; e < entries.size(); ++e) {
            if (e > 0) {
                QMetaObject::invokeMethod(popup, "open");
                QTest::qWait(300);
            }
            QObject* entry = entries[e];
            const QQuickItem* at = itemOf(entry);
            if (!at || !at->isVisible() || !entry->property("enabled").toBool()) continue;
            Spy spy;
            for (QObject* object : reactingUnder(window.contentItem())) spy.watch(object);
            const QPointF centre = at->mapToScene(QPointF(at->width() / 2, at->height() / 2));
            // An inactive window takes its first click as a focus click only.
            window.requestActivate();
            (void)QTest::qWaitForWindowActive(&window, 1000);
            QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
            QTest::qWait(50);
            const QRectF entryRect = at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
            if (std::none_of(spy.fired.begin(), spy.fired.end(), [&](const QObject* f) { return itemOf(f) && inside(itemOf(f), shell); }))
                out.push_back({Rule::clickThrough, pathOf(at), entryRect, QStringLiteral("the entry did not take the click")});
            for (const QObject* fired : spy.fired) {
                const QQuickItem* on = itemOf(fired);
                if (on && !inside(on, shell))
                    out.push_back({Rule::clickThrough, pathOf(at), at->mapRectToScene(QRectF(0, 0, at->width(), at->height())),
                                   QStringLiteral("the click also reached ") + pathOf(on)});
            }
        }
        QMetaObject::invokeMethod(popup, "close");
        QTest::qWait(10);
    }
    return out;
}

QString describe(const Fault& fault) {
    static const char* const names[] = {"overlap", "outside", "collapsed", "cut", "repeated", "click-through"};
    return QString::fromLatin1(names[static_cast<int>(fault.rule)]) + QStringLiteral(": ") + fault.path +
           rectText(fault.rect) + QStringLiteral(" ") + fault.detail;
}

}  // namespace tovlin::app::layout

#include "layout_check.moc"
