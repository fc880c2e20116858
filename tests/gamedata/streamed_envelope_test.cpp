// The envelope read one entry at a time gives what the whole decode gives: the same records
// for the real files, and for every other shape the same records or the same failure.
#include "gamedata/streamed_envelope.h"

#include "foundation/json_kept_parser.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace tovlin::gamedata::ddragon {

namespace {

// The record's text, or the failure's message.
template <class T, class Decode>
std::string outcome(Decode&& decode) {
    try {
        return json::encodeText(decode());
    } catch (const json::DecodeError& e) {
        return std::string("failed: ") + e.what();
    }
}

template <class T>
void expectSameAsWhole(const QByteArray& bytes) {
    EXPECT_EQ(outcome<T>([&] { return decodeStaticFile<T>(bytes); }),
              outcome<T>([&] { return json::decodeBytes<T>(bytes); }));
}

template <class E>
bool streams(const char* text) {
    std::map<std::string, E> out;
    return readEnvelope(text, out);
}

}  // namespace

TEST(StreamedEnvelope, RealFilesGiveTheWholeDecodesRecords) {
    for (const char* l : {"en_US", "hu_HU"}) {
        const QString base = QStringLiteral("gamedata/ddragon/cdn/15.24.1/data/%1/").arg(QLatin1String(l));
        const QByteArray items = test::fixture(base + QStringLiteral("item.json"));
        ItemFile streamed;
        ASSERT_TRUE(readEnvelope(std::string_view(items.constData(), static_cast<std::size_t>(items.size())), streamed.data));
        EXPECT_EQ(json::encodeText(streamed), json::encodeText(json::decodeBytes<ItemFile>(items)));
        expectSameAsWhole<ChampionFile>(test::fixture(base + QStringLiteral("champion.json")));
        expectSameAsWhole<ChampionFile>(test::fixture(base + QStringLiteral("champion/Annie.json")));
        expectSameAsWhole<SpellFile>(test::fixture(base + QStringLiteral("summoner.json")));
    }
    // The recorded item.json of a later patch, as a player's window reads it.
    const QByteArray captured = test::sharedData(QStringLiteral("captures/ddragon/ddragon_16.16.1_en_US_item.json"));
    ItemFile streamed;
    ASSERT_TRUE(readEnvelope(std::string_view(captured.constData(), static_cast<std::size_t>(captured.size())), streamed.data));
    EXPECT_GT(streamed.data.size(), 100u);
    EXPECT_EQ(json::encodeText(streamed), json::encodeText(json::decodeBytes<ItemFile>(captured)));
}

// A file read whole (the rune trees) or an envelope leaves this thread's parser without the
// buffers of the file's size.
TEST(StreamedEnvelope, AFileLeavesNoLargeBuffersKept) {
    const QString base = QStringLiteral("gamedata/ddragon/cdn/15.24.1/data/en_US/");
    const QByteArray trees = test::fixture(base + QStringLiteral("runesReforged.json"));
    ASSERT_FALSE(json::decodeBytes<TreeFile>(trees).empty());
    ASSERT_GE(json::detail::keptCapacity(), static_cast<std::size_t>(trees.size())) << "the whole decode keeps them";
    EXPECT_FALSE(decodeStaticFile<TreeFile>(trees).empty());
    EXPECT_LT(json::detail::keptCapacity(), 1024u);
    EXPECT_FALSE(decodeStaticFile<ItemFile>(test::fixture(base + QStringLiteral("item.json"))).data.empty());
    EXPECT_LT(json::detail::keptCapacity(), 1024u);
}

TEST(StreamedEnvelope, EveryShapeGivesTheWholeDecodesRecordOrFailure) {
    struct Case {
        const char* text;
        bool streamed;  // read one entry at a time, not handed to the whole decode
    };
    const Case cases[] = {
        {R"({"type":"item","version":"1","data":{"1":{"name":"A"},"2":{"name":"B","gold":{"total":5}}}})", true},
        {R"({"data":{"1":{"name":"A"}},"basic":{"x":[1,{"y":[]}]},"groups":[{"id":"a"}],"tree":null})", true},
        {R"({"skip":{"data":{"1":5}},"data":{}})", true},
        {R"({"data":{"1":{"name":"A","stats":{"x":1.5,"deep":[[[{"a":null}]]]},"tags":["Boots"]}}})", true},
        {R"({"data":{"1":{"name":"First"},"1":{"name":"Last"}}})", true},
        {R"({"data":{"1":{"name":"\u00e9\ud83d\ude00","description":"<b>x</b>","specialRecipe":-3}}})", true},
        {R"({"data":{"1":{"name":"A"}},"data":{"2":{"name":"B"}}})", false},
        {R"({"data":{"1":{"name":"A","tags":"Boots"}}})", false},
        {R"({"data":{"1":{"name":"A","gold":{"total":1.5}}}})", false},
        {R"({"data":{"1":5}})", false},
        {R"({"data":{"1":[]}})", false},
        {R"({"data":null})", false},
        {R"({"data":[]})", false},
        {R"({"data":5})", false},
        {R"({"type":"item"})", false},
        {R"([{"data":{}}])", false},
        {R"("data")", false},
        {R"({"data":{"1":{"name":"A"}}} x)", false},
        {R"({"data":{"1":{"name":"A"})", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(streams<ItemJSON>(c.text), c.streamed);
        expectSameAsWhole<ItemFile>(QByteArray(c.text));
        expectSameAsWhole<std::optional<ItemFile>>(QByteArray(c.text));
    }
    expectSameAsWhole<std::optional<ItemFile>>(QByteArrayLiteral("null"));
    // Nesting past the kit's limit inside an entry and outside it.
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    for (const std::string& text : {R"({"data":{"1":{"name":"A","x":)" + deep + "}}}", R"({"x":)" + deep + R"(,"data":{}})"}) {
        EXPECT_FALSE(streams<ItemJSON>(text.c_str()));
        expectSameAsWhole<ItemFile>(QByteArray::fromStdString(text));
    }
}

}  // namespace tovlin::gamedata::ddragon
