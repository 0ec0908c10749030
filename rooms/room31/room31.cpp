// Room 31: a mountain castle's courtyard at dawn, with a bear cub to set free.
//
// A square tile wakes the mosaic, and the mosaic draws the bolt of the cellar grille. A ladder reaches the key, a cask
// of mead sends the guard to sleep, and the key opens the cage.
#include "rooms/room31/mosaic.h"
#include "runtime/inventory_room.h"

namespace quenvale {
namespace {

// The rest of the room knows an item by its number and taken flag, not by its caption: 5 and 6
// both read "Wooden Piece", but 5 belongs to the window "iner2" and 6 is dropped on the drawing
// inside it. PickUp, Drop, GivesBack and the windows all use the numbers, so renumbering touches
// them all. The flags do not follow the numbers: "bag_taken2" belongs to the cutter, 11, and
// "caste_taken2" to the full cask, 12.
std::vector<Item> items() {
    return {
        {.number = 1, .caption = "Screw Driver", .taken = "screwdriver_taken1", .picture = "screwdriver"},
        {.number = 2, .caption = "Bag", .taken = "bag_taken1", .picture = "tool-bag"},
        {.number = 3, .caption = "Square", .taken = "card_taken1", .picture = "square-tile"},
        {.number = 4, .caption = "Sword", .taken = "sword_taken1", .picture = "sword"},
        {.number = 5, .caption = "Wooden Piece", .taken = "wood_taken1", .picture = "notched-pole"},
        {.number = 6, .caption = "Wooden Piece", .taken = "wood_taken2", .picture = "birch-pole"},
        {.number = 7, .caption = "Rope", .taken = "rop_taken1", .picture = "rope"},
        {.number = 8, .caption = "Wooden Pieces", .taken = "wood_taken3", .picture = "rungs"},
        {.number = 9, .caption = "Empty Caste", .taken = "caste_taken1", .picture = "empty-cask"},
        {.number = 10, .caption = "Key", .taken = "kwy_taken1", .picture = "iron-key"},
        {.number = 11, .caption = "Cutter", .taken = "bag_taken2", .picture = "cutter"},
        {.number = 12, .caption = "Caste", .taken = "caste_taken2", .picture = "full-cask"},
        {.number = 13, .caption = "Ladder", .taken = "ladder_taken1", .picture = "ladder"},
    };
}

// A screen's own records setting replaces that of the list, as on "main1" and "main3". The back
// links form two groups: "main2" and "main4" lead to "main1", "main5" leads to "main3", and those
// two have no way back. 22 + 5 views = 27, the first frame of close_ups(), so keep the two lists
// in step.
Screens views() {
    return {.first_frame = 22,
            .records = Records::label,
            .screens = {
                {.label = "main1", .records = Records::label_unstored},
                {.label = "main2", .back = "main1"},
                {.label = "main3", .records = Records::nothing},
                {.label = "main4", .back = "main1"},
                {.label = "main5", .back = "main3"},
            }};
}

// A back link may name another close-up: from "zoom11" the way out is "zoom10", "main2", "main1".
// "zoom2" carries the flag "Clue1_Saw" that the dial lock at "zoom3" needs. "zoom15", which ends
// the room, is where the reward of the escape clip at "zoom14" leads. clips() repeats these
// labels, so a renamed screen has to be changed there too.
Screens close_ups() {
    return {.first_frame = 27,
            .records = Records::label,
            .screens = {
                {.label = "zoom1", .back = "main2"},
                {.label = "zoom2", .back = "main1", .clue = "Clue1_Saw"},
                {.label = "zoom3", .back = "main3"},
                {.label = "zoom4", .back = "main1"},
                {.label = "zoom5", .back = "main3"},
                {.label = "zoom6", .back = "main2"},
                {.label = "zoom7", .back = "main1"},
                {.label = "zoom8", .back = "main2"},
                {.label = "zoom9", .back = "main3"},
                {.label = "zoom10", .back = "main2"},
                {.label = "zoom11", .back = "zoom10"},
                {.label = "zoom12", .back = "main2"},
                {.label = "zoom13", .back = "main1"},
                {.label = "zoom14", .back = "main4"},
                {.label = "zoom15", .back = "main4", .ends_room = true},
            }};
}

// Each step pairs a puzzle with the last frame of its animation, so the frames within a clip rise:
// 10, 57, 100 while the ladder is made. Labels, where given, come two to a step, the first pair
// empty. The two clips named "Lhit" and the two named "Chit" are told apart by their drawing. The
// needs hold the order of play: the cutter's drop waits for "swaped" from the mosaic, and the
// key's drop at "zoom12" waits for "i12_hit" from the full cask.
RoomClips clips() {
    // The screwdriver has two uses, at "main5" and at "zoom11", each with its own flag and with
    // keeps_item. Both flags stand in this one value, which both clips share, so the first use
    // alone does not spend the tool. It is handed back shortly before the step ends, at frame 80
    // of 83 and 73 of 82. A third use would need its flag added here.
    const GivesBack screwdriver_back{1, {"i1_hit", "i1_hit2"}};
    // clang-format off
    return {
        // What lies about.
        {.name = "lost_screwdriver", .at = "zoom1", .reward = {PickUp{1}}},
        {.name = "smiths_bag", .at = "zoom5", .reward = {PickUp{2}}},
        {.name = "stuck_sword", .at = "zoom7", .reward = {PickUp{4}}},
        {.name = "leaning_pole", .at = "zoom8", .reward = {PickUp{5}}},
        {.name = "fallen_pole", .at = "main4", .reward = {PickUp{6}}},
        {.name = "cellar_rope", .at = "main5", .reward = {PickUp{7}}},
        {.name = "hidden_rungs", .at = "zoom6", .reward = {PickUp{8, "ob1"}}},
        {.name = "cellar_cask", .at = "main5", .reward = {PickUp{9}}},

        // In the inspect windows.
        {.name = "bag_opener", .at = "iner1", .steps = {{Tap{.flag = "open1"}, 2}}, .reward = {PickUp{11}}},
        {.name = "Lhit", .at = "iner2", .drawing = "ladder_making", .hit = "f", .labels = {"", "", "a", "a1", "b", "b1"},
         .steps = {{Drop{.items = {6}, .flag = "i6_hit"}, 10},
                   {Drop{.items = {8}, .flag = "i8_hit"}, 57},
                   {Drop{.items = {7}, .flag = "i7_hit"}, 100}},
         .reward = {PickUp{13}}},

        // The lock and the mosaic.
        {.name = "square_lock", .at = "zoom3",
         .steps = {{Dials{.answer = {4, 11}, .needs = {"Clue1_Saw"}, .solved = "num1_Corrected", .dial = "N",
                          .button = "B"}, 24}},
         .reward = {PickUp{3}}},
        {.name = "Bhit", .at = "zoom4", .hit = "f", .labels = {"", "", "a", "a1"},
         .steps = {{Drop{.items = {3}, .flag = "i3_hit"}, 34}, {mosaic(), 75}}},

        // Targets.
        {.name = "Screwhit", .at = "main5", .hit = "f", .labels = {"", "", "a", "a1"},
         .steps = {{Drop{.items = {1}, .flag = "i1_hit", .keeps_item = true}, 83},
                   {Drop{.items = {11}, .flag = "i11_hit", .needs = {"swaped"}}, 160}},
         .on_frames = {{80, screwdriver_back}}},
        {.name = "Shit", .at = "zoom6", .hit = "f", .steps = {{Drop{.items = {4}, .flag = "i4_hit"}, 65}}},
        {.name = "Chit", .at = "zoom9", .drawing = "mead_tap", .hit = "f",
         .steps = {{Drop{.items = {9}, .flag = "i9_hit"}, 92}},
         .reward = {PickUp{12}}},
        {.name = "Lhit", .at = "zoom10", .drawing = "tower_climb", .hit = "f",
         .steps = {{Drop{.items = {13}, .flag = "i13_hit"}, 15}}},
        {.name = "Chit", .at = "zoom11", .drawing = "key_niche", .hit = "f",
         .steps = {{Drop{.items = {1}, .flag = "i1_hit2", .keeps_item = true}, 82}},
         .on_frames = {{73, screwdriver_back}},
         .reward = {PickUp{10}}},
        {.name = "ahit", .at = "zoom13", .hit = "f", .steps = {{Drop{.items = {12}, .flag = "i12_hit"}, 42}}},

        // The way out.
        {.name = "khit", .at = "zoom12", .hit = "f",
         .steps = {{Drop{.items = {10}, .flag = "i10_hit", .needs = {"i12_hit"}}, 51}},
         .reward = {GoesTo{"zoom14"}}},
        {.name = "escape", .at = "zoom14", .steps = {{Cue{}, 70}}, .reward = {GoesTo{"zoom15"}}},
    };
    // clang-format on
}

} // namespace

// The flag "swaped" has to be spelled alike in three places: mosaic() names it as solved, the
// second step of Screwhit needs it, and unstored lists it here. A window's spent_when names the
// item made in it, not the one it shows: "bag_taken2" is the cutter from the bag, and
// "ladder_taken1" the ladder built on the pole.
MovieClass room31() {
    return inventory_movie("room31",
                           {.start_flow = StartFlow::wiped,
                            .store = "Saffrel",
                            .items = items(),
                            .views = views(),
                            .close_ups = close_ups(),
                            .windows = {{.label = "iner1", .items = {2}, .spent_when = {"bag_taken2"}, .frame = 43},
                                        {.label = "iner2", .items = {5}, .spent_when = {"ladder_taken1"}}},
                            .finish_frame = 57,
                            .play_again = "ll",
                            .clips = clips(),
                            .unstored = {"swaped"}});
}

} // namespace quenvale
