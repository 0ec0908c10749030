// One screen as it is seen: which file, through which camera, what is in focus and how it is lit.
#pragma once

#include "stage/blueprint.h"
#include "tools/publish/baker.h"
#include "tools/publish/drawings.h"

namespace quenvale {

/// How a piece of a drawing is treated.
enum class Plane {
    soft,    ///< Out of focus.
    sharp,   ///< In focus, and lit by the scene.
    unlit,   ///< In the scene, but in its own colours: a button.
    overlay, ///< In stage units, over the scene.
};

class Shot {
public:
    /// `screen` is the root of a file or a `<view>` in one; without one, the shot shows library drawings as they are.
    Shot(const Drawings& drawings, const Blueprint& blueprint, Element screen = {}, std::string label = {});

    Element root() const { return root_; }
    const std::string& label() const { return label_; }
    const Matrix& camera() const { return camera_; }
    bool close_up() const { return close_up_; }
    bool has_depth() const { return !focus_.empty(); }
    bool focuses(Element element) const { return focus_.contains(id_of(element)); }

    /// Do data-on, data-off and data-overlay allow the element on this screen?
    bool allows(Element element) const;

    Recipe sprite(const std::vector<Element>& elements, Plane plane, const Rect& region, double magnification) const;
    Recipe backdrop(const std::vector<std::pair<Element, Plane>>& scenery) const;
    Recipe thumbnail() const;

private:
    void gather_lights(Element element, std::vector<Element>& lights) const;
    Pass shared_pass(const std::string& id) const;
    /// The whole scene as it stands at the start of a game.
    std::string still() const;
    void freeze(Element element, const std::set<std::string>& hidden) const;

    const Drawings& drawings_;
    const Blueprint& blueprint_;
    Element root_;
    std::string label_;
    Matrix camera_;
    bool close_up_ = false;
    std::set<std::string> focus_;
    std::vector<Pass> light_;
};

} // namespace quenvale
