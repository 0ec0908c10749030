/*
 * Holds timers and tweens in one list and moves the clock from one due time to the next.
 * next_until() drops tasks whose owner has gone, steps the tweens and returns one action, which
 * the caller runs before asking again.
 */
#include "stage/scheduler.h"

#include <algorithm>

namespace quenvale {

TaskId Scheduler::after(Life owner, Duration delay, Action action) {
    return add({.owner = std::move(owner), .action = std::move(action)}, delay);
}

TaskId Scheduler::every(Life owner, Duration interval, Action action) {
    return add({.owner = std::move(owner), .repeats = true, .action = std::move(action)}, interval);
}

TaskId Scheduler::animate(Life owner, Duration length, std::function<void(double)> step, Action done) {
    return add({.owner = std::move(owner), .action = std::move(done), .step = std::move(step)}, length);
}

TaskId Scheduler::add(Task task, Duration delay) {
    task.id = ++last_id_;
    task.start = now_;
    // At least one microsecond, so that a repeating task moves forward each time and the progress
    // of a tween never divides by zero.
    task.due = now_ + std::max(delay, Duration{1});
    tasks_.push_back(std::move(task));
    return last_id_;
}

void Scheduler::cancel(TaskId id) {
    std::erase_if(tasks_, [id](const Task& task) { return task.id == id; });
}

std::optional<Action> Scheduler::next_until(Duration limit) {
    std::erase_if(tasks_, [](const Task& task) { return !*task.owner; });
    const auto first = std::ranges::min_element(tasks_, {}, &Task::due);
    const bool due = first != tasks_.end() && first->due <= limit;
    now_ = due ? first->due : limit;
    for (const Task& task : tasks_) {
        if (task.step) {
            // The clock stops at the earliest due time, so progress does not pass 1. A 200 ms
            // tween interrupted by a timer after 50 ms gets 0.25 here.
            task.step(std::chrono::duration<double>(now_ - task.start) / (task.due - task.start));
        }
    }
    if (!due) {
        return std::nullopt;
    }
    // Copied before the task is erased. An empty action becomes one that does nothing, because
    // nullopt means that no task was due.
    Action action = first->action ? first->action : [] {};
    if (first->repeats) {
        // Counted from the old due time: start 0 and due 100 ms become start 100 and due 200.
        first->due += first->due - first->start;
        first->start = now_;
    } else {
        tasks_.erase(first);
    }
    return action;
}

std::optional<Duration> Scheduler::wait_for_one_shot() const { return wait(false); }

std::optional<Duration> Scheduler::wait_for_any() const { return wait(true); }

std::optional<Duration> Scheduler::wait(bool with_repeating) const {
    std::optional<Duration> shortest;
    for (const Task& task : tasks_) {
        // Tasks of departed owners stay listed until the next next_until(), so they are skipped
        // here.
        if (*task.owner && (with_repeating || !task.repeats)) {
            shortest = std::min(shortest.value_or(Duration::max()), task.due - now_);
        }
    }
    return shortest;
}

bool Scheduler::animating() const {
    return std::ranges::any_of(tasks_, [](const Task& task) { return *task.owner && task.step; });
}

} // namespace quenvale
