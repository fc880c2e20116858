/*
 * Checks how the applier puts a rune build onto the client's rune pages, by comparing the exact
 * requests and the pages the fake client ends up with. A normal apply reads the pages and rewrites
 * one of ours, else asks the inventory for room and creates one, else reports full pages together
 * with the current page. That reported id is what updateRunePage takes to overwrite a page, and it
 * is refused if the page is no longer current or not editable. Quick play is a separate path that
 * fills an existing temporary page and creates none.
 */
#include "applier_test_kit.h"
#include "support/caught.h"
#include "support/fixtures.h"

namespace tovlin::client {
namespace {

using test::ApplierFixture;
using Kind = Applier::RuneOutcome::Kind;

// Compared as text, so the keys stand in alphabetical order as the serializer writes them. The
// perk order counts and the repeated 5008 must stay twice.
const std::string pageJson =
    R"({"current":true,"id":12,"name":"Tovlin: Ahri mid","primaryStyleId":8100,"selectedPerkIds":[8112,8143,8138,8135,8345,8347,5008,5008,5001],"subStyleId":8300})";

json::Json fixturePages() {
    const QByteArray bytes = test::fixture(QStringLiteral("client/perks-pages.json"));
    return json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))).value();
}

// Rewriting a page takes two writes in this order: first its content, then its selection as the
// current page. The inventory is not read, since no room is needed for a page that exists.
TEST_F(ApplierFixture, ReusesTheFirstEditablePageWithThePrefix) {
    state->setPages(fixturePages());
    const auto outcome = test::runTask(applier.applyRunes(test::runesBuild(), QStringLiteral("Tovlin: Ahri mid")));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, Kind::updated);
    EXPECT_EQ(writes(), (std::vector<std::string>{"PUT /lol-perks/v1/pages/12 " + pageJson, "PUT /lol-perks/v1/currentpage 12"}));
    EXPECT_EQ(reads(), (std::vector<std::string>{"/lol-perks/v1/pages"}));
    EXPECT_EQ((*state->page(12))["name"], "Tovlin: Ahri mid");
    EXPECT_EQ((*state->page(12))["order"], 3);  // the client's other keys stay
    EXPECT_TRUE((*state->page(12))["current"].get<bool>());
    // Page 20 was the current one in the fixture, so selecting 12 has to clear it.
    EXPECT_FALSE((*state->page(20))["current"].get<bool>());
}

// With no page to reuse, the inventory is read after the pages to learn whether another fits. The
// new page is posted with current set, so no separate selection request follows.
TEST_F(ApplierFixture, CreatesAPageWhenThereIsRoom) {
    auto pages = fixturePages();
    pages.erase(4);  // no editable page of ours left
    state->setPages(pages);
    const auto outcome = test::runTask(applier.applyRunes(test::runesBuild(), QStringLiteral("Tovlin: Ahri mid")));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, Kind::created);
    EXPECT_EQ(writes(), (std::vector<std::string>{
                            R"(POST /lol-perks/v1/pages {"current":true,"name":"Tovlin: Ahri mid","primaryStyleId":8100,"selectedPerkIds":[8112,8143,8138,8135,8345,8347,5008,5008,5001],"subStyleId":8300})"}));
    EXPECT_EQ(reads(), (std::vector<std::string>{"/lol-perks/v1/pages", "/lol-perks/v1/inventory"}));

    // The next apply finds the created page again and rewrites it.
    fake.clearRequests();
    // Another champion's name still finds the page, because the match is on the prefix and not on
    // the full name.
    const auto again = test::runTask(applier.applyRunes(test::runesBuild(), QStringLiteral("Tovlin: Zed mid")));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->kind, Kind::updated);
    // Six again: one of the fixture's pages was erased, one was created, and the second apply
    // added none.
    EXPECT_EQ(state->pages().size(), 6u);
}

TEST_F(ApplierFixture, ReportsFullPagesWithTheCurrentOne) {
    auto pages = fixturePages();
    pages.erase(4);
    // The erase above moved this page from index 5 to 4, so the order of these lines matters.
    pages[5 - 1]["current"] = false;  // "My page"
    pages[0]["current"] = true;       // a built-in page is current
    state->setPages(pages);
    state->canAddCustomPage = false;
    const auto outcome = test::runTask(applier.applyRunes(test::runesBuild(), QStringLiteral("Tovlin: Ahri mid")));
    ASSERT_TRUE(outcome);
    // The outcome carries the name and id of the current page, so a caller can name it and pass
    // the id back to updateRunePage.
    EXPECT_EQ(*outcome, (Applier::RuneOutcome{Kind::pagesFull, QStringLiteral("Domination"), 1}));
    EXPECT_TRUE(writes().empty());

    // Overwriting the reported built-in page is refused: it is not editable.
    const auto refused = test::runTask(test::caught(applier.updateRunePage(test::runesBuild(), QStringLiteral("Tovlin: Ahri mid"), 1)));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->as<Applier::PageChanged>());
    EXPECT_TRUE(writes().empty());
}

// With no page current, the outcome holds an empty name and no id.
TEST_F(ApplierFixture, FullPagesWithoutACurrentPage) {
    auto pages = fixturePages();
    pages.erase(4);
    for (auto& p : pages) p["current"] = false;
    state->setPages(pages);
    state->canAddCustomPage = false;
    const auto outcome = test::runTask(applier.applyRunes(test::runesBuild(), QStringLiteral("x")));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, (Applier::RuneOutcome{Kind::pagesFull, QString(), std::nullopt}));
    const auto refused =
        test::runTask(test::caught(applier.updateRunePage(test::runesBuild(), QStringLiteral("x"), std::nullopt)));
    // A missing id does not match a missing current page: the overwrite is refused, not treated as
    // equal.
    EXPECT_TRUE(refused && refused->as<Applier::PageChanged>());
}

// Page 12 is editable and ours but not current, so it is refused. Page 20 is current and gets
// overwritten although its name lacks our prefix.
TEST_F(ApplierFixture, OverwritesOnlyThePageStillCurrent) {
    state->setPages(fixturePages());
    const auto changed = test::runTask(test::caught(applier.updateRunePage(test::runesBuild(), QStringLiteral("Tovlin: Ahri mid"), 12)));
    EXPECT_TRUE(changed && changed->as<Applier::PageChanged>());
    EXPECT_TRUE(writes().empty());

    const auto done = test::runTask(test::caught(applier.updateRunePage(test::runesBuild(), QStringLiteral("Tovlin: Ahri mid"), 20)));
    ASSERT_TRUE(done);
    // The outer value says the task ended; the inner one is false because nothing was thrown.
    EXPECT_FALSE(*done);
    // A single write is enough here, as the page is already the current one.
    EXPECT_EQ(writes(), (std::vector<std::string>{
                            R"(PUT /lol-perks/v1/pages/20 {"current":true,"id":20,"name":"Tovlin: Ahri mid","primaryStyleId":8100,"selectedPerkIds":[8112,8143,8138,8135,8345,8347,5008,5008,5001],"subStyleId":8300})"}));
    EXPECT_EQ((*state->page(20))["name"], "Tovlin: Ahri mid");
}

// The name matches our prefix, but the entry holds just an id, a name and the current flag.
// Decoding fails before a page is chosen, so no request to change anything goes out.
TEST_F(ApplierFixture, APageWithoutARequiredKeyWritesNothing) {
    state->setPages(test::jsonOf(R"([{"id":3,"name":"Tovlin: x","current":true}])"));
    const auto failed = test::runTask(test::caught(applier.applyRunes(test::runesBuild(), QStringLiteral("Tovlin: x"))));
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->as<json::DecodeError>());
    EXPECT_TRUE(writes().empty());
}

// The page's champion list must be exactly the one champion: page 30 lists 103 as well as 22 and
// is passed over, which leaves 31. Page 31 has no isEditable key, and that does not rule it out,
// while an explicit false does for 32.
TEST_F(ApplierFixture, QuickPlayFillsTheOneTemporaryPageOfTheChampion) {
    state->setPages(test::jsonOf(R"([
        {"id":1,"name":"Mine","isEditable":true,"current":true},
        {"id":30,"name":"Quick 1","isTemporary":true,"quickPlayChampionIds":[103,22],"isEditable":true},
        {"id":31,"name":"Quick 2","isTemporary":true,"quickPlayChampionIds":[103],"order":2,"selectedPerkIds":[1]},
        {"id":32,"name":"Quick 3","isTemporary":true,"quickPlayChampionIds":[22],"isEditable":false},
        {"id":33,"name":"Quick 4","isTemporary":"yes","quickPlayChampionIds":[22]}])"));
    const auto written = test::runTask(applier.applyQuickPlayRunes(103, {8112, 8143}, 8100, 8300));
    ASSERT_TRUE(written);
    EXPECT_TRUE(*written);
    // The page goes back whole, with its name, order and champion list unchanged; just the perks
    // and the two styles are new.
    EXPECT_EQ(writes(), (std::vector<std::string>{
                            R"(PUT /lol-perks/v1/pages/31 {"id":31,"isTemporary":true,"name":"Quick 2","order":2,"primaryStyleId":8100,"quickPlayChampionIds":[103],"selectedPerkIds":[8112,8143],"subStyleId":8300})"}));

    fake.clearRequests();
    // Finding no page is an ordinary result, reported as false and not thrown. Page 30 does not
    // serve for 22 either, as it is shared with 103.
    const auto none = test::runTask(applier.applyQuickPlayRunes(22, {1}, 2, 3));  // 32 is not editable, 33 not temporary
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    EXPECT_TRUE(writes().empty());
}

TEST_F(ApplierFixture, QuickPlayWithTwoCandidatesOrAnOddReplyWritesNothing) {
    state->setPages(test::jsonOf(R"([
        {"id":31,"isTemporary":true,"quickPlayChampionIds":[103]},
        {"id":32,"isTemporary":true,"quickPlayChampionIds":[103]}])"));
    // Two matching pages are ambiguous, so neither is picked. Comparing with false also fails if
    // the task gave no result at all.
    EXPECT_EQ(test::runTask(applier.applyQuickPlayRunes(103, {1}, 2, 3)), false);
    // One entry that is not an object spoils the whole reply, even though page 31 would match by
    // itself.
    state->setPages(test::jsonOf(R"([{"id":31,"isTemporary":true,"quickPlayChampionIds":[103]}, 5])"));
    EXPECT_EQ(test::runTask(applier.applyQuickPlayRunes(103, {1}, 2, 3)), false);
    // The id is a string here, and it is not converted to a number.
    state->setPages(test::jsonOf(R"([{"id":"31","isTemporary":true,"quickPlayChampionIds":[103]}])"));
    EXPECT_EQ(test::runTask(applier.applyQuickPlayRunes(103, {1}, 2, 3)), false);
    // A reply that is no list at all throws, unlike the odd entries above, which give false.
    state->setPages(test::jsonOf(R"("pages")"));
    const auto bare = test::runTask(test::caught(applier.applyQuickPlayRunes(103, {1}, 2, 3)));
    EXPECT_TRUE(bare && bare->as<json::DecodeError>());
    EXPECT_TRUE(writes().empty());
}

}  // namespace
}  // namespace tovlin::client
