// The static data of the model: the Data Dragon game data of the chosen language with its load
// and retries, the client's own champion data, the rune statistic texts, OP.GG's lane tables
// with their refresh, and the champion lookups and art addresses over them. Its state is
// private: the shell reads it through the queries and changes it only through the loads. Its
// observed values mark the model's hub.
#pragma once

#include "client/team_signals.h"
#include "foundation/clock.h"
#include "foundation/observed.h"
#include "foundation/shared_task.h"
#include "foundation/task.h"
#include "gamedata/game_data.h"
#include "model/champion_index.h"
#include "model/champion_row.h"
#include "model/meta_by_champion.h"
#include "model/model_services.h"
#include "model/static_data_reads.h"
#include "opgg/meta_parsers.h"
#include "records/match_detail.h"
#include "records/match_summaries.h"
#include "records/rune_outcomes.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tovlin::model {

namespace test {
struct StaticDataSeam;
}

class StaticData final : public QObject {
    Q_OBJECT

public:
    StaticData(Services services, StaticDataReads& reads, QObject* parent = nullptr);
    ~StaticData() override;

    // ---- The game data and its load (static_data.cpp) ----
    // The data last installed (never null): empty before the first load.
    [[nodiscard]] const gamedata::GameData& gameData() const { return *m_game.get(); }
    [[nodiscard]] const std::shared_ptr<const gamedata::GameData>& game() const { return m_game.get(); }
    // Starts the chosen language's load when one is due and waits for it while none of that
    // language's data is there; a refresh of loaded data runs in the background.
    QCoro::Task<> loadGameData();
    // The last load failed and no game data is there; the load is tried again once its pause
    // is over.
    [[nodiscard]] bool gameDataFailed() const { return m_gameFailed.get(); }
    // The statistics mode of the client's gameflow session; throws LoadError (noClient).
    QCoro::Task<std::optional<QString>> sessionGameMode();

    // ---- OP.GG's lane tables (static_data.cpp) ----
    [[nodiscard]] const opgg::LaneTables& lanes() const { return m_lanes.get(); }
    // Asks OP.GG for the tables again; a failed ask keeps the tables there were.
    QCoro::Task<> refreshLanes();

    // ---- The client's champion data (static_data_client_champions.cpp) ----
    // The known data of `ids`, each read once per patch; a null body or a 404 is not asked
    // again until the patch changes, any other failure is asked again on a later call.
    QCoro::Task<std::map<std::int64_t, client::ClientChampion>> loadClientChampion(std::vector<std::int64_t> ids);

    // ---- Rune texts (static_data_rune_text.cpp) ----
    // The rune statistic texts of the data's version and locale, for `detail`'s runes.
    QCoro::Task<records::RuneOutcomes::Descriptions> runeTexts(records::MatchDetail detail);

    // ---- Champion lookups (static_data_champion_lookups.cpp) ----
    // The champion's name in the data's locale; "#<id>" when unknown.
    [[nodiscard]] QString championName(std::int64_t championId) const;
    // The champion of an English name, compared by canonical equivalence (as the game data's
    // own lookup does; the lowest id of that name), through the index of the installed data.
    [[nodiscard]] std::optional<int> championIdOfEnglishName(const QString& name) const;
    [[nodiscard]] std::vector<QString> championTags(std::int64_t championId) const;
    [[nodiscard]] std::vector<int> championIdsMatching(const QString& search) const;
    // Every champion's class tags, made once per installed data.
    [[nodiscard]] std::shared_ptr<const ChampionBrowse::ClassTags> championClassTags() const;
    // `lane` none: every lane.
    [[nodiscard]] MetaByChampion metaByChampion(const std::optional<QString>& lane) const;
    [[nodiscard]] std::vector<std::pair<QString, opgg::MetaChampion>> championMetaLanes(std::int64_t championId) const;
    [[nodiscard]] std::vector<std::pair<ChampionRow, opgg::MetaChampion>> laneMetaRows(const QString& lane) const;
    // Lane-meta champions like the player's good ones in the lane; none without a good one.
    [[nodiscard]] std::optional<std::vector<records::MatchStats::Fit>> championFits(const QString& lane) const;
    [[nodiscard]] std::optional<std::int64_t> metaCount(const QString& lane) const;
    [[nodiscard]] std::optional<std::int64_t> favouriteSkin(std::int64_t championId) const;

    // ---- Art and class data (static_data_art.cpp) ----
    [[nodiscard]] QUrl loadingArtURL(const QString& championKey, int skin) const;
    [[nodiscard]] QUrl splashURL(const QString& championKey, int skin) const;
    [[nodiscard]] std::optional<QUrl> chromaImageURL(std::int64_t championId, std::int64_t chromaId) const;
    // None before the first load.
    [[nodiscard]] std::optional<QUrl> mapImageURL() const;
    [[nodiscard]] std::optional<gamedata::ChampionInfo> championInfo(std::int64_t championId) const;

private:
    friend struct test::StaticDataSeam;

    // The index of the installed data, made once per install.
    [[nodiscard]] const ChampionIndex& championIndex() const;
    // The champion of an English name as OP.GG writes it (exact text).
    [[nodiscard]] std::optional<int> championIdByEnglish(const QString& name) const;
    // The body of the "game-data" task for `locale`.
    QCoro::Task<> runGameDataLoad(QString locale);

    Services m_services;
    StaticDataReads& m_reads;

    Observed<std::shared_ptr<const gamedata::GameData>> m_game{&m_services.hub};
    std::optional<Clock::TimePoint> m_gameTried;  // start of the last load; none before the first
    struct GameLoad {
        QString locale;
        TaskHandle task;
    };
    std::optional<GameLoad> m_gameLoad;
    Observed<bool> m_gameFailed{&m_services.hub, false};
    TaskSlot m_gameRetry;  // the next try after a failed load that left no data
    Observed<opgg::LaneTables> m_lanes{&m_services.hub};
    std::optional<Clock::TimePoint> m_lanesFailedAt;  // the last failed lane-meta read
    mutable std::optional<ChampionIndex> m_index;

    std::map<std::int64_t, client::ClientChampion> m_clientChampions;
    QString m_clientChampionsPatch;
    std::set<std::int64_t> m_clientChampionsMissed;

    std::map<QString, SharedTask<records::RuneOutcomes::Descriptions>> m_runeText;
    std::set<QString> m_runeTextRenewed;
    // When an empty load was seen, to try again after a while.
    std::map<QString, Clock::TimePoint> m_runeTextEmpty;
};

}  // namespace tovlin::model
