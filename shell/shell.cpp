/*
 * Sets up a banner and an interstitial on its first frame, then loads the catalogue movie and
 * places it in the child "Cont". Each advert is set up under a guard of its own, so a failure in
 * one skips neither the other nor the loading. From then on everything runs through callbacks:
 * adverts answer their requests, and the loader reports success or failure.
 */
#include "shell/shell.h"

#include "stage/adverts.h"
#include "stage/loader.h"
#include "stage/stage.h"

#include <fmt/core.h>

namespace quenvale {
namespace {

class Shell final : public Clip {
    void enter_frame() override {
        stop();
        // Advertising that fails never keeps the game from starting.
        stage().guard([this] { set_up_banner(); });
        stage().guard([this] { set_up_interstitial(); });
        ShellMain_fun();
    }

    Adverts& adverts() const { return stage().services().adverts; }

    void set_up_banner() {
        trace(fmt::format("Adverts Supported:       {}", adverts().supported()));
        trace("Adverts Version:         " + adverts().version());
        if (!adverts().supported() || !adverts().admob_supported()) {
            // `_adView` stays null here; no other method uses it.
            return;
        }
        adverts().start_admob(adverts().settings().publisher);
        _adView = adverts().create_banner(*this, adverts().settings().banner_unit);
        // The handlers are in place before the first request, so that no answer is missed.
        _adView->on_loaded = [this] { trace("Ad Received"); };
        _adView->on_error = [this](int code) { trace(fmt::format("ERROR: {}", code)); };
        _adView->request();
        _adView->show();
        _adView->request();
    }

    void set_up_interstitial() {
        if (!adverts().interstitials_supported()) {
            return;
        }
        interstitial = adverts().create_interstitial(*this, adverts().settings().interstitial_unit);
        interstitial->on_loaded = [this] { loadedHandler(); };
        interstitial->on_error = [this](int code) { trace(fmt::format("Error{}", code)); };
        interstitial->request();
        interstitial->on_opened = [this] { openedHandler(); };
    }

    void loadedHandler() const {
        // The advert is shown from here rather than from the set-up, because a request is answered
        // only later.
        if (interstitial->loaded()) {
            interstitial->show();
        }
    }

    /// Every opening adds one more timer, and none is ever stopped.
    void openedHandler() {
        interstitial->request();
        every(10min, [this] { interstitial->request(); });
    }

    void ShellMain_fun() {
        load_movie(*this, "docMain.movie",
                   {.complete =
                        [this](std::unique_ptr<Clip> catalogue) {
                            // Ownership of the loaded movie passes to "Cont". When loading fails
                            // nothing is added, and the message is only traced.
                            child("Cont").add(std::move(catalogue));
                            trace("Shell Complete: docMain");
                        },
                    .error = [this](const std::string& message) { trace("Shell Error: " + message); }});
    }

    // Both adverts are members because their handlers and the timers go on using them after the
    // set-up has returned.
    std::unique_ptr<Ad> _adView;
    std::unique_ptr<Ad> interstitial;
};

} // namespace

MovieClass shell_movie() {
    return {"shell",
            [] {
                return Blueprint{.fixtures = {{"container", {1}}}};
            },
            [] {
                return ClipClasses{{"shell", std::make_unique<Shell>}};
            }};
}

} // namespace quenvale
