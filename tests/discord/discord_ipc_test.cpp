/*
 * Tests the wire format and the link to Discord without a real client. The frame tests pass bytes
 * and payloads directly to the reader, the classifier and the JSON encoder. The link tests put a
 * FakeDiscord in a temporary folder, let the link connect to it through openSocket, and check both
 * the reported outcome and the frames the fake recorded. The handler given to setOnFrame scripts
 * the peer, and its answers, or its silence for 300 ms, decide the outcome. A fake has to be
 * listening before connect is called.
 */
#include "discord/discord_ipc.h"

#include "support/fake_discord.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace tovlin::discord {
namespace {

using test::FakeDiscord;

// The member order matters: folder is built from dir, and link reads folder through its opener.
// Destruction runs backwards, so the link goes before the directory it points into.
struct LinkFixture : ::testing::Test {
    test::TempDir dir;
    QString folder = dir.path() + QStringLiteral("/");
    // The opener reads folder when it is called, which lets one link reach the new fake of each
    // loop pass. The 300 ms is the wait a silent peer costs a test.
    Link link{[this] { return openSocket(folder); }, 300ms};

    static std::string frame(Opcode op, const std::string& payload) { return encodeFrame(op, payload); }
};

TEST(DiscordFrames, ReaderTakesWholeFramesAndRefusesOversizedHeaders) {
    Reader reader;
    const std::string a = encodeFrame(Opcode::frame, "{}");
    const std::string b = encodeFrame(Opcode::ping, "xyz");
    // Five bytes end inside the eight-byte header, so the length is not known yet and next() must
    // return nothing while keeping what it has.
    reader.append(a.substr(0, 5));
    EXPECT_FALSE(reader.next());
    reader.append(a.substr(5) + b);  // the rest of one frame and a whole second one
    auto first = reader.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->payload, "{}");
    auto second = reader.next();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->opcode, 3u);
    EXPECT_EQ(second->payload, "xyz");

    // The length sits in bytes 4 to 7, lowest byte first, so 0, 0, 1, 0 means 1 * 65,536. That is
    // the largest length the reader accepts.
    std::string header = encodeFrame(Opcode::frame, "");
    header[4] = 0;
    header[5] = 0;
    header[6] = 1;  // 65,536: accepted, waits for the payload
    reader.append(header);
    EXPECT_FALSE(reader.next());
    // A new reader is needed because the first one still waits for 65,536 payload bytes and would
    // count this header as part of them.
    Reader big;
    header[4] = 1;  // 65,537
    big.append(header);
    EXPECT_THROW(big.next(), BadLength);
    // The throw consumes nothing: the eight header bytes stay buffered, so whoever catches it has
    // to drop them before reading a new stream.
    EXPECT_EQ(big.buffered(), 8u);
}

TEST(DiscordFrames, ClassifiesReplies) {
    auto kind = [](std::uint32_t op, const std::string& payload) { return classify(Frame{op, payload}); };
    EXPECT_EQ(kind(1, R"({"evt":"READY"})").kind, Incoming::Kind::ready);
    const auto error = kind(1, R"({"evt":"ERROR","data":{"code":4000}})");
    EXPECT_EQ(error.kind, Incoming::Kind::error);
    EXPECT_EQ(error.code, 4000);
    // A code that is not a number is left empty and does not make classify fail.
    EXPECT_FALSE(kind(1, R"({"evt":"ERROR","data":{"code":"x"}})").code);
    // An evt of the wrong type does not spoil the reply, because the nonce alone is enough to
    // match it to a request.
    const auto reply = kind(1, R"({"evt":7,"nonce":"N"})");
    EXPECT_EQ(reply.kind, Incoming::Kind::reply);
    EXPECT_EQ(reply.nonce, "N");
    // Valid JSON that is not an object has no evt or nonce to look at, so it ends as other even
    // under opcode 1.
    EXPECT_EQ(kind(1, "[1]").kind, Incoming::Kind::other);
    EXPECT_EQ(kind(2, "").kind, Incoming::Kind::closed);
    EXPECT_EQ(kind(9, "{}").kind, Incoming::Kind::other);
}

TEST(DiscordFrames, ActivityJsonLeavesAbsentPartsOutAndClearsWithNull) {
    // The text is compared exactly, so the alphabetical key order counts too. A missing activity
    // is written as null, unlike the missing fields below, which are left out.
    EXPECT_EQ(setActivityRequest(std::nullopt, 42, "N"), R"({"args":{"activity":null,"pid":42},"cmd":"SET_ACTIVITY","nonce":"N"})");
    Activity a;
    a.details = "Ranked Solo/Duo";
    // Assets that are present but empty still encode as {}; only an unset optional drops its key.
    a.assets = Assets{};
    EXPECT_EQ(json::encodeText(a), R"({"assets":{},"details":"Ranked Solo/Duo"})");
    a.assets->largeImage = "tovlin";
    a.timestamps = Timestamps{1700000000};
    EXPECT_EQ(json::encodeText(a), R"({"assets":{"large_image":"tovlin"},"details":"Ranked Solo/Duo","timestamps":{"start":1700000000}})");
}

TEST_F(LinkFixture, FindsTheFirstListeningSocketAndSkipsTooLongPaths) {
    FakeDiscord discord(folder, 3);
    // openSocket hands over a plain descriptor that the caller must close.
    const auto fd = openSocket(folder);
    ASSERT_TRUE(fd);
    ::close(*fd);
    // One byte of sun_path is kept for the terminating zero. The folder is a slash, room - 13
    // letters and a slash, so room - 11 bytes; the 13 bytes of "discord-ipc-N" bring the path to
    // room + 2, two too many.
    const std::size_t room = sizeof(sockaddr_un::sun_path) - 1;  // path bytes the address holds
    const QString tooLong = QString(static_cast<qsizetype>(room - 13), QLatin1Char('a')) + QStringLiteral("/");
    EXPECT_FALSE(openSocket(QStringLiteral("/") + tooLong));  // "discord-ipc-N" no longer fits
}

TEST_F(LinkFixture, HandshakeAnswersPingsAndSetsAndClearsTheActivity) {
    FakeDiscord discord(folder);
    discord.setOnFrame([](FakeDiscord::Peer& peer, const Frame& f) {
        if (f.opcode != 0) return false;
        // The ping comes before READY, so the link has to answer it while it is still waiting for
        // the handshake to finish.
        peer.send(Opcode::ping, std::string("\x01\x02p", 3));
        peer.send(Opcode::frame, FakeDiscord::ready());
        return true;
    });
    ASSERT_TRUE(link.connect("1234567890123456789"));
    Activity activity;
    activity.state = "In lobby";
    EXPECT_EQ(link.setActivity(activity, 77), Link::Outcome::sent);
    EXPECT_EQ(link.setActivity(std::nullopt, 77), Link::Outcome::sent);
    const auto frames = discord.received();
    // Handshake, pong, set and clear. No wait is needed before counting, because setActivity
    // reports sent only after the fake has answered, and by then the fake has read the earlier
    // frames.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(json::parse(frames[0].payload), json::parse(R"({"v":1,"client_id":"1234567890123456789"})"));
    EXPECT_EQ(frames[1].opcode, 4u);
    EXPECT_EQ(frames[1].payload, std::string("\x01\x02p", 3));  // the pong echoes the bytes
    const auto set = json::parse(frames[2].payload);
    EXPECT_EQ((*set)["args"]["activity"]["state"], "In lobby");
    EXPECT_EQ((*set)["args"]["pid"], 77);
    // A UUID in text form has 32 hex digits and 4 hyphens, 36 characters.
    EXPECT_EQ((*set)["nonce"].get<std::string>().size(), 36u);
    EXPECT_TRUE((*json::parse(frames[3].payload))["args"]["activity"].is_null());
}

TEST_F(LinkFixture, RepliesWithOtherNoncesAreSkippedAndSplitOrDoubledFramesWork) {
    FakeDiscord discord(folder);
    discord.setOnFrame([](FakeDiscord::Peer& peer, const Frame& f) {
        // Returning false leaves the frame to the fake's own answer, which is how the handshake
        // still gets its READY. Returning true means the handler has dealt with it.
        if (f.opcode != 1) return false;
        const std::string other = encodeFrame(Opcode::frame, R"({"evt":null,"nonce":"OTHER"})");
        const std::string mine = encodeFrame(Opcode::frame, FakeDiscord::replyTo(f));
        // Three bytes do not even complete the opcode, so after taking out the stray frame the
        // reader must keep this remainder for the next read.
        peer.sendRaw(other + mine.substr(0, 3));  // one read: a stray reply and part of ours
        peer.sendRaw(mine.substr(3));
        return true;
    });
    ASSERT_TRUE(link.connect("1"));
    EXPECT_EQ(link.setActivity(Activity{}, 1), Link::Outcome::sent);
    EXPECT_TRUE(link.isOpen());
}

TEST_F(LinkFixture, OnlyAnErrorAboutThisRequestRefusesAndTheLinkStaysOpen) {
    // What Discord answers a request with: an error naming another request is skipped.
    struct Case {
        const char* name;
        std::function<std::vector<std::string>(const std::string& nonce)> answers;
        Link::Outcome outcome;
    };
    auto error = [](const std::string& nonce) {
        return R"({"cmd":"SET_ACTIVITY","evt":"ERROR","nonce":")" + nonce + R"(","data":{"code":4000,"message":"bad"}})";
    };
    // An error whose nonce is absent or null names no other request, so it counts against the one
    // that is waiting.
    const Case cases[] = {
        {"own nonce", [&](const std::string& n) { return std::vector{error(n)}; }, Link::Outcome::refused},
        {"no nonce", [](const std::string&) { return std::vector<std::string>{R"({"evt":"ERROR","data":{"code":4000}})"}; },
         Link::Outcome::refused},
        {"null nonce", [](const std::string&) { return std::vector<std::string>{R"({"evt":"ERROR","nonce":null})"}; },
         Link::Outcome::refused},
        {"stale error, then the answer",
         [&](const std::string& n) {
             return std::vector{error("0B5D6A2E-0000-4000-8000-000000000000"),
                                R"({"cmd":"SET_ACTIVITY","evt":null,"data":{},"nonce":")" + n + R"("})"};
         },
         Link::Outcome::sent},
    };
    for (const auto& c : cases) {
        // The fake of the previous pass is gone while the link still holds that connection, so
        // connect has to replace it with a fresh one.
        FakeDiscord discord(folder);
        discord.setOnFrame([&c](FakeDiscord::Peer& peer, const Frame& f) {
            if (f.opcode != 1) return false;
            const std::string nonce = (*json::parse(f.payload))["nonce"].get<std::string>();
            for (const auto& answer : c.answers(nonce)) peer.send(Opcode::frame, answer);
            return true;
        });
        ASSERT_TRUE(link.connect("1")) << c.name;
        EXPECT_EQ(link.setActivity(Activity{}, 1), c.outcome) << c.name;
        // A refusal concerns the request only; the connection remains usable for the next one.
        EXPECT_TRUE(link.isOpen()) << c.name;
        EXPECT_TRUE(link.isAlive()) << c.name;
    }
}

TEST_F(LinkFixture, AStaleErrorAloneEndsInSilence) {
    FakeDiscord discord(folder);
    discord.setOnFrame([](FakeDiscord::Peer& peer, const Frame& f) {
        if (f.opcode != 1) return false;
        // Were the nonce ignored, this error would give refused. Skipped, it leaves the request
        // unanswered until the 300 ms run out.
        peer.send(Opcode::frame, R"({"evt":"ERROR","nonce":"not-this-one","data":{"code":4000}})");
        return true;
    });
    ASSERT_TRUE(link.connect("1"));
    EXPECT_EQ(link.setActivity(Activity{}, 1), Link::Outcome::disconnected);  // no answer within the time-out
    EXPECT_FALSE(link.isOpen());
}

TEST_F(LinkFixture, RefusedOrSilentHandshakesAndOversizedFramesCloseTheLink) {
    struct Case {
        const char* name;
        std::function<void(FakeDiscord::Peer&)> answer;
    };
    const Case cases[] = {
        {"error", [](FakeDiscord::Peer& p) { p.send(Opcode::frame, R"({"evt":"ERROR","data":{"code":4000}})"); }},
        {"close frame", [](FakeDiscord::Peer& p) { p.send(Opcode::close, R"({"code":1000})"); }},
        {"hang up", [](FakeDiscord::Peer& p) { p.close(); }},
        {"silent", [](FakeDiscord::Peer&) {}},
        {"oversized", [](FakeDiscord::Peer& p) {
             std::string h = encodeFrame(Opcode::frame, "");
             h[4] = 1;
             h[6] = 1;  // 65,537
             p.sendRaw(h);
         }},
    };
    for (const auto& c : cases) {
        FakeDiscord discord(folder);
        discord.setOnFrame([&c](FakeDiscord::Peer& peer, const Frame& f) {
            if (f.opcode == 0) c.answer(peer);
            // Returning true for the handshake as well keeps the fake from sending its own READY,
            // so the scripted answer, or nothing, is all the link gets.
            return true;
        });
        EXPECT_FALSE(link.connect("1")) << c.name;
        EXPECT_FALSE(link.isOpen()) << c.name;
        // The oversized header stays in the reader after the throw, so closing must empty the
        // buffer; otherwise the next connection would start with eight stale bytes.
        EXPECT_EQ(link.buffered(), 0u) << c.name;
    }
    EXPECT_FALSE(link.connect("1"));  // nobody listening
}

TEST_F(LinkFixture, APeerThatWentAwayIsDetectedWithoutASignal) {
    // Held by pointer so that the peer can be destroyed in the middle of the test.
    auto discord = std::make_unique<FakeDiscord>(folder);
    ASSERT_TRUE(link.connect("1"));
    EXPECT_TRUE(link.isAlive());
    discord.reset();  // Discord quits
    // Writing to a socket whose peer has gone raises SIGPIPE by default, which would end the whole
    // test process. Getting a return value here is therefore part of the check.
    EXPECT_EQ(link.setActivity(Activity{}, 1), Link::Outcome::disconnected);
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(link.setActivity(Activity{}, 1), Link::Outcome::disconnected);  // closed: at once
    EXPECT_FALSE(link.isAlive());
}

TEST_F(LinkFixture, ClearAndCloseSendsANullActivityWithoutWaiting) {
    FakeDiscord discord(folder);
    ASSERT_TRUE(link.connect("1"));
    link.clearAndClose();
    EXPECT_FALSE(link.isOpen());
    // clearAndClose does not wait for an answer, so the request may still be on its way. Frame 0
    // is the handshake and frame 1 the request, hence two.
    ASSERT_TRUE(discord.waitForFrames(2));
    const auto request = json::parse(discord.received()[1].payload);
    EXPECT_TRUE((*request)["args"]["activity"].is_null());
    // The call takes no pid, so the link fills in that of its own process.
    EXPECT_EQ((*request)["args"]["pid"], static_cast<int>(::getpid()));
}

TEST(DiscordSockets, LinuxFoldersComeBeforeTheTemporaryFolder) {
    // These variables belong to the whole process, so they are removed at the end to keep later
    // tests from seeing them.
    qputenv("XDG_RUNTIME_DIR", "/run/user/1000");
    qputenv("TMPDIR", "/var/tmp");
    const QStringList folders = socketFolders();
#ifndef Q_OS_MACOS
    EXPECT_EQ(folders, (QStringList{QStringLiteral("/run/user/1000/"), QStringLiteral("/run/user/1000/app/com.discordapp.Discord/"),
                                    QStringLiteral("/run/user/1000/snap.discord/"), QStringLiteral("/var/tmp/")}));
#endif
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("TMPDIR");
}

}  // namespace
}  // namespace tovlin::discord
