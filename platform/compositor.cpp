#include "platform/compositor.h"

namespace quenvale {
namespace {

/// Joins boxes that meet, so that no pixel is painted twice.
void add_damage(std::vector<Box>& damage, Box box) {
    if (box.empty()) {
        return;
    }
    const auto meets = [&](const Box& other) { return !box.intersected(other).empty(); };
    for (auto other = std::ranges::find_if(damage, meets); other != damage.end();
         other = std::ranges::find_if(damage, meets)) {
        box = Box::around(box.rect().united(other->rect()));
        damage.erase(other);
    }
    damage.push_back(box);
}

} // namespace

Matrix Compositor::view(const Box& display) {
    const double scale = std::min(display.width / stage_rect.width, display.height / stage_rect.height);
    return {scale,
            0,
            0,
            scale,
            std::floor((display.width - stage_rect.width * scale) / 2),
            std::floor((display.height - stage_rect.height * scale) / 2)};
}

std::vector<Box> Compositor::paint(const DrawList& list, Image& target) {
    std::vector<Box> damage;
    if (target.box() != display_) {
        display_ = target.box();
        painted_.clear();
        valid_ = false;
    }
    if (!std::exchange(valid_, true)) {
        damage.push_back(display_);
    }

    // Whatever is found again in the same order looks as it did. All else is damage, where it was and where it is.
    std::vector<Painted> now;
    now.reserve(list.size());
    auto unmatched = painted_.begin();
    const auto drop_until = [&](auto end) {
        for (; unmatched != end; ++unmatched) {
            add_damage(damage, unmatched->box);
        }
    };
    for (const DrawItem& item : list) {
        const auto same = std::ranges::find(unmatched, painted_.end(), item, &Painted::item);
        if (same != painted_.end()) {
            drop_until(same);
            now.push_back(std::move(*unmatched++));
        } else {
            add_damage(damage, now.emplace_back(prepare(item)).box);
        }
    }
    drop_until(painted_.end());
    painted_ = std::move(now);

    for (const Box& area : damage) {
        repaint(area, target);
    }
    if (!damage.empty()) {
        cache_.trim();
    }
    return damage;
}

Compositor::Painted Compositor::prepare(const DrawItem& item) {
    const Matrix to_display = view(display_);
    const Rect window = item.picture ? item.window : item.window.intersected(item.matrix * item.box);
    const Sprite sprite = cache_.sprite(item, to_display, display_);
    return {item, sprite, sprite.box().intersected(Box::around(to_display * window)).intersected(display_)};
}

void Compositor::repaint(const Box& area, Image& target) const {
    const auto cover = std::find_if(painted_.rbegin(), painted_.rend(), [&](const Painted& painted) {
        return painted.box.intersected(area) == area && painted.sprite.image.opaque() && painted.item.alpha >= 1;
    });
    if (cover == painted_.rend()) {
        target.fill(area, 0x000000);
    }
    for (auto painted = cover == painted_.rend() ? painted_.begin() : std::prev(cover.base());
         painted != painted_.end(); ++painted) {
        if (const Box part = painted->box.intersected(area); !part.empty()) {
            target.blend(painted->sprite.image, painted->sprite.x, painted->sprite.y, part, painted->item.alpha);
        }
    }
}

std::vector<Sprite> Compositor::sprites() const {
    std::vector<Sprite> sprites;
    for (const Painted& painted : painted_) {
        if (!painted.box.empty()) {
            sprites.push_back(painted.sprite);
        }
    }
    return sprites;
}

} // namespace quenvale
