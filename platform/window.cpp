/*
 * Plays a stage in an SDL window: a round waits for input or for the stage's next moment, hands
 * over the time that went by, then the input, and paints last. Painting takes the display's size
 * from the window surface, and the pointer's way back to the stage uses that same size. Mouse and
 * touch end in the same pointer calls, and the finger being followed keeps the two from mixing.
 * The clock is moved on once a round, and the next wait is measured from there.
 */
#include "platform/window.h"

#include <SDL.h>

#include <thread>

namespace quenvale {
namespace {

/// The most time that the stage is handed at once. After a stall it goes on from where it was.
constexpr Duration longest_step = 100ms;

// A constructor that throws gets no destructor call, so SDL is shut down here. The cause is
// already a string of its own by then, so SDL's error text outlives SDL_Quit.
[[noreturn]] void fail(const std::string& cause) {
    SDL_Quit();
    throw std::runtime_error("cannot open a window: " + cause);
}

void start_video() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft");
    // Otherwise SDL would also report a finger as a mouse, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
#if defined(__linux__) && !defined(__ANDROID__)
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen"); // Wayland cannot be there, and would complain.
    }
#endif
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fail(SDL_GetError());
    }
    // SDL falls back on drivers that show nothing; they will do only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // The hint above may itself have led to "offscreen", so the driver's name is looked at only
    // after SDL_Init has chosen one.
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        fail("there is no display");
    }
}

} // namespace

Window::Window(bool windowed, Log& log) : compositor_(log) {
    start_video();
    // These values stand if SDL cannot tell the desktop's mode.
    SDL_DisplayMode mode{.w = 1280, .h = 768};
    SDL_GetDesktopDisplayMode(0, &mode);
    // A rate of 0 means that SDL does not know it; 60 then also avoids a division by zero.
    refresh_interval_ = Duration(1s) / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
    // Made at the size of the display, because without a window manager full screen does not resize it.
    const int width = windowed ? std::min({1280, mode.w, mode.h * 3 / 2}) : mode.w;
    // The shape is 5 to 3. On 1920 by 1080 the width is min(1280, 1920, 1620) = 1280 and the
    // height 768; on 1024 by 600 they are 900 and 540, so the height never passes nine tenths of
    // the display's.
    const int height = windowed ? width * 3 / 5 : mode.h;
    window_ = SDL_CreateWindow("Quenvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The surface is asked for already here, so that a window that cannot be painted fails at the
    // start and not in the first round.
    if (window_ == nullptr || SDL_GetWindowSurface(window_) == nullptr) {
        fail(SDL_GetError());
    }
    display_ = {0, 0, width, height};
    // SDL sleeps until the next event only on these drivers. On the others it looks for one every millisecond,
    // which keeps an idle game awake; there the window looks once a refresh instead.
    const std::string driver = SDL_GetCurrentVideoDriver();
    sleeps_until_event_ = driver == "x11" || driver == "wayland" || driver == "windows" || driver == "cocoa";
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

// The cursor and the window go first, as they belong to the video system that SDL_Quit ends.
Window::~Window() {
    SDL_FreeCursor(hand_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::run(Stage& stage, const MixerAudio& audio) {
    while (turn(stage, audio)) {
    }
    stage.flush_stores();
}

// Time is passed on before input, so a press meets the stage as it is now and not as it was before
// the wait.
bool Window::turn(Stage& stage, const MixerAudio& audio) {
    SDL_Event event;
    bool pending = next_event(event, wait(stage));

    const auto before = std::exchange(clock_, std::chrono::steady_clock::now());
    // After five seconds of standstill the stage gets 100 ms; clock_ has moved on in full, so the
    // rest is not made up later.
    stage.advance(std::min(std::chrono::round<Duration>(clock_ - before), longest_step));
    // Starts with the event that ended the wait, if there was one, then empties the queue without
    // waiting. Quitting leaves the rest unread and paints nothing.
    for (; pending; pending = SDL_PollEvent(&event) != 0) {
        if (!handle(event, stage, audio)) {
            return false;
        }
    }
    // hand_shown_ takes the new value in the same test, so SDL is called only when the cursor
    // changes.
    if (const bool hand = stage.pointer().over_button(); hand != std::exchange(hand_shown_, hand)) {
        SDL_SetCursor(hand ? hand_ : SDL_GetDefaultCursor());
    }
    if (!stage.unsettled()) {
        paint(stage);
    }
    return true;
}

bool Window::next_event(SDL_Event& event, Duration timeout) const {
    if (sleeps_until_event_) {
        // Rounded up, since a rest of under a millisecond would otherwise become 0 and the rounds
        // would spin until the moment came.
        return SDL_WaitEventTimeout(
                   &event, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(timeout).count())) != 0;
    }
    // The queue is looked at before the time, so even a timeout of zero finds input that is
    // already there.
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (SDL_PollEvent(&event) != 0) {
            return true;
        }
        const auto left = end - std::chrono::steady_clock::now();
        if (left <= Duration{}) {
            return false;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, refresh_interval_));
    }
}

// The stage counts from clock_, so what the last round has used up since then is taken off: of 40
// ms with 15 gone, 25 are left, and with 50 gone, 0. While something glides, the wait is capped at
// one refresh.
Duration Window::wait(Stage& stage) const {
    const Duration next = stage.gliding() ? std::min(stage.wait(), refresh_interval_) : stage.wait();
    return std::max(Duration{}, next - std::chrono::round<Duration>(std::chrono::steady_clock::now() - clock_));
}

bool Window::handle(const SDL_Event& event, Stage& stage, const MixerAudio& audio) {
    switch (event.type) {
    case SDL_QUIT: // Also SIGTERM and SIGINT.
    case SDL_APP_TERMINATING: return false;
    case SDL_KEYDOWN: return event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK;
    case SDL_APP_WILLENTERBACKGROUND:
        // Mobile systems may end a program in the background without another word, so the stores
        // are written now.
        stage.flush_stores();
        audio.suspend(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        compositor_.invalidate();
        audio.suspend(false);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            compositor_.invalidate();
        } else if (event.window.event == SDL_WINDOWEVENT_LEAVE && !stage.pointer().down()) {
            // With the button held the pointer stays, so that a drag may leave the window and come
            // back.
            stage.lift_pointer();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                   event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            stage.flush_stores();
        }
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handle_mouse(event, stage); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handle_finger(event, stage); break;
    default: break;
    }
    return true;
}

void Window::handle_mouse(const SDL_Event& event, Stage& stage) {
    const bool motion = event.type == SDL_MOUSEMOTION;
    // While a finger is the pointer the mouse is ignored. Motion has no button to check, hence the
    // test for it.
    if (finger_ || (!motion && event.button.button != SDL_BUTTON_LEFT)) {
        return;
    }
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    // Half a unit is added to aim at the pixel's centre: in a width of 1280, x = 0 gives 0.5 /
    // 1280 and x = 1279 gives 1279.5 / 1280, both inside the window. The pointer moves before it
    // is pressed or released, so both happen at the event's own place.
    stage.move_pointer(to_stage({((motion ? event.motion.x : event.button.x) + 0.5) / width,
                                 ((motion ? event.motion.y : event.button.y) + 0.5) / height}));
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        stage.press_pointer();
    } else if (event.type == SDL_MOUSEBUTTONUP) {
        stage.release_pointer();
    }
}

void Window::handle_finger(const SDL_Event& event, Stage& stage) {
    if (event.type == SDL_FINGERDOWN && !finger_) {
        finger_ = event.tfinger.fingerId;
    }
    // Drops further fingers, and also the movements of a finger when none is being followed,
    // because an empty finger_ equals no id.
    if (finger_ != event.tfinger.fingerId) {
        return;
    }
    stage.move_pointer(to_stage({event.tfinger.x, event.tfinger.y}));
    if (event.type == SDL_FINGERDOWN) {
        stage.press_pointer();
    } else if (event.type == SDL_FINGERUP) {
        // From here on the next finger, or the mouse, can be the pointer. The release comes before
        // the lift, and the lift is there because a finger, unlike a mouse, does not hover.
        finger_.reset();
        stage.release_pointer();
        stage.lift_pointer();
    }
}

Point Window::to_stage(Point share_of_window) const {
    return Compositor::view(display_).inverse() *
           Point{share_of_window.x * display_.width, share_of_window.y * display_.height};
}

void Window::paint(const Stage& stage) {
    // Fetched anew for each painting: SDL replaces the surface when the window's size changes, and
    // the old pointer is then no longer valid.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return;
    }
    display_ = {0, 0, surface->w, surface->h};
    const Uint32 format = surface->format->format;
    const bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    // Kept from one painting to the next, because the compositor reports only the boxes that
    // changed and the conversion below reads the whole image.
    if (!direct && (!spare_ || spare_.box() != display_)) {
        spare_ = Image(surface->w, surface->h, true);
    }
    // Painting goes through target while the conversion reads spare_, so this relies on a copied
    // Image sharing its pixels.
    Image target = direct ? Image(surface->pixels, surface->w, surface->h, surface->pitch, true) : spare_;

    std::vector<SDL_Rect> changed;
    for (const Box& box : compositor_.paint(stage.draw_list(), target)) {
        changed.push_back({box.x, box.y, box.width, box.height});
        // Divided by the view's scale: at a scale of 2, a box of 100 by 50 pixels counts as 50 by
        // 25, or 1250 square units.
        repainted_area_ += box.width / Compositor::view(display_).a * box.height / Compositor::view(display_).d;
    }
    if (changed.empty()) {
        return;
    }
    if (!direct) {
        // The source pitch of four bytes a pixel takes the rows of spare_ to lie without gaps.
        SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888, spare_.row(0).data(), surface->w * 4, format,
                          surface->pixels, surface->pitch);
    }
    SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
}

} // namespace quenvale
