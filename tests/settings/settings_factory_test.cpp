/*
 * Checks how the settings object is built for each mode and what the modes share through the disk.
 * The windowed and shell child modes work on the same plist file, named after the application
 * identifier, while the memory-only mode takes just the language from that file and writes nothing
 * back. The last two tests belong together: the first starts this same test program again as a
 * child process, running only the second, and the two exchange values through a folder named in an
 * environment variable.
 */
#include "foundation/app_identifier.h"
#include "settings/settings_factory.h"

#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace tovlin::settings {
namespace {

// Name of the environment variable through which the parent test hands its temporary folder to the
// child process. Both sides use this constant, so they cannot drift apart.
constexpr const char* sharedFolderVariable = "TOVLIN_TEST_SETTINGS_FOLDER";

// Gives an empty array for a missing file, so take the first reading only after something has been
// stored, as the memory-only test does.
QByteArray settingsFactoryContents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SettingsFactory, WindowedAndShellChildShareTheApplicationDomain) {
    test::TempDir dir;
    auto windowed = makeSettings(SettingsMode::windowed, dir.path());
    ASSERT_TRUE(windowed->store());
    EXPECT_EQ(windowed->domain(), applicationIdentifier());
    EXPECT_FALSE(windowed->file());
    windowed->setProBuild(true);
    EXPECT_TRUE(QFile::exists(dir.file(applicationIdentifier() + QStringLiteral(".plist"))));

    // Created after the windowed settings have stored a value, so `proBuild` being true shows that
    // it was read from the shared file.
    auto child = makeSettings(SettingsMode::shellChild, dir.path());
    EXPECT_EQ(child->domain(), applicationIdentifier());
    EXPECT_FALSE(child->file());
    EXPECT_TRUE(child->proBuild());
}

// `lang` and `autoApply` are both stored with values other than the expected defaults, which
// separates the one setting that is carried over from one that is not.
TEST(SettingsFactory, MemoryOnlyStartsFromDefaultsWithTheStoredLanguage) {
    test::TempDir dir;
    auto standard = makeSettings(SettingsMode::windowed, dir.path());
    standard->setLang(Lang::hu);
    standard->setAutoApply(true);
    const QString file = dir.file(applicationIdentifier() + QStringLiteral(".plist"));
    const QByteArray before = settingsFactoryContents(file);

    auto serve = makeSettings(SettingsMode::memoryOnly, dir.path());
    EXPECT_FALSE(serve->store());
    EXPECT_EQ(serve->domain(), applicationIdentifier());
    EXPECT_EQ(serve->lang(), Lang::hu);
    EXPECT_FALSE(serve->autoApply());
    // The setters take effect on the object itself, but the file must stay byte for byte what it
    // was before.
    serve->setLang(Lang::en);
    serve->setBanList({1});
    EXPECT_EQ(serve->banList(), (ChampionList{1}));
    EXPECT_EQ(settingsFactoryContents(file), before);

    // Writes the raw value past the typed setter. "HU" does not match the stored form "hu", so the
    // language falls back to English, just as it does below when no file exists.
    standard->store()->set(QStringLiteral("language"), plist::Value(QStringLiteral("HU")));
    EXPECT_EQ(makeSettings(SettingsMode::memoryOnly, dir.path())->lang(), Lang::en);
    test::TempDir empty;
    EXPECT_EQ(makeSettings(SettingsMode::memoryOnly, empty.path())->lang(), Lang::en);
    EXPECT_FALSE(QFile::exists(empty.file(applicationIdentifier() + QStringLiteral(".plist"))));
}

// The third number is larger than 32 bits can hold (the unsigned limit is 4,294,967,295) and the
// name starts with a non-ASCII letter, so both a narrowed number and a wrong text encoding would
// show up in the comparison.
coach::Challenge sample() { return coach::Challenge{records::Rating::Area::farming, 75, 7000000001, QStringLiteral("Ő#EUW")}; }

// Covers the whole circle: the parent writes, the child reads and writes, and the parent sees the
// result in the object it already had.
TEST(SettingsAcrossProcesses, ValuesWrittenHereAreReadInASecondProcessAndBack) {
    test::TempDir dir;
    auto s = makeSettings(SettingsMode::windowed, dir.path());
    s->setLang(Lang::hu);
    s->setBanList({103, 238});
    s->setNotes({{settings::noteKey(103, 238), QStringLiteral("Ne menj be korán,\tvárj\nrá")}});
    s->setCardScale(1.25);
    s->setChallenge(sample());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(sharedFolderVariable), dir.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter picks the one child test. Its DISABLED_ prefix keeps it out of ordinary runs, so
    // the second argument is needed to let it run here.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SettingsAcrossProcesses.DISABLED_ChildReadsAndWrites"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // An exit code of 0 is not enough, because a filter that matches no test also ends with
    // success. The summary line proves that one test really ran and passed.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();

    // The child's write is seen here, and a later write here keeps it.
    EXPECT_TRUE(s->store()->object(QStringLiteral("autoApply")) == plist::Value(true));
    // This write comes after the child's. If `s` saved only its own older view, `autoApply` and
    // `skin` would be missing from the fresh settings below.
    s->setOptItems(false);
    auto fresh = makeSettings(SettingsMode::windowed, dir.path());
    EXPECT_TRUE(fresh->autoApply());
    EXPECT_FALSE(fresh->optItems());
    EXPECT_EQ(fresh->skin(), Skin::b);
}

// Run only as the child of the test above.
TEST(SettingsAcrossProcesses, DISABLED_ChildReadsAndWrites) {
    const QString folder = qEnvironmentVariable(sharedFolderVariable);
    // Fails at once when the test is started by hand without the variable, before any settings are
    // opened on an empty path.
    ASSERT_FALSE(folder.isEmpty());
    auto s = makeSettings(SettingsMode::shellChild, folder);
    EXPECT_EQ(s->lang(), Lang::hu);
    EXPECT_EQ(s->banList(), (ChampionList{103, 238}));
    // The literal key must equal what `noteKey(103, 238)` produced in the parent. The text carries
    // a tab, a line break and accented letters, all of which have to survive the XML.
    EXPECT_EQ(s->notes().at(QStringLiteral("103-238")), QStringLiteral("Ne menj be korán,\tvárj\nrá"));
    EXPECT_EQ(s->cardScale(), 1.25);
    EXPECT_EQ(s->challenge(), sample());
    // Still false before the child sets it, so the true value the parent sees later can only come
    // from the child.
    EXPECT_FALSE(s->autoApply());
    s->setAutoApply(true);
    s->setSkin(Skin::b);
}

}  // namespace
}  // namespace tovlin::settings
