/*
 * Works out how one screen is seen and writes that down as recipes for the baker. The constructor
 * settles the camera, then the focus, then the light, since the light is printed through the
 * camera and is weaker when there is a focus. Sprites and backdrops are then built as lists of
 * passes from that state. A still, used for thumbnails and for the scene behind another screen, is
 * made from a scratch copy posed at beat 0.
 */
#include "tools/publish/shot.h"

#include "tools/publish/motion.h"

namespace quenvale {
namespace {

/// The middle of what the inventory leaves of the stage.
constexpr Point subject_place{340, 236};
// The blur of what is out of focus, and also the margin by which a soft sprite's region grows, so
// that its blurred edge is not cut off.
constexpr double depth_blur = 14;

/// data-camera="x y zoom". The camera stops at the edges of the scene.
Matrix camera_of(Element view) {
    const auto n = reading(view, [&] { return parse_numbers(view.attribute("data-camera").value(), 3); });
    if (n[2] < 1) {
        throw error_at(view, "a camera's zoom is 1 or more");
    }
    // The shifts that keep the enlarged scene over the whole stage: at zoom 2, from minus one
    // stage width up to 0. At zoom 1 only 0 is left, which is why a smaller zoom is refused.
    const Rect shifts{stage_rect.width * (1 - n[2]), stage_rect.height * (1 - n[2]), stage_rect.width * (n[2] - 1),
                      stage_rect.height * (n[2] - 1)};
    // Brings the point x, y to subject_place as far as the edges allow. For "100 118 2" the shift
    // would be 340 - 200 = 140 across and 236 - 236 = 0 down; 140 would bare the left edge, so it
    // becomes 0.
    return Matrix::translation(shifts.nearest(subject_place - Point{n[0], n[1]} * n[2])) * Matrix::scaling(n[2], n[2]);
}

} // namespace

Shot::Shot(const Drawings& drawings, const Blueprint& blueprint, Element screen, std::string label)
    : drawings_(drawings), blueprint_(blueprint), root_(root_of(screen)), label_(std::move(label)),
      close_up_(is(screen, "view")) {
    if (close_up_) {
        camera_ = camera_of(screen);
        for (const std::string& id : split(screen.attribute("data-focus").value())) {
            // A focus that matches nothing would blur the whole scene, so a wrong id is an error.
            if (root_.find_node([&](Element element) { return id_of(element) == id; }).empty()) {
                throw error_at(screen, "its focus '" + id + "' is not in this file");
            }
            focus_.insert(id);
        }
    }
    std::vector<Element> lights;
    // Only direct children of the root are looked at for data-light.
    for (const Element element : root_.children()) {
        if (element.attribute("data-light")) {
            gather_lights(element, lights);
        }
    }
    if (!lights.empty()) {
        // From close by, the scene's light at full strength would wash the subject out.
        const std::string strength = has_depth() ? ".5" : "1";
        // The opacity sits on a group around all lights, so they fade as one picture, not each on
        // its own.
        light_.push_back(
            {.svg = "<g opacity='" + strength + "'>" + drawings.print(lights, camera_) + "</g>", .tints = true});
    }
    if (close_up_) {
        light_.push_back(shared_pass("close-up-shade"));
    }
}

// An element without marked children is taken whole. Otherwise its children are judged one by one,
// so that those not meant for this screen stay out.
void Shot::gather_lights(Element element, std::vector<Element>& lights) const {
    if (element.type() != pugi::node_element || !allows(element)) {
        return;
    }
    if (std::ranges::none_of(element.children(), is_marked)) {
        lights.push_back(element);
        return;
    }
    for (const Element child : element.children()) {
        gather_lights(child, lights);
    }
}

bool Shot::allows(Element element) const {
    // Every label in a list that is read must belong to a drawn screen, so a misspelt one throws
    // instead of quietly matching nothing.
    const auto names_this = [&](const char* attribute) {
        const auto labels = split(element.attribute(attribute).value());
        for (const std::string& label : labels) {
            if (drawings_.screen(label).empty()) {
                throw error_at(element, "no screen '" + label + "' is drawn");
            }
        }
        return std::ranges::count(labels, label_) > 0;
    };
    // data-off wins over the others. A missing data-on or data-overlay allows every screen, while
    // one that is present must name this screen: data-on="attic hall" allows `attic` but not
    // `cellar`. A shot without a label matches no list, since split() yields no empty pieces.
    return !names_this("data-off") && (names_this("data-on") || !element.attribute("data-on")) &&
           (names_this("data-overlay") || !element.attribute("data-overlay"));
}

// Printed without the camera, so a shared drawing keeps its place on the stage at any zoom.
Pass Shot::shared_pass(const std::string& id) const {
    return {.svg = drawings_.print({drawings_.library(id)}, {}), .tints = true};
}

Recipe Shot::sprite(const std::vector<Element>& elements, Plane plane, const Rect& region, double magnification) const {
    // Overlays are in stage units, so the camera is left out for them. The magnification is held
    // between 0.25 and 4: a sprite shown at 10 times its size is baked for 4.
    Recipe recipe{.passes = {{drawings_.print(elements, plane == Plane::overlay ? Matrix{} : camera_)}},
                  .region = region,
                  .scale = bake_scale * std::clamp(magnification, 0.25, 4.0)};
    if (plane == Plane::soft) {
        recipe.passes.front().blur = depth_blur;
        recipe.passes.push_back(shared_pass("out-of-focus"));
        recipe.region = region.grown(depth_blur);
        // Replaces the scale chosen above, magnification included; a blurred picture has no fine
        // detail to lose.
        recipe.scale = bake_scale / 3;
    }
    // Light comes after the sprite's own passes; unlit and overlay pieces keep their colours.
    if (plane == Plane::soft || plane == Plane::sharp) {
        recipe.passes.insert(recipe.passes.end(), light_.begin(), light_.end());
    }
    return recipe;
}

// The passes run from back to front: the screen behind, the blurred scene, the sharp scene, the
// light, the overlays. Unlit pieces are not printed here, and soft ones only when the shot has
// depth.
Recipe Shot::backdrop(const std::vector<std::pair<Element, Plane>>& scenery) const {
    const auto print = [&](const std::set<Plane>& planes, const Matrix& camera) {
        std::vector<Element> elements;
        for (const auto& [element, plane] : scenery) {
            if (planes.contains(plane)) {
                elements.push_back(element);
            }
        }
        return drawings_.print(elements, camera);
    };
    Recipe recipe{.kind = Recipe::Kind::backdrop};
    if (const std::string behind = root_.attribute("data-behind").value(); !behind.empty()) {
        if (drawings_.screen(behind).empty()) {
            throw error_at(root_, "no screen '" + behind + "' is drawn");
        }
        // The other screen is seen with its own camera and label. Only its still is used, which
        // does not look at data-behind, so two screens that name each other cause no endless loop.
        const Shot other(drawings_, blueprint_, drawings_.screen(behind), behind);
        recipe.passes.push_back({other.still(), root_.attribute("data-blur").as_double()});
    }
    if (has_depth()) {
        // Sharp pieces are printed twice, blurred here with the rest and then in focus over it.
        recipe.passes.push_back({print({Plane::soft, Plane::sharp}, camera_), depth_blur});
        recipe.passes.push_back(shared_pass("out-of-focus"));
    }
    recipe.passes.push_back({print({Plane::sharp}, camera_)});
    recipe.passes.insert(recipe.passes.end(), light_.begin(), light_.end());
    recipe.passes.push_back({print({Plane::overlay}, {})});
    for (Pass& pass : recipe.passes) {
        pass.tints = false; // Over what is opaque it comes to the same, and is quicker.
    }
    return recipe;
}

Recipe Shot::thumbnail() const {
    // The picture is a square as high as the stage, centred across on subject_place.
    constexpr double side = stage_rect.height;
    return {.kind = Recipe::Kind::thumbnail,
            .passes = {{still()}},
            .region = {subject_place.x - side / 2, 0, side, side},
            .scale = 0.65};
}

std::string Shot::still() const {
    pugi::xml_document scratch;
    // freeze() removes and changes nodes, so it gets a copy and the loaded drawing stays as it
    // was. The elements printed below belong to this copy, so it must live until then.
    const Element copy = scratch.append_copy(root_);
    freeze(copy, {});
    std::vector<Element> elements;
    std::ranges::copy_if(copy.children(), std::back_inserter(elements), [](Element element) {
        return element.type() == pugi::node_element && !is(element, "defs") && !element.attribute("data-overlay");
    });
    return drawings_.print(elements, camera_);
}

/// Poses the children of an element at beat 0, and drops those that would not show then.
void Shot::freeze(Element element, const std::set<std::string>& hidden) const {
    // Goes through a copy of the child list, because removing a child would break an iteration
    // over the element itself.
    for (Element child : std::vector<Element>(element.begin(), element.end())) {
        const Motion motion = reading(child, [&] { return Motion(child); });
        const std::string name = instance_name(child);
        // An alpha of 0.5 still shows and 0.4 does not. A child without data-face counts as face
        // 1, the face that is kept. Hotspots and named rects are dropped whatever their motion.
        if (!allows(child) || !motion.shows(0) || motion.alpha(0) < 0.5 ||
            child.attribute("data-face").as_int(1) != 1 || child.attribute("data-when") ||
            child.attribute("data-area") || hidden.contains(name) || blueprint_.hotspots.contains(name) ||
            (is(child, "rect") && !name.empty())) {
            element.remove_child(child);
            continue;
        }
        if (Motion::on(child)) {
            child.remove_attribute("transform");
            child.append_attribute("transform").set_value(transform_text(motion.transform(0)).c_str());
        }
        // A copy for each child, so that the parts an actor hides are hidden at any depth inside
        // it, but not in its siblings.
        std::set<std::string> hidden_within = hidden;
        const auto actor = std::ranges::find(blueprint_.actors, id_of(child), &Blueprint::Actor::drawing);
        if (actor != blueprint_.actors.end()) {
            for (const Blueprint::Part& part : actor->parts) {
                if (part.starts_hidden) {
                    hidden_within.insert(part.name);
                }
            }
        }
        freeze(child, hidden_within);
    }
}

} // namespace quenvale
