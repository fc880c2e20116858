/*
 * Builds the recording section of the settings page as a list of rows, top to bottom in the order
 * they are pushed. Values come from the app settings, while notices, folder size and display come
 * from the model's recordings state; the game phase and preview mode decide which controls are
 * disabled. Notices about permission or trouble get a row only while they apply, whereas the other
 * rows are always there. The rows only describe the state: each carries a key that names the
 * setting.
 */
#include "shell/builders/recording_settings.h"

#include "model/gameflow.h"
#include "model/phase_groups.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "recording/capture_size.h"
#include "recording/recording_folder.h"
#include "settings/app_settings.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/unkept_notices.h"

#include <QDir>
#include <QLocale>

#include <array>

namespace tovlin::shell {

using L10n::Key;
using Row = view::SettingsPage::Row;
using Action = view::SettingsPage::Action;

namespace {

// A choice's position in this table is its option key, so "1" means 0.75; reordering the table
// changes what each key stands for.
constexpr std::array<double, 4> scales{1.0, 0.75, 0.5, 1.0 / 3.0};
constexpr std::int64_t limitMin = 5;
constexpr std::int64_t limitMax = 2000;
constexpr std::int64_t limitStep = 5;

// Exact comparison works because the values come unchanged from the table above. Whatever is not
// matched is called "1/3", so a new scale needs its own line here.
std::string scaleName(double scale, Lang lang) {
    if (scale == 1.0) return wire(Key::recNative, lang);
    if (scale == 0.75) return "3/4";
    if (scale == 0.5) return "1/2";
    return "1/3";
}

Row row(std::string key, std::string title) {
    Row r;
    r.key = std::move(key);
    r.title = std::move(title);
    return r;
}

}  // namespace

// The slash belongs to the prefix so that a sibling folder does not match: with home "/home/me",
// "/home/me/Videos" becomes "~/Videos" but "/home/me2/Videos" stays whole. The home folder itself
// is not shortened either.
QString shortPath(const QString& path, const QString& home) {
    const QString prefix = home + QLatin1Char('/');
    if (!home.isEmpty() && path.startsWith(prefix)) return QStringLiteral("~/") + path.mid(prefix.size());
    return path;
}

std::vector<Row> recordingSettingsRows(const model::TovlinModel& model) {
    const settings::AppSettings& s = model.settings();
    const Lang lang = langOf(model);
    const bool inGame = model.gameflow().phase() == model::phases::inProgress;
    const bool foldersChangeable = !model.preview();
    const bool permissionMissing = s.recordGames() && !model.preview() && model.recordings().recordPermitted() == false;
    const std::optional<std::int64_t> bytes = model.recordings().recordingsBytes();
    // Stands in until the model knows the display, so that the resolution choices can still show
    // sizes.
    model::Display display{2560, 1440};
    if (model.recordings().recordDisplay()) display = *model.recordings().recordDisplay();
    const auto& ask = model.recordings().folderAsk();
    // Tells whether a folder is being asked for in the given role. The folder rows use it
    // crosswise: while one is being chosen, the other's choose button is off.
    const auto asked = [&](const char* role) { return ask && ask->role == QLatin1String(role); };
    const QString home = QDir::homePath();

    std::vector<Row> rows;
    Row games = row("recordGames", wire(Key::recGames, lang));
    games.on = s.recordGames();
    rows.push_back(std::move(games));

    Row scale = row("recordScale", wire(Key::recResolution, lang));
    scale.hint = wire(Key::recHint, lang);
    std::vector<view::Labeled> choices;
    // The stored scale is first resolved for this display's width, and the menu marks the result,
    // not the stored value.
    const double current = recording::captureScale(display.width, s.recordScale());
    std::size_t chosen = 0;
    bool found = false;
    for (std::size_t i = 0; i < scales.size(); ++i) {
        const recording::FrameSize size = recording::evenSize(display.width, display.height, scales[i]);
        choices.push_back(view::Labeled{std::to_string(i), scaleName(scales[i], lang) + " · " +
                                                               std::to_string(size.width) + " × " +
                                                               std::to_string(size.height)});
        // Only an exact match with the table is marked; if there is none, the index stays 0 and
        // the native size shows as chosen.
        if (!found && scales[i] == current) {
            chosen = i;
            found = true;
        }
    }
    // The key has to be read before the next line moves the choices away.
    scale.value = choices[chosen].key;
    scale.options = std::move(choices);
    scale.menu = true;
    // The capture size holds for the whole game.
    if (inGame) scale.disabled = true;
    rows.push_back(std::move(scale));

    if (permissionMissing) {
        // No settings pane grants this here: the notice names what is missing and offers nothing.
        Row permission = row("recordPermission", "");
        permission.hint = wire(model.recordings().recordMediaMissing() ? Key::recNoMedia : Key::recNoPermission, lang);
        permission.alert = true;
        rows.push_back(std::move(permission));
    }

    // Independent of the permission notice above, so both can stand at once.
    if (const auto& trouble = model.recordings().recordingTrouble()) {
        Row notice = row("recordTrouble", "");
        notice.hint = wire(recordingTroubleText(*trouble, lang));
        notice.alert = true;
        rows.push_back(std::move(notice));
    }

    Row folder = row("recordFolder", wire(Key::recFolder, lang));
    folder.text = wire(shortPath(recording::folderURL(s.recordFolder()), home));
    if (s.recordFellBack()) {
        folder.hint = wire(Key::recFellBack, lang);
        folder.alert = true;
        // The notice belongs to the path, so it stands between the path and the buttons.
        folder.hintFirst = true;
    }
    // Going back to the default is possible only with a folder of the user's own set, as an empty
    // setting already means the default. The open button exists only if the host can open links.
    std::vector<Action> folderActions{
        Action{"choose", wire(Key::recChooseFolder, lang), foldersChangeable && !asked("backup")},
        Action{"default", wire(Key::recDefaultFolder, lang), foldersChangeable && !s.recordFolder().isEmpty()}};
    if (model.functions.openLink) folderActions.push_back(Action{"open", wire(Key::recOpenFolder, lang), foldersChangeable});
    folder.actions = std::move(folderActions);
    rows.push_back(std::move(folder));

    Row backup = row("recordBackup", wire(Key::recBackup, lang));
    const QString backupFolder = s.recordBackupFolder();
    backup.text = backupFolder.isEmpty() ? wire(Key::recBackupNone, lang) : wire(shortPath(backupFolder, home));
    // A refused choice is explained in this row, whose path still shows the folder that is set.
    if (model.recordings().backupRefused()) {
        backup.hint = wire(Key::recBackupInside, lang);
        backup.alert = true;
    }
    backup.actions = std::vector<Action>{
        Action{"choose", wire(Key::recBackupChoose, lang), foldersChangeable && !asked("record")},
        Action{"off", wire(Key::recBackupOff, lang), foldersChangeable && !backupFolder.isEmpty()}};
    // The path and its two buttons on one line.
    backup.inlineActions = true;
    rows.push_back(std::move(backup));

    Row limit = row("recordLimitGB", wire(Key::recLimit, lang, {s.recordLimitGB()}));
    // Decimal gigabytes with one digit: 12 340 000 000 bytes read 12.3 in English and 12,3 in
    // Hungarian. While the size is unknown there is no hint.
    if (bytes) {
        const QLocale locale(lang == Lang::en ? QStringLiteral("en_US") : QStringLiteral("hu_HU"));
        limit.hint = wire(Key::recSize, lang, {locale.toString(static_cast<double>(*bytes) / 1e9, 'f', 1)});
    }
    limit.number = view::SettingsPage::Stepper{s.recordLimitGB(), limitMin, limitMax, limitStep};
    // Being over the limit marks this row, where the limit can be raised.
    if (model.recordings().recordingsOverLimit()) limit.alert = true;
    rows.push_back(std::move(limit));
    return rows;
}

}  // namespace tovlin::shell
