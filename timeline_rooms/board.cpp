// The board of a timeline room: its items, their dragging and their inspect windows.
#include "runtime/step_clip.h"
#include "stage/stage.h"
#include "timeline_rooms/timeline_root.h"

#include <fmt/core.h>

namespace quenvale {

constexpr int board_rows = 8;

BoardLayout BoardLayout::holding(std::size_t items) {
    return items <= std::size_t{2} * board_rows ? BoardLayout{"side-panel", 2, 58} : BoardLayout{"wide-panel", 3, 50};
}

Point BoardLayout::place(int index) const {
    constexpr double margin = 3;
    constexpr double row_pitch = (stage_rect.height - 2 * margin) / board_rows;
    const int row = index / columns;
    return {stage_rect.width - margin - cell * (columns - index % columns - 0.5), margin + row_pitch * (row + 0.5)};
}

/// Sets the board up, with every item hidden in its place.
void TimelineRoot::Main() {
    const BoardLayout layout = BoardLayout::holding(tables_->items.size());
    const int count = static_cast<int>(tables_->items.size());
    Clip& board = child("board");
    for (int index = 0; index < count; ++index) {
        Clip& well = board.add(movie().create("slotWell"));
        well.move_to(layout.place(index));
        well.scale = {layout.scale(), layout.scale()};
    }
    const auto caption = [this](const std::string& text) {
        return [this, text](Clip&) { show_caption(*this, "disptxt", text); };
    };
    for (int index = 0; index < count; ++index) {
        Clip& item = board.add(movie().create("boardItem"));
        item.name = tables_->items[index].name;
        item.go_to(index + 1);
        item.move_to(layout.place(index));
        item.visible = false;
        item.button_mode = tables_->has_captions(); // A board without captions has no code of its own.
        listen(item, On::press, "fun_drag", [this, home = item.position()](Clip& pressed) { fun_drag(pressed, home); });
        if (tables_->has_captions()) {
            item.listen(item, On::roll_over, "fun_over", caption(tables_->items[index].caption));
            item.listen(item, On::roll_out, "fun_out", caption(""));
        }
    }
    if (tables_->has_captions()) {
        show_caption(*this, "disptxt", "");
    }
    listen(*this, On::release, "fun_drop", [this](Clip&) { fun_drop(); });
    // The stage hears every release, also one over a control that lies above the room, such as the catalogue's home
    // button: it ends the drag all the same, so that no item is left on the pointer.
    listen(stage().root(), On::release, "let_go", [this](Clip&) { let_go(); });
}

void TimelineRoot::take(const PickUp& pick_up) {
    set_flag(taken_flag(pick_up.item));
    visibletrue(pick_up.item);
}

std::vector<HeldItem> TimelineRoot::held_items() {
    std::vector<HeldItem> held;
    const Clip* board = find("board");
    for (const BoardItem& item : tables_->items) {
        if (Clip* clip = board != nullptr ? board->find(item.name) : nullptr; clip != nullptr && clip->visible) {
            held.push_back({item.name.c_str(), item.picture, item.caption, clip});
        }
    }
    return held;
}

void TimelineRoot::fun_drag(Clip& item, Point home) {
    if (objmc_.get() != nullptr) {
        return;
    }
    objmc_ = ClipRef(&item);
    home_ = home;
    for (const BoardWindow& window : tables_->windows) {
        if (label() != window.label && std::ranges::count(window.items, item.name, &ItemId::text) > 0) {
            open_window(window, item);
        }
    }
    child("board").bring_to_front(item);
    item.start_drag_centred();
}

void TimelineRoot::fun_drop() {
    Clip* item = std::exchange(objmc_, {}).get();
    if (item == nullptr) {
        return;
    }
    item->stop_drag();
    trace(fmt::format("{} {}", item->name.size(), item->name.substr(1)));
    const ItemId id = item->name.c_str();
    StepClip* target = target_for(id, *item);
    item->move_to(home_);
    if (target != nullptr) {
        item->visible = false;
        target->receive(id);
    }
}

/// Ends a drag whose release the room did not hear. The item goes home, and no rule is tried.
void TimelineRoot::let_go() {
    if (Clip* item = std::exchange(objmc_, {}).get()) {
        item->stop_drag();
        item->move_to(home_);
    }
}

void TimelineRoot::open_window(const BoardWindow& window, Clip& item) {
    opened_from_[window.label] = frame();
    if (window.assembles.empty()) {
        item.visible = false;
    } else {
        for (const ItemId& part : window.items) {
            board_item(part).visible = board_item(part).visible && !in_place(part);
        }
    }
    go_to(window.label);
}

void TimelineRoot::close_fun(const BoardWindow& window) {
    if (window.assembles.empty()) {
        visibletrue(window.items.front());
    } else if (!flags_[taken_flag(window.assembles.c_str())]) {
        const auto placed = [this](const ItemId& part) { return in_place(part); };
        if (const bool close_ban = std::ranges::all_of(window.items, placed); close_ban) {
            return;
        }
        // A part that is in place shows on the board again, as the way back into the window.
        for (std::size_t index = 0; index < window.items.size(); ++index) {
            trace(std::to_string(index + 1));
            if (in_place(window.items[index])) {
                trace("find pos is :" + std::to_string(index + 1));
                visibletrue(window.items[index]);
                break;
            }
        }
    }
    go_to(opened_from_[window.label]);
}

} // namespace quenvale
