// Save stores as JSON files, one for each movie and store name.
#pragma once

#include "stage/services.h"

#include <set>

namespace quenvale {

class FileStores final : public Stores {
public:
    FileStores(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {}

    /// A file that cannot be understood is set aside as NAME.unreadable and reads as empty.
    Record read(const std::string& movie, const std::string& store) override;
    void write(const std::string& movie, const std::string& store, const Record& record) override;

    std::filesystem::path path_of(const std::string& movie, const std::string& store) const;

private:
    std::filesystem::path folder_;
    Log& log_;
    std::set<std::filesystem::path> failing_; ///< Reported once, not every second.
};

} // namespace quenvale
