// Room Brisolet: a witch's garden and cottage under an autumn moon.
//
// Three seeds earn the apple that the raven takes for the cottage key. The photo in the cottage opens the lock on the
// doll, who hides the key of the tower. Two eyes loosen the skull's jaw; its key frees the bag of flying dust, the dust
// wakes the broom, and the boy rides it over the thorns. The knife cuts both apple and doll, in either order.
#include "runtime/inventory_room.h"

namespace quenvale {
namespace {

// The numbers are the items' identity for the rest of this room: windows() and the Drop, Sockets,
// PickUp, GivesBack and TakesOut entries of clips() refer to them, so a changed number has to be
// followed through all of these. Captions do not tell items apart: 5, 19 and 20 are all "Seed",
// and 7, 21 and 23 are all "Key". The taken flags and the pictures are unique.
std::vector<Item> items() {
    // Each of the 24 is the PickUp of exactly one clip. Six of them, 3, 8, 10, 14, 16 and 18, are
    // used by opening them in an inspect window; the other 18 are dropped on something.
    return {
        {.number = 1, .caption = "Diamond", .taken = "diamond_taken1", .picture = "diamond"},
        {.number = 2, .caption = "Knife", .taken = "knife_taken1", .picture = "knife"},
        {.number = 3, .caption = "Apple", .taken = "apple_taken1", .picture = "red-apple"},
        {.number = 4, .caption = "Stone", .taken = "stone_taken1", .picture = "flat-stone"},
        {.number = 5, .caption = "Seed", .taken = "seed_taken1", .picture = "striped-seed"},
        {.number = 6, .caption = "Apple", .taken = "apple_taken2", .picture = "golden-apple"},
        {.number = 7, .caption = "Key", .taken = "key_taken1", .picture = "brass-key"},
        {.number = 8, .caption = "Photo", .taken = "photo_taken1", .picture = "sooty-photo"},
        {.number = 9, .caption = "Hammer", .taken = "hammer_taken1", .picture = "hammer"},
        {.number = 10, .caption = "Doll", .taken = "doll_taken1", .picture = "rag-doll"},
        {.number = 11, .caption = "Magic light", .taken = "light_taken1", .picture = "magic-light"},
        {.number = 12, .caption = "Flower", .taken = "flower_taken1", .picture = "moonflower"},
        {.number = 13, .caption = "Bug", .taken = "bug_taken1", .picture = "beetle"},
        {.number = 14, .caption = "Pot", .taken = "pot_taken1", .picture = "brew-pot"},
        {.number = 15, .caption = "Eye", .taken = "eye_taken1", .picture = "left-eye"},
        {.number = 16, .caption = "Skull", .taken = "skull_taken1", .picture = "old-skull"},
        {.number = 17, .caption = "Bag", .taken = "bag_taken1", .picture = "dust-bag"},
        {.number = 18, .caption = "Broom stick", .taken = "broom_taken1", .picture = "plain-broom"},
        {.number = 19, .caption = "Seed", .taken = "seed_taken2", .picture = "brown-seed"},
        {.number = 20, .caption = "Seed", .taken = "seed_taken3", .picture = "sprouted-seed"},
        {.number = 21, .caption = "Key", .taken = "key_taken2", .picture = "tower-key"},
        {.number = 22, .caption = "Eye", .taken = "eye_taken2", .picture = "right-eye"},
        {.number = 23, .caption = "Key", .taken = "key_taken3", .picture = "bone-key"},
        {.number = 24, .caption = "Broom stick", .taken = "broom_taken2", .picture = "flying-broom"},
    };
}

// The labels are what the back fields of close_ups() and GoesTo in clips() name. Records is given
// here and differs from that of the close-ups, which adds a mark to the label.
Screens views() {
    return {.first_frame = 22, .records = Records::label, .screens = {{"main1"}, {"main2"}, {"main3"}, {"main4"}}};
}

// The back field ties a close-up to its view: main1 has eleven, main2 three, main3 three and main4
// four. The numbers do not run by view; zoom13 and zoom16, for instance, belong to main1 although
// their neighbours do not. Each of the 21 labels is the place of exactly one clip, so renaming one
// here means renaming it there.
Screens close_ups() {
    return {.first_frame = 27,
            .records = Records::label_and_mark,
            .screens = {
                {.label = "zoom1", .back = "main1"},  {.label = "zoom2", .back = "main1"},
                {.label = "zoom3", .back = "main1"},  {.label = "zoom4", .back = "main1"},
                {.label = "zoom5", .back = "main1"},  {.label = "zoom6", .back = "main1"},
                {.label = "zoom7", .back = "main1"},  {.label = "zoom8", .back = "main1"},
                {.label = "zoom9", .back = "main1"},  {.label = "zoom10", .back = "main2"},
                {.label = "zoom11", .back = "main2"}, {.label = "zoom12", .back = "main3"},
                {.label = "zoom13", .back = "main1"}, {.label = "zoom14", .back = "main4"},
                {.label = "zoom15", .back = "main3"}, {.label = "zoom16", .back = "main1"},
                {.label = "zoom17", .back = "main4"}, {.label = "zoom18", .back = "main2"},
                {.label = "zoom19", .back = "main4"}, {.label = "zoom20", .back = "main4"},
                {.label = "zoom21", .back = "main3"},
            }};
}

// A window and its clip are joined by the label, and spent_when names the taken flags of what that
// clip gives. The apple in iner1 gives items 19 and 20, whose flags are seed_taken2 and
// seed_taken3, so both stand here. The photo's clip gives a clue and no item; item 8 is taken out
// by the reward of cat_lock.
std::vector<InspectWindow> windows() {
    return {
        {.label = "iner1", .items = {3}, .spent_when = {"seed_taken2", "seed_taken3"}},
        {.label = "iner2", .items = {8}}, // The photo stays until the lock is open.
        {.label = "iner3", .items = {10}, .spent_when = {"key_taken2"}},
        {.label = "iner4", .items = {14}, .spent_when = {"eye_taken2"}},
        {.label = "iner5", .items = {16}, .spent_when = {"key_taken3"}},
        {.label = "iner6", .items = {18}, .spent_when = {"broom_taken2"}},
    };
}

// The clips are linked by items and flags alone, so a chain can be followed through the numbers.
// The light 11 makes the plant give the flower 12, the flower gives the bug 13, and the bug with
// the diamond 1 opens the owl box for the eye 15. With the eye 22 from the pot, the skull gives
// the key 23, then come the bag 17 and the broom 24. Dropping that on the boy sets broom_hit1, the
// one flag that the escape clip needs.
RoomClips clips() {
    // Both steps of the skull take this pair, so the eyes fit in either order. If 22 is dropped
    // first, it sets eye_hit1 and 15 then sets eye_hit2: the flags count the eyes and do not say
    // which one is in.
    const Items eyes{15, 22};
    // Also on the frame that opens the input gate: the window can be closed before the last frame shows. For the same
    // reason a clue counts from the frame on which its answer begins to show.
    const GivesBack knife_back{2, {"knife_hit1", "knife_hit2"}};
    // clang-format off
    return {
        // What lies about.
        {.name = "sunk_diamond", .at = "zoom2", .reward = {PickUp{1}}},
        {.name = "carving_knife", .at = "zoom3", .reward = {PickUp{2}}},
        {.name = "last_apple", .at = "zoom4", .reward = {PickUp{3}}},
        {.name = "top_stone", .at = "zoom5", .reward = {PickUp{4}}},
        {.name = "mantel_photo", .at = "zoom10", .reward = {PickUp{8}}},
        {.name = "nut_hammer", .at = "zoom11", .reward = {PickUp{9}}},
        {.name = "bench_pot", .at = "zoom21", .reward = {PickUp{14}}},
        {.name = "desk_skull", .at = "zoom17", .reward = {PickUp{16}}},
        {.name = "hung_broom", .at = "zoom19", .reward = {PickUp{18}}},

        // In the inspect windows.
        {.name = "apple", .at = "iner1",
         .steps = {{Drop{.items = {2}, .flag = "knife_hit1", .keeps_item = true}, 26}},
         .on_frames = {{25, knife_back}},
         .reward = {PickUp{19}, PickUp{20, "ob1"}, knife_back}},
        {.name = "photo", .at = "iner2",
         .steps = {{Drop{.items = {9}, .flag = "hammer_hit1"}, 31}},
         .on_frames = {{15, Sets{"Clue1_Saw"}}}, // The soot is off the pumpkins.
         .reward = {Sets{"Clue1_Saw"}}},
        {.name = "doll", .at = "iner3",
         .steps = {{Drop{.items = {2}, .flag = "knife_hit2", .keeps_item = true}, 36}},
         .on_frames = {{35, knife_back}},
         .reward = {PickUp{21}, knife_back}},
        {.name = "pot_opener", .at = "iner4",
         .steps = {{Tap{.area = "mv", .flag = "open2"}, 35}},
         .reward = {PickUp{22}}},
        {.name = "skull", .at = "iner5", .labels = numbered("s", 4),
         .steps = {{Drop{.items = eyes, .flag = "eye_hit1"}, 10},
                   {Drop{.items = eyes, .flag = "eye_hit2"}, 34}},
         .reward = {PickUp{23}}},
        {.name = "broom", .at = "iner6",
         .steps = {{Drop{.items = {17}, .flag = "bag_hit1"}, 49}},
         .reward = {PickUp{24}}},

        // The garden.
        {.name = "ant", .at = "zoom6", .steps = {{Drop{.items = {4}, .flag = "stone_hit1"}, 89}}, .reward = {PickUp{5}}},
        {.name = "door", .at = "zoom7", .drawing = "tree_door",
         .steps = {{Sockets{.sockets = {{"s1", {5}, "seed_hit1"}, {"s2", {19}, "seed_hit2"}, {"s3", {20}, "seed_hit3"}},
                            .solved = "seedhitsolved"}, 16}},
         .reward = {PickUp{6}}},
        {.name = "bird", .at = "zoom8", .steps = {{Drop{.items = {6}, .flag = "apple_hit1"}, 25}}, .reward = {PickUp{7}}},
        {.name = "door", .at = "zoom9", .drawing = "cottage_door",
         .steps = {{Drop{.items = {7}, .flag = "key_hit1"}, 29}}},
        {.name = "door", .at = "zoom13", .drawing = "tower_door",
         .steps = {{Drop{.items = {21}, .flag = "key_hit2"}, 25}}},
        {.name = "flower", .at = "zoom16",
         .steps = {{Drop{.items = {12}, .flag = "flower_hit1"}, 40}},
         .reward = {PickUp{13}}},

        // The kitchen.
        {.name = "box", .at = "zoom18", .drawing = "owl_box",
         .steps = {{Sockets{.sockets = {{"s1", {1}, "diamond_hit1"}, {"s2", {13}, "diamond_hit2"}},
                            .solved = "diamondhitsolved"}, 16}},
         .reward = {PickUp{15}}},

        // The glasshouse.
        {.name = "cat_lock", .at = "zoom12",
         .steps = {{Dials{.answer = {10, 7, 4, 8}, .needs = {"Clue1_Saw"}, .solved = "clickNum1_Corrected",
                          .dial = "L"}, 15}},
         .reward = {TakesOut{{8}}, PickUp{10}}},
        {.name = "plant", .at = "zoom15",
         .steps = {{Drop{.items = {11}, .flag = "light_hit1"}, 90}},
         .reward = {PickUp{12}}},

        // The tower.
        {.name = "light_opener", .at = "zoom14",
         .steps = {{Tap{.area = "mv", .flag = "open1"}, 20}},
         .reward = {PickUp{11}}},
        {.name = "box", .at = "zoom20", .drawing = "bat_box",
         .steps = {{Drop{.items = {23}, .flag = "key_hit3"}, 26}},
         .reward = {PickUp{17}}},

        // The way out.
        {.name = "boy", .at = "zoom1",
         .steps = {{Drop{.items = {24}, .flag = "broom_hit1"}, 9}},
         .reward = {GoesTo{"main1"}}},
        {.name = "escape", .at = "main1", .steps = {{Cue{.needs = {"broom_hit1"}}, 101}}, .reward = {EndsRoom{}}},
    };
    // clang-format on
}

} // namespace

// The names under unstored are the clue flag and the flags of the two Tap steps; those of drops,
// solved locks and taken items are not among them. The name is a plain string, as are all flags
// and labels, so a misspelt one still compiles.
MovieClass brisolet() {
    // Designated initializers have to keep the order in which the members are declared, here and
    // in the tables above; swapping two of them does not compile.
    return inventory_movie("brisolet", {.items = items(),
                                        .views = views(),
                                        .close_ups = close_ups(),
                                        .windows = windows(),
                                        .finish_frame = 57,
                                        .clips = clips(),
                                        .unstored = {"Clue1_Saw", "open1", "open2"}});
}

} // namespace quenvale
