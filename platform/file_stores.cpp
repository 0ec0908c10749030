#include "platform/file_stores.h"

#include "platform/disk.h"

#include <nlohmann/json.hpp>

namespace quenvale {
namespace {

using nlohmann::json;

template <class Variant> std::optional<Variant> scalar_from(const json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return value.is_string() ? std::optional<Variant>(value.get<std::string>()) : std::nullopt;
}

std::optional<Value> value_from(const json& value) {
    if (!value.is_array()) {
        return scalar_from<Value>(value);
    }
    List list;
    for (const json& element : value) {
        auto scalar = scalar_from<Scalar>(element);
        if (!scalar) {
            return std::nullopt;
        }
        list.push_back(std::move(*scalar));
    }
    return list;
}

/// A value of a kind that no store holds reads as missing.
Record record_from(const std::string& text) {
    const json fields = json::parse(text, nullptr, false);
    if (!fields.is_object()) {
        throw LoadError("it holds no record");
    }
    Record record;
    for (const auto& [key, field] : fields.items()) {
        if (auto value = value_from(field)) {
            record.emplace(key, std::move(*value));
        }
    }
    return record;
}

struct ToJson {
    json operator()(const auto& scalar) const { return scalar; }

    json operator()(const List& list) const {
        json elements = json::array();
        for (const Scalar& element : list) {
            elements.push_back(std::visit(*this, element));
        }
        return elements;
    }
};

} // namespace

std::filesystem::path FileStores::path_of(const std::string& movie, const std::string& store) const {
    return folder_ / (movie + "." + store + ".json");
}

Record FileStores::read(const std::string& movie, const std::string& store) {
    const auto path = path_of(movie, store);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        return {};
    }
    try {
        return record_from(read_file(path));
    } catch (const LoadError& error) {
        log_.failure("setting " + path.string() + " aside: " + error.what());
        std::filesystem::rename(path, path.string() + ".unreadable", ignored);
        return {};
    }
}

void FileStores::write(const std::string& movie, const std::string& store, const Record& record) {
    json fields = json::object();
    for (const auto& [key, value] : record) {
        fields[key] = std::visit(ToJson{}, value);
    }
    const auto path = path_of(movie, store);
    try {
        replace_file(path, fields.dump() + "\n");
        failing_.erase(path);
    } catch (const std::exception& error) {
        if (failing_.insert(path).second) {
            log_.failure(std::string("cannot save: ") + error.what());
        }
    }
}

} // namespace quenvale
