// The catalogue and the shell, from the front door.
#include "tests/support.h"

#include <fmt/core.h>

namespace quenvale {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// From the title, or from any earlier page of the grid.
void open_tile(Player& player, int row) {
    const std::string tile = "tile" + std::to_string(row);
    // Turning stops as soon as the tile can be reached, so a tile on the present page costs no
    // turn, and four turns bound the search. If the tile is still out of reach after that, the tap
    // below fails.
    for (int turns = 0; turns < 4 && !player.reach(player.find(tile)); ++turns) {
        play(player, "tap left_btn; settle");
    }
    play(player, "tap " + tile + "; settle");
}

// Rows are tried in rising order within one session, which suits open_tile because it turns pages
// only with left_btn. A listed room is played through and left by its home button; any other row
// has to leave the menu up and add one failure.
TEST(FrontDoor, EveryListedRoomPlaysToItsEndAndTheOtherRowsReturnToTheGrid) {
    LoggedPlayer game(publish_folder / "shell.movie");
    Player& player = game.player;
    const std::vector<ListedRoom> rooms = listed_rooms();
    play(player, "settle; go continue_btn");
    for (int row = 1; row <= 32; ++row) {
        SCOPED_TRACE(row);
        open_tile(player, row);
        if (std::ranges::count(rooms, row, &ListedRoom::row) > 0) {
            EXPECT_THROW(player.tap("homeBtn"), PlayError) << "the start screen has no home button";
            play(player, walkthrough_text(row) + "\nexpect label cong; wait 40; go homeBtn");
        }
        play(player, "expect label menu");
        // No page is turned between coming back and this look, so a grid that started again at its
        // first page would fail here for a tile further on.
        EXPECT_TRUE(player.reach(player.find("tile" + std::to_string(row)))) << "the grid is on the same page";
    }
    // One failure for each row without a room, and none from the rooms themselves: with 10 rooms
    // listed it would be 22.
    EXPECT_EQ(player.failures(), 32 - rooms.size());
}

TEST(Catalogue, ThePagesSlideOneAtATimeAndStopAtTheEnds) {
    Player player(publish_folder / "docMain.movie", movie_classes(), {});
    play(player, "wait 3900; expect label loading; settle; go continue_btn; expect text title_txt \"Level 1\"");
    EXPECT_THROW(player.tap("right_btn"), PlayError);
    // The second left_btn comes 790 ms into the slide, and home_btn and tile10 follow before it
    // settles. None of them may act: tile9 ends at x 125, where tile1 stands on the first page, so
    // one page was turned, and the label is still menu.
    play(player, "tap left_btn; wait 790; tap left_btn; tap home_btn; tap tile10; settle; expect label menu");
    EXPECT_EQ(player.find("tile9.Btn").to_stage().tx, 125);
    EXPECT_EQ(player.find("tile14").position(), (Point{1065, 270}));
    // These are the second and third turns, which bring up the last page, where left_btn has to be
    // dimmed.
    play(player, "tap left_btn; settle; tap left_btn; settle");
    EXPECT_EQ(player.find("left_btn").alpha, 0.3);
    play(player, "go home_btn continue_btn");
    EXPECT_EQ(player.find("tile1.Btn").to_stage().tx, 125);
}

TEST(Catalogue, TheProgressBarFollowsTheBytes) {
    Player player(publish_folder / "docMain.movie", movie_classes(), {});
    play(player, "settle; go continue_btn; tap tile1");
    std::vector<int> frames;
    // The bar is sampled every 12 ms while the room is loading. Sorted frames mean that it never
    // runs backwards, and the set drops repeats, so at least nine different frames must have
    // shown: a bar that jumps from empty to full fails.
    for (; player.label() == "init"; player.wait(12ms)) {
        frames.push_back(player.find("loader_mc").frame());
    }
    EXPECT_TRUE(std::ranges::is_sorted(frames));
    EXPECT_GT(std::set(frames.begin(), frames.end()).size(), 8);
}

TEST(Catalogue, LeavingARoomAtAnyMomentLeavesNothingBehind) {
    Player player(publish_folder / "docMain.movie", movie_classes(), {});
    play(player, "settle; go continue_btn");
    // None of these ends with settle, so the room is left while something that they set off may
    // still be under way.
    for (const char* moment : {"go zoom1; tap spent_arrow; wait 200", "tap pausebut; wait 40",
                               "go main2 zoom6 downbtn main1 zoom7; tap B1 7; tap B2 3; tap B4 5; wait 100",
                               "go zoom1; take spent_arrow; press 717 40; move 32 32; release"}) {
        play(player, std::string("go tile1 playbtn; ") + moment);
        // Only a weak pointer is kept, since a shared one would itself hold the movie. Once the
        // menu is back it must have expired, so a callback or timer that still owned the movie
        // would show up here.
        const std::weak_ptr<Movie> movie = player.room().movie().shared_from_this();
        play(player, "tap homeBtn; wait 150; expect label menu");
        // Taken once the room is gone and compared two seconds later, so that a sound which the
        // room had put off and not cancelled would change it.
        const SoundChannel sounds = player.audio().started;
        EXPECT_TRUE(movie.expired()) << moment;
        EXPECT_FALSE(player.stage().busy() || player.stage().gliding()) << moment;
        play(player, "wait 2000");
        EXPECT_EQ(player.audio().started, sounds);
        EXPECT_THAT(player.audio().music, IsEmpty());
    }
    EXPECT_EQ(player.failures(), 0);
}

TEST(Catalogue, ABadFileCostsOneLineAndLeavesTheRightScreen) {
    // The moves go just far enough to need the file, and the label is where the player must then
    // be. A broken thumbnail does not keep the room from starting, while a broken room leads back
    // to the menu.
    const struct {
        const char *file, *moves, *label;
    } cases[] = {
        {"docMain.movie", "", ""},
        {"Product.xml", "", "loading"},
        {"Thumb/1.png", "go continue_btn tile1", "start"},
        {"Quenvale - 01.movie", "go continue_btn; tap tile1; settle", "menu"},
    };
    for (const auto& c : cases) {
        for (const bool missing : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", c.file, missing ? "missing" : "cut short"));
            const Scratch folder;
            folder.mirror_publish_folder();
            // Read before the file is removed, because the second variant writes back the first
            // half of it.
            const std::string whole = read_file(folder / c.file);
            fs::remove(folder / c.file);
            if (!missing) {
                replace_file(folder / c.file, whole.substr(0, whole.size() / 2));
            }
            LoggedPlayer game(folder / "shell.movie");
            play(game.player, std::string("settle;") + c.moves);
            EXPECT_EQ(game.player.label(), c.label);
            EXPECT_EQ(game.player.failures(), 1);
        }
    }
}

TEST(Catalogue, TilesFollowTheFileAndDoWithoutWhatALayerLacks) {
    const Scratch folder;
    folder.mirror_publish_folder();
    // Both layers have Id 9, yet they become tile1 and tile2, so tiles are named by their place in
    // the file. The first has no path, and tapping it stays on the menu. The Other element makes
    // no tile.
    replace_file(folder / "Product.xml", R"(<Product><Level><Layer Id="9"/><Other/></Level>
        <Level><Layer Id="9" Title="Second" pathSWF="Quenvale - 01.movie"/></Level></Product>)");
    LoggedPlayer game(folder / "docMain.movie");
    play(game.player, "settle; go continue_btn; expect text title_txt \"\"; tap tile1; settle; expect label menu");
    EXPECT_EQ(game.player.tappable().size(), 3) << "two tiles and the home button; both page buttons are dimmed";
    play(game.player, "go tile2; expect label start");
}

/// Notes the calls that it gets, and fails at the one named.
class NotingAdverts final : public Adverts {
public:
    class NotingAd final : public Ad {
    public:
        NotingAd(NotingAdverts& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
        void request() override { owner_.note("request " + name_); }
        bool loaded() const override { return true; }
        void show() override { owner_.note("show " + name_); }

    private:
        NotingAdverts& owner_;
        std::string name_;
    };

    const AdSettings& settings() const override { return settings_; }
    bool supported() const override { return true; }
    bool admob_supported() const override { return true; }
    bool interstitials_supported() const override { return true; }
    std::string version() const override { return "1"; }
    void start_admob(const std::string& publisher) override { note("start " + publisher); }
    std::unique_ptr<Ad> create_banner(Clip& /*owner*/, const std::string& unit) override { return create(unit); }
    std::unique_ptr<Ad> create_interstitial(Clip& /*owner*/, const std::string& unit) override { return create(unit); }

    Names calls;
    std::string fails_at;
    // Not owned: it points to the advert whose unique_ptr create handed to the caller, so it may
    // be used only while the caller keeps that advert.
    Ad* last = nullptr;

private:
    void note(const std::string& call) {
        // The call is noted before it is compared, so the one that throws is in the list as well.
        // With fails_at empty nothing throws, because every noted call has text.
        if (calls.emplace_back(call) == fails_at) {
            throw std::runtime_error("the provider has failed");
        }
    }

    std::unique_ptr<Ad> create(const std::string& unit) {
        auto ad = std::make_unique<NotingAd>(*this, unit);
        last = ad.get();
        return ad;
    }

    AdSettings settings_{"us", "banner", "full"};
};

TEST(Shell, RequestsAnInterstitialAtEachOpeningAndEveryTenMinutesAfterEach) {
    NotingAdverts adverts;
    LoggedPlayer game(publish_folder / "shell.movie", nullptr, &adverts);
    EXPECT_EQ(std::exchange(adverts.calls, {}),
              (Names{"start us", "request banner", "show banner", "request banner", "request full"}));
    // The last advert created is the interstitial, as "show full" confirms. Each on_opened
    // requests another at once and one more ten minutes later, so two openings give two requests
    // now and two on the final millisecond.
    adverts.last->on_loaded();
    adverts.last->on_opened();
    adverts.last->on_opened();
    adverts.last->on_error(3);
    game.player.stage().advance(10min - 1ms);
    EXPECT_EQ(std::exchange(adverts.calls, {}), (Names{"show full", "request full", "request full"}));
    game.player.stage().advance(1ms);
    EXPECT_EQ(adverts.calls, (Names{"request full", "request full"}));
    EXPECT_THAT(game.log.str(), HasSubstr("\nError3\n"));
}

TEST(Shell, AProviderThatThrowsDoesNotKeepTheGameFromStarting) {
    for (const char* call : {"start us", "request full"}) {
        NotingAdverts adverts;
        adverts.fails_at = call;
        LoggedPlayer game(publish_folder / "shell.movie", nullptr, &adverts);
        play(game.player, "settle; expect label start");
        // When "request full" throws, this is the failed call itself; when "start us" throws, it
        // proves that the shell still went on to the interstitial.
        EXPECT_EQ(adverts.calls.back(), "request full");
        EXPECT_EQ(game.player.failures(), 1);
    }
}

TEST(HouseAdverts, TheBannerCoversNothingAndTheInterstitialTakesAllInputWhileTheRoomRunsOn) {
    HouseAdverts adverts({"us", "banner", "full"});
    LoggedPlayer game(publish_folder / "shell.movie", nullptr, &adverts);
    Player& player = game.player;
    player.settle();
    // The interstitial is up, so its close button is the one thing that can be tapped.
    EXPECT_EQ(player.tappable().size(), 1);
    play(player, "tap close_ad; go continue_btn tile1 playbtn zoom1; take spent_arrow");
    // The room's controls have to end above the banner, with 0.01 allowed for rounding. The drag
    // that follows is let go at y 470, on the banner.
    EXPECT_LE(player.find("scroll_down").bounds().bottom(), 428.01);
    play(player, "press 683 36; move 300 470; release");
    EXPECT_FALSE(player.stage().gliding()) << "a drag that ends over the banner still ends";

    // Ten minutes bring the next interstitial. The clock behind it still reaches 10:00, and the
    // move after close_ad shows that the room takes input again.
    player.stage().advance(10min);
    EXPECT_EQ(player.tappable().size(), 1);
    play(player, "expect text timeText 10:00; tap close_ad; settle; go downbtn");
    EXPECT_EQ(player.failures(), 0);
}

TEST(HouseAdverts, AreUnsupportedWithoutAllThreeIdentifiers) {
    // A missing identifier turns adverts off without a failure. A value of the wrong type, or text
    // that is not JSON, also turns them off but is logged as one failure.
    const struct {
        const char* text;
        bool supported;
        int failures;
    } cases[] = {{R"({"publisher": "a", "banner_unit": "b", "interstitial_unit": "c"})", true, 0},
                 {R"({"publisher": "a", "banner_unit": "b"})", false, 0},
                 {R"({"publisher": 1})", false, 1},
                 {"publisher = a", false, 1}};
    for (const auto& c : cases) {
        const Scratch folder;
        std::ostringstream lines;
        StreamLog log(lines, false);
        replace_file(folder / "settings.json", c.text);
        EXPECT_EQ(HouseAdverts(read_ad_settings(folder / "settings.json", log)).supported(), c.supported) << c.text;
        EXPECT_EQ(log.failures(), c.failures) << c.text;
    }
}

} // namespace
} // namespace quenvale
