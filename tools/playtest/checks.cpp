/*
 * Judges a room by playing it through a Player and turns whatever goes wrong into a PlayError. The
 * walkthrough replays a script, while the other two checks let an Explorer find its own way.
 * During exploration two callbacks gather evidence: on_change notes the labels passed and on_rest
 * measures the tap areas. Those faults are collected in a set and thrown together at the end,
 * whereas a failing script or random play stops at its first error.
 */
#include "tools/playtest/checks.h"

#include "runtime/step_clip.h"
#include "tools/playtest/explorer.h"
#include "tools/playtest/script.h"

#include <fmt/format.h>

#include <sstream>

namespace quenvale {
namespace {

// The hundredth leaves room for rounding, so that an area of exactly 48 still passes.
constexpr double finger = 48 - 0.01;
constexpr Rect home_button{4, 4, 56, 56}; // The catalogue's, which lies over every room.

void require_no_failures(const Player& player) {
    if (player.failures() > 0) {
        throw PlayError("the game has logged a failure");
    }
}

// Only direct children that are an Area count towards the union; nested ones are left out.
Rect tap_area(const Clip& clip) {
    Rect area;
    for (const auto& node : clip.children()) {
        area = dynamic_cast<const Area*>(node.get()) != nullptr ? area.united(node->bounds()) : area;
    }
    return area;
}

/// How much of the area gives its taps to the clip.
double share_free(Player& player, const Clip& clip, const Rect& area) {
    constexpr int samples = 7;
    int free = 0;
    for (int row = 0; row < samples; ++row) {
        for (int column = 0; column < samples; ++column) {
            const Point place{area.x + area.width * (column + 0.5) / samples,
                              area.y + area.height * (row + 0.5) / samples};
            free += clip.holds(player.stage().root().clip_at(place)) ? 1 : 0;
        }
    }
    return 1.0 * free / (samples * samples);
}

std::string fault_of(Player& player, const Clip& clip, const Rect& area) {
    if (area.width < finger || area.height < finger) {
        return "is smaller than 48 x 48";
    }
    if (area.x < -0.5 || area.y < -0.5 || area.right() > stage_rect.width + 0.5 ||
        area.bottom() > stage_rect.height + 0.5) {
        return "reaches off the stage";
    }
    if (area.meets(home_button)) {
        return "lies under the home button";
    }
    const double share = share_free(player, clip, area);
    // Of the 49 samples at least 45 must be free, as 44 / 49 is 0.898. What is left must also be
    // as large as a finger: 50 x 50 with 45 free comes to about 2296, short of 2303, and fails.
    const bool enough = share > 0.9 && share * area.width * area.height >= finger * finger;
    // A clip of the room may shut something away altogether, as a grille does what lies behind it.
    const bool shut_away =
        share == 0 && dynamic_cast<StepClip*>(player.stage().root().clip_at(area.centre())) != nullptr;
    return enough || shut_away ? "" : "is covered by a control or a neighbour";
}

void note_tap_area_faults(Player& player, std::set<std::string>& faults) {
    const std::vector<HeldItem> items = player.items();
    player.room().each_clip([&](const Clip& clip) {
        // The negative width marks a clip that takes no taps now, which the test below passes
        // over.
        const Rect area =
            clip.button_mode && clip.pointer_enabled && clip.shown() ? tap_area(clip) : Rect{0, 0, -1, -1};
        const bool scrolled_away =
            std::ranges::count(items, &clip, &HeldItem::clip) > 0 && (area.y < 0 || area.bottom() > stage_rect.height);
        if (const std::string fault = area.width < 0 || scrolled_away ? "" : fault_of(player, clip, area);
            !fault.empty()) {
            faults.insert(fmt::format("{}: '{}' at [{:.0f} {:.0f} {:.0f} {:.0f}] {}", player.label(), clip.name, area.x,
                                      area.y, area.width, area.height, fault));
        }
    });
}

} // namespace

void check_walkthrough(Player& player, const std::filesystem::path& script) {
    // One player serves both games, so the second fails if the first has left state behind that
    // the script trips over.
    for (int game = 0; game < 2; ++game) {
        std::istringstream lines(read_file(script));
        run_script(player, lines, std::cout);
        for (const char* line : {"expect label cong", "go playagnbtn", "expect label start"}) {
            run_command(player, line);
        }
    }
    require_no_failures(player);
}

void check_exploration(Player& player) {
    std::set<std::string> faults;
    std::set<std::pair<std::string, Names>> checked;
    std::set<std::string> seen;
    player.on_change = [&] { seen.insert(player.label()); };
    Explorer explorer(player);
    explorer.on_rest = [&] {
        // The same screen is measured again once the flags differ, since they may change what is
        // shown; a repeat of both is skipped.
        if (checked.emplace(player.label(), player.flags_set()).second) {
            note_tap_area_faults(player, faults);
        }
    };
    try {
        explorer.begin();
        explorer.finish();
        for (const Blueprint::Screen& screen : player.blueprint().screens) {
            if (screen.drawn && !seen.contains(screen.label) && !explorer.visited().contains(screen.label)) {
                faults.insert(screen.label + " was never reached");
            }
        }
    } catch (const PlayError& error) {
        // A dead end joins the faults already found instead of hiding them.
        faults.insert(error.what());
    }
    // The callback refers to the local set, which ends with this function, while the player lives
    // on.
    player.on_change = nullptr;
    if (!faults.empty()) {
        throw PlayError(fmt::format("{}", fmt::join(faults, "\n")));
    }
    require_no_failures(player);
}

void check_random_play(Player& player, unsigned seed, int inputs) {
    try {
        Explorer explorer(player);
        explorer.begin();
        explorer.play_at_random(seed, inputs);
        explorer.finish();
        require_no_failures(player);
    } catch (const PlayError& error) {
        throw PlayError(fmt::format("seed {}: {}", seed, error.what()));
    }
}

} // namespace quenvale
