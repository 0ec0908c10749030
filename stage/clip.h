// A clip: a timeline with children, frame code, listeners, timers and tweens.
//
// A clip that is removed stays in memory until the stage has finished the input or the tick at hand, so frame code
// and handlers may remove the very clip that runs them. From the moment of its removal a clip is inert: its jumps
// do nothing, and the timers, tweens and listeners that it started have ended.
#pragma once

#include "stage/node.h"
#include "stage/scheduler.h"

#include <string_view>

namespace quenvale {

class Movie;
class Stage;

enum class On {
    // These rise from the object under the pointer through its parents.
    press,
    release,
    click,
    over,
    out,
    // These come to each clip that the pointer enters or leaves as a whole.
    roll_over,
    roll_out,
    // To the stage's root: the pointer has left the window.
    leave,
    frame,
    added,
    removed,
};

/// Gets the clip where the event began.
using Handler = std::function<void(Clip& target)>;

enum class Ease { quadratic_out, exponential_out };

struct Tween {
    Duration length{};
    std::optional<Point> position;
    std::optional<Point> via; ///< Bends the way to `position` towards this point.
    std::optional<double> scale;
    Ease ease = Ease::quadratic_out;
    Action done;
};

class Clip : public Node {
public:
    ~Clip() override { *life_ = false; }

    bool button_mode = false;     ///< Shows the hand cursor.
    bool pointer_enabled = true;  ///< Whether the clip itself takes the pointer.
    bool pointer_children = true; ///< When off, the clip is pressed as a whole.

    /// Switches pointer input for the clip and for all of its children.
    void set_input(bool on) { pointer_enabled = pointer_children = on; }

    Stage& stage() const { return *stage_; }
    Movie& movie() const { return *movie_; }
    bool on_stage() const { return started_ && *life_; }
    Life life() const { return life_; }
    void trace(std::string_view line) const;

    // The timeline. Frames count from 1. Going to the frame that is shown runs no code.
    int frame() const { return frame_; }
    int total_frames() const { return symbol_ != nullptr ? symbol_->frames : 1; }
    /// Of the last labelled frame at or before the current one.
    std::string_view label() const;
    std::optional<int> frame_of(std::string_view label) const;
    bool playing() const { return playing_ && total_frames() > 1; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void go_to(int frame) { jump(frame, false); }
    void go_to(std::string_view label) { jump(label, false); }
    void play_from(int frame) { jump(frame, true); }
    void play_from(std::string_view label) { jump(label, true); }
    /// Stays on the last frame.
    void next_frame() { go_to(frame_ + 1); }
    /// Shows a frame without running its code.
    void pose(int frame);

    // Children, back to front.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    template <class T = Clip> T* find(std::string_view child_name) const {
        return dynamic_cast<T*>(find_node(child_name));
    }
    /// Throws when there is none; the stage logs that and goes on.
    template <class T = Clip> T& child(std::string_view child_name) const {
        T* found = find<T>(child_name);
        if (found == nullptr) {
            missing(child_name);
        }
        return *found;
    }
    template <class T> T& add(std::unique_ptr<T> node) {
        T& added = *node;
        insert(std::move(node), on_top);
        start_children();
        return added;
    }
    void remove(Node& node);
    void remove_children();
    void bring_to_front(Node& node);
    /// The nearest clip of a kind among those that hold this one.
    template <class T> T* ancestor() const {
        for (Clip* clip = parent(); clip != nullptr; clip = clip->parent()) {
            if (T* found = dynamic_cast<T*>(clip)) {
                return found;
            }
        }
        return nullptr;
    }
    /// Visits this clip and all clips within it, parents first. The visitor must not add or remove any.
    void each_clip(const std::function<void(Clip&)>& visit);
    /// Is it this clip or one within it?
    bool holds(const Node* node) const;

    // Events. A handler is known by its name, and is not added a second time.
    void listen(Clip& source, On event, std::string_view handler_name, Handler handler);
    void unlisten(On event, std::string_view handler_name);
    bool listens(On event) const;
    void dispatch(On event, Clip& target);
    /// The innermost clip that takes the pointer at a place in the parent's units.
    Clip* clip_at(Point place);

    // Time.
    TaskId after(Duration delay, Action action);
    TaskId every(Duration interval, Action action);
    void cancel(TaskId task);
    /// Replaces the tween that is running on this clip, if any.
    void tween(Tween motion);

    // The pointer.
    Point pointer() const;
    void start_drag();
    void start_drag_centred();
    void start_drag_within(Rect limits);
    void stop_drag();

    Rect local_bounds() const override;
    Clip* as_clip() final { return this; }

protected:
    /// The frame code: runs each time the timeline enters a frame, after that frame's children have been placed.
    virtual void enter_frame() {}
    /// Runs once, when the clip has come on stage and before its first frame code.
    virtual void set_up() {}

private:
    friend class Movie;
    friend class Stage;

    struct Listener {
        On event;
        std::string name;
        Life owner;
        Handler handler;
    };

    /// What a layer of the symbol has put on the clip.
    struct Placed {
        Node* node = nullptr;
        const Key* key = nullptr;
    };

    static constexpr std::size_t on_top = ~std::size_t{0};

    void bind(Stage& stage, std::shared_ptr<Movie> movie, const Symbol* symbol);
    void start();
    void start_children();
    void retire();
    void tick();
    void jump(int frame, bool then_play);
    void jump(std::string_view label, bool then_play);
    void place_children();
    void run_frame_code();
    void insert(std::unique_ptr<Node> node, std::size_t depth);
    std::unique_ptr<Node> take_out(Node& node);
    Node* find_node(std::string_view child_name) const;
    [[noreturn]] void missing(std::string_view child_name) const;
    void draw_content(const DrawItem& state, DrawList& list) const override;

    Stage* stage_ = nullptr;
    std::shared_ptr<Movie> movie_;
    const Symbol* symbol_ = nullptr;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<Placed> placed_;
    std::vector<Listener> listeners_;
    int frame_ = 1;
    bool playing_ = false;
    bool started_ = false;
    TaskId tween_ = 0;
};

} // namespace quenvale
