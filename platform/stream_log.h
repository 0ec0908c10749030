// The log as lines on a stream.
#pragma once

#include "stage/services.h"

#include <ostream>

namespace quenvale {

class StreamLog final : public Log {
public:
    StreamLog(std::ostream& stream, bool verbose) : stream_(stream), verbose_(verbose) {}

    void debug(std::string_view line) override {
        if (verbose_) {
            stream_ << line << '\n';
        }
    }

    // Counts the line whatever verbose_ says, so failures() can still tell at the end whether
    // anything went wrong.
    void failure(std::string_view line) override {
        ++failures_;
        stream_ << "quenvale: " << line << '\n';
    }

    int failures() const { return failures_; }

private:
    // Borrowed, not owned: the stream has to outlive this log.
    std::ostream& stream_;
    bool verbose_;
    int failures_ = 0;
};

} // namespace quenvale
