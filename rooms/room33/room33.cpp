// Room 33: a woodcutter's clearing, cottage and mine on a misty morning. A game left here can be continued.
//
// Four torn pieces, from the kitchen cupboard, the toy chest, the burner's strongbox and the floor of the mine, open
// the ropeway's ticket box. The card in it is a sliding puzzle, and solving that is the ride across the gorge.
//
//                    loft 10    brook 7            ropeway 15
//                  kitchen 3       |      grotto 13 - shaft 11 - gallery 14
//   workshop 4 -   cottage 2 - garden 5                 |
//   hollow 12 - oak 8 - clearing 1 - kiln 9 ---- mine mouth 6
#include "rooms/room33/sliding_puzzle.h"
#include "runtime/game_mc.h"

namespace quenvale {
namespace {

// Two places need the same set: the window "iner2" shows these pieces and the wheel lock takes
// them out. The joined clue in clips() spells the set once more as taken flags, "i6_taken" to
// "i16_taken", so a renumbered piece has to be changed there as well.
const Items clue_pieces{6, 11, 12, 16};

// The number identifies an item, since captions repeat: 3 fits the door at "zoom4" and 4 the
// letterbox at "zoom6", though both read "Key". In this room the taken flag is built from the
// number, so 12 goes with "i12_taken". An item that changes has two entries: the bucket, 8, is
// dropped at "zoom11", and the full one, 9, is the reward.
std::vector<Item> items() {
    return {
        {.number = 1, .caption = "Axe", .taken = "i1_taken", .picture = "axe"},
        {.number = 2, .caption = "Mushroom", .taken = "i2_taken", .picture = "mushroom"},
        {.number = 3, .caption = "Key", .taken = "i3_taken", .picture = "iron-key"},
        {.number = 4, .caption = "Key", .taken = "i4_taken", .picture = "brass-key"},
        {.number = 5, .caption = "Letter", .taken = "i5_taken", .picture = "letter"},
        {.number = 6, .caption = "Clue Piece", .taken = "i6_taken", .picture = "first-piece"},
        {.number = 7, .caption = "Screw Driver", .taken = "i7_taken", .picture = "screwdriver"},
        {.number = 8, .caption = "Bucket", .taken = "i8_taken", .picture = "bucket"},
        {.number = 9, .caption = "Water Bucket", .taken = "i9_taken", .picture = "full-bucket"},
        {.number = 10, .caption = "Ball", .taken = "i10_taken", .picture = "ball"},
        {.number = 11, .caption = "Clue Piece", .taken = "i11_taken", .picture = "second-piece"},
        {.number = 12, .caption = "Clue Piece", .taken = "i12_taken", .picture = "third-piece"},
        {.number = 13, .caption = "Lighter", .taken = "i13_taken", .picture = "lighter"},
        {.number = 14, .caption = "Magnet", .taken = "i14_taken", .picture = "magnet"},
        {.number = 15, .caption = "Shovel", .taken = "i15_taken", .picture = "spade"},
        {.number = 16, .caption = "Clue Piece", .taken = "i16_taken", .picture = "fourth-piece"},
        {.number = 17, .caption = "CLue Card", .taken = "i17_taken", .picture = "card"},
    };
}

/// Standing where a game starts is no progress, so the first view writes no save mark.
Screens views() {
    // This setting covers the fourteen views after the first. The labels run from "main1" to
    // "main15", and close_ups() names them in its back links.
    Screens views{.first_frame = 22, .records = Records::label_and_mark};
    for (const std::string& label : numbered("main", 15)) {
        // With a label alone, a view has no back link and keeps the records setting of the list.
        views.screens.push_back({label});
    }
    // This has to follow the loop, as front() needs a list that is not empty. The entry it changes
    // is "main1".
    views.screens.front().records = Records::label;
    return views;
}

// The entries do not follow the label numbers: "zoom3" comes first, then "zoom2" and "zoom23".
// Only first_frame gives a frame and no entry has its own, so do not sort the list. Each back link
// goes straight to a view. The clue flags feed the locks in clips(): "Clue1_Saw" from "zoom8" is
// needed at "zoom9", "Clue5_Saw" from "zoom22" at "zoom17", and the lock at "zoom20" needs both
// "Clue3_Saw" and "Clue4_Saw".
Screens close_ups() {
    return {.first_frame = 39,
            .records = Records::label_and_mark,
            .screens = {
                {.label = "zoom3", .back = "main8"},
                {.label = "zoom2", .back = "main12"},
                {.label = "zoom23", .back = "main15"},
                {.label = "zoom4", .back = "main2"},
                {.label = "zoom37", .back = "main13"},
                {.label = "zoom5", .back = "main2"},
                {.label = "zoom13", .back = "main10"},
                {.label = "zoom8", .back = "main3", .clue = "Clue1_Saw"},
                {.label = "zoom12", .back = "main5"},
                {.label = "zoom9", .back = "main4"},
                {.label = "zoom21", .back = "main14"},
                {.label = "zoom6", .back = "main2"},
                {.label = "zoom31", .back = "main5"},
                {.label = "zoom15", .back = "main9", .clue = "Clue3_Saw"},
                {.label = "zoom14", .back = "main8", .clue = "Clue4_Saw"},
                {.label = "zoom11", .back = "main7"},
                {.label = "zoom18", .back = "main6"},
                {.label = "zoom19", .back = "main3"},
                {.label = "zoom22", .back = "main13", .clue = "Clue5_Saw"},
                {.label = "zoom36", .back = "main8"},
                {.label = "zoom20", .back = "main9"},
                {.label = "zoom10", .back = "main4"},
                {.label = "zoom16", .back = "main4"},
                {.label = "zoom26", .back = "main2"},
                {.label = "zoom32", .back = "main5"},
                {.label = "zoom17", .back = "main4"},
                {.label = "zoom24", .back = "main1", .clue = "Clue9_Saw"},
                {.label = "zoom29", .back = "main4"},
                {.label = "zoom33", .back = "main5"},
                {.label = "zoom7", .back = "main3"},
                {.label = "zoom1", .back = "main1"},
                {.label = "zoom28", .back = "main3"},
                {.label = "zoom27", .back = "main2"},
                {.label = "zoom34", .back = "main6"},
                {.label = "zoom30", .back = "main4"},
                {.label = "zoom38", .back = "main5"},
                {.label = "zoom25", .back = "main1"},
                {.label = "zoom35", .back = "main6"},
            }};
}

// None of these windows has a spent_when flag. Their items leave through the takes_out of a puzzle
// instead: the heart lock removes the letter, the star lock the ball, the wheel lock the four
// pieces and the sliding puzzle the card. The envelope, the joined clue and the slide are clips
// placed in "iner1", "iner2" and "iner4", so those labels recur in clips().
std::vector<InspectWindow> windows() {
    return {
        {.label = "iner1", .items = {5}, .frame = 78},
        {.label = "iner2", .items = clue_pieces},
        {.label = "iner3", .items = {10}, .clue = "Clue2_Saw"},
        {.label = "iner4", .items = {17}, .clue = "Clue7_Saw"},
    };
}

// Progress runs through flags as well as items. Tapping the envelope sets "puzzlesolved9", which
// the heart lock needs before it yields piece 6; the ball's window carries "Clue2_Saw" for the
// star lock and piece 11. Once all four pieces are taken, the cue in "iner2" sets "Clue6_Saw", the
// wheel lock can open, and its card holds the slide that ends the room. In the pit the magnet's
// step precedes the spade's, with last frames 19 and 76. Clips that share a name, "kanim" and
// "sanim", are told apart by their drawing.
RoomClips clips() {
    // clang-format off
    return {
        // What lies about.
        {.name = "stuck_axe", .at = "zoom1", .reward = {PickUp{.item = 1, .child = "", .silent = true}}},
        {.name = "left_lighter", .at = "zoom19", .reward = {PickUp{.item = 13, .child = "", .silent = true}}},

        // Targets.
        {.name = "aanim", .at = "zoom2",
         .steps = {{Drop{.items = {1}, .flag = "i1_hit"}, 22}}, .reward = {PickUp{2, "mc"}}},
        {.name = "manim", .at = "zoom3",
         .steps = {{Drop{.items = {2}, .flag = "i2_hit"}, 15}}, .reward = {PickUp{3, "mc"}}},
        {.name = "kanim", .at = "zoom4", .drawing = "door", .hit = "hit",
         .steps = {{Drop{.items = {3}, .flag = "i3_hit"}, 3}}},
        {.name = "kanim", .at = "zoom6", .drawing = "letterbox",
         .steps = {{Drop{.items = {4}, .flag = "i4_hit"}, 20}}, .reward = {PickUp{5, "mc"}}},
        {.name = "sanim", .at = "zoom10", .drawing = "bracket",
         .steps = {{Drop{.items = {7}, .flag = "i7_hit"}, 16}}, .reward = {PickUp{8, "mc"}}},
        {.name = "banim", .at = "zoom11",
         .steps = {{Drop{.items = {8}, .flag = "i8_hit"}, 29}}, .reward = {PickUp{9, "mc"}}},
        {.name = "wanim", .at = "zoom12",
         .steps = {{Drop{.items = {9}, .flag = "i9_hit"}, 14}}, .reward = {PickUp{10, "mc"}}},
        {.name = "lanim", .at = "zoom18",
         .steps = {{Drop{.items = {13}, .flag = "i13_hit"}, 21}}, .reward = {PickUp{14, "mc"}}},
        {.name = "sanim", .at = "zoom21", .drawing = "pit", .labels = {"", "", "a1", "b1"},
         .steps = {{Drop{.items = {14}, .flag = "i14_hit"}, 19},
                   {Drop{.items = {15}, .flag = "i15_hit"}, 76}},
         .reward = {PickUp{16, "mc"}}},

        // What a tap opens. The locker holds the way to "zoom17".
        {.name = "flowerpot", .at = "zoom5",
         .steps = {{Tap{.area = "", .flag = "puzzlesolved1"}, 2}}, .reward = {PickUp{4, "mc1"}}},
        {.name = "envelope", .at = "iner1", .steps = {{Tap{.area = "", .flag = "puzzlesolved9"}, 3}}},
        {.name = "locker", .at = "zoom16", .steps = {{Tap{.area = "", .flag = "puzzlesolved6"}, 26}}},

        // Locks.
        {.name = "heart_lock", .at = "zoom7",
         .steps = {{Dials{.answer = {2, 3, 3, 3, 3, 2, 2, 2, 3}, .needs = {"puzzlesolved9"},
                          .solved = "puzzlesolved2", .dial = "s", .takes_out = {5}}, 6}},
         .reward = {PickUp{6, "mc"}}},
        {.name = "saw_lock", .at = "zoom9",
         .steps = {{Dials{.answer = {2, 10, 1, 7}, .needs = {"Clue1_Saw"},
                          .solved = "puzzlesolved3", .dial = "s"}, 5}},
         .reward = {PickUp{7, "mc"}}},
        {.name = "star_lock", .at = "zoom13",
         .steps = {{Dials{.answer = {2, 3, 4, 5, 6}, .needs = {"Clue2_Saw"},
                          .solved = "puzzlesolved4", .dial = "s", .takes_out = {10}}, 6}},
         .reward = {PickUp{11, "mc"}}},
        {.name = "flame_lock", .at = "zoom20",
         .steps = {{Dials{.answer = {6, 2, 4, 3, 5}, .needs = {"Clue3_Saw", "Clue4_Saw"},
                          .solved = "puzzlesolved5", .dial = "s"}, 17}},
         .reward = {PickUp{12, "mc"}}},
        {.name = "pick_lock", .at = "zoom17",
         .steps = {{Dials{.answer = {1, 3, 1, 4, 3, 2}, .needs = {"Clue5_Saw"},
                          .solved = "puzzlesolved7", .dial = "s"}, 11}},
         .reward = {PickUp{15, "mc"}}},
        {.name = "wheel_lock", .at = "zoom23",
         .steps = {{Dials{.answer = {10, 8, 4, 4}, .needs = {"Clue6_Saw"},
                          .solved = "puzzlesolved8", .dial = "s", .takes_out = clue_pieces}, 8}},
         .reward = {PickUp{17, "mc"}}},

        // The way out.
        {.name = "joined_clue", .at = "iner2",
         .steps = {{Cue{.needs = {"i6_taken", "i11_taken", "i12_taken", "i16_taken"}}, 2}},
         .reward = {Sets{"Clue6_Saw"}}},
        {.name = "slide", .at = "iner4",
         .steps = {{sliding_puzzle("puzzlesolved10", {17}), 25}}, .reward = {EndsRoom{}}},
    };
    // clang-format on
}

/// The solving move takes the card away, and nothing else opens its window. A game left before the finish screen
/// therefore continues in that window, where the solved puzzle ends the room.
void finish_if_solved(GameMc& game) {
    // The flag is the one clips() passes to sliding_puzzle(), and "iner4" is where the slide with
    // the EndsRoom reward sits. A new name for either has to be repeated here. With the flag
    // unset, the label stays as it was.
    if (game.flags()["puzzlesolved10"]) {
        game.data().currentlabel = "iner4";
    }
}

/// Words with one frame for each language. After Continue `langvar` is 0, which leaves it on the first.
class LanguageClip : public Clip {
    void set_up() override {
        button_mode = true;
        // The clamp keeps the frame inside the clip: with three frames, a langvar of 2 gives 2 and
        // one of 5 gives 3. The language is read once, at set-up, so a later change of langvar
        // does not move the clip from here. The clip has to sit somewhere below a GameMc, whose
        // data holds the value, and must have at least one frame, or the bounds of the clamp would
        // cross.
        go_to(std::clamp(ancestor<GameMc>()->data().langvar, 1, total_frames()));
    }
};

// Switches on button mode and leaves the frame alone, where LanguageClip also picks one.
class HandCursorClip : public Clip {
    void set_up() override { button_mode = true; }
};

} // namespace

// The helpers return by value, so each call builds its own items, screens and clips. In the class
// table make_unique is named, not called: no clip is made here, and the table holds factories
// filed under symbol names. finish_if_solved() is passed as the inerwindowfun hook and works on
// the label of a game that is being continued.
MovieClass room33() {
    return inventory_movie("room33", {.start_flow = StartFlow::resume,
                                      .pace = {.lock = 300ms, .finish = 0ms},
                                      .items = items(),
                                      .views = views(),
                                      .close_ups = close_ups(),
                                      .windows = windows(),
                                      .finish_frame = 84,
                                      .clips = clips(),
                                      .inerwindowfun = finish_if_solved,
                                      .classes = {{"Symbol59copy2_349", std::make_unique<LanguageClip>},
                                                  {"Symbol37_49", std::make_unique<HandCursorClip>}}});
}

} // namespace quenvale
