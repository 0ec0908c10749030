// Cuts a drawing into layers: the scenery that never moves, a sprite for each piece that does, and a clip for each
// named element.
#pragma once

#include "tools/publish/draft.h"
#include "tools/publish/motion.h"
#include "tools/publish/shot.h"

namespace quenvale {

class Cutter {
public:
    Cutter(const Blueprint& blueprint, const Shot& shot, Draft& draft, const std::set<std::string>& classes)
        : blueprint_(blueprint), shot_(shot), draft_(draft), classes_(classes) {}

    /// The backdrop of the shot's screen, and what lies over it.
    std::vector<Layer> cut_screen();
    /// A library drawing, with its own timeline if it has `data-frames`.
    Symbol cut_symbol(Element element);

    /// The symbol of each actor that was found on the screen where it acts.
    const std::map<std::string, int>& actors() const { return actors_; }

private:
    /// An element that moves, and the matrices that place it when it does not.
    struct Joint {
        Element element;
        Motion motion;
        Matrix outer;
        Matrix at_rest;
    };

    /// What an element inherits from those that hold it.
    struct Context {
        Matrix matrix;
        Plane plane = Plane::sharp;
        std::vector<Joint> joints; ///< Within the nearest timeline, outermost first.
        int face = 0;
        std::optional<Rect> window;
        bool at_home = true;  ///< Do its tap areas and hotspots belong on this screen?
        bool scenery = false; ///< Does what is still go into the backdrop?
        const Blueprint::Actor* actor = nullptr;
        std::string path; ///< From that actor.
    };

    /// A symbol in the making.
    struct Timeline {
        Symbol symbol;
        std::vector<int> rests{1};
        bool rests_only = false;
        Point origin;
        Rect visible{-10'000, -10'000, 20'000, 20'000}; ///< What can ever be seen of it.
        double magnification = 1;
        std::vector<Element> run; ///< Still elements that will be one sprite.
        Context run_context;
    };

    /// How a layer moves, and what follows from that for its pictures.
    struct Track {
        std::vector<Key> keys;
        Rect visible;
        double magnification = 0;
    };

    void visit(Element element, Context context, Timeline& timeline);
    void visit_content(Element element, const Context& context, Timeline& timeline);
    void inherit(Element element, Context& context, const Timeline& timeline) const;
    void add_still(Element element, const Context& context, Timeline& timeline);
    void end_run(Timeline& timeline);
    void add_clip(Element element, const Context& context, Timeline& timeline);
    void add_layer(Layer layer, const Context& context, Timeline& timeline, Point anchor = {});
    void describe(Element element, Timeline& own) const;
    Track track(const Context& context, const Timeline& timeline, Point anchor) const;
    const Blueprint::Actor* actor_of(Element element) const;
    bool is_clip(Element element) const;
    bool divides(Element element) const;

    const Blueprint& blueprint_;
    const Shot& shot_;
    Draft& draft_;
    const std::set<std::string>& classes_;
    std::vector<std::pair<Element, Plane>> scenery_;
    std::map<std::string, int> actors_;
};

} // namespace quenvale
