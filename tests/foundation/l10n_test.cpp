/*
 * Holds the text table against the lists it is made from and against rules for its keys in English
 * and Hungarian. The key fixture fixes names, order and placeholders, the tsv files fix the
 * wording, and the senses tell apart keys that share their English. Many tests walk allKeys(), so
 * a new key is covered without being named here, but the fixture, the tsv rows and the counts of
 * 1071 must change together. Outside macOS a second tsv replaces the wording of some keys.
 */
#include "foundation/l10n.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <map>
#include <thread>
#include <utility>
#include <vector>

namespace tovlin::L10n {
namespace {

struct FixtureKey {
    QString name;
    QString signature;  // empty for a text without placeholders
};

// Reads one key per line: the name, then optionally a tab and the signature. Blank lines are
// skipped and the line order is kept, because the tests compare by position with allKeys().
std::vector<FixtureKey> fixtureKeys() {
    std::vector<FixtureKey> keys;
    const QString all = QString::fromUtf8(test::fixture(QStringLiteral("foundation/l10n_keys.txt")));
    for (const QString& line : all.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(u'\t');
        keys.push_back({cells[0], cells.size() > 1 ? cells[1] : QString()});
    }
    return keys;
}

// The sense the table gives a key (empty for most): keys with the same English text and
// the same sense share their Hungarian text.
const QString& sense(Key key) {
    // Filled once, on the first call, and kept for the rest of the run, so the returned reference
    // stays valid. Keys that the list does not name keep an empty string.
    static const std::array<QString, keyCount> senses = [] {
        std::array<QString, keyCount> s;
// Each entry of the included list becomes one assignment. An entry whose name is not in Key fails
// to compile.
#define TOVLIN_L10N_SENSE(name, label) s[index(Key::name)] = QString::fromUtf8(label);
#include "foundation/l10n_senses.inc"
#undef TOVLIN_L10N_SENSE
        return s;
    }();
    return senses[index(key)];
}

TEST(L10n, KeysAreTheFixtureListInOrder) {
    const auto expected = fixtureKeys();
    // The sizes must be settled before the loop, which indexes expected with the positions of the
    // keys.
    ASSERT_EQ(expected.size(), 1071u);
    ASSERT_EQ(keyCount, 1071u);
    for (std::size_t i = 0; i < keyCount; ++i) {
        const Key key = allKeys()[i];
        EXPECT_EQ(index(key), i);
        EXPECT_EQ(keyName(key), expected[i].name) << "index " << i;
        EXPECT_EQ(keyNamed(expected[i].name), key);
    }
    // Lookup by name heeds case: clientOff is a key, ClientOff is not.
    EXPECT_EQ(keyNamed(u"ClientOff"), std::nullopt);
}

TEST(L10n, EveryKeyHasBothTexts) {
    int missing = 0;
    for (const Key key : allKeys()) {
        const QString name = keyName(key);
        for (const Lang lang : {Lang::en, Lang::hu}) {
            const QString t = text(key, lang);
            // Two English labels are the same word as their key.
            const bool sameWord = lang == Lang::en && (key == Key::games || key == Key::owned);
            // A text equal to its key's name counts as absent, apart from the two English labels
            // allowed above.
            if (t.isEmpty() || (t == name && !sameWord)) {
                ++missing;
                ADD_FAILURE() << "no " << (lang == Lang::en ? "English" : "Hungarian") << " text for "
                              << name.toStdString();
            }
        }
    }
    EXPECT_EQ(missing, 0);
}

TEST(L10n, PlaceholdersMatchAcrossLanguagesAndCallers) {
    const auto expected = fixtureKeys();
    for (std::size_t i = 0; i < keyCount; ++i) {
        const Key key = allKeys()[i];
        const QString name = keyName(key);
        const QString en = placeholderSignature(text(key, Lang::en));
        const QString hu = placeholderSignature(text(key, Lang::hu));
        EXPECT_EQ(en, expected[i].signature) << name.toStdString();
        // The fixture holds the signature of the English text only; the Hungarian is compared with
        // the English. quit is the one exception, as "Quit Tovlin" takes a name and "Kilépés"
        // takes none.
        if (key == Key::quit) {
            EXPECT_EQ(hu, QString()) << "the Hungarian text leaves the name out";
        } else {
            EXPECT_EQ(hu, en) << name.toStdString();
        }
    }
}

TEST(L10n, SameEnglishSameHungarianUnlessTheSenseDiffers) {
    std::map<std::pair<QString, QString>, Key> first;
    for (const Key key : allKeys()) {
        // emplace keeps the entry already there, so a later key with the same English and sense is
        // compared with the first one found. A different sense makes a different pair and ends the
        // comparison.
        const auto [it, added] = first.emplace(std::pair(text(key, Lang::en), sense(key)), key);
        if (added) continue;
        EXPECT_EQ(text(key, Lang::hu), text(it->second, Lang::hu))
            << keyName(key).toStdString() << " and " << keyName(it->second).toStdString() << " share \""
            << text(key, Lang::en).toStdString() << "\"; give one of them a sense in l10n_texts.tsv if they must differ";
    }
}

// A sense is only there to let a key's Hungarian differ from another key with the same English.
TEST(L10n, EverySenseSetsItsKeyApart) {
    // The counterpart of the test before: a sense is justified only if another key has the same
    // English and a different Hungarian text. That other key may have a sense or none.
    for (const Key key : allKeys()) {
        if (sense(key).isEmpty()) continue;
        bool differs = false;
        for (const Key other : allKeys())
            differs = differs || (other != key && text(other, Lang::en) == text(key, Lang::en) &&
                                  text(other, Lang::hu) != text(key, Lang::hu));
        EXPECT_TRUE(differs) << keyName(key).toStdString() << ": no other key with its English reads otherwise";
    }
}

TEST(L10n, OnlyRingCaptionHoldsALineBreak) {
    for (const Key key : allKeys())
        for (const Lang lang : {Lang::en, Lang::hu})
            EXPECT_EQ(text(key, lang).contains(u'\n'), key == Key::ringCaption) << keyName(key).toStdString();
}

TEST(L10n, GivenTexts) {
    EXPECT_EQ(text(Key::clientOff, Lang::en), QStringLiteral("League client isn't running"));
    EXPECT_EQ(text(Key::clientOff, Lang::hu), QStringLiteral("A LoL-kliens nem fut"));
    EXPECT_EQ(text(Key::posAll, Lang::en), QStringLiteral("Any"));
    EXPECT_EQ(text(Key::posAll, Lang::hu), QStringLiteral("Bármely"));
    EXPECT_EQ(text(Key::ringCaption, Lang::en), QStringLiteral("win rate\nlast %d"));
    // Shown as it stands, with its plain percent sign.
    EXPECT_TRUE(text(Key::fitNote, Lang::en).contains(QStringLiteral("50% or better")));
    EXPECT_TRUE(text(Key::howFarming, Lang::hu).contains(QStringLiteral("10%-kal")));
}

struct FillCase {
    Key key;
    std::vector<Arg> args;
    const char* en;
    const char* hu;
};

TEST(L10n, FilledExamples) {
    // Both languages get the same arguments in the same order, though the wording may use them in
    // another one: 3 and 8 give "3 of 8 games" but "8 meccsből 3". In patternCSDropLine the
    // English names the fourth argument, 5.9, before the third, 7.1.
    const std::vector<FillCase> cases = {
        {Key::coachPatternA11y, {QStringLiteral("Early deaths"), 3, 8}, "Early deaths: 3 of 8 games. Opens the games.",
         "Early deaths: 8 meccsből 3. Kinyitja a meccseket."},
        {Key::quit, {QStringLiteral("Tovlin")}, "Quit Tovlin", "Kilépés"},
        {Key::gameClock, {7, 5}, "game time 7:05", "játékidő 7:05"},
        {Key::replayDownloading, {42}, "Downloading… 42%", "Letöltés… 42%"},
        {Key::replayDownloading, {100}, "Downloading… 100%", "Letöltés… 100%"},
        {Key::challengeProgress, {2, 1}, "2/5 games · 1 on target", "2/5 meccs · 1 sikerült"},
        {Key::rankValue, {3, 10}, "#3 / 10", "3. / 10"},
        {Key::lpWindowLine, {QStringLiteral("Week"), QStringLiteral("+45"), 6, 4}, "Week: +45 LP · 6 wins · 4 losses",
         "Week: +45 LP · 6 győzelem · 4 vereség"},
        {Key::patternCSDropLine, {3, 8, QStringLiteral("7.1"), QStringLiteral("5.9")},
         "In 3 of 8 games your CS a minute fell after 15:00: 5.9 instead of 7.1 on average.",
         "3/8 meccsben kevesebb CS-t szereztél percenként a 15. perc után: átlagosan 7.1 helyett 5.9."},
        {Key::ringCaption, {20}, "win rate\nlast 20", "győzelmi arány\nutolsó 20"},
    };
    for (const FillCase& c : cases) {
        const std::span<const Arg> args(c.args);
        EXPECT_EQ(format(text(c.key, Lang::en), args), QString::fromUtf8(c.en)) << keyName(c.key).toStdString();
        EXPECT_EQ(format(text(c.key, Lang::hu), args), QString::fromUtf8(c.hu)) << keyName(c.key).toStdString();
    }
    EXPECT_EQ(text(Key::lockDone, Lang::en, {QStringLiteral("Ahri")}), QStringLiteral("Locked in: Ahri"));
}

TEST(L10n, NamesAreInsertedLiterally) {
    // The name is full of things that look like specifiers. Filling must be a single pass over the
    // pattern: a second pass would read them, or the "%2$@" given as second argument, as places to
    // fill.
    const QString name = QStringLiteral("50%d %@ %1$@ %%");
    EXPECT_EQ(text(Key::lockDone, Lang::en, {name}), QStringLiteral("Locked in: 50%d %@ %1$@ %%"));
    EXPECT_EQ(text(Key::swapAsks, Lang::hu, {name, QStringLiteral("%2$@")}),
              QStringLiteral("50%d %@ %1$@ %% kéri: %2$@"));
}

TEST(L10n, FirstUseFromManyThreads) {
    std::vector<std::thread> threads;
    // Sized before the threads start and never resized, and each thread writes only its own
    // element, so no lock is needed.
    std::vector<QString> seen(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&seen, i] {
            // Odd threads read English and even ones Hungarian, so both tables are in use at once.
            // The last assignment leaves the same key in each slot for the comparison after the
            // joins.
            for (const Key key : allKeys()) seen[i] = text(key, i % 2 ? Lang::en : Lang::hu);
            seen[i] = text(Key::clientOff, i % 2 ? Lang::en : Lang::hu);
        });
    for (auto& t : threads) t.join();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(seen[i], seen[i % 2]);
    EXPECT_NE(seen[0], seen[1]);
}

}  // namespace
}  // namespace tovlin::L10n

namespace tovlin::L10n {
namespace {

// Turns \n and \t into a newline and a tab; any other escaped character stands for itself, so a
// doubled backslash gives one. A single backslash at the very end is kept.
QString unescaped(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size()) {
            const QChar c = s[++i];
            out += c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The rows of a text table: key, English, Hungarian and the optional sense.
std::vector<QStringList> tableRows(const QString& file) {
    // Climbs out of the fixture directory into the sources, so the rows come from the checked-in
    // lists.
    const QString all = QString::fromUtf8(test::fixture(QStringLiteral("../../src/foundation/") + file));
    std::vector<QStringList> rows;
    for (const QString& line : all.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#')) continue;
        // The split comes before the unescaping. In the other order a tab written as \t inside a
        // cell would cut that cell in two.
        QStringList cells = line.split(u'\t');
        for (QString& cell : cells) cell = unescaped(cell);
        rows.push_back(cells);
    }
    return rows;
}

// The desktop wording of the texts that name macOS places; none on macOS.
std::map<QString, std::pair<QString, QString>> desktopTexts() {
    // Maps a key's name to its English and Hungarian wording. On macOS it stays empty, so the
    // table test then expects the main list's own texts.
    std::map<QString, std::pair<QString, QString>> out;
#if !defined(Q_OS_MACOS)
    for (const QStringList& cells : tableRows(QStringLiteral("l10n_texts_linux.tsv")))
        out[cells[0]] = {cells[1], cells[2]};
#endif
    return out;
}

// The generated table matches the checked-in text lists it is made from.
TEST(L10n, TableMatchesTheTextList) {
    const auto desktop = desktopTexts();
    int rows = 0;
    for (const QStringList& cells : tableRows(QStringLiteral("l10n_texts.tsv"))) {
        // Fatal, because the cells are indexed below. The fourth cell is the sense and may be
        // absent.
        ASSERT_TRUE(cells.size() == 3 || cells.size() == 4) << cells.join(u'\t').toStdString();
        const auto key = keyNamed(cells[0]);
        ASSERT_TRUE(key.has_value()) << cells[0].toStdString();
        const auto own = desktop.find(cells[0]);
        // A row of the desktop list takes the place of both texts of the main list; the sense
        // still comes from the main list.
        EXPECT_EQ(text(*key, Lang::en), own == desktop.end() ? cells[1] : own->second.first) << cells[0].toStdString();
        EXPECT_EQ(text(*key, Lang::hu), own == desktop.end() ? cells[2] : own->second.second) << cells[0].toStdString();
        EXPECT_EQ(sense(*key), cells.size() == 4 ? cells[3] : QString()) << cells[0].toStdString();
        ++rows;
    }
    // A key dropped from the list would go unnoticed in the loop, which only sees rows that exist;
    // the total catches it.
    EXPECT_EQ(rows, 1071);
}

TEST(L10n, DesktopTextsNameNoMacPlace) {
#if defined(Q_OS_MACOS)
    // The skip returns from the test, so none of the checks below run on macOS.
    GTEST_SKIP() << "the macOS build keeps the macOS wording";
#endif
    const auto desktop = desktopTexts();
    EXPECT_EQ(desktop.size(), 14u);
    // Matched as plain substrings, heeding case. The last entry is the pair of signs for the
    // Control and Option keys.
    const QStringList macWords{QStringLiteral("Finder"),  QStringLiteral("System Settings"),
                               QStringLiteral("Rendszerbeállítás"), QStringLiteral("Dock"),
                               QStringLiteral("Movies"), QStringLiteral("Mac"),
                               QStringLiteral("\u2303\u2325")};
    for (const auto& [name, texts] : desktop) {
        const auto key = keyNamed(name);
        ASSERT_TRUE(key.has_value()) << name.toStdString();
        for (const Lang lang : {Lang::en, Lang::hu})
            for (const QString& word : macWords)
                EXPECT_FALSE(text(*key, lang).contains(word)) << name.toStdString() << ": " << word.toStdString();
    }
    EXPECT_TRUE(text(Key::recHint, Lang::en).contains(QStringLiteral("~/Videos/Tovlin")));
    EXPECT_TRUE(text(Key::recHint, Lang::hu).contains(QStringLiteral("~/Videos/Tovlin")));
    EXPECT_EQ(text(Key::recShowInFinder, Lang::en), QStringLiteral("Show in the file manager"));
}

TEST(L10n, DesktopTextsSayWhatThisBuildDoes) {
#if defined(Q_OS_MACOS)
    GTEST_SKIP() << "the macOS build keeps the macOS wording";
#endif
    // Only a fragment of each text is fixed, so the rest of the sentence can be reworded without
    // touching this table.
    const struct {
        Key key;
        Lang lang;
        const char* part;
    } cases[] = {
        {Key::recHint, Lang::en, "your desktop's sound"},
        {Key::recHint, Lang::hu, "az asztal hangjával"},
        {Key::recNoPermission, Lang::en, "X11 or XWayland display"},
        {Key::recNoPermission, Lang::hu, "X11- vagy XWayland-kijelző"},
        {Key::recNoPermissionShort, Lang::en, "X11 or XWayland display"},
        {Key::recNoPermissionShort, Lang::hu, "X11- vagy XWayland-kijelző"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(keyName(c.key).toStdString());
        EXPECT_TRUE(text(c.key, c.lang).contains(QString::fromUtf8(c.part))) << text(c.key, c.lang).toStdString();
    }
    // The rule is about the displayed texts, not the key names: laterOnWindows has Windows in its
    // name, but neither of its texts may say it.
    for (const Key key : {Key::laterOnWindows, Key::inGameCardLater, Key::recHint, Key::recNoPermission})
        for (const Lang lang : {Lang::en, Lang::hu})
            EXPECT_FALSE(text(key, lang).contains(QStringLiteral("Windows"))) << keyName(key).toStdString();
}

}  // namespace
}  // namespace tovlin::L10n
