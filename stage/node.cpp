/*
 * Places nodes in their parents and flattens them into draw items. draw() combines the parent's
 * matrix, alpha and window with the node's own, then hands the result to draw_content(), where a
 * bitmap or text field adds itself if it meets the window.
 */
#include "stage/node.h"

#include "stage/clip.h"

#include <fmt/core.h>

namespace quenvale {

void Node::move_to(Point position) {
    placement.tx = position.x;
    placement.ty = position.y;
}

void Node::resize(Point size) {
    const Rect natural = placement * local_bounds();
    if (!natural.empty()) {
        scale = {size.x / natural.width, size.y / natural.height};
    }
}

Matrix Node::to_parent() const {
    // The last two terms hold the pivot still: with pivot.x 100 and scale.x 0.5, x = 100 gives 50
    // + 50 = 100.
    return placement * Matrix{scale.x, 0, 0, scale.y, pivot.x * (1 - scale.x), pivot.y * (1 - scale.y)};
}

Matrix Node::to_stage() const { return parent_ != nullptr ? parent_->to_stage() * to_parent() : to_parent(); }

bool Node::shown() const { return visible && (parent_ == nullptr || parent_->shown()); }

void Node::draw(const DrawItem& inherited, DrawList& list) const {
    if (!visible || alpha <= 0) {
        return;
    }
    DrawItem state = inherited;
    state.matrix = inherited.matrix * to_parent();
    state.alpha *= alpha;
    if (window) {
        // The window is in the parent's units, hence the inherited matrix. Intersecting lets a
        // child only narrow it.
        state.window = state.window.intersected(inherited.matrix * *window);
    }
    // The halo is listed first so that the picture covers it. Within a glow pass, a glowing child
    // adds no second one.
    if (glow && !inherited.glow) {
        DrawItem halo = state;
        halo.glow = true;
        draw_content(halo, list);
    }
    draw_content(state, list);
}

void Bitmap::draw_content(const DrawItem& state, DrawList& list) const {
    if (state.matrix.invertible() && (state.matrix * picture_->rect).meets(state.window)) {
        list.push_back(state);
        list.back().picture = picture_;
    }
}

void TextField::draw_content(const DrawItem& state, DrawList& list) const {
    if (!text.empty() && !state.glow && (state.matrix * box_).meets(state.window)) {
        DrawItem& item = list.emplace_back(state);
        item.text = text;
        item.style = style_;
        item.box = box_;
        item.font = font_;
    }
}

std::string number_text(double value) {
    return std::isinf(value) && value > 0 ? "Infinity" : fmt::format("{:.0f}", value);
}

} // namespace quenvale
