// The background writer: its work runs in the order queued, waiting returns only once all of it
// has run, a failure is handed over once under the label it was queued with, and the writer's
// end runs whatever is still queued.
#include "core/durability_queue.h"
#include "core/runtime_error.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

using namespace core;

namespace {

// The order pieces of work ran in, recorded from the writer's thread.
class RunOrder {
public:
    DurabilityQueue::Work piece(int number)
    {
        return [this, number] {
            const std::lock_guard lock(mutex_);
            ran_.push_back(number);
        };
    }
    std::vector<int> ran()
    {
        const std::lock_guard lock(mutex_);
        return ran_;
    }

private:
    std::mutex mutex_;
    std::vector<int> ran_;
};

// Work that keeps the writer busy until release(), so that the work queued behind it waits.
class HeldWork {
public:
    DurabilityQueue::Work piece()
    {
        return [future = released_.get_future().share()] { future.wait(); };
    }
    void release() { released_.set_value(); }

private:
    std::promise<void> released_;
};

DurabilityQueue::Work failing(ErrorNumber number)
{
    return [number] { throw RuntimeError(number); };
}

TEST(DurabilityQueue, RunsInQueuedOrderAndWaitingReturnsOnlyAfterAllOfIt)
{
    RunOrder order;
    HeldWork held;
    DurabilityQueue writer;
    writer.push("held", held.piece());
    for (int k = 1; k <= 50; ++k)
        writer.push("Q" + std::to_string(k), order.piece(k));
    EXPECT_TRUE(order.ran().empty()) << "the work behind the held piece waits for it";

    std::thread releaser([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        held.release();
    });
    EXPECT_FALSE(writer.waitUntilDone().has_value());
    std::vector<int> expected;
    for (int k = 1; k <= 50; ++k)
        expected.push_back(k);
    EXPECT_EQ(order.ran(), expected);
    releaser.join();
}

TEST(DurabilityQueue, AFailureIsHandedOverOnceUnderItsLabelAndTheWorkAfterItStillRuns)
{
    RunOrder order;
    DurabilityQueue writer;
    writer.push("Q4SaveFile", order.piece(1));
    writer.push("Q5SaveFile", failing(ErrorNumber::DiskFull));
    writer.push("Q6SaveFile", failing(ErrorNumber::PathFileAccessError));
    writer.push("Q7SaveFile", order.piece(2));

    const std::optional<DurabilityFailure> failure = writer.waitUntilDone();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->label, "Q5SaveFile") << "the first failure";
    EXPECT_EQ(failure->error.number(), ErrorNumber::DiskFull);
    EXPECT_EQ(failure->error.description(), "Disk full");
    EXPECT_EQ(order.ran(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(writer.takeFailure().has_value()) << "handed over once";
    EXPECT_FALSE(writer.waitUntilDone().has_value());

    // A later failure is handed over in its turn, by either way of asking.
    writer.push("Q8SaveFile", failing(ErrorNumber::PathFileAccessError));
    const std::optional<DurabilityFailure> later = writer.waitUntilDone();
    ASSERT_TRUE(later.has_value());
    EXPECT_EQ(later->label, "Q8SaveFile");
    writer.push("Q10SaveFile", failing(ErrorNumber::PathNotFound));
    std::optional<DurabilityFailure> taken;
    for (int tries = 0; !taken && tries < 500; ++tries) {
        taken = writer.takeFailure();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->label, "Q10SaveFile");
    EXPECT_FALSE(writer.takeFailure().has_value());
}

TEST(DurabilityQueue, TakingAFailureNeverWaitsForTheWork)
{
    HeldWork held;
    DurabilityQueue writer;
    writer.push("held", held.piece());
    writer.push("Q4SaveFile", failing(ErrorNumber::DiskFull));
    // The writer is held: asking returns at once, with nothing yet.
    EXPECT_FALSE(writer.takeFailure().has_value());
    held.release();
    const std::optional<DurabilityFailure> failure = writer.waitUntilDone();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->label, "Q4SaveFile");
}

TEST(DurabilityQueue, ItsEndRunsAllTheWorkStillQueued)
{
    RunOrder order;
    HeldWork held;
    std::thread releaser;
    {
        DurabilityQueue writer;
        writer.push("held", held.piece());
        for (int k = 1; k <= 20; ++k)
            writer.push("Q", order.piece(k));
        releaser = std::thread([&held] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            held.release();
        });
    }
    EXPECT_EQ(order.ran().size(), 20u);
    EXPECT_EQ(order.ran().back(), 20);
    releaser.join();
}

} // namespace
