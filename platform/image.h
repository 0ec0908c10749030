// Pixels in memory, premultiplied, and the few operations that the compositor needs.
#pragma once

#include "stage/geometry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

union pixman_image;

namespace quenvale {

/// A rectangle of pixels.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The smallest box that covers the rectangle.
    static Box around(const Rect& rect);
    Rect rect() const { return {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}; }
    Box intersected(const Box& other) const { return around(rect().intersected(other.rect())); }
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Box&) const = default;
};

/// Images of several megabytes come and go all the time, and fresh pages from the system cost more than decoding into
/// them. This tells the allocator to keep what is freed. A program calls it once.
void reuse_image_memory();

/// Copies share their pixels.
class Image {
public:
    Image() = default;
    /// Clear, or black when it is opaque.
    Image(int width, int height, bool opaque);
    /// Over pixels that belong to someone else. `pitch` is in bytes.
    Image(void* pixels, int width, int height, int pitch, bool opaque);

    /// WebP or PNG. Throws LoadError.
    static Image decode(const std::string& bytes);
    std::string to_png() const;

    explicit operator bool() const { return image_ != nullptr; }
    int width() const;
    int height() const;
    Box box() const { return {0, 0, width(), height()}; }
    bool opaque() const;
    std::span<std::uint32_t> row(int y) const;

    void fill(const Box& area, std::uint32_t rgb);
    /// Lays `source` over this image with its corner at (x, y), within `area` only.
    void blend(const Image& source, int x, int y, const Box& area, double alpha = 1);
    /// The part `area` of this image as `matrix` places it.
    Image transformed(const Matrix& matrix, const Box& area) const;
    /// Close to a Gaussian blur that reaches `reach` pixels.
    void blur(int reach);

private:
    std::shared_ptr<pixman_image> image_;
};

} // namespace quenvale
