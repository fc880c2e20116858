/*
 * Builds the localised labels of markers and highlights, formats the game clock and turns a clock
 * text back into a video position. Both label functions get their words through keyOf, and the
 * merged highlight label is put together from markerLabel. Nothing here keeps state.
 */
#include "recording/highlight_text.h"

#include "foundation/l10n.h"

#include <QStringList>

#include <cmath>
#include <cstdint>

namespace tovlin::recording {

namespace {

// The switch has no default, so a compiler can warn when a new kind lacks a key. The last return
// covers values outside the enum.
L10n::Key keyOf(Marker::Kind kind) {
    using Kind = Marker::Kind;
    switch (kind) {
        case Kind::kill: return L10n::Key::recKill;
        case Kind::death: return L10n::Key::recDeath;
        case Kind::assist: return L10n::Key::recAssist;
        case Kind::multikill: return L10n::Key::recMultikill;
        case Kind::dragon: return L10n::Key::recDragon;
        case Kind::baron: return L10n::Key::recBaron;
        case Kind::herald: return L10n::Key::recHerald;
        case Kind::turret: return L10n::Key::recTurret;
    }
    return L10n::Key::recKill;
}

}  // namespace

QString markerLabel(const Marker& marker, Lang lang) {
    QString label = L10n::text(keyOf(marker.kind), lang);
    // An unset ally means the team is unknown, and the label then gets no suffix.
    if (marker.ally)
        label += QStringLiteral(" (") + L10n::text(*marker.ally ? L10n::Key::recOurs : L10n::Key::recTheirs, lang) +
                 QLatin1Char(')');
    return label;
}

QString highlightLabel(const Highlight& highlight, bool merged, Lang lang) {
    if (highlight.markers.empty()) return {};
    if (!merged) return L10n::text(keyOf(highlight.markers.front().kind), lang);
    QStringList labels;
    for (const Marker& m : highlight.markers) {
        const QString label = markerLabel(m, lang);
        // Finished labels are compared: two kills show once, while an own and an enemy dragon stay
        // apart.
        if (!labels.contains(label)) labels.push_back(label);
    }
    return labels.join(QStringLiteral(" + "));
}

QString clockText(double gameTime) {
    // Sidecars and live events cannot carry a non-finite or negative clock; such a value reads 0:00.
    const std::int64_t g = std::isfinite(gameTime) && gameTime > 0 ? static_cast<std::int64_t>(gameTime) : 0;
    return QString::number(g / 60) + QLatin1Char(':') + QStringLiteral("%1").arg(g % 60, 2, 10, QLatin1Char('0'));
}

std::optional<double> momentPosition(const QString& clock, const Sidecar& sidecar) {
    std::vector<double> numbers;
    for (const QString& piece : clock.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double n = piece.toDouble(&ok);
        // A piece that is no finite number is skipped rather than rejected, so "12:30:x" still
        // counts as two numbers.
        if (ok && std::isfinite(n)) numbers.push_back(n);
    }
    if (numbers.size() != 2 || sidecar.markers.empty()) return std::nullopt;
    const Marker& first = sidecar.markers.front();
    // The first marker's time minus its gameTime is the shift from game clock to video. With
    // "12:30" and a marker at video 800 and clock 780, this gives 750 + 20 - 10 = 760.
    return std::max(0.0, numbers[0] * 60 + numbers[1] + (first.time - first.gameTime) - 10);
}

bool clipOffered(bool canExport, bool preview, const QString& phase) {
    return canExport && !preview && phase != QLatin1String("InProgress");
}

}  // namespace tovlin::recording
