/*
 * Runs queued work on one worker thread, started at construction, in push order while callers go
 * on. One mutex guards the queue, the running and stopping flags and the one kept failure.
 * workArrived_ wakes the worker; workDone_ wakes waitUntilDone once the queue is empty and nothing
 * runs. Only the first failure is kept until waitUntilDone or takeFailure hands it over.
 */
#include "core/durability_queue.h"

#include "core/fatal_error.h"

#include <exception>
#include <utility>

namespace core {

DurabilityQueue::DurabilityQueue() : thread_([this] { runQueuedWork(); }) {}

DurabilityQueue::~DurabilityQueue()
{
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between checking its wait predicate and
        // going to sleep.
        stopping_ = true;
    }
    workArrived_.notify_one();
    thread_.join();
}

void DurabilityQueue::push(std::string label, Work work)
{
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back({std::move(label), std::move(work)});
    }
    workArrived_.notify_one();
}

std::optional<DurabilityFailure> DurabilityQueue::waitUntilDone()
{
    std::unique_lock lock(mutex_);
    workDone_.wait(lock, [this] { return queue_.empty() && !running_; });
    return std::exchange(failure_, std::nullopt);
}

std::optional<DurabilityFailure> DurabilityQueue::takeFailure()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

void DurabilityQueue::runQueuedWork()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        workArrived_.wait(lock, [this] { return !queue_.empty() || stopping_; });
        // Stopping still runs whatever is queued: the destructor drains the queue.
        if (queue_.empty())
            return;
        Queued next = std::move(queue_.front());
        queue_.pop_front();
        // Set before unlocking; otherwise waitUntilDone could see an empty queue while this piece
        // still runs and return too early.
        running_ = true;
        lock.unlock();
        std::optional<RuntimeError> error;
        try {
            next.work();
        } catch (const RuntimeError& failed) {
            error = failed;
        } catch (const std::exception& failed) {
            error = RuntimeError(ErrorNumber::PathFileAccessError, failed.what());
        }
        lock.lock();
        running_ = false;
        // A later failure is dropped while an earlier one waits to be handed over.
        if (error && !failure_)
            failure_ = DurabilityFailure{std::move(next.label), *error};
        if (queue_.empty())
            workDone_.notify_all();
    }
}

bool reportDurabilityFailure(const std::optional<DurabilityFailure>& failure)
{
    if (!failure)
        return true;
    ReportFatalError(failure->label, failure->error);
    return false;
}

} // namespace core
