// The read of the champions the client lets the player pick: kept as a set, a failed read
// keeps the older set, and an answer for a replaced match lands nowhere.
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "support/client_paths.h"
#include "support/coro_test.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

using tovlin::test::HttpAnswer;
using HooksPickableIds = std::set<std::int64_t>;
namespace routes = tovlin::test::routes;

// Keeping the older set and having no set are different results: a refused read over {32} leaves
// {32}, while an answer of the wrong shape over nothing leaves nullopt and not an empty set. The
// first case also shows a repeated id, 103, stored once.
TEST(ModelPickable, TheAnswerBecomesTheSetAndAFailedReadKeepsTheOlderOne) {
    struct Case {
        const char* what;
        HttpAnswer answer;
        std::optional<HooksPickableIds> before;
        std::optional<HooksPickableIds> after;
    };
    const std::vector<Case> cases{
        {"read", HttpAnswer::json("[103, 32, 103]"), std::nullopt, HooksPickableIds{32, 103}},
        {"read over an older set", HttpAnswer::json("[7]"), HooksPickableIds{32}, HooksPickableIds{7}},
        {"refused", HttpAnswer::json(R"({"message":"no"})", 500), HooksPickableIds{32}, HooksPickableIds{32}},
        {"not a list", HttpAnswer::json(R"({"ids":[1]})"), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        ModelRig rig;
        TovlinModel& m = rig.model();
        rig.client->route("GET", routes::pickable, c.answer);
        // Set before the read, so that a failed read which cleared or replaced the value would
        // show.
        test::editMatch(m).pickable.set(c.before);
        ASSERT_TRUE(tovlin::test::runTask(m.champSelect().readPickable(test::heldMatch(m), rig.lcuClient(), TaskContext())));
        EXPECT_EQ(m.current().pickable.get(), c.after) << c.what;
    }
}

TEST(ModelPickable, AnAnswerAfterTheMatchWasReplacedIsDropped) {
    ModelRig rig;
    TovlinModel& m = rig.model();
    rig.answer(routes::pickable, "[103]");
    const std::shared_ptr<Match> old = test::heldMatch(m);
    // A QCoro task starts running when it is called, so the read is already under way for `old`
    // when resetMatch puts another match in its place.
    QCoro::Task<> read = m.champSelect().readPickable(old, rig.lcuClient(), TaskContext());
    m.resetMatch();
    // `old` is still owned here, so its address cannot be reused and the pointers really tell two
    // matches apart.
    ASSERT_NE(test::heldMatch(m), old);
    ASSERT_TRUE(tovlin::test::runTask(std::move(read)));
    // The request did go out, which shows that the answer was dropped and the read not merely
    // skipped.
    EXPECT_EQ(rig.requestsTo(routes::pickable), 1);
    EXPECT_FALSE(m.current().pickable->has_value());
    EXPECT_FALSE(old->pickable->has_value());
}

}  // namespace
}  // namespace tovlin::model::test
