/*
 * Plays a script against a Player, one command a line, and checks what has come of it. run_script
 * hands each line to run_command, which wraps it in Words, looks the first word up in the commands
 * table and passes the same Words on. Each command then takes its arguments from it in order, so
 * the order of the reads is the grammar of the command. Whatever is still unread afterwards is a
 * fault, and the first fault ends the script.
 */
#include "tools/playtest/script.h"

#include <nlohmann/json.hpp>

#include <iomanip>
#include <sstream>

namespace quenvale {
namespace {

using nlohmann::json;

/// The words of a line after its command. Quotes hold blanks together.
class Words {
public:
    // A '#' cuts the line wherever it stands, even inside quotes. Without one, find gives npos and
    // the whole line is kept.
    explicit Words(const std::string& line) : stream_(line.substr(0, line.find('#'))) {}

    // Blanks are skipped first, so that trailing ones do not pass for another word.
    bool more() { return !(stream_ >> std::ws).eof(); }
    // Only peeks. A name that starts with a digit can be put in quotes, for then the next
    // character is the quote and not the digit.
    bool number_follows() { return more() && (std::isdigit(stream_.peek()) != 0 || stream_.peek() == '-'); }

    std::string word() {
        std::string text;
        require(static_cast<bool>(stream_ >> std::quoted(text)), "a word is missing");
        return text;
    }

    double number() {
        double value = 0;
        require(static_cast<bool>(stream_ >> value), "a number is missing");
        return value;
    }

    // Braces evaluate from left to right, so x is read before y. Arguments in parentheses would
    // have no fixed order.
    Point point() { return {number(), number()}; }

    static void require(bool condition, const std::string& fault) {
        if (!condition) {
            throw PlayError(fault);
        }
    }

private:
    std::istringstream stream_;
};

void expect_same(const std::string& what, const std::string& found, const std::string& wanted) {
    Words::require(found == wanted, what + " is '" + found + "', not '" + wanted + "'");
}

json bounds_of(const Clip& clip) {
    const Rect r = clip.bounds();
    const auto tenths = [](double value) { return std::round(value * 10) / 10; };
    return {tenths(r.x), tenths(r.y), tenths(r.width), tenths(r.height)};
}

std::string look(Player& player) {
    const Room* room = player.find_room();
    json seen{{"label", player.label()},
              {"input", room == nullptr || room->pointer_enabled},
              {"flags", player.flags_set()},
              {"items", json::array()},
              {"tappable", json::array()}};
    for (const HeldItem& item : player.items()) {
        seen["items"].push_back({{"name", item.name}, {"caption", item.caption}, {"bounds", bounds_of(*item.clip)}});
    }
    for (Clip* clip : player.tappable()) {
        seen["tappable"].push_back({{"name", player.name_of(*clip)}, {"bounds", bounds_of(*clip)}});
    }
    // Without an indent, dump puts everything on one line, so one command has one line of answer.
    return seen.dump();
}

std::string text_of(Player& player, const std::string& name) {
    const TextField* field = nullptr;
    // The first clip visited that finds such a field decides, and later visits keep it.
    player.stage().root().each_clip(
        [&](const Clip& clip) { field = field != nullptr ? field : clip.find<TextField>(name); });
    Words::require(field != nullptr, "there is no text '" + name + "'");
    return field->text;
}

void expect(Player& player, Words& words) {
    std::string what = words.word();
    const bool wanted = what != "no";
    what = wanted ? what : words.word();
    const std::string name = words.word();
    if (what == "label") {
        // A further word makes the first one a clip: "expect label door open" asks the clip door,
        // "expect label hall" asks the player. This has to be settled before that word is read.
        const bool of_clip = words.more();
        expect_same("the label", of_clip ? std::string(player.find(name).label()) : player.label(),
                    of_clip ? words.word() : name);
    } else if (what == "text") {
        expect_same(name, text_of(player, name), words.word());
    } else if (what == "frame") {
        expect_same("the frame of " + name, std::to_string(player.find(name).frame()), words.word());
    } else if (what == "flag") {
        Words::require(player.room().flags()[name] == wanted, name + (wanted ? " is not set" : " is set"));
    } else if (what == "item") {
        const bool held = std::ranges::count(player.items(), name, &HeldItem::name) > 0;
        Words::require(held == wanted, name + (wanted ? " is not held" : " is held"));
    } else {
        throw PlayError("an unknown expectation '" + what + "'");
    }
}

void tap(Player& player, Words& words) {
    if (words.number_follows()) {
        player.tap(words.point());
        return;
    }
    const std::string name = words.word();
    // The name is looked up anew for each tap, since a tap may change which clip answers to it.
    // Without a count there is one tap.
    for (int times = words.more() ? static_cast<int>(words.number()) : 1; times > 0; --times) {
        player.tap(name);
    }
}

void drag(Player& player, Words& words) {
    const std::string name = words.word();
    // A held item wins here, whereas find would prefer a clip of that name that can be reached.
    const bool held = std::ranges::count(player.items(), name, &HeldItem::name) > 0;
    Clip& from = held ? *player.item(name).clip : player.find(name);
    player.drag(from, player.find(words.word()));
}

/// Does something, lets it play out, and fails unless it has led to progress.
void make_progress(Player& player, const Action& act) {
    // Progress means other flags or another label. A change of text or of a clip's frame alone
    // does not count.
    const auto state = [&] { return std::pair(player.flags_set(), player.label()); };
    const auto before = state();
    act();
    player.settle();
    Words::require(state() != before, "nothing came of it");
}

void go(Player& player, Words& words) {
    // Each name must bring progress of its own before the next is tapped, and at least one name is
    // needed.
    do {
        const std::string name = words.word();
        make_progress(player, [&] { player.tap(name); });
    } while (words.more());
}

void use(Player& player, Words& words) {
    // Scrolling is done before make_progress notes the state, so it is no part of what is judged.
    Clip& item = player.bring_into_sight(words.word());
    expect_same("the word", words.word(), "on");
    make_progress(player, [&] { player.drag(item, player.find(words.word())); });
}

void inspect(Player& player, Words& words) {
    Clip& item = player.bring_into_sight(words.word());
    make_progress(player, [&] { player.tap(item); });
}

/// "dial key_lock.B 7 3 0 5": so many taps on B1, B2 and so on.
void dial(Player& player, Words& words) {
    const std::string prefix = words.word();
    // Progress is judged once, after the last dial, because a single dial need not change a flag
    // or label. With 7 3 0 5, the third gets no taps but still uses up its number.
    make_progress(player, [&] {
        for (int number = 1; words.more(); ++number) {
            for (int taps = static_cast<int>(words.number()); taps > 0; --taps) {
                player.tap(prefix + std::to_string(number));
            }
        }
    });
}

void shot(Player& player, Words& words) { replace_file(words.word(), player.screenshot().to_png()); }

// "take" and "open" are other words for "go". "wait 1.5" becomes Duration(1500), rounded to a
// whole count.
const std::map<std::string, void (*)(Player&, Words&)> commands{
    {"tap", tap},
    {"drag", drag},
    {"press", [](Player& player, Words& words) { player.press(words.point()); }},
    {"move", [](Player& player, Words& words) { player.move(words.point()); }},
    {"release", [](Player& player, Words&) { player.release(); }},
    {"wait", [](Player& player, Words& words) { player.wait(Duration(std::llround(words.number() * 1000))); }},
    {"settle", [](Player& player, Words&) { player.settle(); }},
    {"expect", expect},
    {"shot", shot},
    {"go", go},
    {"take", go},
    {"open", go},
    {"use", use},
    {"inspect", inspect},
    {"dial", dial},
};

} // namespace

std::string run_command(Player& player, const std::string& line) {
    Words words(line);
    if (!words.more()) {
        return "";
    }
    const std::string command = words.word();
    if (command == "look") {
        return look(player);
    }
    Words::require(commands.contains(command), "an unknown command '" + command + "'");
    commands.at(command)(player, words);
    // This comes after the command has run, so its effects remain even when the line is refused.
    Words::require(!words.more(), "there are words left over");
    return "";
}

void run_script(Player& player, std::istream& script, std::ostream& answers) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            if (const std::string answer = run_command(player, line); !answer.empty()) {
                // The flush lets a program that reads the answers through a pipe have each one
                // before the next line is done.
                answers << answer << std::endl;
            }
        } catch (const std::exception& error) {
            throw PlayError("line " + std::to_string(number) + ": " + line + ": " + error.what());
        }
    }
}

} // namespace quenvale
