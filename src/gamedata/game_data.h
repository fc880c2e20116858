// The static game data of one version and locale, and its lookups that never fail.
#pragma once

#include "foundation/lang.h"
#include "gamedata/champion_stats.h"
#include "gamedata/item_stats.h"
#include "gamedata/data_dragon.h"
#include "gamedata/described.h"
#include "gamedata/missed_files.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tovlin::gamedata {

struct ChampionDetail;
struct ItemChange;

struct ChampionInfo {
    QStringList tags;  // class tags in file order; the first is the main class
    int attack = 0;
    int defense = 0;
    int magic = 0;
    friend bool operator==(const ChampionInfo&, const ChampionInfo&) = default;
};

// Style id to its rows, each row its rune ids in order; row 0 holds the keystones.
using RuneTrees = std::map<int, std::vector<std::vector<int>>>;

// Which of a champion's names a lookup by name compares.
enum class ChampionName { alias, english, display };
// How a name is compared with a champion's.
enum class NameMatch {
    exact,        // the same text
    canonical,    // canonically equal texts (typed names may be composed differently)
    anyCase,      // letter case ignored
    lettersOnly,  // only the letters, case ignored (blanks, apostrophes, dots and the like skipped)
};
struct NameRule {
    ChampionName name;
    NameMatch match;
};

struct GameData {
    struct Champion {
        QString alias;    // Data Dragon id, used in file and image names
        QString name;     // in the data's locale
        QString english;  // in English
        ChampionInfo info;
        ChampionStats stats;
        friend bool operator==(const Champion&, const Champion&) = default;
    };

    QString version;  // empty while nothing has been loaded
    QString locale = QStringLiteral("en_US");
    bool online = false;
    std::optional<QString> previous;
    // Without their icons where itemIconsById: item() gives each its icon.
    std::unordered_map<int, Described> items;
    // The items' icons are "cdn/<version>/img/item/<id>.png" under the Data Dragon root, made
    // when asked instead of kept with every item.
    bool itemIconsById = false;
    std::unordered_map<int, std::vector<int>> itemParts;
    std::unordered_map<int, int> itemPrices;
    std::unordered_map<int, int> itemBases;
    std::unordered_set<int> itemEnds;
    DamageProfile::ItemStats itemStats;
    std::unordered_map<int, Described> runes;
    std::map<int, QString> styles;
    RuneTrees trees;
    std::unordered_map<int, Described> spells;
    std::map<int, Champion> champions;
    std::vector<int> byName;
    DataDragon source;
    // Champion files found missing for these data (shared by copies of them).
    std::shared_ptr<MissedFiles> missedFiles = std::make_shared<MissedFiles>();

    // The empty value: nothing loaded, the program's own downloader.
    GameData();
    explicit GameData(DataDragon dataDragon) : source(std::move(dataDragon)) {}

    [[nodiscard]] Described item(int id) const;
    [[nodiscard]] QUrl itemIconURL(int id) const;
    [[nodiscard]] Described rune(int id) const;
    [[nodiscard]] Described spell(int id) const;
    [[nodiscard]] QString styleName(int id) const;
    [[nodiscard]] static Described statShard(int id, Lang lang, const QUrl& root);
    [[nodiscard]] Described statShard(int id, Lang lang) const { return statShard(id, lang, source.roots().ddragon); }

    [[nodiscard]] const Champion* champion(int id) const;
    [[nodiscard]] std::optional<QString> englishName(int id) const;
    [[nodiscard]] std::optional<QUrl> championIconURL(int id) const;
    [[nodiscard]] QUrl championSquareURL(const QString& alias, const QString& ofVersion) const;
    [[nodiscard]] QUrl centeredSplashURL(const QString& alias, int skin) const;
    [[nodiscard]] QUrl tileArtURL(const QString& alias, int skin) const;
    using ArtBuilder = std::function<QUrl(const QString& alias, int skin)>;
    [[nodiscard]] std::optional<QUrl> championArtURL(int id, int skin, const ArtBuilder& builder) const;
    [[nodiscard]] std::optional<QUrl> splashURL(int id, int skin) const;
    [[nodiscard]] std::optional<QUrl> tileURL(int id, int skin) const;
    [[nodiscard]] std::optional<QUrl> profileIconURL(int iconId) const;
    // The champion whose name matches `name` by the first rule any champion meets, rules tried
    // in order over every champion, the smallest id first; nothing when no rule matches.
    [[nodiscard]] std::optional<int> championIdByName(const QString& name, std::initializer_list<NameRule> rules) const;
    // By English name, canonically equal.
    [[nodiscard]] std::optional<int> championIdByEnglishName(const QString& name) const;
    // By alias, letter case ignored.
    [[nodiscard]] std::optional<int> championIdByAlias(const QString& alias) const;

    // Sets byName: ids by display name, localized and number-aware, stable.
    void fillByName();

    // Ranked champion ids for typed text (name, word start, initials, containment).
    [[nodiscard]] std::vector<int> searchChampions(const QString& text) const;
    // The champions most like one: same main class and lean, nearest ratings.
    [[nodiscard]] std::vector<int> similarChampions(int id, int limit) const;

    // (ally tips, enemy tips) from the champion's own file; both empty on any failure.
    [[nodiscard]] QCoro::Task<std::pair<QStringList, QStringList>> championTips(int id) const;
    // (patch label of `previous`, the champion's detail at `previous`).
    [[nodiscard]] QCoro::Task<std::optional<std::pair<QString, ChampionDetail>>> previousChampionDetail(int id) const;
    // (patch label of `version`, the item changes since `previous`).
    [[nodiscard]] QCoro::Task<std::optional<std::pair<QString, std::vector<ItemChange>>>> itemChanges() const;
};

// The champion of a 64-bit id; nothing for an id below 1, beyond int or not in the data.
[[nodiscard]] const GameData::Champion* championOf(const GameData& game, std::int64_t id);

}  // namespace tovlin::gamedata
