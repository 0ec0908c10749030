// The clip classes that every movie has: buttons and the scroll bar.
#pragma once

#include "stage/movie.h"

namespace quenvale {

/// Shows frame 1 at rest, frame 2 under the pointer and frame 3 while it is pressed.
class Button : public Clip {
    void set_up() override;
};

/// An upright bar with the children `track` and `thumb`, and the buttons `scroll_up` and `scroll_down`.
class ScrollBar : public Clip {
public:
    /// Hears the position whenever it changes: 0 at the top, 1 at the bottom.
    std::function<void(double)> on_scroll;
    /// How far a button, or a tap on the track, moves it.
    double step = 0.1;

private:
    void set_up() override;
    Rect travel() const;
    void scroll_to(double fraction);
    void follow_thumb();
    void report(double fraction);

    Point top_;
    double fraction_ = 0;
    bool held_ = false;
};

ClipClasses widget_classes();

} // namespace quenvale
