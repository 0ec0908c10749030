// Small things that rooms have to do just so: which screen stands where, which ways lead on, what shows the hand.
#include "tests/support.h"

namespace quenvale {
namespace {

struct Detail {
    std::string what;
    int row;
    std::string until; ///< The line of the walkthrough before which to stop; all of it when empty.
    std::string play;  ///< Then these commands, which fail where the room falls short.
    // Runs after the commands, for what they cannot express; the default does nothing, so an entry
    // may leave it out.
    std::function<void(Player&)> check = [](Player&) {};
};

// Lets a failing case be reported by its description instead of by its bytes.
std::ostream& operator<<(std::ostream& out, const Detail& detail) { return out << detail.what; }

/// A place where the pointer meets the clip itself, and nothing within it.
std::optional<Point> bare_spot(Player& player, Clip& clip) {
    constexpr int steps = 60;
    const Rect area = clip.bounds().intersected(stage_rect);
    for (int row = 0; row < steps; ++row) {
        for (int column = 0; column < steps; ++column) {
            // Samples lie at the centres of a 60 by 60 grid, which keeps them off the edges: in an
            // area 120 wide the first is 1 from the left and the next 2 further on. A bare spot
            // smaller than a cell can be missed.
            const Point place{area.x + area.width * (column + 0.5) / steps, area.y + area.height * (row + 0.5) / steps};
            // The clip that is hit must be this very one, so a place covered by a child or by
            // something in front does not count.
            if (player.stage().root().clip_at(place) == &clip) {
                return place;
            }
        }
    }
    return std::nullopt;
}

bool hand_over(Player& player, Point place) {
    // The pointer really moves and stays there, so the answer is about the stage as it is now, and
    // later checks start from this place.
    player.move(place);
    return player.stage().pointer().over_button();
}

class Details : public testing::TestWithParam<Detail> {};

TEST_P(Details, HoldInTheRoom) {
    const Detail& detail = GetParam();
    Player player(room_movie(detail.row), movie_classes(), {});
    if (detail.until.empty()) {
        play(player, walkthrough_text(detail.row));
    } else {
        play_until(player, detail.row, detail.until);
    }
    play(player, detail.play);
    detail.check(player);
    // Catches errors that were only logged and did not stop the commands above.
    EXPECT_EQ(player.failures(), 0);
}

// These are rows of the catalogue, not the numbers in the rooms' names: room 30 is in row 1.
constexpr int room30 = 1;
constexpr int room33 = 2;
constexpr int room22 = 3;
constexpr int drimmon = 4;
constexpr int brisolet = 7;
constexpr int room29 = 12;

INSTANTIATE_TEST_SUITE_P(
    , Details,
    testing::Values(
        Detail{"room 33 finishes on the controller's frame 84", room33, "", "expect label cong",
               [](Player& player) { EXPECT_EQ(player.room().frame(), 84); }},
        Detail{"room 30's pot can be looked at again once it is broken", room30, "go downbtn zoom18",
               "go downbtn zoom4; expect label zoom4; expect frame pot1 37; go downbtn zoom5"},
        Detail{"Brisolet's garden leads into the cottage once its door is open", brisolet, "use brass-key on door",
               "go downbtn; expect label main1",
               [](Player& player) {
                   // With the cottage door still shut, main2 must not lead on. The key is then
                   // used, and the same way has to work.
                   EXPECT_THROW(player.tap("main2"), PlayError);
                   play(player, "go zoom9; use brass-key on door; go downbtn main2; expect label main2");
               }},
        Detail{"a timeline room's dials go on stepping once their lock is open", drimmon, "take star_lock.magnet",
               "expect frame star_lock.c2 2; tap star_lock.c2; expect frame star_lock.c2 3"},
        Detail{"a timeline room's lock shows the hand over the whole of itself", drimmon, "dial star_lock.c",
               "expect label z3",
               [](Player& player) {
                   // The dials are children of the lock and could show the hand by themselves, so
                   // the place tested is one where the pointer meets the lock alone.
                   Clip& lock = player.find("star_lock");
                   const auto spot = bare_spot(player, lock);
                   ASSERT_TRUE(spot.has_value()) << "the lock takes the pointer between its dials";
                   EXPECT_TRUE(hand_over(player, *spot));
               }},
        Detail{"room 22's board shows no hand over its items", room22, "go down nex btn3", "",
               [](Player& player) {
                   const HeldItem item = player.item("admiral-miniature");
                   // If the item cannot be reached, value() throws and the test fails, so the
                   // check cannot pass for want of a place to point at.
                   EXPECT_FALSE(hand_over(player, player.reach(*item.clip).value()));
               }},
        Detail{"a timeline room's mute button shows the music off as the room ends", room22, "go down nex btn3", "",
               [](Player& player) {
                   // The finish screen has no mute button: look at it while the room leaves it.
                   const Clip& mute = player.find("btnMute");
                   // The reference to the button is taken before the room ends, since it could not
                   // be found by name afterwards. Frame 2 is the picture for music off.
                   player.room().end_room(player.room());
                   EXPECT_EQ(mute.frame(), 2);
               }},
        Detail{"room 29's last stair has no way of the controller's own to the treasury", room29,
               "go door.main5 zoom23", "go door.main5; expect label main5", [](Player& player) {
                   // From main5 the treasury, main4, must refuse a direct tap; the way there is
                   // through main3 and the fish gate.
                   EXPECT_THROW(player.tap("main4"), PlayError);
                   play(player, "go main3; expect label main3; go fish_gate.main4 zoom16 door.main5 zoom23");
               }}));

} // namespace
} // namespace quenvale
