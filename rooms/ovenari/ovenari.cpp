// Room Ovenari: a snowed-in village on a festive evening.
//
// The sleigh comes only to a dressed tree. The car holds the knife that cuts a fir; potted, it stands in the square
// and takes six stars, five bulbs, the fruits, the bell, the lit candle and the lights, in any order.
#include "runtime/inventory_room.h"

namespace quenvale {
namespace {

// The number ties an item to the rest of the room: a PickUp gives it, a Drop or a socket accepts
// it, and a window lists it. The taken name is the flag that tells that it was found, and
// windows() waits for some of those flags. Each of the 35 numbers has one PickUp in clips(), so a
// new item needs a clip that gives it as well as its entry here.
std::vector<Item> items() {
    // Captions cannot identify an item, since six are called Star and five Bulb. The taken name
    // need not follow the caption either: the bulbs use light_taken1 to light_taken5, while the
    // lights, item 18, use bulb_taken1. Item 33 is captioned hook, yet it is the rod made of
    // stick, rope and hook. Go by the number and copy the flag exactly. The fields stand in this
    // order because C++ wants designated initializers in the order of declaration.
    return {
        {.number = 1, .caption = "Spade", .taken = "spade_taken1", .picture = "spade"},
        {.number = 2, .caption = "box", .taken = "box_taken1", .picture = "star-tin"},
        {.number = 3, .caption = "pig", .taken = "pig_taken1", .picture = "piggy-bank"},
        {.number = 4, .caption = "Hammer", .taken = "hammer_taken1", .picture = "hammer"},
        {.number = 5, .caption = "Stick", .taken = "stick_taken1", .picture = "hazel-stick"},
        {.number = 6, .caption = "Hook", .taken = "hook_taken1", .picture = "iron-hook"},
        {.number = 7, .caption = "Rope", .taken = "rope_taken1", .picture = "rope"},
        {.number = 8, .caption = "Star", .taken = "star_taken1", .picture = "gold-star"},
        {.number = 9, .caption = "Bulb", .taken = "light_taken1", .picture = "red-bulb"},
        {.number = 10, .caption = "Bulb", .taken = "light_taken2", .picture = "blue-bulb"},
        {.number = 11, .caption = "Fruits", .taken = "fruit_taken1", .picture = "fruits"},
        {.number = 12, .caption = "Bulb", .taken = "light_taken3", .picture = "violet-bulb"},
        {.number = 13, .caption = "Star", .taken = "star_taken2", .picture = "silver-star"},
        {.number = 14, .caption = "Key", .taken = "key_taken1", .picture = "silver-key"},
        {.number = 15, .caption = "Star", .taken = "star_taken3", .picture = "straw-star"},
        {.number = 16, .caption = "Bulb", .taken = "light_taken4", .picture = "amber-bulb"},
        {.number = 17, .caption = "Bulb", .taken = "light_taken5", .picture = "pink-bulb"},
        {.number = 18, .caption = "Light", .taken = "bulb_taken1", .picture = "fairy-lights"},
        {.number = 19, .caption = "Knife", .taken = "knife_taken1", .picture = "knife"},
        {.number = 20, .caption = "Tree", .taken = "tree_taken1", .picture = "cut-fir"},
        {.number = 21, .caption = "Tree", .taken = "tree_taken2", .picture = "potted-fir"},
        {.number = 22, .caption = "Bell", .taken = "bell_taken1", .picture = "bell"},
        {.number = 23, .caption = "Mask", .taken = "mask_taken1", .picture = "fox-mask"},
        {.number = 24, .caption = "Mask", .taken = "mask_taken2", .picture = "sun-mask"},
        {.number = 25, .caption = "Mask", .taken = "mask_taken3", .picture = "owl-mask"},
        {.number = 26, .caption = "Candle", .taken = "candle_taken1", .picture = "red-candle"},
        {.number = 27, .caption = "Candle stand", .taken = "candlestand_taken1", .picture = "candle-stand"},
        {.number = 28, .caption = "Matchbox", .taken = "matchbox_taken1", .picture = "matchbox"},
        {.number = 29, .caption = "Key", .taken = "key_taken2", .picture = "brass-key"},
        {.number = 30, .caption = "Star", .taken = "star_taken4", .picture = "red-star"},
        {.number = 31, .caption = "Star", .taken = "star_taken5", .picture = "blue-star"},
        {.number = 32, .caption = "Star", .taken = "star_taken6", .picture = "ginger-star"},
        {.number = 33, .caption = "hook", .taken = "hook_taken2", .picture = "fishing-rod"},
        {.number = 34, .caption = "candle", .taken = "candle_taken2", .picture = "lit-candle"},
        {.number = 35, .caption = "Matchstick", .taken = "matchstick_taken1", .picture = "lit-match"},
    };
}

// These labels are what .back in close_ups() names, so a view renamed here has to be renamed there
// too.
Screens views() {
    // Counted at one frame to a screen, main1 to main6 take frames 22 to 27, below the first
    // close-up at 29. The order of the list matters for that reason: a label moved up or down
    // would stand for another view's frame.
    return {.first_frame = 22, .screens = {{"main1"}, {"main2"}, {"main3"}, {"main4"}, {"main5"}, {"main6"}}};
}

// A close-up names the screen it returns to. Only zoom14, the inside of the car, returns to
// another close-up: zoom13, where the silver key is used. Looking at zoom17 gives the clue
// Clue1_Saw, which the dials of light_lock at zoom18 need; no clip in this room sets that flag.
Screens close_ups() {
    // At one frame each, the 29 entries run from frame 29 for zoom1 to frame 57 for zoom29, so a
    // label's number plus 28 gives its frame. An entry inserted in the middle would shift all that
    // follow it.
    return {.first_frame = 29,
            .screens = {
                {.label = "zoom1", .back = "main3"},
                {.label = "zoom2", .back = "main2"},
                {.label = "zoom3", .back = "main4"},
                {.label = "zoom4", .back = "main5"},
                {.label = "zoom5", .back = "main2"},
                {.label = "zoom6", .back = "main6"},
                {.label = "zoom7", .back = "main3"},
                {.label = "zoom8", .back = "main1"},
                {.label = "zoom9", .back = "main2"},
                {.label = "zoom10", .back = "main4"},
                {.label = "zoom11", .back = "main4"},
                {.label = "zoom12", .back = "main4"},
                {.label = "zoom13", .back = "main3"},
                {.label = "zoom14", .back = "zoom13"},
                {.label = "zoom15", .back = "main1"},
                {.label = "zoom16", .back = "main3"},
                {.label = "zoom17", .back = "main2", .clue = "Clue1_Saw"},
                {.label = "zoom18", .back = "main5"},
                {.label = "zoom19", .back = "main4"},
                {.label = "zoom20", .back = "main1"},
                {.label = "zoom21", .back = "main2"},
                {.label = "zoom22", .back = "main5"},
                {.label = "zoom23", .back = "main1"},
                {.label = "zoom24", .back = "main2"},
                {.label = "zoom25", .back = "main5"},
                {.label = "zoom26", .back = "main4"},
                {.label = "zoom27", .back = "main4"},
                {.label = "zoom28", .back = "main4"},
                {.label = "zoom29", .back = "main6"},
            }};
}

// A window is the place where a carried item is opened or put together, by the clip in clips()
// whose .at has the window's label. The flags in .spent_when are not the item's own but the taken
// flags of what that clip gives.
std::vector<InspectWindow> windows() {
    // For example, iner1 shows the piggy bank, item 3; its clip takes the hammer and gives key 29,
    // whose flag is key_taken2, the one listed here. The tin, item 2, gives three stars and so
    // lists three flags. Only iner1 states a frame, because 59 does not follow directly on 57, the
    // last close-up.
    return {
        {.label = "iner1", .items = {3}, .spent_when = {"key_taken2"}, .frame = 59},
        {.label = "iner2", .items = {2}, .spent_when = {"star_taken4", "star_taken5", "star_taken6"}},
        {.label = "iner3", .items = {5}, .spent_when = {"hook_taken2"}},
        {.label = "iner4", .items = {27}, .spent_when = {"candle_taken2"}},
        {.label = "iner5", .items = {28}, .spent_when = {"matchstick_taken1"}},
    };
}

/// The potted tree comes first: everything else hangs on it.
Sockets tree_parts() {
    // The fir's own socket is written out by hand because it is the only one without needs; its
    // flag, treeparts_hit1, is what the others wait for. The names treepartshitsolved and
    // escapeclip are used again by the last clip in clips(), one in its Cue and one as its name,
    // so a change to either must be made in both places.
    Sockets tree{.sockets = {{"c1", {21}, "treeparts_hit1"}},
                 .solved = "treepartshitsolved",
                 .starts = "escapeclip",
                 .traced = true};
    // The position in this list, not the item number, decides which socket an ornament gets. The
    // numbers skip 14, which is a key, and the lights, item 18, come last on purpose of numbering:
    // they belong to socket c16. Sorting the list would give the lights c11 and move five other
    // ornaments on by one.
    for (const int ornament : {8, 9, 10, 11, 12, 13, 15, 16, 17, 22, 30, 31, 32, 34, 18}) {
        // The size is read before the new socket is added. With only the fir in place it is 1, so
        // the star, item 8, becomes number 2; the lights find 15 sockets and become number 16.
        const std::string number = std::to_string(tree.sockets.size() + 1);
        // The same number goes into the socket's label and its flag, so item 9 gets c3 and
        // treeparts_hit3. The last field holds back every ornament until the fir stands, but no
        // ornament waits for another.
        tree.sockets.push_back({"c" + number, {ornament}, "treeparts_hit" + number, {"treeparts_hit1"}});
    }
    return tree;
}

// A clip is tied to its screen by .at, and its steps are worked through in the order listed: the
// stick takes the rope before the hook, the stand its candle before the lit match. Names may
// repeat, as with box and tree, and .drawing then tells the clips apart. Flags must not repeat:
// item 14 in the car sets key_hit1, item 29 in the tin key_hit2. Sharing one flag would make one
// target look done because of the other.
RoomClips clips() {
    // Two labels, s1 and s2, serve one step.
    const Names one_step = numbered("s", 2);
    // Two steps need four labels, s1 to s4. A clip that gains a step needs two more, so its label
    // list has to grow with its steps.
    const Names two_steps = numbered("s", 4);
    // clang-format off
    return {
        // What lies about.
        {.name = "woodpile_spade", .at = "zoom5", .reward = {PickUp{1}}},
        {.name = "shelf_pig", .at = "zoom11", .reward = {PickUp{3}}},
        {.name = "toolbox_hammer", .at = "zoom7", .reward = {PickUp{4}}},
        {.name = "snowman_arm", .at = "zoom15", .reward = {PickUp{5}}},
        {.name = "lamp_hook", .at = "zoom1", .reward = {PickUp{6}}},
        {.name = "sledge_rope", .at = "zoom23", .reward = {PickUp{7}}},
        {.name = "wreath_bulb", .at = "zoom9", .reward = {PickUp{9}}},
        {.name = "feeder_bulb", .at = "zoom24", .reward = {PickUp{10}}},
        {.name = "table_fruits", .at = "zoom12", .reward = {PickUp{11}}},
        {.name = "cat_bulb", .at = "zoom28", .reward = {PickUp{12}}},
        {.name = "signpost_star", .at = "zoom16", .reward = {PickUp{13}}},
        {.name = "stocking_key", .at = "zoom10", .reward = {PickUp{14}}},
        {.name = "goat_star", .at = "zoom6", .reward = {PickUp{15}}},
        {.name = "stall_bulb", .at = "zoom22", .reward = {PickUp{16}}},
        {.name = "seat_bulb", .at = "zoom14", .reward = {PickUp{17}}},
        {.name = "seat_knife", .at = "zoom14", .reward = {PickUp{19}}},
        {.name = "stall_mask", .at = "zoom4", .reward = {PickUp{23}}},
        {.name = "barrel_mask", .at = "zoom25", .reward = {PickUp{24}}},
        {.name = "seat_mask", .at = "zoom14", .reward = {PickUp{25}}},
        {.name = "mantel_stand", .at = "zoom3", .reward = {PickUp{27}}},
        {.name = "hearth_matchbox", .at = "zoom19", .reward = {PickUp{28}}},

        // In the inspect windows.
        {.name = "pig", .at = "iner1", .labels = one_step,
         .steps = {{Drop{.items = {4}, .flag = "hammer_hit1"}, 35}},
         .reward = {PickUp{29}}},
        {.name = "box", .at = "iner2", .drawing = "tin", .labels = one_step,
         .steps = {{Drop{.items = {29}, .flag = "key_hit2"}, 29}},
         .reward = {PickUp{30, "ob1"}, PickUp{31, "ob2"}, PickUp{32, "ob3"}}},
        {.name = "stick", .at = "iner3", .labels = two_steps,
         .steps = {{Drop{.items = {7}, .flag = "rope_hit1"}, 21},
                   {Drop{.items = {6}, .flag = "hook_hit2"}, 44}},
         .reward = {PickUp{33}}},
        {.name = "candle", .at = "iner4", .labels = two_steps,
         .steps = {{Drop{.items = {26}, .flag = "candle_hit1"}, 3},
                   {Drop{.items = {35}, .flag = "matchstick_hit1"}, 39}},
         .reward = {PickUp{34}}},
        {.name = "match_opener", .at = "iner5", .steps = {{Tap{.area = "mv", .flag = "open2"}, 51}},
         .reward = {PickUp{35}}},

        // Targets.
        {.name = "ground", .at = "zoom2", .labels = one_step,
         .steps = {{Drop{.items = {1}, .flag = "spade_hit1"}, 18}},
         .reward = {PickUp{2}}},
        {.name = "water", .at = "zoom8", .labels = one_step,
         .steps = {{Drop{.items = {33}, .flag = "hook_hit1"}, 78}},
         .reward = {PickUp{8}}},
        {.name = "car", .at = "zoom13", .labels = one_step, .steps = {{Drop{.items = {14}, .flag = "key_hit1"}, 14}}},
        {.name = "tree", .at = "zoom20", .drawing = "sapling", .labels = one_step,
         .steps = {{Drop{.items = {19}, .flag = "knife_hit1"}, 32}},
         .reward = {PickUp{20}}},
        {.name = "pot", .at = "zoom21", .labels = one_step,
         .steps = {{Drop{.items = {20}, .flag = "tree_hit1"}, 14}},
         .reward = {PickUp{21}}},
        {.name = "box", .at = "zoom26", .drawing = "theatre", .labels = {"s1"},
         .steps = {{Sockets{.sockets = {{"c1", {23}, "mask_hit1"},
                                        {"c2", {24}, "mask_hit2"},
                                        {"c3", {25}, "mask_hit3"}},
                            .solved = "maskhitsolved"}, 14}},
         .reward = {PickUp{26}}},

        // The present and the lock.
        {.name = "bell_opener", .at = "zoom27", .steps = {{Tap{.area = "mv", .flag = "open1"}, 18}},
         .reward = {PickUp{22}}},
        {.name = "light_lock", .at = "zoom18",
         .steps = {{Dials{.answer = {9, 10, 1}, .needs = {"Clue1_Saw"}, .solved = "clickNum1_Corrected",
                          .dial = "L"}, 17}},
         .reward = {PickUp{18}}},

        // The way out.
        {.name = "tree", .at = "zoom29", .labels = {"s1"}, .steps = {{tree_parts(), 2}}},
        {.name = "escapeclip", .at = "zoom29", .steps = {{Cue{.needs = {"treepartshitsolved"}}, 65}},
         .reward = {EndsRoom{}}},
    };
    // clang-format on
}

} // namespace

MovieClass ovenari() {
    // The two Tap flags and the clue flag of zoom17 are listed as unstored; the flags of drops,
    // sockets and dials are not. The names must match those in clips() and close_ups() exactly, as
    // they are plain strings that the compiler cannot check.
    return inventory_movie("ovenari", {.items = items(),
                                       .views = views(),
                                       .close_ups = close_ups(),
                                       .windows = windows(),
                                       .finish_frame = 65,
                                       .clips = clips(),
                                       .unstored = {"Clue1_Saw", "open1", "open2"}});
}

} // namespace quenvale
