/*
 * Reads and writes the text of SVG attributes. Everything rests on split(): number lists are split
 * into words and read one by one, and a transform is split into calls whose numbers go the same
 * way. Text that does not fit throws SourceError.
 */
#include "tools/publish/svg_text.h"

#include <fmt/core.h>

#include <charconv>
#include <numbers>

namespace quenvale {
namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Name and number count must fit together; any other pairing falls through to the error at the
// end.
Matrix one_transform(const std::string& name, const std::vector<double>& n) {
    if (name == "translate" && (n.size() == 1 || n.size() == 2)) {
        return Matrix::translation({n[0], n.size() == 2 ? n[1] : 0});
    }
    if (name == "scale" && (n.size() == 1 || n.size() == 2)) {
        // With one number, front and back are the same, so "scale(2)" scales both ways.
        return Matrix::scaling(n.front(), n.back());
    }
    if (name == "rotate" && (n.size() == 1 || n.size() == 3)) {
        const Point centre = n.size() == 3 ? Point{n[1], n[2]} : Point{};
        // Read from right to left: the centre moves to the origin, the turn is made, and the
        // centre moves back.
        return Matrix::translation(centre) * rotation(n[0]) * Matrix::translation(centre * -1);
    }
    if ((name == "skewX" || name == "skewY") && n.size() == 1) {
        return name == "skewX" ? skew(n[0], 0) : skew(0, n[0]);
    }
    if (name == "matrix" && n.size() == 6) {
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    }
    throw SourceError("a malformed transform '" + name + "'");
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        // Blank pieces are dropped even if spaces are no separators, but kept pieces are not
        // trimmed: "a) b)" split at ")" gives "a" and " b".
        if (text.substr(0, end).find_first_not_of(" \t\r\n") != std::string_view::npos) {
            pieces.emplace_back(text.substr(0, end));
        }
        // Skips the separator too. After the last piece there is none, and the limit keeps the cut
        // within the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::vector<double> parse_numbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : split(text, " ,\t\r\n")) {
        const char* end = word.data() + word.size();
        for (const char* next = word.data(); next != end;) { // "3-4" is two numbers.
            // Reads as far as a number goes, and the next one starts right there, so "1.5.5" gives
            // 1.5 and 0.5. A number too large for a double fails as well.
            const auto result = std::from_chars(next, end, numbers.emplace_back());
            if (result.ec != std::errc{}) {
                throw SourceError("'" + word + "' is no number");
            }
            next = result.ptr;
        }
    }
    return numbers;
}

std::vector<double> parse_numbers(std::string_view text, std::size_t count) {
    std::vector<double> numbers = parse_numbers(text);
    if (numbers.size() != count) {
        throw SourceError(fmt::format("'{}' should be {} number(s)", text, count));
    }
    return numbers;
}

double parse_number(std::string_view text) { return parse_numbers(text, 1).front(); }

// As in SVG, the last call acts first: "translate(3 4) rotate(90)" takes the point 1, 0 to 0, 1
// and then to 3, 5. Empty text gives the matrix that changes nothing.
Matrix parse_transform(std::string_view text) {
    Matrix matrix;
    for (const std::string& call : split(text, ")")) {
        const auto halves = split(call, "(");
        // Splitting the name at commas and spaces as well drops what stands between two calls, as
        // in "scale(2), rotate(90)".
        const auto name = halves.size() == 2 ? split(halves[0], " ,\t\r\n") : std::vector<std::string>{};
        if (name.size() != 1) {
            throw SourceError("a malformed transform '" + std::string(text) + "'");
        }
        matrix = matrix * one_transform(name[0], parse_numbers(halves[1]));
    }
    return matrix;
}

// Turns the x axis towards the y axis, which is clockwise on a screen where y points down.
Matrix rotation(double degrees) {
    const double sine = std::sin(radians(degrees));
    const double cosine = std::cos(radians(degrees));
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix skew(double x_degrees, double y_degrees) {
    return {1, std::tan(radians(y_degrees)), std::tan(radians(x_degrees)), 1, 0, 0};
}

// The factors get more decimals than the shifts, because coordinates multiply their rounding
// error.
std::string transform_text(const Matrix& m) {
    return fmt::format("matrix({:.6f} {:.6f} {:.6f} {:.6f} {:.4f} {:.4f})", m.a, m.b, m.c, m.d, m.tx, m.ty);
}

} // namespace quenvale
