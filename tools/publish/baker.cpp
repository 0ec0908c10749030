/*
 * Renders recipes of SVG passes into encoded pictures, each with its rectangle in stage units.
 * bake spreads the recipes over threads and asks the cache for each, with Recipe::text as the key
 * and bake_one as the way to make what is absent. bake_one settles the region and the scale, lays
 * the passes on one image in their order, crops sprites to their ink and encodes the result. What
 * goes through the cache is a single string, a line with the rectangle and then the bytes, which
 * bake takes apart again.
 */
#include "tools/publish/baker.h"

#include "platform/image.h"
#include "tools/publish/svg_text.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <atomic>
#include <future>
#include <thread>

namespace quenvale {
namespace {

constexpr float backdrop_quality = 84;
constexpr float sprite_quality = 88;
constexpr double blurred_scale = 0.8; // What is blurred needs few pixels.
// In pixels, for the longer side of a baked picture.
constexpr double longest_side = 4000;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// A document that shows `region`. The inner `<svg>` keeps percentages to the stage, whatever the region.
Handle parse(const std::string& svg, const Rect& region) {
    // The outer viewBox maps the region onto the whole image, stretched if rounding has changed
    // its shape a little. Overflow stays visible so that ink beyond the stage is not cut off, and
    // the id is what ink_of measures.
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">)"
                    R"(<svg width="800" height="480" overflow="visible"><g id="all">{}</g></svg></svg>)",
                    region.x, region.y, region.width, region.height, svg);
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), nullptr),
                  g_object_unref);
    if (!handle) {
        throw SourceError("a drawing cannot be rendered: " + svg.substr(0, 300));
    }
    return handle;
}

// The surface borrows the image's pixels, so the image must outlive it and drawing on the surface
// changes the image. The rows must lie one after another, 4 bytes a pixel.
Surface surface_of(const Image& image) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.row(0).data()),
                                                CAIRO_FORMAT_ARGB32, image.width(), image.height(), image.width() * 4),
            cairo_surface_destroy};
}

void render(const std::string& svg, const Rect& region, const Image& image) {
    // The context holds its own reference to the surface, so the temporary may go at the end of
    // this line.
    const Context context(cairo_create(surface_of(image).get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, 1.0 * image.width(), 1.0 * image.height()};
    if (rsvg_handle_render_document(parse(svg, region).get(), context.get(), &viewport, nullptr) == 0) {
        throw SourceError("a drawing cannot be rendered: " + svg.substr(0, 300));
    }
}

/// Where a pass may leave ink. librsvg's own answer leaves out the reach of filters.
Rect ink_of(const Pass& pass) {
    const RsvgRectangle viewport{0, 0, stage_rect.width, stage_rect.height};
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    rsvg_handle_get_geometry_for_layer(parse(pass.svg, stage_rect).get(), "#all", &viewport, &ink, &logical, nullptr);
    const Rect rect{ink.x, ink.y, ink.width, ink.height};
    const bool filtered = pass.svg.find("<filter") != std::string::npos;
    // An ink of 100 by 40 with a blur of 4 and a filter is grown by 3 + 4 + 30 = 37. Too much does
    // no harm, since sprites are cropped later; too little would cut them. An empty rectangle
    // stays empty.
    return rect.empty() ? rect : rect.grown(3 + pass.blur + (filtered ? 0.3 * std::max(rect.width, rect.height) : 0));
}

// Going to whole pixels changes the region a little. Callers therefore go on with units_of the
// box, so that drawing and pixels still match.
Box pixels_of(const Rect& region, double scale) { return Box::around(Matrix::scaling(scale, scale) * region); }

Rect units_of(const Box& box, double scale) { return Matrix::scaling(1 / scale, 1 / scale) * box.rect(); }

void apply(const Pass& pass, const Image& image, const Rect& region, double scale) {
    // A plain pass needs no layer of its own and is drawn straight onto the image.
    if (pass.blur == 0 && !pass.tints) {
        render(pass.svg, region, image);
        return;
    }
    // Light ends at the edge of the stage; a sprite that reaches beyond takes the light of the edge.
    const double own_scale = pass.blur > 0 ? std::min(scale, blurred_scale) : scale;
    const Box box = pixels_of(pass.tints ? region.intersected(stage_rect) : region, own_scale);
    if (box.empty()) {
        return;
    }
    const Rect covered = units_of(box, own_scale);
    Image layer(box.width, box.height, false);
    render(pass.svg, covered, layer);
    if (pass.blur > 0) {
        layer.blur(static_cast<int>(pass.blur * own_scale));
    }
    const Context context(cairo_create(surface_of(image).get()), cairo_destroy);
    // The shift is in pixels of the image, so it has to come before the change of scale, which
    // would otherwise multiply it.
    cairo_translate(context.get(), (covered.x - region.x) * scale, (covered.y - region.y) * scale);
    cairo_scale(context.get(), scale / own_scale, scale / own_scale);
    cairo_set_source_surface(context.get(), surface_of(layer).get(), 0, 0);
    // The paint below covers the whole image, and where the layer does not reach, its nearest edge
    // pixel is repeated.
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_BILINEAR);
    // ATOP colours only what is already there and keeps its alpha, so a tint must follow the
    // passes that it is to light.
    cairo_set_operator(context.get(), pass.tints ? CAIRO_OPERATOR_ATOP : CAIRO_OPERATOR_OVER);
    cairo_paint(context.get());
}

Box visible_part(const Image& image) {
    Rect seen;
    // An alpha of 1 counts as nothing, so that a trace too faint to see does not widen the crop.
    const auto inked = [](std::uint32_t pixel) { return pixel >> 24 > 1; };
    for (int y = 0; y < image.height(); ++y) {
        const auto row = image.row(y);
        const auto first = std::ranges::find_if(row, inked);
        // base() points one past the last inked pixel: ink from 3 to 7 gives first 3, last 8 and a
        // width of 5.
        const auto last = std::find_if(row.rbegin(), row.rend(), inked).base();
        seen = seen.united({static_cast<double>(first - row.begin()), 1.0 * y, static_cast<double>(last - first), 1});
    }
    return seen.empty() ? Box{} : Box::around(seen);
}

std::string encode_webp(const Image& image, const Box& part, float quality) {
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    // The preset fills the whole configuration, so the method has to be set after it.
    WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, quality);
    config.method = 3;
    WebPPictureInit(&picture);
    WebPMemoryWriterInit(&writer);
    // This and the size decide which buffer WebPPictureAlloc makes, so they come before it.
    picture.use_argb = 1;
    picture.width = part.width;
    picture.height = part.height;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    if (WebPPictureAlloc(&picture) == 0) {
        throw std::bad_alloc();
    }
    for (int y = 0; y < part.height; ++y) {
        // Cairo stores colours multiplied by alpha, and WebP wants them plain. With alpha 128, a
        // stored 64 becomes 64 * 255 / 128 = 127. Alpha 0 must be passed over, as it would divide
        // by zero, and 255 needs no change. The stride counts pixels, not bytes.
        std::ranges::transform(image.row(part.y + y).subspan(part.x, part.width),
                               picture.argb + std::ptrdiff_t{y} * picture.argb_stride, [](std::uint32_t pixel) {
                                   const std::uint32_t alpha = pixel >> 24;
                                   const auto plain = [&](int shift) {
                                       return std::min(255U, ((pixel >> shift) & 0xff) * 255 / alpha) << shift;
                                   };
                                   return alpha == 0 || alpha == 255 ? pixel
                                                                     : (alpha << 24) | plain(16) | plain(8) | plain(0);
                               });
    }
    const bool encoded = WebPEncode(&config, &picture) != 0;
    // The bytes are copied before the writer is cleared, and both are freed before the throw, so a
    // failure leaks nothing.
    std::string bytes(reinterpret_cast<const char*>(writer.mem), writer.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    if (!encoded) {
        throw std::runtime_error("cannot encode a picture");
    }
    return bytes;
}

/// The picture's rectangle on one line, and then its bytes.
std::string bake_one(const Recipe& recipe) {
    const bool sprite = recipe.kind == Recipe::Kind::sprite;
    // The first pass alone gives a sprite its extent; later ones add nothing outside it.
    const Rect wanted = sprite ? ink_of(recipe.passes.front()).intersected(recipe.region) : recipe.region;
    // What grows in an animation is baked larger, but only up to a screenful of pixels.
    const double screenfuls = std::max(wanted.width * wanted.height, 1.0) / (stage_rect.width * stage_rect.height);
    // The smallest of three limits holds. A region of a quarter of the stage may have up to twice
    // bake_scale, for the root of 0.25 is 0.5, and from a full stage upwards the limit is
    // bake_scale itself. The 1.0 keeps an empty region from dividing by zero.
    const double scale = std::min({recipe.scale, bake_scale / std::sqrt(std::min(screenfuls, 1.0)),
                                   longest_side / std::max({wanted.width, wanted.height, 1.0})});
    const Box box = pixels_of(wanted, scale);
    if (box.empty()) {
        // No ink still gives a valid entry, with an empty rectangle and no bytes.
        return "0 0 0 0\n";
    }
    Image image(box.width, box.height, false);
    // Backdrops and thumbnails get an opaque ground, while a sprite has to stay clear around its
    // ink.
    if (!sprite) {
        image.fill(image.box(), 0x120a1c);
    }
    for (const Pass& pass : recipe.passes) {
        apply(pass, image, units_of(box, scale), scale);
    }
    const Box part = sprite ? visible_part(image) : image.box();
    // The crop counts from the corner of the box, so the two are added before going back to stage
    // units.
    const Rect rect = units_of({box.x + part.x, box.y + part.y, part.width, part.height}, scale);
    const std::string head = fmt::format("{} {} {} {}\n", rect.x, rect.y, rect.width, rect.height);
    if (recipe.kind == Recipe::Kind::thumbnail) {
        return head + image.to_png();
    }
    return part.empty() ? head : head + encode_webp(image, part, sprite ? sprite_quality : backdrop_quality);
}

} // namespace

// This is the cache key, so whatever in a recipe alters its picture must be in it. Regions that
// agree to two decimals, and scales to three, share an entry.
std::string Recipe::text() const {
    std::string text = fmt::format("{} {:.2f} {:.2f} {:.2f} {:.2f} {:.3f}", static_cast<int>(kind), region.x, region.y,
                                   region.width, region.height, scale);
    for (const Pass& pass : passes) {
        text += fmt::format("\n{} {} {}", pass.blur, pass.tints, pass.svg);
    }
    return text;
}

std::vector<Picture> bake(const std::vector<Recipe>& recipes, const Cache& cache) {
    std::vector<Picture> pictures(recipes.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each index is handed out once, so the threads write to different elements of a vector
        // that no longer grows, and no lock is needed here. The cache must bear calls from several
        // threads. The pictures keep the order of the recipes.
        for (std::size_t index = next++; index < recipes.size(); index = next++) {
            const std::string baked = cache.get(recipes[index].text(), [&] { return bake_one(recipes[index]); });
            // Only the first line break counts, as the bytes after it may hold more.
            const std::size_t line_end = baked.find('\n');
            const auto rect = parse_numbers(baked.substr(0, line_end), 4);
            pictures[index] = {std::make_shared<const std::string>(baked.substr(line_end + 1)),
                               {rect[0], rect[1], rect[2], rect[3]}};
        }
    };
    // hardware_concurrency may answer 0, and then one thread does the work.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    std::ranges::generate(workers, [&] { return std::async(std::launch::async, work); });
    for (auto& worker : workers) {
        // get passes on what a worker threw. The other futures then wait for their threads as they
        // are destroyed, before the locals that those threads use are gone.
        worker.get();
    }
    return pictures;
}

} // namespace quenvale
