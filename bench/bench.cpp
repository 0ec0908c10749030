// Measures one published room at 1920 x 1152, each figure beside its yardstick. Usage: bench ROW
#include "app/movie_list.h"
#include "platform/window.h"
#include "tools/playtest/script.h"

#include <SDL.h>
#include <fmt/core.h>
#include <webp/decode.h>

#include <sstream>
#include <sys/resource.h>

namespace quenvale {
namespace {

constexpr int width = 1920;
constexpr int height = 1152;

double milliseconds(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The middle of the sorted times, so that a few slow runs don't count: of 31 runs it is the one at
// index 15. `times` must be at least 1.
double median_of(int times, const Action& work) {
    std::vector<double> runs(static_cast<std::size_t>(times));
    std::ranges::generate(runs, [&] { return milliseconds(work); });
    std::ranges::sort(runs);
    return runs[runs.size() / 2];
}

// Totals for the whole process since it began. A caller that wants the cost of one stretch has to
// subtract two readings.
rusage usage() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    return used;
}

class Report {
public:
    // A figure holds up to and including yardstick times `most`: with a yardstick of 2 ms and
    // `most` 6, 12 ms still holds. One miss sets `missed` for good, and that decides the exit
    // code.
    void add(const std::string& figure, double value, const std::string& unit, double yardstick, double most) {
        const bool holds = value <= yardstick * most;
        fmt::print("  {:<52}{:8.2f} {:<3} of {:8.2f}  = {:5.2f}  (at most {}){}\n", figure, value, unit, yardstick,
                   value / yardstick, most, holds ? "" : "  MISSED");
        missed = missed || !holds;
    }

    bool missed = false;
};

/// One play of the walkthrough in which every change is painted.
class Run {
public:
    struct Visit {
        double shown = 0;   ///< From the tap to the pixels.
        double decoded = 0; ///< The bare decoding of the screen's pictures.
    };

    // The whole walkthrough is played inside the constructor, so the public results are complete
    // once it returns. The opening screen is painted by hand, because on_change is hooked up only
    // after it.
    Run(const std::filesystem::path& movie, const std::string& walkthrough) : player_(movie, movie_classes(), {}) {
        screen_.fill(screen_.box(), 0);
        paint();
        player_.on_change = [this] { paint(); };
        std::istringstream lines(walkthrough);
        for (std::string line; std::getline(lines, line);) {
            run_command(player_, line);
            note_rest();
        }
    }

    std::map<std::string, Visit> first_visits;
    DrawList busiest;
    std::vector<double> drag_frames;

private:
    void paint() {
        // The player's last turn is added to the painting, so that the figure covers the work the
        // tap caused as well as the drawing.
        const double shown = milliseconds([this] { compositor_.paint(player_.stage().draw_list(), screen_); }) +
                             player_.last_turn().count();
        // Only the first settled painting under each label counts. bare_decoding() has to run
        // before on_screen_ is rebuilt below, since it compares the new screen with the previous
        // one.
        if (!player_.stage().unsettled() && !first_visits.contains(player_.label())) {
            first_visits[player_.label()] = {shown, bare_decoding()};
        }
        on_screen_.clear();
        for (const DrawItem& item : player_.stage().draw_list()) {
            on_screen_.insert(item.picture.get());
        }
    }

    /// Of the pictures that were not on the screen already.
    double bare_decoding() {
        double total = 0;
        for (const DrawItem& item : player_.stage().draw_list()) {
            // insert() reports false for a picture that is already in the set, so one that is
            // drawn twice on the same screen is decoded once.
            if (item.picture && on_screen_.insert(item.picture.get()).second) {
                const std::string& bytes = *item.picture->bytes;
                const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
                int columns = 0;
                int rows = 0;
                WebPGetInfo(data, bytes.size(), &columns, &rows);
                // The buffer only ever grows, at four bytes a pixel, and it does so outside the
                // timed part. The size_t comes first to keep the product out of int.
                spare_.resize(std::max(spare_.size(), std::size_t{4} * columns * rows));
                total += milliseconds(
                    [&] { WebPDecodeBGRAInto(data, bytes.size(), spare_.data(), spare_.size(), columns * 4); });
            }
        }
        return total;
    }

    // Runs after each command of the walkthrough. The area is summed sprite by sprite within the
    // screen, so overlaps count again: two sprites that fill the screen make 2 x 1920 x 1152. On a
    // tie the earlier screen is kept.
    void note_rest() {
        double area = 0;
        for (const Sprite& sprite : compositor_.sprites()) {
            const Box shown = sprite.box().intersected(screen_.box());
            area += 1.0 * shown.width * shown.height;
        }
        if (area > busiest_area_) {
            busiest_area_ = area;
            busiest = player_.stage().draw_list();
        }
        // Tried again after each command until one drag has given some frames, and then left alone
        // for the rest of the run.
        if (drag_frames.empty()) {
            measure_drag();
        }
    }

    /// Carries the first item that can be carried about, and puts it back.
    void measure_drag() {
        const std::vector<HeldItem> items = player_.items();
        const auto place = items.empty() ? std::nullopt : player_.reach(*items.back().clip);
        const std::string label = player_.label();
        // Leaving here keeps drag_frames empty, and so note_rest() tries again after the next
        // command.
        if (!place || player_.stage().busy() || player_.room().actors().size() > 1) {
            return;
        }
        player_.press(*place);
        // With on_change taken away, paint() can't run inside a timed step, which then holds one
        // move, one 16 ms advance and one painting.
        const Action painting = std::exchange(player_.on_change, nullptr);
        // At most 60 steps, from (600, 100) to (187, 336). It stops early if the screen changes or
        // the item is no longer being dragged.
        for (int step = 0; step < 60 && player_.label() == label && player_.stage().pointer().dragging(); ++step) {
            drag_frames.push_back(milliseconds([&] {
                player_.move({600.0 - 7 * step, 100.0 + 4 * step});
                player_.stage().advance(16ms);
                compositor_.paint(player_.stage().draw_list(), screen_);
            }));
        }
        player_.on_change = painting;
        player_.move(*place);
        player_.release();
        // If the drag led to another screen, the first clip whose name begins with "close" is
        // tapped, so that the walkthrough can go on from where it was.
        for (Clip* clip : player_.label() != label ? player_.tappable() : std::vector<Clip*>{}) {
            if (clip->name.starts_with("close")) {
                player_.tap(*clip);
                break;
            }
        }
    }

    // Must stay ahead of compositor_, whose initialiser takes the log from this player's stage.
    Player player_;
    Image screen_{width, height, true};
    Compositor compositor_{player_.stage().log()};
    std::vector<std::uint8_t> spare_ = std::vector<std::uint8_t>(std::size_t{width} * height * 4, 1);
    std::set<const Picture*> on_screen_;
    double busiest_area_ = 0;
};

// Times SDL's software renderer on the same sprites. Opaque ones are copied without blending, so
// that SDL isn't charged for work it can avoid.
double sdl_repaint(const std::vector<Sprite>& sprites) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> textures;
    for (const Sprite& sprite : sprites) {
        const Box box = sprite.box();
        const bool opaque = sprite.image.opaque();
        SDL_Texture* texture = SDL_CreateTexture(renderer, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, box.width, box.height);
        SDL_UpdateTexture(texture, nullptr, sprite.image.row(0).data(), box.width * 4);
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        textures.emplace_back(texture, SDL_Rect{box.x, box.y, box.width, box.height});
    }
    const double time = median_of(31, [&] {
        for (const auto& [texture, place] : textures) {
            SDL_RenderCopy(renderer, texture, nullptr, &place);
        }
        // SDL may only queue the copies, so the flush belongs inside the timed part.
        SDL_RenderFlush(renderer);
    });
    // This frees the textures too, and it has to come before the surface that the renderer draws
    // on.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return time;
}

void measure_painting(const std::filesystem::path& movie, const std::string& walkthrough, Report& report) {
    std::map<std::string, Run::Visit> visits;
    DrawList busiest;
    std::vector<double> drag_frames;
    // Three plays. Each label keeps its lowest time of showing and its lowest of decoding, which
    // may come from different plays; the busiest screen and the drag are those of the last play.
    for (int round = 0; round < 3; ++round) {
        const Run run(movie, walkthrough);
        if (round == 0) {
            // The peak never falls again, so it is read after the first play, before the later
            // plays and the images below can raise it. Linux gives it in kilobytes.
            report.add("peak memory over the walkthrough", static_cast<double>(usage().ru_maxrss) / 1024, "MB", 160, 1);
        }
        for (const auto& [label, visit] : run.first_visits) {
            Run::Visit& best = visits.try_emplace(label, visit).first->second;
            best = {std::min(best.shown, visit.shown), std::min(best.decoded, visit.decoded)};
        }
        busiest = run.busiest;
        drag_frames = run.drag_frames;
    }

    Image screen(width, height, true);
    const Image other(width, height, true);
    screen.fill(screen.box(), 1);
    const double copy =
        median_of(51, [&] { std::memcpy(other.row(0).data(), screen.row(0).data(), std::size_t{width} * height * 4); });
    StreamLog log(std::cerr, false);
    Compositor compositor(log);
    const double repaint = median_of(51, [&] {
        // Each round has to start from an invalid screen, or it would not measure a full repaint.
        compositor.invalidate();
        compositor.paint(busiest, screen);
    });
    report.add("full repaint of the busiest screen, to a memcpy", repaint, "ms", copy, 6);
    report.add("the same, to SDL's software renderer", repaint, "ms", sdl_repaint(compositor.sprites()), 1);
    std::ranges::sort(drag_frames);
    // The median frame. If no drag was measured, at() throws and the benchmark ends with an error.
    report.add("a frame of a drag, to a memcpy", drag_frames.at(drag_frames.size() / 2), "ms", copy, 0.5);
    // A screen that brought no new picture has a decoding time of 0 and can't serve as a divisor.
    // The worst of the others is chosen by ratio: 30 ms against 10 ranks above 50 against 40.
    std::erase_if(visits, [](const auto& visit) { return visit.second.decoded == 0; });
    const auto worst = std::ranges::max_element(
        visits, {}, [](const auto& visit) { return visit.second.shown / visit.second.decoded; });
    report.add("tap to pixels, to decoding (worst: " + worst->first + ")", worst->second.shown, "ms",
               worst->second.decoded, 2);
}

/// In the game's own loop and with its own mixer, on SDL's drivers that need no devices.
void measure_idling(const std::filesystem::path& movie, Report& report) {
    // Both variables are set before the window and the mixer are made, and replace whatever the
    // environment had.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    StreamLog log(std::cerr, false);
    Window window(false, log);
    MixerAudio audio(log);
    DiskFiles files;
    MemoryStores stores;
    HouseAdverts adverts;
    Stage stage({log, audio, files, stores, adverts}, movie_classes());
    stage.start(movie);
    // Lasts until the stage's own clock has moved on by `time`, turning the window's loop as it
    // goes.
    const auto run_for = [&](Duration time) {
        for (const Duration end = stage.now() + time; stage.now() < end;) {
            window.turn(stage, audio);
        }
    };
    for (const Point button : {Point{400, 340}, Point{400, 428}}) { // Play, and the way on from any instructions.
        // The second button is pressed only if the first has not already started the music.
        if (!audio.playing(1)) {
            stage.move_pointer(button);
            stage.press_pointer();
            stage.release_pointer();
            run_for(600ms);
        }
    }
    const auto processor_time = [] {
        const rusage used = usage();
        return static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1e3 +
               static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e3;
    };
    constexpr int seconds = 5;
    const double area_before = window.repainted_area();
    std::array<double, seconds> shares{};
    std::ranges::generate(shares, [&] {
        const double before = processor_time();
        run_for(1s);
        // Milliseconds of processor time in a second, divided by 10, make a percentage: 20 ms of
        // 1000 is 2%.
        return (processor_time() - before) / 10;
    });
    std::ranges::sort(shares);
    constexpr double timer_text_area = 88 * 30;
    // Without music the measurement would flatter the game, so it is entered as 100%, which misses
    // the limit of 2.
    report.add("idle with music: share of a core", audio.playing(1) ? shares[seconds / 2] : 100, "%", 2, 1);
    report.add("idle: area repainted a second, to the timer text", (window.repainted_area() - area_before) / seconds,
               "", timer_text_area, 1);
}

int run(int row) {
    const std::vector<ListedRoom> rooms = listed_rooms();
    const auto room = std::ranges::find(rooms, row, &ListedRoom::row);
    if (room == rooms.end()) {
        throw std::runtime_error("no room is listed in that row");
    }
    const auto movie = program_folder() / "Publish" / room_movie_name(row);
    fmt::print("Row {}, {}\n", row, room->movie_class.name);
    reuse_image_memory();
    Report report;
    // The walkthrough is looked up from the working folder, so the benchmark has to be started at
    // the top of the source tree.
    measure_painting(movie, read_file(room->walkthrough(".")), report);
    measure_idling(movie, report);
    report.add("the movie", static_cast<double>(std::filesystem::file_size(movie)) / 1e6, "MB", 8, 1);
    return report.missed ? 1 : 0;
}

} // namespace
} // namespace quenvale

int main(int argc, char** argv) {
    try {
        // Without exactly one argument the row is 0, which run() turns down unless it is listed.
        // Text that is not a number makes stoi throw, and ends below as well.
        return quenvale::run(argc == 2 ? std::stoi(argv[1]) : 0);
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
