#include "ui/draft_layout.h"

#include <algorithm>

namespace tovlin::ui {

namespace draft_layout {

int roomLevel(double width, double height) {
    if (height >= 1000 || (height >= 880 && width >= thirdBlockFrom)) return 0;
    if (height >= 880) return 1;
    if (height >= 720) return 2;
    return 3;
}

int buildRoomLevel(double height) {
    if (height >= 1000) return 0;
    if (height >= 880) return 1;
    if (height >= 720) return 2;
    return 3;
}

Columns columns(double width) {
    if (width < buildColumnFrom) return {236, 204, 0};
    if (width < thirdBlockFrom) return {260, 240, 560};
    return {300, 280, 600};
}

Arrangement arrangement(bool narrow, bool hasPick, bool pickTurn) {
    if (!hasPick && !pickTurn) return Arrangement::column;
    return narrow ? Arrangement::narrow : Arrangement::wide;
}

QString arrangementWord(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::wide: return QStringLiteral("wide");
    case Arrangement::narrow: return QStringLiteral("narrow");
    case Arrangement::column: return QStringLiteral("column");
    }
    return {};
}

Middle middle(bool banPhase, bool locked, double width, int widthClass) {
    if (banPhase) return width >= thirdBlockFrom ? Middle::banWide : Middle::ban;
    if (width >= thirdBlockFrom) return Middle::pickWide;
    if (widthClass <= 1) return locked ? Middle::pickLocked : Middle::pickNarrow;
    return Middle::pickClassTwo;
}

QString middleWord(Middle middle) {
    switch (middle) {
    case Middle::banWide: return QStringLiteral("banWide");
    case Middle::ban: return QStringLiteral("ban");
    case Middle::pickWide: return QStringLiteral("pickWide");
    case Middle::pickLocked: return QStringLiteral("pickLocked");
    case Middle::pickNarrow: return QStringLiteral("pickNarrow");
    case Middle::pickClassTwo: return QStringLiteral("pickClassTwo");
    }
    return {};
}

int metaBlockRows(int level) {
    if (level >= 3) return 0;
    return level <= 0 ? 8 : 3;
}

int metaBesideRows(int level) {
    if (level >= 3) return 0;
    return level <= 0 ? 6 : 3;
}

Click suggestionClick(bool selected, bool activeAtPress, bool armedInactive) {
    if (!selected) return {true, !activeAtPress, activeAtPress};
    if (!activeAtPress) return {false, false, false};
    if (armedInactive) return {false, false, true};
    return {true, false, false};
}

std::vector<QPointF> scalingPoints(const std::vector<int>& steps, double width, double height) {
    std::vector<QPointF> points;
    const std::size_t n = steps.size();
    if (n == 0) return points;
    const double d = n < 3 ? 1.0 : static_cast<double>(n - 1);
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int step = std::clamp(steps[i], -2, 2);
        points.emplace_back(width * static_cast<double>(i) / d, height * (1.0 - (step + 2) * 0.25));
    }
    return points;
}

double scalingFill(int step) { return (std::clamp(step, -2, 2) + 3) / 5.0; }

QString damagePill(int index, int magic, int mixed) {
    if (index < magic) return QStringLiteral("lavender");
    if (index < magic + mixed) return QStringLiteral("lavenderHalf");
    return QStringLiteral("text");
}

SlotSize slotSize(bool ours, bool hasIcon, bool wide, bool picking) {
    if (!ours && !hasIcon && !picking) return {24, wide ? 34.0 : 29.0, true};
    return {wide ? 48.0 : 44.0, wide ? 68.0 : 58.0, false};
}

SkillCell skillCell(int level, const QString& keyAtLevel, const QString& row, int taken, bool plan, bool next) {
    SkillCell cell;
    cell.filled = keyAtLevel == row;
    cell.form = plan                          ? QStringLiteral("plan")
                : level < taken               ? QStringLiteral("taken")
                : level == taken && next      ? QStringLiteral("next")
                                              : QStringLiteral("ahead");
    if (!cell.filled) {
        cell.fill = plan && level <= 2 ? QStringLiteral("raised") : QStringLiteral("surfaceDim");
        return cell;
    }
    if (cell.form == QLatin1String("plan")) {
        const bool ultimate = row == QLatin1String("R");
        cell.fill = ultimate ? QStringLiteral("lavender") : QStringLiteral("violetDeep");
        cell.letter = ultimate ? QStringLiteral("surface") : QStringLiteral("text");
    } else if (cell.form == QLatin1String("taken")) {
        cell.fill = QStringLiteral("violetDeep");
        cell.letter = QStringLiteral("text");
    } else if (cell.form == QLatin1String("next")) {
        cell.fill = QStringLiteral("accent");
        cell.letter = QStringLiteral("surface");
    } else {
        cell.letter = QStringLiteral("textMuted");
        cell.outline = true;
    }
    return cell;
}

}  // namespace draft_layout

int DraftLayout::roomLevel(double width, double height) const { return draft_layout::roomLevel(width, height); }
QString DraftLayout::arrangement(bool narrow, bool hasPick, bool pickTurn) const {
    return draft_layout::arrangementWord(draft_layout::arrangement(narrow, hasPick, pickTurn));
}

int DraftLayout::buildRoomLevel(double height) const { return draft_layout::buildRoomLevel(height); }

QVariantMap DraftLayout::columns(double width) const {
    const draft_layout::Columns c = draft_layout::columns(width);
    return {{QStringLiteral("ours"), c.ours}, {QStringLiteral("theirs"), c.theirs}, {QStringLiteral("build"), c.build}};
}

QString DraftLayout::middle(bool banPhase, bool locked, double width, int widthClass) const {
    return draft_layout::middleWord(draft_layout::middle(banPhase, locked, width, widthClass));
}

int DraftLayout::metaBlockRows(int level) const { return draft_layout::metaBlockRows(level); }
int DraftLayout::metaBesideRows(int level) const { return draft_layout::metaBesideRows(level); }
bool DraftLayout::widePickRows(double width) const { return width >= draft_layout::widePickRowsFrom; }
bool DraftLayout::wideSwapRows(double width) const { return width >= draft_layout::wideSwapRowsFrom; }

QVariantMap DraftLayout::suggestionClick(bool selected, bool activeAtPress, bool armedInactive) const {
    const draft_layout::Click c = draft_layout::suggestionClick(selected, activeAtPress, armedInactive);
    return {{QStringLiteral("send"), c.send},
            {QStringLiteral("armInactive"), c.armInactive},
            {QStringLiteral("clearArmed"), c.clearArmed}};
}

QVariantList DraftLayout::scalingPoints(const QVariantList& steps, double width, double height) const {
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(steps.size()));
    for (const QVariant& step : steps) values.push_back(step.toInt());
    QVariantList out;
    for (const QPointF& p : draft_layout::scalingPoints(values, width, height))
        out.push_back(QVariantMap{{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}});
    return out;
}

double DraftLayout::scalingFill(int step) const { return draft_layout::scalingFill(step); }

QString DraftLayout::damagePill(int index, int magic, int mixed) const {
    return draft_layout::damagePill(index, magic, mixed);
}

QVariantMap DraftLayout::slotSize(bool ours, bool hasIcon, bool wide, bool picking) const {
    const draft_layout::SlotSize s = draft_layout::slotSize(ours, hasIcon, wide, picking);
    return {{QStringLiteral("icon"), s.icon}, {QStringLiteral("minHeight"), s.minHeight},
            {QStringLiteral("compact"), s.compact}};
}

QVariantMap DraftLayout::skillCell(int level, const QString& keyAtLevel, const QString& row, int taken, bool plan,
                                   bool next) const {
    const draft_layout::SkillCell c = draft_layout::skillCell(level, keyAtLevel, row, taken, plan, next);
    return {{QStringLiteral("filled"), c.filled}, {QStringLiteral("form"), c.form}, {QStringLiteral("fill"), c.fill},
            {QStringLiteral("letter"), c.letter}, {QStringLiteral("outline"), c.outline}};
}

}  // namespace tovlin::ui
