/*
 * Checks the windowed program at two levels. The fixture tests hand made-up platform events to an
 * input feed, step the engine, and read the result from the input system, so they need no window.
 * The other tests start the built program as a child process and judge it by exit code, printed
 * output, the log file and the pixels of a saved screenshot. Tests that need a real window run
 * through a display wrapper script and skip themselves when the program reports that no display is
 * available.
 */
#include "apps/window/InputFeed.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Bitmap.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace engine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

// Events queue up through Feed and are looked at only after Step, so a test decides which events
// share one engine step.
class InputFeedTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The engine takes ownership of the module; input_ only borrows it and must not be deleted
        // here.
        input_ = &Eng().AddModule(std::make_unique<InputSystem>());
    }
    void Feed(const PlatformEvent& event) { feed_.Feed(event, *input_); }

    // Builds a pointer event in which id 0 stands for the mouse and any other id for a finger,
    // since touch is derived from the id. The button defaults to 0, the left one.
    static PlatformEvent Pointer(PlatformEvent::Type type, int id, glm::vec2 position, int button = 0) {
        PlatformEvent e;
        e.type = type;
        e.pointerId = id;
        e.touch = id != 0;
        e.button = button;
        e.position = position;
        return e;
    }
    static PlatformEvent Key(PlatformEvent::Type type, const std::string& key, bool repeat = false) {
        PlatformEvent e;
        e.type = type;
        e.key = key;
        e.repeat = repeat;
        return e;
    }

    // Kept for the whole test, so that capture and held buttons carry over from one Step to the
    // next.
    hushhouse::InputFeed feed_;
    InputSystem* input_ = nullptr;
};

TEST_F(InputFeedTest, LeftButtonAndFingersBecomePointersOtherButtonsPressNothing) {
    Feed(Pointer(PlatformEvent::Type::PointerDown, 0, {10, 20}, 1));  // right button
    Step();
    EXPECT_FALSE(input_->PrimaryPointerHeld());

    Feed(Pointer(PlatformEvent::Type::PointerDown, 0, {900, 300}));
    // The finger's press and its move arrive in the same step; the pointer must end up held and at
    // the later position, (130, 110).
    Feed(Pointer(PlatformEvent::Type::PointerDown, 1, {100, 100}));
    Feed(Pointer(PlatformEvent::Type::PointerMove, 1, {130, 110}));
    Step();
    const InputSystem::Pointer* mouse = input_->FindPointer(0);
    const InputSystem::Pointer* finger = input_->FindPointer(1);
    ASSERT_NE(mouse, nullptr);
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(mouse->held);
    EXPECT_EQ(mouse->position, glm::vec2(900, 300));
    EXPECT_TRUE(finger->held);
    EXPECT_EQ(finger->position, glm::vec2(130, 110));

    // The mouse pointer is still held by button 0, so a release that names button 1 must leave it
    // held.
    Feed(Pointer(PlatformEvent::Type::PointerUp, 0, {900, 300}, 1));  // the right button's release
    Step();
    EXPECT_TRUE(input_->FindPointer(0)->held);
    Feed(Pointer(PlatformEvent::Type::PointerUp, 0, {900, 300}));
    Step();
    EXPECT_FALSE(input_->FindPointer(0)->held);
}

TEST_F(InputFeedTest, AHeldKeyIsOnePressAndEscapeIsTheBackKey) {
    Feed(Key(PlatformEvent::Type::KeyDown, "escape"));
    Step();
    EXPECT_TRUE(input_->BackKeyDown());
    // BackKeyDown reports the press itself and GetKey the held state. The repeat must therefore
    // leave the first false while the second stays true.
    Feed(Key(PlatformEvent::Type::KeyDown, "escape", true));  // auto-repeat while held
    Step();
    EXPECT_FALSE(input_->BackKeyDown());
    EXPECT_TRUE(input_->GetKey("escape"));

    // A release and a press of another key fall in one step, and both must count. The axis is
    // expected at its full 1.0 after that single step.
    Feed(Key(PlatformEvent::Type::KeyUp, "escape"));
    Feed(Key(PlatformEvent::Type::KeyDown, "d"));
    Step();
    EXPECT_FALSE(input_->GetKey("escape"));
    EXPECT_FLOAT_EQ(input_->GetAxis("Horizontal"), 1.0f);
}

TEST_F(InputFeedTest, CapturedMouseMotionLooksWithoutMovingThePointer) {
    feed_.SetMouseCaptured(true);
    // Puts the pointer at (640, 360) first. The next event repeats that position, so only its
    // delta of (30, -10) can turn the look axes.
    Feed(Pointer(PlatformEvent::Type::PointerMove, 0, {640, 360}));
    Step();
    PlatformEvent motion = Pointer(PlatformEvent::Type::PointerMove, 0, {640, 360});
    motion.delta = {30, -10};
    Feed(motion);
    PlatformEvent wheel;
    wheel.type = PlatformEvent::Type::Wheel;
    wheel.wheel = {0, 2};
    Feed(wheel);
    Step();
    EXPECT_GT(input_->GetAxis("Mouse X"), 0.0f);
    EXPECT_LT(input_->GetAxis("Mouse Y"), 0.0f);
    EXPECT_FLOAT_EQ(input_->GetAxis("Mouse ScrollWheel"), 2.0f);
    const InputSystem::Pointer* mouse = input_->FindPointer(0);
    // Either outcome is fine: no mouse pointer at all, or one that isn't pressed. Captured motion
    // must not look like a drag.
    EXPECT_TRUE(mouse == nullptr || !mouse->held);
}

const std::string kApp = HH_WINDOW_BIN;
// A shell script, run through /bin/sh with the program and its arguments after it.
const std::string kWithDisplay = HH_WITH_DISPLAY;

bool Contains(const testing_support::ProcessResult& r, const std::string& text) {
    return r.output.find(text) != std::string::npos;
}

TEST(WindowApp, CommandLineAnswersWithoutOpeningAWindow) {
    // Each row is a command line, its exit code and a piece of text the output must contain. Here
    // 0 means the request was answered and 2 that the arguments were refused.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* output;
    } cases[] = {
        {{"--version"}, 0, "hushhouse " HH_VERSION},
        {{"--help"}, 0, "--screenshot"},
        {{"--size", "1280by720"}, 2, "--size takes WxH"},
        {{"--frames", "5"}, 2, "--screenshot"},
        {{"--windowed", "--fullscreen"}, 2, "excludes"},
        {{"--ads", "maybe"}, 2, "--ads"},
        {{"--input", "/nonexistent/script.txt"}, 2, "--input"},
        {{"--input", "/dev/zero"}, 2, "--input: /dev/zero is not a regular file"},
        {{"--screenshot", "x.png", "--frames", "10000000000"}, 2, "--frames takes a number of frames from 1 to"},
        {{"--bench-frames", "10000000000"}, 2, "--bench-frames takes a number of frames"},
        {{"--data-dir", ""}, 2, "--data-dir needs a folder name"},
        {{"--scene", "../../x"}, 2, "--scene takes a scene name"},
        {{"--content", "/nonexistent/content"}, 2, "content folder /nonexistent/content not found"},
        {{"--advert-seconds", "nan"}, 2, "--advert-seconds"},
    };
    for (const auto& c : cases) {
        // Names the row's first argument in a failure message, since all rows share the same two
        // checks.
        SCOPED_TRACE(c.args.front());
        const auto r = RunProcess(kApp, c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_TRUE(Contains(r, c.output)) << r.output;
    }
}

TEST(WindowApp, WithoutGlItSaysSoInOneLineAndExitsWithTwo) {
    TempDir data("window_nogl");
    // Going through env sets the variable for the child process alone and leaves the test's own
    // environment untouched.
    const auto r = RunProcess("/usr/bin/env", {"SDL_VIDEODRIVER=dummy", kApp, "--scene", "Demo", "--data-dir", data.path()});
    EXPECT_EQ(r.exitCode, 2) << r.output;
    int errorLines = 0;
    for (const auto& line : r.Lines()) {
        // rfind with start position 0 can match only at the beginning, so this counts lines that
        // start with the prefix, not lines that merely contain it.
        errorLines += line.rfind("error: ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(errorLines, 1) << r.output;
    EXPECT_TRUE(Contains(r, "no OpenGL 3.3 core or OpenGL ES 3.0 context")) << r.output;
}

// No display server: SDL's invisible fallback drivers are not a display, so the game says so
// instead of running unseen.
TEST(WindowApp, WithoutADisplayItSaysSoInOneLineAndExitsWithTwo) {
    TempDir data("window_nodisplay");
    // All three variables are removed, so neither a display server nor a driver choice inherited
    // from the test's environment reaches the program.
    const auto r = RunProcess("/usr/bin/env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", kApp,
                                               "--scene", "Demo", "--data-dir", data.path()});
    EXPECT_EQ(r.exitCode, 2) << r.output;
    int errorLines = 0;
    for (const auto& line : r.Lines()) {
        errorLines += line.rfind("error: ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(errorLines, 1) << r.output;
    EXPECT_TRUE(Contains(r, "error: window: no display available (DISPLAY and WAYLAND_DISPLAY unset")) << r.output;
}

// An input script is read before any window opens: a bad line stops the start with the file
// and line; a good one plays into the game, its "on" triggers fed by the game's log.
TEST(WindowApp, InputScriptsAreCheckedBeforeTheWindowAndPlayIntoTheGame) {
    TempDir dir("window_input");
    // The first line is valid and the second is not, so the expected "bad.txt:2" shows that the
    // right line is reported, not just the file.
    const std::string bad = dir.File("bad.txt", "0.5 stick 0 1\n1 jump\n");
    const auto refused = RunProcess("/usr/bin/env", {"SDL_VIDEODRIVER=dummy", kApp, "--scene", "Demo", "--input", bad,
                                                     "--data-dir", dir.path()});
    EXPECT_EQ(refused.exitCode, 2) << refused.output;
    EXPECT_TRUE(Contains(refused, "bad.txt:2")) << refused.output;
    EXPECT_FALSE(Contains(refused, "OpenGL")) << "the script is read before the window opens: " << refused.output;

    const std::string good = dir.File("good.txt", "on \"demo: the house is quiet\" key space\n");
    const auto r = RunProcess("/bin/sh", {kWithDisplay, kApp, "--scene", "Demo", "--screenshot", dir.path() + "/d.png",
                                          "--frames", "20", "--input", good, "--data-dir", dir.path()});
    // Both the code and the message must match before skipping. Exit code 2 also stands for other
    // refusals, and those must still fail the test.
    if (r.exitCode == 2 && Contains(r, "window: no display available")) {
        GTEST_SKIP() << "no display and no xvfb-run";
    }
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const size_t quiet = r.output.find("demo: the house is quiet");
    ASSERT_NE(quiet, std::string::npos) << r.output;
    // The search starts at the position of the log message, so a key press printed before its
    // trigger would not count.
    EXPECT_NE(r.output.find("input: key space (line 1)", quiet), std::string::npos) << r.output;
}

// Pixel access with the origin at the bottom-left corner, on a picture stored top row first.
glm::ivec3 At(const Bitmap& image, int x, int yUp) {
    // Flips the row: in a picture 720 high, yUp 0 reads row 719 and yUp 719 reads row 0.
    const std::uint8_t* p = image.Pixel(x, image.height - 1 - yUp);
    return {p[0], p[1], p[2]};
}

bool Near(glm::ivec3 a, glm::vec3 expected, int tolerance) {
    // Adding 0.5 before the conversion cuts off the fraction rounds to the nearest byte: 0.035
    // gives 8.925, then 9.425, then 9. The tolerance then applies to each channel separately.
    const glm::ivec3 e(expected * 255.0f + 0.5f);
    return glm::all(glm::lessThanEqual(glm::abs(a - e), glm::ivec3(tolerance)));
}

// Pixels of `color` in the rectangle (x, y from the bottom-left, width, height).
int CountNear(const Bitmap& image, glm::ivec4 rect, glm::vec3 color, int tolerance) {
    // In rect, z is the width and w the height. The far edges are excluded, and the rectangle must
    // lie inside the picture because nothing is clipped here.
    int count = 0;
    for (int y = rect.y; y < rect.y + rect.w; ++y) {
        for (int x = rect.x; x < rect.x + rect.z; ++x) {
            count += Near(At(image, x, y), color, tolerance) ? 1 : 0;
        }
    }
    return count;
}

// Clear colours of the demo scene's two cameras, and its objective line's colour and place: a
// 480 x 64 panel 24 pixels below the top edge, centred.
const glm::vec3 kMainClear(0.02f, 0.02f, 0.035f);
const glm::vec3 kMapClear(0.07f, 0.12f, 0.14f);
const glm::vec3 kObjectiveColor(1.0f, 0.86f, 0.35f);
// Derived from a 1280 x 720 picture: x is (1280 - 480) / 2 = 400, and y from the bottom is 720 -
// 24 - 64 = 632.
const glm::ivec4 kObjectiveRect(400, 632, 480, 64);

TEST(WindowApp, DemoScreenshotShowsTheRoomTheMapViewAndTheObjectiveText) {
    TempDir dir("window_shot");
    const std::string png = dir.path() + "/demo.png";
    const auto r = RunProcess("/bin/sh", {kWithDisplay, kApp, "--scene", "Demo", "--screenshot", png, "--frames", "10",
                                          "--data-dir", dir.path()});
    if (r.exitCode == 2 && Contains(r, "window: no display available")) {
        GTEST_SKIP() << "no display and no xvfb-run";
    }
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(Contains(r, "demo: the house is quiet")) << r.output;

    const Bitmap image = Bitmap::Load(png);
    // The rectangles below are fixed for this size, so a different one has to stop the test before
    // any pixel is read.
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);

    // The middle third is lit geometry, not the clear colour, and of many shades.
    int geometry = 0;
    std::set<int> shades;
    const glm::ivec4 middle(1280 / 3, 720 / 3, 1280 / 3, 720 / 3);
    for (int y = middle.y; y < middle.y + middle.w; ++y) {
        for (int x = middle.x; x < middle.x + middle.z; ++x) {
            const glm::ivec3 p = At(image, x, y);
            geometry += Near(p, kMainClear, 12) ? 0 : 1;
            // Dividing by 8 leaves 32 levels per channel, packed into 5 bits each. Nearly equal
            // colours fall together, so slight noise alone can't easily reach the count of 40
            // shades.
            shades.insert((p.r / 8) << 10 | (p.g / 8) << 5 | (p.b / 8));
        }
    }
    EXPECT_GT(geometry, middle.z * middle.w * 3 / 4);
    EXPECT_GT(shades.size(), 40u);

    // The map camera's viewport (0, 0.7, 0.3, 0.3) shows its own background beside the room;
    // the same-sized patch just right of it belongs to the main view.
    const glm::ivec4 map(0, 504, 384, 216);
    const glm::ivec4 beside(384, 504, 384, 216);
    // The patch has 82944 pixels, so more than 4147 must show the map's background, while the
    // equal patch beside it may show fewer than 414.
    EXPECT_GT(CountNear(image, map, kMapClear, 3), map.z * map.w / 20);
    EXPECT_LT(CountNear(image, beside, kMapClear, 3), beside.z * beside.w / 200);
    int mapGeometry = 0;
    for (int y = map.y; y < map.y + map.w; ++y) {
        for (int x = map.x; x < map.x + map.z; ++x) {
            // The tolerance is 12 here against 3 above, which makes this count the stricter one: a
            // pixel only slightly off the background isn't taken for geometry.
            mapGeometry += Near(At(image, x, y), kMapClear, 12) ? 0 : 1;
        }
    }
    EXPECT_GT(mapGeometry, map.z * map.w / 2) << "the map view shows the room from above";

    // The Chinese objective line drew in its colour inside its panel, and nowhere below it.
    EXPECT_GT(CountNear(image, kObjectiveRect, kObjectiveColor, 40), 400);
    // The strip checked is the 64 rows directly under the panel, y 568 to 631, where even one
    // pixel near the text colour fails.
    EXPECT_EQ(CountNear(image, {kObjectiveRect.x, kObjectiveRect.y - 64, kObjectiveRect.z, 64}, kObjectiveColor, 40), 0);
}

}  // namespace

namespace {

TEST(WindowApp, LogsToStandardErrorAndToAFileInTheStateFolderStartingWithWhatItRunsOn) {
    TempDir dir("window_log");
    const std::string state = dir.path() + "/state";
    // The state folder and the data folder are separate, so finding the log under the first shows
    // that it follows XDG_STATE_HOME and not --data-dir.
    const auto r = RunProcess("/usr/bin/env", {"XDG_STATE_HOME=" + state, "/bin/sh", kWithDisplay, kApp, "--scene", "Demo",
                                               "--screenshot", dir.path() + "/d.png", "--frames", "2", "--data-dir",
                                               dir.path() + "/data", "--language", "en"});
    if (r.exitCode == 2 && Contains(r, "window: no display available")) {
        GTEST_SKIP() << "no display and no xvfb-run";
    }
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(state + "/hushhouse/hushhouse.log");
    ASSERT_TRUE(in) << "no log file in " << state;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Stops here on a short or empty file, before lines[0] is read.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_NE(lines[0].find(std::string("hushhouse ") + HH_VERSION), std::string::npos) << lines[0];
    for (const char* part : {"video: SDL ", "audio: ", "locale: ", "language en", "content: ", "saved data: ", "log file: "}) {
        bool found = false;
        // Only the first 12 lines count, since these facts belong at the start of the log; the
        // minimum keeps a shorter file from being read past its end.
        for (std::size_t i = 0; i < std::min<std::size_t>(lines.size(), 12); ++i) found = found || lines[i].find(part) != std::string::npos;
        EXPECT_TRUE(found) << "no '" << part << "' near the top of the log file";
    }
    // The same lines on standard error.
    EXPECT_TRUE(Contains(r, "video: SDL ")) << r.output;
    EXPECT_TRUE(Contains(r, "demo: the house is quiet")) << r.output;
}

TEST(WindowApp, AnUnknownLanguageIsRefusedInOneLine) {
    TempDir dir("window_language");
    const auto r = RunProcess("/bin/sh", {kWithDisplay, kApp, "--scene", "Demo", "--screenshot", dir.path() + "/d.png",
                                          "--data-dir", dir.path(), "--language", "xx"});
    // A missing display and a refused language both exit with 2, so the display case has to be
    // ruled out before the code is checked.
    if (r.exitCode == 2 && Contains(r, "window: no display available")) {
        GTEST_SKIP() << "no display and no xvfb-run";
    }
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(Contains(r, "--language: no language table 'xx'")) << r.output;
}

}  // namespace
