/*
 * Operates a room as a finger would: names are resolved to clips, clips to a point that can be
 * touched, and the point goes to the stage as pointer events. Input and the passing of time go
 * through turn, which measures them and then calls on_change. Stage time runs only through wait,
 * so after an input the caller uses wait or settle to let things happen. Methods that read the
 * room search for it anew, so they do not depend on an earlier one still being there.
 */
#include "tools/playtest/player.h"

#include "runtime/step_clip.h"

namespace quenvale {
namespace {

constexpr Duration one_frame = Duration(1s) / frames_per_second;

/// ".gameMc.key_lock.B2"
std::string path_of(const Clip& clip) {
    // The leading dot lets matches compare whole names; clips without a name leave no trace in the
    // path.
    const std::string outer = clip.parent() != nullptr ? path_of(*clip.parent()) : "";
    return clip.name.empty() ? outer : outer + "." + clip.name;
}

} // namespace

// The running count doubles as the channel number, so each sound gets a channel of its own.
SoundChannel ListeningAudio::play(const Blob& /*sound*/, int repeats, double volume) {
    ++started;
    if (repeats > 0) {
        music[started] = volume;
    } else {
        ++effects;
    }
    return started;
}

void ListeningAudio::set_volume(SoundChannel channel, double volume) {
    // Without the test, writing to the map would bring a stopped channel back.
    if (playing(channel)) {
        music[channel] = volume;
    }
}

Player::Player(const std::filesystem::path& movie, std::vector<MovieClass> classes, const Options& options)
    : log_(*options.log, options.verbose),
      stage_({log_, audio_, files_, options.stores != nullptr ? *options.stores : memory_,
              options.adverts != nullptr ? *options.adverts : no_adverts_},
             std::move(classes)) {
    stage_.start(movie);
}

Room* Player::find_room() {
    // Breadth first: a room lies only a few clips down, and holds hundreds.
    std::vector<Clip*> clips{&stage_.content()};
    // By index, since push_back may move the vector's elements and would invalidate iterators.
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (auto* room = dynamic_cast<Room*>(clips[i])) {
            return room;
        }
        for (const auto& node : clips[i]->children()) {
            if (Clip* clip = node->as_clip()) {
                clips.push_back(clip);
            }
        }
    }
    return nullptr;
}

Room& Player::room() {
    Room* found = find_room();
    if (found == nullptr) {
        throw PlayError("no room is shown");
    }
    return *found;
}

Blueprint Player::blueprint() {
    const std::string& class_name = room().movie().data().symbols.back().class_name;
    return std::ranges::find(stage_.movie_classes(), class_name, &MovieClass::name)->blueprint();
}

std::string Player::label() {
    if (const Room* shown = find_room()) {
        return std::string(shown->label());
    }
    std::string outermost;
    stage_.content().each_clip([&](const Clip& clip) { outermost = outermost.empty() ? clip.label() : outermost; });
    return outermost;
}

Names Player::flags_set() {
    Names names;
    if (Room* shown = find_room()) {
        for (const auto& [name, value] : shown->flags().values()) {
            if (value) {
                names.push_back(name);
            }
        }
    }
    return names;
}

std::vector<HeldItem> Player::items() {
    Room* shown = find_room();
    return shown != nullptr ? shown->held_items() : std::vector<HeldItem>{};
}

HeldItem Player::item(const std::string& name) {
    for (const HeldItem& held : items()) {
        if (held.name == name) {
            return held;
        }
    }
    throw PlayError("no item '" + name + "' is held");
}

std::vector<Clip*> Player::tappable() {
    const std::vector<HeldItem> held = items();
    std::vector<Clip*> clips;
    stage_.root().each_clip([&](Clip& clip) {
        if (clip.button_mode && std::ranges::count(held, &clip, &HeldItem::clip) == 0 && reach(clip)) {
            clips.push_back(&clip);
        }
    });
    return clips;
}

std::vector<Clip*> Player::matches(const std::string& name) {
    std::vector<Clip*> clips;
    stage_.root().each_clip([&](Clip& clip) {
        // "key_lock.B2" matches the path ".gameMc.key_lock.B2", while "lock.B2" does not, because
        // a dot must come before it. The cheap test on the clip's own name spares other clips the
        // building of a path.
        if (!clip.name.empty() && name.ends_with(clip.name) && clip.shown() && path_of(clip).ends_with("." + name)) {
            clips.push_back(&clip);
        }
    });
    // Clips that act or can be touched move to the front, in their old order, so that find prefers
    // them to a namesake that is covered.
    std::stable_partition(clips.begin(), clips.end(), [this](Clip* clip) {
        const auto* actor = dynamic_cast<StepClip*>(clip);
        return (actor != nullptr && actor->acts()) || reach(*clip);
    });
    return clips;
}

Clip& Player::find(const std::string& name) {
    const std::vector<Clip*> clips = matches(name);
    const std::vector<HeldItem> held = items();
    const auto as_item = std::ranges::find(held, name, &HeldItem::name);
    // An item wins over a clip of the same name only if that clip is out of reach.
    if (as_item != held.end() && (clips.empty() || !reach(*clips.front()))) {
        return *as_item->clip;
    }
    if (clips.empty()) {
        throw PlayError("there is no '" + name + "' on " + label());
    }
    return *clips.front();
}

std::string Player::name_of(Clip& clip) {
    // What is tapped within a clip of the room is always named with that clip.
    const std::string path = path_of(clip);
    const auto* actor = clip.ancestor<StepClip>();
    const bool within = actor != nullptr && !room().frame_of(clip.name);
    // Tries ever longer endings of the path until find leads back to this clip. For
    // ".gameMc.key_lock.B2" within the actor key_lock it starts at "key_lock.B2", and the whole
    // path is the last resort.
    for (std::size_t dot = path.rfind('.', within ? path_of(*actor).size() - 1 : path.size());;
         dot = path.rfind('.', dot - 1)) {
        if (dot == 0 || dot == std::string::npos || &find(path.substr(dot + 1)) == &clip) {
            return path.substr(dot + 1);
        }
    }
}

std::optional<Point> Player::reach(Clip& clip) {
    const Rect area = clip.shown() ? clip.bounds().intersected(stage_rect) : Rect{};
    if (area.empty()) {
        return std::nullopt;
    }
    // The centre comes first. In an area 100 wide the columns tried are 50, 30, 70, 10 and 90.
    for (const double y : {0.5, 0.3, 0.7, 0.1, 0.9}) {
        for (const double x : {0.5, 0.3, 0.7, 0.1, 0.9}) {
            const Point place{area.x + area.width * x, area.y + area.height * y};
            if (clip.holds(stage_.root().clip_at(place))) {
                return place;
            }
        }
    }
    return std::nullopt;
}

Point Player::place_of(Clip& clip) {
    // The thing to tap in a clip of the room is the first of its parts that is waiting for a tap.
    Clip* part = nullptr;
    clip.each_clip([&](Clip& inner) { part = part == nullptr && inner.button_mode && reach(inner) ? &inner : part; });
    if (const auto place = reach(part != nullptr ? *part : clip)) {
        return *place;
    }
    throw PlayError("a finger cannot reach '" + clip.name + "' on " + label());
}

void Player::turn(const Action& input) {
    const auto start = std::chrono::steady_clock::now();
    input();
    last_turn_ = std::chrono::steady_clock::now() - start;
    if (on_change) {
        on_change();
    }
}

void Player::move(Point place) {
    turn([&] { stage_.move_pointer(place); });
}

void Player::press(Point place) {
    turn([&] {
        stage_.move_pointer(place);
        stage_.press_pointer();
    });
}

void Player::release() {
    turn([&] {
        stage_.release_pointer();
        stage_.lift_pointer();
    });
}

void Player::tap(Point place) {
    press(place);
    release();
}

void Player::tap(Clip& clip) { tap(place_of(clip)); }

void Player::drag(Clip& from, Point to) {
    // Found before the press, which may already change or move the clip.
    const Point start = place_of(from);
    press(start);
    move((start + to) * 0.5);
    move(to);
    release();
}

void Player::drag(Clip& from, Clip& to) {
    const auto* actor = dynamic_cast<const StepClip*>(&to);
    // A StepClip that has its hit part is aimed at there; otherwise the whole clip is the target,
    // cut to the stage.
    const bool has_area = actor != nullptr && actor->find(actor->table().hit) != nullptr;
    const Rect target = (has_area ? actor->hit_area() : to).bounds().intersected(stage_rect);
    if (target.empty() || !to.shown()) {
        throw PlayError("a finger cannot reach '" + to.name + "' on " + label());
    }
    drag(from, target.centre());
}

Clip& Player::bring_into_sight(const std::string& item_name) {
    constexpr int most_taps = 20;
    for (int taps = 0; taps < most_taps; ++taps) {
        // The item is fetched afresh each time, as scrolling moves it. After 20 taps it is
        // returned even if it is still out of sight.
        const Rect bounds = item(item_name).clip->bounds();
        if (bounds.y >= 0 && bounds.bottom() <= stage_rect.height) {
            break;
        }
        tap(bounds.y < 0 ? "scroll_up" : "scroll_down");
        settle();
    }
    return *item(item_name).clip;
}

void Player::wait(Duration time) {
    // A wait of two and a half frames makes three turns, the last of half a frame; a wait of zero
    // makes none.
    for (; time > Duration{}; time -= one_frame) {
        turn([&] { stage_.advance(std::min(time, one_frame)); });
    }
}

void Player::settle() {
    // Counted in stage time, so an animation that never ends gives an error instead of a hang,
    // however fast the machine.
    const Duration limit = stage_.now() + 120s;
    while (stage_.busy()) {
        if (stage_.now() > limit) {
            throw PlayError("the stage does not come to rest on " + label());
        }
        wait(one_frame);
    }
}

Image Player::screenshot(int width) {
    Image image(width, width * 3 / 5, true);
    // The image is new, so everything has to be painted, not just what has changed since the last
    // picture.
    compositor_.invalidate();
    compositor_.paint(stage_.draw_list(), image);
    return image;
}

} // namespace quenvale
