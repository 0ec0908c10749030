// The game's window: shows the stage, and hands it the real clock and the player's mouse and fingers.
#pragma once

#include "platform/compositor.h"
#include "platform/mixer_audio.h"
#include "stage/stage.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace quenvale {

class Window {
public:
    /// Throws std::runtime_error when there is no display.
    Window(bool windowed, Log& log);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Plays until the player quits or the program is told to end.
    void run(Stage& stage, const MixerAudio& audio);

    /// One round of `run`: waits for input or for the stage's next moment, and repaints. False once it is over.
    bool turn(Stage& stage, const MixerAudio& audio);

    /// How much has been repainted so far, in square stage units.
    double repainted_area() const { return repainted_area_; }

private:
    Duration wait(Stage& stage) const;
    /// Waits at most `timeout` for input; false when none came.
    bool next_event(SDL_Event& event, Duration timeout) const;
    bool handle(const SDL_Event& event, Stage& stage, const MixerAudio& audio);
    void handle_mouse(const SDL_Event& event, Stage& stage);
    void handle_finger(const SDL_Event& event, Stage& stage);
    Point to_stage(Point share_of_window) const;
    void paint(const Stage& stage);

    SDL_Window* window_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool hand_shown_ = false;
    Compositor compositor_;
    Image spare_; ///< Painted in place of a window surface whose pixels are laid out otherwise.
    Box display_;
    std::optional<std::int64_t> finger_; ///< The one that is the pointer.
    Duration refresh_interval_{};
    bool sleeps_until_event_ = false;
    std::chrono::steady_clock::time_point clock_ = std::chrono::steady_clock::now();
    double repainted_area_ = 0;
};

} // namespace quenvale
