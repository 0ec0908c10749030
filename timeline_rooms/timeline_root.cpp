/*
 * Runs a room as one halted timeline whose frame number decides what a screen does. enter_frame
 * picks the set-up for the frame, and the clicks hooked up there or in start_game move on through
 * go_to. start_game clears the state of the previous game and registers the controls before it
 * shows the first page, so the play screens rely on it having run. bg_frame_ carries the way back
 * out of a close-up, and timerCount_ carries the playing time to the finish frame.
 */
#include "timeline_rooms/timeline_root.h"

#include "stage/stage.h"

namespace quenvale {

void TimelineRoot::enter_frame() {
    stop();
    if (frame() == start_frame) {
        lead_on("play_btn", "main");
        lead_on("help_btn", "help");
    } else if (frame() == help_frame) {
        lead_on("back_btn", "start");
    } else if (frame() == set_up_frame) {
        start_game();
    } else if (frame() == tables_->finish_frame) {
        child<TextField>("txt").text = clock_text(timerCount_);
        lead_on("playagnbtn", "start");
    } else {
        show_play_screen();
    }
}

void TimelineRoot::lead_on(std::string_view button, const std::string& label) {
    listen(child(button), On::click, "lead_on", [this, label](Clip&) { go_to(label); });
}

void TimelineRoot::start_game() {
    timerCount_ = 0;
    bg_frame_ = 1;
    opened_from_.clear();
    flags_.reset();
    Main();

    // Off the chain page() is empty and the arrows do nothing. On it the target is clamped: with 5
    // pages, a step forward from page 5 gives 6, which becomes 5 again.
    const auto turn_page = [this](int by) {
        if (const auto number = page()) {
            go_to("page" + std::to_string(std::clamp(*number + by, 1, tables_->pages)));
        }
    };
    listen(child("prev"), On::click, "fun_prev", [turn_page](Clip&) { turn_page(-1); });
    listen(child("nex"), On::click, "fun_nex", [turn_page](Clip&) { turn_page(1); });
    listen(child("down"), On::click, "fun_down", [this](Clip&) { go_to(bg_frame_); });
    listen(*this, On::click, "btn_click_fun", [this](Clip& clicked) { btn_click_fun(clicked.name); });

    child<TextField>("txt").text = clock_text(0);
    timerInt_ = every(1s, [this] { child<TextField>("txt").text = clock_text(++timerCount_); });
    start_sound();
    go_to("page1");
}

/// The number of the page shown, if it is one of the chain.
std::optional<int> TimelineRoot::page() const {
    // With first_page_frame at 20, frame 22 is page 3, while frame 19 gives 0 and so no page.
    const int number = frame() - tables_->first_page_frame + 1;
    return number >= 1 && number <= tables_->pages ? std::optional(number) : std::nullopt;
}

void TimelineRoot::show_play_screen() {
    const auto close_up = std::ranges::find(tables_->close_ups, label(), &CloseUp::label);
    const auto window = std::ranges::find(tables_->windows, label(), &BoardWindow::label);
    // Off the chain the fallbacks make both comparisons false, 1 > 1 and pages < pages, so neither
    // arrow shows.
    child("prev").visible = page().value_or(1) > 1;
    child("nex").visible = page().value_or(tables_->pages) < tables_->pages;
    child("down").visible = close_up != tables_->close_ups.end();
    if (close_up != tables_->close_ups.end() && !close_up->clue.empty()) {
        set_flag(close_up->clue);
    }
    if (window != tables_->windows.end()) {
        // The iterator stays valid in the listener because tables_ is const and lives as long as
        // the root.
        listen(child(window->close_button), On::click, "close_fun", [this, window](Clip&) { close_fun(*window); });
    }
}

void TimelineRoot::btn_click_fun(const std::string& hotspot) {
    if (hotspot.starts_with("btn") && hotspot.find_first_not_of("0123456789", 3) == std::string::npos) {
        // A close-up opened from another close-up leaves bg_frame_ alone, so the down arrow still
        // leads to a page.
        if (label().starts_with("page")) {
            bg_frame_ = frame();
        }
        go_to("z" + hotspot.substr(3));
    }
}

void TimelineRoot::start_sound() {
    constexpr int loops = 1000;
    stage().audio().stop(myChannel_); // That of the game before, which has played on in silence.
    myChannel_ = movie().play_sound("soundBg", 1, loops);
    soundOn_ = true;

    Clip& mute = child("btnMute");
    mute.button_mode = true;
    mute.pointer_children = false;
    listen(mute, On::click, "toggleSound", [this](Clip&) {
        set_music(!soundOn_);
        child("btnMute").go_to(soundOn_ ? 1 : 2);
    });
    listen(child("pausebut"), On::click, "pauseGame", [this](Clip&) { pauseGame(); });
    child<PauseOverlay>("pauseMc").on_resume = [this] {
        set_music(true);
        child("btnMute").go_to(1);
    };
    // The root hears every click, so the arrows sound twice.
    for (Clip* source : {&child("prev"), &child("nex"), static_cast<Clip*>(this)}) {
        listen(*source, On::click, "playSound", [this](Clip&) { movie().play_sound("ShootingSound"); });
    }
}

void TimelineRoot::set_music(bool on) {
    soundOn_ = on;
    stage().audio().set_volume(myChannel_, on ? 1 : 0);
}

/// The play timer runs on.
void TimelineRoot::pauseGame() {
    trace("pause");
    child("pauseMc").go_to(2);
    set_music(false);
}

void TimelineRoot::removeAllFun() {
    // Cancelled first, so that the count stands still for the finish frame; start_game sets it
    // back to 0.
    cancel(timerInt_);
    unlisten(On::release, "fun_drop");
    set_music(false);
    child("btnMute").go_to(2);
    go_to("cong");
}

} // namespace quenvale
