// The champion page and the champion browser: what the user chose (champion, role, tab, mode,
// opponent, partner, skin, browser filters and search), the data loaded for it (the page's
// detail, the build, matchup guide and table, synergies, augments, item changes, records and
// skins) and the build page's own loads. Its state is private: the shell reads it through the
// queries and changes it through the operations. Its observed values mark the model's hub.
//
// `follow` starts the loads the shown page needs when their keys change; each load stores its
// result with what it was loaded for, and nothing once its task is cancelled.
#pragma once

#include "client/client_records.h"
#include "client/lcu_client.h"
#include "foundation/observed.h"
#include "foundation/task.h"
#include "gamedata/champion_detail.h"
#include "gamedata/patch_changes.h"
#include "league/build.h"
#include "opgg/matchup.h"
#include "model/build_display.h"
#include "model/champion_page_reads.h"
#include "model/keyed_load.h"
#include "model/model_pages.h"
#include "model/model_services.h"
#include "opgg/meta_parsers.h"
#include "records/match_stats.h"
#include "records/rating_area.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::model {

namespace test {
struct ChampionPageSeam;
}

class ChampionPage final : public QObject {
    Q_OBJECT

public:
    struct KeyedCounters {
        QString key;
        std::vector<league::Counter> rows;
        bool operator==(const KeyedCounters&) const = default;
    };
    struct ChampionRecords {
        std::int64_t id = 0;
        std::vector<records::MatchStats::Champion> rows;
        bool operator==(const ChampionRecords&) const = default;
    };
    struct KeyedSynergies {
        QString key;
        std::optional<std::vector<league::Synergy>> value;
        bool operator==(const KeyedSynergies&) const = default;
    };
    struct AugmentRanks {
        std::int64_t id = 0;
        Lang lang = Lang::en;
        std::optional<std::vector<opgg::AramAugment>> value;
        bool operator==(const AugmentRanks&) const = default;
    };
    struct ItemChanges {
        QString patch;
        std::vector<gamedata::ItemChange> changes;
        bool operator==(const ItemChanges&) const = default;
    };
    struct BuildDetail {
        std::int64_t id = 0;
        Lang lang = Lang::en;
        std::optional<gamedata::ChampionDetail> detail;
        bool operator==(const BuildDetail&) const = default;
    };
    struct BuildKept {
        QString lane;
        std::optional<records::Rating::Area> focus;
        std::vector<records::MatchStats::Champion> matchups;
        bool operator==(const BuildKept&) const = default;
    };
    // The last build and matchup guide with the keys they were loaded for.
    struct KeyedBuild {
        QString key;
        std::optional<std::pair<league::Build, BuildDisplay>> value;
        bool operator==(const KeyedBuild&) const = default;
    };
    struct KeyedGuide {
        QString key;
        std::optional<std::pair<opgg::Matchup, std::optional<BuildDisplay>>> value;
        bool operator==(const KeyedGuide&) const = default;
    };
    using Skins = std::map<std::int64_t, client::LCUClient::InventorySkin>;
    // The page data's request: made for a key, done once its load returned.
    struct PageAsk {
        QString key;
        Clock::TimePoint at;
        bool done = false;
    };

    ChampionPage(Services services, ChampionPageReads& reads, QObject* parent = nullptr);
    ~ChampionPage() override;

    // ---- What the user chose ----
    [[nodiscard]] const std::optional<std::int64_t>& chosen() const { return m_chosen.get(); }
    [[nodiscard]] const ChampionBrowse& browse() const { return m_browse.get(); }
    [[nodiscard]] bool opened() const { return m_opened; }
    [[nodiscard]] int tab() const { return m_tab.get(); }
    [[nodiscard]] const std::optional<QString>& role() const { return m_role.get(); }
    [[nodiscard]] const std::optional<std::int64_t>& opponent() const { return m_opponent.get(); }
    [[nodiscard]] const MatchupTableSort& matchupSort() const { return m_matchupSort.get(); }
    [[nodiscard]] const std::optional<QString>& partner() const { return m_partner.get(); }
    [[nodiscard]] bool aram() const { return m_aram.get(); }
    [[nodiscard]] const std::optional<std::int64_t>& skinShown() const { return m_skinShown.get(); }
    [[nodiscard]] const std::optional<std::int64_t>& skin() const { return m_skin.get(); }
    [[nodiscard]] const QString& search() const { return m_search.get(); }

    // ---- What was loaded ----
    [[nodiscard]] const std::optional<ChampionPageData>& loaded() const { return m_loaded.get(); }
    [[nodiscard]] const std::optional<KeyedBuild>& built() const { return m_built.get(); }
    [[nodiscard]] const std::optional<KeyedGuide>& guide() const { return m_guide.get(); }
    [[nodiscard]] const std::optional<KeyedCounters>& guideTable() const { return m_guideTable.get(); }
    [[nodiscard]] const std::optional<KeyedSynergies>& partners() const { return m_partners.get(); }
    [[nodiscard]] const std::optional<AugmentRanks>& augmentRanks() const { return m_augmentRanks.get(); }
    // Outer none: not loaded; inner none: the load found nothing.
    [[nodiscard]] const std::optional<std::optional<ItemChanges>>& itemChanges() const { return m_itemChanges.get(); }
    [[nodiscard]] const std::optional<ChampionRecords>& records() const { return m_records.get(); }
    [[nodiscard]] const Skins& inventory() const { return m_inventory.get(); }
    [[nodiscard]] const std::optional<BuildDetail>& buildDetail() const { return m_buildDetail.get(); }
    [[nodiscard]] const std::optional<BuildKept>& buildKept() const { return m_buildKept.get(); }

    // ---- State queries (champion_page_state.cpp) ----
    // The explicit champion, else the pick's, else the first by name; none without data.
    [[nodiscard]] std::optional<std::int64_t> shownChampion() const;
    // The meta entry of the chosen role (else the browser's position), else the first one.
    [[nodiscard]] std::optional<std::pair<QString, opgg::MetaChampion>> championLaneEntry(std::int64_t championId) const;
    // The loaded page's detail when it belongs to the shown champion and the settings' language.
    [[nodiscard]] std::optional<gamedata::ChampionDetail> shownChampionDetail() const;
    // "<id>@<lane or aram>@<lang>" while the page shows a build or matchups tab.
    [[nodiscard]] std::optional<QString> championBuildKey() const;
    [[nodiscard]] std::optional<std::pair<league::Build, BuildDisplay>> championPageBuild() const;
    [[nodiscard]] std::vector<league::Counter> currentGuideTableRows() const;
    // The matchup table's rows on the matchups tab with the build loaded; none otherwise.
    [[nodiscard]] std::optional<std::vector<league::Counter>> championMatchupRows() const;
    [[nodiscard]] std::optional<QUrl> championPatchNotesURL(bool items) const;
    // "aram" in ARAM, else the lane of the champion's lane entry; none without one.
    [[nodiscard]] std::optional<QString> championBuildLane(std::int64_t championId) const;
    // The build key, "@" and the chosen opponent's id; none without either.
    [[nodiscard]] std::optional<QString> championGuideKey() const;
    // "<id>@<lane>@<partner lane>@<lang>" on the ranked synergies tab with the page loaded.
    [[nodiscard]] std::optional<QString> championPartnersKey() const;
    // The chosen partner when the lane offers it, else the lane's first partner.
    [[nodiscard]] QString championPartnerLane(const QString& lane) const;
    // The matchups tab's opponent row: the chosen one, else the one with the most games.
    [[nodiscard]] std::optional<league::Counter> chosenMatchup() const;
    // The pick's lane in champion select ("all" becomes the loaded build's lane).
    [[nodiscard]] std::optional<QString> championSelectPosition() const;

    // ---- Operations (champion_page_choices.cpp) ----
    // A champion, and with `lane` its role shown as the page rather than the table.
    void chooseChampion(std::int64_t championId, const std::optional<QString>& lane = std::nullopt);
    void chooseRole(const QString& lane);
    void chooseTab(int tab);
    // Ranked or ARAM; a tab the new mode lacks becomes the build tab.
    void chooseAram(bool aram);
    void chooseOpponent(std::int64_t championId);
    // The column again turns the order; a new column sorts it descending.
    void sortMatchups(MatchupTableSort::Column column);
    void choosePartner(const QString& lane);
    void chooseSkin(std::int64_t index);
    // The skin chosen so far, else `favourite`, stays the page's skin.
    void keepSkin(std::int64_t favourite);
    void backFromSkin();
    // The first opening shows the table on `recentLane` (when no lane is browsed yet).
    void openFirstTime(const QString& recentLane);
    // Browser filters.
    void browseLane(const std::optional<QString>& lane);
    void browseRole(const QString& role, bool on);
    void browseGrouping(std::optional<ChampionBrowse::Grouping> grouping);
    void browseTable(bool on);
    void browseGrid();
    void browseMine(bool on);
    void browseSort(ChampionBrowse::Sort sort);
    void browseRare();
    void clearBrowse();
    void setSearch(const QString& text);
    // The stored loads (the build page's kept games and the champion records) are gone.
    void forgetStored();
    // Clears the failed build, guide, synergy, augment and item-change loads so they are asked again.
    void forgetFailedChampionLoads();

    // ---- Following the shown page (champion_page_follow.cpp) ----
    // After each snapshot: `shown` is whether the champions page shows.
    void follow(bool shown);
    // The build page: the build pick's champion while its build shows, the lane while its
    // header shows.
    void followBuild(std::optional<std::int64_t> buildPick, std::optional<QString> headerLane);
    // The ask's load returned without the page it asked for (none, another one, or no detail).
    [[nodiscard]] bool askNeedsRetry(const PageAsk& ask) const;
    // The time until the page ask is made again, when it is due for that.
    [[nodiscard]] std::optional<Clock::Duration> retryDue() const;
    // The shown champion's page, asked in the settings' language, came back without its data.
    [[nodiscard]] bool pageFailed() const;
    // Asks the failed page again now.
    void retryPage();

    [[nodiscard]] const KeyedLoad<QString>& buildDetailLoad() const { return m_buildDetailLoad; }
    [[nodiscard]] const KeyedLoad<QString>& buildKeptLoad() const { return m_buildKeptLoad; }
    [[nodiscard]] const KeyedLoad<QString>& builtLoad() const { return m_builtLoad; }
    [[nodiscard]] const KeyedLoad<QString>& guideLoad() const { return m_guideLoad; }
    [[nodiscard]] const KeyedLoad<QString>& partnersLoad() const { return m_partnersLoad; }
    [[nodiscard]] const KeyedLoad<QString>& augmentsLoad() const { return m_augmentsLoad; }
    [[nodiscard]] const KeyedLoad<std::int64_t>& recordsLoad() const { return m_recordsLoad; }
    [[nodiscard]] const KeyedLoad<std::int64_t>& skinsLoad() const { return m_skinsLoad; }
    [[nodiscard]] const std::shared_ptr<PageAsk>& pageAsk() const { return m_ask; }
    [[nodiscard]] const TaskHandle& pageTask() const { return m_pageTask; }

    // ---- Tab loaders (champion_page_loaders.cpp); they store nothing ----
    QCoro::Task<std::optional<std::pair<league::Build, BuildDisplay>>> loadChampionBuild(std::int64_t championId,
                                                                                      QString position);
    QCoro::Task<std::optional<std::pair<opgg::Matchup, std::optional<BuildDisplay>>>> loadMatchupGuide(
        std::int64_t championId, league::Counter opponent, league::Build pageBuild);
    QCoro::Task<std::optional<std::vector<league::Synergy>>> loadSynergies(std::int64_t championId, QString position,
                                                                          QString partner);
    // The player's record against the lane opponents met with the champion; empty without a store.
    QCoro::Task<std::vector<records::MatchStats::Champion>> championRatingProgress(std::int64_t championId);
    // (patch label, changes since the previous version); none without a previous detail.
    QCoro::Task<std::optional<std::pair<QString, std::vector<gamedata::PatchChange>>>> loadChampionDetail(
        gamedata::ChampionDetail detail);
    QCoro::Task<std::optional<Skins>> loadSkinInventory(std::int64_t championId);
    QCoro::Task<std::optional<std::vector<opgg::AramAugment>>> loadAramAugments(std::int64_t championId);

    // ---- Data loads (champion_page_loads.cpp) ----
    QCoro::Task<> loadChampionPage(std::int64_t championId, TaskContext context = {});
    QCoro::Task<> loadBuildDetail(std::int64_t championId, TaskContext context = {});
    QCoro::Task<> loadBuildKept(QString lane, TaskContext context = {});
    QCoro::Task<> loadChampionPageBuild(QString key, std::int64_t championId, QString lane, TaskContext context = {});
    // The patch's item changes (while not loaded) and, with `augments`, the ARAM augments, together.
    QCoro::Task<> loadChampionAugments(std::int64_t championId, bool augments, TaskContext context = {});
    // The item changes of the patch while none are loaded; none when loaded or when the load fails.
    QCoro::Task<std::optional<ItemChanges>> itemChangesIfMissing();
    QCoro::Task<> loadChampionRecords(std::int64_t championId, TaskContext context = {});
    // The client's skins of the champion; empty without a client.
    QCoro::Task<> loadChampionInventory(std::int64_t championId, TaskContext context = {});

private:
    friend struct test::ChampionPageSeam;

    // The loaded page is the champion's, in the settings' language, with a detail.
    [[nodiscard]] bool pageLoaded(std::int64_t championId) const;
    [[nodiscard]] std::optional<std::int64_t> championOnTab(bool shown, int tab) const;
    void followPage(bool shown);
    void followTabs(bool shown);
    void installObservers();

    Services m_services;
    ChampionPageReads& m_reads;

    Observed<std::optional<std::int64_t>> m_chosen{&m_services.hub};
    Observed<ChampionBrowse> m_browse{&m_services.hub};
    bool m_opened = false;
    Observed<int> m_tab{&m_services.hub};
    Observed<std::optional<QString>> m_role{&m_services.hub};
    Observed<std::optional<std::int64_t>> m_opponent{&m_services.hub};
    Observed<MatchupTableSort> m_matchupSort{&m_services.hub};
    Observed<std::optional<KeyedCounters>> m_guideTable{&m_services.hub};
    Observed<std::optional<ChampionRecords>> m_records{&m_services.hub};
    Observed<std::optional<QString>> m_partner{&m_services.hub};
    Observed<std::optional<KeyedSynergies>> m_partners{&m_services.hub};
    Observed<std::optional<AugmentRanks>> m_augmentRanks{&m_services.hub};
    Observed<std::optional<std::optional<ItemChanges>>> m_itemChanges{&m_services.hub};
    Observed<bool> m_aram{&m_services.hub};
    Observed<std::optional<std::int64_t>> m_skinShown{&m_services.hub};
    Observed<std::optional<std::int64_t>> m_skin{&m_services.hub};
    Observed<Skins> m_inventory{&m_services.hub};
    Observed<QString> m_search{&m_services.hub};
    Observed<std::optional<ChampionPageData>> m_loaded{&m_services.hub};
    Observed<std::optional<BuildDetail>> m_buildDetail{&m_services.hub};
    Observed<std::optional<BuildKept>> m_buildKept{&m_services.hub};
    Observed<std::optional<KeyedBuild>> m_built{&m_services.hub};
    Observed<std::optional<KeyedGuide>> m_guide{&m_services.hub};
    std::vector<Connection> m_observers;

    KeyedLoad<QString> m_buildDetailLoad;
    KeyedLoad<QString> m_buildKeptLoad;
    KeyedLoad<QString> m_builtLoad;
    KeyedLoad<QString> m_guideLoad;
    KeyedLoad<QString> m_partnersLoad;
    KeyedLoad<QString> m_augmentsLoad;
    KeyedLoad<std::int64_t> m_recordsLoad;
    KeyedLoad<std::int64_t> m_skinsLoad;
    std::shared_ptr<PageAsk> m_ask;  // shared with the load that sets it done
    Observed<std::optional<QString>> m_failedAsk{&m_services.hub};  // the key of the ask that failed
    TaskHandle m_pageTask;
};

}  // namespace tovlin::model
