/*
 * Parses the motion attributes of an SVG element once, into poses, sways and spans of beats, and
 * then answers what the element looks like at any beat. The constructor does all the parsing, and
 * the queries only read what it stored. Position, shape and opacity come from one set of channel
 * values: the two poses around the beat are blended through an easing curve, and the sways active
 * at that beat are added on top. Visibility is separate and depends on the spans alone. A free
 * function turns frame numbers into the beats that the queries expect.
 */
#include "tools/publish/motion.h"

#include "tools/publish/svg_text.h"

#include <map>
#include <numbers>

namespace quenvale {
namespace {

/// A fall and two dwindling hops.
double bounce(double t) {
    if (t < 0.55) {
        return t * t / (0.55 * 0.55);
    }
    // The hops fill .55 to .85 and .85 to 1, and `hop` runs from -1 to 1 across each. At both ends
    // its square is 1 and the result is 1, so the pieces join. Mid-hop it dips: to 0.88 at t = 0.7
    // and to 0.97 at t = 0.925.
    const double hop = t < 0.85 ? (t - 0.7) / 0.15 : (t - 0.925) / 0.075;
    return 1 - (t < 0.85 ? 0.12 : 0.03) * (1 - hop * hop);
}

// Each curve takes 0 to 0 and 1 to 1, so a blend starts and ends exactly on its poses. Between
// them "back" overshoots: at t = 0.5 it gives 1.0875.
const std::map<std::string, double (*)(double)> easings{
    {"smooth", [](double t) { return t * t * (3 - 2 * t); }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"back", [](double t) { return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2); }},
    {"bounce", bounce},
};

} // namespace

// The poses must be read first: their order check uses last_beat_, which the sways and spans may
// push further on. The defaults describe an element that rests in one pose and shows from beat 0
// on.
Motion::Motion(pugi::xml_node element) : own_(parse_transform(element.attribute("transform").value())) {
    const auto pivot = parse_numbers(element.attribute("data-pivot").as_string("0 0"), 2);
    pivot_ = {pivot[0], pivot[1]};
    read_poses(element.attribute("data-pose").as_string("0"));
    read_sways(element.attribute("data-sway").value());
    read_spans(element.attribute("data-show").as_string("[0,)"));
}

// A pivot alone does not count, since it changes nothing without a pose or sway to turn or scale
// about it.
bool Motion::on(pugi::xml_node element) {
    return element.attribute("data-pose") || element.attribute("data-sway") || element.attribute("data-show");
}

void Motion::assign(Values& values, const std::string& setting) {
    static const std::map<std::string, std::vector<Channel>> channels{
        {"x", {x}},     {"y", {y}},     {"rot", {rot}},      {"sx", {sx}},        {"sy", {sy}},
        {"skx", {skx}}, {"sky", {sky}}, {"scale", {sx, sy}}, {"alpha", {opacity}}};
    const auto sides = split(setting, "=");
    if (sides.size() != 2 || !channels.contains(sides[0])) {
        throw SourceError("an unknown setting '" + setting + "'");
    }
    for (const Channel channel : channels.at(sides[0])) {
        values[channel] = parse_number(sides[1]);
    }
}

/// "0; .4: x=20 out; 1: rot=90". Each pose keeps what it does not name from the one before.
void Motion::read_poses(std::string_view text) {
    for (const std::string& entry : split(text, ";")) {
        const auto words = split(entry, " :\t\r\n");
        // In "0; .4: x=20 out; 1: rot=90" the last pose has both x=20 and rot=90. The easing is
        // not inherited, so that pose is reached by "smooth".
        Pose pose = poses_.empty() ? Pose{} : poses_.back();
        pose.beat = parse_number(words.at(0));
        pose.ease = "smooth";
        // Equal beats are allowed and make a jump: with "1: x=10; 1: x=20" x nears 10 before beat
        // 1 and is 20 from beat 1 on. A first beat below 0 is refused, as last_beat_ starts at 0.
        if (pose.beat < last_beat_) {
            throw SourceError("poses out of order at '" + entry + "'");
        }
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (easings.contains(words[i])) {
                pose.ease = words[i];
            } else {
                assign(pose.values, words[i]);
            }
        }
        last_beat_ = pose.beat;
        poses_.push_back(pose);
    }
    // values_at dereferences a pose without checking, so there must be at least one.
    if (poses_.empty()) {
        poses_.emplace_back();
    }
}

/// ".2 .8 3: rot=10" swings three times from beat .2 to beat .8.
void Motion::read_sways(std::string_view text) {
    for (const std::string& entry : split(text, ";")) {
        const auto halves = split(entry, ":");
        if (halves.size() != 2) {
            throw SourceError("'" + entry + "' should read 'from to cycles: setting'");
        }
        const auto numbers = parse_numbers(halves[0], 3);
        // The reach starts at zero in every channel, scale and opacity included, because it is
        // added to the pose and does not replace it.
        Sway sway{numbers[0], numbers[1], numbers[2]};
        for (const std::string& setting : split(halves[1])) {
            assign(sway.reach, setting);
        }
        last_beat_ = std::max(last_beat_, sway.to);
        sways_.push_back(sway);
    }
}

/// "[0,.5) (1,)": a square bracket takes its beat in, a round one leaves it out, and no number means to the end.
void Motion::read_spans(std::string_view text) {
    // shows() compares strictly, so this margin decides what happens on the boundary itself and
    // absorbs rounding in computed beats. "[0,.5)" is stored as -0.000001 to 0.499999.
    constexpr double hair = 1e-6;
    for (const std::string& span : split(text)) {
        const std::size_t comma = span.find(',');
        if (comma == std::string::npos || span.find_first_of("[(") != 0 ||
            span.find_first_of("])") != span.size() - 1) {
            throw SourceError("'" + span + "' should be a span of beats such as [0,.5)");
        }
        const double from = parse_number(span.substr(1, comma - 1));
        // True when the closing bracket directly follows the comma, as in "(1,)". Such a span adds
        // only its start to last_beat_, not infinity.
        const bool endless = comma + 2 == span.size();
        const double to = endless ? from : parse_number(span.substr(comma + 1, span.size() - comma - 2));
        last_beat_ = std::max(last_beat_, to);
        spans_.push_back({from + (span.front() == '[' ? -hair : hair),
                          endless ? std::numeric_limits<double>::max() : to + (span.back() == ']' ? hair : -hair)});
    }
}

Motion::Values Motion::values_at(double beat) const {
    // Finds the first pose after the beat. Before the first pose or after the last, the nearest
    // one holds unchanged. Otherwise the next pose is strictly later than the previous one, so the
    // division below is never by zero. With "0; .4: x=20 out" at beat .2, t is .5, "out" makes it
    // .75, and x is 15.
    const auto next = std::ranges::upper_bound(poses_, beat, {}, &Pose::beat);
    Values values = (next == poses_.begin() ? next : std::prev(next))->values;
    if (next != poses_.begin() && next != poses_.end()) {
        const double start = std::prev(next)->beat;
        const double t = easings.at(next->ease)((beat - start) / (next->beat - start));
        std::ranges::transform(values, next->values, values.begin(),
                               [t](double a, double b) { return std::lerp(a, b, t); });
    }
    for (const Sway& sway : sways_) {
        // For ".2 .8 3: rot=10" at beat .25 a quarter of the first cycle has passed, so the sine
        // is 1 and 10 is added. A whole number of cycles returns to the pose at the end; a
        // fraction stops with a jump.
        if (beat > sway.from && beat < sway.to) {
            const double swing =
                std::sin(2 * std::numbers::pi * sway.cycles * (beat - sway.from) / (sway.to - sway.from));
            std::ranges::transform(values, sway.reach, values.begin(),
                                   [swing](double a, double b) { return a + b * swing; });
        }
    }
    return values;
}

bool Motion::shows(double beat) const {
    return std::ranges::any_of(spans_, [beat](const Span& span) { return beat > span.from && beat < span.to; });
}

// Overshooting easings and sways can carry opacity outside 0 to 1, hence the clamp.
double Motion::alpha(double beat) const { return std::clamp(values_at(beat)[opacity], 0.0, 1.0); }

Matrix Motion::transform(double beat) const {
    // Reads from right to left: the pivot goes to the origin, scale, skew and rotation act there,
    // and the pivot goes back. Then comes the element's own transform, and last the shift, which
    // is therefore measured in the parent's units.
    const Values v = values_at(beat);
    return Matrix::translation({v[x], v[y]}) * own_ * Matrix::translation(pivot_) * rotation(v[rot]) *
           skew(v[skx], v[sky]) * Matrix::scaling(v[sx], v[sy]) * Matrix::translation(pivot_ * -1);
}

// `rests` must ascend, and the frame must not come before the first of them. With rests 0, 10 and
// 14, frame 5 is beat 0.5, frame 12 is beat 1.5, and every frame from 14 on is beat 2.
double beat_of(int frame, const std::vector<int>& rests) {
    const auto next = std::ranges::upper_bound(rests, frame);
    const auto step = static_cast<double>(next - rests.begin() - 1);
    return next == rests.end() ? step : step + 1.0 * (frame - *std::prev(next)) / (*next - *std::prev(next));
}

} // namespace quenvale
