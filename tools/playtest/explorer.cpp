/*
 * Searches a room for its end by keeping a map of which tap leads from which screen to which.
 * finish repeats one decision: take a way not tried yet, else work a screen not worked yet, else
 * begin a new round, and it gives up after rounds that change no flag. work_screen does the work
 * on one screen, with locks first, then taps, then held items. Between these steps rest lets the
 * stage settle before labels and flags are read. Random play leaves that out, and recover clears
 * up after it.
 */
#include "tools/playtest/explorer.h"

#include "runtime/step_clip.h"

#include <fmt/format.h>

#include <random>

namespace quenvale {
namespace {

const Names close_buttons{"closeBtn", "close_btn", "close_btn1"};
const Names arrows{"downbtn", "down", "prev", "nex"};

bool among(const Names& names, const std::string& name) { return std::ranges::count(names, name) > 0; }

// Asked again before each use, because a list taken earlier may name items that have since been
// used up.
bool holds(Player& player, const HeldItem& item) {
    return std::ranges::count(player.items(), item.name, &HeldItem::name) > 0;
}

/// Taps the first of the names that is on the screen.
bool tap_any(Player& player, const Names& names) {
    for (Clip* clip : player.tappable()) {
        if (among(names, clip->name)) {
            player.tap(*clip);
            return true;
        }
    }
    return false;
}

template <class Trigger> const Trigger* waits_for(const StepClip& actor) {
    return actor.waiting_step() != nullptr ? std::get_if<Trigger>(&actor.waiting_step()->on) : nullptr;
}

/// The actors of the screen, remembered so that they may be gone by the time of their turn.
std::vector<ClipRef> actors_of(Player& player) {
    const std::vector<StepClip*> actors = player.room().actors();
    return {actors.begin(), actors.end()};
}

void enter_answer(Player& player, StepClip& lock, const Dials& dials) {
    const Names taps = tap_names(dials);
    for (std::size_t i = 0; i < taps.size(); ++i) {
        // A dial on frame 1 with the answer 4 is 3 short and gets three taps; one that stands at
        // its answer gets none. The dials are numbered from 1, the answers from 0.
        const int short_by = dials.answer[i] - lock.child(dials.dial + std::to_string(i + 1)).frame();
        for (int tap = 0; tap < short_by && player.reach(lock.child(taps[i])); ++tap) {
            player.tap(lock.child(taps[i]));
        }
    }
}

/// The solution holds from the start. If that has been disturbed, the next visit finds it afresh.
void make_moves(Player& player, const ClipRef& ref, const Puzzle& puzzle) {
    for (const Puzzle::Move& move : puzzle.solution) {
        // Looked up again for each move, since the move before may have removed the actor or
        // completed the puzzle.
        auto* actor = static_cast<StepClip*>(ref.get());
        Clip* from = actor != nullptr && waits_for<Puzzle>(*actor) != nullptr ? actor->part(move.from) : nullptr;
        if (from == nullptr || !player.reach(*from)) {
            return;
        }
        if (move.to.empty()) {
            player.tap(*from);
        } else {
            player.drag(*from, actor->part(move.to)->bounds().centre());
        }
        player.settle();
    }
}

} // namespace

void Explorer::rest() {
    player_.settle();
    visited_.insert(player_.label());
    if (!player_.room().pointer_enabled) {
        throw PlayError("the input gate stays closed on " + player_.label());
    }
    if (on_rest) {
        on_rest();
    }
}

void Explorer::begin() {
    rest();
    for (const Names& buttons :
         {Names{"instbtn", "help_btn"}, {"backbtn", "back_btn"}, {"playbtn", "play_btn"}, {"backbtn"}}) {
        if (tap_any(player_, buttons)) {
            rest();
        }
    }
}

/// Undoes what random play may have left: a finger on the glass, an item hanging from it, the pause.
void Explorer::recover() {
    player_.release();
    rest();
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap_any(player_, {"MC"});
        player_.tap(Point{340, 1});
        rest();
    }
}

bool Explorer::is_way(const Clip& clip) const {
    return hotspots_.contains(clip.name) || among(arrows, clip.name) || among(close_buttons, clip.name);
}

void Explorer::note_ways() {
    Names names;
    for (const Clip* clip : player_.tappable()) {
        if (is_way(*clip)) {
            names.push_back(clip->name);
        }
    }
    const std::string here = player_.label();
    // A way that can no longer be tapped here is forgotten, or the search would keep choosing it.
    std::erase_if(map_,
                  [&](const auto& known) { return known.first.first == here && !among(names, known.first.second); });
    for (const std::string& name : names) {
        // try_emplace leaves a destination that is already known and gives a new way the empty
        // label, which marks it as not taken.
        map_.try_emplace({here, name});
    }
}

void Explorer::take_way(const std::string& name) {
    // The key is made before the tap, which may change the label. A tap that leads nowhere is
    // recorded too, as a way from the screen to itself, and so stops being unknown.
    const Way way{player_.label(), name};
    player_.tap(name);
    rest();
    map_[way] = player_.label();
}

/// The first step towards the nearest screen that is wanted. The empty label stands for the unknown.
std::optional<std::string> Explorer::first_way_to(const std::function<bool(const std::string&)>& wanted) {
    std::vector<std::pair<std::string, std::string>> reached{{player_.label(), ""}};
    std::set<std::string> seen{player_.label()};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        // Copied, not referred to, because emplace_back below may move the vector's elements.
        const auto [screen, first] = reached[i];
        // The map is sorted by screen and then by name, so the empty name finds the first way of
        // this screen.
        for (auto way = map_.lower_bound({screen, ""}); way != map_.end() && way->first.first == screen; ++way) {
            // The first tap of the path is handed down: with nex from page1 to page2 and an
            // untried btn7 there, the answer on page1 is nex.
            const std::string step = first.empty() ? way->first.second : first;
            if (wanted(way->second)) {
                return step;
            }
            if (seen.insert(way->second).second) {
                reached.emplace_back(way->second, step);
            }
        }
    }
    return std::nullopt;
}

void Explorer::finish() {
    constexpr int most_moves = 30'000;
    recover();
    std::set<std::string> worked;
    Names progress = player_.flags_set();
    // Random play can stop inside a window; it is worked and closed before the map is drawn.
    if (in_window()) {
        work_screen();
        tap_any(player_, close_buttons);
        rest();
    }
    int idle_rounds = 0;
    for (int moves = 0; !over(); ++moves) {
        // Three rounds in a row without a change of flags end the search. The cap on moves ends it
        // when flags keep switching back and forth, as each such change resets idle_rounds.
        if (idle_rounds > 2 || moves > most_moves) {
            Names held;
            std::ranges::transform(player_.items(), std::back_inserter(held), &HeldItem::name);
            throw PlayError(fmt::format("a dead end on {}, holding [{}], with [{}] set", player_.label(),
                                        fmt::join(held, " "), fmt::join(progress, " ")));
        }
        note_ways();
        // It looks everywhere before it touches anything, so that it does not end the room with screens unseen.
        if (const auto unknown = first_way_to([](const std::string& label) { return label.empty(); })) {
            take_way(*unknown);
        } else if (worked.insert(player_.label()).second) {
            work_screen();
        } else if (const auto onward =
                       first_way_to([&](const std::string& label) { return !worked.contains(label); })) {
            take_way(*onward);
        } else {
            worked.clear();
            // exchange stores the flags of now and returns those of the last round. Flags that
            // inspect_items sets below thus count for the next round.
            const bool advanced = std::exchange(progress, player_.flags_set()) != player_.flags_set();
            idle_rounds = advanced ? 0 : idle_rounds + 1;
            inspect_items();
        }
    }
}

void Explorer::inspect_items() {
    for (const HeldItem& item : player_.items()) {
        const std::string from = player_.label();
        if (holds(player_, item)) {
            player_.tap(player_.bring_into_sight(item.name));
            work_window(from, item.name);
        }
    }
}

/// After a press on an item: if that has opened a window, works there and closes it.
void Explorer::work_window(const std::string& from, const std::string& item_name) {
    rest();
    if (player_.label() != from && in_window()) {
        inspected_.insert(item_name);
        work_screen();
        tap_any(player_, close_buttons);
        rest();
    }
}

bool Explorer::in_window() {
    return std::ranges::any_of(player_.tappable(), [](const Clip* clip) { return among(close_buttons, clip->name); });
}

void Explorer::work_screen() {
    const std::string here = player_.label();
    // The list with "?" differs from the flags, so that the first pass runs. Another follows while
    // the last one changed a flag and the screen is the same, so what a tap has uncovered is tried
    // at once.
    for (Names before{"?"};
         player_.label() == here && std::exchange(before, player_.flags_set()) != player_.flags_set();) {
        solve_locks();
        tap_things();
        try_items();
    }
}

void Explorer::solve_locks() {
    for (const ClipRef& ref : actors_of(player_)) {
        auto* actor = static_cast<StepClip*>(ref.get());
        if (const auto* dials = actor != nullptr ? waits_for<Dials>(*actor) : nullptr) {
            enter_answer(player_, *actor, *dials);
        } else if (const auto* puzzle = actor != nullptr ? waits_for<Puzzle>(*actor) : nullptr) {
            make_moves(player_, ref, *puzzle);
        }
        rest();
    }
}

void Explorer::tap_things() {
    const std::vector<Clip*> clips = player_.tappable();
    // Held as references that can turn null, since a tap may remove clips further down the list.
    for (const ClipRef& ref : std::vector<ClipRef>(clips.begin(), clips.end())) {
        Clip* clip = ref.get();
        if (clip == nullptr || is_way(*clip) || !player_.reach(*clip)) {
            continue;
        }
        const auto* own = dynamic_cast<StepClip*>(clip);
        const StepClip* actor = own != nullptr ? own : clip->ancestor<StepClip>();
        // Buttons outside a StepClip are left alone, and so are dials and puzzles, where a blind
        // tap would spoil what solve_locks enters.
        if (actor != nullptr && waits_for<Dials>(*actor) == nullptr && waits_for<Puzzle>(*actor) == nullptr) {
            player_.tap(*clip);
            rest();
        }
    }
}

void Explorer::try_items() {
    for (const ClipRef& ref : actors_of(player_)) {
        for (const HeldItem& item : player_.items()) {
            auto* actor = static_cast<StepClip*>(ref.get());
            if (actor == nullptr || actor->waiting_step() == nullptr || waits_for<Cue>(*actor) != nullptr) {
                break;
            }
            // An item known to open a window is dragged only inside one; elsewhere the press would
            // open the window again.
            if (holds(player_, item) && (!inspected_.contains(item.name) || in_window())) {
                const std::string here = player_.label();
                player_.drag(player_.bring_into_sight(item.name), *actor);
                work_window(here, item.name);
            }
        }
    }
}

void Explorer::play_at_random(unsigned seed, int inputs) {
    std::mt19937 random(seed);
    for (int input = 0; input < inputs && !over(); ++input) {
        random_input(static_cast<std::uint32_t>(random()));
        constexpr Duration waits[] = {0ms, 34ms, 34ms, 100ms, 290ms, 390ms, 710ms, 1500ms};
        player_.wait(waits[random() % std::size(waits)]);
    }
}

void Explorer::random_input(std::uint32_t dice) {
    const Point place{(dice >> 8) % 800 + 0.5, (dice >> 18) % 480 + 0.5};
    const std::vector<HeldItem> items = player_.items();
    std::vector<Clip*> clips = player_.tappable();
    // Leaving for the catalogue or the start screen would only end the play early.
    std::erase_if(clips, [](const Clip* clip) { return clip->name == "homeBtn" || clip->name == "playagnbtn"; });
    // Kinds 0 and 1 touch a bare place, 2 to 5 go to a held item, 6 to 10 make progress and the
    // rest tap a button. A kind that cannot be carried out falls through: a 4 with no items held
    // becomes progress.
    const std::uint32_t kind = dice % 20;
    if (player_.stage().pointer().down()) {
        player_.move(place);
        player_.release();
    } else if (kind < 2) {
        kind == 0 ? player_.tap(place) : player_.press(place);
    } else if (Clip* item = items.empty() ? nullptr : items[(dice >> 8) % items.size()].clip;
               kind < 6 && item != nullptr && player_.reach(*item)) {
        kind == 2 ? player_.press(*player_.reach(*item)) : player_.drag(*item, place);
    } else if (kind < 11 && player_.room().pointer_enabled) {
        hurried_progress(dice >> 8);
    } else if (!clips.empty()) {
        player_.tap(*clips[(dice >> 8) % clips.size()]);
    }
}

/// A right move, if there is one to be made here, without waiting for what follows it.
void Explorer::hurried_progress(std::uint32_t dice) {
    const std::vector<StepClip*> actors = player_.room().actors();
    if (actors.empty()) {
        return;
    }
    StepClip& actor = *actors[dice % actors.size()];
    if (const auto* dials = waits_for<Dials>(actor)) {
        enter_answer(player_, actor, *dials);
        return;
    }
    for (const HeldItem& item : player_.items()) {
        // The first wanted item within reach is dragged and the method returns at once, as the
        // drag may make the actor and the list stale.
        if (actor.wants(item.id) && player_.reach(*item.clip)) {
            player_.drag(*item.clip, actor);
            return;
        }
    }
}

} // namespace quenvale
