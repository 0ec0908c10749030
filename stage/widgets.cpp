/*
 * Supplies the button and scroll bar classes that movies name for their symbols. A scroll bar
 * takes thumb drags, track presses and arrow presses, and all of them end in report(), which
 * stores the fraction and calls on_scroll if it changed.
 */
#include "stage/widgets.h"

#include "stage/stage.h"

namespace quenvale {

void Button::set_up() {
    // A release shows frame 2, the same as over, as the pointer is still on the button.
    constexpr std::pair<On, int> looks[] = {{On::out, 1}, {On::over, 2}, {On::release, 2}, {On::press, 3}};
    stop();
    button_mode = true;
    pointer_children = false;
    for (const auto& look : looks) {
        listen(*this, look.first, "look", [this, frame = look.second](Clip&) { go_to(frame); });
    }
}

void ScrollBar::set_up() {
    Clip& thumb = child("thumb");
    top_ = thumb.position();
    thumb.button_mode = true;
    listen(thumb, On::press, "grab", [this](Clip&) {
        held_ = true;
        child("thumb").start_drag_within(travel());
    });
    listen(*this, On::frame, "follow", [this](Clip&) { follow_thumb(); });
    // Heard on the root, since the pointer may be off the thumb by then. follow_thumb() comes
    // before held_ is cleared, or the movement since the last frame would be lost.
    listen(stage().root(), On::release, "let_go", [this](Clip&) {
        follow_thumb();
        held_ = false;
        child("thumb").stop_drag();
    });
    listen(child("track"), On::press, "page",
           [this](Clip&) { scroll_to(fraction_ + (pointer().y < child("thumb").position().y ? -step : step)); });
    listen(child("scroll_up"), On::press, "step", [this](Clip&) { scroll_to(fraction_ - step); });
    listen(child("scroll_down"), On::press, "step", [this](Clip&) { scroll_to(fraction_ + step); });
}

Rect ScrollBar::travel() const {
    const double length = child("track").local_bounds().height - child("thumb").local_bounds().height;
    // Zero width keeps the thumb on its line, and a height of at least 1 keeps follow_thumb() from
    // dividing by zero. A track of 200 with a thumb of 40 gives 160, so 80 down is 0.5.
    return {top_.x, top_.y, 0, std::max(length, 1.0)};
}

void ScrollBar::scroll_to(double fraction) {
    // Must come first: it sets fraction_, which places the thumb.
    report(std::clamp(fraction, 0.0, 1.0));
    child("thumb").move_to({top_.x, top_.y + fraction_ * travel().height});
}

void ScrollBar::follow_thumb() {
    if (held_) {
        report((child("thumb").position().y - top_.y) / travel().height);
    }
}

void ScrollBar::report(double fraction) {
    if (fraction != std::exchange(fraction_, fraction) && on_scroll) {
        on_scroll(fraction_);
    }
}

ClipClasses widget_classes() {
    return {
        {"", std::make_unique<Clip>}, {"Button", std::make_unique<Button>}, {"ScrollBar", std::make_unique<ScrollBar>}};
}

} // namespace quenvale
