/*
 * Turns what could not be kept into localised texts. The games and settings notices read the model
 * on each call and give none once nothing is pending, so no notice has to be cleared; the
 * recorder's text depends on its arguments alone.
 */
#include "shell/builders/unkept_notices.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "model/recordings.h"
#include "model/stored_games.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

std::optional<QString> unstoredGamesText(const model::TovlinModel& model) {
    const std::size_t count = model.storedGames().unsaved().games.size();
    if (count == 0) return std::nullopt;
    const Lang lang = langOf(model);
    return L10n::text(Key::gamesNotStored, lang, {L10n::number(static_cast<qint64>(count), lang)});
}

std::optional<QString> settingsNotKeptText(const model::TovlinModel& model) {
    // One notice covers any number of unsaved keys; which keys they are is not told.
    if (model.settings().unsavedKeys().empty()) return std::nullopt;
    return L10n::text(Key::settingsNotKept, langOf(model));
}

QString recordingTroubleText(recording::RecordingTrouble trouble, Lang lang) {
    switch (trouble) {
    case recording::RecordingTrouble::lowSpace: return L10n::text(Key::recSkippedLowSpace, lang);
    case recording::RecordingTrouble::stoppedLowSpace: return L10n::text(Key::recStoppedLowSpace, lang);
    case recording::RecordingTrouble::folderUnwritable: return L10n::text(Key::recFolderUnwritable, lang);
    }
    // Without a default case, the compiler can warn about a new enumerator; until that has its own
    // case, its text is empty.
    return {};
}

}  // namespace tovlin::shell
