/*
 * Loads the SVG files of two folders into one document and prints chosen elements back as SVG.
 * Loading normalises the elements, gives their ids a prefix that is unique across files, points
 * references at the new ids and writes out uses of marked drawings. The steps depend on each
 * other: linking needs the ids of all files, and expanding follows linked references. Element
 * handles point into the shared document_, and by_key_ finds them by their new ids. print() then
 * adds the definitions that the chosen elements refer to.
 */
#include "tools/publish/drawings.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include <fstream>

namespace quenvale {
namespace {

namespace fs = std::filesystem;

/// The attributes that make an element more than a still picture.
const std::set<std::string_view> marks{"data-pose",   "data-sway",   "data-show",  "data-faces", "data-face",
                                       "data-frames", "data-class",  "data-field", "data-area",  "data-window",
                                       "data-when",   "data-unless", "data-on",    "data-off",   "data-overlay",
                                       "data-front",  "data-light"};
// Allowed by check(), but not counted by is_marked(), so they do not by themselves split a
// picture.
const std::set<std::string_view> other_attributes{"data-pivot", "data-camera", "data-focus", "data-behind",
                                                  "data-blur",  "data-legend"};

/// librsvg passes over these without a word, or draws them wrongly.
const std::set<std::string_view> barred_tags{"feDropShadow", "textPath", "image", "style", "script", "foreignObject"};
const std::set<std::string_view> shapes{"path", "rect", "circle", "ellipse", "line", "polygon", "polyline"};

void set(Element element, const char* name, const std::string& value) {
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)).set_value(value.c_str());
}

// Appended on the right, so the new transform acts within the one already there.
void add_transform(Element element, const std::string& inner) {
    set(element, "transform", std::string(element.attribute("transform").value()) + " " + inner);
}

/// Hands `change` the name in each `url(name)`, and puts its result there.
template <class Change> std::string with_urls(std::string text, Change change) {
    // The search goes on from just past the start of the last match, so a replacement may be
    // longer or shorter than the name it replaces.
    for (std::size_t start = text.find("url("); start != std::string::npos; start = text.find("url(", start + 1)) {
        const std::size_t length = text.find(')', start) - start - 4;
        text.replace(start + 4, length, change(text.substr(start + 4, length)));
    }
    return text;
}

// Parsing has decoded the entities, so text and attribute values must be encoded again before they
// are printed.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
    }
    return out;
}

void check(Element element) {
    if (barred_tags.contains(element.name())) {
        throw SourceError(fmt::format("<{}> cannot be published", element.name()));
    }
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("data-") && !marks.contains(name) && !other_attributes.contains(name)) {
            throw SourceError(fmt::format("an unknown attribute {}", name));
        }
        if (std::string_view(attribute.value()).find("var(") != std::string_view::npos) {
            throw SourceError("var() cannot be published");
        }
    }
    if (const auto family = element.attribute("font-family")) {
        // The path is dropped here; the call is made because it throws when the family is not
        // installed, which stops the load early.
        font_file(family.value());
    }
    parse_transform(element.attribute("transform").value());
}

/// Makes one copy of the element for each of its faces: a text, a reference or a transform.
void spread_faces(Element element) {
    // Read and removed before copying, so that the copies carry data-face and not the whole list.
    const std::string faces = element.attribute("data-faces").value();
    element.remove_attribute("data-faces");
    int number = 0;
    // Semicolons win over blanks, so that a face may contain spaces: "one two" makes two faces,
    // while "rotate(10 5 5); rotate(20 5 5)" makes two transforms instead of six scraps. A
    // parenthesis marks a transform; otherwise a use takes the face as its reference and other
    // elements take it as their text.
    for (const std::string& face : split(faces, faces.find(';') != std::string::npos ? ";" : " \t\r\n")) {
        Element copy = element.parent().insert_copy_before(element, element);
        set(copy, "data-face", std::to_string(++number));
        if (face.find('(') != std::string::npos) {
            add_transform(copy, face);
        } else if (is(copy, "use")) {
            set(copy, "href", split(face).at(0));
        } else {
            copy.text().set(face.c_str());
        }
    }
    // The original goes last because the copies are inserted before it, which also keeps them in
    // the order of the list.
    element.parent().remove_child(element);
}

/// Brings an element and all within it to the plain form that the rest of the publisher reads.
void normalise(Element element) {
    reading(element, [&] { check(element); });
    if (auto link = element.attribute("xlink:href")) {
        link.set_name("href");
    }
    // A use places its target by x and y, but a group ignores them. As a transform the shift
    // survives when expand() turns the use into a group.
    if (is(element, "use") && (element.attribute("x") || element.attribute("y"))) {
        add_transform(element, fmt::format("translate({} {})", element.attribute("x").as_string("0"),
                                           element.attribute("y").as_string("0")));
        element.remove_attribute("x");
        element.remove_attribute("y");
    }
    if (is_marked(element)) {
        element.remove_attribute("display"); // It only keeps later poses out of an editor's sight.
    }
    // A see-through shape costs librsvg a whole layer, and see-through paint costs nothing.
    if (shapes.contains(element.name()) && element.attribute("opacity") && !element.attribute("fill-opacity") &&
        !element.attribute("stroke-opacity")) {
        set(element, "stroke-opacity", element.attribute("opacity").value());
        element.attribute("opacity").set_name("fill-opacity");
    }
    // The children are listed first because a child with data-faces replaces itself with copies,
    // which would upset a walk over the live siblings. Faces are spread after this loop, so the
    // copies take children that are already normalised.
    for (const Element child : std::vector<Element>(element.begin(), element.end())) {
        normalise(child);
    }
    if (element.attribute("data-faces")) {
        if (element.attribute("id")) {
            throw error_at(element, "data-faces belongs on an element without an id, inside the named group");
        }
        spread_faces(element);
    }
}

std::vector<Element> ancestors_of(Element element) {
    std::vector<Element> line;
    // Gives the groups around an element, outermost first. Those named defs are left out, since
    // what is printed inside one would not be drawn.
    for (Element parent = element.parent(); !is(parent, "svg") && !parent.empty(); parent = parent.parent()) {
        if (!is(parent, "defs")) {
            line.insert(line.begin(), parent);
        }
    }
    return line;
}

} // namespace

bool is(Element element, std::string_view tag) { return tag == element.name(); }

// Drawings::index() moves the written id to data-id and puts a prefixed one in its place; this
// gives the written one before and after that.
std::string id_of(Element element) { return element.attribute("data-id").as_string(element.attribute("id").value()); }

std::string instance_name(Element element) {
    const std::string id = id_of(element);
    // The part after the last dot: pot.lid.left gives left, and an id without a dot gives no name.
    return id.find('.') == std::string::npos ? "" : id.substr(id.rfind('.') + 1);
}

Element root_of(Element element) {
    while (!element.empty() && !element.attribute("data-file")) {
        element = element.parent();
    }
    return element;
}

bool is_marked(Element element) {
    const auto marked = [](Element node) {
        return !instance_name(node).empty() ||
               node.find_attribute([](pugi::xml_attribute attribute) { return marks.contains(attribute.name()); });
    };
    return marked(element) || !element.find_node(marked).empty();
}

SourceError error_at(Element element, const std::string& fault) {
    // The nearest holder with an id names the place; if there is none, the tag does.
    Element named = element;
    while (!named.empty() && id_of(named).empty()) {
        named = named.parent();
    }
    return SourceError(fmt::format("{}: {}: {}", root_of(element).attribute("data-file").value(),
                                   named.empty() ? fmt::format("<{}>", element.name()) : "#" + id_of(named), fault));
}

fs::path font_file(const std::string& family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>((family + ":bold").c_str())), FcPatternDestroy);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    const auto text = [&](const char* field) {
        FcChar8* value = nullptr;
        const bool known = found && FcPatternGetString(found.get(), field, 0, &value) == FcResultMatch;
        // The string belongs to the pattern, so it is copied before the pattern is destroyed.
        return known ? std::string(reinterpret_cast<const char*>(value)) : std::string();
    };
    // Fontconfig answers with the closest font when the wanted one is missing, so a match alone
    // proves nothing and the family is compared.
    if (text(FC_FAMILY) != family) {
        throw SourceError("the font '" + family + "' is not installed");
    }
    return text(FC_FILE);
}

Drawings::Drawings(const fs::path& own_folder, const fs::path& shared_folder,
                   const std::set<std::string>& screen_labels) {
    // Both folders are loaded before any linking, since a drawing may refer to files that come
    // later. The shared folder gets no screen labels, so all its files count as libraries.
    load_folder(shared_folder, true, {});
    load_folder(own_folder, false, screen_labels);
    for (const auto* files : {&shared_files_, &own_files_}) {
        for (const auto& [stem, file] : *files) {
            link(file, file.root);
        }
    }
    // Must follow the linking, because target_of() looks up keys that link() writes into href.
    expand(document_, 0);
}

void Drawings::load_folder(const fs::path& folder, bool shared, const std::set<std::string>& screen_labels) {
    // The set sorts the paths. A directory is listed in no fixed order, and document order, as
    // well as which fault is reported first, would vary with it.
    for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder), fs::directory_iterator())) {
        if (path.extension() != ".svg") {
            continue;
        }
        pugi::xml_document parsed;
        // Whitespace-only text is kept because it may be a space between two spans of a text.
        if (const auto result = parsed.load_file(path.c_str(), pugi::parse_default | pugi::parse_ws_pcdata); !result) {
            std::ifstream text(path);
            std::string before(static_cast<std::size_t>(result.offset), ' ');
            text.read(before.data(), result.offset);
            throw SourceError(
                fmt::format("{}:{}: {}", path.string(), std::ranges::count(before, '\n') + 1, result.description()));
        }
        const std::string stem = path.stem().string();
        File& file = (shared ? shared_files_ : own_files_)[stem];
        // The copy lives in document_, so handles to it outlast the parsed file, which ends with
        // this round of the loop.
        file = {document_.append_copy(parsed.document_element()), shared};
        set(file.root, "data-file", path.string());
        for (const Element child : std::vector<Element>(file.root.begin(), file.root.end())) {
            normalise(child);
        }
        // Comes after normalise(), which may replace elements with copies; handles stored earlier
        // could point at removed ones.
        index(file, (shared ? "shared-" : "own-") + stem, file.root, !screen_labels.contains(stem));
    }
}

void Drawings::index(File& file, const std::string& stem, Element element, bool is_library) {
    if (const std::string id = element.attribute("id").value(); !id.empty()) {
        auto& exported = is(element, "view") ? views_ : file.shared ? shared_library_ : own_library_;
        // Views are exported from all files. Other ids are exported from library files alone, and
        // only without an instance name, so dotted ids may repeat from file to file but not within
        // one.
        const bool exports = is(element, "view") || (is_library && instance_name(element).empty());
        if (!file.ids.emplace(id, element).second || (exports && !exported.emplace(id, element).second)) {
            throw error_at(element, "the id is used twice");
        }
        set(element, "data-id", id);
        set(element, "id", stem + "-" + id);
        // In the own file garden, the id pot becomes own-garden-pot.
        by_key_[stem + "-" + id] = element;
    }
    for (const Element child : element.children()) {
        index(file, stem, child, is_library);
    }
}

Element Drawings::resolve(const File& file, const std::string& reference) const {
    const std::size_t hash = reference.find('#');
    std::vector<const std::map<std::string, Element>*> scopes;
    if (hash == 0) {
        // A reference such as #pot is sought in its own file, then in the library of its folder,
        // then in the shared library. A shared file therefore never finds anything in the own
        // library.
        scopes = {&file.ids, file.shared ? &shared_library_ : &own_library_, &shared_library_};
    } else if (const auto other = own_files_.find(reference.substr(0, reference.find(".svg#")));
               other != own_files_.end()) {
        // A reference such as garden.svg#pot names an own file and is sought there alone, whether
        // or not the id is exported. Other forms leave no scopes and end in the error below.
        scopes = {&other->second.ids};
    }
    for (const auto* scope : scopes) {
        if (const auto found = scope->find(reference.substr(hash + 1)); found != scope->end()) {
            return found->second;
        }
    }
    throw SourceError("nothing is named '" + reference + "'");
}

void Drawings::link(const File& file, Element element) const {
    const auto key_for = [&](const std::string& reference) {
        const Element target = reading(element, [&] { return resolve(file, reference); });
        // Catches an element that refers to itself or to a holder of it. Circles through several
        // drawings are left to the depth limit in expand().
        for (Element holder = element; !holder.empty(); holder = holder.parent()) {
            if (holder == target) {
                throw error_at(element, "'" + reference + "' refers to the element that holds it");
            }
        }
        return std::string("#") + target.attribute("id").value();
    };
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string value = attribute.value();
        // An href is a reference as a whole, while other attributes may hold references inside
        // url().
        attribute.set_value(
            (attribute.name() == std::string_view("href") ? key_for(value) : with_urls(value, key_for)).c_str());
    }
    for (const Element child : element.children()) {
        link(file, child);
    }
}

// Skips the leading # and needs link() to have run, as by_key_ knows just the prefixed ids.
Element Drawings::target_of(Element use) const { return by_key_.at(use.attribute("href").value() + 1); }

/// Writes out each `<use>` of something that is more than a still picture, so that its marks can be seen.
void Drawings::expand(Element element, int depth) const {
    constexpr int deepest_use = 32;
    if (!is(element, "use") || !element.attribute("href")) {
        for (const Element child : element.children()) {
            expand(child, depth);
        }
        return;
    }
    // The depth grows with references followed and not with nesting, so deeply nested groups do
    // not reach the limit.
    if (depth > deepest_use) {
        throw error_at(element, "its references go round in a circle");
    }
    const Element target = target_of(element);
    // The target is expanded first, so that marks it reaches through its own uses are seen by the
    // test below and are part of the copy. An unmarked target stays a use and is printed once as a
    // definition.
    expand(target, depth + 1);
    if (is_marked(target)) {
        element.set_name("g");
        element.remove_attribute("href");
        Element copy = element.append_copy(target);
        // If the use is named, it is the clip that will play, so the timeline and class of the
        // drawing move up to it. Left on the inner copy, they would describe a nested clip
        // instead.
        for (const char* name : {"data-frames", "data-class"}) {
            if (copy.attribute(name) && !instance_name(element).empty()) {
                set(element, name, copy.attribute(name).value());
                copy.remove_attribute(name);
            }
        }
    }
}

// An own file comes before a view of the same name; with neither, the result is an empty Element.
Element Drawings::screen(const std::string& label) const {
    if (const auto file = own_files_.find(label); file != own_files_.end()) {
        return file->second.root;
    }
    return views_.contains(label) ? views_.at(label) : Element();
}

// The blank File holds no ids, so the search goes on to the libraries, and throws if they lack the
// id too.
Element Drawings::library(const std::string& id) const { return resolve({}, "#" + id); }

bool Drawings::draws(Element element, const std::function<bool(Element)>& test) const {
    if (test(element)) {
        return true;
    }
    // Uses left by expand() are followed into their targets. This comes to an end because expand()
    // has already thrown on circles of uses.
    if (is(element, "use") && element.attribute("href") && draws(target_of(element), test)) {
        return true;
    }
    return std::ranges::any_of(element.children(), [&](Element child) { return draws(child, test); });
}

void Drawings::print_tag(Element element, bool with_id, std::string& out, std::set<std::string>& wanted) const {
    out += fmt::format("<{}", element.name());
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("data-") || (name == "id" && !with_id)) {
            continue;
        }
        // Returns the key unchanged; its purpose is to note in wanted that the definition has to
        // be printed.
        const auto want = [&](const std::string& key) { return *wanted.insert(key).first; };
        out += fmt::format(" {}=\"{}\"", name,
                           escaped(name == "href" ? want(attribute.value()) : with_urls(attribute.value(), want)));
    }
    out += '>';
}

void Drawings::print_whole(Element element, bool with_id, std::string& out, std::set<std::string>& wanted) const {
    print_tag(element, with_id, out, wanted);
    for (const Element child : element.children()) {
        if (child.type() == pugi::node_element) {
            // Ids inside are not printed, because copies made by expand() repeat them. An inner
            // element that is referred to gets a definition of its own.
            print_whole(child, false, out, wanted);
        } else if (is(element, "text") || is(element, "tspan")) {
            // Text elsewhere is just the whitespace and stray characters between elements, and is
            // left out.
            out += escaped(child.value());
        }
    }
    out += fmt::format("</{}>", element.name());
}

std::string Drawings::print(const std::vector<Element>& elements, const Matrix& camera) const {
    std::string out = fmt::format(R"(<g font-family="Averia Serif GWF" transform="{}">)", transform_text(camera));
    std::set<std::string> wanted;
    std::vector<Element> open;
    const auto close_until = [&](std::size_t depth) {
        for (; open.size() > depth; open.pop_back()) {
            out += fmt::format("</{}>", open.back().name());
        }
    };
    for (const Element element : elements) {
        const std::vector<Element> line = ancestors_of(element);
        // Groups shared with the previous element stay open. After an element in groups a and b,
        // one in a and c closes b and opens c, so a is written once with its transform and other
        // attributes, and stacking order is kept.
        close_until(static_cast<std::size_t>(std::ranges::mismatch(open, line).in1 - open.begin()));
        while (open.size() < line.size()) {
            print_tag(open.emplace_back(line[open.size()]), false, out, wanted);
        }
        print_whole(element, false, out, wanted);
    }
    close_until(0);

    out += "</g><defs>";
    // Printing a definition may want further ones, such as a gradient used by a shape, so the
    // rounds go on until one adds nothing. The inner loop runs over a copy because print_whole()
    // adds to wanted meanwhile.
    for (std::set<std::string> printed; printed != wanted;) {
        for (const std::string& key : std::set<std::string>(wanted)) {
            if (printed.insert(key).second) {
                print_whole(by_key_.at(key.substr(1)), true, out, wanted);
            }
        }
    }
    return out + "</defs>";
}

} // namespace quenvale
