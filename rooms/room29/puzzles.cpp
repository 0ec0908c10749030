/*
 * Builds the two puzzles as `Puzzle` values, each with a function in `.arm` that hangs press
 * listeners on the clip it is given. The swap puzzle remembers one pressed tile and trades frames
 * at the second press. The pairing puzzle keeps its drag in a `Pairing` that its listeners share,
 * from `lift` to `let_go`. Both end by calling `solve()` on their `StepClip`.
 */
#include "rooms/room29/puzzles.h"

#include "runtime/step_clip.h"
#include "stage/stage.h"

#include <algorithm>
#include <cmath>

namespace quenvale {
namespace {

constexpr int symbols = 4;
constexpr double joining_reach = 64;          // How near to its mate a half has to be let go.
constexpr Point half_offset{19.2, 0};         // From the centre of a symbol to that of its right half.
constexpr Rect tray_area{120, 130, 440, 270}; // Where the centre of a dragged half stays.
constexpr Duration glide = 250ms;

void arm_swaps(StepClip& door) {
    // Shared by the four listeners, because the two presses of a swap usually land on different
    // tiles.
    const auto pending = std::make_shared<Clip*>(nullptr);
    // `std::get` throws if the waiting step is not a `Puzzle`, so arming has to happen while this
    // step is the one waiting.
    const Puzzle& puzzle = std::get<Puzzle>(door.waiting_step()->on);
    for (const std::string& name : puzzle.tiles) {
        Clip& tile = door.child(name);
        door.listen(tile, On::press, "start_swapfun", [&door, &tile, &puzzle, pending](Clip&) {
            if (door.waiting_step() == nullptr) {
                return;
            }
            Clip* first = std::exchange(*pending, nullptr);
            if (first == nullptr) {
                *pending = &tile;
                return;
            }
            // Tiles stay in place and trade frames. From 1, 2, 3, 4, pressing `D1` and `D3` gives
            // 3, 2, 1, 4, the goal.
            const int face = first->frame();
            first->go_to(tile.frame());
            tile.go_to(face);
            const auto face_of = [&door](const std::string& each) { return door.child(each).frame(); };
            if (std::ranges::equal(puzzle.tiles, puzzle.goal, {}, face_of)) {
                door.trace("win");
                door.solve();
            }
        });
    }
}

/// The state of the tray while its halves can be dragged.
class Pairing {
public:
    explicit Pairing(StepClip& tray) : tray_(tray) {}

    void lift(Clip& half, int symbol) {
        // A half still held is dropped first, before `symbol_` and `home_` are overwritten.
        let_go();
        held_ = &half;
        symbol_ = symbol;
        home_ = half.position();
        tray_.bring_to_front(half);
        half.start_drag_within(tray_area);
    }

    void let_go() {
        Clip* half = std::exchange(held_, nullptr);
        if (half == nullptr) {
            return;
        }
        half->stop_drag();
        const Point gap = piece("left").position() - piece("right").position();
        // The gap runs between centres: (-40, 30) is 50 long and joins, (-60, 40) is about 72 and
        // sends the half home.
        if (std::hypot(gap.x, gap.y) > joining_reach) {
            half->move_to(home_);
            return;
        }
        const Point bed = piece("bed").position();
        settle(piece("left"), bed - half_offset);
        settle(piece("right"), bed + half_offset);
        if (++joined_ == symbols) {
            tray_.solve();
        }
    }

private:
    Clip& piece(const std::string& kind) const { return tray_.child(kind + std::to_string(symbol_)); }

    static void settle(Clip& half, Point place) {
        // Without input a settled half can't be lifted again, so `joined_` counts a pair once.
        half.set_input(false);
        half.tween({.length = glide, .position = place});
    }

    StepClip& tray_;
    Clip* held_ = nullptr;
    int symbol_ = 0;
    Point home_;
    int joined_ = 0;
};

void arm_pairs(StepClip& tray) {
    const auto pairing = std::make_shared<Pairing>(tray);
    for (int symbol = 1; symbol <= symbols; ++symbol) {
        for (const char* side : {"left", "right"}) {
            Clip& half = tray.child(side + std::to_string(symbol));
            tray.listen(half, On::press, "lift", [pairing, &half, symbol](Clip&) { pairing->lift(half, symbol); });
        }
    }
    // If both events arrive for one drag, the second finds `held_` null and does nothing.
    for (const On event : {On::release, On::leave}) {
        tray.listen(tray.stage().root(), event, "let_half_go", [pairing](Clip&) { pairing->let_go(); });
    }
}

} // namespace

Puzzle swap_puzzle(std::string solved) {
    return {.solved = std::move(solved),
            .tiles = numbered("D", symbols),
            .start = {1, 2, 3, 4},
            .goal = {3, 2, 1, 4},
            .delay = 200ms,
            .arm = arm_swaps,
            .solution = {{"D1"}, {"D3"}}};
}

Puzzle pairing_puzzle(std::string solved) {
    // The delay comes to 350 ms, longer than the 250 ms glide of the last pair.
    Puzzle puzzle{.solved = std::move(solved), .delay = glide + 100ms, .arm = arm_pairs};
    for (int symbol = 1; symbol <= symbols; ++symbol) {
        const Puzzle::Move move{"left" + std::to_string(symbol), "right" + std::to_string(symbol)};
        puzzle.tiles.insert(puzzle.tiles.end(), {move.from, move.to});
        puzzle.solution.push_back(move);
    }
    return puzzle;
}

} // namespace quenvale
