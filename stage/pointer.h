// Turns the place and the button of the one pointer into events, and carries what is dragged.
#pragma once

#include "stage/clip.h"

namespace quenvale {

/// A clip that may leave the stage while it is remembered.
class ClipRef {
public:
    ClipRef() = default;
    explicit ClipRef(Clip* clip) : clip_(clip), life_(clip != nullptr ? clip->life() : nullptr) {}
    Clip* get() const { return life_ && *life_ ? clip_ : nullptr; }

private:
    Clip* clip_ = nullptr;
    Life life_;
};

class Pointer {
public:
    explicit Pointer(Clip& root) : root_(root) {}

    Point position() const { return position_; }
    bool down() const { return down_; }
    bool dragging() const { return dragged_.get() != nullptr; }
    bool over_button() const;

    void move(Point to);
    void press();
    void release();
    /// A finger has been lifted, or the mouse has left the window.
    void leave();
    /// Sends over and out for whatever has come under the pointer or gone from under it.
    void refresh();

    /// A press that strays out of this area still ends within it, so that nothing is left hanging from the pointer.
    void confine_presses(const Rect& area) { press_area_ = area; }

    /// Keeps the clip at `offset` from the pointer, in its parent's units.
    void drag(Clip& clip, Point offset, std::optional<Rect> limits);
    void drop(const Clip& clip);

private:
    void follow();
    Clip* hovered() const { return hovered_.empty() ? nullptr : hovered_.front().get(); }

    Clip& root_;
    Rect press_area_ = stage_rect;
    Point position_;
    bool present_ = false;
    bool down_ = false;
    bool confined_ = false;
    std::vector<ClipRef> hovered_; ///< The clip under the pointer and those that hold it, innermost first.
    ClipRef pressed_;
    ClipRef dragged_;
    Point offset_;
    std::optional<Rect> limits_;
};

} // namespace quenvale
