/*
 * Drives the display tree by time and pointer input. advance() runs due tasks and frames in order
 * of time, and each of them, like each pointer call, ends with finish_turn(), which updates what
 * is under the pointer and frees removed nodes. Movies are held weakly here, so the list does not
 * keep them loaded.
 */
#include "stage/stage.h"

#include "stage/loader.h"

namespace quenvale {

Stage::Stage(Services services, std::vector<MovieClass> movie_classes)
    : services_(services), movie_classes_(std::move(movie_classes)) {
    root_.bind(*this, nullptr, nullptr);
    root_.start();
    // Lets a release be heard wherever it happens, even while the movie takes no input.
    root_.add(std::make_unique<Area>(stage_rect));
    content_ = &root_.add(std::make_unique<Clip>());
    root_.every(1s, [this] { flush_stores(); });
}

// The children go while the scheduler, the pointer and the list of removed nodes still exist;
// members are destroyed only after this body.
Stage::~Stage() { root_.remove_children(); }

Clip& Stage::start(const std::filesystem::path& path) {
    const auto file = open_for_loading(services_.files, path);
    return content_->add(open_movie(path, file->read(file->size())));
}

std::unique_ptr<Clip> Stage::open_movie(const std::filesystem::path& path, const std::string& bytes) {
    const auto movie = std::make_shared<Movie>(*this, path, unpack_movie(bytes));
    std::erase_if(movies_, [](const auto& loaded) { return loaded.expired(); });
    movies_.push_back(movie);
    return movie->create_root();
}

void Stage::fit_content_above(double bottom) {
    const double share = bottom / stage_rect.height;
    // The content shrinks towards the middle of the top edge. With bottom at three quarters of the
    // height, the share is 0.75 and an eighth of the width is left free on either side.
    content_->pivot = {stage_rect.width / 2, 0};
    content_->scale = {share, share};
    // Needs the new pivot and scale, since a window is given in the parent's units.
    content_->window = content_->to_parent() * stage_rect;
    pointer_.confine_presses(*content_->window);
}

// Worked out from the frame count, so rounding never adds up: the first three frames fall at
// 33333, 66666 and 100000 microseconds.
Duration Stage::next_frame_time() const { return Duration(1s) * (frames_run_ + 1) / frames_per_second; }

void Stage::advance(Duration time) {
    const Duration end = now() + time;
    while (true) {
        const Duration limit = std::min(end, next_frame_time());
        // A task due exactly at the frame time runs before the frame. The frame runs only once no
        // such task is left.
        if (const auto action = scheduler_.next_until(limit)) {
            guard(*action);
        } else if (limit == next_frame_time()) {
            run_frame();
        } else {
            break;
        }
        finish_turn();
    }
    finish_turn();
}

void Stage::run_frame() {
    // Moves next_frame_time() on; without it advance() would run the same frame for ever.
    ++frames_run_;
    // A clip that is started or sent elsewhere during this frame shows that frame before it moves on.
    std::vector<std::pair<Clip*, int>> playing;
    std::vector<Clip*> listening;
    root_.each_clip([&](Clip& clip) {
        if (clip.playing()) {
            playing.emplace_back(&clip, clip.frame());
        }
        if (clip.listens(On::frame)) {
            listening.push_back(&clip);
        }
    });
    for (const auto& [clip, frame] : playing) {
        if (clip->playing() && clip->frame() == frame) {
            clip->tick();
        }
    }
    for (Clip* clip : listening) {
        clip->dispatch(On::frame, *clip);
    }
}

Duration Stage::wait() const {
    return std::min(next_frame_time() - now(), scheduler_.wait_for_any().value_or(Duration::max()));
}

bool Stage::busy() {
    bool playing = false;
    root_.each_clip([&](const Clip& clip) { playing = playing || clip.playing(); });
    // Repeating timers do not count, or a stage with one would never be idle.
    return playing || scheduler_.wait_for_one_shot().has_value();
}

// With nothing pending the 1s default makes this false.
bool Stage::unsettled() const { return scheduler_.wait_for_one_shot().value_or(1s) <= 5ms; }

void Stage::move_pointer(Point to) {
    pointer_.move(to);
    finish_turn();
}

void Stage::press_pointer() {
    pointer_.press();
    finish_turn();
}

void Stage::release_pointer() {
    pointer_.release();
    finish_turn();
}

void Stage::lift_pointer() {
    pointer_.leave();
    finish_turn();
}

void Stage::finish_turn() {
    // Goes before the clearing because its handlers are still part of the turn, and nodes given to
    // keep_for_now() must outlive it.
    pointer_.refresh();
    removed_.clear();
}

DrawList Stage::draw_list() const {
    DrawList list;
    root_.draw({}, list);
    return list;
}

void Stage::flush_stores() {
    for (const auto& loaded : movies_) {
        if (const auto movie = loaded.lock()) {
            movie->flush_stores();
        }
    }
}

void Stage::guard(const Action& code) {
    constexpr int deepest_chain = 64;
    // Code run by guard() may call guard() again. 64 calls can be nested; the next is logged and
    // skipped.
    if (nesting_ >= deepest_chain) {
        log().failure("a chain of jumps does not settle");
        return;
    }
    ++nesting_;
    try {
        code();
    } catch (const std::exception& error) {
        log().failure(error.what());
    }
    --nesting_;
}

} // namespace quenvale
