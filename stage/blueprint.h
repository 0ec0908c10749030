// What the code of a movie expects of its drawings. tools/publish lays the timelines out by it, so that no frame
// number is written twice, and stops the build where a drawing falls short.
#pragma once

#include "stage/movie_data.h"

#include <set>

namespace quenvale {

struct Blueprint {
    /// A frame of the main timeline, drawn by the file or the `<view>` of its label.
    struct Screen {
        std::string label;
        int frame = 1;
        bool drawn = true;
    };

    /// A drawing that lies over the screens of some frames, as the same objects on all of them.
    struct Fixture {
        std::string drawing;
        std::set<int> frames;
    };

    /// A child that an actor's code addresses.
    struct Part {
        std::string name; ///< Empty for the actor itself.
        int frame = 1;    ///< On which it has to be there.
        bool tappable = false;
        bool takeable = false; ///< The player takes it, so it carries the take-cue.
        bool starts_hidden = false;
        int least_faces = 1;
    };

    /// A clip with code. It acts on one screen; wherever else it can be seen, a copy shows how it rests.
    struct Actor {
        std::string drawing;
        std::string name;
        std::string screen;
        std::vector<int> rests; ///< The frames of beat 0, beat 1 and so on.
        std::vector<Label> labels;
        std::vector<Part> parts;
    };

    /// A library symbol that shows one drawing a frame.
    struct Gallery {
        std::string class_name;
        std::vector<std::string> drawings;
        double scale = 1;
        Point centre;
        double tap_size = 0; ///< The side of the square by which it takes the pointer.
    };

    struct Sound {
        std::string name;
        std::string tune; ///< The name of its .abc file.
        bool loops = false;
    };

    /// When set, the root holds the main timeline as a child of this name on frame 1, and nothing on frame 2.
    std::string controller_name;
    std::string controller_class;

    std::vector<Screen> screens;
    std::vector<Fixture> fixtures;
    std::vector<Actor> actors;
    std::vector<Gallery> galleries;
    std::vector<std::string> symbols; ///< Drawings that code creates by name.
    std::vector<Sound> sounds;
    std::map<std::string, std::string> hotspots; ///< The screen to which each hotspot name leads.

    static std::string actor_class(const std::string& drawing) { return "actor:" + drawing; }
    static std::string copy_class(const std::string& drawing) { return "copy:" + drawing; }
    /// Of scenery that shows only while a flag has the given value.
    static std::string guard_class(const std::string& flag, bool value) { return (value ? "when:" : "unless:") + flag; }
};

} // namespace quenvale
