/*
 * Turns a key and a language into interface text. The keys, names and texts come from macro lists
 * that are included several times, each time expanded into another array. The text rows are copied
 * into one array for each language, indexed by the key's numeric value, so a lookup is a plain
 * array access. A key without a row falls back to its name, and the overload with arguments passes
 * the text it finds on to format.
 */
#include "foundation/l10n.h"

#include <QHash>

#include <utility>

namespace tovlin::L10n {
namespace {

constexpr const char* kNames[] = {
#define TOVLIN_L10N_KEY(name) #name,
#include "foundation/l10n_keys.inc"
#undef TOVLIN_L10N_KEY
};
// The names and the enum expand the same list, so kNames[i] is the name of the key with index i.
static_assert(std::size(kNames) == keyCount);

struct Row {
    Key key;
    const char* hu;
    const char* en;
};

constexpr Row kRows[] = {
#define TOVLIN_L10N_TEXT(name, hu, en) {Key::name, hu, en},
#include "foundation/l10n_texts.inc"
#undef TOVLIN_L10N_TEXT
};

#if !defined(Q_OS_MACOS)
// The texts that name macOS places, worded for this desktop.
constexpr Row kDesktopRows[] = {
#define TOVLIN_L10N_TEXT(name, hu, en) {Key::name, hu, en},
#include "foundation/l10n_texts_linux.inc"
#undef TOVLIN_L10N_TEXT
};
#endif

struct Entry {
    QString text;
    // Tells an entry whose text is empty from a key that got no row.
    bool present = false;
};

using Table = std::array<Entry, keyCount>;

Table build(Lang lang) {
    Table built;
    const auto add = [&](const Row& row) {
        Entry& e = built[index(row.key)];
        e.text = QString::fromUtf8(lang == Lang::en ? row.en : row.hu);
        e.present = true;
    };
    for (const Row& row : kRows) add(row);
#if !defined(Q_OS_MACOS)
    // Runs after the shared rows because add overwrites: for a key in both lists the desktop
    // wording stays.
    for (const Row& row : kDesktopRows) add(row);
#endif
    return built;
}

// One table a language, built by its first caller; later callers only read it. A run shown in
// one language holds that one alone.
const Table& table(Lang lang) {
    if (lang == Lang::en) {
        static const Table en = build(Lang::en);
        return en;
    }
    static const Table hu = build(Lang::hu);
    return hu;
}

}  // namespace

const std::array<Key, keyCount>& allKeys() {
    static const std::array<Key, keyCount> keys = [] {
        std::array<Key, keyCount> k{};
        for (std::size_t i = 0; i < keyCount; ++i) k[i] = static_cast<Key>(i);
        return k;
    }();
    return keys;
}

// A value outside the enum gives its number as text, which keyNamed does not turn back into a key.
QString keyName(Key key) {
    const std::size_t i = index(key);
    return i < keyCount ? QString::fromLatin1(kNames[i]) : QString::number(i);
}

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<Key> keyNamed(QStringView name) {
    static const QHash<QString, Key> byName = [] {
        QHash<QString, Key> h;
        h.reserve(int(keyCount));
        for (std::size_t i = 0; i < keyCount; ++i) h.insert(QString::fromLatin1(kNames[i]), static_cast<Key>(i));
        return h;
    }();
    const auto it = byName.constFind(name.toString());
    if (it == byName.constEnd()) return std::nullopt;
    return *it;
}

Key byCount(Key plural, std::int64_t count) {
    // Each counting text with its singular, a key of its own.
    static constexpr std::pair<Key, Key> singulars[] = {
        {Key::gamesCount, Key::gameCount},
        {Key::filterCount, Key::filterCountOne},
        {Key::champCount, Key::champCountOne},
        {Key::champGroupHeader, Key::champGroupHeaderOne},
        {Key::champRareFooter, Key::champRareFooterOne},
        {Key::skinChromas, Key::skinChromasOne},
        {Key::lookupChampLine, Key::lookupChampLineOne},
        {Key::versusSub, Key::versusSubOne},
        {Key::versusSubAny, Key::versusSubAnyOne},
        {Key::matchMoments, Key::matchMomentsOne},
        {Key::ratingDeaths, Key::ratingDeathsOne},
        {Key::factWards, Key::factWardsOne},
        {Key::medianNeedsMore, Key::medianNeedsMoreOne},
        {Key::coachOverviewWindow, Key::coachOverviewWindowOne},
        {Key::coachCounted, Key::coachCountedOne},
        {Key::coachFetchDone, Key::coachFetchDoneOne},
        {Key::coachNewOverview, Key::coachNewOverviewOne},
        {Key::streakWins, Key::streakWinsOne},
        {Key::streakLosses, Key::streakLossesOne},
        {Key::premadeHelp, Key::premadeHelpOne},
    };
    // Exactly 1 takes the singular, so 0 and -1 keep the plural: gamesCount with 1 gives
    // gameCount, with 2 gamesCount.
    if (count != 1) return plural;
    for (const auto& [many, one] : singulars)
        if (many == plural) return one;
    return plural;
}

QString text(Key key, Lang lang) {
    const std::size_t i = index(key);
    // Checked before the lookup, because the array access below does no range check of its own.
    if (i >= keyCount) return keyName(key);
    const Entry& e = table(lang)[i];
    if (!e.present) return keyName(key);
    return e.text;
}

QString text(Key key, Lang lang, std::initializer_list<Arg> args) {
    // A fallback name holds no percent sign, so format returns it unchanged and ignores the
    // arguments.
    return format(text(key, lang), args);
}

}  // namespace tovlin::L10n
