/*
 * Plays the part of an advertising provider with a movie of its own. request() loads adverts.movie
 * through the owner, receive() keeps it waiting and reports it, and show() moves it to the root of
 * the stage with room thumbnails in its frames. A banner goes up as soon as it is both wanted and
 * loaded, in either order. An interstitial must be loaded before show(), and after it closes a
 * rest has to pass before the next one.
 */
#include "platform/adverts/house_adverts.h"

#include "platform/disk.h"
#include "stage/loader.h"
#include "stage/stage.h"

#include <nlohmann/json.hpp>

namespace quenvale {
namespace {

constexpr int internal_error = 0;
constexpr int no_fill = 3;
constexpr int rooms_to_show = 16;
constexpr double banner_height = 52;

/// The shell shows an interstitial whenever one loads and asks for the next at once, so without a rest between them
/// the player would never reach the game.
constexpr Duration rest_between_interstitials = 5min;

/// One of the two faces of adverts.movie, over everything on the stage.
class HouseAd : public Ad {
public:
    HouseAd(Clip& owner, std::string face) : owner_(owner), face_(std::move(face)) {}

    void request() override {
        if (!available()) {
            // Reported a moment later, not from inside request(), so the caller hears of it after
            // the call has returned, as with a load.
            owner_.after(1ms, [this] { fail(no_fill); });
            return;
        }
        load_movie(owner_, "adverts.movie",
                   {.complete = [this](std::unique_ptr<Clip> movie) { receive(std::move(movie)); },
                    .error = [this](const std::string&) { fail(internal_error); }});
    }

    bool loaded() const override { return waiting_ != nullptr; }

protected:
    virtual bool available() const { return true; }
    virtual void arrived() {}

    Stage& stage() const { return owner_.stage(); }

    /// Puts the loaded ad on the stage, with the next few rooms in its picture frames.
    Clip& put_up() {
        // The move leaves waiting_ null, so loaded() is false again until another request
        // succeeds.
        Clip& ad = stage().root().add(std::move(waiting_));
        ad.pose(ad.frame_of(face_).value_or(1));
        // Fills picture1, picture2 and so on up to the first number that is missing.
        for (int number = 1; Clip* holder = ad.find("picture" + std::to_string(number)); ++number) {
            const Rect frame = holder->local_bounds();
            // The count runs on from one ad to the next of this object and wraps: 15 gives row 16,
            // and 16 gives row 1.
            const int row = pictures_shown_++ % rooms_to_show + 1;
            load_picture(*holder, "Thumb/" + std::to_string(row) + ".png", {.complete = [holder, frame](auto picture) {
                picture->resize({frame.width, frame.height});
                holder->add(std::move(picture));
            }});
        }
        return ad;
    }

    static void tell(const Action& listener) {
        if (listener) {
            listener();
        }
    }

private:
    void receive(std::unique_ptr<Clip> movie) {
        // Asked again because things may have changed during the load: an interstitial that went
        // up meanwhile makes this one unavailable, and it is dropped as unfilled.
        if (!available()) {
            fail(no_fill);
            return;
        }
        waiting_ = std::move(movie);
        tell(on_loaded);
        // Comes after on_loaded, whose listener may already have called show(). The banner's
        // shown_ flag keeps that from putting it up twice.
        arrived();
    }

    void fail(int code) const {
        if (on_error) {
            on_error(code);
        }
    }

    Clip& owner_;
    std::string face_;
    std::unique_ptr<Clip> waiting_;
    int pictures_shown_ = 0;
};

class Banner final : public HouseAd {
public:
    explicit Banner(Clip& owner) : HouseAd(owner, "banner") {}

    void show() override {
        wanted_ = true;
        arrived();
    }

private:
    void arrived() override {
        // The exchange comes last, so shown_ is set only when the banner really goes up. From then
        // on, further loads put up nothing.
        if (wanted_ && loaded() && !std::exchange(shown_, true)) {
            stage().fit_content_above(stage_rect.height - banner_height);
            put_up();
        }
    }

    bool wanted_ = false;
    bool shown_ = false;
};

class Interstitial final : public HouseAd {
public:
    explicit Interstitial(Clip& owner) : HouseAd(owner, "interstitial") {}

    void show() override {
        if (!loaded()) {
            return;
        }
        Clip& ad = put_up();
        // While the ad is open no time is late enough, so every request is refused. Closing it
        // sets the real limit: closed at minute 3, the next can load from minute 8.
        next_available_ = Duration::max();
        ad.listen(ad.child("close_ad"), On::click, "close", [this, &ad](Clip&) {
            next_available_ = stage().now() + rest_between_interstitials;
            stage().root().remove(ad);
            tell(on_closed);
        });
        tell(on_opened);
    }

private:
    bool available() const override { return stage().now() >= next_available_; }

    // Zero at first, so the first request doesn't have to wait.
    Duration next_available_{};
};

} // namespace

bool HouseAdverts::supported() const {
    return !settings_.publisher.empty() && !settings_.banner_unit.empty() && !settings_.interstitial_unit.empty();
}

std::unique_ptr<Ad> HouseAdverts::create_banner(Clip& owner, const std::string& /*unit*/) {
    return std::make_unique<Banner>(owner);
}

std::unique_ptr<Ad> HouseAdverts::create_interstitial(Clip& owner, const std::string& /*unit*/) {
    return std::make_unique<Interstitial>(owner);
}

AdSettings read_ad_settings(const std::filesystem::path& file, Log& log) {
    // With an error code exists() doesn't throw, and a check that fails counts as no file.
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        return {};
    }
    try {
        const auto settings = nlohmann::json::parse(read_file(file));
        // A missing key gives an empty text, which leaves the provider unsupported. A value of
        // another type, or a document that isn't an object, throws and is logged below.
        return {settings.value("publisher", ""), settings.value("banner_unit", ""),
                settings.value("interstitial_unit", "")};
    } catch (const std::exception&) {
        // The parser's own message would quote the identifiers.
        log.failure("no advertising: " + file.string() + " is not a JSON object of texts");
        return {};
    }
}

MovieClass adverts_movie() {
    // Both faces share one movie, the banner on frame 1 and the interstitial on frame 2, and
    // put_up() poses it on the one it needs.
    const auto blueprint = [] {
        return Blueprint{.screens = {{"banner", 1, false}, {"interstitial", 2, false}},
                         .fixtures = {{"banner", {1}}, {"interstitial", {2}}}};
    };
    return {"adverts", blueprint, [] { return ClipClasses{{"adverts", std::make_unique<Clip>}}; }};
}

} // namespace quenvale
