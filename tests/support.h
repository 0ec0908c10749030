// What the tests share: the published movies, scripts in a line, and scratch folders.
#pragma once

#include "app/movie_list.h"
#include "tools/playtest/script.h"

#include <gmock/gmock.h>

#include <sstream>

namespace quenvale {

namespace fs = std::filesystem;

inline const fs::path publish_folder = PUBLISH_FOLDER;
inline const fs::path source_folder = SOURCE_FOLDER;

inline fs::path room_movie(int row) { return publish_folder / room_movie_name(row); }

inline std::string walkthrough_text(int row) {
    const std::vector<ListedRoom> rooms = listed_rooms();
    const auto room = std::ranges::find(rooms, row, &ListedRoom::row);
    if (room == rooms.end()) {
        throw std::runtime_error("no room is listed in row " + std::to_string(row));
    }
    return read_file(room->walkthrough(source_folder));
}

/// `few` in scripts/test, and `many` in scripts/soak.
inline int rounds(int few, int many) { return std::getenv("QUENVALE_SOAK") != nullptr ? many : few; }

/// Runs playtest commands, parted by line ends or by semicolons.
inline void play(Player& player, const std::string& commands) {
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find('#'));
        std::ranges::replace(line, ';', '\n');
        std::istringstream script(line);
        run_script(player, script, std::cout);
    }
}

/// Follows the walkthrough of a room, and stops before the first line that begins with `stop`.
inline void play_until(Player& player, int row, const std::string& stop) {
    const std::string guide = walkthrough_text(row);
    const std::size_t end = guide.find("\n" + stop);
    if (end == std::string::npos) {
        throw std::runtime_error("the walkthrough has no line '" + stop + "'");
    }
    play(player, guide.substr(0, end));
}

inline Names item_names(Player& player) {
    Names names;
    std::ranges::transform(player.items(), std::back_inserter(names), &HeldItem::name);
    return names;
}

class Scratch {
public:
    Scratch() {
        std::string pattern = fs::temp_directory_path() / "quenvale-test-XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    const fs::path& path() const { return path_; }
    fs::path operator/(const fs::path& name) const { return path_ / name; }

    /// Makes this a Publish folder whose files can be replaced one by one.
    void mirror_publish_folder() const {
        fs::create_directory(path_ / "Thumb");
        for (const auto& entry : fs::recursive_directory_iterator(publish_folder)) {
            if (entry.is_regular_file()) {
                fs::create_symlink(entry, path_ / fs::relative(entry, publish_folder));
            }
        }
    }

private:
    fs::path path_;
};

/// Keeps the log, debug lines included, for the test to read.
struct LoggedPlayer {
    explicit LoggedPlayer(const fs::path& movie, Stores* stores = nullptr, Adverts* adverts = nullptr)
        : player(movie, movie_classes(), {.stores = stores, .adverts = adverts, .log = &log, .verbose = true}) {}

    std::ostringstream log;
    Player player;
};

} // namespace quenvale
