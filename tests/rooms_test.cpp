// What every room of the list has to pass.
#include "tests/support.h"
#include "tools/playtest/checks.h"

#include <SDL_mixer.h>

#include <numeric>

namespace quenvale {

// Runs the same tests on each room that listed_rooms() returns: its walkthrough, an exploration,
// random play and the sound of its tune. The room is the test parameter, and this operator prints
// it, which also gives each test its name, so the names have to be unique and fit for a test name.
// Tests that play build a new Player for each run, so no state passes from one to the next.
std::ostream& operator<<(std::ostream& out, const ListedRoom& room) { return out << room.movie_class.name; }

namespace {

class EveryRoom : public testing::TestWithParam<ListedRoom> {
protected:
    static Player start() { return {room_movie(GetParam().row), movie_classes(), {}}; }
};

TEST_P(EveryRoom, ItsWalkthroughPlaysTwice) {
    Player player = start();
    check_walkthrough(player, GetParam().walkthrough(source_folder));
}

TEST_P(EveryRoom, TheExplorerSeesEveryScreenAndEveryTapAreaSuitsAFinger) {
    Player player = start();
    check_exploration(player);
}

TEST_P(EveryRoom, CanBeFinishedAfterRandomPlay) {
    for (int seed = 1; seed <= rounds(3, 200); ++seed) {
        // A new player for each seed; the seed is also the play's number, so a failing play can be
        // repeated.
        Player player = start();
        // Short plays stop in the middle of a room, where long ones may have finished it.
        check_random_play(player, static_cast<unsigned>(seed), rounds(300 * seed, 2000));
    }
}

TEST_P(EveryRoom, ItsTuneIsAsLoudAsTheOthersDoesNotClipAndLoopsWithoutAClick) {
    constexpr int rate = 44100;
    const Blob tune = unpack_movie(read_file(room_movie(GetParam().row))).sounds.at("soundBg");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // With 0 as the last argument SDL_mixer may not change the format, so the chunk loaded next is
    // converted to 16-bit mono at 44100 Hz. The casts below rely on that.
    ASSERT_EQ(Mix_OpenAudioDevice(rate, AUDIO_S16SYS, 1, 1024, nullptr, 0), 0);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(tune->data(), static_cast<int>(tune->size())), 1);
    ASSERT_NE(chunk, nullptr);
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // `alen` counts bytes, two to a sample. The samples are copied before the chunk is freed.
    const std::vector<double> samples(first, first + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();

    const double power =
        std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / static_cast<double>(samples.size());
    // Root mean square against full scale: the -24.5 dB asked for below is a mean level of about
    // 1950 out of 32768.
    const double decibels = 20 * std::log10(std::sqrt(power) / 32768);
    const double peak = std::max(-std::ranges::min(samples), std::ranges::max(samples)) / 32768;
    // The jump from the last sample to the first, which is heard each time the tune loops.
    const double seam = std::abs(samples.back() - samples.front()) / 32768;
    std::cout << samples.size() / rate << " s, " << decibels << " dB, peak " << peak << ", step at the seam " << seam
              << '\n';
    EXPECT_GE(samples.size(), 40 * rate);
    EXPECT_NEAR(decibels, -24.5, 1);
    EXPECT_LT(peak, 0.9);
    // A click is a step that stands out from those around it.
    double largest_step = 0;
    // Looks at 882 samples, 20 ms, at either end. If their largest step is 400, the seam may be up
    // to 1.2 * 400 / 32768, about 0.0146; in a quiet passage the floor of 0.005 applies.
    for (std::size_t i = 1; i < rate / 50; ++i) {
        largest_step = std::max({largest_step, std::abs(samples[i] - samples[i - 1]),
                                 std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
    }
    EXPECT_LT(seam, std::max(1.2 * largest_step / 32768, 0.005));
}

INSTANTIATE_TEST_SUITE_P(, EveryRoom, testing::ValuesIn(listed_rooms()), testing::PrintToStringParamName());

} // namespace
} // namespace quenvale
