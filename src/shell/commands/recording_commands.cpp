// The recording folder commands of the settings page: choosing the recordings or the backup
// folder, the default folder again, opening the folder, and no backup folder.
#include "model/navigation.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "recording/recording_folder.h"
#include "settings/app_settings.h"
#include "shell/commands/page_commands.h"
#include "shell/builders/snapshot_assembly.h"

#include <QUrl>

namespace tovlin::shell::dispatch {

namespace {

// The settings page shows the row with the action enabled (the first row and the first
// action of those names count).
bool folderActionOffered(const model::TovlinModel& m, const char* rowKey, const char* actionKey) {
    // Checked first, so the whole view state is built only when the settings page is up.
    if (m.navigation().page() != view::Page::settings) return false;
    const view::ViewState state = viewState(m);
    if (!state.settings) return false;
    for (const auto& section : state.settings->sections) {
        for (const auto& row : section.rows) {
            if (row.key != rowKey) continue;
            if (!row.actions) return false;
            for (const auto& action : *row.actions)
                if (action.key == actionKey) return action.enabled;
            // The first row with the key decides: if it lacks the action, later sections are not
            // searched.
            return false;
        }
    }
    return false;
}

}  // namespace

Refusal handle(const commands::ChooseFolder& c, model::TovlinModel& m) {
    // Any role other than "backup" is checked against the recordFolder row, while the role itself
    // is passed on unchanged.
    const bool backup = c.role == QLatin1String("backup");
    if (!folderActionOffered(m, backup ? "recordBackup" : "recordFolder", "choose")) return notOffered(c);
    m.recordings().askFolder(c.role);
    return std::nullopt;
}

Refusal handle(const commands::RecordFolderDefault& c, model::TovlinModel& m) {
    if (!folderActionOffered(m, "recordFolder", "default")) return notOffered(c);
    m.recordings().setRecordFolder(QString());
    return std::nullopt;
}

Refusal handle(const commands::RecordFolderOpen& c, model::TovlinModel& m) {
    if (!folderActionOffered(m, "recordFolder", "open")) return notOffered(c);
    // The folder check is awaited, so opening runs as a task and the command is accepted at once;
    // what happens later in the task does not become a refusal. The folder is copied into the task
    // now, so a settings change during the wait does not alter which one is checked.
    TaskHandle::start(QStringLiteral("record-folder-open"), &m,
                      [&m, folder = m.settings().recordFolder()](TaskContext context) -> QCoro::Task<> {
                          // Must be made before the first suspension, while the model is known to
                          // exist.
                          const model::ModelGuard alive(&m);
                          // Without a way to open links the folder check would serve no purpose,
                          // so it is not started.
                          if (!m.functions.openLink) co_return;
                          auto checking = recording::folderStatus(folder, true);
                          const recording::FolderStatus status = co_await std::move(checking);
                          // The model may have gone or the task ended during the wait. `alive` has
                          // to be tested first, because the later test reads through m; openLink
                          // is tested again since it could have been cleared meanwhile.
                          if (!alive || !context.alive() || !m.functions.openLink) co_return;
                          // Opens the folder the check reports, which need not be the text held in
                          // the settings.
                          m.functions.openLink(QUrl::fromLocalFile(status.folder));
                      });
    return std::nullopt;
}

Refusal handle(const commands::RecordBackupOff& c, model::TovlinModel& m) {
    if (!folderActionOffered(m, "recordBackup", "off")) return notOffered(c);
    // Written straight to the settings, unlike the recordings folder, whose change goes through
    // the recordings model.
    m.settings().setRecordBackupFolder(QString());
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
