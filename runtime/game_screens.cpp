// The frames of the controller, from the start screen to the finish, and what they keep in the save store.
#include "runtime/game_mc.h"
#include "stage/stage.h"

namespace quenvale {
namespace {

const std::string save_mark = "saved";

/// A number that is out of range reads as missing, and a missing one as 0.
int stored_count(const SaveStore& store, const std::string& key) {
    // The limit fits in an int, so the cast loses nothing. A stored -5 or 2,000,000,000 comes back
    // as 0.
    constexpr std::int64_t highest = 1'000'000'000;
    const std::int64_t value = store.get<std::int64_t>(key).value_or(0);
    return value >= 0 && value <= highest ? static_cast<int>(value) : 0;
}

} // namespace

// A missing entry is an empty optional, which never equals the mark.
bool GameMc::has_save_mark() const { return sharedobj().get<std::string>("saved") == save_mark; }

void GameMc::write_save_mark() const {
    if (tables_->start_flow != StartFlow::wiped) {
        sharedobj().set("saved", save_mark);
    }
}

void GameMc::set_flag(const std::string& flag) {
    // Comes first because it throws on an undeclared flag, so that such a name never reaches the
    // store. Unstored flags live in memory alone and are false again after Continue.
    data_->flags.set(flag);
    if (std::ranges::count(tables_->unstored, flag) == 0) {
        sharedobj().set(flag, true);
    }
}

void GameMc::enter_frame() {
    stop();
    // `globalMc_` points at a slot of the inventory, so the two are cleared together. Otherwise a
    // later release could reach a slot that is gone.
    if (frame() < set_up_frame || frame() >= tables_->finish_frame) {
        inventory_.reset();
        globalMc_ = nullptr;
    }
    if (frame() == start_frame) {
        show_start();
    } else if (frame() == instructions_frame) {
        show_instructions();
    } else if (frame() == set_up_frame) {
        show_set_up();
    } else if (frame() == tables_->finish_frame) {
        show_finish();
    } else if (frame() > tables_->finish_frame) {
        go_to("start");
    } else if (const InspectWindow* window = window_shown(); window != nullptr && !window->clue.empty()) {
        set_flag(window->clue);
    } else if (const auto screen = std::ranges::find(screens_, label(), &Screen::label); screen != screens_.end()) {
        show_screen(*screen);
    }
}

void GameMc::on_click(std::string_view button, Action action) {
    listen(child(button), On::click, button, [action = std::move(action)](Clip&) { action(); });
}

void GameMc::show_start() {
    // Until this is set, opening or closing the gate does nothing.
    data_->stageIns = ClipRef(this);
    trace(" sharedobj.data.Dummyundefined");
    on_click("playbtn", [this] { playfn(); });
    // The wiped flow clears the store each time the start screen shows, the fresh flow only when a
    // save mark is found. Resume keeps a marked record for Continue and clears it only when the
    // mark is missing.
    if (tables_->start_flow != StartFlow::resume) {
        if (has_save_mark() || tables_->start_flow == StartFlow::wiped) {
            sharedobj().clear();
        }
        on_click("instbtn", [this] { go_to("inst"); });
        return;
    }
    trace("sharedobj-------------" + (has_save_mark() ? save_mark : "undefined"));
    if (!has_save_mark()) {
        data_->resets();
        sharedobj().clear();
        child("continuebtn").visible = false;
    }
    // The record must be read before leaving, because `startgame` goes to the `currentlabel` that
    // it supplies.
    on_click("continuebtn", [this] {
        sharedobjfun();
        go_to("game");
    });
}

void GameMc::show_instructions() {
    trace("Data.langvar" + std::to_string(data_->langvar));
    if (tables_->start_flow == StartFlow::wiped) {
        sharedobj().clear();
    }
    on_click("backbtn", [this] { go_to(tables_->start_flow == StartFlow::resume ? "game" : "start"); });
}

void GameMc::playfn() {
    // The fresh flow clears nothing here. The other two flows start from default settings, cleared
    // flags and an empty store.
    if (tables_->start_flow == StartFlow::fresh) {
        data_->langvar = 1;
        sharedobj().set("langvar", std::int64_t{data_->langvar});
        go_to("game");
        return;
    }
    data_->resets();
    sharedobj().clear();
    if (tables_->start_flow == StartFlow::resume) {
        // Resume shows the instructions first; their back button then leads on to the game.
        go_to("inst");
        return;
    }
    for (const auto& [flag, value] : data_->flags.values()) {
        sharedobj().set(flag, value);
    }
    child("playbtn").unlisten(On::click, "playbtn"); // A second tap during the wait starts no second game.
    after(200ms, [this] { go_to("game"); });
}

/// Continue: copies the record in, and trusts none of it.
void GameMc::sharedobjfun() {
    const SaveStore& store = sharedobj();
    data_->bgsoundon = store.get<bool>("bgsoundon").value_or(false);
    data_->effctsound = store.get<bool>("effctsound").value_or(false);
    data_->timeCount = stored_count(store, "timeCount");
    data_->langvar = stored_count(store, "langvar");
    const std::string stored_label = store.get<std::string>("labelname").value_or("");
    // `startgame` hands this label to `go_to`, so a label that is no screen of this room is
    // replaced by "main1".
    data_->currentlabel = std::ranges::count(screens_, stored_label, &Screen::label) > 0 ? stored_label : "main1";
    // Setting flags inside this loop is allowed because `set` only changes values and never adds a
    // name. It also bypasses `set_flag`, so nothing is written back to the store.
    for (const auto& [flag, value] : data_->flags.values()) {
        data_->flags.set(flag, store.get<bool>(flag).value_or(false));
    }
}

void GameMc::show_set_up() {
    if (tables_->start_flow == StartFlow::wiped) {
        sharedobj().clear();
    }
    trace("gamepage" + std::string(label()));
    // An inventory that already exists is kept; `enter_frame` drops it outside the game.
    if (!inventory_) {
        inventory_ = std::make_unique<Inventory>(*this);
    }
    show_caption(*this, "txtObject", "");
    pausevar_ = false;
    after(5ms, [this] { startgame(); });
}

// Needs the inventory made by `show_set_up`, as `arm_input` listens to its slots. The jump comes
// last because it enters the first screen, which may set `backFrame_` and must not have it cleared
// afterwards.
void GameMc::startgame() {
    backFrame_.clear();
    lastFrame_.clear();
    data_->bgsoundon = data_->effctsound = true;
    interaction();
    inventory().hideinventary();
    if (tables_->inerwindowfun) {
        tables_->inerwindowfun(*this);
    }
    arm_input();
    go_to(data_->currentlabel);
}

void GameMc::show_screen(const Screen& screen) {
    // These comparisons rely on the order of the enumerators. `label_unstored` moves only the
    // label in memory, `label` also stores it, and `label_and_mark` adds the save mark that
    // Continue looks for.
    if (screen.records >= Records::label_unstored) {
        trace("currentLabel" + screen.label);
        data_->currentlabel = screen.label;
    }
    if (screen.records >= Records::label) {
        sharedobj().set("labelname", screen.label);
    }
    if (screen.records == Records::label_and_mark) {
        write_save_mark();
    }
    // A screen that names no way back leaves the previous one in force.
    if (!screen.back.empty()) {
        backFrame_ = screen.back;
    }
    if (!screen.clue.empty()) {
        set_flag(screen.clue);
    }
    if (screen.ends_room) {
        end_room(*this);
    }
}

// `cause` is the clip on which the wait before the finish runs; with no pause set, the finish
// comes at once. The gate is opened first because a reward that leads away leaves it closed, and
// the finish screen needs its button.
void GameMc::end_room(Clip& cause) {
    const auto finish = [this] {
        data_->enabletrue();
        removel();
        go_to("cong");
    };
    if (tables_->pace.finish == Duration{}) {
        finish();
    } else {
        cause.after(tables_->pace.finish, finish);
    }
}

void GameMc::show_finish() {
    // A million divided by the seconds played, rounded half up: 640 seconds give 1562.5 and so
    // 1563. No time at all gives infinity. This must be worked out before `resets` below puts
    // `timeCount` back to 0.
    const std::string score = data_->timeCount > 0 ? number_text(std::floor(1e6 / data_->timeCount + 0.5))
                                                   : number_text(std::numeric_limits<double>::infinity());
    child<TextField>("score").text = score;
    trace(score);
    stage().audio().stop_all();
    data_->resets();
    sharedobj().clear();
    on_click("playagnbtn", [this] { playagnfn(); });
}

void GameMc::playagnfn() {
    data_->resets();
    sharedobj().clear();
    // With no label to return to, the parent goes to its frame 2; otherwise the controller itself
    // jumps to the label.
    if (tables_->play_again.empty()) {
        parent()->go_to(2);
    } else {
        go_to(tables_->play_again);
    }
}

} // namespace quenvale
