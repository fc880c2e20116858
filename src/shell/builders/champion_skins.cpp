/*
 * Builds the skins tab in one of two forms: a large view of the opened skin, or cards for the
 * champion's base skins. The champion's detail supplies the list of skins and their chromas, and
 * the inventory kept on the champion page adds ownership, rarity and colours. The two are joined
 * by a skin id computed from champion id and skin number. SkinContext carries the shared inputs to
 * the helpers during one call of championSkins.
 */
#include "shell/builders/champion_skins.h"

#include "model/champion_page.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace tovlin::shell {

using L10n::Key;

namespace {

using Skin = gamedata::ChampionDetail::Skin;
using InventorySkin = client::LCUClient::InventorySkin;

// A full skin id is the champion id times this plus the skin number: champion 103 with skin 27
// gives 103027.
constexpr std::int64_t skinIdsPerChampion = 1000;

// Holds references only, so it must not outlive the model and detail passed to championSkins.
struct SkinContext {
    const model::TovlinModel& model;
    const gamedata::ChampionDetail& detail;
    std::optional<QString> key;  // Data Dragon key; none when the static data lack the champion

    // Returns a pointer into the page's inventory, or null when it has no entry for the skin;
    // callers must check it and not keep it.
    const InventorySkin* inventory(int number) const {
        const auto& skins = model.championPage().inventory();
        const auto it = skins.find(detail.id * skinIdsPerChampion + number);
        return it == skins.end() ? nullptr : &it->second;
    }
};

// Unknown ownership, at either level of optional, counts as not owned.
bool ownedBy(const std::optional<InventorySkin::Ownership>& ownership) {
    return ownership && ownership->owned.value_or(false);
}

// Lists the chromas of one base skin in the order of the detail's skins. The detail decides which
// chromas exist; a chroma the inventory lacks is still listed, as not owned and without a colour.
std::vector<view::ChampionSkins::Chroma> skinChromas(const SkinContext& c, const Skin& base, bool pictures) {
    const InventorySkin* entry = c.inventory(base.number);
    std::vector<view::ChampionSkins::Chroma> out;
    for (const Skin& skin : c.detail.skins) {
        // A chroma is a skin whose parent is the base skin's number. Base skins have no parent,
        // and an empty optional never equals a number, so they are skipped as well.
        if (skin.parent != base.number) continue;
        const std::int64_t skinId = c.detail.id * skinIdsPerChampion + skin.number;
        const InventorySkin::Chroma* held = nullptr;
        if (entry && entry->chromas)
            for (const InventorySkin::Chroma& chroma : *entry->chromas)
                if (chroma.id == skinId) {
                    held = &chroma;
                    break;
                }
        view::ChampionSkins::Chroma chroma;
        chroma.name = wire(skin.name);
        chroma.owned = held && ownedBy(held->ownership);
        // Only the first of the chroma's colours is used, and front() needs the check for an empty
        // list.
        if (held && held->colors && !held->colors->empty()) chroma.color = chromaColor(held->colors->front());
        if (pictures) chroma.image = urlText(c.model.staticData().chromaImageURL(c.detail.id, skinId));
        out.push_back(std::move(chroma));
    }
    return out;
}

}  // namespace

// Reads the rarity from the file name in the path, ignoring folders, extension and case:
// "gems/Epic.png" becomes "Epic.png", then "Epic", then "epic". Any other name gives no rarity
// instead of a guess.
std::optional<L10n::Key> skinRarityKey(const std::optional<QString>& gemPath) {
    if (!gemPath) return std::nullopt;
    QString word = gemPath->section(QLatin1Char('/'), -1);
    if (const qsizetype dot = word.lastIndexOf(QLatin1Char('.')); dot >= 0) word.truncate(dot);
    word = word.toLower();
    if (word == QLatin1String("epic")) return Key::rarityEpic;
    if (word == QLatin1String("legendary")) return Key::rarityLegendary;
    if (word == QLatin1String("mythic")) return Key::rarityMythic;
    if (word == QLatin1String("ultimate")) return Key::rarityUltimate;
    if (word == QLatin1String("transcendent")) return Key::rarityTranscendent;
    return std::nullopt;
}

// Normalises a colour to "#" and six uppercase digits. The first character is dropped without
// being looked at, so the text must begin with a "#" or another single lead character.
std::optional<std::string> chromaColor(const QString& text) {
    const QString digits = text.mid(1);
    if (digits.isEmpty()) return std::nullopt;
    // Checked by hand because toULongLong would also accept surrounding whitespace.
    const bool hex = std::all_of(digits.begin(), digits.end(), [](QChar ch) {
        return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || (ch >= QLatin1Char('a') && ch <= QLatin1Char('f')) ||
               (ch >= QLatin1Char('A') && ch <= QLatin1Char('F'));
    });
    bool ok = false;
    const qulonglong value = hex ? digits.toULongLong(&ok, 16) : 0;
    // Rejects text that is not hexadecimal, numbers too large to parse and values above six
    // digits' worth.
    if (!ok || value > 0xFFFFFF) return std::nullopt;
    // Padding keeps leading zeros that the number has lost: "#00ff7f" parses to 0xff7f and comes
    // back as "#00FF7F".
    return wire(QStringLiteral("#%1").arg(value, 6, 16, QLatin1Char('0')).toUpper());
}

view::ChampionSkins championSkins(const model::TovlinModel& model, const gamedata::ChampionDetail& detail) {
    const Lang lang = langOf(model);
    const model::ChampionPage& page = model.championPage();
    SkinContext c{model, detail, std::nullopt};
    const auto& champions = model.gameData().champions;
    // Without the key no splash or loading art is set, but the names, ownership and chromas are
    // still filled in.
    if (const auto it = champions.find(detail.id); it != champions.end()) c.key = it->second.alias;

    std::vector<Skin> bases;
    std::copy_if(detail.skins.begin(), detail.skins.end(), std::back_inserter(bases),
                 [](const Skin& skin) { return !skin.parent; });
    const std::int64_t favourite = model.staticData().favouriteSkin(detail.id).value_or(0);
    // The skin in the page header, found by the same fallback as in championPageView; it can
    // differ from the favourite while another skin is picked.
    const std::int64_t header = page.skin().value_or(favourite);

    view::ChampionSkins tab;
    const std::optional<std::int64_t>& opened = page.skinShown();
    // An opened number that matches no base skin, a chroma's for example, ends at bases.end() and
    // so shows the cards.
    const auto at = opened ? std::find_if(bases.begin(), bases.end(), [&](const Skin& s) { return s.number == *opened; })
                           : bases.end();
    if (at != bases.end()) {
        const std::size_t i = static_cast<std::size_t>(at - bases.begin());
        const std::size_t n = bases.size();
        const InventorySkin* entry = c.inventory(at->number);
        view::ChampionSkins::Big big;
        big.number = at->number;
        big.name = wire(at->name);
        if (c.key) big.splash = urlText(model.staticData().splashURL(*c.key, at->number));
        big.place = std::to_string(i + 1) + " / " + std::to_string(n);
        // The neighbours wrap around. With 5 skins, the first has (0 + 5 - 1) % 5 = 4 as previous
        // and the last has (4 + 1) % 5 = 0 as next. Adding n first keeps the unsigned index from
        // going below zero.
        big.previous = bases[(i + n - 1) % n].number;
        big.next = bases[(i + 1) % n].number;
        big.favourite = at->number == favourite;
        big.owned = entry && ownedBy(entry->ownership);
        if (entry)
            if (const std::optional<Key> rarity = skinRarityKey(entry->rarityGemPath)) big.rarity = wire(*rarity, lang);
        big.chromas = skinChromas(c, *at, true);
        tab.big = std::move(big);
    } else {
        for (const Skin& skin : bases) {
            const InventorySkin* entry = c.inventory(skin.number);
            view::ChampionSkins::Skin card;
            card.number = skin.number;
            card.name = wire(skin.name);
            if (c.key) card.art = urlText(model.staticData().loadingArtURL(*c.key, skin.number));
            card.favourite = skin.number == favourite;
            card.owned = entry && ownedBy(entry->ownership);
            card.shown = skin.number == header;
            // The cards ask for chromas without pictures; only the large view sets their image
            // addresses.
            card.chromas = skinChromas(c, skin, false);
            if (!card.chromas.empty())
                card.chromasLabel = wire(L10n::byCount(Key::skinChromas, static_cast<qint64>(card.chromas.size())), lang,
                                         {static_cast<qint64>(card.chromas.size())});
            tab.skins.push_back(std::move(card));
        }
    }
    // The labels are set for both forms of the tab.
    tab.title = wire(Key::champSkins, lang);
    tab.favourite = wire(Key::skinFavourite, lang);
    tab.owned = wire(Key::owned, lang);
    tab.previous = wire(Key::previous, lang);
    tab.next = wire(Key::next, lang);
    return tab;
}

}  // namespace tovlin::shell
