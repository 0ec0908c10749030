// Points, rectangles and affine matrices, in stage units.
#pragma once

#include <algorithm>
#include <cmath>

namespace quenvale {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // Written as a negation so that negative and NaN sizes count as empty too.
    bool empty() const { return !(width > 0 && height > 0); }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so
    // rectangles side by side never share a point.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool meets(const Rect& other) const { return !intersected(other).empty(); }
    Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    // May return a point on the right or bottom edge, which `contains` rejects. The size must not
    // be negative, as `std::clamp` needs ordered limits.
    Point nearest(Point p) const { return {std::clamp(p.x, x, right()), std::clamp(p.y, y, bottom())}; }

    Rect intersected(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
        // Rectangles that are apart give a negative size and ones that merely touch give zero;
        // both become the same plain `Rect{}`.
        return common.empty() ? Rect{} : common;
    }

    Rect united(const Rect& other) const {
        // An empty rectangle adds nothing, so a union can be built up from `Rect{}` without being
        // drawn towards the origin.
        if (empty() || other.empty()) {
            return empty() ? other : *this;
        }
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    bool operator==(const Rect&) const = default;
};

inline constexpr Rect stage_rect{0, 0, 800, 480};

/// The six numbers of an SVG `matrix()`. `outer * inner` applies `inner` first.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    // Order matters: `translation({10, 0}) * scaling(2, 2)` takes (1, 1) to (12, 2), while the
    // reverse product takes it to (22, 2).
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }

    Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The bounding box of the transformed rectangle.
    Rect operator*(const Rect& r) const {
        // The centre maps to the centre, and the absolute values add up the reach of both sides. A
        // quarter turn (a = 0, b = 1, c = -1, d = 0) makes a 10 by 4 box 4 by 10.
        const Point centre = *this * r.centre();
        const double width = std::abs(a) * r.width + std::abs(c) * r.height;
        const double height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    // A clip scaled to zero on either axis fails this. Callers for whom the identity would be a
    // wrong answer, such as `Clip::clip_at`, must ask before they call `inverse`.
    bool invertible() const { return std::abs(a * d - b * c) > 1e-9; }

    /// The identity when there is no inverse.
    Matrix inverse() const {
        if (!invertible()) {
            return {};
        }
        const double k = 1 / (a * d - b * c);
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }

    /// How much the more stretched of the two axes grows.
    double stretch() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }

    bool operator==(const Matrix&) const = default;
};

} // namespace quenvale
