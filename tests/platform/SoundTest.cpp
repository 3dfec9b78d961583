/*
 * Plays clips through eng::Audio into a backend that records requests, then checks what was
 * recorded. Music has a single channel, so a new piece silences the one before, while effects are
 * listed one by one with their final volume. Sources follow their object: switching it off stops
 * the music, and switching it on can start it.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/sound/Audio.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/RecordingAudioBackend.h"

namespace {

using Kind = eng::RecordingAudioBackend::Kind;
const std::filesystem::path kMedia = std::filesystem::path(HOMESTEAD_TEST_DATA) / "media";

TEST(SoundTest, MusicLoopsAtItsVolumeUntilItsSourceGoes) {
    TestEngine t{kMedia};
    auto* canvas = t.scene().CreateObject("Canvas");
    auto* music = canvas->AddComponent<eng::AudioSource>();
    auto* rec = eng::Audio::Current().recording();
    // The pointer is used throughout the test, so a null one ends it here.
    ASSERT_NE(rec, nullptr);

    music->SetClip("Audio/Main");
    EXPECT_TRUE(music->Clip().isAudio());
    music->SetVolume(0.5f);
    music->SetLoop(true);
    music->Play();
    t->RunSeconds(2);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 2.0f, 0.05f);
    EXPECT_EQ(rec->music(), "Audio/Main");
    EXPECT_FLOAT_EQ(rec->musicVolume(), 0.5f);
    EXPECT_TRUE(rec->musicLoops());

    music->SetVolume(0.3f);  // the settings slider
    EXPECT_FLOAT_EQ(rec->musicVolume(), 0.3f);
    // Switching off the object stops its source at once, with no frame in between, and empties the
    // music channel.
    canvas->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(rec->music(), "");
    EXPECT_EQ(rec->entries().back().kind, Kind::Stop);
}

TEST(SoundTest, MissingClipIsNamedButNotAudioAndEffectsScaleBySource) {
    TestEngine t{kMedia};
    auto* o = t.scene().CreateObject("Button");
    auto* source = o->AddComponent<eng::AudioSource>();
    source->volume = 0.5f;
    auto& audio = eng::Audio::Current();
    EXPECT_FALSE(audio.LoadClip("Audio/Nothing").isAudio());
    // A name that climbs out of the media folder is not loaded as audio.
    EXPECT_FALSE(audio.LoadClip("../Audio/Main").isAudio());

    // A clip without audio is still recorded, so the request can be checked by name. Its volume is
    // the source's 0.5 times 0.8, which gives 0.4.
    source->PlayOneShot("Audio/Gse_button_001", 0.8f);
    // Played without a source, so only the limit applies, and 1.5 becomes 1.
    audio.PlayEffect(audio.LoadClip("Audio/Main"), 1.5f);
    auto effects = audio.recording()->Effects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].clip, "Audio/Gse_button_001");
    EXPECT_FLOAT_EQ(effects[0].volume, 0.4f);
    EXPECT_FALSE(effects[0].isAudio);
    EXPECT_FLOAT_EQ(effects[1].volume, 1.0f) << "volumes stay within 0..1";
    EXPECT_TRUE(effects[1].isAudio);
}

TEST(SoundTest, PlayOnAwakeFromTemplateAndANewPieceTakesTheChannel) {
    TestEngine t{kMedia};
    auto* first = t.scene().CreateObject("First")->AddComponent<eng::AudioSource>();
    first->SetClip("Audio/Main");
    first->Play();
    auto* o = t.scene().CreateObject("Second");
    auto* second = o->AddComponent<eng::AudioSource>();  // live at once, before playOnAwake is set
    EXPECT_TRUE(first->isPlaying());
    second->playOnAwake = true;
    second->SetClip("Audio/Other");
    // playOnAwake was set after the source went live, so the object is switched off and on to make
    // it take effect.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_FALSE(first->isPlaying());
    first->Stop();  // no longer its channel: the second piece plays on
    EXPECT_EQ(eng::Audio::Current().recording()->music(), "Audio/Other");
}

}  // namespace
