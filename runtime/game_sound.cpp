// The controller's play timer, music, effects and pause.
#include "runtime/game_mc.h"
#include "stage/stage.h"

namespace quenvale {

// The clock starts at once, the music 200 ms later. The listener names given here are the ones by
// which removel() takes the button listeners off again.
void GameMc::interaction() {
    play_timer_ = every(1s, [this] { timerfun(); });
    if (!has_save_mark()) {
        child<TextField>("timeText").text = "0:0";
    }
    Clip& mute = child("btnMute");
    mute.button_mode = true;
    listen(mute, On::click, "soundActions", [this](Clip&) { soundActions(); });
    listen(child("pausebut"), On::press, "pauseGame", [this](Clip&) { pauseGame(); });
    child<PauseOverlay>("pauseMc").on_resume = [this] { soundreset(); };

    // An empty name makes play_music() do nothing, so a click on the mute button during the delay
    // flips the setting without starting a tune. The callback then reads the setting and the pause
    // state afresh.
    data_->gsound.clear();
    mute.after(200ms, [this] {
        data_->gsound = "soundBg";
        if (data_->bgsoundon && !pausevar_) {
            play_music();
        }
    });
}

void GameMc::timerfun() {
    if (pausevar_) {
        return;
    }
    // Raised before it is stored, so that store and clock agree: 124 becomes 125, which is stored
    // and shown as "02:05".
    sharedobj().set("timeCount", std::int64_t{++data_->timeCount});
    write_save_mark();
    if (auto* text = find<TextField>("timeText")) {
        text->text = clock_text(data_->timeCount);
    }
}

void GameMc::playsound(const std::string& class_name) const {
    if (data_->effctsound) {
        movie().play_sound(class_name, data_->volumse);
    }
}

void GameMc::play_music() {
    if (!data_->gsound.empty()) {
        data_->sound = movie().play_sound(data_->gsound, 1, endlessly);
    }
}

void GameMc::soundActions() {
    data_->bgsoundon = !data_->bgsoundon;
    child("btnMute").go_to(data_->bgsoundon ? 1 : 2);
    if (data_->bgsoundon) {
        play_music();
    } else {
        // This silences effects that are still playing as well as the music.
        stage().audio().stop_all();
    }
}

void GameMc::pauseGame() {
    trace("pause");
    pausevar_ = true;
    child("pauseMc").go_to(2);
    stage().audio().stop_all();
}

/// Resumes, with the music on whether or not it was on before.
void GameMc::soundreset() {
    pausevar_ = false;
    // soundActions() flips the setting, so false here comes out as true, with the button on frame
    // 1 and the music started.
    data_->bgsoundon = false;
    soundActions();
}

/// Ends play.
void GameMc::removel() {
    stage().audio().stop_all();
    cancel(play_timer_);
    for (containermc* slot : inventory().slots()) {
        slot->unlisten(On::press, "downFun");
    }
    child("btnMute").unlisten(On::click, "soundActions");
    child("pausebut").unlisten(On::press, "pauseGame");
    unlisten(On::release, "upFun");
    unlisten(On::click, "zoomFun");
}

} // namespace quenvale
