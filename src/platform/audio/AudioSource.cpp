/*
 * Gives each source a mixer channel of its own for as long as it lives. Samples are decoded only
 * while the device is open, so it has to be opened before the clips are loaded.
 */
#include "platform/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/system/Resources.h"

namespace {

bool deviceOpen = false;
std::vector<bool> channelTaken;

// Takes the lowest free slot or adds one: with 0 and 2 in use it returns 1.
size_t TakeChannel() {
    const auto channel = size_t(std::find(channelTaken.begin(), channelTaken.end(), false) - channelTaken.begin());
    if (channel == channelTaken.size()) channelTaken.push_back(true);
    channelTaken[channel] = true;
    if (deviceOpen) Mix_AllocateChannels(int(channelTaken.size()));
    return channel;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const std::optional<std::string> file = Resources::FindFile(path + ".wav");
    if (!file) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->path_ = path;
    // Without a device the clip is still returned, so null means only that the file was not found.
    if (deviceOpen) clip->samples_ = Mix_LoadWAV(file->c_str());
    return clip;
}

AudioClip::~AudioClip() {
    if (samples_) Mix_FreeChunk(samples_);
}

AudioSource::AudioSource() : channel_(TakeChannel()) {}

AudioSource::~AudioSource() {
    // Halts the channel before its slot is given back, so the next owner does not inherit the
    // sound.
    Stop();
    channelTaken[channel_] = false;
}

void AudioSource::Play() {
    Stop();
    // Shares ownership while the mixer reads the samples, even if `clip` is replaced meanwhile.
    played_ = clip;
    // Sets the volume before the first sample is heard; it needs `played_` to be set.
    OnLateFrame();
    if (clip && clip->samples_) Mix_PlayChannel(int(channel_), clip->samples_, loop ? -1 : 0);
}

void AudioSource::Stop() {
    if (deviceOpen) Mix_HaltChannel(int(channel_));
    played_.reset();
}

void AudioSource::OnLateFrame() {
    if (deviceOpen && played_) Mix_Volume(int(channel_), RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

void AudioSource::OpenDevice() {
    deviceOpen = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (!deviceOpen) Log::Error("Playing without sound: {0}", SDL_GetError());
}

void AudioSource::CloseDevice() {
    if (std::exchange(deviceOpen, false)) Mix_CloseAudio();
}
