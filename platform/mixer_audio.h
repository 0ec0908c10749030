// Sound through SDL2_mixer. Without an audio device it is silent.
#pragma once

#include "stage/services.h"

namespace quenvale {

class MixerAudio final : public Audio {
public:
    explicit MixerAudio(Log& log);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    /// The mixer streams one piece of music at a time: a new one takes the place of the last.
    SoundChannel play(const Blob& sound, int repeats, double volume) override;
    bool playing(SoundChannel channel) const override;
    void set_volume(SoundChannel channel, double volume) override;
    void stop(SoundChannel channel) override;
    void stop_all() override;

    /// Holds all sound while the program is in the background.
    void suspend(bool suspended) const;

private:
    struct Voice {
        Blob source;
        std::shared_ptr<void> decoded; ///< Freeing it stops it.
        int track = 0;
    };

    static constexpr int music_track = -2;

    Log& log_;
    bool open_ = false;
    SoundChannel last_channel_ = 0;
    std::map<SoundChannel, Voice> voices_;
};

} // namespace quenvale
