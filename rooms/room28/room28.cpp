// Room 28: a castaway's island at noon.
//
// Three flowers, three feathers and a drink from a home-made still each earn a plank, and the planks mend the bridge.
// Half of a chart lies beyond it, and half in a sunken shoe; together they open the locker that holds the boat's wheel.
#include "runtime/inventory_room.h"

namespace quenvale {
namespace {

// Other tables refer to an item by its number, in `PickUp`, `Drop`, `Sockets`, `TakesOut` and the
// inspect windows, or by its `taken` flag, in `spent_when`. A changed number or flag has to be
// changed there too, since the compiler sees plain numbers and strings and can't report a
// mismatch. A caption doesn't identify an item: the three canes and the stake are captioned
// "Stick".
std::vector<Item> items() {
    // The digit at the end of a `taken` flag follows neither the item number nor the order of
    // play. The coconut goes through items 8, 30, 14 and 31 as it is opened, buried, unwrapped and
    // poured out, but their flags are `nut_taken1`, `nut_taken3`, `nut_taken2` and `nut_taken4`.
    return {
        {.number = 1, .caption = "hammer", .taken = "hammer_taken1", .picture = "hammer"},
        {.number = 2, .caption = "Flower", .taken = "flower_taken1", .picture = "hibiscus"},
        {.number = 3, .caption = "Flower", .taken = "flower_taken2", .picture = "frangipani"},
        {.number = 4, .caption = "Flower", .taken = "flower_taken3", .picture = "lotus"},
        {.number = 5, .caption = "Wood", .taken = "wood_taken1", .picture = "pale-plank"},
        {.number = 6, .caption = "Spade", .taken = "spade_taken1", .picture = "spade"},
        {.number = 7, .caption = "Stone", .taken = "stone_taken1", .picture = "pebble"},
        {.number = 8, .caption = "Nut", .taken = "nut_taken1", .picture = "coconut"},
        {.number = 9, .caption = "Stick", .taken = "plantsticks_taken1", .picture = "first-cane"},
        {.number = 10, .caption = "Stick", .taken = "plantsticks_taken2", .picture = "second-cane"},
        {.number = 11, .caption = "Stick", .taken = "plantsticks_taken3", .picture = "third-cane"},
        {.number = 12, .caption = "Leaf", .taken = "leafs_taken1", .picture = "banana-leaf"},
        {.number = 13, .caption = "Stick", .taken = "stick_taken1", .picture = "stake"},
        {.number = 14, .caption = "Nut", .taken = "nut_taken2", .picture = "wrapped-nut"},
        {.number = 15, .caption = "Wood", .taken = "wood_taken2", .picture = "blue-plank"},
        {.number = 16, .caption = "Frog", .taken = "frog_taken1", .picture = "frog"},
        {.number = 17, .caption = "Bug", .taken = "bug_taken1", .picture = "beetle"},
        {.number = 18, .caption = "Feather", .taken = "feather_taken1", .picture = "red-feather"},
        {.number = 19, .caption = "Worm", .taken = "worm_taken1", .picture = "worm"},
        {.number = 20, .caption = "Feather", .taken = "feather_taken2", .picture = "white-feather"},
        {.number = 21, .caption = "Feather", .taken = "feather_taken3", .picture = "blue-feather"},
        {.number = 22, .caption = "Wood", .taken = "wood_taken3", .picture = "red-plank"},
        {.number = 23, .caption = "Cutter", .taken = "cutter_taken1", .picture = "sickle"},
        {.number = 24, .caption = "Hook", .taken = "hook_taken1", .picture = "bare-hook"},
        {.number = 25, .caption = "Rope", .taken = "rope_taken1", .picture = "rope"},
        {.number = 26, .caption = "Shoe", .taken = "shoe_taken1", .picture = "boot"},
        {.number = 27, .caption = "Knife", .taken = "knife_taken1", .picture = "knife"},
        {.number = 28, .caption = "Clue piece", .taken = "cluepiece_taken1", .picture = "left-scrap"},
        {.number = 29, .caption = "Boat part", .taken = "boatpart_taken1", .picture = "helm"},
        {.number = 30, .caption = "Nut", .taken = "nut_taken3", .picture = "empty-nut"},
        {.number = 31, .caption = "Nut", .taken = "nut_taken4", .picture = "full-nut"},
        {.number = 32, .caption = "Hook", .taken = "hook_taken2", .picture = "roped-hook"},
        {.number = 33, .caption = "Clue piece", .taken = "cluepiece_taken2", .picture = "right-scrap"},
    };
}

// These labels are also the targets of `.back` in the close-ups, and `main1` is named by `GoesTo`
// and `.at` in the clips, so a renamed view has to be renamed there as well. `main3` gives its own
// `records` value, while the other two leave it to the list.
Screens views() {
    // Three labels counted on from 22 reach 24, which stays below the 26 where the close-ups
    // begin.
    return {.first_frame = 22,
            .records = Records::label,
            .screens = {{"main1"}, {"main2"}, {.label = "main3", .records = Records::nothing}}};
}

// The hammer's close-up, `zoom1`, lies one level deeper than the others: it leads back to
// `zoom32`, where the wheel is fitted to the boat, and that one leads back to `main1`. `zoom24` is
// the single entry with a clue, and its `Clue1_Saw` is what the lock at `zoom25` needs, so the two
// strings have to stay equal.
Screens close_ups() {
    // An entry has no frame number of its own, only its place after the first. The 32 entries
    // counted on from 26 end at 57.
    return {.first_frame = 26,
            .records = Records::label_and_mark,
            .screens = {
                {.label = "zoom1", .back = "zoom32"}, {.label = "zoom2", .back = "main2"},
                {.label = "zoom3", .back = "main3"},  {.label = "zoom4", .back = "main1"},
                {.label = "zoom5", .back = "main1"},  {.label = "zoom6", .back = "main3"},
                {.label = "zoom7", .back = "main3"},  {.label = "zoom8", .back = "main1"},
                {.label = "zoom9", .back = "main1"},  {.label = "zoom10", .back = "main2"},
                {.label = "zoom11", .back = "main3"}, {.label = "zoom12", .back = "main2"},
                {.label = "zoom13", .back = "main1"}, {.label = "zoom14", .back = "main1"},
                {.label = "zoom15", .back = "main2"}, {.label = "zoom16", .back = "main3"},
                {.label = "zoom17", .back = "main2"}, {.label = "zoom18", .back = "main1"},
                {.label = "zoom19", .back = "main2"}, {.label = "zoom20", .back = "main3"},
                {.label = "zoom21", .back = "main3"}, {.label = "zoom22", .back = "main3"},
                {.label = "zoom23", .back = "main2"}, {.label = "zoom24", .back = "main2", .clue = "Clue1_Saw"},
                {.label = "zoom25", .back = "main2"}, {.label = "zoom26", .back = "main1"},
                {.label = "zoom27", .back = "main2"}, {.label = "zoom28", .back = "main3"},
                {.label = "zoom29", .back = "main2"}, {.label = "zoom30", .back = "main2"},
                {.label = "zoom31", .back = "main3"}, {.label = "zoom32", .back = "main1"},
            }};
}

// `spent_when` names the flag of what a window yields, not of the item it shows. In `iner1` the
// coconut, 8, is opened with the stake and gives item 30, whose flag is `nut_taken3`. The coconut
// is therefore tied to the taking of the opened nut, not to `stick_hit1`, which belongs to the
// blow before it.
std::vector<InspectWindow> windows() {
    // `iner3` belongs to the rope, 25, and the bare hook, 24, is the item dropped there. `iner5`
    // likewise belongs to the left scrap, 28, and takes the right one, 33. It yields a clue and no
    // item, so there is no `taken` flag that could end it.
    return {
        {.label = "iner1", .items = {8}, .spent_when = {"nut_taken3"}},
        {.label = "iner2", .items = {14}, .spent_when = {"nut_taken4"}},
        {.label = "iner3", .items = {25}, .spent_when = {"hook_taken2"}},
        {.label = "iner4", .items = {26}, .spent_when = {"cluepiece_taken2"}},
        {.label = "iner5", .items = {28}}, // The wheel's lock takes the chart away.
    };
}

// Item numbers and flags link the clips into chains. `Clue1_Saw` and 6, 9, 3 give the sickle, 23;
// the grass then gives the hook, 24; with the rope it becomes 32, which brings up the shoe, 26;
// the knife gets the scrap, 33, out of it. Joined to 28 from the pot, that sets `Clue2_Saw`, and
// 2, 1, 3 then give the wheel, 29. Names repeat: two clips are called `bird` and two `box`, and
// `.at` and `.drawing` tell them apart.
RoomClips clips() {
    // The three cane steps of `ground` share this list, so the canes may go in whatever order the
    // player likes. The flags count the steps, not the canes: if 11 is planted first, it sets
    // `plantstick_hit1`. The order of the steps themselves is fixed: spade, three canes, leaf,
    // stone, opened nut. Their numbers rise from 126 to 298, and the 14 labels make two to a step,
    // so a new step would need its place in both.
    const Items canes{9, 10, 11};
    // The planks come from three separate chains: 5 from the flower box, 22 from the feather box
    // and 15 for the filled nut, 31. They can turn up in different orders, and so the `path` steps
    // take them alike. The two boxes work the other way: each socket has one item of its own, so
    // `i1` of the flower box takes 2 and not 3.
    const Items planks{5, 15, 22};
    // clang-format off
    return {
        // What lies about.
        {.name = "boat_hammer", .at = "zoom1", .reward = {PickUp{1}}},
        {.name = "beach_flower", .at = "zoom8", .reward = {PickUp{2}}},
        {.name = "gorge_flower", .at = "zoom2", .reward = {PickUp{3}}},
        {.name = "lagoon_flower", .at = "zoom3", .reward = {PickUp{4}}},
        {.name = "castle_spade", .at = "zoom4", .reward = {PickUp{6}}},
        {.name = "crab_stone", .at = "zoom13", .reward = {PickUp{7}}},
        {.name = "fallen_nut", .at = "zoom29", .reward = {PickUp{8}}},
        {.name = "beach_cane", .at = "zoom9", .reward = {PickUp{9}}},
        {.name = "gorge_cane", .at = "zoom10", .reward = {PickUp{10}}},
        {.name = "camp_cane", .at = "zoom6", .reward = {PickUp{11}}},
        {.name = "loose_leaf", .at = "zoom12", .reward = {PickUp{12}}},
        {.name = "fire_stake", .at = "zoom7", .reward = {PickUp{13}}},
        {.name = "sitting_frog", .at = "zoom11", .reward = {PickUp{16}}},
        {.name = "log_worm", .at = "zoom19", .reward = {PickUp{19}}},
        {.name = "hat_feather", .at = "zoom21", .reward = {PickUp{21}}},
        {.name = "hung_rope", .at = "zoom16", .reward = {PickUp{25}}},
        {.name = "sign_knife", .at = "zoom31", .reward = {PickUp{27}}},

        // In the inspect windows.
        {.name = "nut", .at = "iner1", .steps = {{Drop{.items = {13}, .flag = "stick_hit1"}, 19}},
         .reward = {PickUp{30}}},
        {.name = "unwrapped_nut", .at = "iner2", .reward = {PickUp{31}}},
        {.name = "hook", .at = "iner3", .steps = {{Drop{.items = {24}, .flag = "hook_hit2"}, 15}},
         .reward = {PickUp{32}}},
        {.name = "shoe", .at = "iner4", .steps = {{Drop{.items = {27}, .flag = "knife_hit1"}, 40}},
         .reward = {PickUp{33}}},
        {.name = "cluepaper", .at = "iner5", .steps = {{Drop{.items = {33}, .flag = "cluepiece_hit1"}, 16}},
         .on_frames = {{14, Sets{"Clue2_Saw"}}}, // The needles begin to show on the joined map.
         .reward = {Sets{"Clue2_Saw"}}},

        // Targets.
        {.name = "wood", .at = "zoom15", .steps = {{Drop{.items = {31}, .flag = "nut_hit2"}, 31}},
         .reward = {PickUp{15}}},
        {.name = "bug", .at = "zoom17", .steps = {{Drop{.items = {16}, .flag = "frog_hit1"}, 31}},
         .reward = {PickUp{17}}},
        {.name = "bird", .at = "zoom18", .drawing = "parrot", .steps = {{Drop{.items = {17}, .flag = "bug_hit1"}, 53}},
         .reward = {PickUp{18}}},
        {.name = "bird", .at = "zoom20", .drawing = "gull", .steps = {{Drop{.items = {19}, .flag = "worm_hit1"}, 27}},
         .reward = {PickUp{20}}},
        {.name = "grass", .at = "zoom26", .steps = {{Drop{.items = {23}, .flag = "cutter_hit1"}, 32}},
         .reward = {PickUp{24}}},
        {.name = "water", .at = "zoom28", .steps = {{Drop{.items = {32}, .flag = "hook_hit1"}, 33}},
         .reward = {PickUp{26}}},
        {.name = "pot", .at = "zoom30", .steps = {{Drop{.items = {1}, .flag = "hammer_hit1"}, 34}},
         .reward = {PickUp{28}}},
        {.name = "ground", .at = "zoom14", .labels = numbered("s", 14),
         .steps = {{Drop{.items = {6}, .flag = "spade_hit1"}, 126},
                   {Drop{.items = canes, .flag = "plantstick_hit1"}, 137},
                   {Drop{.items = canes, .flag = "plantstick_hit2"}, 149},
                   {Drop{.items = canes, .flag = "plantstick_hit3"}, 159},
                   {Drop{.items = {12}, .flag = "leafs_hit1"}, 180},
                   {Drop{.items = {7}, .flag = "stone_hit1"}, 224},
                   {Drop{.items = {30}, .flag = "nut_hit1"}, 298}},
         .reward = {PickUp{14}}},
        {.name = "path", .at = "zoom23", .labels = numbered("s", 6),
         .steps = {{Drop{.items = planks, .flag = "wood_hit1"}, 14},
                   {Drop{.items = planks, .flag = "wood_hit2"}, 30},
                   {Drop{.items = planks, .flag = "wood_hit3"}, 51}}},

        // Receptacles.
        {.name = "box", .at = "zoom5", .drawing = "flower_box",
         .steps = {{Sockets{.sockets = {{"i1", {2}, "flower_hit1"},
                                        {"i2", {3}, "flower_hit2"},
                                        {"i3", {4}, "flower_hit3"}},
                            .solved = "flowerhitsolved"}, 18}},
         .reward = {PickUp{5}}},
        {.name = "box", .at = "zoom22", .drawing = "feather_box",
         .steps = {{Sockets{.sockets = {{"i1", {18}, "feather_hit1"},
                                        {"i2", {20}, "feather_hit2"},
                                        {"i3", {21}, "feather_hit3"}},
                            .solved = "featherhitsolved"}, 15}},
         .reward = {PickUp{22}}},

        // Locks.
        {.name = "cutter_lock", .at = "zoom25",
         .steps = {{Dials{.answer = {6, 9, 3}, .needs = {"Clue1_Saw"}, .solved = "clickNum1_Corrected", .dial = "L"},
                    16}},
         .reward = {PickUp{23}}},
        {.name = "wheel_lock", .at = "zoom27",
         .steps = {{Dials{.answer = {2, 1, 3}, .needs = {"Clue2_Saw"}, .solved = "clickNum2_Corrected", .dial = "L"},
                    16}},
         .reward = {PickUp{29}, TakesOut{{28}}}},

        // The way out.
        {.name = "boat", .at = "zoom32", .steps = {{Drop{.items = {29}, .flag = "boatpart_hit1"}, 38}},
         .reward = {GoesTo{"main1"}}},
        {.name = "escape", .at = "main1", .steps = {{Cue{.needs = {"boatpart_hit1"}}, 150}}, .reward = {EndsRoom{}}},
    };
    // clang-format on
}

} // namespace

// The end runs over two clips. Fitting the wheel at `zoom32` sets `boatpart_hit1` and leads to
// `main1`, where `escape` waits for that same flag and then ends the room.
MovieClass room28() {
    // Both names under `unstored` are clue flags that a lock lists in its `needs`. `Clue1_Saw`
    // comes from a close-up, `Clue2_Saw` from the joined chart, which sets it at frame 14 and
    // again as its reward. Flags of items and drops are not listed here.
    return inventory_movie("room28", {.items = items(),
                                      .views = views(),
                                      .close_ups = close_ups(),
                                      .windows = windows(),
                                      .finish_frame = 66,
                                      .clips = clips(),
                                      .unstored = {"Clue1_Saw", "Clue2_Saw"}});
}

} // namespace quenvale
