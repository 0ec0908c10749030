// The small languages of SVG attributes: words, numbers and transforms.
#pragma once

#include "stage/geometry.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace quenvale {

/// A mistake in a drawing or a tune.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The pieces between any of the separators, without empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

// These throw SourceError.
double parse_number(std::string_view text);
std::vector<double> parse_numbers(std::string_view text);
std::vector<double> parse_numbers(std::string_view text, std::size_t count);
Matrix parse_transform(std::string_view text);

Matrix rotation(double degrees);
Matrix skew(double x_degrees, double y_degrees);

std::string transform_text(const Matrix& matrix);

} // namespace quenvale
