// Room 26: a doll painter's city flat by day.
//
// Three pattern books show how to paint three dolls, and the painted dolls raise the toy theatre's scroll. From there
// each of six locks leads to the clue of a later one; the last holds the card that opens the front door.
#include "runtime/inventory_room.h"

namespace quenvale {
namespace {

// The numbers of the first twelve items carry meaning: books 1 to 3, dolls 4 to 6, brushes 7 to 9
// and paints 10 to 12, each in the same order of colours or stands. doll_stand() works out its
// items from these ranges, so renumbering any of them would make a stand accept the wrong thing.
std::vector<Item> items() {
    // Some flags differ from the captions: the rice uses bag_taken1, the clock hands needle_taken1
    // and the note symblr_taken1. The dead remote, item 19, and the working one, item 26, share a
    // caption and are told apart by number and flag.
    return {
        {.number = 1, .caption = "Book", .taken = "book_taken1", .picture = "red-book"},
        {.number = 2, .caption = "Book", .taken = "book_taken2", .picture = "blue-book"},
        {.number = 3, .caption = "Book", .taken = "book_taken3", .picture = "gold-book"},
        {.number = 4, .caption = "Doll", .taken = "doll_taken1", .picture = "pear-doll"},
        {.number = 5, .caption = "Doll", .taken = "doll_taken2", .picture = "tall-doll"},
        {.number = 6, .caption = "Doll", .taken = "doll_taken3", .picture = "round-doll"},
        {.number = 7, .caption = "Brush", .taken = "brushl_taken1", .picture = "red-brush"},
        {.number = 8, .caption = "Brush", .taken = "brushl_taken2", .picture = "blue-brush"},
        {.number = 9, .caption = "Brush", .taken = "brushl_taken3", .picture = "gold-brush"},
        {.number = 10, .caption = "Paint", .taken = "paint_taken1", .picture = "red-paint"},
        {.number = 11, .caption = "Paint", .taken = "paint_taken2", .picture = "blue-paint"},
        {.number = 12, .caption = "Paint", .taken = "paint_taken3", .picture = "gold-paint"},
        {.number = 13, .caption = "Pencil", .taken = "pencil_taken1", .picture = "pencil"},
        {.number = 14, .caption = "Hammer", .taken = "hammer_taken1", .picture = "hammer"},
        {.number = 15, .caption = "Pot", .taken = "pot_taken1", .picture = "stew-pot"},
        {.number = 16, .caption = "Box", .taken = "box_taken1", .picture = "crate"},
        {.number = 17, .caption = "Rice", .taken = "bag_taken1", .picture = "rice-bag"},
        {.number = 18, .caption = "Clock", .taken = "clock_taken1", .picture = "alarm-clock"},
        {.number = 19, .caption = "Remote", .taken = "remote_taken1", .picture = "dead-remote"},
        {.number = 20, .caption = "Card", .taken = "card_taken1", .picture = "key-card"},
        {.number = 21, .caption = "Clock Part", .taken = "needle_taken1", .picture = "clock-hands"},
        {.number = 22, .caption = "Scissor", .taken = "scissor_taken1", .picture = "scissors"},
        {.number = 23, .caption = "Clue", .taken = "symblr_taken1", .picture = "fish-note"},
        {.number = 24, .caption = "Battery", .taken = "batry_taken1", .picture = "green-battery"},
        {.number = 25, .caption = "Battery", .taken = "batry_taken2", .picture = "orange-battery"},
        {.number = 26, .caption = "Remote", .taken = "finalremote_taken1", .picture = "live-remote"},
    };
}

// At one frame each, the views take 22 to 25. No close-up returns to main4; its one clip, the
// drying brush, lies in the view itself.
Screens views() { return {.first_frame = 22, .screens = {{"main1"}, {"main2"}, {"main3"}, {"main4"}}}; }

// Entries count up from the first frame unless one states its own, so the position in the list
// matters as much as the label.
Screens close_ups() {
    // From 27, zoom1 to zoom22 reach frame 48. There is no zoom23, and without a frame of its own
    // zoom24 would land on 49; the stated 50 keeps the place free, and zoom25 and zoom26 go on to
    // 51 and 52. An entry added before zoom24 would shift those ahead of it, but not zoom24.
    return {.first_frame = 27,
            .screens = {
                {.label = "zoom1", .back = "main1"},
                {.label = "zoom2", .back = "main2"},
                {.label = "zoom3", .back = "main2"},
                {.label = "zoom4", .back = "main1"},
                {.label = "zoom5", .back = "main2"},
                {.label = "zoom6", .back = "main3"},
                {.label = "zoom7", .back = "main1"},
                {.label = "zoom8", .back = "main2"},
                {.label = "zoom9", .back = "main3"},
                {.label = "zoom10", .back = "main1"},
                {.label = "zoom11", .back = "main2"},
                {.label = "zoom12", .back = "main3"},
                {.label = "zoom13", .back = "main2"},
                {.label = "zoom14", .back = "main3"},
                {.label = "zoom15", .back = "main2"},
                {.label = "zoom16", .back = "main3"},
                {.label = "zoom17", .back = "main1"},
                {.label = "zoom18", .back = "main1"},
                {.label = "zoom19", .back = "main2"},
                {.label = "zoom20", .back = "main3"},
                {.label = "zoom21", .back = "main2"},
                {.label = "zoom22", .back = "main3"},
                {.label = "zoom24", .back = "main3", .frame = 50},
                {.label = "zoom25", .back = "main2"},
                {.label = "zoom26", .back = "main3"},
            }};
}

// Windows come in three kinds here: some yield an item and are spent by its taken flag, two show a
// clue, and the books' window does neither by itself, but leaves it to its clips to set Book_saw.
std::vector<InspectWindow> windows() {
    // The three books share one window, so it serves whichever of them the player holds. The
    // pencil and the note give Clue3_Saw and Clue5_Saw just by being looked at. They have no
    // .spent_when, because the locks that need those clues take them out: arrow_lock item 13,
    // fish_lock item 23. The alarm clock holds two batteries and so lists both flags.
    return {
        {.label = "iner1", .items = {1, 2, 3}, .frame = 56},
        {.label = "iner2", .items = {13}, .clue = "Clue3_Saw"},
        {.label = "iner3", .items = {15}, .spent_when = {"needle_taken1"}},
        {.label = "iner4", .items = {16}, .spent_when = {"scissor_taken1"}},
        {.label = "iner5", .items = {17}, .spent_when = {"symblr_taken1"}},
        {.label = "iner6", .items = {23}, .clue = "Clue5_Saw"},
        {.label = "iner7", .items = {18}, .spent_when = {"batry_taken1", "batry_taken2"}},
        {.label = "iner8", .items = {19}, .spent_when = {"finalremote_taken1"}},
    };
}

// clang-format off

/// One of the three places in the toy theatre. It takes the doll, the paint and the brush of its number, in that order.
RoomClip doll_stand(int number) {
    // The number becomes text once and then ends the clip's name, its drawing and its three flags,
    // which keeps the stands from sharing a flag.
    const std::string n = std::to_string(number);
    // Stand 1 takes doll 3 + 1 = 4, paint 9 + 1 = 10 and brush 6 + 1 = 7; stand 3 takes 6, 12 and
    // 9. The paint's flag is pot_hit, not paint_hit. Only the doll needs Book_saw, as paint and
    // brush can only follow it. The last flag, brush_hit, is the one the box clip at zoom13
    // collects from all three stands before the scroll rises.
    return {.name = "i" + n, .at = "zoom13", .drawing = "box.i" + n, .labels = numbered("s", 6),
            .steps = {{Drop{.items = {3 + number}, .flag = "doll_hit" + n, .needs = {"Book_saw"}}, 11},
                      {Drop{.items = {9 + number}, .flag = "pot_hit" + n}, 15},
                      {Drop{.items = {6 + number}, .flag = "brush_hit" + n}, 61}}};
}

// One book within the shared window. The tap sets the flag passed in, and the clip named books
// waits for cup_presd8, cup_presd9 and cup_presd10 together before it sets Book_saw. A flag passed
// here must therefore also stand in that list and in unstored().
RoomClip pattern_book(const std::string& name, const std::string& flag) {
    // The drawing is found under its parent, as books.N1 for the first book, in the same way as
    // box.i1 for a doll stand.
    return {.name = name, .at = "iner1", .drawing = "books." + name, .labels = {"", "a1"},
            .steps = {{Tap{.flag = flag}, 21}}};
}

/// The dials of the lock that waits for the clue of this number.
Dials dials(int number, std::vector<int> answer, Items takes_out = {}) {
    // One number names both the clue that is needed and the flag of the solved lock, so dials(3,
    // ...) needs Clue3_Saw and sets clickNum3_Corrected. Two locks with the same number would
    // share both.
    const std::string n = std::to_string(number);
    // The answer holds one value per dial, in order: the time lock has two, the post lock six.
    // Answer and list of items come in by value and are moved on, so the caller's copies are not
    // touched. The list is empty unless given, and then the lock takes nothing from the player.
    return {.answer = std::move(answer), .needs = {"Clue" + n + "_Saw"}, .solved = "clickNum" + n + "_Corrected",
            .dial = "L", .takes_out = std::move(takes_out)};
}

// The chain runs from the theatre's clue to button_lock, whose clue opens face_lock; that gives
// the pencil, which holds the clue for arrow_lock and its hammer. The fourth clue comes from the
// clock hands in the pot and asks nothing of the first three locks, but the crate it leads to
// still waits for the hammer. Scissors, rice and note follow, then the alarm clock's batteries,
// the remote, the sixth clue and the card.
RoomClips clips() {
    // Either battery fits either place, so both steps accept both. The flags tell how many are in,
    // not which: if item 25 goes in first, it sets i24_Hit, and item 24 then sets i25_Hit.
    const Items batteries{24, 25};
    // Two clips are named CHit, the cuckoo clock and the card reader, and only .drawing separates
    // them. A clue set on a frame is repeated in the same clip's reward, so a renamed clue has to
    // be changed in both places, in dials() and in unstored(). The card sets i20_Hit, and the
    // escape clip at main3 waits for it after the reader's reward has led there.
    return {
        // What lies about.
        {.name = "table_book", .at = "zoom7", .reward = {PickUp{1}}},
        {.name = "shelf_book", .at = "zoom8", .reward = {PickUp{2}}},
        {.name = "parlour_book", .at = "zoom9", .reward = {PickUp{3}}},
        {.name = "shelf_doll", .at = "zoom2", .reward = {PickUp{4}}},
        {.name = "riding_doll", .at = "zoom21", .reward = {PickUp{5}}},
        {.name = "sofa_doll", .at = "zoom6", .reward = {PickUp{6}}},
        {.name = "jar_brush", .at = "zoom3", .reward = {PickUp{7}}},
        {.name = "cat_brush", .at = "zoom14", .reward = {PickUp{8}}},
        {.name = "drying_brush", .at = "main4", .reward = {PickUp{9}}},
        {.name = "sill_paint", .at = "zoom10", .reward = {PickUp{10}}},
        {.name = "easel_paint", .at = "zoom5", .reward = {PickUp{11}}},
        {.name = "ledge_paint", .at = "zoom12", .reward = {PickUp{12}}},
        {.name = "stove_pot", .at = "zoom1", .reward = {PickUp{15}}},
        {.name = "pantry_rice", .at = "zoom4", .reward = {PickUp{17}}},

        // In the inspect windows.
        {.name = "books", .at = "iner1",
         .steps = {{AllOf{numbered("book_taken", 3)}, 2},
                   {AllOf{{"cup_presd8", "cup_presd9", "cup_presd10"}}, 3}},
         .reward = {Sets{"Book_saw"}}},
        pattern_book("N1", "cup_presd8"),
        pattern_book("N2", "cup_presd9"),
        pattern_book("N3", "cup_presd10"),
        {.name = "pot_opener", .at = "iner3", .labels = {"", "a1"},
         .steps = {{Tap{.flag = "cup_presd2"}, 35}},
         .reward = {PickUp{21}}},
        {.name = "Hhit", .at = "iner4", .hit = "f",
         .steps = {{Drop{.items = {14}, .flag = "i14_Hit"}, 50}},
         .reward = {PickUp{22}}},
        {.name = "Shit", .at = "iner5", .hit = "f",
         .steps = {{Drop{.items = {22}, .flag = "i22_Hit"}, 73}},
         .reward = {PickUp{23}}},
        {.name = "upper_battery", .at = "iner7", .reward = {PickUp{24}}},
        {.name = "lower_battery", .at = "iner7", .reward = {PickUp{25}}},
        {.name = "Bhit", .at = "iner8", .hit = "f", .labels = {"", "", "", "a1", "b", "b1", "c", "c1"},
         .steps = {{Tap{.flag = "cup_presd5"}, 5},
                   {Tap{.area = "mc1", .flag = "cup_presd6"}, 19},
                   {Drop{.items = batteries, .flag = "i24_Hit"}, 26},
                   {Drop{.items = batteries, .flag = "i25_Hit"}, 68}},
         .reward = {PickUp{26}}},

        // Openers and targets.
        {.name = "cushion", .at = "zoom16", .labels = {"", "a1"},
         .steps = {{Tap{.flag = "cup_presd"}, 15}},
         .reward = {PickUp{19}}},
        {.name = "nest", .at = "zoom25", .labels = {"", "a1", "b", "b1"},
         .steps = {{Tap{.flag = "cup_presd3"}, 5},
                   {Tap{.area = "mc1", .flag = "cup_presd4"}, 19}}},
        {.name = "box", .at = "zoom13",
         .steps = {{AllOf{numbered("brush_hit", 3)}, 39}},
         .on_frames = {{8, Sets{"Clue1_Saw"}}}, // The card begins to rise off the buttons.
         .reward = {Sets{"Clue1_Saw"}, TakesOut{{1, 2, 3}}}},
        doll_stand(1),
        doll_stand(2),
        doll_stand(3),
        {.name = "CHit", .at = "zoom18", .drawing = "cuckoo", .hit = "f", .labels = {"", "", "a", "a1"},
         .steps = {{Drop{.items = {21}, .flag = "i21_Hit"}, 2},
                   {Tap{.flag = "clock_presd"}, 15}},
         .on_frames = {{14, Sets{"Clue4_Saw"}}}, // The hands come to rest.
         .reward = {Sets{"Clue4_Saw"}}},
        {.name = "THit", .at = "zoom24", .hit = "f",
         .steps = {{Drop{.items = {26}, .flag = "i26_Hit"}, 33}},
         .on_frames = {{14, Sets{"Clue6_Saw"}}}, // The set begins to unfold.
         .reward = {Sets{"Clue6_Saw"}}},

        // Locks.
        {.name = "button_lock", .at = "zoom11", .steps = {{dials(1, {3, 4, 2}), 14}},
         .on_frames = {{2, Sets{"Clue2_Saw"}}}, // It slides off what it hides.
         .reward = {Sets{"Clue2_Saw"}}},
        {.name = "face_lock", .at = "zoom15", .steps = {{dials(2, {2, 1, 1, 1}), 25}}, .reward = {PickUp{13}}},
        {.name = "arrow_lock", .at = "zoom19", .steps = {{dials(3, {2, 1, 3, 4}, {13}), 14}}, .reward = {PickUp{14}}},
        {.name = "time_lock", .at = "zoom17", .steps = {{dials(4, {6, 3}), 14}}, .reward = {PickUp{16}}},
        {.name = "fish_lock", .at = "zoom20", .steps = {{dials(5, {4, 6, 2, 6}, {23}), 14}}, .reward = {PickUp{18}}},
        {.name = "post_lock", .at = "zoom22", .steps = {{dials(6, {1, 5, 8, 9, 3, 1}), 14}}, .reward = {PickUp{20}}},

        // The way out.
        {.name = "CHit", .at = "zoom26", .drawing = "reader", .hit = "f",
         .steps = {{Drop{.items = {20}, .flag = "i20_Hit"}, 75}},
         .reward = {GoesTo{"main3"}}},
        {.name = "escape", .at = "main3", .steps = {{Cue{.needs = {"i20_Hit"}}, 106}}, .reward = {EndsRoom{}}},
    };
}

// clang-format on

Names unstored() {
    // These are the flags of looking and opening: Book_saw, the six clues and the flag of each Tap
    // in clips(). Flags of items taken, drops made and locks solved are left out. The numbers of
    // cup_presd have a gap at 7, which no clip uses. A new Tap or clue in this room belongs in
    // this list as well, under exactly the name its clip uses.
    return {"Book_saw",   "Clue1_Saw",  "Clue2_Saw",  "Clue3_Saw",   "Clue4_Saw",  "Clue5_Saw",
            "Clue6_Saw",  "cup_presd",  "cup_presd2", "cup_presd3",  "cup_presd4", "cup_presd5",
            "cup_presd6", "cup_presd8", "cup_presd9", "cup_presd10", "clock_presd"};
}

} // namespace

MovieClass room26() {
    // Only the tables of this room are passed on; the finish frame, 64, lies beyond the close-ups
    // and beyond iner1 at 56.
    return inventory_movie("room26", {.items = items(),
                                      .views = views(),
                                      .close_ups = close_ups(),
                                      .windows = windows(),
                                      .finish_frame = 64,
                                      .clips = clips(),
                                      .unstored = unstored()});
}

} // namespace quenvale
