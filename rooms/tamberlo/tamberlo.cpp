// Room Tamberlo and its second edition, room 32: a watermill and its loft in late summer.
//
// Water cools the forge and frees a hook; a rope ladder leads to the loft, where the hook fishes up a cheese for the
// mouse. Her chisel uncovers the first of three clues, and the last lock holds the doll that hides the winch's handle.
#include "runtime/game_mc.h"
#include "runtime/inventory_room.h"

namespace quenvale {
namespace {

// The number of the crowbar's entry in items(). The creel's reward, two drops, the give-back and
// take_out_spent_items() all go by it, so it has to change together with that entry.
constexpr int crowbar = 1;

// The crowbar has two uses, at "zoom6" and at the crate in "zoom25", and each sets its own flag.
// Listing both means that the tool is spent after the second use, in whichever order they come.
// clips() and take_out_spent_items() both call this function, which keeps one rule for the two.
GivesBack crowbar_back() { return {crowbar, {"i1_hit1", "i1_hit2"}}; }

// Items made from others have entries of their own: the jar, 3, becomes the full jar, 4, at the
// faucet, and the hook, 5, joined with a rope becomes 20. Two ropes and three rungs share
// captions, and clips() groups them by number. Copy the taken flags exactly, for they follow no
// single pattern: the rungs have "wood_taken1", "wood_taken12" and "wood_taken13", and the rod has
// "hook_taken2".
std::vector<Item> items() {
    return {
        {.number = 1, .caption = "Crowbar", .taken = "crowbar_taken1", .picture = "crowbar"},
        {.number = 2, .caption = "Volve", .taken = "wheel_taken1", .picture = "valve"},
        {.number = 3, .caption = "Jar", .taken = "watercan_taken1", .picture = "jar"},
        {.number = 4, .caption = "Jar With Water", .taken = "water_taken1", .picture = "full-jar"},
        {.number = 5, .caption = "Hook", .taken = "hook_taken1", .picture = "hook"},
        {.number = 6, .caption = "Rod", .taken = "hook_taken2", .picture = "rod"},
        {.number = 7, .caption = "Rope", .taken = "rope_taken1", .picture = "rope"},
        {.number = 8, .caption = "Wooden Piece", .taken = "wood_taken1", .picture = "first-rung"},
        {.number = 9, .caption = "Wooden Piece", .taken = "wood_taken12", .picture = "second-rung"},
        {.number = 10, .caption = "Wooden Piece", .taken = "wood_taken13", .picture = "third-rung"},
        {.number = 11, .caption = "Rope", .taken = "rope_taken2", .picture = "second-rope"},
        {.number = 12, .caption = "Bag", .taken = "bag_taken1", .picture = "bag"},
        {.number = 13, .caption = "Scissor", .taken = "scissor_taken1", .picture = "scissors"},
        {.number = 14, .caption = "Chiesel", .taken = "chisel_taken1", .picture = "chisel"},
        {.number = 15, .caption = "Clue Paper", .taken = "paper_taken1", .picture = "note"},
        {.number = 16, .caption = "Fan", .taken = "fan_taken1", .picture = "fan"},
        {.number = 17, .caption = "Broom Stick", .taken = "broom_taken1", .picture = "broom"},
        {.number = 18, .caption = "Doll", .taken = "doll_taken1", .picture = "doll"},
        {.number = 19, .caption = "Knife", .taken = "knife_taken1", .picture = "knife"},
        {.number = 20, .caption = "Rope With Hook", .taken = "ropewhook_taken1", .picture = "grapple"},
        {.number = 21, .caption = "Cheese", .taken = "chees_taken1", .picture = "cheese"},
        {.number = 22, .caption = "Handle", .taken = "handle_taken1", .picture = "crank"},
    };
}

// The views have no back link and record their label without a mark, unlike the close-ups. 22 + 4
// views = 26, the first frame of close_ups(), so keep the two lists in step.
Screens views() {
    return {.first_frame = 22, .records = Records::label, .screens = {{"main1"}, {"main2"}, {"main3"}, {"main4"}}};
}

// Four close-ups, "zoom17", "zoom19", "zoom21" and "zoom22", lead back to "zoom1", which leads to
// "zoom16" and then to "main2"; leaving the mousehole at "zoom19" therefore takes three steps.
// "zoom28" replaces the setting of the list and records nothing.
Screens close_ups() {
    return {.first_frame = 26,
            .records = Records::label_and_mark,
            .screens = {
                {.label = "zoom1", .back = "zoom16"}, {.label = "zoom2", .back = "main3"},
                {.label = "zoom3", .back = "main1"},  {.label = "zoom4", .back = "main3"},
                {.label = "zoom5", .back = "main1"},  {.label = "zoom6", .back = "main4"},
                {.label = "zoom7", .back = "main4"},  {.label = "zoom8", .back = "main2"},
                {.label = "zoom9", .back = "main1"},  {.label = "zoom10", .back = "main3"},
                {.label = "zoom11", .back = "main3"}, {.label = "zoom12", .back = "main1"},
                {.label = "zoom13", .back = "main3"}, {.label = "zoom14", .back = "main4"},
                {.label = "zoom15", .back = "main4"}, {.label = "zoom16", .back = "main2"},
                {.label = "zoom17", .back = "zoom1"}, {.label = "zoom18", .back = "main2"},
                {.label = "zoom19", .back = "zoom1"}, {.label = "zoom20", .back = "main4"},
                {.label = "zoom21", .back = "zoom1"}, {.label = "zoom22", .back = "zoom1"},
                {.label = "zoom23", .back = "main4"}, {.label = "zoom24", .back = "main2"},
                {.label = "zoom25", .back = "main1"}, {.label = "zoom26", .back = "main2"},
                {.label = "zoom27", .back = "main3"}, {.label = "zoom28", .back = "main3", .records = Records::nothing},
            }};
}

// The windows are of two kinds. The hook, the bag and the doll are spent once something is made
// from them, so their flag is that of the new item: "ropewhook_taken1" for 20, "chees_taken1" for
// 21 and "handle_taken1" for 22. The note and the fan have no such flag; the fan lock and the
// broom lock remove them through takes_out. take_out_spent_items() walks this list too, so a new
// window reaches it without further change.
std::vector<InspectWindow> windows() {
    return {
        {.label = "iner1", .items = {5}, .spent_when = {"ropewhook_taken1"}},
        {.label = "iner2", .items = {12}, .spent_when = {"chees_taken1"}},
        {.label = "iner3", .items = {15}, .clue = "Clue1_Saw"},
        {.label = "iner4", .items = {16}},
        {.label = "iner5", .items = {18}, .spent_when = {"handle_taken1"}},
    };
}

/// The last frames of the two closing animations, in which alone the editions differ.
struct Ending {
    // Ends the step in which the handle, 22, is dropped at "zoom26"; the reward then leads to
    // "zoom27".
    int winch = 0;
    // Ends the cue at "zoom27", which needs "i22_hit" from the winch and whose reward closes the
    // room.
    int escape = 0;
};

// Three flags are set twice, on a frame and again as the reward: "volve_Saw" at frame 42 of 43,
// "Clue2_Saw" and "Clue3_Saw". A renamed flag has to change in both places and in the step that
// needs it. The locks form a chain: the fan from the first holds the clue to the second, whose
// broom clears the cobwebs from the clue to the third. Names used twice, such as "Chit", are told
// apart by drawing, while "Whit" and "whit" or "Bhit" and "bhit" differ only in case.
RoomClips clips(Ending ending) {
    // Either rope fits either place, so a flag's number does not tell which rope was used:
    // dropping 11 at "zoom16" sets "i7_hit", and rope 7 then goes on the hook and sets "i11_hit".
    const Items ropes{7, 11};
    // Any rung suits each of the three rung steps at "zoom16". Dropped in the order 10, 8, 9 they
    // still set "i8_hit", "i9_hit" and "i10_hit" in turn, because the flag belongs to the step.
    const Items rungs{8, 9, 10};
    // Two labels to a step, the first pair empty, for clips of two steps. The ladder at "zoom16"
    // has five steps and so lists ten labels itself.
    const Names steps{"", "", "a", "a1"};
    // clang-format off
    return {
        // What lies about.
        {.name = "spare_valve", .at = "zoom14", .reward = {PickUp{2}}},
        {.name = "left_jar", .at = "zoom11", .reward = {PickUp{3}}},
        {.name = "leaning_rod", .at = "zoom5", .reward = {PickUp{6}}},
        {.name = "mooring", .at = "zoom2", .reward = {PickUp{7}}},
        {.name = "yard_wood", .at = "zoom3", .reward = {PickUp{8}}},
        {.name = "driftwood", .at = "zoom4", .reward = {PickUp{9}}},
        {.name = "cellar_wood", .at = "zoom7", .reward = {PickUp{10}}},
        {.name = "buoy_line", .at = "zoom13", .reward = {PickUp{11}}},
        {.name = "sack_shears", .at = "zoom18", .reward = {PickUp{13}}},

        // Opened by a tap.
        {.name = "creel", .at = "zoom10", .steps = {{Tap{.flag = "open1"}, 25}}, .reward = {PickUp{crowbar}}},
        {.name = "folded_fan", .at = "iner4", .steps = {{Tap{.flag = "open4"}, 30}},
         .on_frames = {{13, Sets{"Clue2_Saw"}}}, // The swallows show on the opening leaf.
         .reward = {Sets{"Clue2_Saw"}}},

        // Targets of several steps.
        {.name = "Whit", .at = "zoom6", .labels = steps,
         .steps = {{Drop{.items = {crowbar}, .flag = "i1_hit1", .keeps_item = true}, 29},
                   {Drop{.items = {2}, .flag = "i2_hit"}, 43}},
         .on_frames = {{28, crowbar_back()}, {42, Sets{"volve_Saw"}}},
         .reward = {Sets{"volve_Saw"}}},
        {.name = "Chit", .at = "zoom8", .drawing = "faucet", .hit = "f", .labels = {"", "", "s3", "s4"},
         .steps = {{Drop{.items = {3}, .flag = "i3_hit"}, 13}, {Tap{.flag = "open5", .needs = {"volve_Saw"}}, 124}},
         .reward = {PickUp{4}}},
        {.name = "Shit", .at = "zoom9", .drawing = "forge", .hit = "f", .labels = steps,
         .steps = {{Drop{.items = {4}, .flag = "i4_hit"}, 38}, {Drop{.items = {6}, .flag = "i6_hit"}, 68}},
         .reward = {PickUp{5}}},
        {.name = "hhit", .at = "zoom16", .hit = "f", .labels = {"", "", "a", "a1", "b", "b1", "c", "c1", "d", "d1"},
         .steps = {{Drop{.items = ropes, .flag = "i7_hit"}, 16},
                   {Drop{.items = rungs, .flag = "i8_hit"}, 30},
                   {Drop{.items = rungs, .flag = "i9_hit"}, 41},
                   {Drop{.items = rungs, .flag = "i10_hit"}, 87},
                   {Tap{.flag = "open2"}, 101}}},
        {.name = "bhit", .at = "zoom17", .hit = "f", .labels = steps,
         .steps = {{Tap{.flag = "open3"}, 17}, {Drop{.items = {20}, .flag = "i20_hit"}, 44}},
         .reward = {PickUp{12}}},

        // Targets of one step.
        {.name = "Chit", .at = "zoom19", .drawing = "mousehole", .hit = "f",
         .steps = {{Drop{.items = {21}, .flag = "i21_hit"}, 37}}, .reward = {PickUp{14}}},
        {.name = "whit", .at = "zoom20", .hit = "f",
         .steps = {{Drop{.items = {14}, .flag = "i14_hit"}, 75}}, .reward = {PickUp{15}}},
        {.name = "Bhit", .at = "zoom23", .drawing = "cobwebs", .hit = "f",
         .steps = {{Drop{.items = {17}, .flag = "i17_hit"}, 43}},
         .on_frames = {{14, Sets{"Clue3_Saw"}}}, // The webs begin to give way.
         .reward = {Sets{"Clue3_Saw"}}},
        {.name = "Shit", .at = "zoom25", .drawing = "crate", .hit = "f",
         .steps = {{Drop{.items = {crowbar}, .flag = "i1_hit2", .keeps_item = true}, 75}},
         .on_frames = {{74, crowbar_back()}},
         .reward = {PickUp{19}}},

        // In the inspect windows.
        {.name = "Rhit", .at = "iner1", .hit = "f",
         .steps = {{Drop{.items = ropes, .flag = "i11_hit"}, 11}}, .reward = {PickUp{20}}},
        {.name = "Bhit", .at = "iner2", .drawing = "tied_bag", .hit = "f",
         .steps = {{Drop{.items = {13}, .flag = "i13_hit"}, 46}}, .reward = {PickUp{21}}},
        {.name = "Khit", .at = "iner5", .hit = "f",
         .steps = {{Drop{.items = {19}, .flag = "i19_hit"}, 65}}, .reward = {PickUp{22}}},

        // Locks.
        {.name = "fan_lock", .at = "zoom12",
         .steps = {{Dials{.answer = {2, 4, 3, 2}, .needs = {"Clue1_Saw"}, .solved = "num1_Corrected", .dial = "N",
                          .takes_out = {15}}, 16}},
         .reward = {PickUp{16}}},
        {.name = "broom_lock", .at = "zoom24",
         .steps = {{Dials{.answer = {2, 6, 8, 4}, .needs = {"Clue2_Saw"}, .solved = "num2_Corrected", .dial = "N",
                          .takes_out = {16}}, 13}},
         .reward = {PickUp{17}}},
        {.name = "doll_lock", .at = "zoom21",
         .steps = {{Dials{.answer = {7, 9}, .needs = {"Clue3_Saw"}, .solved = "num3_Corrected", .dial = "N"}, 24}},
         .reward = {PickUp{18}}},

        // The way out.
        {.name = "Hhit", .at = "zoom26", .hit = "f",
         .steps = {{Drop{.items = {22}, .flag = "i22_hit"}, ending.winch}}, .reward = {GoesTo{"zoom27"}}},
        {.name = "escape", .at = "zoom27", .steps = {{Cue{.needs = {"i22_hit"}}, ending.escape}},
         .reward = {EndsRoom{}}},
    };
    // clang-format on
}

// Works from the flags alone, so it can tell what is used up without knowing how the game got
// there. The crowbar belongs to no inspect window and needs a test of its own; the windowed items
// follow in the loop.
void take_out_spent_items(GameMc& game) {
    // Both uses have to be done: after the drop at "zoom6" alone, "i1_hit2" is still missing and
    // the crowbar stays.
    if (game.flags().all(crowbar_back().spent_when)) {
        game.visiblefalse(crowbar);
    }
    // "iner3" and "iner4", which have no spent_when flag, pass through here as well.
    for (const InspectWindow& window : windows()) {
        game.apply_close_rule(window);
    }
}

// Both editions are built from this one definition, so a change to an item, a screen or a clip
// reaches both. The ending goes to clips() and nowhere else.
InventoryRoom watermill(Ending ending) {
    return {.pace = {.finish = 500ms},
            .items = items(),
            .views = views(),
            .close_ups = close_ups(),
            .windows = windows(),
            .finish_frame = 59,
            .play_again = "start",
            .clips = clips(ending),
            .inerwindowfun = take_out_spent_items};
}

} // namespace

// The winch runs to frame 273 here and the escape to 101, against 245 and 130 in room32(); the
// movie's name is the only other difference.
MovieClass tamberlo() { return inventory_movie("tamberlo", watermill({.winch = 273, .escape = 101})); }

MovieClass room32() { return inventory_movie("room32", watermill({.winch = 245, .escape = 130})); }

} // namespace quenvale
