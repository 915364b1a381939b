/*
 * Plays effects through two pools of sources used in turn, and keeps one further source for a
 * looping effect and one for music. Clips are looked up by path in a cache that the constructor
 * fills with the music. A change of music runs as a routine that lowers the music source, swaps
 * the clip and raises it again. The fade and the volume setters therefore write the same volume.
 */
#include "core/audio/AudioManager.h"

#include "core/player/UserManager.h"
#include "platform/ui/Button.h"

namespace {

// From full volume, 1 / 0.08 is 12.5, so a fade takes 13 steps of 0.05 seconds, about 0.65 seconds
// each way.
constexpr float kFadeStep = 0.08f;
constexpr float kFadeInterval = 0.05f;

void Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool loop) {
    source.clip = std::move(clip);
    source.loop = loop;
    source.Play();
}

}  // namespace

AudioManager::AudioManager() {
    for (Pool* pool : {&sfx_, &dir_}) {
        for (Ref<AudioSource>& source : pool->sources) source = Host().Add<AudioSource>();
    }
    bgmAudio = Host().Add<AudioSource>();
    loopSfxAudio = Host().Add<AudioSource>();
    VolumeChange();
    for (const std::string name : {"Boss", "Game", "Lobby", "Arena_Lobby", "Arena_Main"})
        OnLoadAudioClip("Audio/BGM/" + name);
    Control::OnSound().Subscribe(this, [this](const std::string& name) { PlaySFX(name); });
}

void AudioManager::PlayLoopSFX(const std::string& name) {
    if (name.empty()) return loopSfxAudio->Stop();
    if (auto clip = OnLoadAudioClip("Audio/SFX/" + name)) Start(*loopSfxAudio, std::move(clip), true);
}

void AudioManager::PlayBGM(const std::string& name) {
    // A fade stopped part way leaves the music at whatever level it had reached, so the player's
    // volumes are put back first. This also ends a `VolumeMute`.
    VolumeChange();
    // A fade-in and a fade-out on the one source would cancel each other for good.
    fade_.Stop();
    fade_ = Run(BGMChangeCour(name));
}

void AudioManager::NoneDelayBGMPlay(const std::string& name) {
    Start(*bgmAudio, OnLoadAudioClip("Audio/BGM/" + name), true);
}

void AudioManager::VolumeChange() {
    SetVolumes(UserManager::SFXVolume(), UserManager::BGMVolume());
}

std::shared_ptr<AudioClip> AudioManager::OnLoadAudioClip(const std::string& path) {
    // `try_emplace` adds an empty pointer only for a new path, so each path is loaded once and
    // later calls get that first result.
    const auto [entry, isNew] = audioCache.try_emplace(path);
    if (isNew) entry->second = AudioClip::Load(path);
    return entry->second;
}

void AudioManager::PlayNext(Pool& pool, const std::string& name) {
    // The index moves before it is used, so the sources play in the order 1, 2, 3, 4, 0, and a
    // sixth sound cuts the oldest. It moves even when the clip is missing.
    pool.last = (pool.last + 1) % pool.sources.size();
    if (auto clip = OnLoadAudioClip("Audio/SFX/" + name)) Start(*pool.sources[pool.last], std::move(clip), false);
}

void AudioManager::SetVolumes(float effects, float music) {
    for (const Pool* pool : {&sfx_, &dir_}) {
        for (const Ref<AudioSource>& source : pool->sources) source->volume = effects;
    }
    loopSfxAudio->volume = effects;
    bgmAudio->volume = music;
}

// The name is taken by value because the routine outlives the call that started it. At a music
// volume of 0 neither loop waits, and the clip changes at once.
Routine AudioManager::BGMChangeCour(std::string name) {
    while (bgmAudio->volume > 0) {
        bgmAudio->volume = std::max(0.f, bgmAudio->volume - kFadeStep);
        co_await Seconds(kFadeInterval);
    }
    if (name.empty()) {
        bgmAudio->Stop();
    } else {
        NoneDelayBGMPlay(name);
    }
    // The target is read again at each step, so a setting changed during the fade is followed.
    // `std::min` stops at the target: for 0.5, the sixth step reaches 0.48 and the seventh 0.5.
    while (bgmAudio->volume < UserManager::BGMVolume()) {
        bgmAudio->volume = std::min(UserManager::BGMVolume(), bgmAudio->volume + kFadeStep);
        co_await Seconds(kFadeInterval);
    }
}

void AudioClickSound::OnStart() {
    if (Button* button = Host().Get<Button>()) button->sound = EnumName(audioSound);
}
