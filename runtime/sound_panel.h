// The sound panel: music and effect switches and a volume slider. It hides itself as soon as it comes on stage.
#pragma once

#include "runtime/data.h"

namespace quenvale {

class soundMc : public Clip {
public:
    explicit soundMc(std::shared_ptr<Data> data) : data_(std::move(data)) {}

private:
    void set_up() override;
    void Soundinit();
    void checkSlider();
    void show_switch(std::string_view button, std::string_view display, bool on) const;
    Clip& knob() const { return child("volumeslider").child("mc"); }

    std::shared_ptr<Data> data_;
    SoundChannel mySoundChanel_ = 0; ///< The panel's own music, beside that of `Data::sound`.
    Rect track_;
    long value_ = 0;
};

} // namespace quenvale
