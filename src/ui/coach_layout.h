// The coach page's measures and its question rule, for the views: when the page takes two
// columns, when the pattern rows drop their dots, the page's padding, the whole arrangement of
// these, and the question held to the size the coach takes.
#pragma once

#include "ui/breakpoints.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

// The coach page's arrangement: two columns or one, the pattern rows' form, the padding and
// the side column's width.
struct CoachArrangement {
    Q_GADGET
    QML_VALUE_TYPE(coachArrangement)
    Q_PROPERTY(bool wide MEMBER wide)
    Q_PROPERTY(bool narrowRows MEMBER narrowRows)
    Q_PROPERTY(double padding MEMBER padding)
    Q_PROPERTY(double sideWidth MEMBER sideWidth)
public:
    bool wide = false;
    bool narrowRows = false;
    double padding = 0;
    double sideWidth = 0;
    bool operator==(const CoachArrangement&) const = default;
};

class CoachLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal sideWidth READ sideWidth CONSTANT)
public:
    using QObject::QObject;

    // The page of `width`, with the rail or without.
    Q_INVOKABLE static tovlin::ui::CoachArrangement arrange(qreal width, bool railless);
    // Two columns (the overview card beside the side column) from 1100 wide.
    Q_INVOKABLE static bool wide(qreal width) { return width >= breakpoints::coach::twoColumnsFrom; }
    // The pattern rows' narrow form (no dots, no dates, two-line games) below 600.
    Q_INVOKABLE static bool narrowRows(qreal width) { return width < breakpoints::coach::wideRowsFrom; }
    // The page's padding on every edge: 12 without the rail, 20 with it.
    Q_INVOKABLE static qreal padding(bool railless) { return railless ? 12 : 20; }
    [[nodiscard]] static qreal sideWidth() { return 360; }

    // The question as the field keeps it: 300 characters at most and 1,200 bytes of UTF-8,
    // never cut inside a character.
    Q_INVOKABLE static QString clipQuestion(const QString& text);
    // Whether the question has anything to send once its blanks are gone.
    Q_INVOKABLE static bool sendable(const QString& text);
    // Champion select or a game: the client phases in which the coach's runs wait.
    Q_INVOKABLE static bool pausedPhase(const QString& phase);
};

}  // namespace tovlin::ui
