// The game in a real window under Xvfb: the start-up scene of a small fixture (a camera, a box,
// a canvas with a coloured banner and a label) is run for a second of game time and written as
// a PNG by --screenshot. The picture must show the world and the label's text.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The label's rectangle on a 1280 x 720 screen (top-left origin): 600 x 100 canvas units
// centred 200 above the screen's centre.
constexpr int kLabelLeft = 340, kLabelTop = 110, kLabelWidth = 600, kLabelHeight = 100;

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, stbi_image_free};
    const unsigned char* At(int x, int y) const { return pixels.get() + (y * width + x) * 3; }
};

Picture Load(const fs::path& file) {
    Picture p;
    int channels = 0;
    p.pixels.reset(stbi_load(file.c_str(), &p.width, &p.height, &channels, 3));
    return p;
}

int RunShell(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool IsTextColour(const unsigned char* p) {
    return p[0] > 200 && p[1] > 170 && p[2] < 90;  // the label's yellow
}

std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

TEST(WindowScreenshot, StartUpSceneShowsTheWorldAndTheCanvasText) {
    const std::string xvfb = "timeout -k 5 30 xvfb-run -a -s '-screen 0 1280x720x24' ";
    if (RunShell("command -v xvfb-run > /dev/null 2>&1") != 0 ||
        RunShell(xvfb + "true > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb cannot start here (xvfb-run is missing or failed): the window "
                        "screenshot is not checked";
    fs::path dir = fs::temp_directory_path() / ("homestead-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path shot = dir / "start.png";
    // Leak checking stops at the process edge: the system libraries under SDL keep what they hold.
    std::string command =
        "ASAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy " + xvfb +
        Quoted(fs::path(HOMESTEAD_BINARY_DIR) / "src/app/homestead") + " --assets " +
        Quoted(fs::path(HOMESTEAD_TEST_DATA) / "assets") + " --data-dir " + Quoted(dir / "data") +
        " --screenshot " + Quoted(shot) + " --seconds 1 > " + Quoted(dir / "out.txt") + " 2>&1";
    ASSERT_EQ(RunShell(command), 0) << "the game failed; see " << (dir / "out.txt");

    Picture p = Load(shot);
    ASSERT_TRUE(p.pixels) << "no readable PNG at " << shot;
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);

    // Not blank: the sky, the ground and the box's faces give many colours across the picture.
    int changes = 0;
    for (int y = 0; y < p.height; y += 8)
        for (int x = 8; x < p.width; x += 8)
            if (std::memcmp(p.At(x, y), p.At(x - 8, y), 3) != 0) ++changes;
    EXPECT_GT(changes, 200) << "the picture is (nearly) one colour";

    int textPixels = 0, textOutside = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (!IsTextColour(p.At(x, y))) continue;
            bool inside = x >= kLabelLeft && x < kLabelLeft + kLabelWidth && y >= kLabelTop &&
                          y < kLabelTop + kLabelHeight;
            ++(inside ? textPixels : textOutside);
        }
    EXPECT_GT(textPixels, 400) << "the label's text is not drawn inside its rectangle";
    EXPECT_EQ(textOutside, 0) << "text-coloured pixels outside the label";
    fs::remove_all(dir);
}

}  // namespace
