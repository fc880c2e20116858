// What was not kept is said on the settings page: games the store did not take in the data row,
// a game not recorded in the recording rows, a setting the disk did not take in the general
// rows, in both languages.
#include "model/stored_games_seam.h"
#include "shell/builders/recording_settings.h"
#include "shell/builders/settings_page.h"
#include "shell/builders/unkept_notices.h"

#include "foundation/l10n.h"
#include "model/model_rig.h"
#include "settings/app_settings.h"
#include "settings/defaults_store.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "model/recordings.h"
#include "model/stored_games.h"
#include "shell_test_model.h"

#include <QFile>

#include <gtest/gtest.h>


namespace tovlin::shell {
namespace {

using L10n::Key;

// Gives the hint of the recording trouble row, or nothing when the settings have no such row. The
// rows are built anew at each call, so the answer follows the trouble set just before.
std::optional<std::string> recordingNotice(const model::TovlinModel& model) {
    for (const auto& row : recordingSettingsRows(model))
        if (row.key == "recordTrouble") return row.hint;
    return std::nullopt;
}

TEST(UnkeptNotices, GamesNotStoredAndGamesNotRecordedAreSaidWhileTheyHold) {
    test::ShellModel m(true);
    model::TovlinModel& model = m.model();
    model.settings().setRecordGames(true);
    // The starting state has none of the notices; without this the later checks could pass on a
    // notice that was there from the beginning.
    EXPECT_FALSE(unstoredGamesText(model));
    EXPECT_FALSE(settingsPage(model).erase->failed);
    EXPECT_FALSE(recordingNotice(model));

    for (const Lang lang : {Lang::en, Lang::hu}) {
        model.settings().setLang(lang);
        // Two games are waiting, and the text gives their number, "2", not their ids 3 and 4.
        model::test::StoredGamesSeam::unsaved(model.storedGames()).mutate([](model::UnsavedWrites& u) { u.games = {3, 4}; });
        model.recordings().setRecordingTrouble(recording::RecordingTrouble::lowSpace);
        const std::string games = L10n::text(Key::gamesNotStored, lang, {QStringLiteral("2")}).toStdString();
        const std::string skipped = L10n::text(Key::recSkippedLowSpace, lang).toStdString();
        const auto page = settingsPage(model);
        ASSERT_TRUE(page.erase);
        EXPECT_EQ(page.erase->failed, games);
        // The two notices are set together but read in different places, the erase row and the
        // recording rows, so neither hides the other.
        EXPECT_EQ(recordingNotice(model), skipped);

        for (const auto& [trouble, key] : {std::pair{recording::RecordingTrouble::stoppedLowSpace, Key::recStoppedLowSpace},
                                           std::pair{recording::RecordingTrouble::folderUnwritable, Key::recFolderUnwritable}}) {
            // A new trouble replaces the one before it; the row then speaks only of the latest.
            model.recordings().setRecordingTrouble(trouble);
            EXPECT_EQ(recordingNotice(model), L10n::text(key, lang).toStdString());
        }

        // Stored at last, recording again: the notices go.
        model::test::StoredGamesSeam::unsaved(model.storedGames()).mutate([](model::UnsavedWrites& u) { u.games.clear(); });
        // Both causes are cleared inside the loop, so the Hungarian round starts as clean as the
        // English one did.
        model.recordings().setRecordingTrouble(std::nullopt);
        EXPECT_FALSE(settingsPage(model).erase->failed);
        EXPECT_FALSE(recordingNotice(model));
    }
}

// A change the settings file did not take leads the general rows until a write of it is kept.
TEST(UnkeptNotices, ASettingNotSavedIsSaidUntilItIsKept) {
    tovlin::test::TempDir dir;
    // A plain file takes the name of the folder that the settings path "blocked/settings" goes
    // through. The folder cannot be made while it is there, so every write of the settings fails.
    const QString blocked = dir.write(QStringLiteral("blocked"), "a file where the folder should be");
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    // The settings are put in place before rig.model() is asked for the model, so that the test
    // works on the store with the blocked path.
    rig.settings = std::make_unique<settings::AppSettings>(
        settings::DefaultsStore::open(QStringLiteral("d"), dir.file(QStringLiteral("blocked/settings"))), QStringLiteral("d"),
        std::nullopt);
    model::TovlinModel& model = rig.model();
    // Looks through every section of a freshly built page and returns a copy of the row, since the
    // page ends with the call. An empty result means that no section holds the notice.
    const auto notice = [&]() -> std::optional<view::SettingsPage::Row> {
        const auto page = settingsPage(model);
        for (const auto& section : page.sections)
            for (const auto& row : section.rows)
                if (row.key == "settingsNotKept") return row;
        return std::nullopt;
    };
    // Opening the store on a blocked path raises nothing yet; a change has to fail first.
    EXPECT_FALSE(notice());
    const tovlin::test::LogCapture log;
    for (const Lang lang : {Lang::en, Lang::hu}) {
        model.settings().setLang(lang);  // itself not kept either
        const auto row = notice();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->hint, L10n::text(Key::settingsNotKept, lang).toStdString());
        // The row is marked as an alert and has no title, so the hint carries the whole message.
        EXPECT_TRUE(row->alert);
        EXPECT_TRUE(row->title.empty());
        // It has to be the very first row of the first section, not just present somewhere on the
        // page.
        EXPECT_EQ(settingsPage(model).sections.front().rows.front().key, "settingsNotKept");
    }
    // With the file gone the folder can be made. The removal is asserted, as otherwise the last
    // check would fail for a reason that has nothing to do with the notice.
    ASSERT_TRUE(QFile::remove(blocked));
    // The loop ended in Hungarian, so this is a real change and brings a new write, which now
    // succeeds and clears the notice.
    model.settings().setLang(Lang::en);
    EXPECT_FALSE(notice()) << "kept at last";
}

}  // namespace
}  // namespace tovlin::shell
