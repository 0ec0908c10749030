// The inventory-room runtime, as room 30 shows it.
#include "runtime/game_mc.h"
#include "tests/support.h"

namespace quenvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays scripted commands on a real room movie and checks what the player sees along with the
// record that the room keeps. Commands go through the Player, while game() reaches into the
// running room for state that the screen does not show, such as the gate `pointer_enabled`. Many
// waits stop one millisecond before a change and then step over it, so the delays of the room are
// part of what is tested. After each test, TearDown also requires that the player has counted no
// failures.
class RuntimeTest : public testing::Test {
protected:
    void run(const std::string& commands) { play(player, commands); }
    void run_until(const std::string& line) { play_until(player, 1, line); }
    // Casting to a reference throws if the room on stage is not a GameMc, which fails the test at
    // once.
    GameMc& game() { return dynamic_cast<GameMc&>(player.room()); }
    const Record& record() { return game().sharedobj().record(); }
    void TearDown() override { EXPECT_EQ(player.failures(), 0); }

    // Has to stand before the player, which keeps using it through a pointer until it is
    // destroyed.
    MemoryStores stores;
    Player player{room_movie(1), movie_classes(), {.stores = &stores}};
};

TEST_F(RuntimeTest, APickUpFliesBehindTheClosedGateAndCountsWhenItLands) {
    // The flag is set 500 ms after the tap, when the item lands, and the gate opens 200 ms later.
    // Nothing can be tapped for the whole 700 ms.
    run("go playbtn zoom1; tap spent_arrow; wait 499; expect no flag arrow_taken1");
    EXPECT_THAT(player.tappable(), IsEmpty());
    run("wait 1; expect flag arrow_taken1; wait 199");
    EXPECT_THAT(player.tappable(), IsEmpty());
    run("wait 1; go downbtn zoom1");
    EXPECT_THROW(run("tap spent_arrow"), PlayError);
    EXPECT_EQ(record().at("inven1"), Value(List{true, true, std::int64_t{3}, "i3"}));
    EXPECT_EQ(record().at("inven2"), Value(List{}));
    EXPECT_EQ(record().at("arrow_taken1"), Value(true));
    EXPECT_EQ(record().at("labelname"), Value("zoom1"));
    run("move 717 40; expect text txtObject Arrow; move 300 300; expect text txtObject \"\"");
}

TEST_F(RuntimeTest, AnInspectedItemMovesUpHiddenAndLeavesOnlyWhenItIsSpent) {
    run("go playbtn main2 zoom2; take rope_coil; go downbtn main1 zoom1; take spent_arrow; go downbtn main3 zoom3");
    run("take hung_bow; go downbtn zoom9; take old_boot; inspect bow-stave");
    // Without the rope the bow does not accept the arrow: the drag leaves the inspection open and
    // sets no flag.
    run("tap boot; drag arrow bow1; settle; expect label iner1; expect no flag arrow_hit1");
    run("use rope on bow1; expect frame bow1 2");
    // The bow is missing from the list while it is inspected, and after closing it is back in its
    // old place between arrow and boot.
    EXPECT_THAT(item_names(player), ElementsAre("arrow", "boot"));
    run("go closeBtn; expect label zoom9");
    EXPECT_THAT(item_names(player), ElementsAre("arrow", "bow-stave", "boot"));
    run("inspect bow-stave; use arrow on bow1; go closeBtn; inspect bow-stave; take bow1.ob; go closeBtn");
    // The arrow and the stave are spent, and the new item joins at the end.
    EXPECT_THAT(item_names(player), ElementsAre("boot", "armed-bow"));
    EXPECT_EQ(record().at("inven3"), Value(List{}));
}

TEST_F(RuntimeTest, ALockNeedsItsClueDoesNotWrapAndIsResetBySteppingBack) {
    // The right combination does nothing yet, as the clue has not been seen. The detour by zoom6
    // below makes the same taps count.
    run("go playbtn zoom7; tap B1 7; tap B2 3; tap B4 5; settle; expect no flag num1_Corrected");
    // Twenty more taps leave the dial at frame 10 instead of going round, and leaving the close-up
    // puts it back to frame 1.
    run("tap B1 20; expect frame B1 10; go downbtn main2 zoom6 downbtn main1 zoom7; expect frame B1 1");
    // The flag comes at once, but the lock starts to play 400 ms later and closes the gate only
    // then.
    run("tap B1 7; tap B2 3; tap B4 5; expect flag num1_Corrected; wait 399; expect frame key_lock 1");
    run("wait 1; expect frame key_lock 2");
    EXPECT_FALSE(game().pointer_enabled);
}

TEST_F(RuntimeTest, ADragThatTheGateShutsOutEndsAtItsReleaseAndTheItemGoesHome) {
    // The last dial is left one tap short, so that the next tap on it opens the lock.
    run("go playbtn zoom1; take spent_arrow; go downbtn main2 zoom6 downbtn main1 zoom7; tap B1 7; tap B2 3; tap B4 4");
    const Rect home = player.item("arrow").clip->bounds();
    // The press comes 200 ms after the solving tap and the gate closes at 400 ms, so the drag is
    // under way when it is shut out.
    run("tap B4; wait 200; press 717 40; move 400 300; wait 300");
    ASSERT_FALSE(game().pointer_enabled) << "the lock plays behind the closed gate";
    run("release; move 200 200; wait 100");
    EXPECT_EQ(player.item("arrow").clip->bounds(), home);
    EXPECT_FALSE(player.stage().gliding());
    run("settle; take key_lock.ob");
}

TEST_F(RuntimeTest, ADelayedStartEndsWithItsClipEvenIfThePlayerComesBack) {
    run_until("use third-stone on weightmachine");
    player.drag(player.bring_into_sight("third-stone"), player.find("weightmachine"));
    // The player leaves 100 ms after the drop, while the start is still pending, and comes back.
    // The machine then already shows frame 28, and the gate is still open 250 ms later, so the old
    // start has not fired on the new clip.
    run("expect flag stonesolved; wait 100; tap downbtn; tap zoom19; expect frame weightmachine 28; wait 250");
    EXPECT_TRUE(game().pointer_enabled);
    run("take weightmachine.ob2; go downbtn zoom19; take weightmachine.ob1");
}

TEST_F(RuntimeTest, AWrongDropSendsTheItemHomeAndSocketsFillInOrder) {
    run_until("use second-stone on weightmachine");
    const Rect home = player.item("third-stone").clip->bounds();
    player.drag(*player.item("third-stone").clip, Point{30, 200});
    EXPECT_EQ(player.item("third-stone").clip->bounds(), home);
    run("use third-stone on weightmachine; expect flag stone_hit1; go downbtn zoom19");
    const Clip& machine = player.find("weightmachine");
    // The third stone is the first to be placed and shows in the first socket: sockets fill by
    // count, not by stone.
    EXPECT_TRUE(machine.child("c1").visible);
    EXPECT_FALSE(machine.child("c2").visible);
}

TEST_F(RuntimeTest, TheScrollBarMovesTheStripToItsEnd) {
    run("go playbtn; press 776 80; move 776 470; wait 40; release; settle");
    const Rect strip = player.find("mcContainer").bounds();
    EXPECT_NEAR(strip.bottom(), 450, 5);
}

TEST_F(RuntimeTest, ThePauseHoldsTheClockAndTheRoomAndResumesWithMusic) {
    run("go playbtn; expect text timeText 0:0; wait 65000; expect text timeText 01:05");
    EXPECT_EQ(player.audio().music.size(), 1);
    run("tap btnMute; expect frame btnMute 2");
    EXPECT_THAT(player.audio().music, IsEmpty());
    // The five seconds of the pause are not counted, and only the control that resumes can be
    // tapped.
    run("tap pausebut; wait 5000; expect text timeText 01:05");
    EXPECT_EQ(player.tappable().size(), 1);
    // Resuming also undoes the mute, so one piece of music plays again.
    run("tap MC; expect frame btnMute 1; wait 1000; expect text timeText 01:06");
    EXPECT_EQ(player.audio().music.size(), 1);
    // Minutes go on past 99 and are not turned into hours.
    EXPECT_EQ(clock_text(6000), "100:00");
}

TEST_F(RuntimeTest, TheFinishScoresTheTimeAndLeavesNothingRunning) {
    // The score is a million divided by the seconds, rounded: 1000000 / 128 is 7812.5 and gives
    // 7813. A time of zero gives the text Infinity.
    for (const auto& [seconds, score] : {std::pair(0, "Infinity"), {3, "333333"}, {128, "7813"}}) {
        run("go playbtn; expect text timeText 0:0");
        game().data().timeCount = seconds;
        game().end_room(game());
        run(std::string("expect text score ") + score + "; wait 3000");
        EXPECT_THAT(record(), IsEmpty());
        EXPECT_THAT(player.audio().music, IsEmpty());
        run("go playagnbtn");
    }
}

TEST_F(RuntimeTest, ARecordLeftByAnEarlierVisitIsCleared) {
    run("go playbtn zoom1; take spent_arrow");
    // Stores are written only now and then, so the record is forced out before a second player
    // reads it.
    player.stage().flush_stores();
    Player again(room_movie(1), movie_classes(), {.stores = &stores});
    play(again, "go playbtn; expect label main1; expect no item arrow; expect text timeText 0:0");
}

TEST_F(RuntimeTest, TheSoundPanelHidesItselfAndWorksTheSwitchesAndItsOwnVolume) {
    run("go playbtn");
    Clip& panel = game().add(game().movie().create("soundMc"));
    EXPECT_FALSE(panel.visible);
    panel.visible = true;
    run("press 450 310; move 300 200; wait 40; release");
    EXPECT_DOUBLE_EQ(game().data().volumse, 0.25);
    // The room's music keeps its full volume; the slider changes only the second piece, which
    // belongs to the panel.
    EXPECT_THAT(player.audio().music,
                ElementsAre(testing::Pair(game().data().sound, 1), testing::Pair(testing::_, 0.25)));
    run("tap bgsoundBtn; expect frame musicMc 2; tap effectsoundBtn; expect frame effectMc 2; tap _closeBtn");
    // Taken after the switches have been tapped, so that any sound of the taps themselves is not
    // held against the next step.
    const int effects = player.audio().effects;
    run("go zoom1");
    EXPECT_EQ(player.audio().effects, effects);
    EXPECT_THAT(player.audio().music, IsEmpty());
}

} // namespace
} // namespace quenvale
