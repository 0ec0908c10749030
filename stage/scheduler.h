// The stage's clock: timers and tweens, each of which ends with its owner.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quenvale {

using Duration = std::chrono::microseconds;
using namespace std::chrono_literals;

/// True for as long as the clip that it belongs to has not left the stage.
using Life = std::shared_ptr<const bool>;

using Action = std::function<void()>;

/// 0 is no task.
using TaskId = std::uint64_t;

class Scheduler {
public:
    Duration now() const { return now_; }

    TaskId after(Life owner, Duration delay, Action action);
    TaskId every(Life owner, Duration interval, Action action);
    /// Hands `step` the progress from 0 to 1 whenever time has passed, and calls `done` after the last step.
    TaskId animate(Life owner, Duration length, std::function<void(double)> step, Action done);
    void cancel(TaskId id);

    /// Takes out the first task that is due by `limit` and moves the clock to it. When there is none, moves the
    /// clock and the animations to `limit`.
    std::optional<Action> next_until(Duration limit);

    /// Until the first task that runs once.
    std::optional<Duration> wait_for_one_shot() const;
    /// Until the first task of any kind.
    std::optional<Duration> wait_for_any() const;
    bool animating() const;

private:
    struct Task {
        TaskId id = 0;
        Life owner;
        Duration start{};
        Duration due{};
        bool repeats = false;
        Action action;
        std::function<void(double)> step;
    };

    TaskId add(Task task, Duration delay);
    std::optional<Duration> wait(bool with_repeating) const;

    std::vector<Task> tasks_;
    Duration now_{};
    TaskId last_id_ = 0;
};

} // namespace quenvale
