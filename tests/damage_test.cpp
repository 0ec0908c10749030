// Damaged files and long use: nothing may crash, hang or grow. scripts/soak runs many more rounds.
#include "platform/file_stores.h"
#include "stage/archive.h"
#include "tests/support.h"

#include <fstream>
#include <malloc.h>
#include <random>
#include <unistd.h>

namespace quenvale {
namespace {

// The parameter seeds the generator, so each share makes its own damage and a failing share can be
// run again with the same choices.
class DamageTest : public testing::TestWithParam<int> {
public:
    static constexpr int shares = 4; ///< So that a soak can use several cores.

protected:
    // A limit of 0 is treated as 1, which avoids a remainder by zero and gives 0; a caller that
    // uses the result as an index must have something there.
    std::size_t below(std::size_t limit) { return random() % std::max<std::size_t>(limit, 1); }

    /// Mostly changes that leave text well-formed, since those reach furthest.
    std::string mutated(std::string text) {
        const Names numbers{"0",     "-1",    "1",       "2",    "7",     "300", "9999",
                            "99999", "1e300", "0.00001", "null", "\"x\"", "[]"};
        for (std::size_t changes = 1 + below(4); changes > 0 && !text.empty(); --changes) {
            const std::size_t at = below(text.size());
            // Of the twelve kinds, 0 cuts the text short, 1 overwrites a byte, 2 repeats a piece,
            // 3 to 5 spoil a letter and the rest replace a number. Kinds 3 to 5 also fall to a
            // number when no letter follows, and if no digit follows either, the round changes
            // nothing.
            const std::size_t kind = below(12);
            const std::size_t digit = text.find_first_of("0123456789", at);
            const std::size_t letter = text.find_first_of("bcgkmozBC", at);
            if (kind == 0) {
                text.resize(at);
            } else if (kind == 1) {
                text[at] = static_cast<char>(random());
            } else if (kind == 2) {
                text.insert(at, text.substr(below(text.size()), below(200)));
            } else if (kind < 6 && letter != std::string::npos) {
                text[letter] = 'x';
            } else if (digit != std::string::npos) {
                // The run of digits and dots from here on is replaced: "12.5," may become "null,".
                // A minus sign before it stays, and a place inside a number keeps the digits to
                // its left. At the end of the text the length is huge, and replace cuts it to what
                // is there.
                text.replace(digit, text.find_first_not_of("0123456789.", digit) - digit,
                             numbers[below(numbers.size())]);
            }
        }
        return text;
    }

    /// Taps whatever offers itself, and now and then paints the screen.
    void poke(Player& player, int taps) {
        for (int tap = 0; tap < taps; ++tap) {
            player.wait(150ms);
            const std::vector<Clip*> clips = player.tappable();
            // With nothing to tap, a fixed place is tapped instead, and a clip that cannot be
            // reached gives the origin, so every turn sends a tap.
            player.tap(clips.empty() ? Point{400, 340} : player.reach(*clips[below(clips.size())]).value_or(Point{}));
        }
        player.screenshot(200);
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
    Scratch scratch;
    std::ostringstream log;
    StreamLog lines{log, false};
};

TEST_P(DamageTest, Movies) {
    const std::vector<ListedRoom> rooms = listed_rooms();
    int opened = 0;
    for (int round = 0; round < rounds(12, 1000); ++round) {
        const std::string whole = read_file(room_movie(rooms[below(rooms.size())].row));
        // The checksums stop nearly all damage to the file itself, so most is done to an entry and packed anew.
        Archive entries = unzip_archive(whole, whole.size() * 10);
        // One time in five any entry is picked, otherwise movie.json. The reference leads into the
        // archive, so the assignment below changes what is packed.
        Blob& entry = below(5) == 0 ? std::next(entries.begin(), static_cast<long>(below(entries.size())))->second
                                    : entries["movie.json"];
        entry = std::make_shared<const std::string>(mutated(*entry));
        // One time in eight the file itself is damaged instead, and the changed entry is not used.
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the player opens it.
        std::ofstream(scratch / "room.movie") << (below(8) == 0 ? mutated(whole) : zip_archive(entries));
        try {
            Player player(scratch / "room.movie", movie_classes(), {.log = &log});
            ++opened;
            player.tap(Point{400, 340});
            poke(player, 20);
        } catch (const LoadError&) {
            // Refusing a damaged file is a proper outcome. Any other exception leaves the test and
            // fails it.
            continue;
        }
    }
    std::cout << opened << " of them could be opened\n";
}

TEST_P(DamageTest, CatalogueFiles) {
    scratch.mirror_publish_folder();
    const std::string whole = read_file(scratch / "Product.xml");
    for (int round = 0; round < rounds(4, 750); ++round) {
        // Each round starts from the whole text, so damage does not pile up.
        replace_file(scratch / "Product.xml", mutated(whole));
        Player player(scratch / "docMain.movie", movie_classes(), {.log = &log});
        player.settle();
        poke(player, 3);
    }
}

TEST_P(DamageTest, SaveRecords) {
    FileStores stores(scratch.path(), lines);
    {
        Player player(room_movie(2), movie_classes(), {.stores = &stores});
        const std::string guide = walkthrough_text(2);
        // Each share stops at the end of a line at a different depth: with a guide of 1200
        // characters, shares 0 to 3 look for it from 200, 400, 600 and 800. The block ends the
        // player before its record is read.
        play(player, guide.substr(0, guide.find('\n', guide.size() * (GetParam() + 1) / (shares + 2))));
    }
    const fs::path path = stores.path_of("Quenvale - 02", "abcd");
    const std::string whole = read_file(path);
    for (int round = 0; round < rounds(8, 750); ++round) {
        std::ofstream(path) << mutated(whole);
        Player player(room_movie(2), movie_classes(), {.stores = &stores, .log = &log});
        player.tap(Point{400, 408});
        poke(player, 15);
        // Unlike a damaged movie, a damaged record must not even be logged as a failure.
        EXPECT_EQ(player.failures(), 0) << log.str();
    }
}

INSTANTIATE_TEST_SUITE_P(, DamageTest, testing::Range(0, DamageTest::shares));

/// What the process holds. The game keeps freed pictures in its heap for the next room, so the heap is first handed
/// back: otherwise a high-water mark, reached once by an unlucky order of loading, would count as growth.
double resident_megabytes() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    std::ifstream statm("/proc/self/statm");
    double total = 0;
    double resident = 0;
    statm >> total >> resident;
    // The figures in statm are in pages: 25000 pages of 4096 bytes give 102.4 MB.
    return resident * getpagesize() / 1e6;
}

TEST(LongUse, EnteringAndLeavingRoomsDoesNotGrowMemory) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer holds on to freed memory";
#endif
    reuse_image_memory();
    Player player(publish_folder / "shell.movie", movie_classes(), {});
    play(player, "settle; go continue_btn");
    std::vector<ListedRoom> first_page = listed_rooms();
    // The tiles that remain are all on the first page, so visit never has to turn one.
    std::erase_if(first_page, [](const ListedRoom& room) { return room.row > 8; });
    Image screen(1920, 1152, true);
    Compositor compositor(player.stage().log());
    const auto visit = [&](int times) {
        for (int time = 0; time < times; ++time) {
            const std::string tile = "tile" + std::to_string(first_page[time % first_page.size()].row);
            for (const std::string& moves :
                 {"tap " + tile, std::string("tap 400 340; settle; tap 400 428"), std::string("tap 32 32")}) {
                play(player, moves + "; settle; wait 40");
                compositor.paint(player.stage().draw_list(), screen);
            }
            play(player, "expect label menu");
        }
    };
    // Whatever is loaded once and kept is in place after these visits, so it does not count as
    // growth. The limit below is for all later visits together, however many there are.
    visit(16);
    const double before = resident_megabytes();
    visit(rounds(16, 500));
    std::cout << "from " << before << " MB to " << resident_megabytes() << " MB\n";
    EXPECT_LT(resident_megabytes() - before, 5);
}

} // namespace
} // namespace quenvale
