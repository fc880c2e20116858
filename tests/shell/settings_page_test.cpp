/*
 * Builds the settings page as plain data from a test model and checks what its sections, rows and
 * erase block say. State goes in through the settings, the model's setters or StoredGamesSeam, and
 * comes out by building a page again: a page already built does not follow later changes. Login
 * rows, toggle values and the stored-data text have builders of their own, called directly.
 * ShellModel built with true has a match store here; tests of a broken or in-memory store put
 * their own in the rig.
 */
#include "shell/builders/settings_page.h"

#include "discord/application_id.h"
#include "foundation/sqlite_handle.h"
#include "model/stored_games.h"
#include "model/stored_games_seam.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <set>

#include <sqlite3.h>

namespace tovlin::shell {
namespace {

using Page = view::SettingsPage;

std::vector<std::string> settingsPageKeysOf(const Page::Section& section) {
    std::vector<std::string> keys;
    for (const auto& row : section.rows) keys.push_back(row.key);
    return keys;
}

// The result points into page, so the page must outlive it: callers keep the page in a local
// instead of passing a temporary. Titles are matched as shown text, in English here, so a page
// built in another language would give null.
const Page::Section* sectionOf(const Page& page, const std::string& title) {
    for (const auto& s : page.sections)
        if (s.title == title) return &s;
    return nullptr;
}

TEST(SettingsPage, WithoutNativeParts) {
    ASSERT_TRUE(QCoreApplication::applicationVersion().isEmpty());
    test::ShellModel m{true};
    m.model().setNativeParts(false);
    // The default coach here is Claude Code: there is no on-device model.
    ASSERT_EQ(m.settings().coach(), coach::Engine::claude);
    // The encoded page must equal the stored text in full, so a changed word, key or row order
    // fails here.
    EXPECT_EQ(json::encodeText(settingsPage(m.model())), test::golden(QStringLiteral("settings_without_native_parts.json")));
}

class NativeSettings : public ::testing::Test {
protected:
    Page page() { return settingsPage(m.model()); }
    test::ShellModel m{true};
};

TEST_F(NativeSettings, EightSections) {
    const Page p = page();
    ASSERT_EQ(p.sections.size(), 8u);
    const Page::Section* raise = sectionOf(p, "Bring the window forward");
    ASSERT_TRUE(raise);
    EXPECT_TRUE(raise->rows.back().hint);
    for (const Page::Row& row : raise->rows) EXPECT_EQ(row.on, true) << row.key;
}

// A preview runs no recorder and no login item: it shows their rows, but not to be used; the
// rest stays usable.
TEST_F(NativeSettings, APreviewShowsEveryRowAndDisablesWhatItCannotRun) {
    m.model().setNativeParts(false);
    m.model().setPreview(true);
    // An enabled login item is otherwise a usable row, as LoginRowsByState shows. Setting it here
    // proves that the preview, not the login state, disables the row, while it still reads on.
    m.model().setLoginState(QStringLiteral("enabled"));
    const Page p = page();
    ASSERT_EQ(p.sections.size(), 8u);
    const Page::Section* recording = sectionOf(p, "Recording");
    ASSERT_TRUE(recording);
    ASSERT_FALSE(recording->rows.empty());
    // disabled is optional: comparing it with true fails for an unset value as well as for false.
    for (const Page::Row& row : recording->rows) EXPECT_EQ(row.disabled, true) << row.key;
    const std::vector<Page::Row> login = loginRows(m.model());
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].on, true);
    EXPECT_EQ(login[0].disabled, true);
    for (const char* title : {"Discord", "In-game cards", "Post-game AI analysis", "Champion select"}) {
        const Page::Section* section = sectionOf(p, title);
        ASSERT_TRUE(section) << title;
        for (const Page::Row& row : section->rows) EXPECT_FALSE(row.disabled.value_or(false)) << row.key;
    }
    const Page::Section* appearance = sectionOf(p, "Appearance");
    ASSERT_TRUE(appearance);
    EXPECT_EQ(appearance->rows[0].title, "Appearance");
    EXPECT_NE(appearance->rows[0].hint->find("and the cards"), std::string::npos);
}

// The pickers in the toolkit's default style are menus; the rest of the choices are segments.
TEST_F(NativeSettings, OnlyTheDefaultStylePickersAreMenus) {
    m.settings().setInGameMode(settings::InGameMode::always);
    const std::set<std::string> menus{"inGameMode", "recordScale", "coach"};
    std::set<std::string> seen;
    // Reading a data member straight from the returned page keeps the whole temporary alive until
    // the loop ends.
    for (const Page::Section& section : page().sections)
        for (const Page::Row& row : section.rows) {
            if (!row.options) continue;
            seen.insert(row.key);
            EXPECT_EQ(row.menu.value, menus.contains(row.key)) << row.key;
        }
    // The loop alone would also pass on a page that had lost its pickers, so the six expected keys
    // are looked for by name.
    for (const char* key : {"lang", "skin", "flashKey", "inGameMode", "recordScale", "coach"})
        EXPECT_TRUE(seen.contains(key)) << key;
}

TEST_F(NativeSettings, InGameSectionByMode) {
    const std::vector<std::string> cards{"cardLayout", "cardItems", "cardSkills", "cardMatchup",
                                         "cardAugments", "cardTimers", "cardGold", "cardEnemies"};
    // key tells whether the key row is shown, cards whether the card rows are. Off gives 1 row,
    // always 1 + 8 = 9, hold and toggle 1 + 1 + 8 = 10.
    struct Case {
        settings::InGameMode mode;
        bool key;
        bool cards;
    };
    for (const Case& c : {Case{settings::InGameMode::off, false, false}, Case{settings::InGameMode::always, false, true},
                          Case{settings::InGameMode::hold, true, true}, Case{settings::InGameMode::toggle, true, true}}) {
        m.settings().setInGameMode(c.mode);
        const Page p = page();
        const Page::Section* section = sectionOf(p, "In-game cards");
        ASSERT_TRUE(section);
        std::vector<std::string> expected{"inGameMode"};
        if (c.key) expected.push_back("inGameKey");
        if (c.cards) expected.insert(expected.end(), cards.begin(), cards.end());
        EXPECT_EQ(settingsPageKeysOf(*section), expected) << view::wireWord(c.mode);
        EXPECT_EQ(section->rows[0].value, view::wireWord(c.mode));
        if (c.key) {
            EXPECT_EQ(section->rows[1].text, "Tab");
        }
    }
}

TEST_F(NativeSettings, DiscordHintOnTheLastRow) {
    // A build without a Discord application id says so in a red line after the hint.
    const bool withId = !discord::applicationId().empty();
    // The expected rows depend on the build, so the test holds with and without an application id.
    // Without one the first section reads discordPresence, discordNoAppId.
    std::vector<std::string> notice;
    if (!withId) notice.push_back("discordNoAppId");
    const auto keysWith = [&notice](std::vector<std::string> keys) {
        keys.insert(keys.end(), notice.begin(), notice.end());
        return keys;
    };
    const std::string hint = L10n::text(L10n::Key::discordHint, Lang::en).toStdString();
    const Page before = page();
    const Page::Section* off = sectionOf(before, "Discord");
    ASSERT_TRUE(off);
    ASSERT_EQ(settingsPageKeysOf(*off), keysWith({"discordPresence"}));
    EXPECT_EQ(off->rows[0].hint, hint);
    EXPECT_EQ(off->rows[0].on, false);

    m.settings().setDiscordPresence(true);
    const Page p = page();
    const Page::Section* on = sectionOf(p, "Discord");
    ASSERT_EQ(settingsPageKeysOf(*on), keysWith({"discordPresence", "discordRank", "discordStats"}));
    // With two more rows shown, the hint moves from row 0 to row 2. The notice for a missing
    // application id comes after it and does not take the hint over.
    EXPECT_FALSE(on->rows[0].hint);
    EXPECT_EQ(on->rows[2].hint, hint);
    EXPECT_FALSE(on->rows[2].alert);
    if (!withId) {
        EXPECT_EQ(on->rows[3].hint, L10n::text(L10n::Key::discordNoAppId, Lang::en).toStdString());
        EXPECT_TRUE(on->rows[3].alert);
        EXPECT_FALSE(on->rows[3].on);
    }
}

TEST_F(NativeSettings, CoachChoiceHasNoOnDeviceModelHere) {
    struct Case {
        coach::Engine stored;
        std::string value;
        std::optional<std::string> hint;
        std::vector<std::string> keys;
    };
    const std::string claudeHint = L10n::text(L10n::Key::coachHintClaude, Lang::en).toStdString();
    // Only the on-device coach reviews by itself: no toggle here, whatever is stored.
    const std::vector<std::string> automatic{"coach"};
    const std::vector<Case> cases{
        // A choice stored where the on-device model exists works, and shows, as Claude Code.
        {coach::Engine::apple, "claude", claudeHint, automatic},
        {coach::Engine::claude, "claude", claudeHint, automatic},
        {coach::Engine::off, "off", std::nullopt, automatic},
    };
    for (const Case& c : cases) {
        m.settings().setCoach(c.stored);
        const Page p = page();
        const Page::Section* section = sectionOf(p, "Post-game AI analysis");
        ASSERT_TRUE(section);
        ASSERT_EQ(settingsPageKeysOf(*section), c.keys);
        // The toggle's own setting is on although its row is missing, so the row is not left out
        // because of a stored value.
        ASSERT_TRUE(m.settings().coachAuto());
        EXPECT_EQ(m.settings().coach(), c.stored) << "showing changes nothing stored";
        const auto& row = section->rows[0];
        EXPECT_EQ(row.value, c.value);
        EXPECT_EQ(row.hint, c.hint);
        ASSERT_TRUE(row.options);
        ASSERT_EQ(row.options->size(), 2u);
        EXPECT_EQ((*row.options)[0].key, "claude");
        EXPECT_EQ((*row.options)[1].key, "off");
    }
}

TEST_F(NativeSettings, LoginRowsByState) {
    auto& model = m.model();
    std::vector<Page::Row> rows = loginRows(model);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].on, false);
    EXPECT_EQ(rows[0].disabled, true);

    model.setLoginState(QStringLiteral("enabled"));
    rows = loginRows(model);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].on, true);
    // Tests that disabled is unset; an optional holding false would fail here.
    EXPECT_FALSE(rows[0].disabled);

    model.setLoginState(QStringLiteral("requiresApproval"));
    rows = loginRows(model);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].on, false);
    EXPECT_EQ(rows[1].key, "loginApproval");
    EXPECT_EQ(rows[1].title, "");
    EXPECT_TRUE(rows[1].alert.value);
    EXPECT_EQ(rows[1].symbol, "exclamationmark.triangle");
    EXPECT_FALSE(rows[1].button) << "no settings pane to open here";

    // The state is still requiresApproval, yet without native parts both rows go, the alert
    // included.
    model.setNativeParts(false);
    EXPECT_TRUE(loginRows(model).empty());
}

TEST_F(NativeSettings, EraseBlock) {
    auto& model = m.model();
    model::test::StoredGamesSeam::size(model.storedGames()).set(model::StoredGames::StoredSize{1'234'567, 0});
    m.settings().setLang(Lang::hu);
    // Erase is copied out because the page is a temporary that ends with this statement. value()
    // throws when there is no erase block, which fails the test.
    const Page::Erase hu = page().erase.value();
    // Hungarian groups digits with a no-break space. The escape takes exactly four hex digits, so
    // the 234 after it is text.
    EXPECT_NE(hu.body.find("1\u00A0234\u00A0567"), std::string::npos) << hu.body;
    EXPECT_NE(hu.storedValue, "\u2013");
    m.settings().setLang(Lang::en);

    model::test::StoredGamesSeam::eraseFailed(model.storedGames()).set(true);
    EXPECT_EQ(page().erase.value().failed, "The delete didn't finish; try again.");
    model.setPreview(true);
    EXPECT_FALSE(page().erase.value().enabled);
}

TEST_F(NativeSettings, WhileTheStoreIsLockedTheEraseQuestionNamesNoCount) {
    auto& model = m.model();
    ASSERT_TRUE(model.matchStore() && model.matchStore()->database());
    {
        // Another program holds the store file to itself: even its size cannot be read.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(model.matchStore()->database()->path()).constData(), &raw), SQLITE_OK);
        const db::ConnectionHandle holder(raw);
        // The locking mode comes first so that it governs the locks the transaction takes. BEGIN
        // EXCLUSIVE locks at once instead of at the first write, and the new table is undone by
        // the ROLLBACK below.
        ASSERT_EQ(sqlite3_exec(raw, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE held (x);", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        model.storedGames().showStoreSize();
        ASSERT_FALSE(model.storedGames().size());
        const Page::Erase en = page().erase.value();
        EXPECT_EQ(en.storedValue, "\u2013");
        EXPECT_EQ(en.body, L10n::text(L10n::Key::dataDeleteAskBodyUnknown, Lang::en).toStdString());
        // An unread count must not turn into 0: this phrase is what an empty store that can be
        // read gives, as checked after the block.
        EXPECT_EQ(en.body.find("your 0 kept games"), std::string::npos);
        m.settings().setLang(Lang::hu);
        EXPECT_EQ(page().erase.value().body, L10n::text(L10n::Key::dataDeleteAskBodyUnknown, Lang::hu).toStdString());
        m.settings().setLang(Lang::en);
        // In exclusive locking mode SQLite keeps its file lock past the end of a transaction, so
        // ROLLBACK alone does not free the file. That is why the size is read again after the
        // block, when holder is gone.
        ASSERT_EQ(sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    }

    // Once it can be read again the count is named.
    model.storedGames().showStoreSize();
    ASSERT_TRUE(model.storedGames().size());
    EXPECT_NE(page().erase.value().body.find("your 0 kept games"), std::string::npos);
}

TEST(SettingsPage, WithoutAStoreNothingIsOfferedToErase) {
    test::ShellModel m;
    ASSERT_FALSE(m.model().matchStore());
    EXPECT_FALSE(settingsPage(m.model()).erase);
}

TEST(SettingsPage, AStoreWithoutItsDatabaseWinsOverAFailedErase) {
    test::ShellModel m;
    // A plain file where the store's folder should be: the store exists without a database.
    const QString blocked = m.rig.dir.file(QStringLiteral("blocked"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The order matters: the store goes into the rig, dropModel lets the old model go, and
    // m.model() then gives one that uses the new store.
    m.rig.store = records::MatchStore::open(blocked);
    ASSERT_FALSE(m.rig.store->database());
    m.rig.dropModel();
    model::TovlinModel& model = m.model();
    // Both troubles now hold at once, a failed delete and a missing database, so the text shows
    // which one is told first.
    model::test::StoredGamesSeam::eraseFailed(model.storedGames()).set(true);
    EXPECT_EQ(settingsPage(model).erase.value().failed, L10n::text(L10n::Key::dataStoreMissing, Lang::en).toStdString());
}

// A preview's store lives in memory, with no database: that is no store failing to open.
TEST(SettingsPage, APreviewsStoreInMemoryIsNotAStoreThatDoesNotOpen) {
    test::ShellModel m;
    m.rig.store = records::MatchStore();
    ASSERT_FALSE(m.rig.store->database());
    m.rig.dropModel();
    model::TovlinModel& model = m.model();
    // As in the test before, the store has no database; with the preview flag set this is not
    // reported as a failure, though erasing stays disabled.
    model.setPreview(true);
    const view::SettingsPage::Erase erase = settingsPage(model).erase.value();
    EXPECT_FALSE(erase.failed);
    EXPECT_FALSE(erase.enabled);
}

TEST(ToggleSettings, TwentyFourKeysEachReadable) {
    test::ShellModel m;
    const auto& keys = toggleSettingKeys();
    ASSERT_EQ(keys.size(), 24u);
    EXPECT_EQ(keys.front(), "autoApply");
    EXPECT_EQ(keys.back(), "swiftSpells");
    // Asks whether the key is known, not whether the toggle is on: a value of false that is there
    // passes too.
    for (const auto& key : keys) EXPECT_TRUE(toggleValue(m.settings(), key)) << key;
    for (const char* other : {"lang", "skin", "", "coach", "AutoApply"}) EXPECT_FALSE(toggleValue(m.settings(), other));
    m.settings().setProBuild(true);
    EXPECT_EQ(toggleValue(m.settings(), "proBuild"), true);
}

// The stored figures: the games count, then the file size in decimal units; zero in words.
TEST(StoredDataText, GamesAndBytesInTheLanguage) {
    struct Case {
        std::int64_t games;
        std::int64_t bytes;
        Lang lang;
        QString text;
    };
    // Bytes are divided by 1,000,000 for MB: 5,600,000 gives 5.6, where units of 1,048,576 would
    // give about 5.3. Hungarian takes a decimal comma and a no-break space between digit groups.
    // The games count stays a digit at zero.
    const std::vector<Case> cases{
        {0, 0, Lang::en, QStringLiteral("0 games · Zero bytes")},
        {0, 0, Lang::hu, QStringLiteral("0 meccs · Nulla bájt")},
        {1234, 5600000, Lang::en, QStringLiteral("1,234 games · 5.6 MB")},
        {1234, 5600000, Lang::hu, QStringLiteral("1\u00a0234 meccs · 5,6 MB")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storedDataText(c.games, c.bytes, c.lang), c.text) << c.games << " " << c.bytes;
}

}  // namespace
}  // namespace tovlin::shell
