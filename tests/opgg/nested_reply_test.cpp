// OP.GG replies nested far too deeply fail like any other unreadable reply, without a crash.
#include "opgg/matchup.h"
#include "opgg/mcp_reply.h"
#include "opgg/opgg_error.h"

#include "support/caught.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace tovlin::opgg {
namespace {

std::string nestedArray(std::size_t depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

std::optional<OPGGError::Kind> failureOf(const std::function<void()>& call) {
    const auto failure = test::thrownBy<OPGGError>(call);
    if (!failure) return std::nullopt;
    return failure->kind();
}

TEST(NestedReply, AnErrorMessageNestedTooDeeplyFailsCleanly) {
    // Before the depth limit, writing this message into the error's text overflowed the stack.
    const std::string body = R"({"jsonrpc":"2.0","id":3,"error":{"code":-32000,"message":)" + nestedArray(100000) + "}}";
    const QByteArray plain = QByteArray::fromStdString(body);
    const QByteArray stream = "event: message\ndata: " + plain + "\n\n";
    EXPECT_EQ(failureOf([&] { (void)resultText(plain, "application/json", 3); }), OPGGError::Kind::noText);
    EXPECT_EQ(failureOf([&] { (void)resultText(stream, "text/event-stream", 3); }), OPGGError::Kind::noText);
    // Within the limit the same message is an ordinary error reply.
    const QByteArray shallow = QByteArray::fromStdString(R"({"jsonrpc":"2.0","id":3,"error":{"code":-32000,"message":)" +
                                                         nestedArray(100) + "}}");
    EXPECT_EQ(failureOf([&] { (void)resultText(shallow, "application/json", 3); }), OPGGError::Kind::rpc);
}

TEST(NestedReply, AMatchupNestedTooDeeplyIsAParseFailure) {
    const QString text = QStringLiteral(R"({"data":{"lane_advantage_champion":)") + QString::fromStdString(nestedArray(100000)) +
                         QStringLiteral("}}");
    EXPECT_EQ(failureOf([&] { (void)parseMatchup(text); }), OPGGError::Kind::parse);
}

}  // namespace
}  // namespace tovlin::opgg
