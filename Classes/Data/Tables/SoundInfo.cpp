/*
 * Keeps the sound switches and plays music and effects on request through the pool's audio engine.
 * Loading preloads the files and restores the switches from the save record; messages then start
 * or stop sounds, or read and change the settings. Without an audio engine, requests play nothing
 * but the settings are still kept.
 */
#include "Data/Tables/SoundInfo.h"

#include "Data/Messages/SI_SoundBGM.h"
#include "Data/Messages/SI_SoundEffect.h"
#include "Data/Messages/SI_SoundInfo.h"
#include "Data/Pool/DataLog.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Xml/XMLAttributeRead.h"
#include "Engine/Audio/AudioEngine.h"
#include "Kernel/MessageCast.h"

namespace qv {

const std::array<const char*, 3> SoundInfo::sMusicList = {"bgm1.mp3", "bgm2.mp3", "bgm3.mp3"};

// Requests name an effect by its position here, from 0 to 51, so the order is fixed. Repeated
// names are separate entries: magic1.wav stands at both 21 and 24, and removing one would shift
// all the later indexes.
const std::array<const char*, 52> SoundInfo::sEffectList = {
    "button1.wav",   "button2.wav",      "ready.wav",        "go.wav",       "win.wav",      "lose.wav",
    "block1.wav",    "block2.wav",       "block3.wav",       "match.wav",    "magic_i.wav",  "sword_i.wav",
    "guard_i.wav",   "special_i.wav",    "level.wav",        "boxopen.wav",  "cardget.wav",  "sword_damage.wav",
    "magic_damage.wav", "defence.wav",   "sword1.wav",       "magic1.wav",   "special1.wav", "sword2.wav",
    "magic1.wav",    "sword2.wav",       "sword3.wav",       "magic3.wav",   "special3.wav", "sword4.wav",
    "magic1.wav",    "special4.wav",     "sword5.wav",       "magic5.wav",   "special5.wav", "sword6.wav",
    "magic1.wav",    "special6.wav",     "sword7.wav",       "magic7.wav",   "special7.wav", "sword8.wav",
    "magic8.wav",    "special8.wav",     "sword9.wav",       "magic1.wav",   "special9.wav", "sword10.wav",
    "magic10.wav",   "special10.wav",    "counter.wav",      "success.wav"};

SoundInfo::SoundInfo() : GameDataObserve(eInternalData_SoundInfo) {}

SoundInfo::~SoundInfo()
{
    if (audio != nullptr) {
        audio->end();
    }
}

void SoundInfo::loadGameData(InternalDataPool* pool)
{
    // answerSettings saves through this pool, so it must be set before a settings message arrives.
    setDataPool(pool);
    audio = pool->getAudio();
    if (audio != nullptr) {
        // Files are preloaded whatever the switches say, so turning sound on later needs no
        // loading.
        for (const char* music : sMusicList) {
            audio->preloadMusic(music);
        }
        for (const char* effect : sEffectList) {
            audio->preloadEffect(effect);
        }
    }
    // A first start has no record: both switches on, volumes as the engine has them.
    const XMLColum* record = pool->findSaveRecord(kRecord);
    if (record == nullptr) {
        musicOn = true;
        effectsOn = true;
        hintsOn = true;
        return;
    }
    // The music switch is kept under sound_effect and the effects switch under sound_music.
    musicOn = readAttributeBool(*record, "sound_effect", true);
    effectsOn = readAttributeBool(*record, "sound_music", true);
    // Saves from before the hint switch have none: hints are on.
    hintsOn = readAttributeBool(*record, "hint", true);
    applyVolumes();
}

// The first two keys are crossed exactly as in loadGameData. Music off is written as false under
// sound_effect and read back from there into musicOn; changing only one side would swap the
// player's settings.
void SoundInfo::saveGameData(InternalDataPool* pool)
{
    pool->setLocalData(kRecord, "sound_effect", musicOn);
    pool->setLocalData(kRecord, "sound_music", effectsOn);
    pool->setLocalData(kRecord, "hint", hintsOn);
}

// A switch that is off only sets the volume to 0. Playback is not stopped, so turning the music on
// again makes the running track audible.
void SoundInfo::applyVolumes()
{
    if (audio != nullptr) {
        audio->setEffectsVolume(effectsOn ? kEffectsVolume : 0.0f);
        audio->setMusicVolume(musicOn ? kMusicVolume : 0.0f);
    }
}

void SoundInfo::processObserve(SubjectInfo* info)
{
    switch (info->kind) {
    case SI_SoundBGM::kKind:
        playMusic(messageCast<const SI_SoundBGM>(*info));
        break;
    case SI_SoundEffect::kKind:
        playEffect(messageCast<const SI_SoundEffect>(*info));
        break;
    case SI_SoundInfo::kKind:
        answerSettings(messageCast<SI_SoundInfo>(*info));
        break;
    default:
        break;
    }
}

void SoundInfo::playMusic(const SI_SoundBGM& request)
{
    // An index of -1 with play set does nothing. With play off the music stops whatever the index
    // is.
    if (request.index != -1 && request.play) {
        if (request.index < 0 || request.index >= static_cast<int>(sMusicList.size())) {
            logDataError("music track %d does not exist", request.index);
        } else if (request.index != currentTrack) {
            if (audio != nullptr) {
                audio->playMusic(sMusicList[static_cast<std::size_t>(request.index)], true);
            }
            currentTrack = request.index;
        }
    } else if (!request.play && audio != nullptr) {
        // The track stays the current one, so asking for it again does not restart it.
        audio->stopMusic();
    }
}

void SoundInfo::playEffect(const SI_SoundEffect& request) const
{
    // An index of -1 means no effect and passes silently, while other values outside the list,
    // such as 52, are logged.
    if (request.index == -1 || !request.play) {
        return;
    }
    if (request.index < 0 || request.index >= static_cast<int>(sEffectList.size())) {
        logDataError("sound effect %d does not exist", request.index);
    } else if (audio != nullptr) {
        audio->playEffect(sEffectList[static_cast<std::size_t>(request.index)]);
    }
}

void SoundInfo::answerSettings(SI_SoundInfo& message)
{
    if (message.write) {
        musicOn = message.musicOn;
        effectsOn = message.effectsOn;
        // A message that carries no hint value leaves the hint switch as it was.
        hintsOn = message.hintsOn.value_or(hintsOn);
        applyVolumes();
        // The new settings go into the save record at once, without waiting for the pool to call
        // saveGameData.
        saveGameData(getDataPool());
    } else {
        message.musicOn = musicOn;
        message.effectsOn = effectsOn;
        message.hintsOn = hintsOn;
    }
}

} // namespace qv
