// Room Perlwick: a nursery full of toys.
//
// Three apples conjure a rabbit, who finds the teddy's body; four buttons open the wardrobe on his head. The mended
// teddy catches a fish, the fish brings up a brush, and the brush paints the way to the last of six balls. The balls
// and two locks give three gems, the gems give the key, and the key opens the door.
#include "timeline_rooms/timeline_room.h"

#include <map>

namespace quenvale {
namespace {

std::vector<BoardItem> items() {
    return {
        {"a1", "Apple", "red-apple"},
        {"a2", "Apple", "green-apple"},
        {"a3", "Apple", "yellow-apple"},
        {"r1", "Rabbit", "white-rabbit"},
        {"b1", "Color Ball", "red-ball"},
        {"b2", "Color Ball", "orange-ball"},
        {"b3", "Color Ball", "yellow-ball"},
        {"b4", "Color Ball", "green-ball"},
        {"b5", "Color Ball", "blue-ball"},
        {"d1", "Color Button", "red-button"},
        {"d2", "Color Button", "yellow-button"},
        {"d3", "Color Button", "green-button"},
        {"d4", "Color Button", "blue-button"},
        {"t1", "Teddy Head", "teddy-head"},
        {"t2", "Teddy Body", "teddy-body"},
        {"t3", "teddy", "sitting-teddy"},
        {"f1", "Fish", "goldfish"},
        {"brush", "Brush", "paintbrush"},
        {"b6", "Color Ball", "violet-ball"},
        {"g1", "Diamond Gem", "pink-gem"},
        {"g2", "Diamond Gem", "blue-gem"},
        {"g3", "Diamond Gem", "green-gem"},
        {"key", "Key", "brass-key"},
    };
}

std::vector<CloseUp> close_ups() {
    const std::map<std::string, std::string> clues{
        {"z14", "clue2a_seen"}, {"z15", "clue2b_seen"}, {"z17", "clue3_seen"}};
    std::vector<CloseUp> all;
    for (const std::string& label : numbered("z", 26)) {
        all.push_back({label, clues.contains(label) ? clues.at(label) : ""});
    }
    return all;
}

/// A clip of one step, whose reward waits on the frame "end".
RoomClip toy(const std::string& name, const std::string& screen, Step step, Effect reward,
             std::vector<FrameEffect> on_frames = {}) {
    return {.name = name,
            .at = screen,
            .labels = {"", "", "end"},
            .steps = {std::move(step)},
            .on_frames = std::move(on_frames),
            .reward = {std::move(reward)}};
}

Tap opening(const std::string& name) { return {.area = "", .flag = name + "_open"}; }

Dials dials(std::vector<int> answer, Names clues, const std::string& solved) {
    return {.answer = std::move(answer), .needs = std::move(clues), .solved = solved, .dial = "c"};
}

RoomClips clips() {
    // clang-format off
    return {
        lying("a1", "z1"), lying("a2", "z6"), lying("a3", "z18"),
        lying("b1", "z3"), lying("b2", "z7"), lying("b3", "z13"), lying("b4", "z22"), lying("b5", "z23"),

        toy("box1", "z2", {opening("box1"), 14}, reward_of("d1")),
        toy("box2", "z8", {opening("box2"), 16}, reward_of("d2")),
        toy("box3", "z19", {opening("box3"), 14}, reward_of("d3")),
        toy("box4", "z21", {opening("box4"), 15}, reward_of("d4")),
        // The clue counts as soon as the brush begins to paint it: the player may close the window on any frame.
        toy("brush", "z27", {opening("brush"), 11}, Sets{"clue1_seen"}, {{2, Sets{"clue1_seen"}}}),

        toy("sbox", "z4", {sockets_for(numbered("a", 3)), 19}, reward_of("r1")),
        toy("rbox", "z9", {sockets_for(numbered("d", 4)), 17}, reward_of("t1")),
        toy("bbox", "z24", {sockets_for(numbered("b", 6)), 15}, reward_of("g3")),
        toy("gbox", "z25", {sockets_for(numbered("g", 3)), 16}, reward_of("key")),
        {.name = "inbo", .at = "z28", .steps = {{sockets_for(numbered("t", 2)), 2}}, .reward = {reward_of("t3")}},

        toy("rabbit", "z10", {drop_of("r1"), 18}, reward_of("t2")),
        toy("teddy", "z11", {drop_of("t3"), 16}, reward_of("f1")),
        toy("fish", "z12", {drop_of("f1"), 16}, reward_of("brush")),

        toy("paint_lock", "z5", {dials({10, 9, 7, 4}, {"clue1_seen"}, "clue1_apply"), 16},
            PickUp{.item = "b6", .child = "b6", .takes_out = {"brush"}}),
        toy("kite_lock", "z20", {dials({7, 4, 6, 8}, {"clue2a_seen", "clue2b_seen"}, "clue2_apply"), 16},
            reward_of("g1")),
        toy("moon_lock", "z16", {dials({7, 4, 2, 5}, {"clue3_seen"}, "clue3_apply"), 17}, reward_of("g2")),

        {.name = "door", .at = "z26", .steps = {{drop_of("key"), 2}}, .reward = {GoesTo{"page4"}}},
        {.name = "escape", .at = "page4", .steps = {{Cue{}, 113}}, .reward = {EndsRoom{}}},
    };
    // clang-format on
}

} // namespace

MovieClass perlwick() {
    return timeline_movie("perlwick",
                          {.items = items(),
                           .first_page_frame = 19,
                           .pages = 3,
                           .final_page = Label{.name = "page4", .frame = 23},
                           .first_close_up_frame = 26,
                           .close_ups = close_ups(),
                           .windows = {{"z27", 58, {"brush"}}, {"z28", 59, {"t1", "t2"}, "close_btn1", "t3"}},
                           .finish_frame = 78,
                           .clips = clips()});
}

} // namespace quenvale
