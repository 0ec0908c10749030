// Room 30: a hunter's lodge and its yard at dusk.
//
// Three medallions open the hearth casket, three stones tip the scales, two horns wake the skull; its key leads by
// way of the last clue to the chain that the stone stag wants; he wakes, and the gate opens.
#include "runtime/inventory_room.h"

namespace quenvale {
namespace {

// The digits of the key flags don't follow the item numbers: the brass key, 15, has `key_taken3`
// and the silver key, 18, has `key_taken2`. The drops agree with the flags, as 5 sets `key_hit1`,
// 18 sets `key_hit2` and 15 sets `key_hit3`.
std::vector<Item> items() {
    // The medallions carry the caption "Symbol" but `ball_taken` flags, so a search for one word
    // misses the other.
    return {
        {.number = 1, .caption = "Rope", .taken = "rope_taken1", .picture = "rope"},
        {.number = 2, .caption = "Bow", .taken = "bow_taken1", .picture = "bow-stave"},
        {.number = 3, .caption = "Arrow", .taken = "arrow_taken1", .picture = "arrow"},
        {.number = 4, .caption = "Hammer", .taken = "hammer_taken1", .picture = "hammer"},
        {.number = 5, .caption = "Key", .taken = "key_taken1", .picture = "iron-key"},
        {.number = 6, .caption = "Shoe", .taken = "shoe_taken1", .picture = "boot"},
        {.number = 7, .caption = "Symbol", .taken = "ball_taken1", .picture = "first-medal"},
        {.number = 8, .caption = "Symbol", .taken = "ball_taken2", .picture = "second-medal"},
        {.number = 9, .caption = "Symbol", .taken = "ball_taken3", .picture = "third-medal"},
        {.number = 10, .caption = "Stone", .taken = "stone_taken1", .picture = "first-stone"},
        {.number = 11, .caption = "Stone", .taken = "stone_taken2", .picture = "second-stone"},
        {.number = 12, .caption = "Stone", .taken = "stone_taken3", .picture = "third-stone"},
        {.number = 13, .caption = "Horn", .taken = "horn_taken1", .picture = "left-horn"},
        {.number = 14, .caption = "Horn", .taken = "horn_taken2", .picture = "right-horn"},
        {.number = 15, .caption = "Key", .taken = "key_taken3", .picture = "brass-key"},
        {.number = 16, .caption = "Pot", .taken = "pot_taken1", .picture = "clay-pot"},
        {.number = 17, .caption = "Bow", .taken = "bow_taken2", .picture = "armed-bow"},
        {.number = 18, .caption = "Key", .taken = "key_taken2", .picture = "silver-key"},
        {.number = 19, .caption = "Chain", .taken = "chain_taken1", .picture = "moon-chain"},
    };
}

// Three labels counted on from 22 end at 24. `main1` is also where the statue leads and where
// `escape` waits.
Screens views() { return {.first_frame = 22, .records = Records::label, .screens = {{"main1"}, {"main2"}, {"main3"}}}; }

// Five clue flags come from this table, `Clue1_Saw` to `Clue5_Saw`. The sixth comes from `box3` in
// the clips, since its clue shows only after the box is opened. The medallion lock needs three at
// once, from `zoom11`, `zoom12` and `zoom13`, which belong to three different views.
Screens close_ups() {
    // The 23 entries counted on from 26 end at 48, below the finish at 57.
    return {.first_frame = 26,
            .records = Records::label_and_mark,
            .screens = {
                {.label = "zoom1", .back = "main1"},
                {.label = "zoom2", .back = "main2"},
                {.label = "zoom3", .back = "main3"},
                {.label = "zoom4", .back = "main2"},
                {.label = "zoom5", .back = "main2"},
                {.label = "zoom6", .back = "main2", .clue = "Clue1_Saw"},
                {.label = "zoom7", .back = "main1"},
                {.label = "zoom8", .back = "main3"},
                {.label = "zoom9", .back = "main3"},
                {.label = "zoom10", .back = "main1"},
                {.label = "zoom11", .back = "main1", .clue = "Clue2_Saw"},
                {.label = "zoom12", .back = "main2", .clue = "Clue3_Saw"},
                {.label = "zoom13", .back = "main3", .clue = "Clue4_Saw"},
                {.label = "zoom14", .back = "main3"},
                {.label = "zoom15", .back = "main2"},
                {.label = "zoom16", .back = "main1"},
                {.label = "zoom17", .back = "main1", .clue = "Clue5_Saw"},
                {.label = "zoom18", .back = "main2"},
                {.label = "zoom19", .back = "main3"},
                {.label = "zoom20", .back = "main2"},
                {.label = "zoom21", .back = "main2"},
                {.label = "zoom22", .back = "main1"},
                {.label = "zoom23", .back = "main1"},
            }};
}

// The flag in `spent_when` is that of the item won in the window. The boot, 6, yields the silver
// key, 18, so it is tied to `key_taken2`; the brass key's `key_taken3` would tie it to the skull
// instead.
std::vector<InspectWindow> windows() {
    // The bow's window takes two drops in a fixed order, first the rope, 1, and then the arrow, 3,
    // before it gives the armed bow, 17. The boot and the pot need just a tap.
    return {
        {.label = "iner1", .items = {2}, .spent_when = {"bow_taken2"}},
        {.label = "iner2", .items = {6}, .spent_when = {"key_taken2"}},
        {.label = "iner3", .items = {16}, .spent_when = {"chain_taken1"}},
    };
}

// Most clips hand over an item, but `pot1` leads on to a place: hit with the armed bow, it goes to
// `zoom5` at frame 36, one before its step's 37, and the hammer lies there. The hammer then frees
// the second stone, 11. `box3` gives a clue instead: it sets `Clue6_Saw` at frame 10 and again as
// its reward, and `pot_lock` needs that flag besides 2, 9, 4, 6 before it gives the pot that holds
// the chain.
RoomClips clips() {
    // Medallions come from the iron key, the silver key and the lock at `zoom14`, in no fixed
    // order. The three steps of `box2` therefore share the list, and the flags count drops: if 9
    // goes in first, it sets `ball_hit1`.
    const Items medals{7, 8, 9};
    // Each socket of the scales takes whichever stone is offered, so 12 may lie in `c1`. The flags
    // tell which sockets are filled, not by which stone.
    const Items stones{10, 11, 12};
    // The scales give both horns at once, 13 at `ob1` and 14 at `ob2`. The skull takes them in
    // either order, and its second step leads to the brass key, 15.
    const Items horns{13, 14};
    // clang-format off
    return {
        // What lies about.
        {.name = "rope_coil", .at = "zoom2", .reward = {PickUp{1}}},
        {.name = "hung_bow", .at = "zoom3", .reward = {PickUp{2}}},
        {.name = "spent_arrow", .at = "zoom1", .reward = {PickUp{3}}},
        {.name = "fallen_hammer", .at = "zoom5", .reward = {PickUp{4}}},
        {.name = "old_boot", .at = "zoom9", .reward = {PickUp{6}}},

        // In the inspect windows.
        {.name = "bow1", .at = "iner1",
         .steps = {{Drop{.items = {1}, .flag = "rope_hit1"}, 2},
                   {Drop{.items = {3}, .flag = "arrow_hit1"}, 11}},
         .reward = {PickUp{17}}},
        {.name = "boot_opener", .at = "iner2", .steps = {{Tap{.flag = "open1"}, 26}}, .reward = {PickUp{18}}},
        {.name = "pot_opener", .at = "iner3", .steps = {{Tap{.flag = "open2"}, 26}}, .reward = {PickUp{19}}},

        // Targets.
        {.name = "pot1", .at = "zoom4", .labels = {"", "", "s3"},
         .steps = {{Drop{.items = {17}, .flag = "bow_hit1"}, 37}},
         .on_frames = {{36, GoesTo{"zoom5"}}}},
        {.name = "parrel", .at = "zoom8", .labels = {"", "", "s3"},
         .steps = {{Drop{.items = {5}, .flag = "key_hit1"}, 20}},
         .reward = {PickUp{7}}},
        {.name = "box1", .at = "zoom10", .labels = {"", "", "s3"},
         .steps = {{Drop{.items = {18}, .flag = "key_hit2"}, 15}},
         .reward = {PickUp{8}}},
        {.name = "box2", .at = "zoom15", .labels = numbered("s", 7),
         .steps = {{Drop{.items = medals, .flag = "ball_hit1"}, 8},
                   {Drop{.items = medals, .flag = "ball_hit2"}, 16},
                   {Drop{.items = medals, .flag = "ball_hit3"}, 38}},
         .reward = {PickUp{10}}},
        {.name = "bigstone", .at = "zoom16", .labels = {"", "", "s3"},
         .steps = {{Drop{.items = {4}, .flag = "hammer_hit1"}, 37}},
         .reward = {PickUp{11}}},
        {.name = "weightmachine", .at = "zoom19",
         .steps = {{Sockets{.sockets = {{"c1", stones, "stone_hit1"},
                                        {"c2", stones, "stone_hit2"},
                                        {"c3", stones, "stone_hit3"}},
                            .solved = "stonesolved"}, 28}},
         .reward = {PickUp{13, "ob1"}, PickUp{14, "ob2"}}},
        {.name = "skull", .at = "zoom20", .labels = numbered("s", 4),
         .steps = {{Drop{.items = horns, .flag = "horn_hit1"}, 9},
                   {Drop{.items = horns, .flag = "horn_hit2"}, 27}},
         .reward = {PickUp{15}}},
        {.name = "box3", .at = "zoom21", .labels = {"", "", "s3"},
         .steps = {{Drop{.items = {15}, .flag = "key_hit3"}, 14}},
         .on_frames = {{10, Sets{"Clue6_Saw"}}}, // The watches begin to rise.
         .reward = {Sets{"Clue6_Saw"}}},

        // Locks.
        {.name = "key_lock", .at = "zoom7",
         .steps = {{Dials{.answer = {8, 4, 1, 6}, .needs = {"Clue1_Saw"}, .solved = "num1_Corrected"}, 16}},
         .reward = {PickUp{5}}},
        {.name = "medal_lock", .at = "zoom14",
         .steps = {{Dials{.answer = {6, 8, 4}, .needs = {"Clue2_Saw", "Clue3_Saw", "Clue4_Saw"},
                          .solved = "num2_Corrected"}, 16}},
         .reward = {PickUp{9}}},
        {.name = "stone_lock", .at = "zoom18",
         .steps = {{Dials{.answer = {3, 1, 4, 1, 2, 3}, .needs = {"Clue5_Saw"}, .solved = "num3_Corrected"}, 16}},
         .reward = {PickUp{12}}},
        {.name = "pot_lock", .at = "zoom22",
         .steps = {{Dials{.answer = {2, 9, 4, 6}, .needs = {"Clue6_Saw"}, .solved = "num4_Corrected"}, 16}},
         .reward = {PickUp{16}}},

        // The way out.
        {.name = "statue", .at = "zoom23", .labels = {"", "", "s3"},
         .steps = {{Drop{.items = {19}, .flag = "chain_hit1"}, 12}},
         .reward = {GoesTo{"main1"}}},
        {.name = "escape", .at = "main1", .steps = {{Cue{.needs = {"chain_hit1"}}, 230}}, .reward = {EndsRoom{}}},
    };
    // clang-format on
}

} // namespace

// As the chain goes on the statue, `chain_hit1` is set and the player is led to `main1`, where
// `escape` waits for that flag and then ends the room. Both clips have to spell it alike, or the
// ending would not start.
MovieClass room30() {
    // The pause named `finish` is set to zero here, and playing again starts from the label
    // `start`.
    return inventory_movie("room30", {.pace = {.finish = 0ms},
                                      .items = items(),
                                      .views = views(),
                                      .close_ups = close_ups(),
                                      .windows = windows(),
                                      .finish_frame = 57,
                                      .play_again = "start",
                                      .clips = clips()});
}

} // namespace quenvale
