// A movie's named key-value store. The stage writes it out; the movie never has to.
#pragma once

#include "stage/services.h"

#include <utility>

namespace quenvale {

class SaveStore {
public:
    explicit SaveStore(Record record) : record_(std::move(record)) {}

    /// Nothing when the key is missing or holds another type.
    template <class T> std::optional<T> get(const std::string& key) const {
        const auto found = record_.find(key);
        const T* value = found != record_.end() ? std::get_if<T>(&found->second) : nullptr;
        return value != nullptr ? std::optional<T>(*value) : std::nullopt;
    }

    void set(const std::string& key, const Value& value) {
        const auto [entry, added] = record_.try_emplace(key, value);
        changed_ = changed_ || added || entry->second != value;
        entry->second = value;
    }

    void clear() {
        changed_ = changed_ || !record_.empty();
        record_.clear();
    }

    const Record& record() const { return record_; }

    /// Has it changed since this was last asked?
    bool take_change() { return std::exchange(changed_, false); }

private:
    Record record_;
    bool changed_ = false;
};

} // namespace quenvale
