#include "shell/protocol/line_writer.h"

#include "foundation/process.h"
#include "support/held_callback.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tovlin::shell {
namespace {

struct Pipe {
    int read = -1, write = -1;
    Pipe() {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        read = fds[0];
        write = fds[1];
    }
    ~Pipe() {
        if (read >= 0) ::close(read);
        if (write >= 0) ::close(write);
    }
    // Everything written until the writing end is closed.
    std::string readAll() {
        std::string all;
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(read, chunk, sizeof chunk);
            if (n <= 0) break;
            all.append(chunk, static_cast<std::size_t>(n));
        }
        return all;
    }
};

TEST(LineWriter, LinesLeaveWholeAndInOrder) {
    Pipe pipe;
    (void)::fcntl(pipe.write, F_SETPIPE_SZ, 4096);  // many short writes for the big line
    std::string out;
    std::thread reader([&] { out = pipe.readAll(); });
    {
        LineWriter writer(pipe.write);
        writer.emit("one");
        writer.emitSnapshot(std::string(1'000'000, 's'));
        writer.emit("two");
        writer.emit("three");
        writer.drain();
    }
    ::close(pipe.write);
    pipe.write = -1;
    reader.join();
    EXPECT_EQ(out, "one\n" + std::string(1'000'000, 's') + "\ntwo\nthree\n");
}

// Line `i` of a producer: its tag, its number and a length that varies.
std::string taggedLine(char tag, int i) {
    std::string line = std::to_string(i);
    line.insert(line.begin(), tag);
    line.resize(line.size() + static_cast<std::size_t>(i % 7) * 300, tag);
    return line;
}

TEST(LineWriter, LinesFromTwoThreadsStayWholeAndInTheirOrder) {
    // Some lines find the pipe empty and are written by the caller, others wait for the
    // writer's thread: none may cut into another or overtake one of the same thread.
    Pipe pipe;
    (void)::fcntl(pipe.write, F_SETPIPE_SZ, 4096);
    std::string out;
    std::thread reader([&] { out = pipe.readAll(); });
    constexpr int perThread = 2000;
    {
        LineWriter writer(pipe.write);
        auto produce = [&writer](char tag) {
            for (int i = 0; i < perThread; ++i)
                writer.emit(taggedLine(tag, i));
        };
        std::thread a(produce, 'a');
        std::thread b(produce, 'b');
        a.join();
        b.join();
        writer.drain();
    }
    ::close(pipe.write);
    pipe.write = -1;
    reader.join();
    int next[2] = {0, 0};
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t end = out.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        const std::string line = out.substr(at, end - at);
        at = end + 1;
        ASSERT_FALSE(line.empty());
        const char tag = line[0];
        ASSERT_TRUE(tag == 'a' || tag == 'b') << line.substr(0, 40);
        int& expected = next[tag == 'a' ? 0 : 1];
        ASSERT_EQ(line, taggedLine(tag, expected));
        ++expected;
    }
    EXPECT_EQ(next[0], perThread);
    EXPECT_EQ(next[1], perThread);
}

TEST(LineWriter, AnUnsentSnapshotIsReplacedByTheNewer) {
    Pipe pipe;
    (void)::fcntl(pipe.write, F_SETPIPE_SZ, 4096);
    LineWriter writer(pipe.write);
    // Nobody reads yet: the first long line blocks the writer, the rest wait in its queue.
    const std::string blocker(100'000, 'b');
    writer.emit(blocker);
    writer.emitSnapshot("snapshot 1");
    writer.emit("error");
    writer.emitSnapshot("snapshot 2");
    writer.emit("login");
    writer.emitSnapshot("snapshot 3");
    std::string out;
    std::thread reader([&] { out = pipe.readAll(); });
    writer.drain();
    ::close(pipe.write);
    pipe.write = -1;
    reader.join();
    EXPECT_EQ(out, blocker + "\nerror\nlogin\nsnapshot 3\n");
}

TEST(LineWriter, AnswersOverTheBoundWaitForRoomAndNoneIsLost) {
    Pipe pipe;
    (void)::fcntl(pipe.write, F_SETPIPE_SZ, 4096);
    LineWriter writer(pipe.write, 1000);
    // Nobody reads: the first line fills the pipe and blocks the writer.
    writer.emit(std::string(20'000, 'b'));
    std::string expected(20'000, 'b');
    expected += '\n';
    while (writer.queuedBytes() > 0) std::this_thread::yield();  // taken by the writer, which now waits
    int answers = 0;
    while (writer.hasRoom()) {
        const std::string line = "answer " + std::to_string(answers++);
        writer.emit(line);
        expected += line + "\n";
        writer.emitSnapshot(std::string(5000, 's'));  // a waiting snapshot is no answer
    }
    EXPECT_GE(writer.queuedBytes(), 1000u);
    EXPECT_LT(writer.queuedBytes(), 1020u);
    EXPECT_GT(answers, 50) << "the waiting snapshot of 5000 bytes counts for nothing";

    std::atomic<int> called{0};
    writer.whenRoom([&] { ++called; });
    EXPECT_EQ(called, 0);
    std::string out;
    std::thread reader([&] { out = pipe.readAll(); });
    writer.drain();
    EXPECT_EQ(called, 1) << "called once the queue is down to half";
    EXPECT_TRUE(writer.hasRoom());
    writer.whenRoom([&] { ++called; });
    EXPECT_EQ(called, 2) << "with room now it is called at once";
    ::close(pipe.write);
    pipe.write = -1;
    reader.join();
    EXPECT_EQ(out, expected + std::string(5000, 's') + "\n");
}

TEST(LineWriter, WritingAfterTheReaderLeftIsQuiet) {
    ignoreSigpipe();
    Pipe pipe;
    ::close(pipe.read);
    pipe.read = -1;
    LineWriter writer(pipe.write);
    writer.emit("nobody reads this");
    writer.emitSnapshot("nor this");
    writer.drain();  // returns: the failed writes are dropped
    SUCCEED();
}

TEST(LineWriter, WriteWholeReportsAnError) {
    EXPECT_FALSE(writeWhole(-1, "x", 1));
    EXPECT_TRUE(writeWhole(-1, "", 0));
}

// As the loop goes it withdraws its room callback, which the writer's thread may be running:
// the withdrawal waits for that call to end.
TEST(LineWriter, AWithdrawnRoomCallbackHasEndedWhenTheWithdrawalReturns) {
    Pipe pipe;
    (void)::fcntl(pipe.write, F_SETPIPE_SZ, 4096);
    LineWriter writer(pipe.write, 1000);
    writer.emit(std::string(20'000, 'b'));  // fills the pipe: the writer waits in its write
    while (writer.queuedBytes() > 0) std::this_thread::yield();
    std::string expected(20'000, 'b');
    expected += '\n';
    while (writer.hasRoom()) {
        writer.emit(std::string(100, 'a'));
        expected += std::string(100, 'a') + '\n';
    }
    tovlin::test::HeldCallback held;
    writer.whenRoom(held.callback());
    std::string out;
    std::thread reader([&] { out = pipe.readAll(); });
    held.waitUntilEntered();  // on the writer's thread, as the queue went down to half
    EXPECT_TRUE(held.withdrawalWaited([&] { writer.whenRoom({}); }))
        << "the withdrawal returned while the callback still ran";
    writer.drain();
    ::close(pipe.write);
    pipe.write = -1;
    reader.join();
    EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace tovlin::shell
