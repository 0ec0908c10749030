// Continue, which only room 33 offers.
#include "runtime/game_mc.h"
#include "tests/support.h"
#include "tools/playtest/explorer.h"

namespace quenvale {
namespace {

using testing::ElementsAre;

constexpr int row = 2;
const std::string key = "Quenvale - 02.abcd";

// Returns a copy, which stays as it was while the room plays on. The cast to a reference throws
// std::bad_cast if the room is of another class.
Record record_of(Player& player) { return dynamic_cast<GameMc&>(player.room()).sharedobj().record(); }

/// A later visit that finds a record and continues from it.
struct Continued {
    explicit Continued(const Record& record) {
        stores.records[key] = record;
        player = std::make_unique<Player>(room_movie(row), movie_classes(), Player::Options{.stores = &stores});
        play(*player, "tap continuebtn; settle");
    }

    // Declared before the player, which keeps a pointer to it: members are destroyed in reverse
    // order, so the stores outlive the player.
    MemoryStores stores;
    std::unique_ptr<Player> player;
};

TEST(Continue, LosesNothingWheneverTheRoomIsLeft) {
    // Leaving keeps what the store holds at that moment, so every record that it ever holds has to lead to the end.
    std::set<Record> records;
    Player player(room_movie(row), movie_classes(), {});
    player.on_change = [&] {
        Record record = record_of(player);
        // The time is taken out so that records which differ only in it count once in the set. A
        // record without a time is passed over.
        if (record.erase("timeCount") > 0) {
            records.insert(record);
        }
    };
    play(player, "go playbtn backbtn; wait 1000");
    const std::string guide = walkthrough_text(row);
    // The opening moves up to backbtn have just been played, so the guide is taken up from the end
    // of the line that names it.
    play(player, guide.substr(guide.find('\n', guide.find("backbtn"))));
    // Without this floor the loop below would pass even if on_change had hardly been called.
    ASSERT_GT(records.size(), 80);

    for (const Record& record : records) {
        const Continued later(record);
        if (later.player->label() != "cong") {
            // Continuing must land on the stored screen, and from there the explorer must still
            // find a way to finish.
            EXPECT_EQ(Value(later.player->label()), record.at("labelname"));
            ASSERT_NO_THROW(Explorer(*later.player).finish()) << testing::PrintToString(record);
        }
        EXPECT_EQ(later.player->failures(), 0);
    }
}

TEST(Continue, IsOfferedOnceThereIsASaveMarkAndCountsOnFromTheStoredTime) {
    MemoryStores stores;
    const auto visit = [&](const std::string& moves) {
        Player player(room_movie(row), movie_classes(), {.stores = &stores});
        play(player, moves);
    };
    visit("go playbtn backbtn; expect label main1");
    EXPECT_THROW(visit("tap continuebtn"), PlayError);
    // Two seconds are stored here and one more is played after continuing, which gives 00:03. The
    // stores are shared by the visits, while each visit has a player of its own.
    visit("go playbtn backbtn; wait 2000; tap btnMute");
    visit("go continuebtn; expect frame btnMute 1; wait 1000; expect text timeText 00:03");
    visit("go playbtn; expect label inst");
    EXPECT_THROW(visit("tap continuebtn"), PlayError) << "Play has emptied the record";
}

TEST(Continue, TrustsNothingInTheRecord) {
    const auto slot = [](std::int64_t number, const char* id) { return List{true, true, number, id}; };
    // Whichever label is stored, the room opens at main1, and the negative time counts as zero.
    // The flag "yes" is dropped because it is not a boolean. Of the slots only i13 survives, and
    // once although it is stored twice: the others are too short, not a list, disagree in number
    // and name, or have no taken flag beside them.
    for (const Value& label : {Value("cong"), Value("iner4"), Value("nowhere"), Value(std::int64_t{22})}) {
        const Continued later({{"saved", "saved"},
                               {"labelname", label},
                               {"timeCount", std::int64_t{-5}},
                               {"i1_taken", "yes"},
                               {"i13_taken", true},
                               {"inven1", slot(18, "i18")},
                               {"inven2", List{true, true}},
                               {"inven3", slot(13, "i13")},
                               {"inven4", slot(2, "i3")},
                               {"inven5", slot(13, "i13")},
                               {"inven6", "i7"}});
        Player& player = *later.player;
        play(player, "expect label main1; wait 1000; expect text timeText 00:01");
        EXPECT_THAT(player.flags_set(), ElementsAre("i13_taken"));
        ASSERT_EQ(player.items().size(), 1);
        EXPECT_EQ(player.items().front().caption, "Lighter");
        EXPECT_EQ(player.items().front().clip->name, "i1") << "the gap is closed";
    }
}

} // namespace
} // namespace quenvale
