// The store size and erase-all.
#include "model/stored_games.h"
#include "model/tovlin_model.h"

#include "foundation/log.h"
#include "opgg/opgg_client.h"
#include "settings/app_settings.h"

namespace tovlin::model {

std::optional<std::pair<std::int64_t, std::int64_t>> StoredGames::storeFileBytes() const {
    if (!m_services.store) return std::nullopt;
    return m_services.store->fileBytes();
}

std::optional<StoredGames::StoredSize> StoredGames::storeSize() const {
    const auto bytes = storeFileBytes();
    if (!bytes) return std::nullopt;
    return StoredSize{bytes->first, bytes->second};
}

void StoredGames::showStoreSize() {
    m_size.set(storeSize());
    m_eraseFailed.set(false);
}

void StoredGames::eraseFromSettings() {
    m_eraseFailed.set(!eraseAll());
    m_size.set(storeSize());
}

bool StoredGames::eraseAll() {
    // The store first: a failed erase changes nothing. A store whose file does not open keeps
    // that file, and the erase counts as failed. Without a store no file is touched.
    const std::optional<records::MatchStore>& store = m_services.store;
    bool erased = true;
    if (store && store->hasDatabase()) {
        if (!store->eraseAll()) return false;
    } else if (store) {
        erased = false;
    }
    m_writer.dropQueued();
    m_storedIds.clear();
    m_unstored.clear();
    m_unstoredAccount.reset();
    m_unstoredQueued = false;

    m_games.set({});
    m_account.set(std::nullopt);
    m_unsaved.set({});
    m_historyNext.clear();
    m_reads.forgetErased();

    // The OP.GG answers are about the player and the players looked up or met; a mode without a
    // store keeps nothing of the player's, and leaves the shared cache alone.
    if (store) m_services.opgg.cache().eraseAll();

    settings::AppSettings& s = m_services.settings;
    const bool recordGames = s.recordGames();
    const QString recordFolder = s.recordFolder();
    const bool recordFellBack = s.recordFellBack();
    const double recordScale = s.recordScale();
    const QString recordBackupFolder = s.recordBackupFolder();
    const int recordLimitGB = s.recordLimitGB();
    const bool recordLimitNotified = s.recordLimitNotified();
    s.clear();
    s.setRecordGames(recordGames);
    s.setRecordFolder(recordFolder);
    s.setRecordFellBack(recordFellBack);
    s.setRecordScale(recordScale);
    s.setRecordBackupFolder(recordBackupFolder);
    s.setRecordLimitGB(recordLimitGB);
    s.setRecordLimitNotified(recordLimitNotified);

    clearLog();
    if (erased)
        log(QStringLiteral("all data deleted (the player's click)"));
    else
        log(QStringLiteral("settings deleted; the match store does not open (the player's click)"));
    return erased;
}

}  // namespace tovlin::model
