// The engine of the timeline rooms: the root timeline, each of whose labelled frames is a screen.
#pragma once

#include "runtime/room.h"
#include "stage/pointer.h"
#include "timeline_rooms/timeline_room.h"

namespace quenvale {

/// Two columns of places, or three where a room has more items than those hold.
struct BoardLayout {
    std::string panel; ///< The drawing behind it.
    int columns = 0;
    double cell = 0;

    static BoardLayout holding(std::size_t items);
    /// Of the pictures, against those of an inventory slot.
    double scale() const { return cell / 73; }
    Point place(int index) const;
};

class TimelineRoot final : public Room {
public:
    static constexpr int start_frame = 1;
    static constexpr int help_frame = 9;
    static constexpr int set_up_frame = 16;

    explicit TimelineRoot(std::shared_ptr<const TimelineRoom> tables)
        : tables_(std::move(tables)), flags_(tables_->flags()) {}

    Flags& flags() override { return flags_; }
    void set_flag(const std::string& flag) override { flags_.set(flag); }
    std::string taken_flag(const ItemId& item) const override { return item.text + "_taken"; }
    void take(const PickUp& pick_up) override;
    void visiblefalse(const ItemId& item) override { board_item(item).visible = false; }
    void visibletrue(const ItemId& item) override { board_item(item).visible = true; }
    std::vector<HeldItem> held_items() override;
    void set_gate(bool /*open*/) override {}
    Pace pace() const override { return {0ms, 0ms, 0ms}; }
    void end_room(Clip& /*cause*/) override { removeAllFun(); }

private:
    // timeline_root.cpp: screens, navigation, the play timer and sound.
    void enter_frame() override;
    void lead_on(std::string_view button, const std::string& label);
    void start_game();
    void show_play_screen();
    std::optional<int> page() const;
    void btn_click_fun(const std::string& hotspot);
    void start_sound();
    void set_music(bool on);
    void pauseGame();
    void removeAllFun();

    // board.cpp: the items and their inspect windows.
    void Main();
    Clip& board_item(const ItemId& item) const { return child("board").child(item.text); }
    void fun_drag(Clip& item, Point home);
    void fun_drop();
    void let_go();
    void open_window(const BoardWindow& window, Clip& item);
    void close_fun(const BoardWindow& window);
    bool in_place(const ItemId& part) const { return flags_[part.text + "_hitted"]; }

    std::shared_ptr<const TimelineRoom> tables_;
    Flags flags_;
    int bg_frame_ = 1;                       ///< The page to which the back arrow leads.
    std::map<std::string, int> opened_from_; ///< For each window, the frame to which closing it leads.
    ClipRef objmc_;                          ///< The item that is being dragged,
    Point home_;                             ///< and its place on the board.
    TaskId timerInt_ = 0;
    int timerCount_ = 0;
    SoundChannel myChannel_ = 0;
    bool soundOn_ = false;
};

} // namespace quenvale
