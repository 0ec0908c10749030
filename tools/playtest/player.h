// Plays a published movie without a window, on a virtual clock, with a pointer that can do only what a finger can.
#pragma once

#include "platform/adverts/house_adverts.h"
#include "platform/compositor.h"
#include "platform/disk.h"
#include "platform/stream_log.h"
#include "runtime/room.h"
#include "stage/stage.h"

#include <iostream>

namespace quenvale {

/// What was asked for could not be done, or was not so.
struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps account of sounds in place of playing them. Effects end at once.
class ListeningAudio final : public Audio {
public:
    SoundChannel play(const Blob& sound, int repeats, double volume) override;
    bool playing(SoundChannel channel) const override { return music.contains(channel); }
    void set_volume(SoundChannel channel, double volume) override;
    void stop(SoundChannel channel) override { music.erase(channel); }
    void stop_all() override { music.clear(); }

    std::map<SoundChannel, double> music; ///< The volume of each channel that is playing.
    SoundChannel started = 0;             ///< How many sounds, of either kind.
    int effects = 0;
};

class MemoryStores final : public Stores {
public:
    Record read(const std::string& movie, const std::string& store) override { return records[movie + "." + store]; }
    void write(const std::string& movie, const std::string& store, const Record& record) override {
        records[movie + "." + store] = record;
    }

    std::map<std::string, Record> records;
};

class Player {
public:
    struct Options {
        Stores* stores = nullptr;   ///< Otherwise nothing outlives the player.
        Adverts* adverts = nullptr; ///< Otherwise there are none.
        std::ostream* log = &std::cerr;
        bool verbose = false;
    };

    /// Throws LoadError.
    Player(const std::filesystem::path& movie, std::vector<MovieClass> classes, const Options& options);

    Stage& stage() { return stage_; }
    ListeningAudio& audio() { return audio_; }
    int failures() const { return log_.failures(); }

    /// Called after each pointer event and each frame.
    Action on_change;
    /// The real time that the stage took over that event or frame.
    std::chrono::duration<double, std::milli> last_turn() const { return last_turn_; }

    /// None while no room is shown.
    Room* find_room();
    Room& room();
    Blueprint blueprint();
    /// Of the room, or else of the outermost timeline that has one.
    std::string label();
    Names flags_set();
    std::vector<HeldItem> items();
    HeldItem item(const std::string& name);
    /// All that shows the hand cursor and can be reached, but for the held items.
    std::vector<Clip*> tappable();

    /// By its name, or by the end of its path, such as "key_lock.B2". One that can be reached comes first; then a
    /// held item of that name.
    Clip& find(const std::string& name);
    /// The shortest end of its path that `find` takes to this clip.
    std::string name_of(Clip& clip);
    /// A place where a finger would touch the clip.
    std::optional<Point> reach(Clip& clip);

    void press(Point place);
    void move(Point place);
    void release();
    void tap(Point place);
    void tap(Clip& clip);
    void tap(const std::string& name) { tap(find(name)); }
    void drag(Clip& from, Point to);
    void drag(Clip& from, Clip& to);
    /// Scrolls the inventory, by its buttons, until the item is in sight.
    Clip& bring_into_sight(const std::string& item_name);

    void wait(Duration time);
    /// Until nothing animates or is about to.
    void settle();

    Image screenshot(int width = 1200);

private:
    void turn(const Action& input);
    Point place_of(Clip& clip);
    std::vector<Clip*> matches(const std::string& name);

    StreamLog log_;
    ListeningAudio audio_;
    DiskFiles files_;
    MemoryStores memory_;
    HouseAdverts no_adverts_;
    Stage stage_;
    Compositor compositor_{log_};
    std::chrono::duration<double, std::milli> last_turn_{};
};

} // namespace quenvale
