// Items that are needed again are not lost to a window that is closed at a bad moment.
#include "tests/support.h"

namespace quenvale {
namespace {

constexpr int brisolet = 7;

TEST(KeptItems, TheKnifeComesBackWhenTheApplesWindowIsClosedAtTheFirstChance) {
    Player player(room_movie(brisolet), movie_classes(), {});
    play_until(player, brisolet, "use knife on apple");
    play(player, "drag knife apple");
    while (!player.room().pointer_enabled) {
        player.wait(10ms);
    }
    play(player, "go closeBtn; expect item knife; inspect red-apple; take apple.ob; expect item knife");
}

} // namespace
} // namespace quenvale
