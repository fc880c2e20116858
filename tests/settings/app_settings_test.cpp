/*
 * Tests how AppSettings keeps its values in step between memory, a DefaultsStore and an optional
 * mirror plist. At construction the known keys of a readable mirror are copied over the store, and
 * stored values that do not fit read as defaults. A setter changes memory, writes the store and
 * then the mirror's file, and announces only a real change; the challenge, failed writes and clear
 * have rules of their own. Announcements records the signals, differences compares two objects
 * through their getters, and readPlist looks at the mirror on disk. Second objects built on the
 * same store or folder show what would survive a restart.
 */
#include "settings/app_settings.h"
#include "settings/settings_codec.h"

#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tovlin::settings {
namespace {

using plist::Array;
using plist::Dict;
using plist::Value;

// Records the keys of the announcements: before the change, and the settings' own signals.
struct Announcements {
    // The lambdas capture this without a context object, so the recorder must not move or die
    // while the settings can still change. Tests create it after their setup when only later
    // signals should count.
    explicit Announcements(AppSettings& s) {
        QObject::connect(&s, &AppSettings::aboutToChange, [this](const QString& k) { before << k; });
// Records the store key, not the property name: a langChanged signal is noted as "language".
#define TOVLIN_SETTING_SEEN(Type, name, Name, key, fallback) \
    QObject::connect(&s, &AppSettings::name##Changed, [this] { after << QStringLiteral(key); });
        TOVLIN_SETTINGS(TOVLIN_SETTING_SEEN)
#undef TOVLIN_SETTING_SEEN
        QObject::connect(&s, &AppSettings::challengeChanged, [this] { after << QStringLiteral("challenge"); });
    }
    QStringList before;
    QStringList after;
};

// An absent file, one that does not parse and one whose root is not a dictionary all give nullopt,
// so tests that mean absence ask QFile::exists instead.
std::optional<Dict> readPlist(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const auto v = plist::parse(f.readAll());
    if (!v || !v->dict()) return std::nullopt;
    return *v->dict();
}

// The settings that differ between two objects, by key.
QStringList differences(const AppSettings& a, const AppSettings& b) {
    QStringList out;
// Compares what the getters return, so a badly stored value that reads as its default counts as no
// difference. Doubles are compared exactly.
#define TOVLIN_SETTING_DIFFERS(Type, name, Name, key, fallback) \
    if (!(a.name() == b.name())) out << QStringLiteral(key);
    TOVLIN_SETTINGS(TOVLIN_SETTING_DIFFERS)
#undef TOVLIN_SETTING_DIFFERS
    if (a.challenge() != b.challenge()) out << QStringLiteral("challenge");
    return out;
}

// These numbers are repeated in the encoded bytes expected further down and in the binary mirror
// fixture, so they can only change together.
coach::Challenge visionChallenge() { return coach::Challenge{records::Rating::Area::vision, 60, 123, std::nullopt}; }

TEST(AppSettings, KnownKeysAreTheFiftyOfTheTable) {
    const QStringList& keys = AppSettings::knownKeys();
    // The 45 settings of the table, the challenge and four further keys make 50; the set of the
    // same size rules out duplicates.
    EXPECT_EQ(keys.size(), 50);
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 50);
    int settings = 0;
#define TOVLIN_SETTING_KNOWN(Type, name, Name, key, fallback) \
    ++settings;                                               \
    EXPECT_TRUE(AppSettings::isKnownKey(QStringLiteral(key))) << key;
    TOVLIN_SETTINGS(TOVLIN_SETTING_KNOWN)
#undef TOVLIN_SETTING_KNOWN
    EXPECT_EQ(settings, 45);
    // Apart from challenge these have no setting in the table, but as known keys they still take
    // part in copying, mirroring and clearing, as later tests show with qaMode, timersCorner and
    // recordClipsOnly.
    for (const char* k : {"challenge", "qaMode", "inGameCorner", "timersCorner", "recordClipsOnly"})
        EXPECT_TRUE(AppSettings::isKnownKey(QString::fromLatin1(k)));
    EXPECT_EQ(keys.first(), QStringLiteral("language"));
    EXPECT_EQ(keys.indexOf(QStringLiteral("cardOpacity")), keys.indexOf(QStringLiteral("cardEnemies")) + 1);
    EXPECT_EQ(keys.last(), QStringLiteral("recordClipsOnly"));
}

TEST(AppSettings, AFreshStoreGivesTheDefaults) {
    test::TempDir dir;
    AppSettings s(DefaultsStore::open(QStringLiteral("fresh"), dir.path()), QStringLiteral("fresh"), std::nullopt);
    EXPECT_EQ(s.lang(), Lang::en);
    EXPECT_FALSE(s.autoApply());
    EXPECT_TRUE(s.optRunes() && s.optSpells() && s.optItems() && s.swiftRunes() && s.swiftSpells());
    EXPECT_EQ(s.flashKey(), client::FlashKey::d);
    EXPECT_TRUE(s.banList().empty() && s.pickLists().empty() && s.favouriteSkins().empty() && s.notes().empty());
    EXPECT_FALSE(s.proBuild());
    for (const bool raise : {s.raiseOnStart(), s.raiseOnLockIn(), s.raiseOnReadyCheck(), s.raiseOnGameEnd()})
        EXPECT_TRUE(raise);
    EXPECT_EQ(s.inGameMode(), InGameMode::always);
    const std::vector<double> corner{1.0, 0.5};
    // The default is an entry for each of the four cards, not an empty map, so a reader can find
    // every one of them before anything was moved.
    EXPECT_EQ(s.cardPlaces(), (CardPlaces{{QStringLiteral("augments"), corner},
                                                       {QStringLiteral("build"), corner},
                                                       {QStringLiteral("enemies"), corner},
                                                       {QStringLiteral("timers"), corner}}));
    EXPECT_EQ(s.cardScale(), 1.0);
    EXPECT_EQ(s.cardOpacity(), 0.94);
    EXPECT_TRUE(s.cardTimers() && s.cardGold() && s.cardItems() && s.cardSkills() && s.cardMatchup() &&
                s.cardAugments() && s.cardEnemies());
    EXPECT_FALSE(s.tipsOpen() || s.enemyTipsOpen());
    EXPECT_FALSE(s.recordGames() || s.recordFellBack() || s.recordLimitNotified());
    EXPECT_TRUE(s.recordFolder().isEmpty() && s.recordBackupFolder().isEmpty());
    EXPECT_EQ(s.recordScale(), 0.0);
    EXPECT_EQ(s.recordLimitGB(), 50);
    // Claude Code where there is no on-device model.
    EXPECT_EQ(s.coach(), coach::enginePlatform().byDefault());
    // The line above would pass with any default on which the settings and the platform agree;
    // this one fixes which engine it is.
    EXPECT_EQ(s.coach(), coach::Engine::claude);
    EXPECT_TRUE(s.coachAuto() && s.breakHint());
    EXPECT_EQ(s.breakHidden(), 0.0);
    EXPECT_EQ(s.skin(), Skin::a);
    EXPECT_FALSE(s.discordPresence());
    EXPECT_TRUE(s.discordRank() && s.discordStats());
    EXPECT_FALSE(s.challenge());
    // Reading writes nothing.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("fresh.plist"))));
}

TEST(AppSettings, WrongTypesAndUnknownRawStringsReadAsDefaultsAndStayStored) {
    // Each entry fails in its own way. Raw strings are case-sensitive, so "HU" and "f" do not
    // match; 0 is not taken as false, nor false as a number; 50.5 is not a whole number; and the
    // challenge must be data, not a string. One bad element spoils its whole list: the bans read
    // as empty, not as 1 alone.
    const Dict stored = {
        {QStringLiteral("language"), Value(QStringLiteral("HU"))},
        {QStringLiteral("coach"), Value(QStringLiteral("Claude"))},
        {QStringLiteral("inGameMode"), Value(QStringLiteral("hidden"))},
        {QStringLiteral("flashKey"), Value(QStringLiteral("f"))},
        {QStringLiteral("skin"), Value(true)},
        {QStringLiteral("autoApply"), Value(QStringLiteral("yes"))},
        {QStringLiteral("optRunes"), Value(0)},
        {QStringLiteral("cardScale"), Value(QStringLiteral("big"))},
        {QStringLiteral("cardOpacity"), Value(false)},
        {QStringLiteral("recordLimitGB"), Value(50.5)},
        {QStringLiteral("recordFolder"), Value(7)},
        {QStringLiteral("banList"), Value(Array{Value(1), Value(QStringLiteral("2"))})},
        {QStringLiteral("pickLists"), Value(Dict{{QStringLiteral("mid"), Value(3)}})},
        {QStringLiteral("favouriteSkins"), Value(Array{})},
        {QStringLiteral("notes"), Value(Dict{{QStringLiteral("7"), Value(Array{})}})},
        {QStringLiteral("cardPlaces"), Value(QStringLiteral("corner"))},
        {QStringLiteral("challenge"), Value(QStringLiteral(R"({"area":"vision","target":60,"start":1})"))},
    };
    // A dictionary holds a key once, so the further wrong forms of language and challenge need
    // dictionaries of their own.
    const std::vector<Dict> variants = {
        stored,
        {{QStringLiteral("language"), Value(QStringLiteral("de"))}},
        {{QStringLiteral("language"), Value(1)}},
        {{QStringLiteral("challenge"), Value(QByteArray("{\"area\":\"sight\",\"target\":1,\"start\":2}"))}},
        {{QStringLiteral("challenge"), Value(QByteArray("{not json"))}},
    };
    // Without a store or a mirror there is nothing to read, which makes this object the reference
    // for the defaults.
    AppSettings defaults(nullptr, std::nullopt, std::nullopt);
    for (const Dict& d : variants) {
        auto store = DefaultsStore::inMemory();
        // The store's writing calls return something that tests true on failure, hence the
        // negative assertions here and below.
        ASSERT_FALSE(store->setAll(d));
        AppSettings s(store, std::nullopt, std::nullopt);
        EXPECT_EQ(differences(s, defaults), QStringList());
        // Falling back to a default must not write it over the stored value.
        EXPECT_TRUE(store->dictionary() == d);
    }
}

TEST(AppSettings, EveryValueReadsBackFromTheStore) {
    test::TempDir dir;
    auto store = DefaultsStore::open(QStringLiteral("d"), dir.path());
    AppSettings s(store, QStringLiteral("d"), std::nullopt);
    s.setLang(Lang::hu);
    s.setAutoApply(true);
    s.setFlashKey(client::FlashKey::f);
    s.setBanList({103, 238});
    // The empty list under "adc" must come back as an entry, not vanish.
    s.setPickLists({{QStringLiteral("mid"), {103, 7}}, {QStringLiteral("adc"), {}}});
    s.setFavouriteSkins({{QStringLiteral("103"), 103015}});
    // The angle brackets and the ampersand are characters that XML text has to escape.
    s.setNotes({{settings::noteKey(103, 238), QStringLiteral("ward <early> & roam")}});
    s.setInGameMode(InGameMode::toggle);
    s.setCardPlaces({{QStringLiteral("build"), {0.25, 0.0}}});
    s.setCardOpacity(0.5);
    s.setRecordFolder(QStringLiteral("/media/Felvételek"));
    s.setRecordLimitGB(120);
    s.setCoach(coach::Engine::off);
    s.setBreakHidden(1767225600.5);
    s.setSkin(Skin::b);
    // The start value 9000000001 does not fit in 32 bits, so a narrower type on the way to the
    // disk would show here.
    s.setChallenge(coach::Challenge{records::Rating::Area::objectives, 70, 9000000001, QStringLiteral("acct")});

    // The enum value f is stored as the capital "F"; the lower-case form is one of the unknown
    // strings in the test above.
    EXPECT_TRUE(store->object(QStringLiteral("flashKey")) == Value(QStringLiteral("F")));
    EXPECT_TRUE(store->object(QStringLiteral("recordLimitGB")) == Value(120));
    EXPECT_TRUE(store->object(QStringLiteral("challenge"))->isData());

    // A second store opened by the same name and folder has to get the values from what the first
    // one wrote.
    AppSettings again(DefaultsStore::open(QStringLiteral("d"), dir.path()), QStringLiteral("d"), std::nullopt);
    EXPECT_EQ(differences(s, again), QStringList());
    AppSettings defaults(nullptr, std::nullopt, std::nullopt);
    // The 16 setters above each moved one setting off its default. Without this count, a setter
    // that did nothing would pass the comparison, since both objects would then hold the default.
    EXPECT_EQ(differences(again, defaults).size(), 16);
}

TEST(AppSettings, AnEqualValueIsStoredButNotAnnounced) {
    test::TempDir dir;
    auto store = DefaultsStore::inMemory();
    const QString mirror = dir.file(QStringLiteral("mirror.plist"));
    AppSettings s(store, std::nullopt, mirror);
    Announcements seen(s);

    // Both values are the defaults already, so nothing changes for a listener, yet the store gains
    // explicit entries where it had none.
    s.setAutoApply(false);
    s.setBanList({});
    EXPECT_TRUE(seen.before.isEmpty() && seen.after.isEmpty());
    EXPECT_TRUE(store->object(QStringLiteral("autoApply")) == Value(false));
    EXPECT_TRUE(store->object(QStringLiteral("banList")) == Value(Array{}));
    ASSERT_TRUE(readPlist(mirror));
    // Just the two keys written so far; settings that were never stored are not filled in with
    // defaults.
    EXPECT_EQ(readPlist(mirror)->size(), 2u);

    bool oldSeenBefore = false;
    bool newSeenAfter = false;
    // The handlers call the getter while the signal is being emitted: aboutToChange must still
    // find the old value, autoApplyChanged the new one.
    QObject::connect(&s, &AppSettings::aboutToChange, [&](const QString&) { oldSeenBefore = !s.autoApply(); });
    QObject::connect(&s, &AppSettings::autoApplyChanged, [&] { newSeenAfter = s.autoApply(); });
    s.setAutoApply(true);
    s.setAutoApply(true);
    EXPECT_EQ(seen.before, QStringList{QStringLiteral("autoApply")});
    EXPECT_EQ(seen.after, QStringList{QStringLiteral("autoApply")});
    EXPECT_TRUE(oldSeenBefore && newSeenAfter);

    s.setBanList({1, 2});
    s.setBanList({1, 2});
    // Order matters in a ban list, so the same champions the other way round count as a change.
    s.setBanList({2, 1});
    s.setCardOpacity(0.94);
    s.setLang(Lang::en);
    // {1, 2} and {2, 1} are announced and the repeated {1, 2} is not. With autoApply that makes 3,
    // as the opacity and the language were set to their defaults.
    EXPECT_EQ(seen.after.count(QStringLiteral("banList")), 2);
    EXPECT_EQ(seen.after.size(), 3);

    // The quiet form stores without announcing.
    s.storeRecordFolder(QStringLiteral("/x"));
    EXPECT_EQ(s.recordFolder(), QStringLiteral("/x"));
    EXPECT_TRUE(store->object(QStringLiteral("recordFolder")) == Value(QStringLiteral("/x")));
    EXPECT_EQ(seen.after.size(), 3);
}

TEST(AppSettings, TheChallengeIsWrittenOnlyWhenItChanges) {
    test::TempDir dir;
    auto store = DefaultsStore::inMemory();
    const QString mirror = dir.file(QStringLiteral("mirror.plist"));
    AppSettings s(store, std::nullopt, mirror);
    Announcements seen(s);

    // Unlike the settings of the table, an equal challenge skips the write altogether; the missing
    // mirror file is the proof.
    s.setChallenge(std::nullopt);
    EXPECT_FALSE(QFile::exists(mirror));  // nothing was written
    EXPECT_TRUE(seen.after.isEmpty());

    s.setChallenge(visionChallenge());
    const auto stored = store->object(QStringLiteral("challenge"));
    ASSERT_TRUE(stored && stored->data());
    // The keys are in alphabetical order without spaces, and an account that is not set is left
    // out.
    EXPECT_EQ(*stored->data(), QByteArray(R"({"area":"vision","start":123,"target":60})"));
    EXPECT_EQ(seen.after, QStringList{QStringLiteral("challenge")});

    // With the file gone, any write would create it again and so give itself away.
    ASSERT_TRUE(QFile::remove(mirror));
    s.setChallenge(visionChallenge());
    EXPECT_FALSE(QFile::exists(mirror));
    EXPECT_EQ(seen.after.size(), 1);

    s.setChallenge(std::nullopt);
    // No challenge means no key, both here and in the mirror, rather than an empty value.
    EXPECT_FALSE(store->object(QStringLiteral("challenge")));
    EXPECT_EQ(seen.after.size(), 2);
    EXPECT_FALSE(readPlist(mirror)->count(QStringLiteral("challenge")));
}

TEST(AppSettings, AChallengeThatCannotBeEncodedKeepsTheStoredOne) {
    test::TempDir dir;
    auto store = DefaultsStore::open(QStringLiteral("d"), dir.path());
    AppSettings s(store, std::nullopt, std::nullopt);
    s.setChallenge(visionChallenge());
    const auto before = store->object(QStringLiteral("challenge"));

    test::LogCapture log;
    coach::Challenge broken = visionChallenge();
    // A lone surrogate is not valid Unicode and has no UTF-8 form, which is what makes the
    // encoding fail.
    broken.account = QString(QChar(0xD800));
    s.setChallenge(broken);
    // Memory takes the new challenge although it could not be saved. The store keeps the earlier
    // bytes, so the object opened below reads the earlier challenge again.
    EXPECT_EQ(s.challenge(), broken);
    EXPECT_TRUE(store->object(QStringLiteral("challenge")) == before);
    EXPECT_EQ(log.startingWith("settings not saved: challenge").size(), 1u);

    AppSettings again(DefaultsStore::open(QStringLiteral("d"), dir.path()), std::nullopt, std::nullopt);
    EXPECT_EQ(again.challenge(), visionChallenge());
}

TEST(AppSettings, TheMirrorHoldsTheKnownKeysThatHaveAValue) {
    test::TempDir dir;
    auto store = DefaultsStore::inMemory();
    // Both go straight into the store: foreign is not a known key and must stay out of the mirror,
    // while qaMode is known and must get in without any setter having touched it.
    ASSERT_FALSE(store->set(QStringLiteral("foreign"), Value(1)));
    ASSERT_FALSE(store->set(QStringLiteral("qaMode"), Value(true)));
    // Neither folder exists yet, so the write has to create them.
    const QString mirror = dir.file(QStringLiteral("deep/folder/mirror.plist"));
    AppSettings s(store, std::nullopt, mirror);
    // Construction alone does not create a mirror; the first write does.
    EXPECT_FALSE(QFile::exists(mirror));
    s.setAutoApply(true);
    const auto written = readPlist(mirror);
    ASSERT_TRUE(written);
    // One setter writes out all known keys that the store holds, not just the key it changed.
    EXPECT_TRUE(*written == (Dict{{QStringLiteral("autoApply"), Value(true)}, {QStringLiteral("qaMode"), Value(true)}}));

    QFile f(mirror);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The mirror is written as XML text, although a binary one can be read as well.
    EXPECT_TRUE(bytes.contains("<plist version=\"1.0\">"));
    EXPECT_TRUE(bytes.contains("<key>autoApply</key>"));
}

TEST(AppSettings, AStoredOnDeviceChoiceReadsBackAndStaysStored) {
    // A choice stored where the Mac's model exists: read as it is; what it works as is the
    // coach's business, and other writes keep it in the store and the mirror.
    test::TempDir dir;
    auto store = DefaultsStore::inMemory();
    // Written past the settings object, so that reading it is tested without a setter.
    ASSERT_FALSE(store->set(QStringLiteral("coach"), Value(QStringLiteral("apple"))));
    const QString mirror = dir.file(QStringLiteral("mirror.plist"));
    AppSettings s(store, std::nullopt, mirror);
    EXPECT_EQ(s.coach(), coach::Engine::apple);
    s.setCoachAuto(false);
    EXPECT_TRUE(store->object(QStringLiteral("coach")) == Value(QStringLiteral("apple")));
    const auto written = readPlist(mirror);
    ASSERT_TRUE(written);
    // Writing coachAuto carries the untouched coach along in its raw form.
    EXPECT_TRUE(*written == (Dict{{QStringLiteral("coach"), Value(QStringLiteral("apple"))},
                                  {QStringLiteral("coachAuto"), Value(false)}}));
    AppSettings again(store, std::nullopt, std::nullopt);
    EXPECT_EQ(again.coach(), coach::Engine::apple);
}

TEST(AppSettings, TheMirrorWinsOverTheStoreAtConstruction) {
    test::TempDir dir;
    // Three cases in one file: language contradicts the store, timersCorner is a known key without
    // a setting, and unknown is not a known key.
    const QString mirror = dir.write(
        QStringLiteral("mirror.plist"),
        plist::toXml(Value(Dict{{QStringLiteral("language"), Value(QStringLiteral("hu"))},
                                {QStringLiteral("timersCorner"), Value(2)},
                                {QStringLiteral("unknown"), Value(true)}})));
    auto store = DefaultsStore::open(QStringLiteral("d"), dir.path());
    ASSERT_FALSE(store->set(QStringLiteral("language"), Value(QStringLiteral("en"))));
    AppSettings s(store, std::nullopt, mirror);
    EXPECT_EQ(s.lang(), Lang::hu);
    // The winning value is also copied into the store, so the two agree from then on.
    EXPECT_TRUE(store->object(QStringLiteral("language")) == Value(QStringLiteral("hu")));
    EXPECT_TRUE(store->object(QStringLiteral("timersCorner")) == Value(2));
    EXPECT_FALSE(store->object(QStringLiteral("unknown")));

    // A binary mirror is read too.
    auto fromBinary = DefaultsStore::inMemory();
    // The fixture itself is passed as the mirror, so this object must only be read: a setter would
    // write over the file.
    AppSettings b(fromBinary, std::nullopt, test::fixturePath(QStringLiteral("foundation/mirror.bplist")));
    EXPECT_EQ(b.lang(), Lang::hu);
    EXPECT_EQ(b.banList(), (ChampionList{103, 238}));
    EXPECT_EQ(b.recordLimitGB(), 300);
    EXPECT_EQ(b.challenge(), visionChallenge());
    EXPECT_TRUE(fromBinary->object(QStringLiteral("qaMode")) == Value(true));
    EXPECT_FALSE(fromBinary->object(QStringLiteral("unknownKey")));

    // A corrupt mirror is ignored.
    const QString corrupt = dir.write(QStringLiteral("corrupt.plist"), "<plist><dict><key>language");
    auto other = DefaultsStore::inMemory();
    AppSettings t(other, std::nullopt, corrupt);
    EXPECT_EQ(t.lang(), Lang::en);
    // Nothing is taken from a file that breaks off, not even the part before the break.
    EXPECT_TRUE(other->dictionary().empty());

    // A named pipe in its place is not waited on: one line, nothing copied.
    const QString pipe = dir.file(QStringLiteral("pipe.plist"));
    // Opening a pipe for reading normally blocks until someone opens it for writing, so without a
    // check for a regular file this test would hang rather than fail.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The mirror is read in the constructor, so the capture has to start before the object is
    // made.
    test::LogCapture log;
    auto third = DefaultsStore::inMemory();
    AppSettings u(third, std::nullopt, pipe);
    EXPECT_TRUE(third->dictionary().empty());
    EXPECT_TRUE(log.contains("settings mirror " + pipe.toStdString() + " not read: not a regular file"));
}

TEST(AppSettings, AMirrorWithoutAStoreIsNeitherReadNorWritten) {
    test::TempDir dir;
    const QByteArray bytes = plist::toXml(Value(Dict{{QStringLiteral("language"), Value(QStringLiteral("hu"))}}));
    const QString mirror = dir.write(QStringLiteral("mirror.plist"), bytes);
    const QString absent = dir.file(QStringLiteral("absent.plist"));
    // One mirror exists and one does not, to show that without a store the first is neither read
    // nor changed and the second is not created.
    AppSettings s(nullptr, std::nullopt, mirror);
    AppSettings t(nullptr, std::nullopt, absent);
    EXPECT_EQ(s.lang(), Lang::en);
    s.setAutoApply(true);
    t.setAutoApply(true);
    EXPECT_TRUE(s.autoApply());
    EXPECT_TRUE(readPlist(mirror) == (Dict{{QStringLiteral("language"), Value(QStringLiteral("hu"))}}));
    EXPECT_FALSE(QFile::exists(absent));
}

TEST(AppSettings, AnUnwritableFolderLogsAndKeepsTheValueInMemory) {
    test::TempDir dir;
    // A plain file stands where a parent folder is needed. That makes creating the folder fail
    // whatever rights the test runs with, which a read-only folder would not do for root.
    dir.write(QStringLiteral("blocked"), "a file where the folder should be");
    const QString folder = dir.file(QStringLiteral("blocked/settings"));
    AppSettings s(DefaultsStore::open(QStringLiteral("d"), folder), QStringLiteral("d"),
                  dir.file(QStringLiteral("blocked/mirror.plist")));
    test::LogCapture log;
    s.setAutoApply(true);
    EXPECT_TRUE(s.autoApply());
    const auto lines = log.startingWith("settings not saved: ");
    EXPECT_EQ(lines.size(), 2u);  // the store and the mirror
    // Both lines have to name the path, so that the log tells which place could not be written.
    for (const auto& line : lines) EXPECT_NE(line.find("blocked"), std::string::npos) << line;
}

// A change the disk did not take is known as such (the window says so) until a write of it is kept.
TEST(AppSettings, AWriteThatFailsIsKnownUntilOneIsKept) {
    test::TempDir dir;
    const QString blocked = dir.write(QStringLiteral("blocked"), "a file where the folder should be");
    AppSettings s(DefaultsStore::open(QStringLiteral("d"), dir.file(QStringLiteral("blocked/settings"))), QStringLiteral("d"),
                  std::nullopt);
    ChangeHub hub;
    s.setChangeHub(&hub);
    test::LogCapture log;
    EXPECT_TRUE(s.unsavedKeys().empty());
    s.setAutoApply(true);
    s.setOptRunes(false);
    // Failed keys add up, so the second failure does not replace the first.
    EXPECT_EQ(s.unsavedKeys(), (std::set<QString>{QStringLiteral("autoApply"), QStringLiteral("optRunes")}));
    EXPECT_TRUE(s.autoApply()) << "the value holds in memory";

    // With the file out of the way the folder can be created and writes succeed from here on.
    ASSERT_TRUE(QFile::remove(blocked));
    // Delivers the change the two setters left pending; otherwise the pending check below would
    // pass without the kept write having marked the hub.
    tovlin::test::drainEvents();
    ASSERT_FALSE(hub.isPending());
    s.setAutoApply(true);  // the same value, written again: no change but the kept write
    // A kept write takes only its own key off the list; optRunes stays until it is set again
    // itself.
    EXPECT_EQ(s.unsavedKeys(), std::set<QString>{QStringLiteral("optRunes")});
    EXPECT_TRUE(hub.isPending()) << "the views learn that it is kept now";
    s.setOptRunes(false);
    EXPECT_TRUE(s.unsavedKeys().empty());
}

TEST(AppSettings, ClearWithADomainRemovesTheWholeDomainAndAnnouncesWhatChanged) {
    test::TempDir dir;
    auto store = DefaultsStore::open(QStringLiteral("d"), dir.path());
    // An unknown key in the domain, which clear must remove along with the rest because the domain
    // name is given.
    ASSERT_FALSE(store->set(QStringLiteral("foreign"), Value(1)));
    const QString mirror = dir.file(QStringLiteral("mirror.plist"));
    AppSettings s(store, QStringLiteral("d"), mirror);
    s.setAutoApply(true);
    // True is the default, so this is stored but its value does not change on clearing, and no
    // announcement for it is expected.
    s.setOptRunes(true);
    s.setChallenge(visionChallenge());
    ASSERT_TRUE(QFile::exists(mirror));
    Announcements seen(s);

    s.clear();
    EXPECT_TRUE(store->dictionary().empty());
    EXPECT_FALSE(QFile::exists(mirror));
    // The file is gone but its path is kept, unlike after a failed removal.
    EXPECT_EQ(s.file(), mirror);
    EXPECT_FALSE(s.autoApply());
    EXPECT_FALSE(s.challenge());
    EXPECT_EQ(seen.after, (QStringList{QStringLiteral("autoApply"), QStringLiteral("challenge")}));
    EXPECT_EQ(seen.before, seen.after);
    // A newly opened store shows that the clearing reached the disk and not just the first store's
    // memory.
    EXPECT_FALSE(AppSettings(DefaultsStore::open(QStringLiteral("d"), dir.path()), std::nullopt, std::nullopt).autoApply());
}

TEST(AppSettings, ClearWithoutADomainRemovesOnlyTheKnownKeys) {
    auto store = DefaultsStore::inMemory();
    ASSERT_FALSE(store->set(QStringLiteral("foreign"), Value(1)));
    // A known key without a setting still has to go, while foreign has to stay: with no domain
    // given, the rest of the store is not the settings' to delete.
    ASSERT_FALSE(store->set(QStringLiteral("recordClipsOnly"), Value(true)));
    AppSettings s(store, std::nullopt, std::nullopt);
    s.setBanList({1});
    s.clear();
    EXPECT_TRUE(store->dictionary() == (Dict{{QStringLiteral("foreign"), Value(1)}}));
    EXPECT_TRUE(s.banList().empty());
}

TEST(AppSettings, AMirrorThatCannotBeClearedIsDropped) {
    test::TempDir dir;
    // A folder with content where the mirror should be: it can be neither removed nor replaced.
    dir.write(QStringLiteral("mirror.plist/inside"), "x");
    const QString mirror = dir.file(QStringLiteral("mirror.plist"));
    AppSettings s(DefaultsStore::inMemory(), std::nullopt, mirror);
    test::LogCapture log;
    s.clear();
    EXPECT_EQ(log.startingWith("settings file not cleared: ").size(), 1u);
    // Once the removal has failed, the settings give up the path.
    EXPECT_FALSE(s.file());
    s.setAutoApply(true);
    // The setter no longer tries the mirror, so there is no failed write to log; the store in
    // memory takes the value.
    EXPECT_EQ(log.startingWith("settings not saved: ").size(), 0u);

    // An absent mirror keeps its place.
    const QString absent = dir.file(QStringLiteral("absent.plist"));
    AppSettings t(DefaultsStore::inMemory(), std::nullopt, absent);
    t.clear();
    // Having nothing to remove does not count as a failure, so the path stays.
    EXPECT_EQ(t.file(), absent);
}

}  // namespace
}  // namespace tovlin::settings
