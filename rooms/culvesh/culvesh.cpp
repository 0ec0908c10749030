// Room Culvesh: a snake charmer's jungle village after rain.
//
// Two symbols give the drill that makes a pipe; three balls and the Steel lock give a snake hook. The cobra, charmed
// and caged, scares the birds off an egg; the lotus within it buys the key of the village gate from the shrine.
#include "runtime/inventory_room.h"

namespace quenvale {
namespace {

// The flags often follow other words than the captions: the Axe is hammer_taken1, the Tool
// player_taken1, the Cage house_taken1, and the "Wood" of number 20 is magudi_taken1. The flags
// that clips() sets follow the same words, such as hammer_hit1 for the axe. Going by number is the
// sure way, since "Wood", "Hook" and "Cage" each stand for two items.
std::vector<Item> items() {
    // Some items are later states of others: 5 becomes 20 and then 21, 15 becomes 24, and 8
    // becomes 23. Each state has a number, a flag and a picture of its own, and each of the 24 is
    // picked up in exactly one clip.
    return {
        {.number = 1, .caption = "Symbol", .taken = "symbol_taken1", .picture = "sun-symbol"},
        {.number = 2, .caption = "Axe", .taken = "hammer_taken1", .picture = "axe"},
        {.number = 3, .caption = "Symbol", .taken = "symbol_taken2", .picture = "moon-symbol"},
        {.number = 4, .caption = "Tool", .taken = "player_taken1", .picture = "drill"},
        {.number = 5, .caption = "Stick", .taken = "stick_taken1", .picture = "cane"},
        {.number = 6, .caption = "Magudi part", .taken = "coconut_taken1", .picture = "gourd"},
        {.number = 7, .caption = "Magudi part", .taken = "magudipart_taken1", .picture = "mouthpiece"},
        {.number = 8, .caption = "Steel", .taken = "steel_taken1", .picture = "rod"},
        {.number = 9, .caption = "Wood", .taken = "wood_taken1", .picture = "hollow-log"},
        {.number = 10, .caption = "ball", .taken = "ball_taken1", .picture = "red-ball"},
        {.number = 11, .caption = "ball", .taken = "ball_taken2", .picture = "blue-ball"},
        {.number = 12, .caption = "Hook", .taken = "hook_taken1", .picture = "hook-head"},
        {.number = 13, .caption = "Rope", .taken = "rope_taken1", .picture = "rope"},
        {.number = 14, .caption = "Knife", .taken = "knife_taken1", .picture = "knife"},
        {.number = 15, .caption = "Cage", .taken = "house_taken1", .picture = "empty-cage"},
        {.number = 16, .caption = "Snake", .taken = "snake_taken1", .picture = "cobra"},
        {.number = 17, .caption = "Egg", .taken = "egg_taken1", .picture = "jewelled-egg"},
        {.number = 18, .caption = "Flower", .taken = "flower_taken1", .picture = "lotus"},
        {.number = 19, .caption = "key", .taken = "key_taken1", .picture = "brass-key"},
        {.number = 20, .caption = "Wood", .taken = "magudi_taken1", .picture = "drilled-cane"},
        {.number = 21, .caption = "Magudi", .taken = "magudi_taken2", .picture = "gourd-pipe"},
        {.number = 22, .caption = "Ball", .taken = "ball_taken3", .picture = "gold-ball"},
        {.number = 23, .caption = "Hook", .taken = "hook_taken2", .picture = "snake-hook"},
        {.number = 24, .caption = "Cage", .taken = "house_taken2", .picture = "cobra-cage"},
    };
}

// Both lists of screens leave Records at its default in this room.
Screens views() { return {.first_frame = 22, .screens = {{"main1"}, {"main2"}, {"main3"}, {"main4"}}}; }

// Four close-ups, zoom8 to zoom11, carry a clue flag and are the only ones with no clip of their
// own. Together they are the four flags that steel_lock needs. Their back fields are main2, main3,
// main1 and main4, so there is one clue in each view. The clues 5 and 6 are missing here because
// the two panels set them in clips().
Screens close_ups() {
    // Clips may share a close-up: zoom5 holds both the driftwood and the boat_ball.
    return {.first_frame = 27,
            .screens = {
                {.label = "zoom1", .back = "main1"},
                {.label = "zoom2", .back = "main4"},
                {.label = "zoom3", .back = "main2"},
                {.label = "zoom4", .back = "main2"},
                {.label = "zoom5", .back = "main3"},
                {.label = "zoom6", .back = "main1"},
                {.label = "zoom7", .back = "main2"},
                {.label = "zoom8", .back = "main2", .clue = "Clue1_Saw"},
                {.label = "zoom9", .back = "main3", .clue = "Clue2_Saw"},
                {.label = "zoom10", .back = "main1", .clue = "Clue3_Saw"},
                {.label = "zoom11", .back = "main4", .clue = "Clue4_Saw"},
                {.label = "zoom12", .back = "main4"},
                {.label = "zoom13", .back = "main2"},
                {.label = "zoom14", .back = "main1"},
                {.label = "zoom15", .back = "main4"},
                {.label = "zoom16", .back = "main1"},
                {.label = "zoom17", .back = "main2"},
                {.label = "zoom18", .back = "main2"},
                {.label = "zoom19", .back = "main3"},
                {.label = "zoom20", .back = "main4"},
                {.label = "zoom21", .back = "main3"},
                {.label = "zoom22", .back = "main2"},
                {.label = "zoom23", .back = "main1"},
                {.label = "zoom24", .back = "main1"},
            }};
}

// Each flag under spent_when belongs to the item that the window's own clip gives. The windows can
// follow on one another: iner1 turns the stick 5 into item 20 and is spent with magudi_taken1, and
// item 20 is what iner2 opens, until magudi_taken2 marks the finished pipe 21.
std::vector<InspectWindow> windows() {
    // The label is the link to the clip, whose place is the same text; the caption of the item
    // plays no part in it.
    return {
        {.label = "iner1", .items = {5}, .spent_when = {"magudi_taken1"}},
        {.label = "iner2", .items = {20}, .spent_when = {"magudi_taken2"}},
        {.label = "iner3", .items = {9}, .spent_when = {"ball_taken3"}},
        {.label = "iner4", .items = {8}, .spent_when = {"hook_taken2"}},
        {.label = "iner5", .items = {15}, .spent_when = {"house_taken2"}},
        // The Egg is the only way to the Flower, so it stays until that is taken.
        {.label = "iner6", .items = {17}, .spent_when = {"flower_taken1"}},
    };
}

// Steps that follow one another fix an order, while sockets do not. In iner2 the gourd 6 has to go
// in before the mouthpiece 7, and in iner4 the rope 13 before the hook 12. The symbol box takes 1
// and 3 as they come, because each socket has its own item and flag. The numbers in flags say
// nothing about the order of play: hook_hit2 is set in iner4, which gives the item 23 that sets
// hook_hit1 on the snake.
RoomClips clips() {
    // Two labels go with each step, so a clip with one Drop or one set of sockets takes two. Clips
    // that wait for a Tap, Dials or a Cue name no labels.
    const Names one_step = numbered("s", 2);
    // For the three clips with two steps, the snake and those in iner2 and iner4: 2 steps by 2
    // labels is 4. A step added to a clip changes which of the two lists it needs.
    const Names two_steps = numbered("s", 4);
    // clang-format off
    return {
        // What lies about.
        {.name = "niche_symbol", .at = "zoom2", .reward = {PickUp{1}}},
        {.name = "stuck_axe", .at = "zoom1", .reward = {PickUp{2}}},
        {.name = "cut_cane", .at = "zoom7", .reward = {PickUp{5}}},
        {.name = "dry_gourd", .at = "zoom18", .reward = {PickUp{6}}},
        {.name = "lost_mouthpiece", .at = "zoom15", .reward = {PickUp{7}}},
        {.name = "driftwood", .at = "zoom5", .reward = {PickUp{9}}},
        {.name = "frog_ball", .at = "zoom6", .reward = {PickUp{10}}},
        {.name = "boat_ball", .at = "zoom5", .reward = {PickUp{11}}},
        {.name = "hung_rope", .at = "zoom17", .reward = {PickUp{13}}},
        {.name = "fruit_knife", .at = "zoom12", .reward = {PickUp{14}}},

        // Targets.
        {.name = "tree", .at = "zoom3", .labels = one_step,
         .steps = {{Drop{.items = {2}, .flag = "hammer_hit1"}, 44}},
         .reward = {PickUp{3}}},
        {.name = "box", .at = "zoom4", .drawing = "symbol_box", .labels = one_step,
         .steps = {{Sockets{.sockets = {{"c1", {1}, "symbol_hit1"}, {"c2", {3}, "symbol_hit2"}},
                            .solved = "symbolhitsolved"}, 17}},
         .reward = {PickUp{4}}},
        {.name = "box", .at = "zoom16", .drawing = "ball_box", .labels = one_step,
         .steps = {{Sockets{.sockets = {{"c1", {10}, "ball_hit1"}, {"c2", {11}, "ball_hit2"}, {"c3", {22}, "ball_hit3"}},
                            .solved = "ballhitsolved"}, 16}},
         .reward = {PickUp{12}}},
        {.name = "parrothome", .at = "zoom19", .labels = one_step,
         .steps = {{Drop{.items = {14}, .flag = "knife_hit1"}, 36}},
         .reward = {PickUp{15}}},
        {.name = "snake", .at = "zoom20", .labels = two_steps,
         .steps = {{Drop{.items = {21}, .flag = "magudi_hit1"}, 47},
                   {Drop{.items = {23}, .flag = "hook_hit1"}, 89}},
         .reward = {PickUp{.item = 16, .twin = "ob1"}}},
        {.name = "birds", .at = "zoom21", .labels = one_step,
         .steps = {{Drop{.items = {24}, .flag = "house_hit1"}, 36}},
         .reward = {PickUp{17}}},
        {.name = "box", .at = "zoom23", .drawing = "flower_box", .labels = one_step,
         .steps = {{Drop{.items = {18}, .flag = "flower_hit1"}, 32}},
         .reward = {PickUp{19}}},

        // In the inspect windows.
        {.name = "magudi", .at = "iner1", .drawing = "drilling", .labels = one_step,
         .steps = {{Drop{.items = {4}, .flag = "player_hit1"}, 54}},
         .reward = {PickUp{20}}},
        {.name = "magudi", .at = "iner2", .drawing = "fitting", .labels = two_steps,
         .steps = {{Drop{.items = {6}, .flag = "coconut_hit1"}, 10},
                   {Drop{.items = {7}, .flag = "magudipart_hit1"}, 39}},
         .reward = {PickUp{21}}},
        {.name = "ball_opener", .at = "iner3", .steps = {{Tap{.area = "mv", .flag = "open1"}, 28}},
         .reward = {PickUp{22}}},
        {.name = "hook", .at = "iner4", .labels = two_steps,
         .steps = {{Drop{.items = {13}, .flag = "rope_hit1"}, 12},
                   {Drop{.items = {12}, .flag = "hook_hit2"}, 24}},
         .reward = {PickUp{23}}},
        {.name = "house", .at = "iner5", .labels = one_step,
         .steps = {{Drop{.items = {16}, .flag = "snake_hit1"}, 30}},
         .reward = {PickUp{24}}},

        // Locks, and the panels that hide the Flower lock's clues. A clue counts as soon as its shutter begins to
        // uncover it.
        {.name = "steel_lock", .at = "zoom13",
         .steps = {{Dials{.answer = {4, 3, 1, 2}, .needs = {"Clue1_Saw", "Clue2_Saw", "Clue3_Saw", "Clue4_Saw"},
                          .solved = "clickNum1_Corrected", .dial = "L"}, 17}},
         .reward = {PickUp{8}}},
        {.name = "flower_lock", .at = "iner6",
         .steps = {{Dials{.answer = {3, 4}, .needs = {"Clue5_Saw", "Clue6_Saw"},
                          .solved = "clickNum2_Corrected", .dial = "L"}, 17}},
         .reward = {PickUp{18}}},
        {.name = "sun_panel", .at = "zoom14", .steps = {{Tap{.area = "mv", .flag = "open2"}, 19}},
         .on_frames = {{5, Sets{"Clue5_Saw"}}}, .reward = {Sets{"Clue5_Saw"}}},
        {.name = "moon_panel", .at = "zoom22", .steps = {{Tap{.area = "mv", .flag = "open3"}, 19}},
         .on_frames = {{5, Sets{"Clue6_Saw"}}}, .reward = {Sets{"Clue6_Saw"}}},

        // The way out.
        {.name = "door", .at = "zoom24", .labels = one_step,
         .steps = {{Drop{.items = {19}, .flag = "key_hit1"}, 20}},
         .reward = {GoesTo{"main1"}}},
        {.name = "escape", .at = "main1", .steps = {{Cue{.needs = {"key_hit1"}}, 50}}, .reward = {EndsRoom{}}},
    };
    // clang-format on
}

} // namespace

// The last part of the room is a single chain: the cobra 16 goes into the cage 15 and makes 24,
// which gets the egg 17 from the birds. The lock on the egg gives the flower 18, the flower box
// the key 19, and the key on the door sets key_hit1. That flag alone starts the escape clip, which
// is at main1, where the door's reward leads.
MovieClass culvesh() {
    // The nine unstored names are the six clue flags and the flags of the three Tap steps. Flags
    // such as key_hit1 and open1 also occur in Brisolet, where they belong to other clips, so
    // entries cannot be carried over by name.
    return inventory_movie("culvesh", {.items = items(),
                                       .views = views(),
                                       .close_ups = close_ups(),
                                       .windows = windows(),
                                       .finish_frame = 60,
                                       .clips = clips(),
                                       .unstored = {"Clue1_Saw", "Clue2_Saw", "Clue3_Saw", "Clue4_Saw", "Clue5_Saw",
                                                    "Clue6_Saw", "open1", "open2", "open3"}});
}

} // namespace quenvale
