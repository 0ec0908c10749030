// A provider of advertising that shows pictures of our own rooms, and sends nothing anywhere.
#pragma once

#include "stage/adverts.h"
#include "stage/movie.h"

namespace quenvale {

class HouseAdverts final : public Adverts {
public:
    /// Without all three identifiers it is unsupported.
    explicit HouseAdverts(AdSettings settings = {}) : settings_(std::move(settings)) {}

    const AdSettings& settings() const override { return settings_; }
    bool supported() const override;
    bool admob_supported() const override { return supported(); }
    bool interstitials_supported() const override { return supported(); }
    std::string version() const override { return "house 1.0"; }

    void start_admob(const std::string& /*publisher*/) override {}
    std::unique_ptr<Ad> create_banner(Clip& owner, const std::string& unit) override;
    std::unique_ptr<Ad> create_interstitial(Clip& owner, const std::string& unit) override;

private:
    AdSettings settings_;
};

/// No file means no advertising; a malformed one costs a line in the log as well.
AdSettings read_ad_settings(const std::filesystem::path& file, Log& log);

/// Of adverts.movie, which has the banner on one frame and the interstitial on another.
MovieClass adverts_movie();

} // namespace quenvale
