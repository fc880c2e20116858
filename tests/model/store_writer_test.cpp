// The store writer on its own, over a real store: a failed write keeps its place before the ones
// queued behind it, a new generation drops the queued writes without their outcome, and the
// writer's end writes what is left of the current generation, in order.
#include "model/feature_services.h"
#include "model/store_writer.h"

#include "support/coro_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tovlin::model::test {
namespace {

using namespace std::chrono_literals;

// What the writes did, in order: the writes run on the pool, the outcomes on the main thread.
class WriteJournal {
public:
    // A write that records `name` and fails its first `failures` tries.
    StoreWriter::Write write(const char* name, int failures = 0) {
        auto left = std::make_shared<int>(failures);
        return [this, name, left](const records::MatchStore&) {
            const std::lock_guard held(m_lock);
            const bool ok = *left == 0;
            if (!ok) --*left;
            m_runs.push_back(std::string(name) + (ok ? "" : " failed"));
            return ok;
        };
    }
    std::function<void(bool)> done(const char* name) {
        return [this, name](bool saved) { m_outcomes.push_back(std::string(name) + (saved ? " saved" : " not saved")); };
    }
    [[nodiscard]] std::vector<std::string> runs() const {
        const std::lock_guard held(m_lock);
        return m_runs;
    }
    [[nodiscard]] const std::vector<std::string>& outcomes() const { return m_outcomes; }

private:
    mutable std::mutex m_lock;
    std::vector<std::string> m_runs;
    std::vector<std::string> m_outcomes;
};

struct StoreWriterAlone : FeatureServices {
    StoreWriterAlone() : FeatureServices(Options{.store = true}), writer(std::make_unique<StoreWriter>(services())) {}

    // Spins until the queue is idle, moving the clock on whenever a retry waits.
    bool settle() {
        return tovlin::test::spinUntil(
            [&] {
                if (!writer->writing()) return true;
                if (clock.nextDue()) clock.advance(timing.storeRetryMost);
                return false;
            },
            30s);
    }

    WriteJournal journal;
    std::unique_ptr<StoreWriter> writer;
};

TEST(StoreWriterAlone, AFailedWriteKeepsItsPlaceThroughItsRetry) {
    StoreWriterAlone f;
    f.writer->write(f.journal.write("first", 1), f.journal.done("first"));
    f.writer->write(f.journal.write("second"), f.journal.done("second"));

    // The first waits for its retry; the second waits behind it.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return f.clock.nextDue().has_value(); }));
    tovlin::test::drainEvents();
    EXPECT_EQ(f.journal.runs(), std::vector<std::string>{"first failed"});
    EXPECT_TRUE(f.journal.outcomes().empty());
    EXPECT_EQ(f.writer->queued(), 2u);

    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.journal.runs(), (std::vector<std::string>{"first failed", "first", "second"}));
    EXPECT_EQ(f.journal.outcomes(), (std::vector<std::string>{"first saved", "second saved"}));
    EXPECT_EQ(f.writer->queued(), 0u);
}

TEST(StoreWriterAlone, ANewGenerationDropsTheQueuedWritesWithoutTheirOutcome) {
    StoreWriterAlone f;
    f.writer->write(f.journal.write("waiting", 1), f.journal.done("waiting"));
    f.writer->write(f.journal.write("queued"), f.journal.done("queued"));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return f.clock.nextDue().has_value(); }));

    const int before = f.writer->generation();
    f.writer->dropQueued();
    EXPECT_EQ(f.writer->generation(), before + 1);
    f.writer->write(f.journal.write("after"), f.journal.done("after"));
    ASSERT_TRUE(f.settle());

    // The waiting write is not tried again, the queued one never runs; neither hears back.
    EXPECT_EQ(f.journal.runs(), (std::vector<std::string>{"waiting failed", "after"}));
    EXPECT_EQ(f.journal.outcomes(), std::vector<std::string>{"after saved"});

    // A write outside the queue for the old generation does not run either.
    auto stale = f.writer->tryWrite(f.journal.write("stale"), 1, before, TaskContext());
    EXPECT_FALSE(tovlin::test::runTask(std::move(stale)).value_or(true));
    EXPECT_EQ(f.journal.runs().size(), 2u);
}

TEST(StoreWriterAlone, TheWritersEndWritesWhatIsLeftOfItsGenerationInOrder) {
    StoreWriterAlone f;
    f.writer->write(f.journal.write("old", 1), f.journal.done("old"));
    f.writer->write(f.journal.write("dropped"), f.journal.done("dropped"));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return f.clock.nextDue().has_value(); }));
    f.writer->dropQueued();
    f.writer->write(f.journal.write("first"), f.journal.done("first"));
    f.writer->write(f.journal.write("second"), f.journal.done("second"));

    f.writer.reset();
    // The writes of the current generation, once each on this thread; nobody hears back.
    EXPECT_EQ(f.journal.runs(), (std::vector<std::string>{"old failed", "first", "second"}));
    EXPECT_TRUE(f.journal.outcomes().empty());
    tovlin::test::drainEvents();
    EXPECT_TRUE(f.journal.outcomes().empty());
}

}  // namespace
}  // namespace tovlin::model::test
