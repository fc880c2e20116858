#include "shell/protocol/inbound_message.h"

#include "shell/commands/bad_message.h"
#include "shell/protocol/line_reader.h"
#include "shell/commands/raw_line.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovlin::shell {
namespace {

std::optional<QString> refusal(std::string_view line) {
    try {
        (void)acceptLine(line);
        return std::nullopt;
    } catch (const BadMessage& bad) {
        return bad.reason();
    }
}

TEST(InboundMessage, RefusalsOfTheLineAndItsKind) {
    struct Case {
        std::string line;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"[1,2]", "not a JSON object"},
        {R"("text")", "not a JSON object"},
        {"42", "not a JSON object"},
        {"{\"t\":", "not a JSON object"},
        {R"({"t":"command"} trailing)", "not a JSON object"},
        {R"({"t":5})", "wrong type: t"},
        {R"({"t":"http","id":"7"})", "wrong type: id"},
        {R"({"t":"command","do":"click","champion":1.5})", "wrong type: champion"},
        {R"({"t":"command","do":"click","champion":9223372036854775808})", "wrong type: champion"},
        {R"({"t":"command","do":{"x":1}})", "wrong type: do"},
        {R"({"t":"command","extra":{"x":1}})", "not a JSON object"},
        {R"({"t":"command","extra":[1]})", "not a JSON object"},
        {R"({"do":"navigate"})", "unknown message type"},
        {R"({"t":"Command"})", "unknown message type"},
        {R"({"t":null})", "unknown message type"},
        {R"({"t":"command"})", "unknown command"},
        {R"({"t":"http"})", "http: no id"},
        {R"({"t":"client"})", "client: no running"},
        {R"({"t":"folder"})", "folder: bad or missing role"},
        {R"({"t":"folder","role":"other"})", "folder: bad or missing role"},
        {R"({"t":"folder","role":"record","path":"/a\tb"})", "folder: bad path"},
        {R"({"t":"login","state":"on"})", "login: bad or missing state"},
        {std::string(tooLongMarker), "line too long"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal(c.line), QString::fromUtf8(c.reason)) << c.line;
}

TEST(InboundMessage, AcceptedKinds) {
    EXPECT_EQ(acceptLine(""), std::nullopt) << "an empty line is ignored";
    EXPECT_EQ(acceptLine(R"({"t":"http","id":7,"status":200,"extra":true})"),
              Inbound(HttpAnswer{7, 200, std::nullopt, std::nullopt}));
    EXPECT_EQ(acceptLine(R"({"t":"client","running":false})"), Inbound(ClientReport{false}));
    EXPECT_EQ(acceptLine(R"({"t":"folder","role":"record"})"), Inbound(FolderAnswer{QStringLiteral("record"), {}}));
    EXPECT_EQ(acceptLine(R"({"t":"login","state":"requiresApproval"})"),
              Inbound(LoginReport{QStringLiteral("requiresApproval")}));
    EXPECT_EQ(acceptLine(R"({"t":"command","do":"accept","value":null,"page":null})"),
              Inbound(Command(commands::Accept{})));
    // The last of repeated keys counts; null makes a key absent again.
    EXPECT_EQ(acceptLine(R"({"t":"x","t":"client","running":true,"running":null,"running":true})"),
              Inbound(ClientReport{true}));
    EXPECT_EQ(refusalOf(HttpAnswer{7, {}, {}, {}}), QStringLiteral("http: unknown id 7"));
    EXPECT_EQ(refusalOf(ClientReport{true}), QStringLiteral("client: no shell transport here"));
}

TEST(InboundMessage, FolderPathLimitInBytes) {
    const auto folderLine = [](const std::string& path) {
        return R"({"t":"folder","role":"backup","path":")" + path + "\"}";
    };
    const std::string path4096 = "/" + std::string(4093, 'a') + "\xC3\xA9";  // 4096 bytes, 4095 characters
    EXPECT_EQ(refusal(folderLine(path4096)), std::nullopt);
    EXPECT_EQ(refusal(folderLine(path4096 + "a")), QStringLiteral("folder: bad path"));
}

TEST(InboundMessage, HostileLinesFailFastWithoutATree) {
    // A line of a million open brackets under a known and an unknown key, and at the top.
    const std::string deep(1'000'000, '[');
    EXPECT_EQ(refusal(R"({"t":)" + deep), QStringLiteral("wrong type: t"));
    EXPECT_EQ(refusal(R"({"zz":)" + deep), QStringLiteral("not a JSON object"));
    EXPECT_EQ(refusal(deep), QStringLiteral("not a JSON object"));
    // Over the size limit, whatever it holds.
    EXPECT_EQ(refusal(std::string(maxLineBytes + 1, ' ')), QStringLiteral("line too long"));
    // Exactly at the limit: decoded (here a valid object padded with blanks).
    std::string padded = R"({"t":"client","running":true})";
    padded.resize(maxLineBytes, ' ');
    EXPECT_EQ(acceptLine(padded), Inbound(ClientReport{true}));
}

TEST(InboundMessage, RawLineReadsEveryKeyWithItsType) {
    const RawLine raw = parseRawLine(
        R"({"t":"a","do":"b","id":1,"status":2,"body":"c","error":"d","running":true,"page":"e","step":"f",)"
        R"("lane":"g","choice":"h","key":"i","lang":"j","value":"k","champion":3,"second":true,"ban":false,)"
        R"("on":true,"game":4,"region":"l","swap":5,"rune":6,"row":7,"index":8,"at":1.5,"minute":2,)"
        R"("clip":"m","video":"n","file":"o","recording":"p","clips":true,"role":"q","path":"r/s","state":"é"})");
    EXPECT_EQ(raw.doWord, QStringLiteral("b"));
    EXPECT_EQ(raw.index, 8);
    EXPECT_EQ(raw.at, 1.5);
    EXPECT_EQ(raw.minute, 2.0) << "an integer reads for a number key";
    EXPECT_EQ(raw.path, QStringLiteral("r/s"));
    EXPECT_EQ(raw.state, QString::fromUtf8("é"));
    EXPECT_EQ(raw.clips, true);
    EXPECT_EQ(raw.ban, false);
}

}  // namespace
}  // namespace tovlin::shell
