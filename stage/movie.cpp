/*
 * Builds clips and other nodes from a movie's data, and keeps the movie's sounds and save stores.
 * The constructor settles the class table and checks each symbol against it, which the later
 * `create` calls rely on. Each clip is bound to a shared pointer to its movie, so the movie must
 * already be held by a `shared_ptr` when anything is created. Unloading stops the sounds and
 * writes the changed stores.
 */
#include "stage/movie.h"

#include "stage/stage.h"
#include "stage/widgets.h"

namespace quenvale {

Movie::Movie(Stage& stage, std::filesystem::path path, MovieData data)
    : stage_(stage), path_(std::move(path)), data_(std::move(data)), classes_(widget_classes()) {
    const auto& known = stage.movie_classes();
    // The last symbol is the root, and its class name selects the compiled classes. There must be
    // at least one symbol.
    const auto own = std::ranges::find(known, data_.symbols.back().class_name, &MovieClass::name);
    if (own != known.end()) {
        // `merge` does not overwrite, so a widget class wins over a movie class of the same name.
        classes_.merge(own->classes());
    }
    for (const Symbol& symbol : data_.symbols) {
        if (!classes_.contains(symbol.class_name)) {
            throw LoadError("an unknown class '" + symbol.class_name + "'");
        }
    }
}

std::unique_ptr<Clip> Movie::create(const std::string& class_name) {
    const auto found = data_.library.find(class_name);
    if (found == data_.library.end()) {
        throw std::runtime_error("the library has no symbol '" + class_name + "'");
    }
    return create(data_.symbols[found->second]);
}

std::unique_ptr<Clip> Movie::create(const Symbol& symbol) {
    // `at` finds the class, because the constructor has refused symbols with unknown ones.
    std::unique_ptr<Clip> clip = classes_.at(symbol.class_name)();
    clip->bind(stage_, shared_from_this(), &symbol);
    return clip;
}

std::unique_ptr<Node> Movie::create(const Layer& layer) {
    std::unique_ptr<Node> node;
    switch (layer.kind) {
    case Layer::Kind::picture: node = std::make_unique<Bitmap>(data_.pictures[layer.index]); break;
    case Layer::Kind::area: node = std::make_unique<Area>(layer.rect); break;
    case Layer::Kind::text: node = std::make_unique<TextField>(layer.rect, layer.style, data_.font); break;
    case Layer::Kind::clip: node = create(data_.symbols[layer.index]); break;
    }
    node->name = layer.name;
    node->window = layer.window;
    return node;
}

SoundChannel Movie::play_sound(const std::string& class_name, double volume, int repeats) {
    const auto found = data_.sounds.find(class_name);
    if (found == data_.sounds.end()) {
        stage_.log().failure("the library has no sound '" + class_name + "'");
        // Unlike a missing symbol, a missing sound does not throw: it is logged and channel 0 is
        // returned.
        return 0;
    }
    Audio& audio = stage_.audio();
    // Forgets the channels that have ended, so the list does not grow with each sound played.
    std::erase_if(channels_, [&](SoundChannel channel) { return !audio.playing(channel); });
    return channels_.emplace_back(audio.play(found->second, repeats, volume));
}

SaveStore& Movie::store(const std::string& name) {
    auto found = stores_.find(name);
    if (found == stores_.end()) {
        // Read once, on first use. Later calls return the same store, and map entries do not move,
        // so the reference stays valid as others are added.
        found = stores_.emplace(name, stage_.services().stores.read(path_.stem().string(), name)).first;
    }
    return found->second;
}

void Movie::flush_stores() {
    for (auto& [name, store] : stores_) {
        if (store.take_change()) {
            stage_.services().stores.write(path_.stem().string(), name, store.record());
        }
    }
}

void Movie::unload() {
    // The list is emptied first, so a second unload does not stop the same channels again.
    for (const SoundChannel channel : std::exchange(channels_, {})) {
        stage_.audio().stop(channel);
    }
    flush_stores();
}

} // namespace quenvale
