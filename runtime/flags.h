// The flags of a room, by name.
#pragma once

#include "runtime/clip_table.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace quenvale {

// The names are fixed at construction. Reading or setting any other name throws, so a misspelt
// flag in a table does not pass as false.
class Flags {
public:
    explicit Flags(const Names& declared) {
        for (const std::string& name : declared) {
            values_[name] = false;
        }
    }

    bool operator[](const std::string& name) const { return values_.at(known(name)); }
    void set(const std::string& name, bool value = true) { values_.at(known(name)) = value; }

    // An empty list counts as all set. Callers that need it to mean "not yet" must test for that
    // themselves, as `apply_close_rule` does.
    bool all(const Names& names) const {
        return std::ranges::all_of(names, [this](const std::string& name) { return (*this)[name]; });
    }

    // Keeps the names, so every declared flag stays valid.
    void reset() {
        for (auto& [name, value] : values_) {
            value = false;
        }
    }

    const std::map<std::string, bool>& values() const { return values_; }

private:
    const std::string& known(const std::string& name) const {
        if (!values_.contains(name)) {
            throw std::logic_error("the room has no flag '" + name + "'");
        }
        return name;
    }

    std::map<std::string, bool> values_;
};

} // namespace quenvale
