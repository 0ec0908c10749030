// How an element of a drawing moves and when it shows: data-pose, data-sway, data-pivot and data-show.
//
// Time is counted in beats. Beat 0 is a clip's first rest frame, beat 1 its second, and 0.5 lies halfway through the
// animation between them, however many frames the tables give that.
#pragma once

#include "stage/geometry.h"

#include <pugixml.hpp>

#include <array>
#include <string>
#include <vector>

namespace quenvale {

class Motion {
public:
    /// Throws SourceError.
    explicit Motion(pugi::xml_node element);

    static bool on(pugi::xml_node element);

    bool shows(double beat) const;
    double alpha(double beat) const;
    /// What stands in place of the element's own `transform`.
    Matrix transform(double beat) const;
    /// The latest beat that it names.
    double last_beat() const { return last_beat_; }

private:
    enum Channel { x, y, rot, sx, sy, skx, sky, opacity, channel_count };
    using Values = std::array<double, channel_count>;

    struct Pose {
        double beat = 0;
        Values values{0, 0, 0, 1, 1, 0, 0, 1};
        std::string ease; ///< Of the way here.
    };

    struct Sway {
        double from = 0;
        double to = 0;
        double cycles = 0;
        Values reach{};
    };

    struct Span {
        double from = 0;
        double to = 0;
    };

    static void assign(Values& values, const std::string& setting);
    void read_poses(std::string_view text);
    void read_sways(std::string_view text);
    void read_spans(std::string_view text);
    Values values_at(double beat) const;

    Matrix own_;
    Point pivot_;
    std::vector<Pose> poses_;
    std::vector<Sway> sways_;
    std::vector<Span> spans_;
    double last_beat_ = 0;
};

/// The beat of a frame of a clip that rests on the given frames.
double beat_of(int frame, const std::vector<int>& rests);

} // namespace quenvale
