// The "menu" screen: a tile for each room, eight to a page, on a strip that slides.
#pragma once

#include "catalogue/globals.h"
#include "stage/clip.h"

namespace quenvale {

/// The clip `PanelMc`. It works the buttons that stand beside it on the screen.
class RoomGrid final : public Clip {
public:
    explicit RoomGrid(std::shared_ptr<Globals> globals) : globals_(std::move(globals)) {}

private:
    void set_up() override;
    void Menu_fun();
    void add_tile(const RoomEntry& entry, int index);
    void slide(int by);
    void dim_page_buttons() const;
    void leave_for(const std::string& label);

    std::shared_ptr<Globals> globals_;
    int pageWidth_ = 0; ///< The offset of the last page.
    bool isMoving_ = false;
};

} // namespace quenvale
