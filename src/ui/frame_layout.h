// The window frame's layout rules as plain functions: when the rail shows, what the top bar
// follows of the shell (its session form, the status text wanted, the teams), and which of the
// bar's four Live layouts fits its width; and the "FrameLayout" singleton through which the
// views apply them.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace tovlin::ui {

// What the top bar reads of the shell record.
struct BarFacts {
    Q_GADGET
    QML_VALUE_TYPE(barFacts)
    Q_PROPERTY(bool session MEMBER session)
    Q_PROPERTY(bool endPhase MEMBER endPhase)
    Q_PROPERTY(bool phaseStep MEMBER phaseStep)
    Q_PROPERTY(bool statusWanted MEMBER statusWanted)
    Q_PROPERTY(QString statusLine MEMBER statusLine)
    Q_PROPERTY(bool teamsShown MEMBER teamsShown)
    Q_PROPERTY(bool live MEMBER live)
public:
    // The session form: on Live while a step is current, in an end phase or with a game end
    // pending.
    bool session = false;
    bool endPhase = false;       // "PreEndOfGame", "WaitingForStats" or "EndOfGame"
    bool phaseStep = false;      // the phase has a step, or is an end phase
    bool statusWanted = false;   // with a phase step and a status text
    QString statusLine;          // the queue's name, or empty
    bool teamsShown = false;     // a strip with a seat on either side
    bool live = false;           // the live-data indicator, on Live
    bool operator==(const BarFacts&) const = default;
};

// The bar's layout: on the Live page the first of four that fits (`index` from 0, the last when
// none does), with its step form, teams and status text; elsewhere the header's spacing and
// padding.
struct BarArrangement {
    Q_GADGET
    QML_VALUE_TYPE(barArrangement)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(bool live MEMBER live)
    Q_PROPERTY(bool compact MEMBER compact)
    Q_PROPERTY(bool teams MEMBER teams)
    Q_PROPERTY(bool status MEMBER status)
    Q_PROPERTY(double spacing MEMBER spacing)
    Q_PROPERTY(double padding MEMBER padding)
public:
    int index = 0;          // the Live layout that fits, whatever the page
    bool live = false;      // the page is Live: the layout applies
    bool compact = false;   // the step row's compact form
    bool teams = false;     // the teams show
    bool status = false;    // the status text shows
    double spacing = 0;
    double padding = 0;
    bool operator==(const BarArrangement&) const = default;
};

namespace frame_layout {

// The rail shows from 1100 wide; below, the window is railless.
[[nodiscard]] bool railless(double windowWidth);

// The facts of a shell record as the views get it, on `page` (the page the window shows, which
// may be ahead of the record's); a missing field counts as absent.
[[nodiscard]] BarFacts barFacts(const QVariant& shell, const QString& page);

// One of the four Live layouts.
struct BarLayout {
    bool compact = false;
    bool teams = false;
    bool status = false;
    double spacing = 0;
    double padding = 0;
};
[[nodiscard]] const std::array<BarLayout, 4>& barLayouts();

// The measured widths of the bar's pieces: the step row in both forms (at no spacing), the
// teams, the live-data indicator and the status text.
struct BarMeasures {
    double fullSteps = 0;
    double compactSteps = 0;
    double teams = 0;
    double liveIndicator = 0;
    double statusText = 0;
};

// The ideal width of a Live layout in the session form: its padding on both sides, the steps
// with 8 gaps (full) or 4 (compact), then, each after a 16 spacer between two gaps, the teams
// (when the layout and the facts show them) and the status group (the indicator, and the text
// 8 after it when the layout shows the wanted text).
[[nodiscard]] double barWidth(const BarLayout& layout, const BarFacts& facts, const BarMeasures& measures);

// The arrangement for `available` points: the first Live layout whose ideal width fits, the
// last when none does; off the Live page the header's spacing 10 and padding 12 without the
// rail, 14 and 20 with it.
[[nodiscard]] BarArrangement arrangeBar(bool livePage, bool railless, double available, const BarFacts& facts,
                                        const BarMeasures& measures);

}  // namespace frame_layout

class FrameLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE bool railless(double windowWidth) const { return frame_layout::railless(windowWidth); }
    Q_INVOKABLE tovlin::ui::BarFacts barFacts(const QVariant& shell, const QString& page) const {
        return frame_layout::barFacts(shell, page);
    }
    Q_INVOKABLE tovlin::ui::BarArrangement arrange(bool livePage, bool railless, double available,
                                                   const tovlin::ui::BarFacts& facts, double fullSteps,
                                                   double compactSteps, double teams, double liveIndicator,
                                                   double statusText) const;
    // The ideal width of the Live layout `index` (0 to 3); 0 for another index.
    Q_INVOKABLE double barWidth(int index, const tovlin::ui::BarFacts& facts, double fullSteps, double compactSteps,
                                double teams, double liveIndicator, double statusText) const;
};

}  // namespace tovlin::ui
