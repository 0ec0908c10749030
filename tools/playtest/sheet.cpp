/*
 * Draws a room's screens, animations and items into PNG files by forcing flags and frames, not by
 * playing. Sheets::write goes first through the screens outside a game, then begins one and takes
 * the drawn screens in turn, each at its start, when solved and with its clips filmed step by
 * step. On the way the screens gather in contact_, which is cut into contact sheets only at the
 * end. The steps share the one live room, so each has to pose it for itself and cannot count on
 * how the last one left it.
 */
#include "tools/playtest/sheet.h"

#include "runtime/step_clip.h"
#include "tools/playtest/explorer.h"

#include <fmt/core.h>

namespace quenvale {
namespace {

// The cells have the 5 to 3 shape that paint gives its pictures, so screenshots of this width
// should fill them.
constexpr int cell_width = 640;
constexpr int cell_height = 384;
constexpr int columns = 3;

struct Cell {
    Image image;
    std::string title;
};

class Sheets {
public:
    Sheets(Player& player, std::filesystem::path folder) : player_(player), folder_(std::move(folder)) {}

    void write(const Names& labels) {
        const Blueprint blueprint = player_.blueprint();
        // No labels at all means every screen.
        const auto wanted = [&](const std::string& label) {
            return labels.empty() || std::ranges::count(labels, label) > 0;
        };
        // The screens outside a game come first, for going to one of them ends the game.
        const Names outside{"cong", "inst", "help", "start"};
        for (const std::string& label : outside) {
            if (room().frame_of(label)) {
                room().go_to(label);
                add_screen(label, wanted(label));
            }
        }
        Explorer(player_).begin();
        // show needs this frame, so it is found before the first write_screen. The blueprint must
        // have a screen that is not drawn, for the result is used directly.
        set_up_frame_ = std::ranges::find(blueprint.screens, false, &Blueprint::Screen::drawn)->frame;
        for (const Blueprint::Screen& screen : blueprint.screens) {
            if (screen.drawn && std::ranges::count(outside, screen.label) == 0 && wanted(screen.label)) {
                write_screen(screen);
            }
        }
        constexpr std::size_t per_sheet = 12;
        // Thirty cells make sheets of 12, 12 and 6, named contact-1 to contact-3.
        for (std::size_t first = 0; first < contact_.size(); first += per_sheet) {
            const std::span<const Cell> all(contact_);
            write_grid(fmt::format("contact-{}", first / per_sheet + 1),
                       all.subspan(first, std::min(per_sheet, all.size() - first)));
        }
        write_items(blueprint.galleries.front());
    }

private:
    Room& room() { return player_.room(); }

    void save(const std::string& name, const Image& image) const {
        replace_file(folder_ / (name + ".png"), image.to_png());
    }

    void add_screen(const std::string& name, bool wanted = true) {
        if (wanted) {
            save(name, player_.screenshot());
            contact_.push_back({player_.screenshot(cell_width), name});
        }
    }

    /// Shows a screen anew, with just these flags set.
    void show(const Blueprint::Screen& screen, const Names& flags) {
        // The room goes by way of the set-up frame so that a screen already on show is left and
        // entered again. The flags are set before go_to, so that the screen opens with them in
        // place.
        room().flags().reset();
        room().pose(set_up_frame_);
        for (const std::string& flag : flags) {
            room().flags().set(flag);
        }
        room().go_to(screen.label);
    }

    /// All flags but those that would lead away from the screen shown.
    Names flags_when_solved() {
        Names flags;
        for (const auto& [flag, value] : room().flags().values()) {
            flags.push_back(flag);
        }
        for (const StepClip* actor : room().actors()) {
            if (actor->table().leads_away()) {
                // It is the last step that leads away. If it waits for a cue, the flags that the
                // cue needs are held back; otherwise those that the step itself sets.
                const Step& last = actor->table().steps.back();
                const auto* cue = std::get_if<Cue>(&last.on);
                for (const std::string& flag : cue != nullptr ? cue->needs : flags_set_by(last)) {
                    std::erase(flags, flag);
                }
            }
        }
        return flags;
    }

    void write_screen(const Blueprint::Screen& screen) {
        show(screen, {});
        add_screen(screen.label);
        const DrawList at_start = player_.stage().draw_list();
        // The argument is worked out before show begins, so it looks at the actors of the screen
        // as it was just shown.
        show(screen, flags_when_solved());
        // A second picture is kept only if the solved screen draws something else.
        if (player_.stage().draw_list() != at_start) {
            add_screen(screen.label + "-solved");
        }
        // Filming starts from the unsolved screen again.
        show(screen, {});
        std::set<std::string> filmed;
        for (StepClip* actor : room().actors()) {
            film(screen.label, *actor, filmed);
        }
    }

    void film(const std::string& label, StepClip& actor, std::set<std::string>& filmed) {
        const RoomClip& table = actor.table();
        // The order matters: a clip that is off stage does not use up its drawing, so another with
        // the same drawing can still be filmed. Each drawing is filmed once a screen.
        if (!actor.on_stage() || !filmed.insert(table.drawing_id()).second) {
            return;
        }
        for (std::size_t step = 0; step < table.steps.size(); ++step) {
            // A step runs from its own rest frame to the next one, so the table has one rest more
            // than it has steps.
            const int first = table.rest_frame(step);
            const int length = table.rest_frame(step + 1) - first;
            actor.pose(first);
            // Inner clips are filmed while the outer one rests at this step, since some may be on
            // stage only then. Asking for the nearest StepClip above leaves deeper ones to the
            // recursion.
            for (StepClip* inner : room().actors()) {
                if (inner->ancestor<StepClip>() == &actor) {
                    film(label, *inner, filmed);
                }
            }
            actor.each_clip([](Clip& part) { part.visible = true; });
            std::vector<Cell> cells;
            // There are never more moments than frames, so no frame comes twice. A length of 40
            // gives 6 moments, at 6, 13, 20, 26, 33 and 40 frames past the start; a length of 90
            // gives 9. The last is the next rest.
            const int count = std::min(length, length > 60 ? 9 : 6);
            for (int moment = 1; moment <= count; ++moment) {
                actor.pose(first + length * moment / count);
                // Steps count from 0 here but from 1 in the file name: halfway through the second
                // step is 1.50, in the file that ends in -2.
                const double beat = static_cast<double>(step) + 1.0 * (actor.frame() - first) / length;
                cells.push_back({player_.screenshot(cell_width), fmt::format("{} at {:.2f}", actor.name, beat)});
            }
            write_grid(fmt::format("{}-{}-{}", label, table.drawing_id(), step + 1), cells);
        }
    }

    /// Paints a list over the whole of a new picture.
    Image paint(const DrawList& list, int width) {
        Image image(width, width * 3 / 5, true);
        Compositor(player_.stage().log()).paint(list, image);
        return image;
    }

    DrawItem title(const std::string& text, const Rect& box, double size) {
        return {.text = text, .style = {size, 0xffffff, 0.5}, .box = box, .font = room().movie().data().font};
    }

    void write_grid(const std::string& name, std::span<const Cell> cells) {
        constexpr int title_height = 24;
        // Rounds up, so 7 cells take 3 rows.
        const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
        Image sheet(columns * cell_width, rows * (cell_height + title_height), true);
        int index = 0;
        for (const Cell& cell : cells) {
            // Cell 4 lands at x 640 and y 408, in the second column and row. The index moves on
            // only in the next line, after x has used it.
            const int x = index % columns * cell_width;
            const int y = index++ / columns * (cell_height + title_height);
            // The title is painted on a picture as large as a cell, of which only the top strip is
            // blended in. Its box, 30 high on a stage 800 wide, comes to 24 pixels at a width of
            // 640.
            sheet.blend(paint({title(cell.title, {0, 0, 800, 30}, 22)}, cell_width), x, y,
                        {x, y, cell_width, title_height});
            sheet.blend(cell.image, x, y + title_height, sheet.box());
        }
        save(name, sheet);
    }

    void write_items(const Blueprint::Gallery& gallery) {
        constexpr int per_row = 9;
        constexpr Point pitch{88, 112};
        DrawList list;
        for (int index = 0; index < static_cast<int>(gallery.drawings.size()); ++index) {
            const int row = index / per_row;
            // Item 10 has index 9 and starts the second row, at 48, 164.
            const Point centre{48 + index % per_row * pitch.x, 52 + row * pitch.y};
            const auto well = room().movie().create("slotWell");
            const auto item = room().movie().create(gallery.class_name);
            // Frames count from 1.
            item->pose(index + 1);
            well->draw({.matrix = Matrix::translation(centre)}, list);
            // Taking off the gallery's centre puts the middle of the drawing on the middle of the
            // well.
            item->draw({.matrix = Matrix::translation(centre - gallery.centre)}, list);
            list.push_back(title(std::to_string(index + 1), {centre.x - 40, centre.y + 38, 80, 20}, 14));
        }
        save("items", paint(list, 1600));
    }

    Player& player_;
    std::filesystem::path folder_;
    std::vector<Cell> contact_;
    int set_up_frame_ = 1; ///< It has the controls and no screen.
};

} // namespace

void write_sheets(Player& player, const std::filesystem::path& folder, const Names& labels) {
    Sheets(player, folder).write(labels);
}

} // namespace quenvale
