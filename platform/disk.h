// Files on disk: reading for the stage, and replacing a file in one step.
#pragma once

#include "stage/services.h"

#include <functional>

namespace quenvale {

class DiskFiles final : public Files {
public:
    std::unique_ptr<FileReader> open(const std::filesystem::path& path) override;
    Point measure_picture(const std::string& bytes) override;
};

/// Throws LoadError.
std::string read_file(const std::filesystem::path& path);

/// Whenever the program is killed, the file is either the old one or the new one. Makes its folder if need be.
/// Throws std::system_error.
void replace_file(const std::filesystem::path& path, std::string_view bytes);

/// The folder of the running program.
std::filesystem::path program_folder();

/// Where this user's saves and settings are kept.
std::filesystem::path user_data_folder();

} // namespace quenvale
