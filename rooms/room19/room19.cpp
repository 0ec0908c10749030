// Room 19 and its second edition: an enchanted marsh with old statues.
//
// Two wings and a screwdriver win the key of the hermit's cupboard. Sun, moon and star open the willow, whose bird
// lays the egg from which the frog hatches. Magic water, brewed three times over, makes the frog show how the levers
// stand; they give up the key to the chain that wakes the stone heron, who raises the way across the mere.
//
// The editions differ only in item 13, which lines the bird's nest.
#include "runtime/inventory_room.h"

namespace quenvale {
namespace {

/// Item 13 of an edition.
struct Lining {
    // Caption and picture reach the player through items(), which copies both into item 13.
    std::string caption;
    // This names the picture of the carried item, while face chooses the frame in a scene. The two
    // are set separately, so they must be changed together, or the item would look different once
    // it is laid in the nest.
    std::string picture;
    int face = 1; ///< The frame on which a drawing of the class "Lining" shows it.
};

/// Item 13 in a scene: the editions share their drawings, and each shows its own face.
class LiningClip : public Clip {
public:
    // The frame is fixed when the clip is made. The constructor is explicit so that a bare number
    // cannot turn into a clip unnoticed.
    explicit LiningClip(int face) : face_(face) {}

protected:
    // Setting up only moves the clip to its edition's frame: 1 for the cloth, 2 for the bush. The
    // drawing therefore needs a frame for each face in use, and a third edition would need a third
    // frame.
    void set_up() override { go_to(face_); }

private:
    int face_;
};

// The lining fills only the caption and picture of item 13. Its number and its flag, cloth_taken1,
// are the same in both editions, which lets one set of clips serve the two: the bush is also
// picked up as item 13 and sets the same flag.
std::vector<Item> items(const Lining& lining) {
    // The four magic waters are not numbered in the order of brewing. The blue one, item 9, is
    // stirred into the green, 24; that becomes the violet, 18, at zoom15; and the bug eggs turn it
    // into the amber, 25, for the frog. Their flags run pot_taken1, pot_taken3, pot_taken2,
    // pot_taken4 along the same path, so neither numbers nor flags may be used to guess the next
    // stage.
    return {
        {.number = 1, .caption = "Water", .taken = "water_taken1", .picture = "pail"},
        {.number = 2, .caption = "Spade", .taken = "spade_taken1", .picture = "spade"},
        {.number = 3, .caption = "Shoe", .taken = "shoe_taken1", .picture = "shoe"},
        {.number = 4, .caption = "Bag", .taken = "bag_taken1", .picture = "sack"},
        {.number = 5, .caption = "Key", .taken = "key_taken1", .picture = "brass-key"},
        {.number = 6, .caption = "Symbol", .taken = "symbol_taken1", .picture = "left-wing"},
        {.number = 7, .caption = "Symbol", .taken = "symbol_taken2", .picture = "right-wing"},
        {.number = 8, .caption = "Stick", .taken = "arrow_taken1", .picture = "pointed-stick"},
        {.number = 9, .caption = "Magic water", .taken = "pot_taken1", .picture = "blue-potion"},
        {.number = 10, .caption = "symbol", .taken = "yellowsymbol_taken1", .picture = "gold-sun"},
        {.number = 11, .caption = "symbol", .taken = "yellowsymbol_taken2", .picture = "gold-moon"},
        {.number = 12, .caption = "Symbol", .taken = "yellowsymbol_taken3", .picture = "gold-star"},
        {.number = 13, .caption = lining.caption, .taken = "cloth_taken1", .picture = lining.picture},
        {.number = 14, .caption = "Egg", .taken = "egg_taken1", .picture = "egg"},
        {.number = 15, .caption = "Bug", .taken = "bug_taken1", .picture = "beetle"},
        {.number = 16, .caption = "Leaf", .taken = "leaf_taken1", .picture = "broad-leaf"},
        {.number = 17, .caption = "Stick", .taken = "stick_taken1", .picture = "stirring-stick"},
        {.number = 18, .caption = "Magic water", .taken = "pot_taken2", .picture = "violet-potion"},
        {.number = 19, .caption = "Frog", .taken = "frog_taken1", .picture = "green-frog"},
        {.number = 20, .caption = "Chain", .taken = "chain_taken1", .picture = "lily-chain"},
        {.number = 21, .caption = "Knife", .taken = "knife_taken1", .picture = "knife"},
        {.number = 22, .caption = "Screwdriver", .taken = "screwdriver_taken1", .picture = "screwdriver"},
        {.number = 23, .caption = "Bug egg", .taken = "bugegg_taken1", .picture = "bug-eggs"},
        {.number = 24, .caption = "Magic water", .taken = "pot_taken3", .picture = "green-potion"},
        {.number = 25, .caption = "Magic water", .taken = "pot_taken4", .picture = "amber-potion"},
        {.number = 26, .caption = "Key box", .taken = "keybox_taken4", .picture = "key-box"},
        {.number = 27, .caption = "Key", .taken = "key_taken2", .picture = "shell-key"},
    };
}

// The close-ups return to these labels, and main3 is also named in clips(): the heron's reward
// goes there, and the escape clip waits there.
Screens views() {
    // At one frame each, the four views take 22 to 25. The kind of record is stated here and again
    // in close_ups(), and the two lists use different kinds, so neither value should be copied to
    // the other.
    return {.first_frame = 22, .records = Records::label, .screens = {{"main1"}, {"main2"}, {"main3"}, {"main4"}}};
}

// Each close-up returns straight to one of the four main views; none leads on to another close-up.
Screens close_ups() {
    // At one frame each, zoom1 to zoom19 take frames 27 to 45. The entries stand two to a line but
    // count from left to right, so zoom2 is frame 28 and zoom3 frame 29.
    return {.first_frame = 27,
            .records = Records::label_and_mark,
            .screens = {
                {.label = "zoom1", .back = "main1"},  {.label = "zoom2", .back = "main2"},
                {.label = "zoom3", .back = "main2"},  {.label = "zoom4", .back = "main2"},
                {.label = "zoom5", .back = "main2"},  {.label = "zoom6", .back = "main3"},
                {.label = "zoom7", .back = "main3"},  {.label = "zoom8", .back = "main4"},
                {.label = "zoom9", .back = "main3"},  {.label = "zoom10", .back = "main4"},
                {.label = "zoom11", .back = "main1"}, {.label = "zoom12", .back = "main1"},
                {.label = "zoom13", .back = "main2"}, {.label = "zoom14", .back = "main1"},
                {.label = "zoom15", .back = "main4"}, {.label = "zoom16", .back = "main2"},
                {.label = "zoom17", .back = "main3"}, {.label = "zoom18", .back = "main3"},
                {.label = "zoom19", .back = "main3"},
            }};
}

std::vector<InspectWindow> windows() {
    // The blue potion, item 9, is spent by pot_taken3, the flag of the green one, item 24; the
    // violet, item 18, by pot_taken4, the flag of item 25. The frog in iner6 has no such flag
    // because it yields no item, only the clue; the levers' reward takes it out instead.
    return {
        {.label = "iner1", .items = {3}, .spent_when = {"knife_taken1"}},
        {.label = "iner2", .items = {4}, .spent_when = {"screwdriver_taken1"}},
        {.label = "iner3", .items = {16}, .spent_when = {"bugegg_taken1"}},
        {.label = "iner4", .items = {9}, .spent_when = {"pot_taken3"}},
        {.label = "iner5", .items = {18}, .spent_when = {"pot_taken4"}},
        {.label = "iner6", .items = {19}}, // The frog stays until the levers are set.
        {.label = "iner7", .items = {26}, .spent_when = {"key_taken2"}},
    };
}

// The steps of a clip run in the order listed, so the ground wants the water before the spade. The
// willow takes sun, moon and star in one set of sockets, and only then the lining. The frog's clue
// is set on a frame and again in the reward, and both must use the name the levers need. At the
// end, the chain dropped on the heron sets chain_hit1, the reward leads to main3, and the escape
// clip there waits for that same flag.
RoomClips clips() {
    // Both wing steps of the alder accept either wing, so the player may begin with the left or
    // the right. The flags count wings and do not tell them apart: if item 7 goes in first, it
    // sets symbol_hit1, and item 6 then sets symbol_hit2.
    const Items wings{6, 7};
    // clang-format off
    return {
        // What lies about.
        {.name = "full_pail", .at = "zoom1", .reward = {PickUp{1}}},
        {.name = "peat_spade", .at = "zoom2", .reward = {PickUp{2}}},
        {.name = "hung_sack", .at = "zoom4", .reward = {PickUp{4}}},
        {.name = "offered_wing", .at = "zoom6", .reward = {PickUp{6}}},
        {.name = "owl_wing", .at = "zoom10", .reward = {PickUp{7}}},
        {.name = "lily_moon", .at = "zoom19", .reward = {PickUp{11}}},
        {.name = "owl_star", .at = "zoom10", .reward = {PickUp{12, "ob1"}}},
        {.name = "resting_beetle", .at = "zoom12", .reward = {PickUp{15}}},
        {.name = "loose_leaf", .at = "zoom13", .reward = {PickUp{16}}},
        {.name = "leaning_stick", .at = "zoom14", .reward = {PickUp{17}}},

        // Targets.
        {.name = "ground", .at = "zoom3", .labels = numbered("s", 4),
         .steps = {{Drop{.items = {1}, .flag = "water_hit1"}, 43},
                   {Drop{.items = {2}, .flag = "spade_hit1"}, 64}},
         .reward = {PickUp{3}}},
        {.name = "tree", .at = "zoom5", .drawing = "alder", .labels = numbered("s", 6),
         .steps = {{Drop{.items = wings, .flag = "symbol_hit1"}, 5},
                   {Drop{.items = wings, .flag = "symbol_hit2"}, 22},
                   {Drop{.items = {22}, .flag = "screwdriver_hit1"}, 40}},
         .reward = {PickUp{5}}},
        {.name = "door", .at = "zoom8",
         .steps = {{Drop{.items = {5}, .flag = "key_hit1"}, 22}},
         .reward = {PickUp{8}, PickUp{9, "ob1"}, PickUp{13, "ob2"}}},
        {.name = "statue", .at = "zoom9", .drawing = "archer",
         .steps = {{Drop{.items = {8}, .flag = "arrow_hit1"}, 46}},
         .reward = {PickUp{10}}},
        {.name = "tree", .at = "zoom11", .drawing = "willow", .labels = {"", "", "s3", "s4"},
         .steps = {{Sockets{.sockets = {{"s1", {10}, "yellowsymbol_hit1"},
                                        {"s2", {11}, "yellowsymbol_hit2"},
                                        {"s3", {12}, "yellowsymbol_hit3"}},
                            .solved = "yellowsymbolhitsolved"}, 7},
                   {Drop{.items = {13}, .flag = "cloth_hit1"}, 117}},
         .reward = {PickUp{14}}},
        {.name = "magic", .at = "zoom15",
         .steps = {{Drop{.items = {24}, .flag = "pot_hit1"}, 44}},
         .reward = {PickUp{18}}},
        {.name = "frog", .at = "zoom16", .drawing = "hatching",
         .steps = {{Drop{.items = {14}, .flag = "egg_hit1"}, 26}},
         .reward = {PickUp{19}}},
        {.name = "box", .at = "zoom17",
         .steps = {{Drop{.items = {27}, .flag = "key_hit2"}, 34}},
         .reward = {PickUp{20}}},

        // In the inspect windows.
        {.name = "shoe_opener", .at = "iner1",
         .steps = {{Tap{.area = "mv", .flag = "open1"}, 18}},
         .reward = {PickUp{21}}},
        {.name = "bag", .at = "iner2",
         .steps = {{Drop{.items = {21}, .flag = "knife_hit1"}, 33}},
         .reward = {PickUp{22}}},
        {.name = "leaf", .at = "iner3",
         .steps = {{Drop{.items = {15}, .flag = "bug_hit1"}, 43}},
         .reward = {PickUp{23}}},
        {.name = "pot", .at = "iner4", .drawing = "stirred_pot",
         .steps = {{Drop{.items = {17}, .flag = "stick_hit1"}, 17}},
         .reward = {PickUp{24}}},
        {.name = "pot", .at = "iner5", .drawing = "fizzing_pot",
         .steps = {{Drop{.items = {23}, .flag = "bugegg_hit1"}, 17}},
         .reward = {PickUp{25}}},
        {.name = "frog", .at = "iner6", .drawing = "thirsty_frog",
         .steps = {{Drop{.items = {25}, .flag = "pot_hit2"}, 41}},
         .on_frames = {{22, Sets{"Clue1_Saw"}}}, // The levers begin to show in its throat.
         .reward = {Sets{"Clue1_Saw"}}},
        {.name = "key_box_opener", .at = "iner7",
         .steps = {{Tap{.area = "mv", .flag = "open2"}, 12}},
         .reward = {PickUp{27}}},

        // The lock.
        {.name = "levers", .at = "zoom7",
         .steps = {{Dials{.answer = {3, 2, 3, 3}, .needs = {"Clue1_Saw"}, .solved = "clickNum1_Corrected",
                          .dial = "L"}, 15}},
         .reward = {TakesOut{{19}}, PickUp{26}}},

        // The way out.
        {.name = "statue", .at = "zoom18", .drawing = "heron",
         .steps = {{Drop{.items = {20}, .flag = "chain_hit1"}, 35}},
         .reward = {GoesTo{"main3"}}},
        {.name = "escape", .at = "main3", .steps = {{Cue{.needs = {"chain_hit1"}}, 70}}, .reward = {EndsRoom{}}},
    };
    // clang-format on
}

// Builds one edition from the shared tables. The lining is used in two places: items() takes its
// caption and picture, and the class made here takes its face.
MovieClass edition(const std::string& class_name, const Lining& lining) {
    // The face is copied into the lambda. The lining is a reference to a temporary that room19()
    // or room19_second_edition() creates for the call, so a reference kept in the lambda would
    // dangle as soon as that call was over. Each call of the lambda makes a new clip and hands its
    // ownership to the caller.
    const auto make_lining = [face = lining.face] { return std::make_unique<LiningClip>(face); };
    // The class name "Lining" has to match the class of the drawing, or the drawing would not be
    // tied to LiningClip. The unstored list holds the flags of the two Taps, open1 for the shoe
    // and open2 for the key box; a new Tap should be considered for this list too.
    return inventory_movie(class_name, {.items = items(lining),
                                        .views = views(),
                                        .close_ups = close_ups(),
                                        .windows = windows(),
                                        .finish_frame = 54,
                                        .clips = clips(),
                                        .unstored = {"open1", "open2"},
                                        .classes = {{"Lining", make_lining}}});
}

} // namespace

// The face is written out although 1 is also the default, so that the two editions can be compared
// field by field.
MovieClass room19() { return edition("room19", {.caption = "Cloth", .picture = "cloth", .face = 1}); }

MovieClass room19_second_edition() {
    // The class name differs from the first edition's, which keeps the two movies apart. A further
    // edition needs its own name, caption, picture and face, and no change to the clips.
    return edition("room19_second_edition", {.caption = "Bush", .picture = "bush", .face = 2});
}

} // namespace quenvale
