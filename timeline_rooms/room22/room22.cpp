// Room 22: a manor's portrait gallery in afternoon sun.
//
// Four miniatures complete the family frame and spell the way to a key; four gears start the clock, which gives up the
// key of the bookcase. Its book opens the globe, and the jewel from the globe opens on the garden.
#include "timeline_rooms/timeline_room.h"

namespace quenvale {
namespace {

// Holds the tables of Room 22 and hands them to timeline_movie(), which turns them into a playable
// movie. The tables refer to each other by plain strings: an item's name is also the name of the
// child clip that yields it, and the stem of its flags. A lock opens only on a clue flag that a
// close-up or another clip sets, so a misspelt name breaks the chain without a compile error.
std::vector<BoardItem> items() {
    // The order is the board's order: entry 0 takes the first place and frame 1 of the picture
    // gallery. Twelve items fit the two-column panel, which holds up to 16.
    return {
        {.name = "f1", .picture = "admiral-miniature"}, {.name = "f2", .picture = "lady-miniature"},
        {.name = "f3", .picture = "child-miniature"},   {.name = "f4", .picture = "hound-miniature"},
        {.name = "k1", .picture = "brass-key"},         {.name = "g1", .picture = "brass-gear"},
        {.name = "g2", .picture = "copper-gear"},       {.name = "g3", .picture = "steel-gear"},
        {.name = "g4", .picture = "green-gear"},        {.name = "k2", .picture = "silver-key"},
        {.name = "book", .picture = "star-book"},       {.name = "jewel", .picture = "heart-jewel"},
    };
}

// Position decides the frame: counting from 24, z1 lies on 24 and z16 on 39, so an entry put in
// the middle shifts all that follow. The fourth clue is absent here because the open book sets it.
std::vector<CloseUp> close_ups() {
    return {{"z1", "clue1_seen"},
            {"z2"},
            {"z3", "clue2_seen"},
            {"z4"},
            {"z5"},
            {"z6"},
            {"z7", "clue3_seen"},
            {"z8"},
            {"z9"},
            {"z10"},
            {"z11"},
            {"z12"},
            {"z13"},
            {"z14"},
            {"z15"},
            {"z16", "clue5_seen"}};
}

// Clips meet through flags. Dropping the second key on door2 sets k2_hitted, a name that drop_of()
// builds, and door2_again waits for that same name written out by hand, so the two must stay
// alike.
RoomClips clips() {
    // The first two places stay unnamed; the reward waits at "end".
    const Names ends{"", "", "end"};
    // Shared by both views of the crown lock. As they have one solved flag, dialling either opens
    // both, and each then offers the same miniature, f1.
    const Step first_lock{Dials{.answer = {4, 8, 9, 5}, .needs = {"clue1_seen"}, .solved = "clue1_apply", .dial = "c"},
                          13};
    // clang-format off
    return {
        lying("f3", "z6"), lying("f4", "z15"), lying("g3", "z4"), lying("g4", "z12"),

        {.name = "box1", .at = "z9", .labels = ends,
         .steps = {{Tap{.area = "", .flag = "box1_open"}, 19}},
         .reward = {reward_of("g1")}},
        {.name = "book", .at = "z18", .labels = ends,
         .steps = {{Tap{.area = "", .flag = "book_open"}, 14}},
         .on_frames = {{2, Sets{"book_hitted"}}, {2, Sets{"clue4_seen"}}}, // The page shows as the cover turns.
         .reward = {Sets{"clue4_seen"}}},

        {.name = "frames", .at = "z7", .labels = ends,
         .steps = {{sockets_for(numbered("f", 4)), 15}},
         .reward = {Sets{"clue3_seen"}}},
        {.name = "box2", .at = "z10", .labels = ends, .steps = {{drop_of("k1"), 18}}, .reward = {reward_of("g2")}},
        {.name = "door5", .at = "z13", .labels = ends,
         .steps = {{sockets_for(numbered("g", 4)), 15}},
         .reward = {reward_of("k2")}},
        {.name = "door2", .at = "z14", .labels = ends, .steps = {{drop_of("k2"), 22}}, .reward = {reward_of("book")}},
        // The same door from the armchair: it takes no key there, but the book can be reached.
        {.name = "door2_again", .at = "z15", .labels = ends,
         .steps = {{Drop{.flag = "k2_hitted"}, 24}},
         .reward = {reward_of("book")}},

        {.name = "crown_lock", .at = "z2", .labels = ends, .steps = {first_lock}, .reward = {reward_of("f1")}},
        {.name = "crown_lock_again", .at = "z4", .labels = ends, .steps = {first_lock}, .reward = {reward_of("f1")}},
        {.name = "lyre_lock", .at = "z5", .labels = ends,
         .steps = {{Dials{.answer = {6, 4, 8, 3}, .needs = {"clue2_seen"}, .solved = "clue2_apply", .dial = "q"}, 14}},
         .reward = {reward_of("f2")}},
        {.name = "rose_lock", .at = "z8", .labels = ends,
         .steps = {{Dials{.answer = {3, 7, 8, 5}, .needs = {"clue3_seen"}, .solved = "clue3_apply", .dial = "w"}, 14}},
         .reward = {reward_of("k1")}},
        {.name = "comet_lock", .at = "z11", .labels = ends,
         .steps = {{Dials{.answer = {9, 4, 6}, .needs = {"clue4_seen"}, .solved = "clue4_apply", .dial = "n"}, 14}},
         .reward = {PickUp{.item = "jewel", .child = "jewel", .takes_out = {"book"}}}},
        {.name = "heart_lock", .at = "z17",
         .steps = {{Dials{.answer = {2, 4, 6, 8}, .needs = {"clue5_seen"}, .solved = "clue5_apply", .dial = "j",
                          .remembered = false}, 101}},
         .on_frames = {{1, Sets{"jewel_hitted"}}},
         .reward = {EndsRoom{}}},
    };
    // clang-format on
}

} // namespace

// Pages take frames 17 to 21, close-ups 24 to 39, and the windows 44 and 45, all before the finish
// on 53. The windows assemble nothing, so the dragged item leaves the board while its window is
// open and returns when it closes. There is no final page: the heart lock ends the room itself.
MovieClass room22() {
    return timeline_movie("room22", {.items = items(),
                                     .first_page_frame = 17,
                                     .pages = 5,
                                     .first_close_up_frame = 24,
                                     .close_ups = close_ups(),
                                     .windows = {{"z17", 44, {"jewel"}}, {"z18", 45, {"book"}}},
                                     .finish_frame = 53,
                                     .clips = clips()});
}

} // namespace quenvale
