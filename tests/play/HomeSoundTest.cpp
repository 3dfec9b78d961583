// What a player hears at home, played headless through the runner: the map's music loops from
// its sound file at the save's music volume, and the interface's click is a real clip.
#include <gtest/gtest.h>

#include "common/PlayedGame.h"
#include "platform/sound/Audio.h"
#include "platform/sound/RecordingAudioBackend.h"
#include "shell/ToolsUi.h"
#include "shell/UiManager.h"

TEST(HomeSound, TheMapsMusicLoopsFromItsFileAndTheClickIsAClip) {
    PlayedGame game("homesound");
    ASSERT_TRUE(game.booted);
    ASSERT_EQ(game.Play(HOMESTEAD_TEST_DATA "/home.play"), 0) << game.out.str();
    eng::RecordingAudioBackend* heard = game.engine.Service<eng::Audio>().recording();
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->music(), "Audio/Main");
    EXPECT_TRUE(heard->musicLoops());
    const ::Archive& record = UiManager::_Instance->PlayerRecord();
    EXPECT_FLOAT_EQ(heard->musicVolume(), record.Music);
    bool fromFile = false;
    for (const auto& e : heard->entries())
        if (e.kind == eng::RecordingAudioBackend::Kind::Music && e.clip == "Audio/Main")
            fromFile = e.isAudio;
    EXPECT_TRUE(fromFile) << "the music names a sound file under assets/Audio";

    Tools::PlayerSound();
    auto effects = heard->Effects();
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(effects.back().clip, "Audio/Gse_button_001");
    EXPECT_TRUE(effects.back().isAudio);
}
