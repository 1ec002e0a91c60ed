#pragma once
// The wizard's background writer: work that makes files already in place durable (their flush
// to the disk), run on one thread of its own, one piece after the other in the order given, so
// that the interface never waits for the disk. Whoever reports to the user (the next save,
// Finish, keeping the session for later, the end of the program) first waits for it, or takes
// the failure it met, and reports that failure under the label it was queued with.
#include "core/runtime_error.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace core {

// Queued work that failed.
struct DurabilityFailure {
    std::string label;  // the procedure the failure is reported under ("Q4SaveFile")
    RuntimeError error; // what failed
};

class DurabilityQueue {
public:
    // One piece of work; it reports a failure by throwing core::RuntimeError.
    using Work = std::function<void()>;

    DurabilityQueue();
    // Runs all the work still queued, then stops the thread.
    ~DurabilityQueue();
    DurabilityQueue(const DurabilityQueue&) = delete;
    DurabilityQueue& operator=(const DurabilityQueue&) = delete;

    // Queues `work` behind all that is queued already; a failure of it is reported as `label`.
    void push(std::string label, Work work);

    // Waits until all the work queued so far has run, then hands over the first failure met
    // since the last one handed over (each failure is handed over once).
    std::optional<DurabilityFailure> waitUntilDone();

    // Without waiting: the first failure met since the last one handed over.
    std::optional<DurabilityFailure> takeFailure();

private:
    struct Queued {
        std::string label;
        Work work;
    };

    void runQueuedWork();

    std::mutex mutex_;
    std::condition_variable workArrived_;
    std::condition_variable workDone_;
    std::deque<Queued> queue_;                 // waiting to run, first to run first
    bool running_ = false;                     // a piece of work is running now
    bool stopping_ = false;                    // the queue is being destroyed
    std::optional<DurabilityFailure> failure_; // the first failure not yet handed over
    std::thread thread_;                       // started last, once the members above exist
};

// Hands a failure, when there is one, to the fatal error report under its label, as the failed
// procedure it belongs to would have. True when there was none.
bool reportDurabilityFailure(const std::optional<DurabilityFailure>& failure);

} // namespace core
