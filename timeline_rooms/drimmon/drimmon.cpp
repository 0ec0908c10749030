// Room Drimmon: an observatory's laboratory at night.
//
// A mirror mends the telescope and a leaf goes under the microscope; what they show opens the way to a magnet and a
// plug wire, which with four bulbs wake the tester. Its needles give up a glass. Four test tubes, a candle and the
// glass distil an acid, and the acid eats through the scanner that keeps the door.
#include "timeline_rooms/timeline_room.h"

namespace quenvale {
namespace {

std::vector<BoardItem> items() {
    return {
        {.name = "b1", .caption = "Bulb", .picture = "amber-bulb"},
        {.name = "b2", .caption = "Bulb", .picture = "rose-bulb"},
        {.name = "b3", .caption = "Bulb", .picture = "green-bulb"},
        {.name = "b4", .caption = "Bulb", .picture = "blue-bulb"},
        {.name = "mirror1", .caption = "Mirror", .picture = "round-mirror"},
        {.name = "magnet", .caption = "Magnet", .picture = "horseshoe-magnet"},
        {.name = "leaf", .caption = "Leaf", .picture = "golden-leaf"},
        {.name = "plug", .caption = "Plug Wire", .picture = "plug-wire"},
        {.name = "glass", .caption = "Glass", .picture = "empty-flask"},
        {.name = "t1", .caption = "Test Tubes", .picture = "red-tube"},
        {.name = "t2", .caption = "Test Tubes", .picture = "yellow-tube"},
        {.name = "t3", .caption = "Test Tubes", .picture = "blue-tube"},
        {.name = "t4", .caption = "Test Tubes", .picture = "violet-tube"},
        {.name = "candle", .caption = "Candle", .picture = "wax-candle"},
        {.name = "acid", .caption = "Acid", .picture = "acid-flask"},
        {.name = "key", .caption = "Key", .picture = "brass-key"},
    };
}

std::vector<CloseUp> close_ups() {
    std::vector<CloseUp> close_ups;
    for (const std::string& label : numbered("z", 21)) {
        close_ups.push_back({.label = label, .clue = label == "z16" ? "clue4_seen" : ""});
    }
    return close_ups;
}

/// The dials of the lock that the clue of this number opens.
Dials dials_for(int clue, std::vector<int> answer) {
    const std::string name = "clue" + std::to_string(clue);
    return {.answer = std::move(answer), .needs = {name + "_seen"}, .solved = name + "_apply", .dial = "c"};
}

RoomClips clips() {
    const Names ends{"", "", "end"};
    const Names three_ends{"", "", "end", "", "end1", "", "end2"};
    // clang-format off
    return {
        lying("b1", "z2"), lying("b2", "z5"), lying("b3", "z13"), lying("b4", "z17"),
        lying("key", "z4"), lying("candle", "z7"), lying("leaf", "z10"),

        {.name = "box1", .at = "z1", .labels = ends,
         .steps = {{Tap{.area = "", .flag = "box1_open"}, 16}},
         .reward = {reward_of("mirror1")}},
        {.name = "box2", .at = "z8", .labels = ends,
         .steps = {{Tap{.area = "", .flag = "box2_open"}, 11}},
         .reward = {reward_of("t1")}},
        {.name = "box4", .at = "z19", .labels = ends,
         .steps = {{Tap{.area = "", .flag = "box4_open"}, 11}},
         .reward = {reward_of("t4")}},

        // A clue counts from the frame on which its answer begins to show: the player may leave on any frame.
        {.name = "telesco", .at = "z6", .labels = ends,
         .steps = {{drop_of("mirror1"), 60}},
         .on_frames = {{43, Sets{"clue1_seen"}}}, // The swan and its word come into the eyepiece.
         .reward = {Sets{"clue1_seen"}}},
        {.name = "microscope", .at = "z9", .labels = ends,
         .steps = {{drop_of("leaf"), 27}},
         .on_frames = {{12, Sets{"clue2_seen"}}}, // The cells grow into sight.
         .reward = {Sets{"clue2_seen"}}},
        {.name = "tester", .at = "z11", .labels = three_ends,
         .steps = {{sockets_for(numbered("b", 4)), 2}, {sockets_for({"plug"}), 3}, {sockets_for({"magnet"}), 4}},
         .reward = {Sets{"clue3_seen"}}},
        {.name = "box3", .at = "z15", .labels = ends, .steps = {{drop_of("key"), 21}}, .reward = {reward_of("t2")}},
        {.name = "lab", .at = "z20", .labels = three_ends,
         .steps = {{sockets_for(numbered("t", 4)), 2}, {sockets_for({"candle"}), 3}, {sockets_for({"glass"}), 150}},
         .reward = {reward_of("acid")}},

        {.name = "star_lock", .at = "z3", .labels = ends,
         .steps = {{dials_for(1, {1, 2, 3, 4, 5, 6}), 16}},
         .reward = {reward_of("magnet")}},
        {.name = "leaf_lock", .at = "z12", .labels = ends,
         .steps = {{dials_for(2, {9, 5, 10, 3}), 16}},
         .reward = {reward_of("plug")}},
        {.name = "bolt_lock", .at = "z14", .labels = ends,
         .steps = {{dials_for(3, {2, 7, 3, 4}), 11}},
         .reward = {reward_of("glass")}},
        {.name = "drop_lock", .at = "z18", .labels = ends,
         .steps = {{dials_for(4, {5, 3, 4}), 11}},
         .reward = {reward_of("t3")}},

        {.name = "scanner", .at = "z21", .steps = {{Drop{.items = {"acid"}}, 2}}, .reward = {GoesTo{"page6"}}},
        {.name = "escape", .at = "page6", .steps = {{Cue{}, 220}}, .reward = {EndsRoom{}}},
    };
    // clang-format on
}

} // namespace

MovieClass drimmon() {
    return timeline_movie("drimmon", {.items = items(),
                                      .first_page_frame = 19,
                                      .pages = 5,
                                      .final_page = Label{.name = "page6", .frame = 24},
                                      .first_close_up_frame = 26,
                                      .close_ups = close_ups(),
                                      .finish_frame = 78,
                                      .clips = clips()});
}

} // namespace quenvale
