// The advertising extension, as the shell sees it. platform/ supplies a provider. Any call may throw.
#pragma once

#include "stage/scheduler.h"

#include <string>

namespace quenvale {

class Clip;

/// The ad network's names for the publisher and its two advertising units. None is built in.
struct AdSettings {
    std::string publisher;
    std::string banner_unit;
    std::string interstitial_unit;
};

/// A banner or an interstitial. One object serves any number of requests.
class Ad {
public:
    virtual ~Ad() = default;

    /// Makes a new, empty request. It is answered later, by `on_loaded` or `on_error`.
    virtual void request() = 0;
    virtual bool loaded() const = 0;
    virtual void show() = 0;

    Action on_loaded;
    std::function<void(int code)> on_error;
    Action on_opened;
    Action on_closed;
};

class Adverts {
public:
    virtual ~Adverts() = default;

    virtual const AdSettings& settings() const = 0;
    virtual bool supported() const = 0;
    virtual bool admob_supported() const = 0;
    virtual bool interstitials_supported() const = 0;
    virtual std::string version() const = 0;

    virtual void start_admob(const std::string& publisher) = 0;
    /// Of the smart size, at the bottom centre. The events of an ad end with `owner`.
    virtual std::unique_ptr<Ad> create_banner(Clip& owner, const std::string& unit) = 0;
    virtual std::unique_ptr<Ad> create_interstitial(Clip& owner, const std::string& unit) = 0;
};

} // namespace quenvale
