// The stage: the display tree and its clock. Time and input are handed in, so the same input gives the same game.
#pragma once

#include "stage/movie.h"
#include "stage/pointer.h"

namespace quenvale {

inline constexpr int frames_per_second = 30;

class Stage {
public:
    Stage(Services services, std::vector<MovieClass> movie_classes);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Loads the first movie and shows it. Throws LoadError.
    Clip& start(const std::filesystem::path& path);
    /// The root of a movie file's contents, not yet on stage. Throws LoadError.
    std::unique_ptr<Clip> open_movie(const std::filesystem::path& path, const std::string& bytes);

    /// Runs the frames, timers and tweens that fall into the next stretch of time, in their order.
    void advance(Duration time);
    Duration now() const { return scheduler_.now(); }
    /// Until the next frame or timer.
    Duration wait() const;
    /// Does something animate, or is it about to?
    bool busy();
    /// Does something move between frames, so that it should be drawn at the display's rate?
    bool gliding() const { return scheduler_.animating() || pointer_.dragging(); }
    /// Is a screen about to be set up? It would only flicker if it were drawn now.
    bool unsettled() const;

    void move_pointer(Point to);
    void press_pointer();
    void release_pointer();
    void lift_pointer();

    DrawList draw_list() const;
    /// Writes out every changed save store now. Without this, that happens once a second and on unloading.
    void flush_stores();

    /// Holds everything, and hears all pointer events.
    Clip& root() { return root_; }
    /// Holds the first movie.
    Clip& content() { return *content_; }
    /// Shrinks the first movie, with its proportions kept, so that the stage is free from `bottom` down.
    void fit_content_above(double bottom);
    Pointer& pointer() { return pointer_; }
    Scheduler& scheduler() { return scheduler_; }
    const Services& services() const { return services_; }
    Log& log() const { return services_.log; }
    Audio& audio() const { return services_.audio; }
    const std::vector<MovieClass>& movie_classes() const { return movie_classes_; }

    /// Runs a movie's code. What it throws is logged, and the stage goes on.
    void guard(const Action& code);

private:
    friend class Clip;

    Duration next_frame_time() const;
    void run_frame();
    void keep_for_now(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
    void finish_turn();

    Services services_;
    std::vector<MovieClass> movie_classes_;
    Scheduler scheduler_;
    Clip root_;
    Clip* content_ = nullptr;
    Pointer pointer_{root_};
    std::vector<std::weak_ptr<Movie>> movies_;
    std::vector<std::unique_ptr<Node>> removed_;
    std::int64_t frames_run_ = 0;
    int nesting_ = 0;
};

} // namespace quenvale
