/*
 * Joins localized labels and values into one-line texts with a middle dot between the parts. Both
 * functions leave the wording to shared helpers and add only the order and the separators, so the
 * result is plain text ready to show.
 */
#include "shell/builders/record_line.h"

#include "foundation/l10n.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/lobby_step.h"
#include "shell/builders/profile_texts.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

// An area without a focus text becomes an empty string, so the title then ends after the colon and
// space.
QString focusTitle(records::Rating::Area area, Lang lang) {
    return L10n::text(Key::focusTitle, lang) + QStringLiteral(" \u00b7 ") + areaLabel(area, lang) + QStringLiteral(": ") +
           areaFocusText(area, lang).value_or(QString());
}

// The opponent's part only extends the player's own: an opponent record without an own record
// gives no line.
std::optional<QString> championRecordLine(const model::TovlinModel& model,
                                          const std::optional<records::MatchStats::Champion>& own,
                                          const std::optional<records::MatchStats::Champion>& opponent) {
    if (!own) return std::nullopt;
    const Lang lang = langOf(model);
    const model::StaticData& data = model.staticData();
    QString line = L10n::text(Key::recordTitle, lang) + QStringLiteral(" \u00b7 ") + data.championName(own->id) +
                   QStringLiteral(": ") + recordText(own->games, own->wins, lang);
    if (opponent)
        line += QStringLiteral(" \u00b7 ") + L10n::text(Key::recordVersus, lang, {data.championName(opponent->id)}) +
                QStringLiteral(": ") + recordText(opponent->games, opponent->wins, lang);
    return line;
}

}  // namespace tovlin::shell
