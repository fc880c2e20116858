/*
 * Pins the text forms of a review: the schema, the system prompts in both languages, and the JSON
 * in which an Analysis is stored and read back.
 */
#include "coach/review.h"

#include <gtest/gtest.h>

namespace tovlin::coach {
namespace {

TEST(ReviewRecords, SchemaIsExactlyTheToolsForm) {
    // Compares the dumped text, so key order counts too; a new review field has to be added to the
    // properties and to the required list.
    EXPECT_EQ(json::dump(reviewSchema()),
              R"({"additionalProperties":false,"properties":{"missed":{"items":{"type":"string"},"type":"array"},"moments":{"items":{"additionalProperties":false,"properties":{"better":{"type":"string"},"time":{"type":"string"},"what":{"type":"string"}},"required":["better","time","what"],"type":"object"},"type":"array"},"next":{"items":{"type":"string"},"type":"array"},"verdict":{"type":"string"}},"required":["missed","moments","next","verdict"],"type":"object"})");
}

TEST(ReviewRecords, PromptsDifferOnlyInTheLanguage) {
    QString hu = reviewSystemPrompt(Lang::hu);
    hu.replace(languageWords(Lang::hu), languageWords(Lang::en));
    EXPECT_EQ(hu, reviewSystemPrompt(Lang::en));
    // Nine line breaks and none at the end make ten lines.
    EXPECT_EQ(reviewSystemPrompt(Lang::en).count(QLatin1Char('\n')), 9);
    EXPECT_FALSE(reviewSystemPrompt(Lang::en).endsWith(QLatin1Char('\n')));
}

TEST(ReviewRecords, AnalysisJson) {
    // The three unset optionals leave no key in the JSON, and decoding has to bring them back as
    // unset.
    const Analysis onDevice{Review{QStringLiteral("v"), {{QStringLiteral("1:00"), QStringLiteral("w"), QStringLiteral("b")}}, {}, {}}, {}, {}, {}};
    const std::string text = json::encodeText(onDevice);
    EXPECT_EQ(text, R"({"review":{"missed":[],"moments":[{"better":"b","time":"1:00","what":"w"}],"next":[],"verdict":"v"}})");
    EXPECT_EQ(json::decodeText<Analysis>(text), onDevice);

    // Here false and the empty list are real values and must survive the round trip, or this
    // review would read back like an on-device one.
    const Analysis claude{onDevice.review, Usage{5, 6}, false, std::vector<double>{}};
    const auto back = json::decodeText<Analysis>(json::encodeText(claude));
    EXPECT_EQ(back, claude);
    EXPECT_NE(json::encodeText(claude).find(R"("frameTimes":[])"), std::string::npos);
    // An object without a review gives no value.
    EXPECT_FALSE(json::tryDecode<Analysis>(json::Json::object()).has_value());
}

}  // namespace
}  // namespace tovlin::coach
