/*
 * Turns a champion's own data file into the record and the texts shown for it. The two lookups at
 * the end, championDetail and championTips, first find the alias in the loaded game data and pass
 * it to a coroutine. Both coroutines get their entry through championEntry, which turns a
 * StaticDataError into an empty result. ChampionDetail::from reshapes the entry without awaiting
 * anything, and valueTexts later formats the numbers of a finished ability. Only the tips path
 * remembers files answered with 404.
 */
#include "gamedata/champion_detail.h"

#include "foundation/checked_number.h"
#include "gamedata/clean_description.h"
#include "gamedata/game_data.h"
#include "gamedata/local_number.h"

#include <QFileInfo>

#include <algorithm>

namespace tovlin::gamedata {

namespace {

// Whole numbers of a cost or range list; values that are not finite or do not fit are left out.
std::vector<int> wholeValues(const std::optional<std::vector<double>>& values) {
    // A dropped value leaves no gap, so the result can be shorter than the input and later entries
    // move forward.
    std::vector<int> out;
    if (!values) return out;
    for (double v : *values)
        if (const auto i = truncatedInteger<int>(v)) out.push_back(*i);
    return out;
}

template <class T>
bool allEqual(const std::vector<T>& values) {
    // An empty list counts as equal, because front() is then never read. Callers that go on to use
    // front() must rule out the empty list first.
    return std::all_of(values.begin(), values.end(), [&](const T& v) { return v == values.front(); });
}

// One text for the values of all ranks: 60, 60, 60 gives "60", and 60, 70, 80 gives "60/70/80". An
// empty or all-zero list gives nothing, but a zero among other values is kept, so 0, 10 gives
// "0/10".
std::optional<QString> plainList(const std::vector<int>& values) {
    if (values.empty() || std::all_of(values.begin(), values.end(), [](int v) { return v == 0; })) return std::nullopt;
    if (allEqual(values)) return QString::number(values.front());
    QStringList parts;
    for (int v : values) parts.push_back(QString::number(v));
    return parts.join(QLatin1Char('/'));
}

// The champion's entry of its own file; nothing when the file cannot be had or lacks it.
// A file the service answered 404 for is not asked again while `missed` (when given) lasts.
QCoro::Task<std::optional<ddragon::ChampionJSON>> championEntry(DataDragon source, QString alias, QString version,
                                                               QString locale,
                                                               std::shared_ptr<MissedFiles> missed = nullptr) {
    const QString name = QStringLiteral("champion/") + alias;
    const QString cacheName = DataDragon::cacheName(name, version, locale);
    // The key is built from name, version and locale, so a miss recorded for one version or locale
    // need not stop the request for another.
    if (missed && missed->contains(cacheName)) co_return std::nullopt;
    std::optional<ddragon::ChampionFile> file;
    try {
        file = co_await source.file<std::optional<ddragon::ChampionFile>>(name, version, locale);
    } catch (const StaticDataError& error) {
        // Only a 404 is remembered. Other failures, such as a different status, also end in an
        // empty result, but the next call tries again.
        if (missed && error.kind() == StaticDataError::Kind::badServerResponse && error.status() == 404)
            missed->insert(cacheName);
        co_return std::nullopt;
    }
    if (!file) co_return std::nullopt;
    const auto it = file->data.find(alias.toStdString());
    if (it == file->data.end()) co_return std::nullopt;
    // Copied out of the map, because the decoded file is a local that ends with this coroutine.
    std::optional<ddragon::ChampionJSON> entry = it->second;
    co_return entry;
}

QCoro::Task<std::optional<ChampionDetail>> detailOf(DataDragon source, int id, QString alias, QString version,
                                                   QString locale) {
    const auto entry = co_await championEntry(source, alias, version, locale);
    if (!entry) co_return std::nullopt;
    co_return ChampionDetail::from(*entry, id, version, source);
}

// A failed lookup and a champion without tips both give a pair of empty lists, so the caller
// cannot tell them apart.
QCoro::Task<std::pair<QStringList, QStringList>> tipsOf(DataDragon source, QString alias, QString version,
                                                        QString locale, std::shared_ptr<MissedFiles> missed) {
    const auto entry = co_await championEntry(source, alias, version, locale, std::move(missed));
    if (!entry) co_return std::pair<QStringList, QStringList>{};
    const auto& c = *entry;
    QStringList ally, enemy;
    if (c.allytips) ally = QStringList(c.allytips->begin(), c.allytips->end());
    if (c.enemytips) enemy = QStringList(c.enemytips->begin(), c.enemytips->end());
    co_return std::pair{ally, enemy};
}

}  // namespace

QUrl abilityVideoURL(const QUrl& host, int championId, const QString& key) {
    // Pads to at least four digits: 7 becomes 0007, while a number of five digits stays whole.
    const QString padded = QStringLiteral("%1").arg(championId, 4, 10, QLatin1Char('0'));
    const QUrl clip = appendPath(host, QStringLiteral("champion-abilities/") + padded + QStringLiteral("/ability_") +
                                           padded + QLatin1Char('_') + key + QStringLiteral("1.mp4"));
    // A folder on this machine holds only some clips: an ability without its file has none.
    if (clip.isLocalFile() && !QFileInfo(clip.toLocalFile()).isFile()) return {};
    return clip;
}

ChampionDetail ChampionDetail::from(const ddragon::ChampionJSON& c, int id, const QString& version,
                                    const DataDragon& source) {
    ChampionDetail d;
    d.id = id;
    d.name = c.name;
    d.title = c.title.value_or(QString());
    d.lore = cleanDescription(c.lore.value_or(QString()));
    if (c.tags) d.roles = QStringList(c.tags->begin(), c.tags->end());
    // Stays unset when the record has no difficulty or the number does not fit an int.
    if (c.info && c.info->difficulty) d.difficulty = truncatedInteger<int>(static_cast<double>(*c.info->difficulty));
    const QString images = QStringLiteral("cdn/") + version + QStringLiteral("/img/");
    const QUrl host = source.roots().abilityVideo;
    if (c.passive) {
        Ability a;
        a.key = QStringLiteral("P");
        a.name = c.passive->name;
        a.text = cleanDescription(c.passive->description.value_or(QString()));
        if (c.passive->image) a.icon = source.url(images + QStringLiteral("passive/") + c.passive->image->full);
        a.video = abilityVideoURL(host, id, a.key);
        d.abilities.push_back(std::move(a));
    }
    // Spells get their keys by position, so the order in the record decides which one is Q. The
    // bound of 4 matches the key table; further spells are ignored, and a shorter list simply
    // yields fewer abilities.
    if (c.spells) {
        static const char* keys[] = {"Q", "W", "E", "R"};
        for (std::size_t i = 0; i < c.spells->size() && i < 4; ++i) {
            const auto& s = (*c.spells)[i];
            Ability a;
            a.key = QLatin1String(keys[i]);
            a.name = s.name;
            a.text = cleanDescription(s.description.value_or(QString()));
            if (s.image) a.icon = source.url(images + QStringLiteral("spell/") + s.image->full);
            a.cooldowns = s.cooldown.value_or(std::vector<double>{});
            a.costs = wholeValues(s.cost);
            a.ranges = wholeValues(s.range);
            a.video = abilityVideoURL(host, id, a.key);
            d.abilities.push_back(std::move(a));
        }
    }
    if (c.skins)
        for (const auto& s : *c.skins) {
            const auto number = truncatedInteger<int>(static_cast<double>(s.num));
            // A skin without a usable number is left out entirely, whereas an unusable parent
            // number only leaves the parent unset.
            if (!number) continue;
            std::optional<int> parent;
            if (s.parentSkin) parent = truncatedInteger<int>(static_cast<double>(*s.parentSkin));
            // The base skin is called "default" in the record and is shown under the champion's
            // own name instead.
            d.skins.push_back(Skin{*number, s.name == QLatin1String("default") ? c.name : s.name, parent});
        }
    if (c.allytips) d.allyTips = QStringList(c.allytips->begin(), c.allytips->end());
    if (c.enemytips) d.enemyTips = QStringList(c.enemytips->begin(), c.enemytips->end());
    if (c.stats)
        for (const auto& [k, v] : *c.stats) d.stats.emplace(QString::fromStdString(k), v);
    return d;
}

// Each text is unset when there is nothing worth showing, so a caller can skip that line.
// Cooldowns follow the same rules as plainList but keep fractions and the language's number
// format, which is why they are joined here.
ChampionDetail::Ability::ValueTexts ChampionDetail::Ability::valueTexts(Lang lang) const {
    ValueTexts out;
    if (!cooldowns.empty() && !std::all_of(cooldowns.begin(), cooldowns.end(), [](double v) { return v == 0; })) {
        if (allEqual(cooldowns)) {
            out.cooldown = localNumberText(lang, cooldowns.front(), 0, 1);
        } else {
            QStringList parts;
            for (double v : cooldowns) parts.push_back(localNumberText(lang, v, 0, 1));
            out.cooldown = parts.join(QLatin1Char('/'));
        }
    }
    out.cost = plainList(costs);
    std::vector<int> shortRanges;
    // Ranges of 25000 and above are not shown. A list of 650, 25000 becomes "650", and a list
    // holding only 25000 becomes empty, which leaves the range unset.
    std::copy_if(ranges.begin(), ranges.end(), std::back_inserter(shortRanges), [](int v) { return v < 25000; });
    out.range = plainList(shortRanges);
    return out;
}

QCoro::Task<std::optional<ChampionDetail>> DataDragon::championDetail(int championId, const GameData& game) const {
    const auto* c = game.champion(championId);
    // This function is not a coroutine itself, so an unknown champion needs a small one that
    // finishes at once with nothing. The lambda captures nothing, so it may be destroyed before
    // its task is awaited.
    if (!c) return []() -> QCoro::Task<std::optional<ChampionDetail>> { co_return std::nullopt; }();
    // The alias, version and locale are passed by value, so the running coroutine does not depend
    // on the game object staying alive.
    return detailOf(game.source, championId, c->alias, game.version, game.locale);
}

QCoro::Task<std::pair<QStringList, QStringList>> GameData::championTips(int id) const {
    const auto* c = champion(id);
    if (!c) return []() -> QCoro::Task<std::pair<QStringList, QStringList>> { co_return {}; }();
    // Passing missedFiles shares one record of misses between calls, so repeated tip lookups do
    // not request a file already known to be absent.
    return tipsOf(source, c->alias, version, locale, missedFiles);
}

}  // namespace tovlin::gamedata
