/*
 * Pins the exact stored form of the settings values, since values already on disk are read back
 * through it. `StoredForm` turns a typed value into a plist value with `write` and gives nothing
 * from `read` when the input does not fit, and the tests feed it both kinds. The challenge has a
 * form of its own, JSON bytes made by `encodeChallenge` and read by `decodeChallenge`. The
 * remaining tests cover the small helpers for mode labels and note keys.
 */
#include "settings/settings_codec.h"
#include "settings/settings_types.h"

#include <gtest/gtest.h>

namespace tovlin::settings {
namespace {

// Wraps the raw text in a plist string and reads it as `E`, so the tests can try spellings that
// `write` would not produce.
template <class E>
std::optional<E> fromRaw(const char* raw) {
    return StoredForm<E>::read(plist::Value(QString::fromUtf8(raw)));
}

// There is no trimming and no case folding: "F" is read, while "f" and "F " give nothing. A
// changed spelling would therefore make values already stored unreadable.
TEST(SettingsTypes, RawStringsMatchExactlyAndCaseSensitively) {
    EXPECT_EQ(fromRaw<client::FlashKey>("D"), client::FlashKey::d);
    EXPECT_EQ(fromRaw<client::FlashKey>("F"), client::FlashKey::f);
    EXPECT_FALSE(fromRaw<client::FlashKey>("f"));
    EXPECT_FALSE(fromRaw<client::FlashKey>("F "));
    EXPECT_EQ(fromRaw<InGameMode>("toggle"), InGameMode::toggle);
    EXPECT_FALSE(fromRaw<InGameMode>("Toggle"));
    EXPECT_FALSE(fromRaw<InGameMode>("hidden"));
    EXPECT_EQ(fromRaw<coach::Engine>("claude"), coach::Engine::claude);
    EXPECT_EQ(fromRaw<coach::Engine>("off"), coach::Engine::off);
    EXPECT_FALSE(fromRaw<coach::Engine>("Claude"));
    EXPECT_EQ(fromRaw<Skin>("b"), Skin::b);
    EXPECT_FALSE(fromRaw<Skin>("B"));
    EXPECT_EQ(fromRaw<Lang>("hu"), Lang::hu);
    EXPECT_FALSE(fromRaw<Lang>("HU"));
    // A plist integer is refused even though the type is an enum; only the string form counts.
    EXPECT_FALSE(StoredForm<client::FlashKey>::read(plist::Value(1)));

    // The loops go through the lists of all values, so an enumerator added to a list without a
    // matching stored form is caught here.
    for (const client::FlashKey k : client::allFlashKeys)
        EXPECT_EQ(StoredForm<client::FlashKey>::read(StoredForm<client::FlashKey>::write(k)), k);
    for (const InGameMode m : allInGameModes) EXPECT_EQ(StoredForm<InGameMode>::read(StoredForm<InGameMode>::write(m)), m);
    for (const coach::Engine c : coach::allEngines)
        EXPECT_EQ(StoredForm<coach::Engine>::read(StoredForm<coach::Engine>::write(c)), c);
    EXPECT_TRUE(StoredForm<client::FlashKey>::write(client::FlashKey::d) == plist::Value(QStringLiteral("D")));
}

// Only `hold` and `toggle` depend on a key; `off` and `always` do not.
TEST(SettingsTypes, InGameModeKeysAndLabels) {
    EXPECT_FALSE(usesKey(InGameMode::off));
    EXPECT_FALSE(usesKey(InGameMode::always));
    EXPECT_TRUE(usesKey(InGameMode::hold));
    EXPECT_TRUE(usesKey(InGameMode::toggle));
    EXPECT_EQ(labelKey(InGameMode::off), L10n::Key::modeOff);
    EXPECT_EQ(labelKey(InGameMode::toggle), L10n::Key::modeToggle);
    EXPECT_EQ(L10n::text(labelKey(InGameMode::hold), Lang::hu), QStringLiteral("Nyomva tartva"));
    EXPECT_EQ(L10n::text(labelKey(InGameMode::always), Lang::en), QStringLiteral("Always"));
}

TEST(SettingsTypes, NoteKeys) {
    EXPECT_EQ(noteKey(103), QStringLiteral("103"));
    EXPECT_EQ(noteKey(103, 238), QStringLiteral("103-238"));
    // A second id of 0 is still written out, which keeps "7-0" apart from the one-argument key
    // "7".
    EXPECT_EQ(noteKey(7, 0), QStringLiteral("7-0"));
}

// One unfit element rejects the whole collection. A partly read list would look like a real one
// and could be saved over the full original.
TEST(SettingsTypes, CollectionsReadWholeOrNotAtAll) {
    using plist::Array;
    using plist::Dict;
    using plist::Value;
    EXPECT_EQ(StoredForm<ChampionList>::read(Value(Array{Value(103), Value(238)})), (ChampionList{103, 238}));
    EXPECT_FALSE(StoredForm<ChampionList>::read(Value(Array{Value(103), Value(QStringLiteral("238"))})));
    // 2 to the power of 40 does not fit a 32-bit id. It must be refused and not cut down, as its
    // low 32 bits are all zero and would pass for the id 0.
    EXPECT_FALSE(StoredForm<ChampionList>::read(Value(Array{Value(std::int64_t{1} << 40)})));
    EXPECT_FALSE(StoredForm<ChampionList>::read(Value(Dict{})));
    // An empty list is a valid value: "top" stays in the result with no entries and is not
    // dropped.
    const Value picks(Dict{{QStringLiteral("mid"), Value(Array{Value(1)})}, {QStringLiteral("top"), Value(Array{})}});
    EXPECT_EQ(StoredForm<PickLists>::read(picks),
              (PickLists{{QStringLiteral("mid"), {1}}, {QStringLiteral("top"), {}}}));
    // The key is fine here, but a note's value must be a string, so the integer 7 rejects it.
    EXPECT_FALSE(StoredForm<Notes>::read(Value(Dict{{QStringLiteral("7"), Value(7)}})));
    const CardPlaces places = defaultCardPlaces();
    EXPECT_EQ(places.size(), 4u);
    EXPECT_EQ(StoredForm<CardPlaces>::read(StoredForm<CardPlaces>::write(places)), places);
    // Integers stand for numbers in a list of numbers.
    EXPECT_EQ(StoredForm<CardPlaces>::read(Value(Dict{{QStringLiteral("build"), Value(Array{Value(1), Value(0.5)})}})),
              (CardPlaces{{QStringLiteral("build"), {1.0, 0.5}}}));
}

TEST(SettingsTypes, ChallengeStoredForm) {
    coach::Challenge c{records::Rating::Area::vision, 60, 123, std::nullopt};
    const auto bytes = encodeChallenge(c);
    ASSERT_TRUE(bytes);
    // Compared as exact bytes: the keys are in alphabetical order, there are no spaces, and the
    // absent account is left out instead of being written as null.
    EXPECT_EQ(*bytes, QByteArray(R"({"area":"vision","start":123,"target":60})"));
    EXPECT_EQ(decodeChallenge(*bytes), c);
    c.account = QStringLiteral("Ő#EUNE");
    EXPECT_EQ(decodeChallenge(*encodeChallenge(c)), c);

    // In order: no text, no JSON, a missing "start", an area in the wrong case, a target that is
    // not a whole number, and an array in place of an object.
    for (const char* bad : {"", "not json", R"({"area":"vision","target":60})", R"({"area":"Vision","target":60,"start":1})",
                            R"({"area":"vision","target":6.5,"start":1})", R"([1,2])"})
        EXPECT_FALSE(decodeChallenge(QByteArray(bad))) << bad;
    // An unknown key is ignored, so data with additional fields still loads.
    EXPECT_TRUE(decodeChallenge(QByteArray(R"({"area":"objectives","target":1,"start":2,"extra":true})")));

    // A low surrogate on its own is not valid Unicode text and has no UTF-8 form. Encoding must
    // fail and fill in the reason instead of storing a damaged name.
    c.account = QString(QChar(0xDC00));
    QString why;
    EXPECT_FALSE(encodeChallenge(c, &why));
    EXPECT_FALSE(why.isEmpty());
}

}  // namespace
}  // namespace tovlin::settings
