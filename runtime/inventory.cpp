/*
 * Builds the scrolling strip of slots, flies picked-up items into it and keeps its contents in the
 * store. clickFunction() shuts the input gate, notes the item in in_flight_ and starts the flight,
 * whose end calls OncompleteFunction() to fill a slot and open the gate again. An item that is
 * used up leaves through visiblefalse() and rearrange(). These paths call restore(), which
 * rewrites the records from the slots and in_flight_.
 */
#include "runtime/inventory.h"

#include "runtime/game_mc.h"
#include "stage/widgets.h"

#include <fmt/core.h>

namespace quenvale {
namespace {

constexpr double slot_pitch = 80;
constexpr double window_height = 450;
// 49 slots of 80 less the window of 450 leave 3470 to scroll.
constexpr double extent = Inventory::inventaryitemcount * slot_pitch - window_height;

std::string record_key(std::size_t slot_number) { return "inven" + std::to_string(slot_number); }

// recorded_item() compares whole records with this one, so changing the fields makes records
// already stored read as empty slots.
List record_of(int item) { return {true, true, std::int64_t{item}, ItemId(item).text}; }

void fill(containermc& slot, int item) {
    slot.placed = slot.visible = true;
    slot.go_to(item);
    slot.strName = ItemId(item).text;
}

} // namespace

Inventory::Inventory(GameMc& game) : game_(game), mcContainer_(game.child("mcContent").child("mcContainer")) {
    const auto centre_of = [](int index) { return Point{slot_centre.x, slot_pitch * (index + 0.5)}; };
    for (int index = 0; index < inventaryitemcount; ++index) {
        mcContainer_.add(game.movie().create("slotWell")).move_to(centre_of(index));
    }
    for (int index = 0; index < inventaryitemcount; ++index) {
        auto& slot = dynamic_cast<containermc&>(mcContainer_.add(game.movie().create("containermc")));
        slot.name = "i" + std::to_string(index + 1);
        // The first centre lies at y 40 and a slot's own centre at 70, so the first home is at y
        // -30 and the second at y 50.
        slot.home = centre_of(index) - slot_centre;
        slot.move_to(slot.home);
        slot.pivot = slot_centre;
        slot.visible = slot.pointer_children = false;
        slot.button_mode = true;
        slots_.push_back(&slot);
    }
    auto& bar = game.child<ScrollBar>("mcScrollbar");
    bar.step = 3 * slot_pitch / extent;
    bar.on_scroll = [this](double fraction) { update(fraction); };
}

void Inventory::update(double fraction) {
    // Set ahead of the tween, so that a flight begun while the strip moves aims at its resting
    // place. A fraction of 0.5 gives floor(1735.5), hence -1735.
    nums_ = -std::floor(extent * fraction + 0.5);
    mcContainer_.tween({.length = 500ms, .position = Point{0, nums_}, .ease = Ease::exponential_out});
}

void Inventory::hideinventary() {
    if (game_.has_save_mark()) {
        for (int number = 1; number <= inventaryitemcount; ++number) {
            // An item recorded twice is placed once, since slot_of() finds the first copy.
            if (const auto item = recorded_item(number); item && slot_of(*item) == nullptr) {
                fill(*checkEmpyplace(), *item);
            }
        }
    }
    restore();
}

/// A record that names no item of this room reads as an empty slot.
std::optional<int> Inventory::recorded_item(int slot_number) const {
    List record = game_.sharedobj().get<List>(record_key(slot_number)).value_or(List{});
    // Fields past the fourth are cut off, so a longer record still matches by its first four.
    record.resize(4);
    for (const Item& item : game_.tables().items) {
        if (record == record_of(item.number)) {
            return item.number;
        }
    }
    return std::nullopt;
}

containermc* Inventory::checkEmpyplace() const {
    const auto found = std::ranges::find(slots_, false, &containermc::placed);
    return found != slots_.end() ? *found : nullptr;
}

containermc* Inventory::slot_of(const ItemId& item) const {
    const auto found = std::ranges::find_if(
        slots_, [&](const containermc* slot) { return slot->placed && slot->strName == item.text; });
    return found != slots_.end() ? *found : nullptr;
}

void Inventory::clickFunction(int item, const std::string& flag) {
    const containermc* slot = checkEmpyplace();
    // With every slot taken, the gate stays as it was and no flight starts.
    if (slot == nullptr) {
        return;
    }
    game_.trace("++++++++++++++++++++++++++ " + flag);
    game_.data().enablefalse();
    in_flight_.push_back(item);
    if (game_.data().flags[flag]) {
        restore(); // The flag is stored already, so a game left during the flight has to hold the item too.
    }
    Clip& flying = game_.add(game_.movie().create("tweenMc"));
    flying.go_to(item);
    flying.move_to(game_.pointer());
    // Scroll offset, home and slot centre add up to the target: with nums_ at -100, the second
    // slot gives y -100 + 50 + 70 = 20.
    flying.tween({.length = 500ms,
                  .position = Point{game_.child("mcContent").position().x, nums_ + slot->home.y} + slot_centre,
                  .scale = 0.5,
                  .done = [this, item, &flying, flag, strip = mcContainer_.life()] {
                      // The strip may go while the item flies, so its life flag is read before
                      // `this` is used.
                      if (*strip) {
                          OncompleteFunction(item, flag);
                      }
                      flying.parent()->remove(flying);
                  }});
}

void Inventory::OncompleteFunction(int item, const std::string& flag) {
    // This has to precede restore(), which would otherwise record the item twice, once from its
    // slot and once from the flight.
    std::erase(in_flight_, item);
    // Looked up anew: a lock that opened meanwhile may have taken an item out.
    containermc* slot = checkEmpyplace();
    if (slot == nullptr) {
        game_.data().enabletrue();
        return;
    }
    fill(*slot, item);
    slot->scale = {0, 0};
    // The gate opens when the item has finished growing, not when it lands.
    slot->tween({.length = 200ms, .scale = 1, .done = [&data = game_.data()] { data.enabletrue(); }});
    restore();
    game_.set_flag(flag);
    game_.write_save_mark();
}

void Inventory::visiblefalse(const ItemId& item) {
    if (containermc* slot = slot_of(item)) {
        slot->placed = slot->visible = false;
        rearrange();
    }
}

void Inventory::visibletrue(const ItemId& item) {
    // slot_of() goes by `placed`, not by `visible`, so a hidden item is still found.
    if (containermc* slot = slot_of(item)) {
        slot->visible = true;
        rearrange();
    }
}

// One pass moves a single gap to the end: from A, gap, C, D, first C moves up, then D into the
// place C left. Two neighbouring gaps would not close fully, so it has to run after each removal.
void Inventory::rearrange() {
    for (std::size_t index = 0; index + 1 < slots_.size(); ++index) {
        containermc& slot = *slots_[index];
        containermc& next = *slots_[index + 1];
        if (slot.placed || !next.placed) {
            continue;
        }
        fill(slot, next.frame());
        // fill() shows the slot, so the hidden state has to be copied after it, or a hidden item
        // would reappear.
        slot.visible = next.visible;
        next.placed = next.visible = false;
        // The contents move while the slot clips stay, so this pointer has to follow its item.
        if (lastobj == &next) {
            lastobj = &slot;
        }
    }
    restore();
}

/// Rewrites all slot records.
void Inventory::restore() {
    // Held items come first, in slot order, then those in flight. With two held and one flying,
    // "inven1" to "inven3" are filled and the other records become empty lists.
    std::vector<int> items;
    for (const containermc* slot : slots_) {
        if (slot->placed) {
            items.push_back(slot->frame());
            game_.trace(fmt::format("sssssssssssssssssssss true,true,{},{}", slot->frame(), slot->strName));
        }
    }
    items.insert(items.end(), in_flight_.begin(), in_flight_.end());
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        game_.sharedobj().set(record_key(index + 1), index < items.size() ? record_of(items[index]) : List{});
    }
}

} // namespace quenvale
