#include "platform/image.h"

#include "stage/movie_data.h"

#include <pixman.h>
#include <png.h>
#include <webp/decode.h>

#include <array>
#include <bit>
#include <malloc.h>

namespace quenvale {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are decoded as B, G, R, A bytes");

constexpr int longest_side = 4200;

std::shared_ptr<pixman_image_t> own(pixman_image_t* image) {
    if (image == nullptr) {
        throw std::bad_alloc();
    }
    return {image, pixman_image_unref};
}

pixman_format_code_t format_of(bool opaque) { return opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8; }

void check_size(std::int64_t width, std::int64_t height) {
    if (width > longest_side || height > longest_side) {
        throw LoadError("the picture is too large");
    }
}

Image decode_webp(const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0 || WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
        throw LoadError("not a picture");
    }
    check_size(config.input.width, config.input.height);
    Image image(config.input.width, config.input.height, config.input.has_alpha == 0);
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(image.row(0).data()), image.width() * 4,
                            image.row(0).size_bytes() * static_cast<std::size_t>(image.height())};
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK) {
        throw LoadError("a damaged picture");
    }
    return image;
}

void premultiply(const Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (std::uint32_t& pixel : image.row(y)) {
            const std::uint32_t alpha = pixel >> 24;
            const auto scaled = [&](int shift) { return (((pixel >> shift) & 0xff) * alpha / 255) << shift; };
            pixel = (alpha << 24) | scaled(16) | scaled(8) | scaled(0);
        }
    }
}

Image decode_png(const std::string& bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&png, png_image_free);
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        throw LoadError("not a picture");
    }
    check_size(png.width, png.height);
    Image image(static_cast<int>(png.width), static_cast<int>(png.height), false);
    png.format = PNG_FORMAT_BGRA;
    if (png_image_finish_read(&png, nullptr, image.row(0).data(), 0, nullptr) == 0) {
        throw LoadError("a damaged picture");
    }
    premultiply(image);
    return image;
}

/// A running mean over `2 * radius + 1` pixels along one line. The ends are repeated.
void box_blur(std::uint32_t* first, std::ptrdiff_t stride, int count, int radius, std::vector<std::uint32_t>& line) {
    line.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        line[i] = first[i * stride];
    }
    std::array<int, 4> sums{};
    const auto take = [&](int i, int sign) {
        const std::uint32_t pixel = line[std::clamp(i, 0, count - 1)];
        for (int channel = 0; channel < 4; ++channel) {
            sums[channel] += sign * static_cast<int>((pixel >> (8 * channel)) & 0xff);
        }
    };
    for (int i = -radius; i <= radius; ++i) {
        take(i, 1);
    }
    const float share = 1.0F / static_cast<float>(2 * radius + 1);
    for (int i = 0; i < count; ++i) {
        std::uint32_t pixel = 0;
        for (int channel = 0; channel < 4; ++channel) {
            pixel |= static_cast<std::uint32_t>(static_cast<float>(sums[channel] + radius) * share) << (8 * channel);
        }
        first[i * stride] = pixel;
        take(i - radius, -1);
        take(i + radius + 1, 1);
    }
}

} // namespace

void reuse_image_memory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

Box Box::around(const Rect& rect) {
    constexpr double slack = 1e-3; // An edge that is a rounding error past a pixel does not take the next one.
    constexpr double far = 1 << 24;
    const auto low = [&](double edge) { return static_cast<int>(std::floor(std::clamp(edge, -far, far) + slack)); };
    const auto high = [&](double edge) { return static_cast<int>(std::ceil(std::clamp(edge, -far, far) - slack)); };
    return {low(rect.x), low(rect.y), high(rect.right()) - low(rect.x), high(rect.bottom()) - low(rect.y)};
}

Image::Image(int width, int height, bool opaque) : Image(nullptr, width, height, 0, opaque) {}

Image::Image(void* pixels, int width, int height, int pitch, bool opaque)
    : image_(
          own(pixman_image_create_bits(format_of(opaque), width, height, static_cast<std::uint32_t*>(pixels), pitch))) {
}

Image Image::decode(const std::string& bytes) {
    return bytes.starts_with("RIFF") ? decode_webp(bytes) : decode_png(bytes);
}

std::string Image::to_png() const {
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < height(); ++y) {
        for (const std::uint32_t pixel : row(y)) {
            for (const int shift : {16, 8, 0}) {
                rgb.push_back(static_cast<std::uint8_t>(pixel >> shift));
            }
        }
    }
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width()),
                  .height = static_cast<png_uint_32>(height()),
                  .format = PNG_FORMAT_RGB,
                  .flags = width() > 400 ? static_cast<png_uint_32>(PNG_IMAGE_FLAG_FAST) : 0};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, rgb.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot encode a picture");
    }
    bytes.resize(size);
    return bytes;
}

int Image::width() const { return pixman_image_get_width(image_.get()); }

int Image::height() const { return pixman_image_get_height(image_.get()); }

bool Image::opaque() const { return pixman_image_get_format(image_.get()) == PIXMAN_x8r8g8b8; }

std::span<std::uint32_t> Image::row(int y) const {
    const std::ptrdiff_t stride = pixman_image_get_stride(image_.get()) / 4;
    return {pixman_image_get_data(image_.get()) + y * stride, static_cast<std::size_t>(width())};
}

void Image::fill(const Box& area, std::uint32_t rgb) {
    pixman_fill(pixman_image_get_data(image_.get()), pixman_image_get_stride(image_.get()) / 4, 32, area.x, area.y,
                area.width, area.height, 0xff000000 | rgb);
}

void Image::blend(const Image& source, int x, int y, const Box& area, double alpha) {
    const Box part = area.intersected({x, y, source.width(), source.height()});
    std::shared_ptr<pixman_image_t> mask;
    if (alpha < 1) {
        const pixman_color_t strength{0, 0, 0, static_cast<std::uint16_t>(alpha * 0xffff)};
        mask = own(pixman_image_create_solid_fill(&strength));
    }
    pixman_image_composite32(PIXMAN_OP_OVER, source.image_.get(), mask.get(), image_.get(), part.x - x, part.y - y, 0,
                             0, part.x, part.y, part.width, part.height);
}

Image Image::transformed(const Matrix& matrix, const Box& area) const {
    if (matrix.stretch() < 0.499 && width() > 1 && height() > 1) {
        // Bilinear sampling skips pixels below half size, so come down by halves.
        const Image half = transformed(Matrix::scaling(0.5, 0.5), {0, 0, (width() + 1) / 2, (height() + 1) / 2});
        return half.transformed(matrix * Matrix::scaling(2, 2), area);
    }
    const bool stays_opaque = opaque() && matrix.b == 0 && matrix.c == 0;
    Image result(area.width, area.height, stays_opaque);
    const Matrix m = matrix.inverse() * Matrix::translation({1.0 * area.x, 1.0 * area.y});
    const pixman_f_transform exact{{{m.a, m.c, m.tx}, {m.b, m.d, m.ty}, {0, 0, 1}}};
    pixman_transform fixed;
    if (pixman_transform_from_pixman_f_transform(&fixed, &exact) != 0) {
        // Opaque pictures have full alpha bytes too, and pixman's fast scalers want the one format on both sides.
        const Image source(row(0).data(), width(), height(), pixman_image_get_stride(image_.get()), false);
        const Image target(result.row(0).data(), area.width, area.height, area.width * 4, false);
        pixman_image_set_transform(source.image_.get(), &fixed);
        pixman_image_set_filter(source.image_.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(source.image_.get(), stays_opaque ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
        pixman_image_composite32(PIXMAN_OP_SRC, source.image_.get(), nullptr, target.image_.get(), 0, 0, 0, 0, 0, 0,
                                 area.width, area.height);
    }
    return result;
}

void Image::blur(int reach) {
    constexpr int passes = 3;
    const int radius = std::max(1, reach / passes);
    const std::ptrdiff_t stride = pixman_image_get_stride(image_.get()) / 4;
    std::vector<std::uint32_t> line;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height(); ++y) {
            box_blur(row(y).data(), 1, width(), radius, line);
        }
        for (int x = 0; x < width(); ++x) {
            box_blur(row(0).data() + x, stride, height(), radius, line);
        }
    }
}

} // namespace quenvale
