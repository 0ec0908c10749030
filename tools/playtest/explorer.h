// Plays any room to its end through pointer events alone. It knows the answers of locks and puzzles and nothing
// else: it walks every way, taps all that can be tapped and tries every item on everything.
#pragma once

#include "tools/playtest/player.h"

namespace quenvale {

class Explorer {
public:
    explicit Explorer(Player& player) : player_(player), hotspots_(player.blueprint().hotspots) {}

    /// From the start screen, by way of the instructions, to the first screen of a game.
    void begin();

    /// From wherever the room stands to "cong". Throws PlayError at a dead end.
    void finish();

    /// Seeded taps, drags and waits as short as a frame, with some real progress mixed in so that they reach deep.
    void play_at_random(unsigned seed, int inputs);

    const std::set<std::string>& visited() const { return visited_; }

    /// Called whenever the room is at rest on a screen.
    Action on_rest;

private:
    using Way = std::pair<std::string, std::string>; ///< From a screen, by a tap on a name.

    void rest();
    bool over() { return player_.label() == "cong"; }
    void recover();
    void note_ways();
    bool is_way(const Clip& clip) const;
    void take_way(const std::string& name);
    std::optional<std::string> first_way_to(const std::function<bool(const std::string&)>& wanted);
    void inspect_items();
    void work_window(const std::string& from, const std::string& item_name);
    bool in_window();
    void work_screen();
    void tap_things();
    void solve_locks();
    void try_items();
    void random_input(std::uint32_t dice);
    void hurried_progress(std::uint32_t dice);

    Player& player_;
    std::map<std::string, std::string> hotspots_;
    std::set<std::string> visited_;
    std::map<Way, std::string> map_;  ///< Where each known way has led. Empty for one not taken yet.
    std::set<std::string> inspected_; ///< The items that have been seen to open a window.
};

} // namespace quenvale
