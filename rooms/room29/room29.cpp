// Room 29: a desert temple by torchlight.
//
// The wheels raise a grating in the hall, the moon lock opens the stair to the cistern, and the fish lock the way to
// the treasury. There four stars give the key, and eight half symbols, joined in pairs, open the door to the last gate.
#include "rooms/room29/puzzles.h"
#include "runtime/inventory_room.h"

namespace quenvale {
namespace {

// Numbers 1 to 8 are half symbols, odd for a left half and even for a right one, but mates are not
// neighbours: the sun is 1 and 8, the eye 5 and 2, the ankh 3 and 6, the lotus 7 and 4. The joined
// discs, 15 to 18, are items of their own with `doorsymbol_taken` flags, and the sockets of the
// symbol door take those, not the halves.
std::vector<Item> items() {
    // The hook, 12, sits among the stars, so the fourth star is item 13 although its flag is
    // `star_taken4`. The star box has to list 9, 10, 11 and 13.
    return {
        {.number = 1, .caption = "Symbol", .taken = "symbol_taken1", .picture = "sun-left"},
        {.number = 2, .caption = "Symbol", .taken = "symbol_taken2", .picture = "eye-right"},
        {.number = 3, .caption = "Symbol", .taken = "symbol_taken3", .picture = "ankh-left"},
        {.number = 4, .caption = "Symbol", .taken = "symbol_taken4", .picture = "lotus-right"},
        {.number = 5, .caption = "Symbol", .taken = "symbol_taken5", .picture = "eye-left"},
        {.number = 6, .caption = "Symbol", .taken = "symbol_taken6", .picture = "ankh-right"},
        {.number = 7, .caption = "Symbol", .taken = "symbol_taken7", .picture = "lotus-left"},
        {.number = 8, .caption = "Symbol", .taken = "symbol_taken8", .picture = "sun-right"},
        {.number = 9, .caption = "Star", .taken = "star_taken1", .picture = "four-star"},
        {.number = 10, .caption = "Star", .taken = "star_taken2", .picture = "five-star"},
        {.number = 11, .caption = "Star", .taken = "star_taken3", .picture = "six-star"},
        {.number = 12, .caption = "Hook", .taken = "hook_taken1", .picture = "hook"},
        {.number = 13, .caption = "Star", .taken = "star_taken4", .picture = "eight-star"},
        {.number = 14, .caption = "Key", .taken = "key_taken1", .picture = "temple-key"},
        {.number = 15, .caption = "Symbol", .taken = "doorsymbol_taken1", .picture = "sun-disc"},
        {.number = 16, .caption = "Symbol", .taken = "doorsymbol_taken2", .picture = "eye-disc"},
        {.number = 17, .caption = "Symbol", .taken = "doorsymbol_taken3", .picture = "ankh-disc"},
        {.number = 18, .caption = "Symbol", .taken = "doorsymbol_taken4", .picture = "lotus-disc"},
    };
}

// Five labels counted on from 22 end at 26, below the 28 where the close-ups begin.
Screens views() { return {.first_frame = 22, .screens = {{"main1"}, {"main2"}, {"main3"}, {"main4"}, {"main5"}}}; }

// `zoom13` leads back to `zoom12` and not to a view, so the obelisk's half lies one level below
// the clue for the moon lock. `Clue2_Saw` and `Clue3_Saw` come from this table. `Clue1_Saw` does
// not: the shrine at `zoom14` sets it once its doors are tapped.
Screens close_ups() {
    // The 23 entries counted on from 28 end at 50, and the inspect window has frame 51. One more
    // close-up would bring the count to the window's frame.
    return {.first_frame = 28,
            .screens = {
                {.label = "zoom1", .back = "main1"},   {.label = "zoom2", .back = "main1"},
                {.label = "zoom3", .back = "main1"},   {.label = "zoom4", .back = "main1"},
                {.label = "zoom5", .back = "main2"},   {.label = "zoom6", .back = "main2"},
                {.label = "zoom7", .back = "main3"},   {.label = "zoom8", .back = "main1"},
                {.label = "zoom9", .back = "main4"},   {.label = "zoom10", .back = "main1", .clue = "Clue2_Saw"},
                {.label = "zoom11", .back = "main2"},  {.label = "zoom12", .back = "main1", .clue = "Clue3_Saw"},
                {.label = "zoom13", .back = "zoom12"}, {.label = "zoom14", .back = "main2"},
                {.label = "zoom15", .back = "main3"},  {.label = "zoom16", .back = "main4"},
                {.label = "zoom17", .back = "main1"},  {.label = "zoom18", .back = "main1"},
                {.label = "zoom19", .back = "main1"},  {.label = "zoom20", .back = "main4"},
                {.label = "zoom21", .back = "main3"},  {.label = "zoom22", .back = "main4"},
                {.label = "zoom23", .back = "main5"},
            }};
}

// One window serves the eight halves, so looking at whichever half is in hand leads to the same
// tray. Its end is tied to the four discs that the tray gives out. `numbered` spells out
// `doorsymbol_taken1` to `doorsymbol_taken4`, which must match the flags of items 15 to 18.
std::vector<InspectWindow> windows() {
    return {{.label = "iner1",
             .items = {1, 2, 3, 4, 5, 6, 7, 8},
             .spent_when = numbered("doorsymbol_taken", 4),
             .frame = 51}};
}

// The tray first waits for the flags `symbol_taken1` to `symbol_taken8`, and only then comes the
// pairing, so halves can't be joined while one is still to be found. Its four discs fill the
// sockets of `symbol_door`, whose second step is the swap puzzle. The wheel, moon and fish locks
// give no item: at frame 2, one before the 3 of their step, they lead to another view. There
// `moon_gate` and `fish_gate` wait for `clickNum3_Corrected` and `clickNum4_Corrected`. The fish
// lock alone names no clue in `needs`.
RoomClips clips() {
    // clang-format off
    return {
        // What lies about.
        {.name = "jackal_find", .at = "zoom1", .reward = {PickUp{1}}},
        {.name = "urn_find", .at = "zoom2", .reward = {PickUp{2}}},
        {.name = "obelisk_find", .at = "zoom13", .reward = {PickUp{3}}},
        {.name = "fox_find", .at = "zoom19", .reward = {PickUp{4}}},
        {.name = "cat_find", .at = "zoom5", .reward = {PickUp{5}}},
        {.name = "barge_find", .at = "zoom20", .reward = {PickUp{6}}},
        {.name = "niche_find", .at = "zoom15", .reward = {PickUp{8}}},
        {.name = "camel_find", .at = "zoom3", .reward = {PickUp{9}}},
        {.name = "harp_find", .at = "zoom6", .reward = {PickUp{10}}},
        {.name = "hoard_find", .at = "zoom9", .reward = {PickUp{11}}},
        {.name = "pack_find", .at = "zoom4", .reward = {PickUp{12}}},

        // Locks.
        {.name = "scarab_lock", .at = "zoom8",
         .steps = {{Dials{.answer = {4, 10, 7, 5}, .needs = {"Clue1_Saw"}, .solved = "clickNum1_Corrected",
                          .dial = "L"}, 15}},
         .reward = {PickUp{7}}},
        {.name = "wheel_lock", .at = "zoom17",
         .steps = {{Dials{.answer = {3, 4}, .needs = {"Clue2_Saw"}, .solved = "clickNum2_Corrected",
                          .dial = "R", .button = "L"}, 3}},
         .on_frames = {{2, GoesTo{"main2"}}}},
        {.name = "moon_lock", .at = "zoom18",
         .steps = {{Dials{.answer = {6, 4, 5}, .needs = {"Clue3_Saw"}, .solved = "clickNum3_Corrected",
                          .dial = "L"}, 3}},
         .on_frames = {{2, GoesTo{"main2"}}}},
        {.name = "fish_lock", .at = "zoom7",
         .steps = {{Dials{.answer = {2, 4, 4, 2}, .solved = "clickNum4_Corrected", .dial = "L"}, 3}},
         .on_frames = {{2, GoesTo{"main3"}}}},

        // What the locks lay open.
        {.name = "scarab_shrine", .at = "zoom14", .steps = {{Tap{.area = "mv", .flag = "open1"}, 12}},
         .on_frames = {{2, Sets{"Clue1_Saw"}}}, // Its doors part.
         .reward = {Sets{"Clue1_Saw"}}},
        {.name = "moon_gate", .at = "main2",
         .steps = {{Cue{.needs = {"clickNum3_Corrected"}, .seen = "puzzlesolved1"}, 40}}},
        {.name = "fish_gate", .at = "main3",
         .steps = {{Cue{.needs = {"clickNum4_Corrected"}, .seen = "puzzlesolved2"}, 35}}},

        // In the inspect window.
        {.name = "tray", .at = "iner1",
         .steps = {{AllOf{numbered("symbol_taken", 8)}, 2},
                   {pairing_puzzle("drag_puzdone"), 18}},
         .reward = {PickUp{15, "ob1"}, PickUp{16, "ob2"}, PickUp{17, "ob3"}, PickUp{18, "ob4"}}},

        // Targets.
        {.name = "ground", .at = "zoom21", .labels = {"s1", "s2"},
         .steps = {{Drop{.items = {12}, .flag = "hook_hit1"}, 28}},
         .reward = {PickUp{13}}},
        {.name = "box", .at = "zoom22", .labels = {"s1", "s2"},
         .steps = {{Sockets{.sockets = {{"c1", {9}, "star_hit1"},
                                        {"c2", {10}, "star_hit2"},
                                        {"c3", {11}, "star_hit3"},
                                        {"c4", {13}, "star_hit4"}},
                            .solved = "starhitsolved"}, 16}},
         .reward = {PickUp{14}}},
        {.name = "door", .at = "zoom16", .drawing = "symbol_door", .labels = {"s1", "", "", "s2"},
         .steps = {{Sockets{.sockets = {{"c1", {15}, "symbol_hit1"},
                                        {"c2", {16}, "symbol_hit2"},
                                        {"c3", {17}, "symbol_hit3"},
                                        {"c4", {18}, "symbol_hit4"}},
                            .solved = "symbolhitsolved"}, 2},
                   {swap_puzzle("swap_puzdone"), 17}}},

        // The way out.
        {.name = "door", .at = "zoom23", .drawing = "exit_door", .labels = {"s1", "s2"},
         .steps = {{Drop{.items = {14}, .flag = "key_hit1"}, 75}},
         .reward = {EndsRoom{}}},
    };
    // clang-format on
}

} // namespace

// The key is the last link: 9, 10 and 11 lie about, the hook brings up 13, the four stars open the
// box at `zoom22` for item 14, and that key on `exit_door` ends the room. Two clips are named
// `door`, told apart by `.at` and `.drawing`.
MovieClass room29() {
    // `unstored` gathers flags of several kinds: the `seen` flags of the two gates, the `solved`
    // flags of the two puzzles, the shrine's `open1` and the three clues. Flags of dials, sockets
    // and drops are left out of it. The names are plain strings, so one that is renamed in a clip,
    // or passed differently to `swap_puzzle` or `pairing_puzzle`, has to be renamed here too.
    return inventory_movie("room29", {.pace = {.receptacle = 500ms},
                                      .items = items(),
                                      .views = views(),
                                      .close_ups = close_ups(),
                                      .windows = windows(),
                                      .finish_frame = 53,
                                      .clips = clips(),
                                      .unstored = {"puzzlesolved1", "puzzlesolved2", "swap_puzdone", "drag_puzdone",
                                                   "open1", "Clue1_Saw", "Clue2_Saw", "Clue3_Saw"}});
}

} // namespace quenvale
