/*
 * Reads the shell record into plain facts and picks the roomiest top bar that fits. barFacts turns
 * the record into a BarFacts; arrangeBar then walks the barLayouts table, asking barWidth for each
 * layout's need, and copies the chosen row into the result. The FrameLayout methods pack the
 * measured widths into a BarMeasures and forward. Apart from the constant table, nothing is kept
 * between calls.
 */
#include "ui/frame_layout.h"

#include "ui/breakpoints.h"
#include "ui/keyed_list_model.h"

#include "model/phase_groups.h"

#include <QVariantList>
#include <QVariantMap>

namespace tovlin::ui {

namespace frame_layout {

namespace {

// A value that is not a KeyedListModel counts as no seats.
int seatCount(const QVariant& list) {
    const auto* seats = qobject_cast<KeyedListModel*>(list.value<QObject*>());
    return seats ? seats->count() : 0;
}

// A missing field reads as an invalid variant, a field set to null as a valid but null one; both
// count as absent.
bool holds(const QVariant& value) { return value.isValid() && !value.isNull(); }

}  // namespace

bool railless(double windowWidth) { return windowWidth < breakpoints::window::railFrom; }

BarFacts barFacts(const QVariant& shell, const QString& page) {
    const QVariantMap s = shell.toMap();
    BarFacts f;
    f.endPhase = model::phases::isEndPhase(s.value(QStringLiteral("phase")).toString());
    const bool gameEndPending = s.value(QStringLiteral("open")).toStringList().contains(QStringLiteral("summary"));
    const bool step = !s.value(QStringLiteral("step")).toString().isEmpty();
    f.session = page == QLatin1String("live") && (step || f.endPhase || gameEndPending);
    f.statusLine = s.value(QStringLiteral("queue")).toString();
    f.phaseStep = !s.value(QStringLiteral("clientStep")).toString().isEmpty() || f.endPhase;
    f.statusWanted = f.phaseStep && !f.statusLine.isEmpty();
    const QVariant strip = s.value(QStringLiteral("strip"));
    if (holds(strip)) {
        const QVariantMap teams = strip.toMap();
        f.teamsShown = seatCount(teams.value(QStringLiteral("ours"))) > 0 || seatCount(teams.value(QStringLiteral("theirs"))) > 0;
    }
    f.live = page == QLatin1String("live") && holds(s.value(QStringLiteral("live")));
    return f;
}

const std::array<BarLayout, 4>& barLayouts() {
    // Ordered from widest to narrowest, which arrangeBar relies on when it takes the first fit.
    // Each row reads compact, teams, status, spacing, padding.
    static const std::array<BarLayout, 4> layouts{{
        {false, true, true, 16, 20},
        {false, true, false, 12, 16},
        {false, false, false, 8, 12},
        {true, false, false, 8, 8},
    }};
    return layouts;
}

double barWidth(const BarLayout& l, const BarFacts& facts, const BarMeasures& m) {
    // With fullSteps 600, teams 200 and a status text of 90, layout 0 needs 40 + 600 + 128 = 768,
    // then 48 + 200 for the teams and 48 + 90 for the text: 1154.
    const double steps = l.compact ? m.compactSteps + 4 * l.spacing : m.fullSteps + 8 * l.spacing;
    double width = 2 * l.padding + steps;
    if (l.teams && facts.teamsShown) width += 2 * l.spacing + 16 + m.teams;
    const bool text = l.status && facts.statusWanted;
    if (text || facts.live) {
        width += 2 * l.spacing + 16;
        if (facts.live) width += m.liveIndicator;
        // The 8 separates the text from the indicator, so a text alone goes without it.
        if (text) width += (facts.live ? 8 : 0) + m.statusText;
    }
    return width;
}

BarArrangement arrangeBar(bool livePage, bool isRailless, double available, const BarFacts& facts,
                          const BarMeasures& measures) {
    const auto& layouts = barLayouts();
    BarArrangement a;
    a.index = static_cast<int>(layouts.size()) - 1;
    // The last layout is not measured, being the fallback already set. With the widths 600, 200
    // and 90 and 1100 available, layout 0 (1154) fails and layout 1, without the text, needs 968
    // and is taken.
    for (std::size_t i = 0; i + 1 < layouts.size(); ++i) {
        if (barWidth(layouts[i], facts, measures) <= available) {
            a.index = static_cast<int>(i);
            break;
        }
    }
    a.live = livePage;
    // Off the Live page the index stays as computed, while compact, teams and status keep their
    // false defaults.
    if (!livePage) {
        a.spacing = isRailless ? 10 : 14;
        a.padding = isRailless ? 12 : 20;
        return a;
    }
    const BarLayout& l = layouts[static_cast<std::size_t>(a.index)];
    a.compact = l.compact;
    a.teams = l.teams && facts.teamsShown;
    a.status = l.status && facts.statusWanted;
    a.spacing = l.spacing;
    a.padding = l.padding;
    return a;
}

}  // namespace frame_layout

BarArrangement FrameLayout::arrange(bool livePage, bool isRailless, double available, const BarFacts& facts,
                                    double fullSteps, double compactSteps, double teams, double liveIndicator,
                                    double statusText) const {
    return frame_layout::arrangeBar(livePage, isRailless, available, facts,
                                    {fullSteps, compactSteps, teams, liveIndicator, statusText});
}

double FrameLayout::barWidth(int index, const BarFacts& facts, double fullSteps, double compactSteps, double teams,
                             double liveIndicator, double statusText) const {
    const auto& layouts = frame_layout::barLayouts();
    // An index from a view is checked here because the array access below is not.
    if (index < 0 || index >= static_cast<int>(layouts.size())) return 0;
    return frame_layout::barWidth(layouts[static_cast<std::size_t>(index)], facts,
                                  {fullSteps, compactSteps, teams, liveIndicator, statusText});
}

}  // namespace tovlin::ui
