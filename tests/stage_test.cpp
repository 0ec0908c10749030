// The rules of the stage, on a small movie that is built by hand.
#include "stage/loader.h"
#include "tests/support.h"

namespace quenvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using FrameCode = std::function<void(Clip&)>;

// Tests frames, events, dragging, timing, stores and loading on a movie small enough to follow by
// hand. Each Scripted clip runs a function of the fixture when it enters a frame, so a test sets
// `root_code` or `box_code` first and then calls start(), which packs the movie, loads it through
// a Player and enters frame 1. Handlers note what happens in `heard`, and the log catches the
// stage's complaints. The clips hold references to those functions, so the fixture has to outlive
// them.
class Scripted final : public Clip {
public:
    explicit Scripted(const FrameCode& code) : code_(code) {}

private:
    void enter_frame() override {
        if (code_) {
            code_(*this);
        }
    }

    const FrameCode& code_;
};

/// The root has four frames. `box` (3 frames, 100 x 100 at (100, 100), with `knob` in its corner) is on the first two.
class StageTest : public testing::Test {
protected:
    // A clip layer names its symbol by index, and the index has to be lower than that of the
    // symbol it stands in: knob is 0, box is 1, and root comes last.
    static MovieData movie() {
        const auto area = [](double side) {
            return Layer{.kind = Layer::Kind::area, .rect = {0, 0, side, side}, .keys = {{}}};
        };
        const Symbol knob{.layers = {area(20)}};
        const Symbol box{.class_name = "box",
                         .frames = 3,
                         .layers = {area(100), {.kind = Layer::Kind::clip, .name = "knob", .index = 0, .keys = {{}}}}};
        // The second key takes the box away from frame 3 on.
        const Layer placed{.kind = Layer::Kind::clip,
                           .name = "box",
                           .index = 1,
                           .keys = {{.matrix = Matrix::translation({100, 100})}, {.frame = 3, .present = false}}};
        // The root does not play by itself, so its frame changes only when a test says so; the box
        // plays.
        const Symbol root{.class_name = "root",
                          .frames = 4,
                          .plays = false,
                          .labels = {{"a", 1}, {"c", 3}},
                          .layers = {area(800), placed}};
        const Blob empty = std::make_shared<const std::string>();
        return {.symbols = {knob, box, root}, .sounds = {{"tune", empty}}, .font = empty};
    }

    void start() {
        replace_file(scratch / "test.movie", pack_movie(movie()));
        const auto classes = [this] {
            return ClipClasses{{"root", [this] { return std::make_unique<Scripted>(root_code); }},
                               {"box", [this] { return std::make_unique<Scripted>(box_code); }}};
        };
        // A second start() builds the new player before the old one is destroyed, and `root` is
        // then set anew, as the old pointer would dangle.
        player = std::make_unique<Player>(scratch / "test.movie", std::vector<MovieClass>{{"root", {}, classes}},
                                          Player::Options{.stores = &stores, .log = &log});
        root = player->stage().content().children().front()->as_clip();
    }

    Clip& box() const { return root->child("box"); }

    // Notes the event and the name of the clip that it first hit, not of the clip that listens.
    // The root has no name, so its own events end in a space.
    void hear(Clip& source, On event, const std::string& what) {
        root->listen(source, event, what, [this, what](Clip& target) { heard.push_back(what + " " + target.name); });
    }

    Scratch scratch;
    std::ostringstream log;
    MemoryStores stores;
    FrameCode root_code;
    FrameCode box_code;
    Names heard;
    // Declared after the stores, the log and the frame code, so that it is destroyed before them.
    std::unique_ptr<Player> player;
    Clip* root = nullptr;
};

TEST_F(StageTest, JumpsSettleAtOnceAndTheFrameShownRunsNothing) {
    std::vector<int> entered;
    root_code = [&](Clip& clip) {
        entered.push_back(clip.frame());
        if (clip.frame() == 3) {
            clip.next_frame();
        }
    };
    start();
    // The root is already on "a", so nothing runs. Going to "c" enters 3, whose code moves on to 4
    // before go_to() returns. The next step finds no fifth frame, and the unknown label is only
    // logged.
    root->go_to("a");
    root->go_to("c");
    root->next_frame();
    root->go_to("nowhere");
    EXPECT_THAT(entered, ElementsAre(1, 3, 4));
    // Frame 4 has no label of its own and reports the nearest one before it.
    EXPECT_EQ(root->label(), "c");
    EXPECT_THAT(log.str(), HasSubstr("no label 'nowhere'"));
}

TEST_F(StageTest, AChildThatSpansFramesStaysTheSameAndOneThatComesBackIsNew) {
    start();
    player->wait(34ms);
    EXPECT_EQ(box().frame(), 2) << "a clip that is not stopped plays";
    root->go_to(2);
    EXPECT_EQ(box().frame(), 2);
    root->go_to(3);
    EXPECT_EQ(root->find("box"), nullptr);
    root->go_to(1);
    EXPECT_EQ(box().frame(), 1);
}

TEST_F(StageTest, AClipThatRemovesItselfGoesOnHarmlesslyAndAllThatItStartedEnds) {
    box_code = [this](Clip& clip) {
        if (clip.frame() == 2) {
            const auto never = [this] { heard.emplace_back("too late"); };
            clip.every(10ms, never);
            clip.tween({.length = 10ms, .scale = 2, .done = never});
            clip.listen(*root, On::frame, "tick", [never](Clip&) { never(); });
            // Removes the box in the middle of its own code. What was started above must end with
            // it, and the two calls below must do nothing: frame 3 of the box is never entered.
            root->go_to(3);
            clip.after(1ms, never);
            clip.go_to(3);
        } else if (clip.frame() == 3) {
            heard.emplace_back("frame 3");
        }
    };
    start();
    player->wait(1s);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(log.str(), "");
}

TEST_F(StageTest, CodeThatThrowsOrNeverSettlesIsLoggedAndTheStageGoesOn) {
    root_code = [](Clip& clip) {
        // Frame 1 asks for a child that does not exist, which throws; frames 3 and 4 send each
        // other back and forth without end.
        clip.frame() == 1 ? clip.child("nobody").stop() : clip.go_to(clip.frame() == 3 ? 4 : 3);
    };
    start();
    root->go_to(3);
    EXPECT_THAT(log.str(), testing::AllOf(HasSubstr("no child 'nobody'"), HasSubstr("does not settle")));
}

TEST_F(StageTest, EventsRiseEvenWhenAHandlerRemovesTheirTarget) {
    start();
    for (const auto& [event, what] :
         {std::pair(On::over, "over"), {On::press, "press"}, {On::release, "release"}, {On::click, "click"}}) {
        hear(*root, event, what);
        hear(*root, event, what); // Not added twice.
    }
    // Takes the box away while its click is still rising. The root hears that click all the same,
    // and then an "over" of its own, since it is now what lies under the pointer.
    box().listen(box(), On::click, "leave", [this](Clip&) { root->go_to(3); });
    player->tap(Point{105, 105});
    EXPECT_THAT(heard, ElementsAre("over knob", "press knob", "release knob", "click knob", "over "));
}

TEST_F(StageTest, AClickNeedsPressAndReleaseOnOneClipAndRollingIgnoresChildren) {
    start();
    hear(*root, On::click, "click");
    hear(box(), On::roll_over, "roll_over");
    hear(box(), On::roll_out, "roll_out");
    // The press is on the knob and the release on the bare box, so there is no click. Crossing
    // between the two stays inside the box and gives no extra roll events.
    play(*player, "press 105 105; move 150 150; release");
    EXPECT_THAT(heard, ElementsAre("roll_over box", "roll_out box"));
}

TEST_F(StageTest, PointerSwitchesDecideWhoIsPressed) {
    start();
    const struct {
        bool self, children;
        std::string on_knob, on_box;
    } cases[] = {
        {true, true, "knob", "box"}, {true, false, "box", "box"}, {false, true, "knob", ""}, {false, false, "", ""}};
    for (const auto& c : cases) {
        box().pointer_enabled = c.self;
        box().pointer_children = c.children;
        EXPECT_EQ(player->stage().root().clip_at({105, 105})->name, c.on_knob);
        EXPECT_EQ(player->stage().root().clip_at({150, 150})->name, c.on_box);
    }
}

TEST_F(StageTest, TheThreeKindsOfDragging) {
    start();
    // The pointer grabs the box 10 from its corner and goes to (300, 400). The plain drag keeps
    // that distance, the centred one puts the middle of the 100-wide box under the pointer, and
    // the last is held to x from 0 to 200 and y at 100.
    const std::pair<Action, Point> cases[] = {
        {[this] { box().start_drag(); }, {290, 390}},
        {[this] { box().start_drag_centred(); }, {250, 350}},
        {[this] {
             box().start_drag_within({0, 100, 200, 0});
         },
         {200, 100}},
    };
    for (const auto& [begin, end] : cases) {
        box().move_to({100, 100});
        player->press({110, 110});
        begin();
        player->move({300, 400});
        box().stop_drag();
        // A move after stop_drag() must not carry the box along.
        play(*player, "move 5 5; release");
        EXPECT_EQ(box().position(), end);
    }
}

TEST_F(StageTest, TheSameThingsHappenHoweverTimeIsSliced) {
    const auto run = [this](Duration slice) {
        start();
        const auto note = [this](const char* what) {
            return [this, what] {
                // Frame and position are noted at the moment of the call, so a callback that runs
                // late or in another order changes the text.
                heard.push_back(what + std::to_string(box().frame()) + "@" + number_text(box().position().x));
            };
        };
        root->every(70ms, note("tick"));
        root->after(100ms, note("once"));
        box().tween(
            {.length = 250ms, .position = Point{500, 100}, .ease = Ease::exponential_out, .done = note("done")});
        for (Duration passed{}; passed < 300ms; passed += slice) {
            player->stage().advance(slice);
        }
        return std::exchange(heard, {});
    };
    const Names whole = run(300ms);
    EXPECT_THAT(whole, testing::Contains("done2@500"));
    // Ticks at 70, 140, 210 and 280 ms, the single call at 100 ms and the end of the tween at 250
    // ms.
    EXPECT_EQ(whole.size(), 6);
    EXPECT_EQ(run(1ms), whole);
}

TEST_F(StageTest, AStoreIsWrittenOnceASecondAndUnloadingWritesItAndStopsTheSound) {
    start();
    std::optional<int> percent;
    Clip* loaded = nullptr;
    load_movie(*root, "test.movie",
               {.progress = [&](auto bytes, auto total) { percent = percent_loaded(bytes, total); },
                .complete = [&](std::unique_ptr<Clip> clip) { loaded = &root->add(std::move(clip)); }});
    player->wait(100ms);
    ASSERT_EQ(percent, 100);
    loaded->movie().play_sound("tune", 1, 5);
    loaded->movie().store("s").set("n", std::int64_t{1});
    // The value is set but not yet written; a second later it is.
    EXPECT_THAT(stores.records["test.s"], IsEmpty());
    player->wait(1s);
    EXPECT_EQ(stores.records["test.s"].size(), 1);

    loaded->movie().store("s").set("m", true);
    // Removing the movie writes the second value without waiting for the next second, and stops
    // its tune.
    root->remove(*loaded);
    EXPECT_EQ(stores.records["test.s"].size(), 2);
    EXPECT_THAT(player->audio().music, IsEmpty());
}

TEST_F(StageTest, AMovieThatIsNotWholeAndSaneIsALoadError) {
    start();
    const auto changed = [](const std::function<void(MovieData&)>& change) {
        MovieData data = movie();
        change(data);
        return pack_movie(data);
    };
    const std::string whole = pack_movie(movie());
    const std::pair<std::string, const char*> cases[] = {
        {"", "missing"},
        {whole.substr(0, whole.size() / 2), "zip"},
        {changed([](MovieData& m) { m.symbols[1].class_name = "stranger"; }), "unknown class 'stranger'"},
        {changed([](MovieData& m) { m.symbols[1].layers[1].index = 1; }), "out of range"},
        {changed([](MovieData& m) { m.symbols[2].labels[0].frame = 9; }), "out of range"},
        {changed([](MovieData& m) { m.font = std::make_shared<const std::string>(100 << 20, ' '); }), "too large"},
        {changed([](MovieData& m) {
             m.symbols[1].layers.resize(1000, m.symbols[1].layers[1]);
             m.symbols[2].layers.resize(1000, m.symbols[2].layers[1]);
         }),
         "too large"},
    };
    for (const auto& [bytes, fault] : cases) {
        // The outer parentheses keep the comma of the capture list from splitting the macro's
        // arguments.
        EXPECT_THAT(([this, file = &bytes] { player->stage().open_movie("x.movie", *file); }),
                    testing::ThrowsMessage<LoadError>(HasSubstr(fault)));
    }
}

} // namespace
} // namespace quenvale
