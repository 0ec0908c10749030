/*
 * Keeps the knob and the switches in step with the sound settings in the `Data` that the panel
 * shares. A click flips a setting and redraws its switch from it, while the knob is read on each
 * frame and its position turned into a volume for the music's channel.
 */
#include "runtime/sound_panel.h"

#include "stage/stage.h"

namespace quenvale {

constexpr double track_length = 200;

void soundMc::set_up() {
    trace("volumeslider.mc.y " + number_text(knob().position().y));
    // The zero height lets the knob slide sideways only.
    track_ = {knob().position().x, knob().position().y, track_length, 0};
    child("bgsoundBtn").button_mode = child("effectsoundBtn").button_mode = true;
    listen(child("effectsoundBtn"), On::click, "effectcontrol", [this](Clip&) {
        data_->effctsound = !data_->effctsound;
        show_switch("effectsoundBtn", "effectMc", data_->effctsound);
    });
    listen(child("bgsoundBtn"), On::click, "bgcontrol", [this](Clip&) {
        data_->bgsoundon = !data_->bgsoundon;
        Soundinit();
    });
    listen(*this, On::frame, "checkSlider", [this](Clip&) { checkSlider(); });
    listen(knob(), On::press, "dragSlider", [this](Clip&) { knob().start_drag_within(track_); });
    // Heard at the root, because the pointer may have left the knob by the time it is released.
    listen(stage().root(), On::release, "dropSlider", [this](Clip&) { knob().stop_drag(); });
    listen(child("_closeBtn"), On::click, "closefun", [this](Clip&) { visible = false; });
    knob().move_to({data_->volumse * track_length, track_.y});
    Soundinit();
    visible = false;
}

void soundMc::Soundinit() {
    // Stopping the old channel first keeps a repeated call from layering the music.
    stage().audio().stop(mySoundChanel_);
    if (data_->bgsoundon) {
        mySoundChanel_ = movie().play_sound("soundBg", data_->volumse, endlessly);
    } else {
        stage().audio().stop_all();
    }
    show_switch("bgsoundBtn", "musicMc", data_->bgsoundon);
}

void soundMc::checkSlider() {
    const long value = std::lround(knob().position().x - track_.x);
    // A knob 150 to the right of the track's start gives 150 / 200 = 0.75.
    if (value != std::exchange(value_, value)) {
        data_->volumse = static_cast<double>(value) / track_length;
        stage().audio().set_volume(mySoundChanel_, data_->volumse);
    }
}

void soundMc::show_switch(std::string_view button, std::string_view display, bool on) const {
    child(button).go_to(on ? 1 : 2);
    child(display).go_to(on ? 1 : 2);
}

} // namespace quenvale
