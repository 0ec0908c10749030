#include "platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace quenvale {

MixerAudio::MixerAudio(Log& log) : log_(log) {
    constexpr int buffer_samples = 2048;
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, buffer_samples) == 0;
    if (!open_) {
        log_.failure(std::string("playing without sound: ") + SDL_GetError());
    }
}

MixerAudio::~MixerAudio() {
    voices_.clear();
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundChannel MixerAudio::play(const Blob& sound, int repeats, double volume) {
    if (!open_) {
        return 0;
    }
    const bool music = repeats > 0;
    std::erase_if(voices_, [&](const auto& entry) {
        return !playing(entry.first) || (music && entry.second.track == music_track);
    });
    SDL_RWops* source = SDL_RWFromConstMem(sound->data(), static_cast<int>(sound->size()));
    Voice voice{.source = sound, .track = music_track};
    if (music) {
        if (Mix_Music* stream = Mix_LoadMUSType_RW(source, MUS_OGG, 1)) {
            voice.decoded = std::shared_ptr<Mix_Music>(stream, Mix_FreeMusic);
            Mix_PlayMusic(stream, repeats);
        }
    } else if (Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1)) {
        voice.decoded = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
        voice.track = Mix_PlayChannel(-1, chunk, 0);
    }
    if (!voice.decoded) {
        log_.failure(std::string("cannot play a sound: ") + SDL_GetError());
        return 0;
    }
    if (voice.track == -1) {
        return 0; // Every track is sounding already.
    }
    voices_[++last_channel_] = std::move(voice);
    set_volume(last_channel_, volume);
    return last_channel_;
}

bool MixerAudio::playing(SoundChannel channel) const {
    const auto found = voices_.find(channel);
    if (found == voices_.end()) {
        return false;
    }
    const Voice& voice = found->second;
    return voice.track == music_track
               ? Mix_PlayingMusic() != 0
               : Mix_Playing(voice.track) != 0 && Mix_GetChunk(voice.track) == voice.decoded.get();
}

void MixerAudio::set_volume(SoundChannel channel, double volume) {
    if (!playing(channel)) {
        return;
    }
    const int level = static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
    if (const int track = voices_.at(channel).track; track == music_track) {
        Mix_VolumeMusic(level);
    } else {
        Mix_Volume(track, level);
    }
}

void MixerAudio::stop(SoundChannel channel) { voices_.erase(channel); }

void MixerAudio::stop_all() { voices_.clear(); }

void MixerAudio::suspend(bool suspended) const {
    if (open_ && suspended) {
        Mix_PauseMusic();
    } else if (open_) {
        Mix_ResumeMusic();
    }
}

} // namespace quenvale
