// A clue counts from the frame on which it can first be read, in every room that reveals one by an animation.
#include "tests/support.h"

#include <fmt/core.h>

namespace quenvale {
namespace {

using Pictures = std::set<const Picture*>;

struct Reveal {
    int row;
    std::string line; ///< Of the walkthrough, which sets the reveal off.
    std::string clip;
    std::string clue;
};

std::ostream& operator<<(std::ostream& out, const Reveal& reveal) {
    return out << "row " << reveal.row << ": " << reveal.line;
}

/// Does what a line of a walkthrough does, and lets nothing play yet.
void begin(Player& player, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    std::string name;
    words >> command >> name;
    if (command == "use") {
        std::string on;
        std::string target;
        words >> on >> target;
        player.drag(player.bring_into_sight(name), player.find(target));
    } else if (command == "open") {
        player.tap(name);
    } else if (command == "dial") {
        int number = 1;
        for (int taps = 0; words >> taps; ++number) {
            for (; taps > 0; --taps) {
                player.tap(name + std::to_string(number));
            }
        }
    } else {
        throw std::logic_error("a reveal cannot begin with '" + command + "'");
    }
}

Pictures drawn(const Clip& clip) {
    DrawList list;
    clip.draw({.matrix = clip.parent()->to_stage()}, list);
    Pictures pictures;
    for (const DrawItem& item : list) {
        if (item.picture != nullptr && item.alpha > 0) {
            pictures.insert(item.picture.get());
        }
    }
    return pictures;
}

class Reveals : public testing::TestWithParam<Reveal> {};

// An inventory room's reveal plays behind the closed input gate, and the player may leave as soon as it opens. A
// timeline room has no gate, and the player may leave on any frame: there the clue has to count as soon as what the
// reveal brings out begins to show, which is the last to appear of the pictures that are new on its last frame.
TEST_P(Reveals, TheClueCountsFromTheFrameOnWhichItsAnswerFirstShows) {
    const Reveal& reveal = GetParam();
    Player player(room_movie(reveal.row), movie_classes(), {});
    play_until(player, reveal.row, reveal.line);
    ASSERT_FALSE(player.room().flags()[reveal.clue]);
    Clip& clip = player.find(reveal.clip);
    const int rest = clip.frame();
    Pictures before = drawn(clip);
    std::map<const Picture*, std::pair<int, bool>> first_shown; ///< The frame of the clip, and the clue then.
    std::optional<bool> clue_as_gate_opens;
    bool gate_closed = false;
    const auto look = [&] {
        const bool counts = player.room().flags()[reveal.clue];
        if (clip.frame() == rest) {
            before.merge(drawn(clip));
            return;
        }
        for (const Picture* picture : drawn(clip)) {
            first_shown.try_emplace(picture, clip.frame(), counts);
        }
        gate_closed = gate_closed || !player.room().pointer_enabled;
        if (gate_closed && player.room().pointer_enabled && !clue_as_gate_opens) {
            clue_as_gate_opens = counts;
        }
    };
    begin(player, reveal.line);
    look();
    for (int frames = 0; frames < 600 && player.stage().busy(); ++frames) {
        player.wait(std::chrono::microseconds(1s) / frames_per_second);
        look();
    }
    ASSERT_TRUE(player.room().flags()[reveal.clue]) << "the reveal has played to its end";
    ASSERT_NE(clip.frame(), rest);
    if (gate_closed) {
        ASSERT_TRUE(clue_as_gate_opens.has_value()) << "the gate opens again";
        EXPECT_TRUE(*clue_as_gate_opens) << "a window closed as the gate opens leaves the clue unset";
        return;
    }
    std::optional<std::pair<int, bool>> answer;
    for (const Picture* picture : drawn(clip)) {
        if (!before.contains(picture) && (!answer || first_shown.at(picture).first > answer->first)) {
            answer = first_shown.at(picture);
        }
    }
    ASSERT_TRUE(answer.has_value()) << "the reveal brings something out";
    EXPECT_TRUE(answer->second) << "the answer shows on frame " << answer->first << ", before its clue counts";
}

INSTANTIATE_TEST_SUITE_P(, Reveals,
                         testing::Values(Reveal{7, "use hammer on photo", "photo", "Clue1_Saw"},
                                         Reveal{6, "use amber-potion on frog", "frog", "Clue1_Saw"},
                                         Reveal{4, "use round-mirror on telesco", "telesco", "clue1_seen"},
                                         Reveal{4, "use golden-leaf on microscope", "microscope", "clue2_seen"},
                                         Reveal{4, "use horseshoe-magnet on tester", "tester", "clue3_seen"},
                                         Reveal{5, "open brush", "brush", "clue1_seen"},
                                         Reveal{3, "open book", "book", "clue4_seen"},
                                         Reveal{13, "open sun_panel.mv", "sun_panel", "Clue5_Saw"},
                                         Reveal{13, "open moon_panel.mv", "moon_panel", "Clue6_Saw"},
                                         Reveal{8, "dial button_lock.L 2 3 1", "button_lock", "Clue2_Saw"},
                                         Reveal{8, "use gold-brush on box.i3", "box", "Clue1_Saw"},
                                         Reveal{8, "open CHit.mc", "CHit", "Clue4_Saw"},
                                         Reveal{8, "use live-remote on THit", "THit", "Clue6_Saw"},
                                         Reveal{9, "use right-scrap on cluepaper", "cluepaper", "Clue2_Saw"},
                                         Reveal{12, "open scarab_shrine.mv", "scarab_shrine", "Clue1_Saw"},
                                         Reveal{1, "use brass-key on box3", "box3", "Clue6_Saw"},
                                         Reveal{10, "open folded_fan", "folded_fan", "Clue2_Saw"},
                                         Reveal{10, "use valve on Whit", "Whit", "volve_Saw"},
                                         Reveal{10, "use broom on Bhit", "Bhit", "Clue3_Saw"}));

} // namespace
} // namespace quenvale
