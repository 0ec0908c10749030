/*
 * Answers questions about a room's clip tables: whether a clip's reward leads away, which children
 * take the taps of a lock, and which flags a step sets. The functions keep no state and only read
 * the tables handed to them.
 */
#include "runtime/clip_table.h"

#include <algorithm>

namespace quenvale {

bool RoomClip::leads_away() const {
    return std::ranges::any_of(reward, [](const Effect& effect) {
        return std::holds_alternative<GoesTo>(effect) || std::holds_alternative<EndsRoom>(effect);
    });
}

// A count of 0 or less gives an empty list.
Names numbered(const std::string& prefix, int count) {
    Names names;
    for (int number = 1; number <= count; ++number) {
        names.push_back(prefix + std::to_string(number));
    }
    return names;
}

// Three faces in the answer and `button` "up" give up1, up2, up3; without `button`, the default
// dials B1, B2, B3.
Names tap_names(const Dials& dials) {
    return numbered(dials.button.empty() ? dials.dial : dials.button, static_cast<int>(dials.answer.size()));
}

Names flags_set_by(const Step& step) {
    Names flags = std::visit(
        Overloaded{[](const Drop& drop) { return Names{drop.flag}; }, [](const Tap& tap) { return Names{tap.flag}; },
                   [](const Dials& dials) { return Names{dials.solved}; },
                   [](const Cue& cue) { return Names{cue.seen}; }, [](const AllOf&) { return Names{}; },
                   [](const Puzzle& puzzle) { return Names{puzzle.solved}; },
                   [](const Sockets& sockets) {
                       Names names{sockets.solved};
                       for (const auto& socket : sockets.sockets) {
                           names.push_back(socket.flag);
                       }
                       return names;
                   }},
        step.on);
    // Flags left out of a table arrive as empty names and must not reach `Flags`, which throws on
    // undeclared names.
    std::erase(flags, "");
    return flags;
}

} // namespace quenvale
