// The publisher, on a room of one view, one close-up and one lock.
#include "runtime/inventory_room.h"
#include "tests/support.h"
#include "tools/publish/motion.h"
#include "tools/publish/publisher.h"
#include "tools/publish/svg_text.h"

/// fontconfig keeps its configuration behind offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    // LeakSanitizer finds this function by its exact C name and ignores leaks whose stack matches
    // the pattern after `leak:`.
    return "leak:libfontconfig";
}

namespace quenvale {
namespace {

using testing::HasSubstr;

const std::string scene = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 480">
<view id="zoom1" data-camera="300 200 2"/><rect id="to.zoom1" x="250" y="150" width="100" height="100"/>
<rect width="800" height="480" fill="url(#oak)"/>
<g id="lock" transform="translate(300 200)">
  <g id="lock.B1"><text data-faces="A B C">A</text></g>
  <g id="lock.ob" data-show="[1,1]"><use href="#brass-key"/><use href="#take-cue" x="9" y="-9"/></g>
</g></svg>)svg";

// The lock has one dial, which has to reach 3 and so needs three faces, and it depends on `seen`,
// which the close-up provides. Its single step gives it the beats 0 and 1.
InventoryRoom tables() {
    return {.items = {{1, "Key", "key_taken", "brass-key"}},
            .views = {.screens = {{"main1"}}},
            .close_ups = {.first_frame = 23, .screens = {{"zoom1", "main1", "seen"}}},
            .finish_frame = 24,
            .clips = {
                {.name = "lock", .at = "zoom1", .steps = {{Dials{{3}, {"seen"}, "open"}, 9}}, .reward = {PickUp{1}}}}};
}

// Publishes the scene with the first occurrence of `from` replaced, and returns the error text, or
// an empty string if nothing was thrown. An empty `from` is found at position 0 and leaves the
// scene as it is. A `from` that does not occur makes replace() throw outside the try block, so a
// stale case fails the test instead of passing unnoticed.
std::string fault_of(const std::string& from, const std::string& to, const InventoryRoom& room = tables()) {
    const Scratch scratch;
    std::string changed = scene;
    replace_file(scratch / "art/main1.svg", changed.replace(changed.find(from), from.size(), to));
    for (const char* name : {"start", "inst", "cong"}) {
        replace_file(scratch / "art" / (name + std::string(".svg")), "<svg/>");
    }
    // One bar is too short for a room, so a scene without a mistake still ends in an error, the
    // tune's. A fault in the drawing has to be reported before it.
    replace_file(scratch / "tune.abc", "X:1\nT:Too short\nM:4/4\nL:1/4\nK:C\nCDEF|\n");
    try {
        publish_movie(inventory_movie("test", room), {scratch.path(), source_folder / "art"}, Cache(scratch / "cache"));
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(Publish, AMistakeInADrawingIsNamedWithItsFile) {
    // The intervals follow the usual brackets: `[0,1)` leaves out beat 1, where the key has to
    // show, `[1,2]` goes past the last beat, and `[0,1]` shows the cue at beat 0, when the lock is
    // still shut.
    const struct {
        const char *from, *to, *fault;
    } cases[] = {
        {"id=\"lock\"", "id=\"lack\"", "#lock.ob: it moves, but stands in no clip"},
        {"id=\"lock\"", "id=\"lock\" data-off=\"zoom1\"", "'lock' is not drawn on zoom1"},
        {"lock.ob", "lock.ob2", "'lock.ob' has to show at beat 1"},
        {"[1,1]", "[0,1)", "'lock.ob' has to show at beat 1"},
        {"A B C", "A B", "'lock.B1' needs at least 3 faces"},
        {"[1,1]", "[1,2]", "#lock.ob: it moves beyond the last beat"},
        {"#oak", "#teak", "nothing is named '#teak'"},
        {"#brass-key", "../art/items.svg#brass-key", "nothing is named '../art"},
        {"to.zoom1", "to.zoom2", "#to.zoom2: it leads to no screen"},
        {"data-show", "data-shows", "an unknown attribute data-shows"},
        {"data-show=\"[1,1]\"", "data-when=\"opened\"", "unknown class or flag 'when:opened'"},
        {"<text ", "<text font-family=\"No Such Sans\" ", "'No Such Sans' is not installed"},
        {"url(#oak)", "var(--oak)", "var() cannot be published"},
        {"</text>", "", "main1.svg:5: "},
        {"<use href=\"#take-cue\" x=\"9\" y=\"-9\"/>", "", "'lock.ob' can be taken, so it carries the #take-cue"},
        {"<rect width", "<use href=\"#take-cue\"/><rect width", "only what can be taken carries the #take-cue"},
        {"[1,1]", "[0,1]", "'lock.ob' shows its #take-cue at beat 0, before it can be taken"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(fault_of(c.from, c.to), testing::AllOf(HasSubstr("main1.svg"), HasSubstr(c.fault)));
    }
}

TEST(Publish, AMistakeInTheTablesOrTheTuneIsNamed) {
    InventoryRoom room = tables();
    // The close-up's clue was the only source of `seen`.
    room.close_ups.screens[0].clue = "";
    EXPECT_THAT(fault_of("", "", room), HasSubstr("'lock' needs 'seen', which nothing sets"));
    EXPECT_THAT(fault_of("", ""), HasSubstr("tune.abc: it lasts 2 s"));
}

TEST(Motion, PosesHoldWhatTheyDoNotNameAndTurnAboutTheirPivot) {
    pugi::xml_document document;
    document.load_string(R"xml(<g transform="translate(100 0)" data-pivot="10 0" data-show="[0,1) (1,2]"
                                  data-pose="0; .5; 1: x=20 linear; 2: rot=90 alpha=0 linear"/>)xml");
    const Motion motion(document.first_child());
    // Where the element's own origin lands at a beat, rounded to whole units.
    const auto corner = [&](double beat) {
        const Point p = motion.transform(beat) * Point{};
        return std::pair(std::lround(p.x), std::lround(p.y));
    };
    EXPECT_EQ(corner(0.5), std::pair(100L, 0L));
    // Beat 0.75 is halfway between the poses at .5 and 1, so x has gone 10 of its 20 on top of the
    // 100 from the transform.
    EXPECT_EQ(corner(0.75), std::pair(110L, 0L));
    // The pose at 2 does not name x, which stays at 20. A quarter turn about the pivot (10, 0)
    // takes the origin to (10, -10), and the shift of 120 makes that (130, -10).
    EXPECT_EQ(corner(2), std::pair(130L, -10L));
    EXPECT_DOUBLE_EQ(motion.alpha(1.5), 0.5);
    EXPECT_TRUE(motion.shows(0) && !motion.shows(1) && motion.shows(2));
    // Frame 19 is halfway between frame 9, which is beat 1, and frame 29, which is beat 2.
    EXPECT_DOUBLE_EQ(beat_of(19, {1, 9, 29}), 1.5);
}

} // namespace
} // namespace quenvale
