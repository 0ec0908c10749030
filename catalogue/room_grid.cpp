/*
 * Lays the catalogue's entries out as tiles on one long strip and slides it a whole page at a
 * time. The strip's offset is PanelPos in the shared Globals, so it outlasts a visit to a room and
 * the grid comes back on the same page. While a slide is running, isMoving_ holds off further
 * slides, the choice of a tile and the way out.
 */
#include "catalogue/room_grid.h"

#include "stage/loader.h"
#include "stage/movie.h"

namespace quenvale {
namespace {

constexpr int leng = 8;       // Tiles on a page,
constexpr int row = leng / 2; // and in one of its rows.
constexpr int gapWidth = 10;
constexpr int gapHeight = 20;
constexpr int totWidth = 800; // Of a page.
constexpr int iconWidth = 130;
constexpr int iconHeight = 160;
// Centres a row: (800 - (4 x 130 + 3 x 10)) / 2 = 125.
constexpr int startX = (totWidth - (row * iconWidth + (row - 1) * gapWidth)) / 2;
constexpr int startY = 90;

} // namespace

void RoomGrid::set_up() {
    after(1ms, [this] { Menu_fun(); });
}

void RoomGrid::Menu_fun() {
    int count = 0;
    for (const RoomEntry& entry : globals_->ProductXML) {
        add_tile(entry, count++);
    }
    // Whole division finds the last page: 16 entries give 15 / 8 = 1 and so -800, and 17 give
    // -1600. The max() keeps an empty catalogue at 0.
    pageWidth_ = -(std::max(count - 1, 0) / leng * totWidth);
    globals_->PanelPos = std::clamp(globals_->PanelPos, pageWidth_, 0);
    child("Cont").move_to({1.0 * globals_->PanelPos, 0});
    dim_page_buttons();

    // left_btn moves the strip to the left, and so shows the next page.
    listen(parent()->child("left_btn"), On::press, "left_fun", [this](Clip&) { slide(-totWidth); });
    listen(parent()->child("right_btn"), On::press, "right_fun", [this](Clip&) { slide(totWidth); });
    listen(parent()->child("home_btn"), On::press, "home_fun", [this](Clip&) { leave_for("start"); });
}

void RoomGrid::add_tile(const RoomEntry& entry, int index) {
    // Index 13 is on the second page, second row, second column: x = 140 + 125 + 800 = 1065, y =
    // 180 + 90 = 270.
    const int x = (iconWidth + gapWidth) * (index % row) + startX + totWidth * (index / leng);
    const int y = (iconHeight + gapHeight) * (index % leng / row) + startY;
    Clip& tile = child("Cont").add(movie().create("LEVEL_MC"));
    tile.name = "tile" + std::to_string(index + 1);
    tile.move_to({1.0 * x, 1.0 * y});
    tile.child<TextField>("title_txt").text = entry.Title;
    if (!entry.Thumb.empty()) {
        load_picture(tile, entry.Thumb, {.complete = [&tile](std::unique_ptr<Bitmap> picture) {
                         const Rect background = tile.child("Bg").local_bounds();
                         picture->resize({background.width, background.height});
                         tile.child("Mc").add(std::move(picture));
                     }});
    }
    listen(tile.child("Btn"), On::press, "GotoLevel_fun", [this, path = entry.pathSWF](Clip&) {
        if (!isMoving_) {
            globals_->SelectedSWF = path;
            leave_for("init");
        }
    });
}

void RoomGrid::slide(int by) {
    const int offset = std::clamp(globals_->PanelPos + by, pageWidth_, 0);
    // At either end the clamp gives back the present offset, so the slide is dropped.
    if (isMoving_ || offset == globals_->PanelPos) {
        return;
    }
    // Changed before the strip moves, so the buttons already show the state of the page to come.
    globals_->PanelPos = offset;
    dim_page_buttons();
    isMoving_ = true;
    child("Cont").tween({.length = 800ms, .position = Point{1.0 * offset, 0}, .done = [this] { isMoving_ = false; }});
}

void RoomGrid::dim_page_buttons() const {
    // With a single page both ends are 0, so both buttons are dimmed and take no input.
    for (const auto& [name, end] : {std::pair("left_btn", pageWidth_), std::pair("right_btn", 0)}) {
        Clip& button = parent()->child(name);
        button.set_input(globals_->PanelPos != end);
        button.alpha = globals_->PanelPos != end ? 1 : 0.3;
    }
}

void RoomGrid::leave_for(const std::string& label) {
    if (!isMoving_) {
        parent()->go_to(label);
    }
}

} // namespace quenvale
