/*
 * Renders a tune in ABC notation to the bytes of an Ogg file, with outside programs for each
 * change of format and a scratch folder for the files between them. The tune becomes MIDI, then
 * float samples, which are levelled here in memory, then 16-bit samples for the encoder. Looping
 * music is folded onto itself at the length that the MIDI file gives, while an effect is trimmed
 * and faded out. Results pass through the cache, and failures come out with the tune's path in
 * front.
 */
#include "tools/publish/music.h"

#include "platform/disk.h"
#include "tools/publish/svg_text.h"

#include <fmt/core.h>
#include <glib.h>

#include <cstring>
#include <numeric>

namespace quenvale {
namespace {

namespace fs = std::filesystem;

// The synthesizer is told this rate, but the encoder gets headerless samples and relies on its own
// defaults of 44100 Hz, two channels and 16 bits. A change to the rate or the channels must be
// passed to oggenc too.
constexpr std::size_t rate = 44100;
constexpr std::size_t channels = 2;
constexpr double shortest_music = 40; // Seconds.
constexpr double music_level = 0.063; // Root mean square: -24 dB.
constexpr double effect_peak = 0.25;
constexpr const char* sound_font = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

using Samples = std::vector<float>;
using Text = std::unique_ptr<gchar, decltype(&g_free)>;

// Owns a fresh temporary folder and deletes it with its contents on leaving scope, also when a
// step throws. Copying is barred because two owners would delete the same folder.
class ScratchFolder {
public:
    ScratchFolder() : path_(Text(g_dir_make_tmp("quenvale-XXXXXX", nullptr), g_free).get()) {}
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // The overload with an error code does not throw for file system errors; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    std::string operator/(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

/// Runs a program, without a shell, and gives what it printed.
std::string run(std::vector<std::string> command) {
    // The pointers lead into the strings of `command`, which is taken by value so that they are
    // writable and outlive the call. The list must end in a null pointer.
    std::vector<char*> arguments;
    std::ranges::transform(command, std::back_inserter(arguments), [](std::string& word) { return word.data(); });
    arguments.push_back(nullptr);
    gchar* output = nullptr;
    gchar* errors = nullptr;
    // Starts as a failure, because a program that cannot be started leaves the status and both
    // outputs untouched.
    int status = 1;
    g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &errors, &status,
                 nullptr);
    const Text owned_output(output, g_free);
    const Text owned_errors(errors, g_free);
    std::string printed = std::string(output != nullptr ? output : "") + (errors != nullptr ? errors : "");
    if (status != 0) {
        throw SourceError(command.front() + " failed: " + printed);
    }
    return printed;
}

/// Reads just enough of a MIDI file to say how long its music is.
class MidiLength {
public:
    explicit MidiLength(std::string_view bytes) : bytes_(bytes) {
        // Each chunk after the header is a four-byte name, a four-byte length and its data. The
        // length is stored first because reading it moves at_, and the track's end counts from
        // behind it.
        ticks_per_quarter_ = number(2);
        while (at_ < bytes_.size()) {
            at_ += 4;
            const std::size_t length = number(4);
            read_track(at_ + length);
        }
    }

    /// A track ends a few ticks after its last bar, so this is the nearest sixteenth note.
    double seconds() const {
        // With 480 ticks to a quarter and a last tick of 23050, 192.08 sixteenths round to 192, or
        // 48 quarters; at 500000 microseconds each that makes 24 seconds.
        return std::round(4.0 * static_cast<double>(last_tick_) / static_cast<double>(ticks_per_quarter_)) / 4 *
               static_cast<double>(microseconds_per_quarter_) / 1e6;
    }

private:
    // The cast keeps bytes from 0x80 up from turning negative, and at() throws if the file ends
    // too soon.
    std::size_t byte() { return static_cast<unsigned char>(bytes_.at(at_++)); }

    std::size_t number(std::size_t length) {
        std::size_t value = 0;
        while (length-- > 0) {
            value = value << 8 | byte();
        }
        return value;
    }

    // Seven bits to a byte, highest first, with the top bit set on all but the last: 0x81 0x48 is
    // 128 + 72 = 200.
    std::size_t variable_number() {
        std::size_t value = 0;
        for (std::size_t next = 0x80; (next & 0x80) != 0; value = value << 7 | (next & 0x7f)) {
            next = byte();
        }
        return value;
    }

    void read_track(std::size_t end) {
        constexpr std::size_t meta = 0xff;
        constexpr std::size_t tempo = 0x51;
        // Ticks restart at 0 in each track, while last_tick_ keeps the largest over all tracks.
        for (std::size_t tick = 0; at_ < end;) {
            tick += variable_number();
            last_tick_ = std::max(last_tick_, tick);
            const std::size_t status = byte(); // abc2midi writes every status byte.
            if (status != meta) {
                // Program changes and channel pressure carry one data byte, the other channel
                // messages two.
                at_ += status >= 0xc0 && status < 0xe0 ? 1 : 2;
            } else if (byte() != tempo) {
                // The condition has already consumed the event's type, so its length comes next
                // and its data is skipped.
                at_ += variable_number();
            } else if (microseconds_per_quarter_ = number(variable_number()); tick > 0) {
                throw SourceError("a tune keeps one tempo");
            }
        }
    }

    std::string_view bytes_;
    std::size_t at_ = 12; // Where the header gives the length of a quarter note.
    std::size_t ticks_per_quarter_ = 1;
    std::size_t microseconds_per_quarter_ = 500'000;
    std::size_t last_tick_ = 0;
};

// Needs at least one sample; render refuses an empty list before this is used.
float peak_of(const Samples& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

/// What still rings after the last bar is laid over the first, just as it would sound on a repeat.
void close_loop(Samples& samples, double seconds) {
    if (seconds < shortest_music) {
        throw SourceError(fmt::format("it lasts {:.0f} s; a room's tune lasts {} s or more", seconds, shortest_music));
    }
    // Truncates to whole frames before multiplying by the channels, so the cut never separates
    // left from right.
    const std::size_t length = static_cast<std::size_t>(seconds * rate) * channels;
    // The remainder wraps a tail that is longer than the loop round again. The last 44100 values,
    // half a second of stereo, fade towards zero so that the overlay does not break off with a
    // click.
    for (std::size_t i = length; i < samples.size(); ++i) {
        const float fade = std::min(1.0F, static_cast<float>(samples.size() - i) / rate);
        samples[i % length] += samples[i] * fade;
    }
    samples.resize(length);
    const double power = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    const double gain = music_level / std::sqrt(power / static_cast<double>(length));
    // The curve is straight for all that a calm tune holds, and rounds off a rare peak in place of clipping it.
    std::ranges::transform(samples, samples.begin(),
                           [gain](float sample) { return 0.85 * std::tanh(sample * gain / 0.85); });
}

void trim_effect(Samples& samples) {
    const float peak = peak_of(samples);
    // Samples leave in whole frames to keep the channels aligned, until the last one reaches a
    // fortieth of the peak.
    while (samples.size() > channels && std::abs(samples.back()) < peak / 40) {
        samples.resize(samples.size() - channels);
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Full level for the first two thirds, then a straight fade: of 900 samples, number 600 is
        // still whole and number 750 is halved.
        const double fade =
            std::min(1.0, 3.0 * static_cast<double>(samples.size() - i) / static_cast<double>(samples.size()));
        samples[i] = static_cast<float>(samples[i] * fade * effect_peak / peak);
    }
}

std::string render(const fs::path& tune, bool loops) {
    const ScratchFolder scratch;
    const std::string printed = run({"abc2midi", tune, "-o", scratch / "tune.mid"});
    // Warnings stop the tune as well as errors, even when the program reports success.
    if (printed.find("Error") != std::string::npos || printed.find("Warning") != std::string::npos) {
        throw SourceError(printed);
    }
    run({"fluidsynth", "-niq", "-g", "0.5", "-r", std::to_string(rate), "-o", "synth.dynamic-sample-loading=1", "-T",
         "raw", "-O", "float", "-F", scratch / "tune.raw", sound_font, scratch / "tune.mid"});
    const std::string raw = read_file(scratch / "tune.raw");
    Samples samples(raw.size() / sizeof(float));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
    // Must come before the levelling, since both branches divide by the loudness of the samples.
    if (samples.empty() || peak_of(samples) < 1e-4) {
        throw SourceError("it is silent");
    }
    if (loops) {
        // The length comes from the notes and not from the sample count, which also holds the
        // ringing after the last bar.
        close_loop(samples, MidiLength(read_file(scratch / "tune.mid")).seconds());
    } else {
        trim_effect(samples);
    }

    // Music stays within 0.85 and effects within 0.25, so the scaled values fit 16 bits.
    std::vector<std::int16_t> whole(samples.size());
    std::ranges::transform(samples, whole.begin(),
                           [](float sample) { return static_cast<std::int16_t>(std::lround(sample * 32767)); });
    replace_file(scratch / "tune.pcm",
                 {reinterpret_cast<const char*>(whole.data()), whole.size() * sizeof(std::int16_t)});
    // The fixed serial number replaces a random one, so that the same samples encode to the same
    // bytes.
    run({"oggenc", "--quiet", "--raw", "--quality", "2", "--serial", "1", "-o", scratch / "tune.ogg",
         scratch / "tune.pcm"});
    return read_file(scratch / "tune.ogg");
}

} // namespace

std::string render_tune(const fs::path& tune, bool loops, const Cache& cache) {
    try {
        // The key holds the loop flag and the tune's whole text, as either one changes the sound.
        return cache.get(fmt::format("{} {}", loops, read_file(tune)), [&] { return render(tune, loops); });
    } catch (const std::runtime_error& error) {
        throw SourceError(tune.string() + ": " + error.what());
    }
}

} // namespace quenvale
