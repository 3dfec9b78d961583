// A guest in the home as the window draws it: what the guest says shows over its head and the
// coins it pays float just above it, both where the camera sees the guest.
#include <gtest/gtest.h>

#include "guests/GuestFixture.h"
#include "guests/GuestParts.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "shell/ToolsUi.h"

namespace {

constexpr int kW = 1280, kH = 720;

class BubblePicture : public GuestFixture {};

// Whether some pixel of the box around (x, y) (lower-left origin) passes `test`.
template <class Test>
bool Somewhere(const eng::OffscreenTarget& target, glm::vec2 at, int half, Test test) {
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx) {
            const int x = int(at.x) + dx, y = kH - 1 - (int(at.y) + dy);
            if (x >= 0 && y >= 0 && x < kW && y < kH && test(target.Pixel(x, y))) return true;
        }
    return false;
}

bool White(std::array<uint8_t, 4> p) {
    return p[0] > 225 && p[1] > 225 && p[2] > 225;
}
bool Gold(std::array<uint8_t, 4> p) {
    return p[0] > 200 && p[1] > 160 && p[2] < 120;
}

}  // namespace

TEST_F(BubblePicture, WhatAGuestSaysAndPaysIsDrawnAtItsPlaceOnScreen) {
    eng::OffscreenTarget target(kW, kH);
    eng::Screen::SetSize(kW, kH);
    OpenHome(3);
    // A guest standing in the street in front of the room in view.
    const ::MapReB& room = Tables().mapreb.at(0);
    eng::Object* guest = GuestParts::MakeCopy("Obj/Npc/Guest1");
    ASSERT_TRUE(guest);
    guest->SetPosition({room.PositionX, room.PositionY, room.PositionZ - 3});
    Tools::HinSpeakPanel(guest, 29);
    GuestParts::FloatCoins(*guest, 32);
    target.Draw(*engine);

    eng::Object* bubble = guest->Find("ND/NBack");
    ASSERT_TRUE(bubble);
    const glm::vec3 head = Tools::WorldToScreen(guest->Find("ND")->position());
    const auto bubbleRect = eng::RectTransform::ScreenRectOf(bubble);
    ASSERT_TRUE(bubbleRect);
    EXPECT_TRUE(bubbleRect->Contains(glm::vec2(head))) << "the bubble sits over the guest";
    EXPECT_TRUE(Somewhere(target, bubbleRect->center(), 40, White)) << "its words are drawn";

    eng::Object* coins = UiManager::_Instance->Canvas->Find("GoldExpPanel");
    ASSERT_TRUE(coins);
    const glm::vec3 feet = Tools::WorldToScreen(guest->position());
    const auto coinRect = eng::RectTransform::ScreenRectOf(coins);
    ASSERT_TRUE(coinRect);
    EXPECT_NEAR(coinRect->center().x, feet.x, 1.0f);
    EXPECT_NEAR(coinRect->center().y, feet.y + 80, 1.0f) << "not the middle of the screen";
    EXPECT_TRUE(Somewhere(target, coinRect->center(), 20, Gold)) << "the amount is drawn";
    if (::testing::Test::HasFailure()) target.WritePng(dir / "bubble.png", nullptr);
}
