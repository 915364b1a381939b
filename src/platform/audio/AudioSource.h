#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

struct Mix_Chunk;

// A sound of the assets, decoded when it is loaded.
class AudioClip {
public:
    // Null when there is no sound at that resource path.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& Path() const { return path_; }

private:
    friend class AudioSource;

    std::string path_;
    Mix_Chunk* samples_ = nullptr;
};

// Plays one clip at a time. Without a sound card it keeps its state and stays silent.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // Starts the clip from its beginning, cutting whatever was playing.
    void Play();
    void Stop();
    // The clip of the last `Play`, until `Stop`.
    const AudioClip* PlayedClip() const { return played_.get(); }

    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;

    // For the engine.
    static void OpenDevice();
    static void CloseDevice();

private:
    std::shared_ptr<AudioClip> played_;
    size_t channel_;
};
