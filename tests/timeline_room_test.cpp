// The engine of the timeline rooms, as room 22 and Perlwick show it.
#include "tests/support.h"

namespace quenvale {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Pair;

// Plays Room 22 and Perlwick by scripted commands and checks the labels, texts, items and sound
// that result. Each test builds its own Player, so nothing carries over between tests, while
// inside a test every play() goes on from the state the last one left. play_until() stops just
// before the command it is given, which lets a test start deep in a room's solution.
constexpr int room22 = 3;
constexpr int perlwick = 5;

TEST(TimelineRoom, TheChainOfPagesDoesNotWrapAndItsArrowsClickTwice) {
    Player player(room_movie(room22), movie_classes(), {});
    play(player, "go play_btn; expect label page1");
    EXPECT_THROW(player.tap("prev"), PlayError);
    const int before = player.audio().effects;
    play(player, "go nex nex nex nex; expect label page5");
    EXPECT_THROW(player.tap("nex"), PlayError);
    play(player, "go btn13 down; expect label page5");
    // Four arrows at two effects each make 8, and the hotspot and the way back add 2, so 10 in
    // all. The refused tap on the last page must add nothing.
    EXPECT_EQ(player.audio().effects - before, 4 * 2 + 2);
}

TEST(TimelineRoom, TheClockRunsThroughThePauseAndResumingShowsTheMusicOn) {
    Player player(room_movie(room22), movie_classes(), {});
    play(player, "go play_btn; expect text txt 00:00; tap btnMute; expect frame btnMute 2");
    EXPECT_THAT(player.audio().music, ElementsAre(Pair(_, 0)));
    // 75000 ms is 75 seconds, hence 01:15: the paused time is counted in full.
    play(player, "tap pausebut; wait 75000; tap MC; expect text txt 01:15; expect frame btnMute 1");
    EXPECT_THAT(player.audio().music, ElementsAre(Pair(_, 1)));
}

TEST(TimelineRoom, TheFinishShowsTheTimeAndPlayAgainLeavesOneChannelOfMusic) {
    Player player(room_movie(room22), movie_classes(), {});
    play_until(player, room22, "dial heart_lock");
    // One, three, five and seven taps bring the dials from 1 to the answer 2, 4, 6, 8. Leaving
    // before the lock has played out resets them, as it is not remembered.
    play(player, "tap j1; tap j2 3; tap j3 5; tap j4 7; wait 1000; go close_btn; wait 5000; inspect heart-jewel");
    play(player, "expect frame j4 1; dial j 1 3 5 7; expect label cong");
    const std::string time = player.room().child<TextField>("txt").text;
    // Comparing as strings works because the text is zero-padded: "00:10" sorts after "00:09".
    EXPECT_GT(time, "00:09");
    EXPECT_THAT(player.audio().music, ElementsAre(Pair(_, 0)));
    play(player, "wait 3000; expect text txt " + time + "; go playagnbtn play_btn; expect text txt 00:00");
    EXPECT_THAT(player.audio().music, ElementsAre(Pair(_, 1)));
    EXPECT_THAT(player.flags_set(), testing::IsEmpty());
}

TEST(TimelineRoom, AnAnimationThatIsLeftIsFoundDone) {
    Player player(room_movie(room22), movie_classes(), {});
    play(player,
         "go play_btn nex nex btn9; tap box1; wait 100; tap down; tap btn9; expect label box1 end; take box1.g1");
}

TEST(TimelineRoom, APlacedPartComesBackToTheBoardWhileItsWindowIsClosedAndStaysPlaced) {
    Player player(room_movie(perlwick), movie_classes(), {});
    play_until(player, perlwick, "use teddy-body on inbo");
    play(player, "expect no item teddy-head; go close_btn1; expect item teddy-head");
    // Once the assembled teddy is taken, closing skips the search for a placed part, so neither
    // half returns to the board.
    play(player, "inspect teddy-body; expect no item teddy-head; use teddy-body on inbo; take inbo.t3; go close_btn1");
    play(player, "expect no item teddy-head; expect no item teddy-body; expect item sitting-teddy");
}

TEST(TimelineRoom, AnItemReleasedOverTheHomeButtonGoesHome) {
    // The catalogue's button lies over the room, which does not hear what happens on it.
    Player player(publish_folder / "docMain.movie", movie_classes(), {});
    play(player, "settle; go continue_btn tile3 play_btn btn1 down btn2; dial crown_lock.c 3 7 8 4");
    // The lock on this screen was never dialled. It stands open because it shares its solved flag
    // with the one opened above.
    play(player, "go down btn4; take crown_lock_again.f1");
    Clip& miniature = *player.item("admiral-miniature").clip;
    const Rect home = miniature.bounds();
    player.drag(miniature, player.reach(player.find("homeBtn")).value());
    // Moving on after the release shows that the item no longer follows the pointer.
    play(player, "move 300 200; wait 100; expect label z4");
    EXPECT_EQ(miniature.bounds(), home);
    EXPECT_FALSE(player.stage().gliding());
    play(player, "go down nex btn7; use admiral-miniature on frames");
}

TEST(TimelineRoom, ACaptionShowsWhileThePointerIsOverItsItem) {
    Player player(room_movie(perlwick), movie_classes(), {});
    play_until(player, perlwick, "inspect teddy-head");
    const auto caption = [&] { return player.room().child<TextField>("disptxt").text; };
    player.move(player.reach(*player.item("teddy-head").clip).value());
    EXPECT_EQ(caption(), "Teddy Head");
    player.move({300, 200});
    EXPECT_EQ(caption(), "");
}

} // namespace
} // namespace quenvale
