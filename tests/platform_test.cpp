// Save stores on disk, the compositor and the mixer.
#include "platform/file_stores.h"
#include "platform/mixer_audio.h"
#include "tests/support.h"

#include <csignal>
#include <cstring>
#include <sys/ptrace.h>
#include <sys/wait.h>

namespace quenvale {
namespace {

// Exercises three platform parts against real or dummy backends. The store tests share this
// fixture: each writes or reads records below its own temporary folder, and the log's failure
// count tells whether a problem was reported, and how often. The compositor test paints the same
// draw list twice, once through accumulated partial repaints and once from nothing, and compares
// the images. The mixer test runs the same calls with and without an audio device.
class FileStoresTest : public testing::Test {
protected:
    const Record record{
        {"saved", "saved"}, {"n", std::int64_t{-7}}, {"on", true}, {"list", List{true, std::int64_t{13}, "i13"}}};
    // The order of these members matters: the log writes to the stream and the stores use both the
    // folder and the log, so each has to be built before its user and destroyed after it.
    Scratch scratch;
    std::ostringstream lines;
    StreamLog log{lines, false};
    FileStores stores{scratch / "saves", log};
};

TEST_F(FileStoresTest, KeepsARecordForEachMovieAndName) {
    stores.write("one", "abcd", record);
    EXPECT_EQ(stores.read("one", "abcd"), record);
    EXPECT_EQ(stores.read("two", "abcd"), Record{});
    EXPECT_EQ(stores.read("one", "other"), Record{});
    EXPECT_EQ(log.failures(), 0);
}

TEST_F(FileStoresTest, SetsAnUnreadableFileAside) {
    const fs::path path = stores.path_of("one", "abcd");
    // JSON cut off inside a string, valid JSON that is not an object, and an empty file. Each read
    // costs one failure, hence three, and a later file set aside replaces the earlier one.
    for (const char* text : {"{\"saved\": \"sav", "[1]", ""}) {
        replace_file(path, text);
        EXPECT_EQ(stores.read("one", "abcd"), Record{});
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(read_file(path.string() + ".unreadable"), text);
    }
    EXPECT_EQ(log.failures(), 3);
}

TEST_F(FileStoresTest, AStoreThatCannotBeWrittenCostsOneLine) {
    // A plain file in the folder's place makes both writes fail, but only the first is logged.
    replace_file(scratch / "saves", "a file where the folder should be");
    stores.write("one", "abcd", record);
    stores.write("one", "abcd", record);
    EXPECT_EQ(log.failures(), 1);
}

TEST_F(FileStoresTest, AWriteThatIsKilledAtAnyStepLeavesTheOldRecordOrTheNew) {
    const Record newer{{"long", std::string(20'000, 'x')}};
    std::set<bool> outcomes;
    bool finished = false;
    // Each round restores the old record and lets a forked writer get one stop further before it
    // is killed. With 0 steps the write never begins; the last round is the one in which the
    // writer runs to its end.
    for (int steps = 0; !finished; ++steps) {
        stores.write("one", "abcd", record);
        const pid_t writer = fork();
        if (writer == 0) {
            ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            // Hands control to the parent before the write starts, so that steps are counted from
            // there.
            raise(SIGSTOP);
            stores.write("one", "abcd", newer);
            // The child must not return from here: it would run the rest of the test, and its copy
            // of the fixture would delete the parent's folder.
            raise(SIGKILL);
        }
        // The writer is let into and out of one system call at a time.
        int status = 0;
        waitpid(writer, &status, WUNTRACED);
        for (int step = 0; step < steps && WIFSTOPPED(status); ++step) {
            ASSERT_EQ(ptrace(PTRACE_SYSCALL, writer, nullptr, nullptr), 0);
            waitpid(writer, &status, 0);
        }
        finished = !WIFSTOPPED(status);
        if (!finished) {
            kill(writer, SIGKILL);
            waitpid(writer, &status, 0);
        }
        const Record found = stores.read("one", "abcd");
        ASSERT_TRUE(found == record || found == newer) << "after " << steps << " steps";
        outcomes.insert(found == newer);
    }
    // Both records must have turned up, or the loop has not crossed the moment at which the new
    // one replaces the old.
    EXPECT_EQ(outcomes.size(), 2);
}

// Compares the low 24 bits only, so 0xff102030 equals 0x00102030. The byte comparison is a quick
// way past identical rows. Both images need the same size, as the rows are counted on the first.
bool same_pixels(const Image& a, const Image& b) {
    const auto colour = [](std::uint32_t pixel) { return pixel & 0xffffff; };
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.row(y).data(), b.row(y).data(), a.row(y).size_bytes()) != 0 &&
            !std::ranges::equal(a.row(y), b.row(y), {}, colour, colour)) {
            return false;
        }
    }
    return true;
}

TEST(Compositor, APartialRepaintEqualsAFullOneAlongTheWalkthrough) {
    Player player(room_movie(1), movie_classes(), {});
    // Not of the stage's proportions, so that there are bars and nothing falls on whole pixels.
    Image partly(701, 397, true);
    Image fully(701, 397, true);
    Compositor partial(player.stage().log());
    Compositor full(player.stage().log());
    int partial_repaints = 0;
    int differences = 0;
    player.on_change = [&] {
        const DrawList list = player.stage().draw_list();
        const std::vector<Box> damage = partial.paint(list, partly);
        partial_repaints += !damage.empty() && damage.front().width < 500 ? 1 : 0;
        // The loud fill makes any area that the full repaint leaves out show up as a difference;
        // `partly` is never cleared, so stale pixels in it show up too.
        fully.fill(fully.box(), 0xff00ff);
        full.invalidate();
        full.paint(list, fully);
        differences += same_pixels(partly, fully) ? 0 : 1;
    };
    play(player, walkthrough_text(1));
    EXPECT_EQ(differences, 0);
    // Without this, a compositor that repaints everything each time would pass as well.
    EXPECT_GT(partial_repaints, 500);
    EXPECT_THAT(partial.paint(player.stage().draw_list(), partly), testing::IsEmpty())
        << "an idle screen is not repainted";
}

TEST(Compositor, KeepsTheProportionsOfTheStage) {
    // The stage is 5:3. A height of 1080 allows a width of 1800, and the 600 left over make two
    // bars of 300; below, a width of 1600 allows a height of 960, with bars of 120.
    EXPECT_EQ(Compositor::view({0, 0, 2400, 1080}) * stage_rect, (Rect{300, 0, 1800, 1080}));
    EXPECT_EQ(Compositor::view({0, 0, 1600, 1200}) * stage_rect, (Rect{0, 120, 1600, 960}));
}

TEST(Mixer, PlaysMusicAndEffectsAndIsSilentWithoutADevice) {
    const MovieData movie = unpack_movie(read_file(room_movie(1)));
    for (const bool device : {true, false}) {
        // SDL reads the variable when audio is initialised, so it is set before the mixer is
        // built.
        setenv("SDL_AUDIODRIVER", device ? "dummy" : "none such", 1);
        std::ostringstream lines;
        StreamLog log(lines, false);
        MixerAudio audio(log);
        const SoundChannel music = audio.play(movie.sounds.at("soundBg"), 10, 1);
        const SoundChannel effect = audio.play(movie.sounds.at("itemcollect"), 0, 1);
        EXPECT_EQ(audio.playing(effect), device);
        audio.stop(effect);
        EXPECT_EQ(audio.playing(music), device);
        audio.stop_all();
        EXPECT_FALSE(audio.playing(music));
        // Two sounds are asked for without a device, yet the failure is logged once.
        EXPECT_EQ(log.failures(), device ? 0 : 1);
    }
}

} // namespace
} // namespace quenvale
