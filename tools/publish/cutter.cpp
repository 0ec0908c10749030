/*
 * Walks a drawing and turns its elements into layers with keys. visit() sends an element to a text
 * field, a clip or visit_content(), with a Context copied down the tree and a Timeline that
 * gathers the layers of one symbol. Still elements go to scenery_ for the backdrop, or wait in the
 * timeline's run until end_run() makes one sprite of them. track() turns the joints of the context
 * into keys, and finds how much of a picture can be seen and how large. A timeline needs a last
 * end_run(), or its waiting elements are lost.
 */
#include "tools/publish/cutter.h"

namespace quenvale {
namespace {

// visit() passes over these with all they hold. Definitions still reach a picture through the
// references that Drawings::print() follows.
const std::set<std::string_view> unseen_tags{"defs",     "view", "title",          "desc",           "pattern",
                                             "clipPath", "mask", "linearGradient", "radialGradient", "filter"};

Rect rect_of(Element element) {
    return {element.attribute("x").as_double(), element.attribute("y").as_double(),
            element.attribute("width").as_double(), element.attribute("height").as_double()};
}

/// `<text data-field="width">` is a text field in the place, size and colour of its sample text.
Layer text_field(Element text, const Matrix& matrix) {
    const std::string_view anchor = text.attribute("text-anchor").value();
    const std::string colour = text.attribute("fill").value();
    if (colour.size() != 7 || !text.attribute("font-size")) {
        throw error_at(text, "a text field needs its own font-size, and a fill such as #ffeecc");
    }
    // With x 100, y 50, font-size 20, width 80 and anchor middle, the box starts at x 60 and y 28
    // and is 80 by 29: y is the baseline, so the box reaches above and below it.
    const double size = text.attribute("font-size").as_double();
    const double width = text.attribute("data-field").as_double();
    const double share = anchor == "middle" ? 0.5 : anchor == "end" ? 1 : 0;
    const Rect box{text.attribute("x").as_double() - width * share, text.attribute("y").as_double() - size * 1.1, width,
                   size * 1.45};
    return {.kind = Layer::Kind::text,
            .name = instance_name(text),
            .rect = matrix * box,
            .style = {size * matrix.stretch(), static_cast<std::uint32_t>(std::stoul(colour.substr(1), nullptr, 16)),
                      share}};
}

} // namespace

// To be called once for a Cutter, since scenery_ grows with the walk and is not emptied. The
// backdrop is drafted after the walk, when scenery_ is complete, yet stands first in the list,
// followed by an area over the whole stage.
std::vector<Layer> Cutter::cut_screen() {
    Timeline screen{.visible = stage_rect};
    const Context context{.matrix = shot_.camera(),
                          .plane = shot_.has_depth() ? Plane::soft : Plane::sharp,
                          .at_home = !shot_.close_up(),
                          .scenery = true};
    for (const Element child : shot_.root().children()) {
        visit(child, context, screen);
    }
    end_run(screen);
    std::vector<Layer> layers{{.index = draft_.add(shot_.backdrop(scenery_)), .keys = {{}}},
                              {.kind = Layer::Kind::area, .rect = stage_rect, .keys = {{}}}};
    std::ranges::move(screen.symbol.layers, std::back_inserter(layers));
    return layers;
}

// The element does not pass through visit(), so its own transform is applied here. The context
// leaves scenery off, so still parts become sprites of this symbol.
Symbol Cutter::cut_symbol(Element element) {
    Timeline own;
    describe(element, own);
    visit_content(element, {.matrix = parse_transform(element.attribute("transform").value()), .plane = Plane::overlay},
                  own);
    end_run(own);
    return own.symbol;
}

const Blueprint::Actor* Cutter::actor_of(Element element) const {
    // An item of the library may share its id with an actor.
    const auto found = std::ranges::find(blueprint_.actors, id_of(element), &Blueprint::Actor::drawing);
    return found != blueprint_.actors.end() && !shot_.root().empty() ? &*found : nullptr;
}

bool Cutter::is_clip(Element element) const {
    return !instance_name(element).empty() || actor_of(element) != nullptr || element.attribute("data-when") ||
           element.attribute("data-unless");
}

/// Is anything within the element treated differently from the rest of it?
bool Cutter::divides(Element element) const {
    // Marks on the element itself do not count, as visit() has dealt with them. What is left
    // undivided is baked as one piece.
    return std::ranges::any_of(element.children(), is_marked) ||
           !element.find_node([this](Element inner) { return shot_.focuses(inner) || is_clip(inner); }).empty();
}

// The context comes by value: what inherit() changes holds for this element and its descendants,
// and does not leak to its siblings.
void Cutter::visit(Element element, Context context, Timeline& timeline) {
    if (element.type() != pugi::node_element || unseen_tags.contains(element.name()) || !shot_.allows(element)) {
        return;
    }
    if (element.attribute("data-light") || element.attribute("data-overlay")) {
        if (element.parent() != shot_.root()) {
            throw error_at(element, "data-light and data-overlay belong on the children of <svg>");
        }
        if (element.attribute("data-light")) {
            return;
        }
    }
    // This must come before the choice below, since text fields, clips and stills alike use the
    // composed matrix, plane and joints. The field is tested before the clip because a field may
    // have an instance name too.
    inherit(element, context, timeline);
    if (element.attribute("data-field")) {
        add_layer(text_field(element, context.matrix), context, timeline);
    } else if (is_clip(element)) {
        add_clip(element, context, timeline);
    } else {
        visit_content(element, context, timeline);
    }
}

void Cutter::visit_content(Element element, const Context& context, Timeline& timeline) {
    if (is(element, "rect") && (element.attribute("data-area") || !instance_name(element).empty())) {
        // Such a rect is a tap area and is not drawn. Away from home it leaves nothing behind.
        if (context.at_home) {
            add_layer({.kind = Layer::Kind::area, .rect = context.matrix * rect_of(element)}, context, timeline);
        }
    } else if (divides(element)) {
        for (const Element child : element.children()) {
            visit(child, context, timeline);
        }
    } else {
        add_still(element, context, timeline);
    }
}

void Cutter::inherit(Element element, Context& context, const Timeline& timeline) const {
    if (element.attribute("data-overlay")) {
        context.matrix = {};
        context.plane = Plane::overlay;
    } else if (shot_.focuses(element) && context.plane == Plane::soft) {
        // Focus lifts the soft plane alone; overlay and unlit stay as they are.
        context.plane = Plane::sharp;
    }
    // Kept from before the element's own transform, because a joint needs both matrices and a
    // window is given in the coordinates of the parent.
    const Matrix outer = context.matrix;
    context.matrix = outer * parse_transform(element.attribute("transform").value());
    context.at_home = context.at_home || element.attribute("data-on") || element.attribute("data-overlay");
    context.scenery = context.scenery && !element.attribute("data-front");
    context.face = element.attribute("data-face").as_int(context.face);
    if (const auto window = element.attribute("data-window")) {
        const auto n = reading(element, [&] { return parse_numbers(window.value(), 4); });
        // Windows are relative to the origin of the timeline. With an outer shift of 100 to the
        // right and an origin at x 100, a window at x 10 goes to 110 on the stage and back to 10
        // in the clip.
        context.window = Matrix::translation(timeline.origin * -1) * (outer * Rect{n[0], n[1], n[2], n[3]});
    }
    if (Motion::on(element)) {
        const Motion motion = reading(element, [&] { return Motion(element); });
        if (timeline.rests.size() == 1 && context.actor == nullptr) {
            throw error_at(element, "it moves, but stands in no clip that the tables know");
        }
        // Beats count from 0, so rests of three frames allow beats 0 to 2. A timeline with a
        // single rest allows no motion, even one that ends at beat 0.
        if (motion.last_beat() > static_cast<double>(timeline.rests.size() - 1) || timeline.rests.size() == 1) {
            throw error_at(element, "it moves beyond the last beat of its clip, which is " +
                                        std::to_string(timeline.rests.size() - 1) +
                                        " (a named child has no beats of its own)");
        }
        context.joints.push_back({element, motion, outer, context.matrix});
    }
}

void Cutter::add_still(Element element, const Context& context, Timeline& timeline) {
    // The backdrop is a single picture, so it takes what has no face and face 1. Later faces in
    // the scenery are dropped by the return below.
    if (context.scenery && context.face <= 1) {
        scenery_.emplace_back(element, context.plane);
    }
    if (context.scenery) {
        return;
    }
    // What can share one sprite: the same innermost joint, plane, face and window. The innermost
    // joint is enough, as the outer ones follow from its place in the tree.
    const auto treatment = [](const Context& c) {
        return std::tuple(c.joints.empty() ? Element() : c.joints.back().element, c.plane, c.face, c.window);
    };
    if (treatment(context) != treatment(timeline.run_context)) {
        end_run(timeline);
    }
    // The matrix kept here is that of the latest element, but track() does not read it: a run
    // needs just what the treatment compares.
    timeline.run_context = context;
    timeline.run.push_back(element);
}

void Cutter::end_run(Timeline& timeline) {
    // The run is emptied first because add_layer() calls end_run() again; with the elements still
    // there, the two would call each other without end.
    const std::vector<Element> run = std::exchange(timeline.run, {});
    const Context& context = timeline.run_context;
    // An empty visible area means the pieces are hidden, fully transparent or out of reach on all
    // frames, so no recipe is drafted.
    if (const Track moves = run.empty() ? Track{} : track(context, timeline, {}); !moves.visible.empty()) {
        const Recipe recipe = shot_.sprite(run, context.plane, moves.visible, moves.magnification);
        add_layer({.index = draft_.add(recipe)}, context, timeline);
    }
}

void Cutter::add_layer(Layer layer, const Context& context, Timeline& timeline, Point anchor) {
    // Stills met earlier must become a layer before this one is appended, or the stacking order of
    // the drawing would change.
    end_run(timeline);
    layer.window = context.window;
    layer.keys = track(context, timeline, anchor).keys;
    timeline.symbol.layers.push_back(std::move(layer));
}

/// Gives a new clip its class and its frames.
void Cutter::describe(Element element, Timeline& own) const {
    // Chooses the class, labels and rests in this order: actor, then data-when or data-unless,
    // then data-frames. It must run before the contents are visited, since track() and inherit()
    // read the rests and the frame count.
    Symbol& symbol = own.symbol;
    symbol.class_name = element.attribute("data-class").value();
    if (const Blueprint::Actor* actor = actor_of(element)) {
        own.rests = actor->rests;
        own.rests_only = actor->screen != shot_.label();
        symbol.labels = actor->labels;
        symbol.class_name = (own.rests_only ? Blueprint::copy_class : Blueprint::actor_class)(actor->drawing);
    } else if (element.attribute("data-when") || element.attribute("data-unless")) {
        const bool when = !element.attribute("data-when").empty();
        symbol.class_name = Blueprint::guard_class(element.attribute(when ? "data-when" : "data-unless").value(), when);
    } else if (const auto frames = element.attribute("data-frames")) {
        const auto rests = reading(element, [&] { return parse_numbers(frames.value()); });
        own.rests.assign(rests.begin(), rests.end());
    }
    if (!classes_.contains(symbol.class_name)) {
        throw error_at(element, "an unknown class or flag '" + symbol.class_name + "'");
    }
    if (own.rests.empty() || own.rests.front() != 1 || !std::ranges::is_sorted(own.rests)) {
        throw error_at(element, "data-frames lists rising frames from 1");
    }
    // Rests of 1, 12 and 20 give 20 frames. Without further rests the faces set the length:
    // children with data-face 1 to 3 give 3 frames. Nested clips are not searched, as their faces
    // run on their own timelines.
    symbol.frames = own.rests.back();
    symbol.plays = false;
    const std::function<void(Element)> count_faces = [&](Element holder) {
        for (const Element child : holder.children()) {
            if (!is_clip(child)) {
                symbol.frames = std::max(symbol.frames, child.attribute("data-face").as_int());
                count_faces(child);
            }
        }
    };
    if (own.rests.size() == 1) {
        count_faces(element);
    }
}

void Cutter::add_clip(Element element, const Context& context, Timeline& timeline) {
    const Blueprint::Actor* actor = actor_of(element);
    const std::string name = actor != nullptr ? actor->name : instance_name(element);
    const bool hotspot = blueprint_.hotspots.contains(name);
    // An id such as to.garden has the instance name garden, which the hotspots must know.
    if (id_of(element).starts_with("to.") && !hotspot) {
        throw error_at(element, "it leads to no screen");
    }
    if (!context.at_home && (hotspot || is(element, "rect")) && actor == nullptr) {
        return;
    }
    end_run(timeline);

    // Where the element's own zero point lands. Keys inside the clip subtract it and the key of
    // the clip adds it back: with an origin of 300, 200 the two shifts cancel, and pictures baked
    // in stage units stay in place.
    const Point origin = context.matrix * Point{};
    const Track moves = track(context, timeline, origin);
    Timeline own{.origin = origin, .visible = moves.visible, .magnification = moves.magnification};
    describe(element, own);
    own.symbol.button_mode = hotspot;
    const bool button = own.symbol.class_name == "Button";

    // Joints, face and window are left out because the clip's own layer applies them; handed on,
    // they would act twice. Scenery is off, as a clip has its own layers.
    Context inner{.matrix = context.matrix, .plane = context.plane, .at_home = context.at_home, .actor = context.actor};
    // A hand inside an arm gets the path arm.hand, while a nameless clip keeps the path of its
    // holder. An actor starts again from an empty path.
    inner.path = context.path.empty() || name.empty() ? context.path + name : context.path + "." + name;
    if (actor != nullptr) {
        inner.actor = actor;
        inner.path.clear();
        inner.at_home = !own.rests_only;
    }
    if (inner.plane == Plane::soft && actor != nullptr && inner.at_home) {
        inner.plane = Plane::sharp;
    } else if (inner.plane != Plane::overlay && button) {
        inner.plane = Plane::unlit;
    }
    visit_content(element, inner, own);
    // Must precede the move below, which takes the symbol away with whatever layers it has by
    // then.
    end_run(own);

    const int index = draft_.add(std::move(own.symbol));
    if (hotspot || button) {
        draft_.want_tap_area(index, 1);
    }
    for (const Blueprint::Part& part : inner.actor != nullptr ? inner.actor->parts : std::vector<Blueprint::Part>{}) {
        // An empty part name stands for the actor itself, measured on the part's frame; named
        // parts are measured on frame 1. Nameless clips are ruled out because they share their
        // holder's path.
        if (part.tappable && part.name == inner.path && inner.actor->screen == shot_.label() && !name.empty()) {
            draft_.want_tap_area(index, part.name.empty() ? part.frame : 1);
        }
    }
    if (actor != nullptr && !own.rests_only) {
        actors_[actor->drawing] = index;
    } else if (actor != nullptr || name.empty()) {
        draft_.allow_omitting(index);
    }
    add_layer({.kind = Layer::Kind::clip, .name = name, .index = index}, context, timeline, origin);
}

/// Everything is baked where it is drawn, in stage units; a key is the way from there to where it stands on a frame.
Cutter::Track Cutter::track(const Context& context, const Timeline& timeline, Point anchor) const {
    Track result;
    // Starting as absent means a layer hidden on frame 1 gets its first key when it appears.
    Key last{.present = false};
    for (int frame = 1; frame <= timeline.symbol.frames; ++frame) {
        if (timeline.rests_only && !std::ranges::binary_search(timeline.rests, frame)) {
            continue;
        }
        const double beat = beat_of(frame, timeline.rests);
        Key key{.frame = frame, .present = context.face == 0 || context.face == frame};
        Matrix moved;
        for (const Joint& joint : context.joints) {
            key.present = key.present && joint.motion.shows(beat);
            key.alpha *= joint.motion.alpha(beat);
            // Takes the drawing back from its place at rest and puts it where the beat wants it.
            // If the element rests at translate(10 0) and the beat gives translate(30 0), with no
            // outer transform, the piece moves 20 to the right.
            moved = moved * joint.outer * joint.motion.transform(beat) * joint.at_rest.inverse();
        }
        key.matrix = Matrix::translation(timeline.origin * -1) * moved * Matrix::translation(anchor);
        if (key.present && key.alpha > 0 && moved.invertible() && !timeline.visible.empty()) {
            // The visible area is taken back to where the piece is drawn: a piece moved 20 to the
            // right needs the area 20 to the left. The union over the frames and the largest
            // magnification let one picture serve them all.
            result.visible = result.visible.united(moved.inverse() * timeline.visible);
            result.magnification = std::max(result.magnification, moved.stretch() * timeline.magnification);
        }
        // A key is added just where something differs from the last one. While a layer stays
        // hidden, changes in its matrix or alpha add none.
        if (key.present != last.present || (key.present && (key.matrix != last.matrix || key.alpha != last.alpha))) {
            result.keys.push_back(last = key);
        }
    }
    return result;
}

} // namespace quenvale
