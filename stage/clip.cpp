// The timeline and the children of a clip.
#include "stage/clip.h"

#include "stage/movie.h"
#include "stage/stage.h"

#include <fmt/core.h>

namespace quenvale {
namespace {

// A separate list, because the code that runs while clips start or retire may change `children_`.
std::vector<Clip*> child_clips(const Clip& clip) {
    std::vector<Clip*> clips;
    for (const auto& node : clip.children()) {
        if (Clip* child = node->as_clip()) {
            clips.push_back(child);
        }
    }
    return clips;
}

} // namespace

void Clip::bind(Stage& stage, std::shared_ptr<Movie> movie, const Symbol* symbol) {
    stage_ = &stage;
    movie_ = std::move(movie);
    symbol_ = symbol;
    if (symbol_ != nullptr) {
        playing_ = symbol_->plays;
        button_mode = symbol_->button_mode;
        placed_.resize(symbol_->layers.size());
        place_children();
    }
}

// Runs once in a clip's life. If `set_up` has moved the clip to another frame, `jump` has dealt
// with that frame's code, so it is not run again here.
void Clip::start() {
    if (started_ || !*life_) {
        return;
    }
    started_ = true;
    const int first = frame_;
    stage_->guard([this] { set_up(); });
    dispatch(On::added, *this);
    if (frame_ == first) {
        run_frame_code();
    }
}

void Clip::start_children() {
    if (on_stage()) {
        for (Clip* clip : child_clips(*this)) {
            clip->start();
        }
    }
}

void Clip::retire() {
    // Listeners hear of the removal before the clip's life ends; afterwards `start` and `jump`
    // return at once.
    if (on_stage()) {
        dispatch(On::removed, *this);
    }
    *life_ = false;
    for (Clip* clip : child_clips(*this)) {
        clip->retire();
    }
    if (movie_ && movie_->is_root(*symbol_)) {
        movie_->unload();
    }
}

void Clip::trace(std::string_view line) const { stage_->log().debug(line); }

// With labels on frames 1 and 10, frame 12 gives the second. The labels need not be sorted, of two
// on one frame the first listed wins, and before the first label the result is empty.
std::string_view Clip::label() const {
    const Label* last = nullptr;
    if (symbol_ != nullptr) {
        for (const Label& label : symbol_->labels) {
            if (label.frame <= frame_ && (last == nullptr || label.frame > last->frame)) {
                last = &label;
            }
        }
    }
    return last != nullptr ? std::string_view(last->name) : std::string_view();
}

std::optional<int> Clip::frame_of(std::string_view label) const {
    if (symbol_ == nullptr) {
        return std::nullopt;
    }
    const auto found = std::ranges::find(symbol_->labels, label, &Label::name);
    return found != symbol_->labels.end() ? std::optional(found->frame) : std::nullopt;
}

void Clip::jump(std::string_view label, bool then_play) {
    if (const auto frame = frame_of(label)) {
        jump(*frame, then_play);
    } else {
        // An unknown label leaves both the frame and the playing state as they were.
        stage_->log().failure(fmt::format("'{}' has no label '{}'", name, label));
    }
}

// Frames out of range are clamped. A jump to the current frame changes only whether the clip
// plays; its code does not run again. Children are placed first, so that the frame's code finds
// them.
void Clip::jump(int frame, bool then_play) {
    if (!*life_) {
        return;
    }
    playing_ = then_play;
    frame = std::clamp(frame, 1, total_frames());
    if (frame != frame_) {
        frame_ = frame;
        place_children();
        run_frame_code();
    }
}

// Of five frames, 4 leads to 5 and 5 to 5 % 5 + 1 = 1. A clip of one frame stays on it, and its
// code does not repeat.
void Clip::tick() { jump(frame_ % total_frames() + 1, true); }

// Shows a frame without running its code, though children that are new on it do start.
void Clip::pose(int frame) {
    playing_ = false;
    frame_ = std::clamp(frame, 1, total_frames());
    place_children();
    start_children();
}

void Clip::run_frame_code() {
    if (on_stage()) {
        stage_->guard([this] { enter_frame(); });
        // Children start after the parent's frame code; those already started return at once.
        start_children();
    }
}

void Clip::place_children() {
    for (std::size_t depth = 0; depth < placed_.size(); ++depth) {
        const Layer& layer = symbol_->layers[depth];
        const Key* key = layer.key_on(frame_);
        Placed& placed = placed_[depth];
        // While the key stays the same the node is left alone, so a position set by code lasts
        // until the next key.
        if (key == placed.key) {
            continue;
        }
        // A node is created only when the layer was empty before. One that code has removed
        // therefore stays away until the layer has passed through an empty stretch.
        if (placed.key == nullptr) {
            std::unique_ptr<Node> node = movie_->create(layer);
            placed.node = node.get();
            insert(std::move(node), depth);
        }
        placed.key = key;
        if (placed.node != nullptr && key == nullptr) {
            remove(*placed.node);
        } else if (placed.node != nullptr) {
            placed.node->placement = key->matrix;
            placed.node->alpha = key->alpha;
        }
    }
}

void Clip::insert(std::unique_ptr<Node> node, std::size_t depth) {
    if (Clip* clip = node->as_clip(); clip != nullptr && clip->stage_ == nullptr) {
        clip->stage_ = stage_;
    }
    node->parent_ = this;
    node->depth_ = depth;
    // Keeps `children_` sorted by depth, which this search relies on; a node goes above others of
    // equal depth.
    const auto above = std::ranges::upper_bound(children_, depth, {}, [](const auto& other) { return other->depth_; });
    children_.insert(above, std::move(node));
}

std::unique_ptr<Node> Clip::take_out(Node& node) {
    const auto found = std::ranges::find(children_, &node, &std::unique_ptr<Node>::get);
    if (found == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> owned = std::move(*found);
    children_.erase(found);
    return owned;
}

void Clip::remove(Node& node) {
    std::unique_ptr<Node> owned = take_out(node);
    if (!owned) {
        return;
    }
    // Otherwise `place_children` would go on writing to a node that is no longer a child.
    if (const auto placed = std::ranges::find(placed_, &node, &Placed::node); placed != placed_.end()) {
        placed->node = nullptr;
    }
    if (Clip* clip = node.as_clip()) {
        clip->retire();
    }
    // The node is not destroyed at once, since the call may come from its own code.
    stage_->keep_for_now(std::move(owned));
}

void Clip::remove_children() {
    // Starts from the front each time, because `remove` changes the list and can run listeners.
    while (!children_.empty()) {
        remove(*children_.front());
    }
}

// Unlike `remove`, this does not retire the clip, so it keeps its state and its listeners.
void Clip::bring_to_front(Node& node) {
    if (std::unique_ptr<Node> owned = take_out(node)) {
        insert(std::move(owned), on_top);
    }
}

Node* Clip::find_node(std::string_view child_name) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& node) { return node->name == child_name; });
    return found != children_.end() ? found->get() : nullptr;
}

void Clip::missing(std::string_view child_name) const {
    throw std::runtime_error(fmt::format("'{}' has no child '{}' on frame {}", name, child_name, frame_));
}

// `visit` must not add or remove children, as the loop runs over the live list.
void Clip::each_clip(const std::function<void(Clip&)>& visit) {
    visit(*this);
    for (const auto& node : children_) {
        if (Clip* clip = node->as_clip()) {
            clip->each_clip(visit);
        }
    }
}

// A clip holds itself; null gives false.
bool Clip::holds(const Node* node) const {
    while (node != nullptr && node != this) {
        node = node->parent();
    }
    return node == this;
}

Rect Clip::local_bounds() const {
    Rect all;
    for (const auto& node : children_) {
        const Rect rect = node->to_parent() * node->local_bounds();
        // A node with a window counts only as far as the window shows it.
        all = all.united(node->window ? rect.intersected(*node->window) : rect);
    }
    return all;
}

void Clip::draw_content(const DrawItem& state, DrawList& list) const {
    for (const auto& node : children_) {
        node->draw(state, list);
    }
}

} // namespace quenvale
