// Recording notices: the size limit, the unusable folder, screen-capture access.
#include "model/recordings.h"

#include "foundation/l10n.h"
#include "foundation/off_main.h"
#include "model/model_functions.h"
#include "model/phase_groups.h"
#include "model/record_limit.h"
#include "recording/recording_folder.h"
#include "settings/app_settings.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>

namespace tovlin::model {

// Counts a notice on the step from below the limit to reaching it. The flag lives in the settings:
// the first measure at or over the limit raises the count, further ones do not, and a measure
// below clears the flag so that the next crossing counts again.
void Recordings::checkRecordLimit() {
    if (!m_reads.shellNotices() || !m_bytes->has_value()) return;
    settings::AppSettings& s = m_services.settings;
    const std::optional<std::int64_t> limit = recordLimitBytes(s.recordLimitGB());
    // Without a limit nothing is ever reached; a size equal to the limit counts as reached.
    const bool reached = limit && **m_bytes >= *limit;
    const bool before = s.recordLimitNotified();
    s.setRecordLimitNotified(reached);  // stored on every call
    if (!before && reached) m_fullNotices.set(*m_fullNotices + 1);
}

void Recordings::checkRecordFolder() {
    const settings::AppSettings& s = m_services.settings;
    if (!m_reads.shellNotices() || m_reads.preview() || !s.recordGames() || s.recordFolder().isEmpty()) return;
    TaskHandle::start(QStringLiteral("record-folder"), this, [this](TaskContext context) -> QCoro::Task<> {
        const QPointer<Recordings> alive(this);
        // pitfall: co_await temporary
        auto check = [folder = m_services.settings.recordFolder()] { return recording::usableFolder(folder); };
        const recording::UsableFolder usable = co_await offMain(std::move(check));
        // The object is tested first, because the lines below read its members.
        if (!alive || !context.alive()) co_return;
        // The settings and the phase may have changed while the folder was checked, so they are
        // read again; the notice counts only during champion select.
        if (usable.fellBack && m_reads.shellNotices() && m_services.settings.recordGames() &&
            m_reads.phase() == phases::champSelect)
            m_folderNotices.set(*m_folderNotices + 1);
    });
}

void Recordings::refreshRecordingAccess() {
    const ModelFunctions& functions = m_reads.functions();
    // A preview records nothing; only the screen's mode is read, for the size labels.
    if (m_reads.preview()) {
        if (functions.screenCapture && functions.screenCapture->display) {
            if (const auto size = functions.screenCapture->display()) m_display.set(Display{size->first, size->second});
        }
        return;
    }
    // Without the native parts the values from before stay.
    if (!m_reads.nativeParts()) return;
    // Stays empty when there is nothing to ask, which means unknown rather than refused.
    std::optional<bool> permitted;
    std::optional<Display> display;
    bool mediaMissing = false;
    if (functions.screenCapture) {
        if (functions.screenCapture->permitted) permitted = functions.screenCapture->permitted();
        // The media module is asked about only after a clear refusal, as it serves to explain one.
        if (permitted == false && functions.screenCapture->mediaMissing)
            mediaMissing = functions.screenCapture->mediaMissing();
        if (functions.screenCapture->display) {
            if (const auto size = functions.screenCapture->display()) display = Display{size->first, size->second};
        }
    }
    // All three are set before this returns, so RecorderFeed's callback can read the permission in
    // its next statement.
    m_permitted.set(permitted);
    m_mediaMissing.set(mediaMissing);
    m_display.set(display);
}

std::optional<QString> Recordings::recordingBlockedText() const {
    // An unknown permission also differs from false, so text appears only for a clear refusal.
    if (!m_services.settings.recordGames() || *m_permitted != false) return std::nullopt;
    return L10n::text(m_mediaMissing.get() ? L10n::Key::recNoMediaShort : L10n::Key::recNoPermissionShort,
                      m_services.settings.lang());
}

QCoro::Task<> Recordings::measureRecordings() {
    const QPointer<Recordings> alive(this);
    if (m_reads.preview()) co_return;
    // pitfall: co_await temporary
    auto measure = [folder = m_services.settings.recordFolder()] { return recording::recordingsSize(folder); };
    const std::int64_t bytes = co_await offMain(std::move(measure));
    if (!alive) co_return;
    // Stored first, since checkRecordLimit() reads the size from here.
    m_bytes.set(bytes);
    checkRecordLimit();
}

// The same comparison as in checkRecordLimit(), without touching the flag or the count. False
// before the first measure.
bool Recordings::recordingsOverLimit() const {
    const std::optional<std::int64_t> bytes = m_bytes.get();
    if (!bytes) return false;
    const std::optional<std::int64_t> limit = recordLimitBytes(m_services.settings.recordLimitGB());
    return limit && *bytes >= *limit;
}

QString Recordings::recordLimitText() const {
    const Lang lang = m_services.settings.lang();
    // Tenths of a gigabyte rounded in whole numbers, so 23.45 GB reads 23.5 as written.
    const std::int64_t bytes = std::max<std::int64_t>(m_bytes.get().value_or(0), 0);
    // 1,949,999,999 bytes give 19 with a remainder of 49,999,999, just under half a tenth, so the
    // text says 1.9.
    const std::int64_t tenths = bytes / 100'000'000 + (bytes % 100'000'000 >= 50'000'000 ? 1 : 0);
    // Sets the decimal sign: 235 tenths read 23,5 in Hungarian and 23.5 in any other language.
    const QLocale locale(lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US"));
    const QString size = locale.toString(static_cast<double>(tenths) / 10.0, 'f', 1);
    return L10n::text(L10n::Key::recFull, lang, {size, m_services.settings.recordLimitGB()});
}

}  // namespace tovlin::model
