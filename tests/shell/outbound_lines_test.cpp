/*
 * Builds the lines for errors, login, folder requests, media and erasing and compares each with
 * its exact JSON text.
 */
#include "shell/commands/outbound_lines.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

TEST(OutboundLines, ExactTexts) {
    struct Case {
        std::string line;
        std::string text;
    };
    // The media line differs from the others: its keys stand in the order t, folders, files and
    // its slashes are escaped, while the others have sorted keys and plain slashes. A folder
    // request without a start folder has no start key, and é goes out as raw UTF-8, not as an
    // escape.
    const std::vector<Case> cases = {
        {errorLine(QStringLiteral("line too long")), R"({"message":"line too long","t":"error"})"},
        {errorLine(QString::fromUtf8("a/b é \"q\"\n")), "{\"message\":\"a/b \xC3\xA9 \\\"q\\\"\\n\",\"t\":\"error\"}"},
        {loginLine(false), R"({"on":false,"t":"login"})"},
        {loginLine(true), R"({"on":true,"t":"login"})"},
        {folderRequestLine(QStringLiteral("backup"), std::nullopt), R"({"role":"backup","t":"choose"})"},
        {folderRequestLine(QStringLiteral("record"), QString::fromUtf8("/home/é/Videos")),
         "{\"role\":\"record\",\"start\":\"/home/\xC3\xA9/Videos\",\"t\":\"choose\"}"},
        {mediaLineText(MediaLine{}), R"({"t":"media","folders":[],"files":{}})"},
        {mediaLineText(MediaLine{{QStringLiteral("/a/b"), QString::fromUtf8("/v/é")},
                                 {{QStringLiteral("0123456789abcdef0123456789abcdef"), QStringLiteral("/a/b/c.mp4")}}}),
         "{\"t\":\"media\",\"folders\":[\"\\/a\\/b\",\"\\/v\\/\xC3\xA9\"],"
         "\"files\":{\"0123456789abcdef0123456789abcdef\":\"\\/a\\/b\\/c.mp4\"}}"},
        {std::string(erasedLine), R"({"t":"erased"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.line, c.text);
}

}  // namespace
}  // namespace tovlin::shell
