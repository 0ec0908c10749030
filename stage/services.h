// The few things that the stage needs of the machine. platform/ supplies them.
#pragma once

#include "stage/movie_data.h"

#include <filesystem>
#include <string_view>
#include <variant>

namespace quenvale {

class Log {
public:
    virtual ~Log() = default;
    virtual void debug(std::string_view line) = 0;
    /// Always recorded, and never shown to the player.
    virtual void failure(std::string_view line) = 0;
};

/// One playing of a sound. 0 is the idle channel, on which everything may be done to no effect.
using SoundChannel = std::uint64_t;

class Audio {
public:
    virtual ~Audio() = default;
    /// A sound that repeats is music, and is streamed. Volumes run from 0 to 1.
    virtual SoundChannel play(const Blob& sound, int repeats, double volume) = 0;
    virtual bool playing(SoundChannel channel) const = 0;
    virtual void set_volume(SoundChannel channel, double volume) = 0;
    virtual void stop(SoundChannel channel) = 0;
    virtual void stop_all() = 0;
};

class FileReader {
public:
    virtual ~FileReader() = default;
    virtual std::size_t size() const = 0;
    /// The next `count` bytes. Throws LoadError when they cannot be had.
    virtual std::string read(std::size_t count) = 0;
};

class Files {
public:
    virtual ~Files() = default;
    /// Throws LoadError.
    virtual std::unique_ptr<FileReader> open(const std::filesystem::path& path) = 0;
    /// The size in pixels of a picture file's contents. Throws LoadError when they are no whole picture.
    virtual Point measure_picture(const std::string& bytes) = 0;
};

using Scalar = std::variant<bool, std::int64_t, std::string>;
using List = std::vector<Scalar>;
using Value = std::variant<bool, std::int64_t, std::string, List>;
using Record = std::map<std::string, Value>;

/// Keeps the records of save stores between runs. It reports no failure: what cannot be read is empty.
class Stores {
public:
    virtual ~Stores() = default;
    virtual Record read(const std::string& movie, const std::string& store) = 0;
    virtual void write(const std::string& movie, const std::string& store, const Record& record) = 0;
};

class Adverts;

struct Services {
    Log& log;
    Audio& audio;
    Files& files;
    Stores& stores;
    Adverts& adverts;
};

} // namespace quenvale
