// A loaded movie: its library, its compiled classes, its sounds and its save stores.
#pragma once

#include "stage/blueprint.h"
#include "stage/clip.h"
#include "stage/save_store.h"

namespace quenvale {

/// Makers of clips by class name. What they capture lives as long as the loaded movie.
using ClipClasses = std::map<std::string, std::function<std::unique_ptr<Clip>()>>;

/// The compiled side of a movie, which a movie file names as the class of its root.
struct MovieClass {
    std::string name;
    std::function<Blueprint()> blueprint;
    /// Called once for each load. The result holds the root's class under `name`.
    std::function<ClipClasses()> classes;
};

class Movie : public std::enable_shared_from_this<Movie> {
public:
    /// Throws LoadError when the data names a class that the program lacks.
    Movie(Stage& stage, std::filesystem::path path, MovieData data);

    std::filesystem::path folder() const { return path_.parent_path(); }
    const MovieData& data() const { return data_; }

    std::unique_ptr<Clip> create_root() { return create(data_.symbols.back()); }
    /// A symbol of the library. Throws when there is none of that name.
    std::unique_ptr<Clip> create(const std::string& class_name);

    /// Plays a sound of the library until it ends or the movie is unloaded.
    SoundChannel play_sound(const std::string& class_name, double volume = 1, int repeats = 0);

    SaveStore& store(const std::string& name);
    void flush_stores();

private:
    friend class Clip;

    std::unique_ptr<Clip> create(const Symbol& symbol);
    std::unique_ptr<Node> create(const Layer& layer);
    bool is_root(const Symbol& symbol) const { return &symbol == &data_.symbols.back(); }
    void unload();

    Stage& stage_;
    std::filesystem::path path_;
    MovieData data_;
    ClipClasses classes_;
    std::vector<SoundChannel> channels_;
    std::map<std::string, SaveStore> stores_;
};

} // namespace quenvale
