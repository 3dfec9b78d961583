/*
 * Plays a widget's clips through a sound source on its parent, which Start looks up or adds. An
 * event makes no sound when its clip name is empty or when there was no parent to hold a source.
 */
#include "shell/ButtonEventWithAudio.h"

#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/sound/AudioSource.h"

ENG_REGISTER(ButtonEventWithAudio)

void ButtonEventWithAudio::Start() {
    eng::Object* parent = gameObject()->parent();
    if (!parent) return;
    eng::AudioSource* source = parent->GetComponent<eng::AudioSource>();
    if (!source) {
        // The first widget to start adds the source and its siblings then find it. It must not
        // play by itself, only when a widget asks.
        source = parent->AddComponent<eng::AudioSource>();
        source->playOnAwake = false;
    }
    m_AudioSource = source;
}

void ButtonEventWithAudio::OnPointerEnter(const eng::PointerEvent&) {
    Play(enterClip);
}

void ButtonEventWithAudio::OnPointerExit(const eng::PointerEvent&) {
    Play(exitClip);
}

void ButtonEventWithAudio::OnPointerClick(const eng::PointerEvent&) {
    Play(clickClip);
}

void ButtonEventWithAudio::Play(const std::string& clip) {
    if (clip.empty() || !m_AudioSource) return;
    m_AudioSource->PlayOneShot(clip);
}
