/*
 * Takes the player from the loading screen through the title and the grid to a room, and back.
 * Each frame the catalogue enters starts that screen's work: the first reads Product.xml, and once
 * it parses the loading clip plays to its end and calls back for the title. The grid stores its
 * choice in the shared Globals and goes to "init", which loads that movie into a container and
 * moves on to "game". Leaving a room, or failing to load it, leads back to LastPage.
 */
#include "catalogue/catalogue.h"

#include "catalogue/room_grid.h"
#include "stage/loader.h"
#include "stage/stage.h"

namespace quenvale {
namespace {

constexpr int loading_frame = 1;
constexpr int start_frame = 2;
constexpr int menu_frame = 7;
constexpr int init_frame = 12;
constexpr int game_frame = 17;

/// Does the room show one of its own front screens, on which the home button has no place?
bool hides_home_button(const Clip& room) {
    const Clip* controller = room.find("gameMc");
    // A room with a gameMc is judged by that clip's label, and one without by its own. "help" is
    // looked for on the room itself in either case.
    const std::string_view label = controller != nullptr ? controller->label() : room.label();
    return label == "start" || label == "inst" || label == "end" || room.label() == "help";
}

class Catalogue final : public Clip {
public:
    explicit Catalogue(std::shared_ptr<Globals> globals) : globals_(std::move(globals)) {}

    void LoaderPageEnd() {
        trace("loader completed");
        go_to("start");
    }

private:
    void enter_frame() override {
        stop();
        switch (frame()) {
        case loading_frame:
            request_policy_file(*this, "crossdomain.xml");
            after(1ms, [this] { Loader_fun(); });
            break;
        case start_frame:
            globals_->PanelPos = 0;
            // Set here and on the menu, so leaving a room leads to whichever of the two was shown
            // last.
            globals_->LastPage = "start";
            after(1ms, [this] { StartBg_fun(); });
            break;
        case menu_frame: globals_->LastPage = "menu"; break;
        case init_frame: after(1ms, [this] { Game_fun(); }); break;
        case game_frame:
            listen(child("homeBtn"), On::click, "menuBtn", [this](Clip& button) { menuBtn(button); });
            break;
        default: break;
        }
    }

    void Loader_fun() {
        load_text(*this, "Product.xml", {.complete = [this](const std::string& text) { GetXML_fun(text); }});
    }

    void GetXML_fun(const std::string& text) {
        // Only a file that parses sets the loading clip going. After a malformed one the movie
        // stays on the loading screen, with a line in the log.
        if (auto entries = parse_catalogue(text)) {
            globals_->ProductXML = std::move(*entries);
            child("LoaderMc").play_from(2);
        } else {
            stage().log().failure("Product.xml is not well-formed XML");
        }
    }

    void StartBg_fun() {
        listen(child("continue_btn"), On::click, "continue_fun", [this](Clip&) { go_to("menu"); });
    }

    void Game_fun() {
        trace("Globals.SelectedSWF: " + globals_->SelectedSWF);
        load_movie(*this, globals_->SelectedSWF,
                   {.progress = [this](std::size_t loaded,
                                       std::size_t total) { child("loader_mc").go_to(percent_loaded(loaded, total)); },
                    .complete = [this](std::unique_ptr<Clip> room) { SwfComplete_fun(std::move(room)); },
                    .error = [this](const std::string&) { Quit_fun(); }});
    }

    void SwfComplete_fun(std::unique_ptr<Clip> room) {
        const Clip& swfObj = child("ContainerMc").add(std::move(room));
        // The room changes its screens by itself, so the button is checked again on every frame.
        // The listener refers to the room directly and must be gone before the room is.
        listen(*this, On::frame, "mainEvents",
               [this, &swfObj](Clip&) { child("homeBtn").visible = !hides_home_button(swfObj); });
        go_to("game");
        // Set at once as well, so that the button doesn't wait for the next frame event to be
        // right.
        child("homeBtn").visible = !hides_home_button(swfObj);
    }

    void menuBtn(Clip& button) {
        // Dropped first, so that a second click can't ask for another exit before the delayed one
        // runs.
        button.unlisten(On::click, "menuBtn");
        after(1ms, [this] { Quit_fun(); });
    }

    void Quit_fun() {
        stage().audio().stop_all();
        // This has to come before remove_children(), which takes away the room that the listener
        // looks at.
        unlisten(On::frame, "mainEvents");
        child("ContainerMc").remove_children();
        go_to(globals_->LastPage);
    }

    std::shared_ptr<Globals> globals_;
};

/// Idle on its first frame until the catalogue file has been read. Its last frame leads to the title.
class LoadingClip final : public Clip {
    void enter_frame() override {
        if (auto* catalogue = ancestor<Catalogue>(); catalogue != nullptr && frame() == total_frames()) {
            catalogue->LoaderPageEnd();
        }
    }
};

Blueprint blueprint() {
    // The container spans both "init" and "game", so a room that is added on the first is still
    // there on the second.
    return {.screens = {{"loading", loading_frame},
                        {"start", start_frame},
                        {"menu", menu_frame},
                        {"init", init_frame},
                        {"game", game_frame, false}},
            .fixtures = {{"room-container", {init_frame, game_frame}}, {"home-control", {game_frame}}},
            .symbols = {"LEVEL_MC"}};
}

ClipClasses classes() {
    // One Globals for all the clips made from this table: that is how the grid's choice reaches
    // the catalogue.
    const auto globals = std::make_shared<Globals>();
    return {{"docMain", [globals] { return std::make_unique<Catalogue>(globals); }},
            {"RoomGrid", [globals] { return std::make_unique<RoomGrid>(globals); }},
            {"LoadingClip", std::make_unique<LoadingClip>}};
}

} // namespace

MovieClass catalogue_movie() { return {"docMain", blueprint, classes}; }

} // namespace quenvale
