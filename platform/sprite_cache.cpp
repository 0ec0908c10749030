#include "platform/sprite_cache.h"

#include <SDL_ttf.h>

namespace quenvale {
namespace {

constexpr std::size_t budget_bytes = 36 << 20;
constexpr std::size_t most_entries = 400;
constexpr double glow_reach = 10; // Stage units.

std::size_t bytes_of(const Image& image) {
    return image ? image.row(0).size_bytes() * static_cast<std::size_t>(image.height()) : 0;
}

Image glow_around(const Image& image, int reach) {
    Image glow(image.width() + 2 * reach, image.height() + 2 * reach, false);
    glow.blend(image, reach, reach, glow.box());
    glow.blur(reach);
    for (int y = 0; y < glow.height(); ++y) {
        for (std::uint32_t& pixel : glow.row(y)) {
            pixel = std::min(255U, (pixel >> 24) * 2) * 0x01010101;
        }
    }
    return glow;
}

Sprite text_sprite(const DrawItem& item, const Matrix& view) {
    static const bool ready = TTF_Init() == 0;
    const Matrix matrix = view * item.matrix;
    const int size = static_cast<int>(std::lround(std::clamp(item.style.size * matrix.stretch(), 1.0, 400.0)));
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
        ready ? TTF_OpenFontRW(SDL_RWFromConstMem(item.font->data(), static_cast<int>(item.font->size())), 1, size)
              : nullptr,
        TTF_CloseFont);
    constexpr std::size_t longest_text = 120;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyphs(
        font ? TTF_RenderUTF8_Blended(font.get(), item.text.substr(0, longest_text).c_str(), {255, 255, 255, 255})
             : nullptr,
        SDL_FreeSurface);
    if (!glyphs) {
        return {};
    }
    const Image coverage(glyphs->pixels, glyphs->w, glyphs->h, glyphs->pitch, false);
    const Image text(glyphs->w, glyphs->h, false);
    for (int y = 0; y < text.height(); ++y) {
        std::ranges::transform(coverage.row(y), text.row(y).begin(), [&](std::uint32_t pixel) {
            const std::uint32_t alpha = pixel >> 24;
            const auto part = [&](int shift) { return (((item.style.colour >> shift) & 0xff) * alpha / 255) << shift; };
            return (alpha << 24) | part(16) | part(8) | part(0);
        });
    }
    const Box box = Box::around(matrix * item.box);
    return {text, box.x + static_cast<int>((box.width - text.width()) * item.style.anchor),
            box.y + (box.height - text.height()) / 2};
}

} // namespace

Sprite SpriteCache::sprite(const DrawItem& item, const Matrix& view, const Box& display) {
    return item.picture ? picture_sprite(item, view, display) : text_sprite(item, view);
}

Sprite SpriteCache::picture_sprite(const DrawItem& item, const Matrix& view, const Box& display) {
    // Sprites start on whole pixels, so one that only travels is made once.
    const Rect& rect = item.picture->rect;
    Matrix matrix = view * item.matrix * Matrix{rect.width, 0, 0, rect.height, rect.x, rect.y};
    const Box corner = Box::around({std::round(matrix.tx), std::round(matrix.ty), 0, 0});
    matrix.tx = matrix.ty = 0;
    Box area = Box::around(matrix * Rect{0, 0, 1, 1});
    const bool outgrows_display = area.rect().width * area.height > 1.1 * display.width * display.height;
    if (outgrows_display) {
        area = area.intersected({display.x - corner.x, display.y - corner.y, display.width, display.height});
    }
    if (area.empty()) {
        return {};
    }

    Sprite made;
    if (const Sprite* known = outgrows_display ? nullptr : find(item.picture.get(), matrix, item.glow)) {
        made = *known;
    } else if (const Image source = decoded(item.picture)) {
        const Matrix pixels = matrix * Matrix::scaling(1.0 / source.width(), 1.0 / source.height());
        const bool natural = area == source.box() && pixels.b == 0 && pixels.c == 0 && !outgrows_display;
        made = {natural ? source : source.transformed(pixels, area), area.x, area.y};
        if (item.glow) {
            const int reach = static_cast<int>(glow_reach * view.a);
            made = {glow_around(made.image, reach), made.x - reach, made.y - reach};
        }
        if (source.opaque() && !outgrows_display) {
            entries_.pop_front(); // A backdrop is wanted at one size only, and is too large to keep twice.
        }
        if (!outgrows_display) {
            entries_.push_front({item.picture, item.picture.get(), matrix, item.glow, made});
        }
    }
    return {made.image, corner.x + made.x, corner.y + made.y};
}

const Sprite* SpriteCache::find(const Picture* picture, const std::optional<Matrix>& matrix, bool glow) {
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return entry.key == picture && entry.matrix == matrix && entry.glow == glow && !entry.picture.expired();
    });
    if (found == entries_.end()) {
        return nullptr;
    }
    entries_.splice(entries_.begin(), entries_, found);
    return &found->sprite;
}

Image SpriteCache::decoded(const std::shared_ptr<const Picture>& picture) {
    if (const Sprite* known = find(picture.get(), std::nullopt, false)) {
        return known->image;
    }
    Image image;
    try {
        image = Image::decode(*picture->bytes);
    } catch (const LoadError& error) {
        log_.failure(std::string("cannot draw: ") + error.what());
    }
    entries_.push_front({.picture = picture, .key = picture.get(), .sprite = {image}});
    return image;
}

void SpriteCache::trim() {
    std::size_t bytes = 0;
    std::size_t count = 0;
    entries_.remove_if([&](const Entry& entry) {
        if (entry.picture.expired()) {
            return true;
        }
        bytes += bytes_of(entry.sprite.image);
        return bytes > budget_bytes || ++count > most_entries;
    });
}

} // namespace quenvale
