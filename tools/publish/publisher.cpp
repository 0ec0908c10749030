/*
 * Turns a movie's blueprint, drawings and tunes into finished movie data, and bakes its thumbnail.
 * Layout works through the blueprint and gathers symbols in one draft, which the cutters it starts
 * add to as well. Galleries and library symbols go in first, then the main timeline, and the root
 * symbol last. The draft is finished while a second thread renders the tunes. What is lacking
 * either stops the work with a SourceError or is reported to `tolerate` and left out.
 */
#include "tools/publish/publisher.h"

#include "platform/disk.h"
#include "stage/widgets.h"
#include "tools/publish/cutter.h"
#include "tools/publish/motion.h"
#include "tools/publish/music.h"

#include <fmt/core.h>

#include <future>

namespace quenvale {
namespace {

// The drawings are told the labels of all screens in the blueprint, drawn or not; a label that
// occurs twice counts once.
Drawings load_drawings(const Blueprint& blueprint, const Sources& sources) {
    std::set<std::string> labels;
    std::ranges::transform(blueprint.screens, std::inserter(labels, labels.end()), &Blueprint::Screen::label);
    return {sources.folder / "art", sources.shared_art, labels};
}

// Collects the keys of both tables, the widgets' and the movie's own, so a name in both counts
// once.
std::set<std::string> class_names(const MovieClass& movie_class) {
    std::set<std::string> names;
    for (const ClipClasses& classes : {widget_classes(), movie_class.classes()}) {
        for (const auto& entry : classes) {
            names.insert(entry.first);
        }
    }
    return names;
}

// Builds the draft of one movie. It keeps references to the blueprint and the sources, so both
// must outlive it.
class Layout {
public:
    Layout(const MovieClass& movie_class, const Blueprint& blueprint, const Sources& sources)
        : root_class_(movie_class.name), blueprint_(blueprint), sources_(sources),
          drawings_(load_drawings(blueprint, sources)), classes_(class_names(movie_class)) {}

    // Consumes the layout: the draft is moved out at the end, so this runs once, on a temporary.
    Draft build() && {
        for (const Blueprint::Gallery& gallery : blueprint_.galleries) {
            add_gallery(gallery);
        }
        for (const std::string& name : blueprint_.symbols) {
            // The entry is made even if the drawing is missing and tolerated; it then points to an
            // empty symbol.
            draft_.movie.library[name] = draft_.add(cut_library(name));
        }
        Symbol main = main_timeline();
        // With a controller, the timeline built so far becomes a named clip with a class of its
        // own, keyed to frame 1 of a new two-frame timeline. It has to be moved into the draft
        // first, because the layer needs its index and `main` is then filled anew.
        if (!blueprint_.controller_name.empty()) {
            main.class_name = blueprint_.controller_class;
            const Layer controller{.kind = Layer::Kind::clip,
                                   .name = blueprint_.controller_name,
                                   .index = draft_.add(std::move(main)),
                                   .keys = keys_for({1}, 2)};
            main = {.frames = 2, .layers = {controller}};
        }
        // The root class goes to the outermost timeline: the two-frame one if there is a
        // controller, otherwise the one with the screens.
        main.class_name = root_class_;
        draft_.add(std::move(main));
        return std::move(draft_);
    }

private:
    // Returns when faults are tolerated, so each caller needs something to go on with: an empty
    // element, no layers, or simply the next item.
    void lacking(const std::string& fault) const {
        if (!sources_.tolerate) {
            throw SourceError(fault);
        }
        sources_.tolerate(fault);
    }

    // Any SourceError from the lookup counts as a lacking drawing. If that is tolerated the result
    // is an empty element, which callers must test for.
    Element library(const std::string& id) const {
        try {
            return drawings_.library(id);
        } catch (const SourceError& error) {
            lacking(fmt::format("{}/art: {}", sources_.folder.string(), error.what()));
            return {};
        }
    }

    // The shot has no screen, so no camera, focus or light applies. The cutter adds the pieces it
    // needs to the draft before the symbol itself is added.
    Symbol cut_library(const std::string& id) {
        const Element element = library(id);
        const Shot plain(drawings_, blueprint_);
        return element.empty() ? Symbol{} : Cutter(blueprint_, plain, draft_, classes_).cut_symbol(element);
    }

    void add_gallery(const Blueprint::Gallery& gallery) {
        // The class is set only if one is registered under that name; the library entry below uses
        // the name either way. An empty gallery still gets one frame.
        Symbol symbol{.class_name = classes_.contains(gallery.class_name) ? gallery.class_name : "",
                      .frames = std::max(1, static_cast<int>(gallery.drawings.size())),
                      .plays = false};
        if (gallery.tap_size > 0) {
            const Rect area = Rect{gallery.centre.x, gallery.centre.y, 0, 0}.grown(gallery.tap_size / 2);
            symbol.layers.push_back({.kind = Layer::Kind::area, .rect = area, .keys = {{}}});
        }
        // What a picture draws beyond its square is cut off, so that it never covers its neighbours.
        const Rect square = Rect{gallery.centre.x, gallery.centre.y, 0, 0}.grown(35 * gallery.scale);
        const Matrix place = Matrix::translation(gallery.centre) * Matrix::scaling(gallery.scale, gallery.scale);
        int frame = 0;
        for (const std::string& id : gallery.drawings) {
            // Counted before the lookup, so that a missing picture leaves its own frame blank and
            // does not shift the rest. Of three pictures with the second missing, the others stay
            // on frames 1 and 3.
            ++frame;
            if (const Element element = library(id)) {
                const Recipe recipe{.passes = {{drawings_.print({element}, place)}}, .region = square};
                symbol.layers.push_back({.index = draft_.add(recipe), .keys = keys_for({frame}, symbol.frames)});
            }
        }
        draft_.movie.library[gallery.class_name] = draft_.add(std::move(symbol));
    }

    // Works in two rounds, because keys can only be laid out once the last frame is known. Screens
    // on frames 1, 2 and 5 give a timeline of five frames, and each layer is then keyed against
    // all five.
    Symbol main_timeline() {
        Symbol main{.plays = false};
        for (const Blueprint::Screen& screen : blueprint_.screens) {
            // Two screens on one frame are a mistake in the blueprint, not a drawing still to
            // come, so this throws even when faults are tolerated.
            if (std::ranges::count(main.labels, screen.frame, &Label::frame) > 0) {
                throw SourceError(fmt::format("{}: '{}' shares its frame", sources_.folder.string(), screen.label));
            }
            main.labels.push_back({screen.label, screen.frame});
            main.frames = std::max(main.frames, screen.frame);
        }
        // Spreads a layer's first key over the given frames and drops its other keys. A layer
        // without a key makes at() throw std::out_of_range.
        const auto place = [&](std::vector<Layer> layers, const std::set<int>& frames) {
            for (Layer& layer : layers) {
                layer.keys = keys_for(frames, main.frames, layer.keys.at(0));
                main.layers.push_back(std::move(layer));
            }
        };
        for (const Blueprint::Screen& screen : blueprint_.screens) {
            // A screen that is not meant to be drawn adds no layers, but it keeps its label and
            // frame.
            place(screen.drawn ? cut_screen(screen.label) : std::vector<Layer>{}, {screen.frame});
        }
        for (const Blueprint::Screen& screen : blueprint_.screens) {
            // A missing screen was already reported by cut_screen, so it is passed over here.
            if (const Element element = drawings_.screen(screen.label); screen.drawn && !element.empty()) {
                check_take_cues(root_of(element));
            }
        }
        for (const Blueprint::Fixture& fixture : blueprint_.fixtures) {
            // Only the layers are taken over, straight onto the main timeline; the symbol that
            // held them is not added to the draft.
            place(cut_library(fixture.drawing).layers, fixture.frames);
        }
        return main;
    }

    std::vector<Layer> cut_screen(const std::string& label) {
        const Element element = drawings_.screen(label);
        if (element.empty()) {
            lacking(fmt::format("{0}/art: there is neither {1}.svg nor a <view id=\"{1}\">", sources_.folder.string(),
                                label));
            return {};
        }
        const Shot shot(drawings_, blueprint_, element, label);
        Cutter cutter(blueprint_, shot, draft_, classes_);
        // The cut comes before the actors are looked up, since the loop below checks what this
        // cutter put into the draft.
        std::vector<Layer> layers = cutter.cut_screen();
        for (const Blueprint::Actor& actor : blueprint_.actors) {
            // An actor found on any screen has its parts checked there. One that is not found is a
            // fault only on the screen the blueprint gives it.
            if (const auto found = cutter.actors().find(actor.drawing); found != cutter.actors().end()) {
                check_parts(actor, draft_.movie.symbols[found->second], shot.root());
            } else if (actor.screen == label) {
                lacking(error_at(shot.root(), fmt::format("'{}' is not drawn on {}", actor.drawing, label)).what());
            }
        }
        return layers;
    }

    /// Whatever the player can take carries the take-cue, and nothing else does, so that a glance tells the two apart.
    void check_take_cues(Element file) {
        // Several screens can be views of one file, so files are told apart by the address of
        // their root node, and each is checked once.
        if (!cue_checked_.insert(file.internal_object()).second) {
            return;
        }
        std::map<std::string, double> takeable; ///< By id, the beat from which it can be taken.
        for (const Blueprint::Actor& actor : blueprint_.actors) {
            for (const Blueprint::Part& part : actor.parts) {
                if (part.takeable) {
                    // A drawing `crate` with a part `lid` is entered as `crate.lid`; a part
                    // without a name stands for the drawing itself.
                    takeable[part.name.empty() ? actor.drawing : actor.drawing + "." + part.name] =
                        beat_of(part.frame, actor.rests);
                }
            }
        }
        // A glint that shows before a tap can take its thing would tell the player to tap in vain.
        const auto shows_at = [](Element element, double beat) {
            // Climbs from the element to the svg root, because a moving ancestor that does not
            // show hides everything inside it.
            for (Element node = element; node && !is(node, "svg"); node = node.parent()) {
                if (Motion::on(node) && !Motion(node).shows(beat)) {
                    return false;
                }
            }
            return true;
        };
        const Element cue = library("take-cue");
        const auto is_cue = [&](Element element) { return element == cue; };
        const auto is_takeable = [&](Element element) { return takeable.contains(id_of(element)); };
        // Walks down the file and stops at a legend, at a takeable element or at a `use` that
        // draws the cue. Everything else is judged through its children.
        const std::function<void(Element)> visit = [&](Element element) {
            if (element.attribute("data-legend")) {
                return; // the instructions show the cue to explain it
            }
            if (is_takeable(element)) {
                if (!drawings_.draws(element, is_cue)) {
                    lacking(
                        error_at(element, fmt::format("'{}' can be taken, so it carries the #take-cue", id_of(element)))
                            .what());
                }
                // Tries each whole beat before the thing can be taken: from beat 2.5 those are 0,
                // 1 and 2, and from beat 0 there are none. The first fault ends the loop, so an
                // element is reported once.
                for (int rest = 0; rest < takeable.at(id_of(element)); ++rest) {
                    if (shows_at(element, rest)) {
                        lacking(
                            error_at(element, fmt::format("'{}' shows its #take-cue at beat {}, before it can be taken",
                                                          id_of(element), rest))
                                .what());
                        break;
                    }
                }
                return;
            }
            if (is(element, "use") && drawings_.draws(element, is_cue)) {
                // One `use` may bring in the cue together with the takeable thing it belongs to,
                // so it is at fault only if it draws nothing takeable.
                if (!drawings_.draws(element, is_takeable)) {
                    lacking(error_at(element, "only what can be taken carries the #take-cue").what());
                }
                return;
            }
            for (const Element child : element.children()) {
                visit(child);
            }
        };
        visit(file);
    }

    // Finds the first clip layer of that name with a key on the frame, or gives null. The pointer
    // leads into the draft's symbols, so don't hold it while symbols are added.
    const Symbol* child_of(const Symbol& symbol, const std::string& name, int frame) const {
        const auto found = std::ranges::find_if(symbol.layers, [&](const Layer& layer) {
            return layer.kind == Layer::Kind::clip && layer.name == name && layer.key_on(frame) != nullptr;
        });
        return found != symbol.layers.end() ? &draft_.movie.symbols[found->index] : nullptr;
    }

    void check_parts(const Blueprint::Actor& actor, const Symbol& drawn, Element file) const {
        for (const Blueprint::Part& part : actor.parts) {
            const Symbol* symbol = &drawn;
            for (const std::string& name : split(part.name, ".")) {
                // The part's frame counts only on the actor's own timeline; further down, frame 1
                // is used. For `door.handle` on frame 3, `door` is sought on frame 3 and `handle`
                // on frame 1 of `door`. Once a step fails, the null carries through to the end.
                symbol = symbol != nullptr ? child_of(*symbol, name, symbol == &drawn ? part.frame : 1) : nullptr;
            }
            const std::string id = actor.drawing + "." + part.name;
            if (symbol == nullptr) {
                const double beat = beat_of(part.frame, actor.rests);
                lacking(error_at(file, fmt::format("'{}' has to show at beat {}", id, beat)).what());
            } else if (symbol->frames < part.least_faces) {
                // The faces of a part are the frames of its symbol.
                lacking(error_at(file, fmt::format("'{}' needs at least {} faces", id, part.least_faces)).what());
            }
        }
    }

    std::string root_class_;
    const Blueprint& blueprint_;
    const Sources& sources_;
    Drawings drawings_;
    // Names that have a class behind them, for the galleries and for every cutter.
    std::set<std::string> classes_;
    std::set<const void*> cue_checked_;
    // Shared by all cutters of this movie. Layers refer to symbols by their index in it.
    Draft draft_;
};

std::map<std::string, Blob> render_sounds(const Blueprint& blueprint, const Sources& sources, const Cache& cache) {
    std::map<std::string, Blob> sounds;
    for (const Blueprint::Sound& sound : blueprint.sounds) {
        const auto own = sources.folder / (sound.tune + ".abc");
        const auto shared = sources.shared_art / own.filename();
        // The movie's own tune wins over a shared one of the same file name. If neither exists
        // this stays the movie's own path, so that the message names the place where the tune is
        // expected.
        const auto& tune = !exists(own) && exists(shared) ? shared : own;
        if (sources.tolerate && !exists(tune)) {
            sources.tolerate(tune.string() + " is missing");
        } else {
            // Without `tolerate`, a missing tune gets here too and is left to render_tune.
            sounds[sound.name] = std::make_shared<const std::string>(render_tune(tune, sound.loops, cache));
        }
    }
    return sounds;
}

} // namespace

MovieData publish_movie(const MovieClass& movie_class, const Sources& sources, const Cache& cache) {
    const Blueprint blueprint = movie_class.blueprint();
    Draft draft = Layout(movie_class, blueprint, sources).build();
    // Starts once the layout is complete, so `tolerate` is not called from two threads at once,
    // though the cache is in use on both. If finish() throws, the destructor of the future waits
    // for the thread, which still refers to the locals here.
    auto sounds = std::async(std::launch::async, [&] { return render_sounds(blueprint, sources, cache); });
    MovieData movie = std::move(draft).finish(cache);
    // An exception from the sound thread is thrown again here.
    movie.sounds = sounds.get();
    movie.font = std::make_shared<const std::string>(read_file(font_file("Quicksand")));
    return movie;
}

std::string publish_thumbnail(const MovieClass& movie_class, const Sources& sources, const Cache& cache) {
    const Blueprint blueprint = movie_class.blueprint();
    const Drawings drawings = load_drawings(blueprint, sources);
    // A second edition shares its folder with the first, and shows another view of it as `thumb.CLASS`.
    std::string view = "thumb." + movie_class.name;
    // The view of this class comes first and the plain `thumb` is the fallback; the second test
    // below throws if that is missing too.
    if (drawings.screen(view).empty()) {
        view = "thumb";
    }
    if (drawings.screen(view).empty()) {
        throw SourceError(sources.folder.string() + "/art: there is no <view id=\"thumb\">");
    }
    // One recipe goes in, so the first result is the picture. Its bytes are copied out before the
    // temporary list is gone.
    return *bake({Shot(drawings, blueprint, drawings.screen(view), view).thumbnail()}, cache).front().bytes;
}

} // namespace quenvale
