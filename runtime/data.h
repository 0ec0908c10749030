// The state of play of one loaded inventory room, and its input gate.
#pragma once

#include "runtime/flags.h"
#include "stage/pointer.h"
#include "stage/services.h"

namespace quenvale {

/// What `Data::resets` puts back, beside the flags.
struct Settings {
    double volumse = 1;                 ///< Effect volume, 0 to 1.
    bool bgsoundon = false;             ///< Music on.
    bool effctsound = false;            ///< Effects on.
    int timeCount = 0;                  ///< Seconds played.
    int langvar = 1;                    ///< The frame that a picture in a language shows.
    std::string currentlabel = "main1"; ///< The screen on which a game starts.
};

class Data : public Settings {
public:
    Data(const Names& declared, bool traces_gate) : flags(declared), traces_gate_(traces_gate) {}

    std::string gsound;     ///< The class of the music, once the game has made it.
    SoundChannel sound = 0; ///< Where the music plays.
    ClipRef stageIns;       ///< The controller, whose input the gate switches.
    Flags flags;

    // The gate is a switch, not a counter.
    void enablefalse() const { set_gate(false, "enablefalse"); }
    void enabletrue() const { set_gate(true, "enabletrue"); }

    /// The music that is playing goes on.
    void resets() {
        static_cast<Settings&>(*this) = {};
        flags.reset();
    }

private:
    void set_gate(bool open, std::string_view debug_line) const {
        if (Clip* controller = stageIns.get()) {
            if (traces_gate_) {
                controller->trace(debug_line);
            }
            controller->set_input(open);
        }
    }

    bool traces_gate_;
};

/// The loop count of music, which is endless for play.
inline constexpr int endlessly = std::numeric_limits<std::int32_t>::max();

} // namespace quenvale
