/*
 * Lets the player tap two tiles of a mosaic to exchange their pictures, until all twelve match the
 * goal. arm() gives the click listeners one shared selection; clk_fun() fills it and, at the
 * second tile, starts a 200 ms timer that leads to swapfun(). mosaic() hands arm() and the layouts
 * to the runtime as a Puzzle.
 */
#include "rooms/room31/mosaic.h"

#include "runtime/step_clip.h"

namespace quenvale {
namespace {

const Names tiles = numbered("M", 12);
const std::vector<int> arr1{3, 2, 3, 3, 1, 1, 1, 2, 2, 3, 2, 1};   // At the start.
const std::vector<int> ansarr{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}; // The goal.

/// The tiles that have been tapped and are lit, two at most.
using Selection = std::shared_ptr<std::vector<Clip*>>;

void swapfun(StepClip& wall, const Selection& selected) {
    Clip& first = *selected->front();
    Clip& second = *selected->back();
    const int first_picture = first.frame();
    first.go_to(second.frame());
    second.go_to(first_picture);
    // The selection stays full until this timer fires, so clk_fun() ignores taps for 200 + 400 =
    // 600 ms after the second one. Emptying it earlier would let a third tile in while two are
    // still lit.
    first.after(400ms, [selected] {
        for (const Clip* tile : std::exchange(*selected, {})) {
            tile->child("mc").go_to(1);
        }
    });
    if (std::ranges::equal(tiles, ansarr, {}, [&](const std::string& name) { return wall.child(name).frame(); })) {
        wall.trace("win");
        wall.solve();
    }
}

void clk_fun(StepClip& wall, Clip& tile, const Selection& selected) {
    if (selected->size() == 2 || std::ranges::count(*selected, &tile) > 0) {
        return;
    }
    selected->push_back(&tile);
    tile.child("mc").go_to(2);
    if (selected->size() == 2) {
        wall.after(200ms, [&wall, selected] { swapfun(wall, selected); });
    }
}

void arm(StepClip& wall) {
    const auto selected = std::make_shared<std::vector<Clip*>>();
    for (const std::string& name : tiles) {
        Clip& tile = wall.child(name);
        wall.listen(tile, On::click, "clk_fun", [&wall, &tile, selected](Clip&) { clk_fun(wall, tile, selected); });
    }
}

} // namespace

Puzzle mosaic() {
    return {
        .solved = "swaped",
        .tiles = tiles,
        .start = arr1,
        .goal = ansarr,
        .delay = 300ms,
        .arm = arm,
        .solution = {{"M1"}, {"M12"}, {"M2"}, {"M5"}, {"M3"}, {"M6"}, {"M4"}, {"M7"}, {"M6"}, {"M9"}, {"M7"}, {"M11"}}};
}

} // namespace quenvale
