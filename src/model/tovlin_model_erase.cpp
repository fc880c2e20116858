// The map picture, the store size and erase-all.
#include "model/tovlin_model.h"

#include "model/champ_select.h"
#include "model/coach.h"
#include "model/player_lookup.h"

#include "foundation/l10n.h"
#include "foundation/log.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

std::optional<QUrl> TovlinModel::mapImageURL() const {
    const QString& version = gameData().version;
    if (version.isEmpty()) return std::nullopt;
    return m_dataDragon.url(QStringLiteral("cdn/") + version + QStringLiteral("/img/map/map11.png"));
}

std::optional<std::pair<std::int64_t, std::int64_t>> TovlinModel::storeFileBytes() const {
    if (!m_matchStore) return std::nullopt;
    return m_matchStore->fileBytes();
}

bool TovlinModel::eraseAll() {
    // The store first: a failed erase changes nothing. A store whose file does not open keeps
    // that file, and the erase counts as failed. Without a store no file is touched.
    bool erased = true;
    if (m_matchStore && m_matchStore->hasDatabase()) {
        if (!m_matchStore->eraseAll()) return false;
    } else if (m_matchStore) {
        erased = false;
    }
    ++erasures;
    m_champSelect->forgetOngoingWrite();  // a queued write of the picks is dropped

    storedMatches.set({});
    storedAccount.set(std::nullopt);
    unsaved.set({});
    gameEnd.set(std::nullopt);
    m_playerLookup->forgetErased();
    m_coach->forgetStored();
    historyNext.clear();

    Match& m = currentMatch();
    m.metTask.cancel();
    m.metAsked.clear();
    for (auto& [riotId, known] : m.known) known.met.reset();
    m.updatePlayerCards();

    // The OP.GG answers are about the player and the players looked up or met; a mode without a
    // store keeps nothing of the player's, and leaves the shared cache alone.
    if (m_matchStore) m_opgg.cache().eraseAll();

    settings::AppSettings& s = m_settings;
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
