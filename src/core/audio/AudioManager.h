#pragma once

#include <array>
#include <map>
#include <string>

#include "core/Singleton.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Enum.h"

NAMED_ENUM(PAudioSFX, BackClick, Click, SlimeSpawn, SlimeUpgrade, SlimeAttack, SlimeDown, MonsterFreeze, MonsterFire,
           MonsterLight, Hit, Sell, TextUp, Coin, Electric, Thud, Clock, MineOpen, Click_Nagative, SFX_roulette,
           SlimeDamage);

// Plays the music and the effects at the player's volumes. It also gives every UI control its click.
class AudioManager : public Singleton<AudioManager> {
public:
    AudioManager();
    // Calling it is what makes the service exist.
    void Init() {}

    void PlaySFX(PAudioSFX sfx) { PlaySFX(EnumName(sfx)); }
    void PlaySFX(const std::string& name) { PlayNext(sfx_, name); }
    // The battle's frequent sounds have sources of their own, so that they never cut the others.
    void PlayDIR(PAudioSFX sfx) { PlayDIR(EnumName(sfx)); }
    void PlayDIR(const std::string& name) { PlayNext(dir_, name); }
    // The empty name stops the loop.
    void PlayLoopSFX(PAudioSFX sfx) { PlayLoopSFX(EnumName(sfx)); }
    void PlayLoopSFX(const std::string& name);

    // Fades out and in; the empty name stops the music.
    void PlayBGM(const std::string& name);
    void NoneDelayBGMPlay(const std::string& name);

    void VolumeChange();
    void VolumeMute() { SetVolumes(0, 0); }
    // Also remembers that a clip is missing.
    std::shared_ptr<AudioClip> OnLoadAudioClip(const std::string& path);

    Ref<AudioSource> bgmAudio;
    Ref<AudioSource> loopSfxAudio;

private:
    struct Pool {
        std::array<Ref<AudioSource>, 5> sources;
        size_t last = 0;
    };

    void PlayNext(Pool& pool, const std::string& name);
    void SetVolumes(float effects, float music);
    Routine BGMChangeCour(std::string name);

    Pool sfx_;
    Pool dir_;
    Task fade_;
    std::map<std::string, std::shared_ptr<AudioClip>> audioCache;
};

// Gives the button of its object another click sound.
class AudioClickSound : public Component {
public:
    explicit AudioClickSound(PAudioSFX sound) : audioSound(sound) {}
    void OnStart() override;

    PAudioSFX audioSound;
};
