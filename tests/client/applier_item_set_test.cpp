/*
 * Runs the applier's item set write against a fake client and checks both the requests sent and
 * the document the fake then holds. The client keeps a player's sets in one document, so a write
 * reads that document, swaps in the new set and puts the whole back. The tests therefore check
 * that foreign data survives the round trip, and that a reply of the wrong shape stops the write
 * before any PUT.
 */
#include "applier_test_kit.h"
#include "support/caught.h"
#include "support/fixtures.h"

#include <QDateTime>
#include <QRegularExpression>

namespace tovlin::client {
namespace {

using test::ApplierFixture;

// Repeats 2003 side by side and 3031 with another item between, so both kinds of duplicate have to
// merge into counts.
league::Build itemsBuild() {
    league::Build b;
    b.starterItemIds = {1055, 2003, 2003};
    b.coreItemIds = {3031, 3094, 3031};
    b.bootsId = 3006;
    return b;
}

json::Json storedSets(const test::FakeClientState& state) {
    const QByteArray& bytes = state.itemSets();
    return json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))).value();
}

QCoro::Task<> write(const Applier& applier, league::Build build) {
    return applier.writeItemSet(std::move(build), 103, QStringLiteral("Tovlin: Ahri mid and a long name past 25"),
                                QStringLiteral("Starting items"), QStringLiteral("Core items"), QStringLiteral("Boots"));
}

TEST_F(ApplierFixture, ItemSetReplacesOnlyOurSet) {
    state->setItemSets(test::fixture(QStringLiteral("client/item-sets.json")));
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    ASSERT_TRUE(test::runTask(write(applier, itemsBuild())));

    EXPECT_EQ(reads(), (std::vector<std::string>{"/lol-summoner/v1/current-summoner", "/lol-item-sets/v1/item-sets/4242/sets"}));
    ASSERT_EQ(writes().size(), 1u);
    // A prefix match, because the body after the brace holds a uid and a timestamp that differ on
    // each run.
    EXPECT_EQ(writes()[0].rfind("PUT /lol-item-sets/v1/item-sets/4242/sets {", 0), 0u);

    auto doc = storedSets(*state);
    EXPECT_EQ(doc["accountId"], 4242);
    EXPECT_EQ(doc["unknownRootKey"], test::jsonOf(R"({"kept":true})"));
    EXPECT_GE(doc["timestamp"].get<std::int64_t>(), before);
    const auto& sets = doc["itemSets"];
    // Of ours only the set for the same champion goes; one without a champion or for another stays.
    ASSERT_EQ(sets.size(), 7u);
    std::vector<std::string> uids;
    for (const auto& s : sets) uids.push_back(s.value("uid", ""));
    // The last entry is left out: it is the new set, appended after the six kept ones with a
    // random uid.
    EXPECT_EQ(std::vector<std::string>(uids.begin(), uids.end() - 1),
              (std::vector<std::string>{"a", "untitled", "number-title", "hand", "other-champion", "lower"}));
    EXPECT_EQ(sets[0], test::jsonOf(R"({"title":"My ADC set","uid":"a","blocks":[],"sortrank":2})"));

    // A copy, so erasing the uid below leaves the document intact for reading firstUid later.
    json::Json ours = sets.back();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(QString::fromStdString(ours["uid"].get<std::string>()))
                    .hasMatch());
    ours.erase("uid");
    // Ids become strings and a repeat raises the count at its first position: 3031, 3094, 3031
    // gives 3031 twice, then 3094 once.
    EXPECT_EQ(ours, test::jsonOf(R"({
        "title":"Tovlin: Ahri mid and a long name past 25","associatedChampions":[103],"associatedMaps":[11,12],
        "blocks":[{"type":"Starting items","items":[{"id":"1055","count":1},{"id":"2003","count":2}]},
                  {"type":"Core items","items":[{"id":"3031","count":2},{"id":"3094","count":1}]},
                  {"type":"Boots","items":[{"id":"3006","count":1}]}],
        "map":"any","mode":"any","preferredItemSlots":[],"sortrank":0,"startedFrom":"blank","type":"custom"})"));

    // A second write leaves one set of ours with a new uid.
    const std::string firstUid = sets.back()["uid"];
    ASSERT_TRUE(test::runTask(write(applier, league::Build{})));
    // This assignment invalidates the reference sets, so from here the sets are looked up in doc
    // again.
    doc = storedSets(*state);
    ASSERT_EQ(doc["itemSets"].size(), 7u);
    EXPECT_NE(doc["itemSets"].back()["uid"], firstUid);
    // An empty build still replaces the old set, and its blocks are left out rather than written
    // without items.
    EXPECT_EQ(doc["itemSets"].back()["blocks"], json::Json::array());
}

// A missing itemSets key counts as an empty list as long as accountId is there; an explicit null
// is refused in the next test.
TEST_F(ApplierFixture, ItemSetsDocumentWithoutSetsButWithItsAccount) {
    state->setItemSets(R"({"accountId":4242,"timestamp":1})");
    ASSERT_TRUE(test::runTask(write(applier, itemsBuild())));
    const auto doc = storedSets(*state);
    EXPECT_EQ(doc["itemSets"].size(), 1u);
    EXPECT_EQ(doc["accountId"], 4242);
}

TEST_F(ApplierFixture, ItemSetsOfUnexpectedShapeAreNeverWritten) {
    // One bad element is enough to refuse the document, as with the 7 after a valid set.
    for (const char* reply : {R"({})", R"({"timestamp":5})", R"([{"title":"x"}])", R"({"accountId":1,"itemSets":{}})",
                              R"({"accountId":1,"itemSets":[{"title":"mine"},7]})", R"({"accountId":1,"itemSets":null})"}) {
        state->setItemSets(reply);
        const auto failed = test::runTask(test::caught(write(applier, itemsBuild())));
        ASSERT_TRUE(failed) << reply;
        EXPECT_TRUE(failed->as<Applier::ItemSetsRefused>()) << reply;
        EXPECT_EQ(state->itemSets(), QByteArray(reply));
    }
    // These fail while decoding, before the shape check, hence the other error type.
    for (const char* reply : {"not json", R"("text")"}) {
        state->setItemSets(reply);
        const auto failed = test::runTask(test::caught(write(applier, itemsBuild())));
        EXPECT_TRUE(failed && failed->as<json::DecodeError>()) << reply;
    }
    // Nothing clears the request log in between, so this covers all eight replies.
    EXPECT_TRUE(writes().empty());
}

}  // namespace
}  // namespace tovlin::client
