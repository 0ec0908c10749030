// The controller's navigation, and the picking up, inspecting and using of items.
#include "runtime/game_mc.h"
#include "runtime/step_clip.h"
#include "stage/stage.h"

namespace quenvale {

// The inventory exists only between the set-up frame and the finish, so this throws elsewhere.
// Code that may run outside a game tests `inventory_` itself, as `held_items` does.
Inventory& GameMc::inventory() {
    if (!inventory_) {
        throw std::runtime_error("there is no inventory outside a game");
    }
    return *inventory_;
}

const Item& GameMc::item_of(const ItemId& id) const {
    // Items are compared by text: number 5 becomes "i5", which is also the form that a slot's
    // `strName` has to take.
    const auto found = std::ranges::find(tables_->items, id, [](const Item& item) { return ItemId(item.number); });
    if (found == tables_->items.end()) {
        throw std::logic_error("the room has no item '" + id.text + "'");
    }
    return *found;
}

const InspectWindow* GameMc::window_shown() const {
    const auto found = std::ranges::find(tables_->windows, label(), &InspectWindow::label);
    return found != tables_->windows.end() ? &*found : nullptr;
}

std::vector<HeldItem> GameMc::held_items() {
    std::vector<HeldItem> held;
    if (inventory_) {
        for (containermc* slot : inventory_->slots()) {
            // A slot can be placed and yet hidden, for instance while its item is inspected or
            // borrowed by a clip. Such an item is not listed as held.
            if (slot->placed && slot->visible) {
                const Item& item = item_of(slot->strName.c_str());
                held.push_back({item.number, item.picture, item.caption, slot});
            }
        }
    }
    return held;
}

void GameMc::take(const PickUp& pick_up) {
    const Item& item = item_of(pick_up.item);
    // In this flow the flag goes through `set_flag`, which also writes it to the store unless the
    // room lists it as unstored.
    if (tables_->start_flow == StartFlow::resume) {
        set_flag(item.taken);
    }
    if (!pick_up.silent) {
        playsound("itemcollect");
    }
    inventory().clickFunction(item.number, item.taken);
}

void GameMc::arm_input() {
    for (containermc* slot : inventory().slots()) {
        listen(*slot, On::press, "downFun", [this, slot](Clip&) { downFun(*slot); });
        slot->listen(*slot, On::over, "mouseOver",
                     [this, slot](Clip&) { show_caption(*this, "txtObject", item_of(slot->strName.c_str()).caption); });
        slot->listen(*slot, On::out, "mouseOut", [this](Clip&) { show_caption(*this, "txtObject", ""); });
    }
    listen(*this, On::release, "upFun", [this](Clip&) { upFun(); });
    // The stage hears every release, also one that the closed input gate or a control over the room keeps from the
    // controller: it ends the drag all the same, so that no item is left on the pointer.
    listen(stage().root(), On::release, "letGo", [this](Clip&) { let_go(); });
    listen(*this, On::click, "zoomFun", [this](Clip& clicked) { zoomFun(clicked.name); });
}

void GameMc::zoomFun(const std::string& clicked) {
    trace(clicked);
    if (clicked == "closeBtn") {
        close_window();
    } else if (clicked == "downbtn" || std::ranges::count(screens_, clicked, &Screen::label) > 0) {
        // Apart from the back arrow, a button's name is itself the label of the screen it opens.
        // Other clicks are only traced.
        go_to(clicked == "downbtn" ? backFrame_ : clicked);
        playsound("arrowsnd");
    }
}

void GameMc::close_window() {
    // `downFun` hid this slot when it opened the window. It shows again only if it still holds its
    // item, and before the close rule, which may take that item out.
    containermc* slot = std::exchange(inventory().lastobj, nullptr);
    if (slot != nullptr && slot->placed) {
        slot->visible = true;
    }
    playsound("arrowsnd");
    // The window is found by the current label, so this has to come before `go_to`.
    if (const InspectWindow* window = window_shown()) {
        apply_close_rule(*window);
    }
    trace("lastFrame" + lastFrame_);
    go_to(lastFrame_);
}

void GameMc::apply_close_rule(const InspectWindow& window) {
    // `all` is true for an empty list. Without the first test, a window with no `spent_when` would
    // lose its items the first time it closed.
    if (!window.spent_when.empty() && flags().all(window.spent_when)) {
        for (const ItemId& item : window.items) {
            visiblefalse(item);
        }
    }
}

void GameMc::downFun(containermc& slot) {
    // One press at a time: `globalMc_` stays set until `upFun` or `let_go` clears it, and a second
    // press is ignored until then.
    if (globalMc_ != nullptr) {
        return;
    }
    globalMc_ = &slot;
    slot.parent()->bring_to_front(slot);
    trace("sweet" + slot.strName);
    const auto window = std::ranges::find_if(tables_->windows, [&](const InspectWindow& candidate) {
        return std::ranges::count(candidate.items, slot.strName, &ItemId::text) > 0;
    });
    // An item without an inspect window is dragged. One with a window opens it instead, and does
    // nothing while a window is already shown.
    if (window == tables_->windows.end()) {
        slot.start_drag();
    } else if (window_shown() == nullptr) {
        // The label must be kept before `go_to` changes it, since `close_window` returns there.
        lastFrame_ = label();
        slot.visible = false;
        inventory().lastobj = &slot;
        go_to(window->label);
    }
}

/// Ends a drag whose release the controller did not hear. The item goes home, and no rule is tried.
void GameMc::let_go() {
    // `upFun` and `let_go` both empty `globalMc_`, so whichever runs second finds null and does
    // nothing. A drop therefore counts only when `upFun` runs first.
    if (containermc* slot = std::exchange(globalMc_, nullptr)) {
        slot->stop_drag();
        slot->move_to(slot->home);
    }
}

void GameMc::upFun() {
    containermc* slot = std::exchange(globalMc_, nullptr);
    if (slot == nullptr) {
        return;
    }
    slot->stop_drag();
    const ItemId item = slot->strName.c_str();
    // A slot that was emptied while it was being dragged holds nothing to drop.
    StepClip* target = slot->placed && slot->visible ? target_for(item, *slot) : nullptr;
    // The target was looked up while the slot still lay where it was released; from here on that
    // position is gone.
    slot->move_to(slot->home);
    if (target != nullptr) {
        slot->visible = false;
        // A borrowing clip leaves the item placed but hidden, so that it can be shown again.
        // Otherwise the slot is given up. The inventory is settled before `receive`, which hands
        // control to the clip.
        slot->placed = target->borrows();
        inventory().rearrange();
        target->receive(item);
    }
}

} // namespace quenvale
