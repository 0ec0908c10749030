// Keeps what has been baked or rendered under a digest of its sources, so that only what changed is made again.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace quenvale {

class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// May be called from several threads, and from several programs.
    std::string get(const std::string& sources, const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder_;
};

} // namespace quenvale
