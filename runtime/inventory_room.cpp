/*
 * Turns the tables of an inventory room into a movie class. inventory_movie() moves the tables
 * into one shared, constant object that both of its callbacks hold. From it blueprint_of()
 * describes screens, fixtures, pictures and clips, while classes_of() maps class names to
 * factories. Both ask the room for flags(), so the checks on the clips and the guard classes work
 * from the same list.
 */
#include "runtime/inventory_room.h"

#include "runtime/game_mc.h"
#include "runtime/sound_panel.h"

namespace quenvale {
namespace {

/// Holds the controller on frame 1. Frame 2 has none, so going there and back gives a fresh one.
class RoomRoot : public Clip {
    void enter_frame() override { go_to(1); }
};

void add_screens(Blueprint& blueprint, const InventoryRoom& room) {
    blueprint.screens = {{"start", start_frame}, {"inst", instructions_frame}, {"game", set_up_frame, false}};
    Blueprint::Fixture back_arrow{"back-arrow"};
    int frame = 0;
    for (const Screen& screen : room.screens()) {
        // Keeps the highest frame so far, not the latest, because close-ups may stand before the
        // views. If the highest is 40, a first window without a frame of its own gets 41.
        frame = std::max(frame, screen.frame.value_or(0));
        blueprint.screens.push_back({screen.label, screen.frame.value_or(0)});
        blueprint.hotspots[screen.label] = screen.label;
        if (!screen.back.empty()) {
            back_arrow.frames.insert(blueprint.screens.back().frame);
        }
    }
    Blueprint::Fixture close_button{"close-button"};
    for (const InspectWindow& window : room.windows) {
        // A window's own frame restarts the count: after one on 50, the next window without a
        // frame gets 51.
        frame = window.frame.value_or(frame + 1);
        blueprint.screens.push_back({window.label, frame});
        close_button.frames.insert(frame);
    }
    blueprint.screens.push_back({"cong", room.finish_frame});
    if (!room.play_again.empty() && room.play_again != "start") {
        blueprint.screens.push_back({room.play_again, room.finish_frame + 1, false});
    }

    const bool resumes = room.start_flow == StartFlow::resume;
    blueprint.fixtures = {{resumes ? "resume-controls" : "start-controls", {start_frame}},
                          {resumes ? "instructions-onward" : "instructions-back", {instructions_frame}},
                          back_arrow,
                          close_button,
                          {"inventory-controls", frames_between(set_up_frame, room.finish_frame - 1)},
                          {"finish-controls", {room.finish_frame}}};
}

Blueprint blueprint_of(const InventoryRoom& room) {
    Blueprint blueprint{.controller_name = "gameMc",
                        .controller_class = "GameMc",
                        .symbols = {"slotWell", "soundMc"},
                        .sounds = {{"soundBg", "tune", true}, {"itemcollect", "collect"}, {"arrowsnd", "step"}}};
    add_screens(blueprint, room);

    Items items;
    Names pictures;
    for (const Item& item : room.items) {
        items.emplace_back(item.number);
        pictures.push_back(item.picture);
        // The number doubles as a frame number in the galleries, so the items have to run 1, 2, 3
        // without a gap. A list that starts at 2 fails here, as 2 is not the size 1.
        if (item.number != static_cast<int>(items.size())) {
            throw std::logic_error("the item '" + item.picture + "' is out of order");
        }
    }
    blueprint.galleries = {{"containermc", pictures, 1, Inventory::slot_centre, Inventory::slot_size},
                           {"tweenMc", pictures, 2}};
    add_actors(blueprint, room.clips, items, room.flags());
    return blueprint;
}

ClipClasses classes_of(const std::string& class_name, const std::shared_ptr<const InventoryRoom>& room) {
    // The controller and the sound panel share this one object. The factories hold it, so a fresh
    // controller finds the data of the one before.
    const auto data = std::make_shared<Data>(room->flags(), room->start_flow == StartFlow::resume);
    // This pointer aims at the clips but shares ownership of the whole room, so the table lives as
    // long as any factory that uses it.
    ClipClasses classes = room_clip_classes({room, &room->clips}, room->flags());
    // insert() skips names that are present, so the clip classes win over the room's own. The
    // assignments below replace whatever stands under their names.
    classes.insert(room->classes.begin(), room->classes.end());
    classes[class_name] = std::make_unique<RoomRoot>;
    classes["GameMc"] = [room, data] { return std::make_unique<GameMc>(room, data); };
    classes["containermc"] = std::make_unique<containermc>;
    classes["soundMc"] = [data] { return std::make_unique<soundMc>(data); };
    return classes;
}

} // namespace

std::vector<Screen> InventoryRoom::screens() const {
    std::vector<Screen> all;
    for (const Screens* group : {&views, &close_ups}) {
        // One less than the first frame, because the count goes up before use. From 22, screens
        // with no frame, frame 30 and no frame get 22, 30 and 31.
        int frame = group->first_frame - 1;
        for (Screen screen : group->screens) {
            frame = screen.frame.value_or(frame + 1);
            screen.frame = frame;
            screen.records = screen.records.value_or(group->records);
            all.push_back(std::move(screen));
        }
    }
    return all;
}

Names InventoryRoom::flags() const {
    Names flags = flags_set_by(clips);
    std::ranges::transform(items, std::back_inserter(flags), &Item::taken);
    std::ranges::transform(screens(), std::back_inserter(flags), &Screen::clue);
    std::ranges::transform(windows, std::back_inserter(flags), &InspectWindow::clue);
    // Screens and windows without a clue have added empty names, which must not become flags.
    // Repeated names stay in the list.
    std::erase(flags, "");
    return flags;
}

MovieClass inventory_movie(const std::string& class_name, InventoryRoom tables) {
    const auto room = std::make_shared<const InventoryRoom>(std::move(tables));
    return {.name = class_name,
            .blueprint = [room] { return blueprint_of(*room); },
            .classes = [class_name, room] { return classes_of(class_name, room); }};
}

} // namespace quenvale
