/*
 * Reads files in slices on the owner's timers, so that the stage can run between slices. Each
 * loading function hands `begin` a decoder; `begin` resolves the path and schedules `read_on`,
 * which reads one slice and schedules itself again until the whole size is in, then decodes and
 * completes. The pending timer action holds the shared `Load`, which carries the state from one
 * turn to the next. A LoadError from opening, reading or decoding is logged and ends the load.
 */
#include "stage/loader.h"

#include "stage/stage.h"

namespace quenvale {
namespace {

constexpr std::size_t largest_file = 64 << 20;
constexpr std::size_t bytes_per_turn = 256 << 10;
constexpr Duration turn = 12ms;

template <class Content> struct Load {
    // A plain reference: `read_on` runs only from this clip's timers, which end with the clip.
    Clip& owner;
    std::filesystem::path path;
    LoadEvents<Content> events;
    std::function<Content(const std::filesystem::path&, std::string)> decode;
    std::unique_ptr<FileReader> file;
    std::string bytes;
};

template <class Content> void read_on(const std::shared_ptr<Load<Content>>& load) {
    std::optional<Content> content;
    std::size_t loaded = 0;
    try {
        if (!load->file) {
            load->file = open_for_loading(load->owner.stage().services().files, load->path);
            load->bytes.reserve(load->file->size());
        }
        // The last slice is cut to what remains: 600,000 bytes come as 262,144, 262,144 and
        // 75,712. An empty file is complete on its first turn.
        load->bytes += load->file->read(std::min(bytes_per_turn, load->file->size() - load->bytes.size()));
        // Noted before `decode` takes the bytes away, since the progress event below still needs
        // the count.
        loaded = load->bytes.size();
        if (loaded == load->file->size()) {
            content = load->decode(load->path, std::move(load->bytes));
        }
    } catch (const LoadError& error) {
        const std::string message = "cannot load " + load->path.string() + ": " + error.what();
        load->owner.stage().log().failure(message);
        if (load->events.error) {
            load->events.error(message);
        }
        return;
    }
    // The events are raised outside the `try`, so a LoadError thrown by a handler is not reported
    // as a failed load. `complete` is called unchecked and must be set; the other two may be
    // empty.
    if (load->events.progress) {
        load->events.progress(loaded, load->file->size());
    }
    if (content) {
        load->events.complete(std::move(*content));
    } else {
        load->owner.after(turn, [load] { read_on(load); });
    }
}

template <class Content, class Decode>
void begin(Clip& owner, const std::string& path, LoadEvents<Content> events, Decode decode) {
    const auto load = std::make_shared<Load<Content>>(
        Load<Content>{.owner = owner, .path = owner.movie().folder() / path, .events = events, .decode = decode});
    owner.after(turn, [load] { read_on(load); });
}

} // namespace

void load_text(Clip& owner, const std::string& path, LoadEvents<std::string> events) {
    begin(owner, path, std::move(events), [](const auto&, std::string bytes) { return bytes; });
}

void load_picture(Clip& owner, const std::string& path, LoadEvents<std::unique_ptr<Bitmap>> events) {
    begin(owner, path, std::move(events), [&files = owner.stage().services().files](const auto&, std::string bytes) {
        // Must come before the bytes are moved into the picture.
        const Point size = files.measure_picture(bytes);
        const Picture picture{std::make_shared<const std::string>(std::move(bytes)), {0, 0, size.x, size.y}};
        return std::make_unique<Bitmap>(std::make_shared<const Picture>(picture));
    });
}

void load_movie(Clip& owner, const std::string& path, LoadEvents<std::unique_ptr<Clip>> events) {
    begin(owner, path, std::move(events), [&stage = owner.stage()](const auto& file, const std::string& bytes) {
        return stage.open_movie(file, bytes);
    });
}

void request_policy_file(const Clip& owner, const std::string& path) { owner.trace("Policy file: " + path); }

std::unique_ptr<FileReader> open_for_loading(Files& files, const std::filesystem::path& path) {
    std::unique_ptr<FileReader> file = files.open(path);
    if (file->size() > largest_file) {
        throw LoadError("too large");
    }
    return file;
}

int percent_loaded(std::size_t loaded, std::size_t total) {
    // Rounding up means that 1 of 1000 gives 1, and that 999 of 1000 already gives 100, so 100
    // does not prove that the load is complete. The zero case avoids a division by zero.
    return total == 0 ? 100 : static_cast<int>((loaded * 100 + total - 1) / total);
}

} // namespace quenvale
