/*
 * Answers lookups in the loaded tables and builds image addresses under the Data Dragon root.
 * Items, runes, spells and styles without an entry get a "#id" name, while an unknown champion
 * gives a null pointer, or nothing from the methods built on that lookup. Champion art goes from
 * id to alias to address, since the image files are named by alias. A search by name first brings
 * the typed text into the form its rule compares, then walks the champions.
 */
#include "gamedata/game_data.h"

#include "foundation/l10n.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tovlin::gamedata {

namespace {

// `icon` is only the middle of the file name: "Tenacity" becomes "StatModsTenacityIcon.png".
struct Shard {
    int id;
    L10n::Key name;
    const char* icon;
};

// The stat shards: not part of the rune trees, so their names and icons are built in.
constexpr std::array<Shard, 7> shards{{
    {5008, L10n::Key::shardAdaptive, "AdaptiveForce"},
    {5005, L10n::Key::shardAttackSpeed, "AttackSpeed"},
    {5007, L10n::Key::shardHaste, "CDRScaling"},
    {5010, L10n::Key::shardMoveSpeed, "MovementSpeed"},
    {5001, L10n::Key::shardScalingHealth, "HealthScaling"},
    {5011, L10n::Key::shardHealth, "HealthPlus"},
    {5013, L10n::Key::shardTenacity, "Tenacity"},
}};

Described lookup(const std::unordered_map<int, Described>& table, int id) {
    const auto it = table.find(id);
    return it == table.end() ? Described::missing(id) : it->second;
}

}  // namespace

GameData::GameData() : source(DataDragon::standard()) {}

Described GameData::item(int id) const {
    const auto it = items.find(id);
    if (it == items.end()) return Described::missing(id);
    // Works on a copy, so the table entry stays without an icon; an icon the entry already has is
    // kept.
    Described found = it->second;
    if (itemIconsById && !found.icon) found.icon = itemIconURL(id);
    return found;
}

// Made from the id alone, without asking whether the item exists: version "14.1.1" and id 1001
// give "cdn/14.1.1/img/item/1001.png".
QUrl GameData::itemIconURL(int id) const {
    const QString digits = QString::number(id);
    return PathsUnder(source.roots().ddragon).url({u"cdn/", version, u"/img/item/", digits, u".png"});
}

Described GameData::spell(int id) const { return lookup(spells, id); }

// The rune trees come first, then the built-in shards, which have names in two languages here:
// Hungarian for a locale starting with "hu", English for the others. An id found in neither ends
// as "#id".
Described GameData::rune(int id) const {
    const auto it = runes.find(id);
    if (it != runes.end()) return it->second;
    return statShard(id, locale.startsWith(QLatin1String("hu")) ? Lang::hu : Lang::en);
}

// Static, with the root passed in, so that a shard can be described without any loaded data.
Described GameData::statShard(int id, Lang lang, const QUrl& root) {
    for (const auto& shard : shards) {
        if (shard.id != id) continue;
        const QString name = L10n::text(shard.name, lang);
        const QString file = QStringLiteral("cdn/img/perk-images/StatMods/StatMods") + QLatin1String(shard.icon) +
                             QStringLiteral("Icon.png");
        return Described{name, {}, appendPath(root, file), std::nullopt};
    }
    return Described::missing(id);
}

QString GameData::styleName(int id) const {
    const auto it = styles.find(id);
    return it == styles.end() ? QLatin1Char('#') + QString::number(id) : it->second;
}

const GameData::Champion* GameData::champion(int id) const {
    const auto it = champions.find(id);
    return it == champions.end() ? nullptr : &it->second;
}

const GameData::Champion* championOf(const GameData& game, std::int64_t id) {
    // The range is checked before the cast, because narrowing could turn a foreign id into a real
    // one: 4294967297 would become 1.
    if (id < 1 || id > std::numeric_limits<int>::max()) return nullptr;
    return game.champion(static_cast<int>(id));
}

std::optional<QString> GameData::englishName(int id) const {
    if (const auto* c = champion(id)) return c->english;
    return std::nullopt;
}

QUrl GameData::championSquareURL(const QString& alias, const QString& ofVersion) const {
    return source.url(QStringLiteral("cdn/") + ofVersion + QStringLiteral("/img/champion/") + alias + QStringLiteral(".png"));
}

std::optional<QUrl> GameData::championIconURL(int id) const {
    if (const auto* c = champion(id)) return championSquareURL(c->alias, version);
    return std::nullopt;
}

// The path holds no version, unlike the square and profile icons: alias "Abc" and skin 2 give
// "cdn/img/champion/centered/Abc_2.jpg".
QUrl GameData::centeredSplashURL(const QString& alias, int skin) const {
    return source.url(QStringLiteral("cdn/img/champion/centered/") + alias + QLatin1Char('_') + QString::number(skin) +
                      QStringLiteral(".jpg"));
}

QUrl GameData::tileArtURL(const QString& alias, int skin) const {
    return source.url(QStringLiteral("cdn/img/champion/tiles/") + alias + QLatin1Char('_') + QString::number(skin) +
                      QStringLiteral(".jpg"));
}

// Resolves the id to an alias and leaves the address to `builder`, which is not called for an
// unknown champion. The skin number is passed on unchecked. The builder is used only during this
// call, so the callers' lambdas may capture `this`.
std::optional<QUrl> GameData::championArtURL(int id, int skin, const ArtBuilder& builder) const {
    if (const auto* c = champion(id)) return builder(c->alias, skin);
    return std::nullopt;
}

std::optional<QUrl> GameData::splashURL(int id, int skin) const {
    return championArtURL(id, skin, [this](const QString& a, int s) { return centeredSplashURL(a, s); });
}

std::optional<QUrl> GameData::tileURL(int id, int skin) const {
    return championArtURL(id, skin, [this](const QString& a, int s) { return tileArtURL(a, s); });
}

std::optional<QUrl> GameData::profileIconURL(int iconId) const {
    // The version is a folder of the path, so there is no address before data are loaded.
    if (version.isEmpty()) return std::nullopt;
    return source.url(QStringLiteral("cdn/") + version + QStringLiteral("/img/profileicon/") + QString::number(iconId) +
                      QStringLiteral(".png"));
}

namespace {

// Drops everything but letters, digits included: "Ab'c 2" becomes "ABC".
QString lettersUpper(const QString& text) {
    QString out;
    for (const QChar c : text.toUpper())
        if (c.isLetter()) out += c;
    return out;
}

// `wanted` is the looked-up name as `match` compares it (see wantedForm).
bool nameMatches(const QString& theirs, const QString& wanted, NameMatch match) {
    switch (match) {
    case NameMatch::exact: return theirs == wanted;
    case NameMatch::canonical:
        if (theirs == wanted) return true;
        // Plain ASCII is its own composed form: nothing to normalise.
        if (std::all_of(theirs.begin(), theirs.end(), [](QChar c) { return c.unicode() < 0x80; })) return false;
        // `wanted` is already composed, so only the champion's side is converted: an "e" followed
        // by a combining acute accent then equals the single character "é".
        return theirs.normalized(QString::NormalizationForm_C) == wanted;
    case NameMatch::anyCase: return theirs.compare(wanted, Qt::CaseInsensitive) == 0;
    case NameMatch::lettersOnly: return lettersUpper(theirs) == wanted;
    }
    return false;
}

// Prepares the typed name once per rule instead of once per champion. It must stay in step with
// nameMatches, which converts only the champion's name for the canonical and letters-only rules.
// For anyCase the comparison itself ignores case, so the text stays as typed.
QString wantedForm(const QString& name, NameMatch match) {
    switch (match) {
    case NameMatch::canonical: return name.normalized(QString::NormalizationForm_C);
    case NameMatch::lettersOnly: return lettersUpper(name);
    case NameMatch::exact:
    case NameMatch::anyCase: break;
    }
    return name;
}

// The reference points into `c` and is valid only as long as that champion is.
const QString& nameOf(const GameData::Champion& c, ChampionName name) {
    switch (name) {
    case ChampionName::alias: return c.alias;
    case ChampionName::english: return c.english;
    case ChampionName::display: break;
    }
    return c.name;
}

}  // namespace

std::optional<int> GameData::championIdByName(const QString& name, std::initializer_list<NameRule> rules) const {
    // The rules form the outer loop, so an earlier rule wins over a smaller id: if the first rule
    // fits champion 50 and the second fits champion 3, the answer is 50. Within one rule the
    // ordered map gives the smallest id.
    for (const NameRule& rule : rules) {
        const QString wanted = wantedForm(name, rule.match);
        for (const auto& [id, c] : champions)
            if (nameMatches(nameOf(c, rule.name), wanted, rule.match)) return id;
    }
    return std::nullopt;
}

std::optional<int> GameData::championIdByEnglishName(const QString& name) const {
    return championIdByName(name, {{ChampionName::english, NameMatch::canonical}});
}

std::optional<int> GameData::championIdByAlias(const QString& alias) const {
    return championIdByName(alias, {{ChampionName::alias, NameMatch::anyCase}});
}

}  // namespace tovlin::gamedata
