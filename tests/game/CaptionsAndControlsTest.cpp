/*
 * Checks two parts of the HUD that follow the player's settings: the caption lines shown for
 * sounds, and the touch controls on the canvas. In both fixtures SetUp builds the objects
 * detached, fills in the component's fields, attaches them to the world and steps once, so the
 * tests start from a component that has already run. A test then plays sounds, changes settings or
 * pushes input, advances time and reads the outcome from the caption lines or from screen
 * rectangles and alpha. Settings are changed while the components are running, so the new values
 * must take effect without a reload.
 */
#include "game/ui/hud/Captions.h"
#include "game/ui/hud/OnScreenControls.h"
#include "tests/game/SettingsFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::GameSettings;

// A listener facing +z, a scream off to its left, a voice line ahead and a door sound played on a
// shared source, with the captions line of the HUD.
class CaptionsTest : public settings_testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // 300 samples at 100 per second make 3 s, the length that the waits in the tests are
        // worked out from.
        audio_->library().Register(engine::AudioClip::FromSamples("door_open", 1, 100, std::vector<std::int16_t>(300, 1000)).clip);
        audio_->library().Register(engine::AudioClip::FromSamples("line", 1, 100, std::vector<std::int16_t>(300, 1000)).clip);
        engine::Scene& scene = World();
        GameObject* listener = scene.CreateDetached("Listener");
        listener->AddComponent<engine::AudioListener>();
        scream_ = Source(scene, "Scream", "line", {-5, 0, 1});
        // Scream and voice share the clip "line", so their different texts can only come from the
        // sources. The door source is given no caption, yet a line is expected for it.
        scream_->SetCaption("[尖叫声]");
        voice_ = Source(scene, "Voice", "line", {0, 0, 3});
        // The category makes this line a subtitle: it answers to kSubtitles, while the scream
        // answers to kCaptions.
        voice_->SetCategory(engine::AudioCategory::Voice);
        voice_->SetCaption("你好？");
        door_ = Source(scene, "Door", "door_open", {0, 0, 2});
        GameObject* hud = scene.CreateDetached("Captions");
        captions_ = hud->AddComponent<game::Captions>();
        // The panel is a child of the object that carries Captions, so hiding the panel leaves
        // that object active and able to show it again.
        panel_ = scene.CreateDetached("Panel", hud);
        captions_->captionText = panel_->AddComponent<engine::Text>();
        captions_->panel = panel_;
        scene.AttachLoaded({listener, scream_->gameObject(), voice_->gameObject(), door_->gameObject(), hud});
        Step();
    }
    engine::AudioSource* Source(engine::Scene& scene, const char* name, const char* clip, glm::vec3 at) {
        GameObject* object = scene.CreateDetached(name);
        object->transform().SetPosition(at);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClipName(clip);
        source->SetSpatialBlend(1.0f);
        return source;
    }

    engine::AudioSource* scream_ = nullptr;
    engine::AudioSource* voice_ = nullptr;
    engine::AudioSource* door_ = nullptr;
    game::Captions* captions_ = nullptr;
    GameObject* panel_ = nullptr;
};

TEST_F(CaptionsTest, ShowTheSoundsHeardWithTheirSideAndHoldEachLineAfterItEnds) {
    EXPECT_FALSE(panel_->activeSelf());
    scream_->Play();
    door_->Play();
    Step();
    // The scream at x = -5 gets the left arrow; the door at x = 0 is straight ahead and gets none.
    // The comparison also fixes the order of the lines.
    EXPECT_EQ(captions_->Lines(), (std::vector<std::string>{"← [尖叫声]", "[开门声]"}));
    EXPECT_TRUE(panel_->activeSelf());
    RunFor(3.0f + 1.0f);  // the clips are 3 s long; each line stays 1.5 s after
    // At 4 s the clips have been over for 1 s, within the hold. One more second makes 5 s, past
    // the end of the hold at 3 + 1.5 = 4.5 s.
    EXPECT_EQ(captions_->Lines().size(), 2u);
    RunFor(1.0f);
    EXPECT_TRUE(captions_->Lines().empty());
    EXPECT_FALSE(panel_->activeSelf());
}

TEST_F(CaptionsTest, SubtitlesAndCaptionsAreSwitchedOnTheirOwn) {
    GameSettings::Set(GameSettings::kCaptions, 0);
    scream_->Play();
    voice_->Play();
    Step();
    EXPECT_EQ(captions_->Lines(), std::vector<std::string>{"你好？"});
    GameSettings::Set(GameSettings::kCaptions, 1);
    GameSettings::Set(GameSettings::kSubtitles, 0);
    // Two seconds outlast the 1.5 s hold of a voice line already on show, while the 3 s scream is
    // still sounding.
    RunFor(2.0f);
    EXPECT_EQ(captions_->Lines(), std::vector<std::string>{"← [尖叫声]"});
    // Silence is no sound: a source at volume 0 shows no caption.
    GameSettings::Set(GameSettings::kEffectsVolume, 0);
    AddSettings();
    // This ends about 4 s after Play. A scream heard to its end would keep its line until 4.5 s,
    // so an empty list means the volume cut it short.
    RunFor(2.0f);
    EXPECT_TRUE(captions_->Lines().empty());
}

// The movement stick (bottom left) and a button (bottom right) on a canvas.
class OnScreenControlsTest : public settings_testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        engine::Scene& scene = World();
        canvas_ = scene.CreateDetached("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        stick_ = Element(scene, "Stick", {0, 0}, {190, 190});
        button_ = Element(scene, "Button", {1, 0}, {-130, 160});
        auto* controls = canvas_->AddComponent<game::OnScreenControls>();
        controls->controls = {stick_, button_};
        // Elements listed here change sides when the left-handed setting is on.
        controls->mirrored = {stick_, button_};
        scene.AttachLoaded({canvas_});
        Step();
    }
    GameObject* Element(engine::Scene& scene, const char* name, glm::vec2 anchor, glm::vec2 at) {
        GameObject* object = scene.CreateDetached(name, canvas_);
        auto* rt = object->AddComponent<engine::RectTransform>();
        // With both anchors on one point the size delta is the element's full size, 160 x 160.
        rt->SetAnchors(anchor, anchor);
        rt->SetAnchoredPosition(at);
        rt->SetSizeDelta({160, 160});
        return object;
    }
    glm::vec2 Centre(GameObject* object) { return object->GetComponent<engine::RectTransform>()->ScreenRect().center(); }
    // Element adds no CanvasGroup, so call this only once the controls have run and the object has
    // one.
    float Alpha(GameObject* object) { return object->GetComponent<engine::CanvasGroup>()->alpha; }

    GameObject* canvas_ = nullptr;
    GameObject* stick_ = nullptr;
    GameObject* button_ = nullptr;
};

TEST_F(OnScreenControlsTest, SizeOpacityAndTheLeftHandMirrorApplyLiveAndAPadHidesTheControls) {
    EXPECT_NEAR(Centre(stick_).x, 190.0f, 0.5f);
    EXPECT_NEAR(Centre(button_).x, 1280.0f - 130.0f, 0.5f);
    GameSettings::Set(GameSettings::kLeftHanded, 1);
    GameSettings::Set(GameSettings::kControlSize, 150);
    GameSettings::Set(GameSettings::kControlOpacity, 50);
    Step();
    // Size does not alter the distance to the edge: at 150 % the stick's centre is still 190 from
    // its side, now the right one, while its width grows from 160 to 240.
    EXPECT_NEAR(Centre(stick_).x, 1280.0f - 190.0f, 0.5f);
    EXPECT_NEAR(Centre(button_).x, 130.0f, 0.5f);
    EXPECT_NEAR(stick_->GetComponent<engine::RectTransform>()->ScreenRect().width, 240.0f, 0.5f);
    EXPECT_FLOAT_EQ(Alpha(button_), 0.5f);

    input_->PushKeyDown("pad a");
    input_->PushKeyUp("pad a");
    Step(2);
    EXPECT_FLOAT_EQ(Alpha(stick_), 0.0f);
    // The touch at x = 600 lies between the mirrored controls, so touching the screen anywhere
    // near the middle is enough to bring them back, at the chosen 0.5 and not at full opacity.
    input_->PushPointerDown(1, 600, 300);
    input_->PushPointerUp(1, 600, 300);
    Step(2);
    EXPECT_FLOAT_EQ(Alpha(stick_), 0.5f);

    GameSettings::ResetToDefaults();
    Step();
    EXPECT_NEAR(Centre(stick_).x, 190.0f, 0.5f);
    EXPECT_FLOAT_EQ(Alpha(stick_), 1.0f);
}

}  // namespace
