#include "shell/protocol/line_reader.h"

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

// Writes `input` into a real pipe from a second thread and collects what the reader queues.
std::vector<std::string> readThroughPipe(const std::string& input, std::size_t cap = maxLineBytes) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    std::thread writer([&] {
        std::size_t done = 0;
        while (done < input.size()) {
            const ssize_t n = ::write(fds[1], input.data() + done, input.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::close(fds[1]);
    });
    LineQueue queue;
    std::vector<std::string> lines;
    std::thread reader([&] { readLines(fds[0], queue, cap); });
    while (auto line = queue.pop()) lines.push_back(*line);
    reader.join();
    writer.join();
    ::close(fds[0]);
    return lines;
}

const std::string marker(tooLongMarker);

TEST(LineReader, CutsLinesAsTheShellSendsThem) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"line feeds", "a\nbc\n", {"a", "bc"}},
        {"one carriage return cut", "abc\r\n", {"abc"}},
        {"only the last of two cut", "abc\r\r\n", {"abc\r"}},
        {"empty and carriage-return-only lines", "\n\r\nx\n", {"", "", "x"}},
        {"partial last line", "a\nlast", {"a", "last"}},
        {"nothing at all", "", {}},
        {"invalid bytes repaired", "a\xFF" "b\xC3\n", {"a\xEF\xBF\xBD" "b\xEF\xBF\xBD"}},
        {"truncated sequence is one replacement", "\xE2\x82z\n", {"\xEF\xBF\xBDz"}},
        {"over-long line skipped, next read", "123456789\nok\n", {marker, "ok"}},
        {"line of exactly the cap", "12345678\n", {"12345678"}},
        {"end of input while skipping", "ok\n123456789abc", {"ok", marker}},
        {"cap counts the carriage return", "1234567\r\r\n", {marker}},
    };
    for (const auto& c : cases) EXPECT_EQ(readThroughPipe(c.input, 8), c.lines) << c.name;
}

TEST(LineReader, RealSizeLimitBoundary) {
    const std::string exact(maxLineBytes, 'x');
    const auto lines = readThroughPipe(exact + "\n" + exact + "y\n{}\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), maxLineBytes);
    EXPECT_EQ(lines[1], marker);
    EXPECT_EQ(lines[2], "{}");
}

TEST(LineQueue, FullQueueHoldsTheReaderBackAndDropsNothing) {
    // Two limits: lines (2) and bytes (10, a single larger line still passes alone).
    LineQueue queue(2, 10);
    std::atomic<int> pushed{0};
    const std::vector<std::string> input = {"a", "b", "c", std::string(20, 'L'), "d"};
    std::thread producer([&] {
        for (const auto& line : input) {
            (void)queue.push(line);
            ++pushed;
        }
        queue.finish();
    });
    // Once two pushes have returned the third waits: however long the producer runs, it gets
    // no further while nothing is taken.
    while (pushed.load() < 2) std::this_thread::yield();
    for (int i = 0; i < 1000; ++i) std::this_thread::yield();
    EXPECT_EQ(pushed.load(), 2) << "the third push waits while two lines are queued";
    EXPECT_EQ(queue.size(), 2u);
    std::vector<std::string> got;
    while (auto line = queue.pop()) {
        EXPECT_LE(queue.size(), 2u);
        got.push_back(*line);
    }
    producer.join();
    EXPECT_EQ(got, input);
}

TEST(LineQueue, ByteBudgetWaitsForRoom) {
    LineQueue queue(100, 10);
    ASSERT_TRUE(queue.push(std::string(8, 'a')));
    std::atomic<bool> done{false};
    std::thread producer([&] {
        (void)queue.push(std::string(5, 'b'));  // 8 + 5 > 10
        done = true;
    });
    // Nothing pops, so the push cannot complete; taking the first line makes room.
    EXPECT_FALSE(done.load());
    EXPECT_EQ(queue.tryPop(), std::string(8, 'a'));
    producer.join();
    EXPECT_TRUE(done.load());
    EXPECT_EQ(queue.tryPop(), std::string(5, 'b'));
}

TEST(LineQueue, ClosingReleasesAWaitingReader) {
    LineQueue queue(1, 100);
    ASSERT_TRUE(queue.push("a"));
    std::atomic<int> result{-1};
    std::thread producer([&] { result = queue.push("b") ? 1 : 0; });
    queue.close();
    producer.join();
    EXPECT_EQ(result.load(), 0);
}

// The loop's going withdraws the callback while the reader's thread may be inside it: the
// withdrawal waits for that call, so nothing calls into the loop, or the application, after it.
TEST(LineQueue, AWithdrawnReadyCallbackHasEndedWhenTheWithdrawalReturns) {
    LineQueue queue;
    tovlin::test::HeldCallback held;
    queue.setReadyCallback(held.callback());
    std::thread reader([&] { (void)queue.push("line"); });
    held.waitUntilEntered();
    EXPECT_TRUE(held.withdrawalWaited([&] { queue.setReadyCallback({}); }))
        << "the withdrawal returned while the callback still ran";
    reader.join();
    queue.finish();
    EXPECT_EQ(held.calls(), 1) << "a withdrawn callback is not called again";
}

}  // namespace
}  // namespace tovlin::shell
