// The controller of an inventory room. Each of its labelled frames is a screen.
#pragma once

#include "runtime/data.h"
#include "runtime/inventory.h"
#include "runtime/inventory_room.h"

namespace quenvale {

class GameMc final : public Room {
public:
    GameMc(std::shared_ptr<const InventoryRoom> tables, std::shared_ptr<Data> data)
        : tables_(std::move(tables)), screens_(tables_->screens()), data_(std::move(data)) {}

    const InventoryRoom& tables() const { return *tables_; }
    Data& data() const { return *data_; }
    SaveStore& sharedobj() const { return movie().store(tables_->store); }
    bool has_save_mark() const;
    void write_save_mark() const;

    /// Plays an effect, while effects are on.
    void playsound(const std::string& class_name) const;
    /// Takes out the items of an inspect window that has given all that it holds.
    void apply_close_rule(const InspectWindow& window);

    Flags& flags() override { return data_->flags; }
    void set_flag(const std::string& flag) override;
    std::string taken_flag(const ItemId& item) const override { return item_of(item).taken; }
    void take(const PickUp& pick_up) override;
    void visiblefalse(const ItemId& item) override { inventory().visiblefalse(item); }
    void visibletrue(const ItemId& item) override { inventory().visibletrue(item); }
    std::vector<HeldItem> held_items() override;
    void set_gate(bool open) override { open ? data_->enabletrue() : data_->enablefalse(); }
    Pace pace() const override { return tables_->pace; }
    void end_room(Clip& cause) override;

private:
    // game_screens.cpp: the frames, from the start screen to the finish.
    void enter_frame() override;
    void show_start();
    void show_instructions();
    void show_set_up();
    void show_screen(const Screen& screen);
    void show_finish();
    void on_click(std::string_view button, Action action);
    void playfn();
    void sharedobjfun();
    void startgame();
    void playagnfn();

    // game_input.cpp: navigation and the use of items.
    void arm_input();
    void zoomFun(const std::string& clicked);
    void close_window();
    void downFun(containermc& slot);
    void upFun();
    void let_go();
    const Item& item_of(const ItemId& id) const;
    const InspectWindow* window_shown() const;
    Inventory& inventory();

    // game_sound.cpp: the play timer, the music and the pause.
    void interaction();
    void timerfun();
    void play_music();
    void soundActions();
    void pauseGame();
    void soundreset();
    void removel();

    std::shared_ptr<const InventoryRoom> tables_;
    std::vector<Screen> screens_;
    std::shared_ptr<Data> data_;
    std::unique_ptr<Inventory> inventory_; ///< From the set-up frame to the last inspect window.
    std::string backFrame_;                ///< Where the back arrow leads.
    std::string lastFrame_;                ///< Where closing the inspect window leads.
    containermc* globalMc_ = nullptr;      ///< The slot of the press in progress.
    TaskId play_timer_ = 0;
    bool pausevar_ = false;
};

} // namespace quenvale
