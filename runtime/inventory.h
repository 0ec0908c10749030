// The inventory strip: 49 slots that the held items fill from the top without a gap.
#pragma once

#include "runtime/clip_table.h"
#include "stage/clip.h"

namespace quenvale {

class GameMc;

/// A slot. It shows the picture whose frame is the item's number.
class containermc : public Clip {
public:
    std::string strName; ///< The id of that item.
    bool placed = false; ///< Taken, though it may be hidden for now.
    Point home;
};

class Inventory {
public:
    static constexpr int inventaryitemcount = 49;
    static constexpr Point slot_centre{70, 70}; ///< From a slot's origin.
    static constexpr double slot_size = 70;

    /// Builds the strip on the set-up frame.
    explicit Inventory(GameMc& game);

    const std::vector<containermc*>& slots() const { return slots_; }

    /// At the start of a game: empties the slots, or fills them from the save record.
    void hideinventary();
    /// Flies an item from the pointer to the first free slot, behind the closed input gate.
    void clickFunction(int item, const std::string& flag);
    void visiblefalse(const ItemId& item);
    void visibletrue(const ItemId& item);
    /// Closes the gap that a freed slot has left.
    void rearrange();

    /// The slot that is hidden while its item is open in an inspect window.
    containermc* lastobj = nullptr;

private:
    void update(double fraction);
    containermc* checkEmpyplace() const;
    containermc* slot_of(const ItemId& item) const;
    void OncompleteFunction(int item, const std::string& flag);
    void restore();
    std::optional<int> recorded_item(int slot_number) const;

    GameMc& game_;
    Clip& mcContainer_;
    std::vector<containermc*> slots_;
    std::vector<int> in_flight_;
    double nums_ = 0; ///< Where the strip stands once it has stopped moving.
};

} // namespace quenvale
