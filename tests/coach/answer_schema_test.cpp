/*
 * Compares the JSON text of the answer schemas with exact strings, so the order of the required
 * fields is pinned along with the content.
 */
#include "coach/answer_schema.h"

#include "coach/apple_coach.h"

#include <gtest/gtest.h>

namespace tovlin::coach {

TEST(AnswerSchema, ObjectListsEveryFieldAsRequired) {
    // Properties print sorted by key, "a" before "b", while the required list keeps the given
    // order, "b" before "a".
    const json::Json given = objectSchema({{"b", stringSchema()}, {"a", arraySchema(stringSchema())}}, OtherFields::allowed);
    EXPECT_EQ(json::dump(given),
              R"({"properties":{"a":{"items":{"type":"string"},"type":"array"},"b":{"type":"string"}},)"
              R"("required":["b","a"],"type":"object"})");
    // Without the third argument the object is closed: additionalProperties is false and the
    // required list comes out sorted, "a" before "b", though "b" was given first.
    const json::Json closed = objectSchema({{"b", stringSchema()}, {"a", stringSchema()}});
    EXPECT_EQ(json::dump(closed),
              R"({"additionalProperties":false,"properties":{"a":{"type":"string"},"b":{"type":"string"}},)"
              R"("required":["a","b"],"type":"object"})");
}

// The on-device schemas keep their fields in reading order and allow others.
TEST(AnswerSchema, OnDeviceSchemasKeepTheirOrder) {
    const json::Json review = apple::reviewSchema();
    EXPECT_EQ(json::dump(review["required"]), R"(["verdict","moments","missed","next"])");
    EXPECT_FALSE(review.contains("additionalProperties"));
    EXPECT_EQ(json::dump(review["properties"]["moments"]["items"]["required"]), R"(["time","what","better"])");
    EXPECT_EQ(json::dump(apple::overviewSchema()["required"]), R"(["lead","lines","focus"])");
}

}  // namespace tovlin::coach
