// Recording notices: the size limit, the unusable folder, screen-capture access.
#include "model/tovlin_model.h"

#include "foundation/l10n.h"
#include "foundation/off_main.h"
#include "model/phase_groups.h"
#include "model/record_limit.h"
#include "recording/recording_folder.h"
#include "settings/app_settings.h"

namespace tovlin::model {

// Keeps the shell informed about recording limits, folder and screen access. Notices are counters
// that go up by one each time, so a repeated notice is still a change. The size notice fires only
// on crossing the limit: with a limit of 100 bytes, going from 90 to 100 raises it, 110 stays
// quiet, and falling to 80 arms it again through the stored flag.
void TovlinModel::checkRecordLimit() {
    if (!shellNotices || !recordingsBytes->has_value()) return;
    const std::optional<std::int64_t> limit = recordLimitBytes(m_settings.recordLimitGB());
    const bool reached = limit && **recordingsBytes >= *limit;
    const bool before = m_settings.recordLimitNotified();
    m_settings.setRecordLimitNotified(reached);  // stored on every call
    if (!before && reached) fullNotices.set(*fullNotices + 1);
}

void TovlinModel::checkRecordFolder() {
    if (!shellNotices || preview || !m_settings.recordGames() || m_settings.recordFolder().isEmpty()) return;
    TaskHandle::start(QStringLiteral("record-folder"), this, [this](TaskContext context) -> QCoro::Task<> {
        const ModelGuard alive(this);
        // pitfall: co_await temporary
        auto check = [folder = m_settings.recordFolder()] { return recording::usableFolder(folder); };
        const recording::UsableFolder usable = co_await offMain(std::move(check));
        if (!alive || !context.alive()) co_return;
        // Settings and phase may have changed while the folder was tested off the main thread, so
        // they are looked at again here, and the notice appears only during champion select.
        if (usable.fellBack && shellNotices && m_settings.recordGames() && *phase == phases::champSelect)
            folderNotices.set(*folderNotices + 1);
    });
}

void TovlinModel::refreshRecordingAccess() {
    if (!*nativeParts || preview) return;
    std::optional<bool> permitted;
    std::optional<Display> display;
    if (functions.screenCapture) {
        if (functions.screenCapture->permitted) permitted = functions.screenCapture->permitted();
        if (functions.screenCapture->display) {
            if (const auto size = functions.screenCapture->display()) display = Display{size->first, size->second};
        }
    }
    // Both values are set even when empty, which clears an earlier answer if the shell no longer
    // gives one.
    recordPermitted.set(permitted);
    recordDisplay.set(display);
}

std::optional<QString> TovlinModel::recordingBlockedText() const {
    // An unknown permission is an empty optional, which differs from false, so the text appears
    // only after a definite refusal.
    if (!m_settings.recordGames() || *recordPermitted != false) return std::nullopt;
    return L10n::text(L10n::Key::recNoPermissionShort, m_settings.lang());
}

}  // namespace tovlin::model
