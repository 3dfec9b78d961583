/*
 * Logs each request in call order and keeps the current music state beside the log, so a test can
 * check either the history or the present.
 */
#include "platform/sound/RecordingAudioBackend.h"

namespace eng {

void RecordingAudioBackend::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    entries_.push_back(Entry{Kind::Music, clip.name, volume, loop, clip.isAudio()});
    music_ = clip.name;
    musicVolume_ = volume;
    musicLoops_ = loop;
}

void RecordingAudioBackend::StopMusic() {
    entries_.push_back(Entry{Kind::Stop, {}, 0, false, false});
    // Volume and loop flag keep their last values; the empty name alone says that no music plays.
    music_.clear();
}

void RecordingAudioBackend::SetMusicVolume(float volume) {
    entries_.push_back(Entry{Kind::Volume, {}, volume, false, false});
    musicVolume_ = volume;
}

void RecordingAudioBackend::PlayEffect(const AudioClip& clip, float volume) {
    entries_.push_back(Entry{Kind::Effect, clip.name, volume, false, clip.isAudio()});
}

std::vector<RecordingAudioBackend::Entry> RecordingAudioBackend::Effects() const {
    // Copies, so the result stays valid when later requests grow the log.
    std::vector<Entry> out;
    for (auto& e : entries_)
        if (e.kind == Kind::Effect) out.push_back(e);
    return out;
}

}  // namespace eng
