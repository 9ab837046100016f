/*
 * Checks how sources, listeners and the audio system turn calls into sound, reading the outcome
 * from the records of a NullAudioBackend. The fixture registers the audio types, hands the backend
 * to an AudioSystem inside the engine, and adds a one-second and a half-second clip that sources
 * find by name. A test then calls a source or the system, runs frames with Step or RunFor, and
 * compares the source's own state with the voice of the same id in the backend. Play state is
 * often checked straight after a call, while positions and gains are mostly read after a frame has
 * carried them to the voice.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using EventKind = NullAudioBackend::EventKind;

// 100 frames a second, so clip lengths in seconds are exact.
std::shared_ptr<const AudioClip> MakeClip(const std::string& name, double seconds) {
    // One channel, so samples equal frames: 0.5 seconds gives 50 samples. The cast drops any
    // fraction, so lengths should be multiples of 0.01 seconds.
    AudioClipResult result =
        AudioClip::FromSamples(name, 1, 100, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 100), 1000));
    EXPECT_TRUE(result) << result.error;
    return result.clip;
}

class AudioSourceTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterAudioTypes(TypeRegistry::Instance());
        auto backend = std::make_unique<NullAudioBackend>();
        // The raw pointer is taken before the move below, because the unique_ptr is empty
        // afterwards. The system owns the backend, and this pointer only looks into it.
        backend_ = backend.get();
        system_ = &Eng().AddModule(std::make_unique<AudioSystem>(std::move(backend)));
        // Clips go in before any source exists, since a source looks its clip up as soon as the
        // name is set and reports a missing one.
        system_->library().Register(MakeClip("long", 1.0));
        system_->library().Register(MakeClip("short", 0.5));
    }

    // A source that waits for Play.
    AudioSource* MakeSource(const std::string& name, const std::string& clip = "long", GameObject* parent = nullptr) {
        GameObject* object = World().CreateGameObject(name, parent);
        auto* source = object->AddComponent<AudioSource>();
        // Play on awake is on by default, so it is cleared before the clip is assigned. Otherwise
        // the play counts and event lists below could include a start the test never asked for.
        source->SetPlayOnAwake(false);
        source->SetClipName(clip);
        return source;
    }
    const NullAudioBackend::Voice& VoiceOf(const AudioSource& source) const {
        // Looks the voice up by id in the backend. A missing voice fails the test but does not end
        // it, so a reference to something must still be returned; the static default voice
        // outlives the call.
        const NullAudioBackend::Voice* voice = backend_->Find(source.voice());
        EXPECT_NE(voice, nullptr);
        static const NullAudioBackend::Voice kNone;
        return voice ? *voice : kNone;
    }
    std::vector<std::pair<EventKind, std::string>> EventsOf(const AudioSource& source) const {
        std::vector<std::pair<EventKind, std::string>> out;
        // The backend keeps one list for all voices. Filtering by id keeps the order of events, so
        // a test can compare a whole sequence for one source.
        for (const auto& e : backend_->Events())
            if (e.voice == source.voice()) out.emplace_back(e.kind, e.clip);
        return out;
    }

    // Neither pointer owns its object: the engine holds the system, which holds the backend. Both
    // are set in SetUp and are of no use once the engine is gone.
    NullAudioBackend* backend_ = nullptr;
    AudioSystem* system_ = nullptr;
};

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    AudioSource* source = MakeSource("Speaker");
    source->Play();
    RunFor(0.5f);
    EXPECT_NEAR(source->playbackTime(), 0.5, 1e-4);
    // Play on a source that is already playing rewinds it, and does so at once: the time is
    // exactly 0 with no frame in between. The count of 2 on one voice id shows that the voice is
    // reused.
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->playbackTime(), 0.0);
    EXPECT_EQ(backend_->PlayCount(source->voice()), 2);
}

// Two plays in one frame with a clip swap between: only the second effect sounds.
TEST_F(AudioSourceTest, AssigningAClipStopsItAndTheNextPlayUsesIt) {
    AudioSource* source = MakeSource("Effects");
    source->Play();
    // A change of clip stops the source inside the call, before any frame runs, so the Stop event
    // still carries the old clip's name.
    source->SetClipName("short");
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    Step();
    EXPECT_EQ(EventsOf(*source), (std::vector<std::pair<EventKind, std::string>>{
                                     {EventKind::Play, "long"}, {EventKind::Stop, "long"}, {EventKind::Play, "short"}}));
    EXPECT_TRUE(source->isPlaying());
    // The short clip has 50 frames at 100 a second. The Step above has already used part of that,
    // so another half second takes it past the end.
    RunFor(0.5f);
    EXPECT_FALSE(source->isPlaying()) << "the half-second clip has ended";
}

TEST_F(AudioSourceTest, StopSilencesAtOnceAndStoppingASilentSourceDoesNothing) {
    AudioSource* source = MakeSource("Speaker");
    source->Play();
    Step(10);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playbackTime(), 0.0);
    // The count is taken after the first Stop, so an event added by the second Stop or by the
    // following frame would show up as a difference.
    const std::size_t events = backend_->Events().size();
    source->Stop();
    Step();
    EXPECT_EQ(backend_->Events().size(), events);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenShownOrEnabledAndHidingOrDisablingStops) {
    GameObject* room = World().CreateGameObject("Room");
    // The room is hidden before the radio is made, so the source can be given its clip and loop
    // flag before play on awake has a chance to start it.
    room->SetActive(false);
    auto* source = World().CreateGameObject("Radio", room)->AddComponent<AudioSource>();
    source->SetClipName("long");
    source->SetLoop(true);
    ASSERT_TRUE(source->playOnAwake());

    room->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.25f);
    // Starting depends on the change from disabled to enabled, not on the call. A restart here
    // would raise the count to 2 and put the time back to 0.
    source->SetEnabled(true);
    EXPECT_EQ(backend_->PlayCount(source->voice()), 1) << "enabling an enabled source changes nothing";
    EXPECT_NEAR(source->playbackTime(), 0.25, 1e-4);

    room->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    room->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->playbackTime(), 0.0);

    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    // The three plays are the first showing of the room, the second showing, and the re-enabling.
    // Each one starts the clip from the beginning.
    EXPECT_EQ(backend_->PlayCount(source->voice()), 3);
}

TEST_F(AudioSourceTest, PlayOnADisabledOrInactiveSourceWarnsAndStaysSilent) {
    struct Case {
        const char* name;
        std::function<void(AudioSource&)> silence;
        const char* reason;
    };
    // The last two cases share one reason: a source counts as inactive whether its own object or a
    // parent is hidden.
    const std::vector<Case> cases = {
        {"Disabled", [](AudioSource& s) { s.SetEnabled(false); }, "the source is disabled"},
        {"Hidden", [](AudioSource& s) { s.gameObject()->SetActive(false); }, "its object is inactive"},
        {"InHiddenParent", [](AudioSource& s) { s.gameObject()->parent()->SetActive(false); }, "its object is inactive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own parent, so hiding one in the last case cannot affect another
        // case's source.
        GameObject* parent = World().CreateGameObject(std::string(c.name) + "Parent");
        AudioSource* source = MakeSource(c.name, "long", parent);
        c.silence(*source);
        // Clearing after the source is silenced means the warning found below must come from Play
        // or the frame after it.
        log_.Clear();
        source->Play();
        Step();
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(backend_->PlayCount(source->voice()), 0);
        EXPECT_TRUE(log_.Contains(source->Describe() + ": Play ignored: " + c.reason));
    }
}

TEST_F(AudioSourceTest, MuteAndZeroVolumeSilenceWhilePlaybackGoesOn) {
    struct Case {
        const char* name;
        std::function<void(AudioSource&)> silence;
        std::function<void(AudioSource&)> restore;
    };
    const std::vector<Case> cases = {
        {"mute", [](AudioSource& s) { s.SetMute(true); }, [](AudioSource& s) { s.SetMute(false); }},
        {"volume", [](AudioSource& s) { s.SetVolume(0.0f); }, [](AudioSource& s) { s.SetVolume(1.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* source = MakeSource(c.name);
        source->Play();
        // Silencing happens after Play, so the source has something to keep running. isPlaying and
        // isAudible then differ: the first follows the clip, the second whether it can be heard.
        c.silence(*source);
        RunFor(0.25f);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_FALSE(source->isAudible());
        EXPECT_NEAR(source->playbackTime(), 0.25, 1e-4);
        c.restore(*source);
        EXPECT_TRUE(source->isAudible());
        RunFor(0.25f);
        // A quarter second silent plus a quarter second audible gives 0.5. A source that paused or
        // restarted while silent would read 0.25 here.
        EXPECT_NEAR(source->playbackTime(), 0.5, 1e-4);
    }
}

TEST_F(AudioSourceTest, SoundRunsOnRealTimeWhateverTheTimeScale) {
    // On scaled time, half a second would advance the clip by 0 at scale 0, and by 1.5 seconds at
    // scale 3, which is past its end. Reading 0.5 in both runs rules out either.
    for (const float scale : {0.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        Eng().time().SetTimeScale(scale);
        AudioSource* source = MakeSource("Music");
        source->Play();
        RunFor(0.5f);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->playbackTime(), 0.5, 1e-4);
        // The total is 1.05 seconds, a small margin past the end of the one-second clip so that
        // rounding in the frame times does not matter.
        RunFor(0.55f);
        EXPECT_FALSE(source->isPlaying()) << "the one-second clip ends after one real second";
    }
}

TEST_F(AudioSourceTest, VoiceFollowsTheObjectsWorldPositionEachFrame) {
    GameObject* cart = World().CreateGameObject("Cart");
    AudioSource* source = MakeSource("Wheel", "long", cart);
    source->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(VoiceOf(*source).settings.position, glm::vec3(1.0f, 0.0f, 0.0f));
    // Only the parent moves. The source keeps its local offset of (1, 0, 0), so its world position
    // becomes (5, 0, 2) + (1, 0, 0) = (6, 0, 2).
    cart->transform().SetPosition({5.0f, 0.0f, 2.0f});
    Step();
    EXPECT_EQ(VoiceOf(*source).settings.position, glm::vec3(6.0f, 0.0f, 2.0f));
}

TEST_F(AudioSourceTest, UnknownClipNameIsReportedWithTheSourceAndPlaysNothing) {
    allowErrors_ = true;
    AudioSource* source = MakeSource("Speaker", "missing");
    // The message is already there before Play or any frame, so the lookup happens when the name
    // is set. It names the source by its path, which tells a scene author which object to correct.
    EXPECT_EQ(log_.Count("sound library: no clip 'missing' (for /Speaker (AudioSource))"), 1);
    source->Play();
    Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, CopiesResolveTheClipByNameAndKeepTheSettings) {
    AudioSource* original = MakeSource("Bell", "short");
    original->SetVolume(0.3f);
    original->SetPlayOnAwake(true);
    GameObject* copy = World().Instantiate(*original->gameObject());
    auto* source = copy->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    // The copy ends up with the same clip object as the library holds, but with a voice of its
    // own, so playing or stopping one does not touch the other.
    EXPECT_EQ(source->clip(), system_->library().Get("short"));
    EXPECT_NE(source->voice(), original->voice());
    EXPECT_TRUE(source->isPlaying()) << "the copy plays on enable";
    EXPECT_FLOAT_EQ(VoiceOf(*source).settings.volume, 0.3f);
}

TEST_F(AudioSourceTest, PlayClipAtPointPlaysOnceIn3DAndRemovesItsObjectWhenDone) {
    AudioSource* source = system_->PlayClipAtPoint("short", {1.0f, 2.0f, 3.0f}, 0.5f);
    ASSERT_NE(source, nullptr);
    // The source is destroyed with its object when the clip ends, so the raw pointer must not be
    // used after that. The handle turns false instead, and the voice id is copied for the later
    // lookups.
    const Handle<GameObject> object(source->gameObject());
    const VoiceId voice = source->voice();
    // This refers to a record inside the backend, so it is read only before the frames that remove
    // the voice.
    const NullAudioBackend::Voice& state = VoiceOf(*source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(state.settings.position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(state.settings.spatialBlend, 1.0f);
    EXPECT_EQ(state.settings.volume, 0.5f);
    EXPECT_FALSE(state.settings.loop);

    RunFor(0.4f);
    EXPECT_TRUE(object) << "still playing";
    // 0.4 + 0.2 = 0.6 seconds, past the half-second clip. The backend then knows no such voice,
    // and its play count for the id reads 0.
    RunFor(0.2f);
    EXPECT_FALSE(object) << "removed once the clip ended";
    EXPECT_EQ(backend_->Find(voice), nullptr);
    EXPECT_EQ(backend_->PlayCount(voice), 0);
}

TEST_F(AudioSourceTest, TemporarySoundsGoWithTheSceneAtUnload) {
    Eng().SetSceneBuilder([](const std::string&, Scene&) { return true; });
    const Handle<GameObject> object(system_->PlayClipAtPoint("long", {0.0f, 0.0f, 0.0f})->gameObject());
    // One frame is far less than the one-second clip, so the object is still alive here and its
    // removal below comes from the scene load.
    Step();
    Eng().LoadScene("Next");
    EXPECT_FALSE(object);
    EXPECT_EQ(backend_->VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, ListenerIsTheMostRecentlyEnabledLiveOne) {
    GameObject* player = World().CreateGameObject("PlayerCamera");
    player->transform().SetPosition({1.0f, 0.0f, 0.0f});
    auto* playerEar = player->AddComponent<AudioListener>();
    GameObject* cutscene = World().CreateGameObject("CutsceneCamera");
    cutscene->transform().SetPosition({2.0f, 0.0f, 0.0f});
    cutscene->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    cutscene->SetActive(false);
    // Added to a hidden object, this listener is not live yet, so the player's is the one in use
    // although it was added earlier.
    auto* cutsceneEar = cutscene->AddComponent<AudioListener>();

    // Runs a frame first, because the backend's listener is updated by the frame. The x position
    // tells the two apart: 1 is the player, 2 the cutscene camera.
    const auto heardAt = [&] {
        Step();
        return backend_->Listener().position.x;
    };
    EXPECT_EQ(heardAt(), 1.0f);
    cutscene->SetActive(true);
    EXPECT_EQ(heardAt(), 2.0f);
    EXPECT_EQ(system_->ActiveListener(), cutsceneEar);
    EXPECT_NEAR(backend_->Listener().forward.x, 1.0f, 1e-5f) << "turned 90 degrees: facing +x";
    // Switching a listener off and on makes it the most recently enabled one, so it takes over
    // from the cutscene's, which stayed enabled.
    playerEar->SetEnabled(false);
    playerEar->SetEnabled(true);
    EXPECT_EQ(heardAt(), 1.0f) << "re-enabled last";
    player->SetActive(false);
    EXPECT_EQ(heardAt(), 2.0f) << "falls back to the other live listener";
}

TEST_F(AudioSourceTest, FocusLossHoldsEverySoundUntilResume) {
    AudioSource* source = MakeSource("Music");
    source->Play();
    RunFor(0.25f);
    // The pause goes through the engine, while the resume below is called on the audio system. In
    // between, the source still counts as playing but its time stands at 0.25.
    Eng().Pause();
    RunFor(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->playbackTime(), 0.25, 1e-4);
    system_->Resume();
    RunFor(0.25f);
    EXPECT_NEAR(source->playbackTime(), 0.5, 1e-4);
}

TEST_F(AudioSourceTest, ThePlayersVolumesScaleEachCategoryAndZeroSilencesEverySourceOfIt) {
    AudioSource* effect = MakeSource("Door");
    AudioSource* music = MakeSource("Music");
    music->SetCategory(AudioCategory::Music);
    music->SetVolume(0.5f);
    AudioSource* voice = MakeSource("Voice");
    voice->SetCategory(AudioCategory::Voice);
    AudioSource* sting = MakeSource("Scream");
    sting->SetStinger(true);
    for (AudioSource* s : {effect, music, voice, sting}) s->Play();
    Step();
    EXPECT_FLOAT_EQ(backend_->HeardGain(music->voice()), 0.5f);

    system_->SetCategoryVolume(AudioCategory::Music, 0.0f);
    system_->SetMasterVolume(0.5f);
    system_->SetStingerCap(0.3f);
    Step();
    EXPECT_FLOAT_EQ(backend_->HeardGain(music->voice()), 0.0f);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);  // the source's own volume reads back unchanged
    EXPECT_FLOAT_EQ(backend_->HeardGain(effect->voice()), 0.5f);
    EXPECT_FLOAT_EQ(backend_->HeardGain(voice->voice()), 0.5f);
    // The stinger cap of 0.3 is applied before the master volume: 0.3 * 0.5 = 0.15. Capping after
    // the master would give 0.3.
    EXPECT_FLOAT_EQ(backend_->HeardGain(sting->voice()), 0.15f);
    // A source made or raised later follows the same volumes.
    AudioSource* late = MakeSource("Late music");
    late->SetCategory(AudioCategory::Music);
    late->Play();
    // Raising the source's own volume cannot undo a category at zero, because the volumes
    // multiply: 1.0 * 0 * 0.5 = 0.
    music->SetVolume(1.0f);
    Step();
    EXPECT_FLOAT_EQ(backend_->HeardGain(late->voice()), 0.0f);
    EXPECT_FLOAT_EQ(backend_->HeardGain(music->voice()), 0.0f);

    system_->SetMuted(true);
    Step();
    for (AudioSource* s : {effect, voice, sting}) EXPECT_FLOAT_EQ(backend_->HeardGain(s->voice()), 0.0f) << s->Describe();
}

TEST_F(AudioSourceTest, HeardCaptionsListCaptionedSourcesThatAreAudible) {
    AudioSource* scream = MakeSource("Scream");
    scream->SetCaption("[Scream]");
    AudioSource* quiet = MakeSource("Door");
    quiet->SetCaption("[Door]");
    quiet->SetVolume(0.0f);
    // Three sources play, but one has no caption and one has zero volume, so a single caption is
    // left. Playing alone is not enough to be listed.
    MakeSource("Uncaptioned")->Play();
    scream->Play();
    quiet->Play();
    Step();
    const auto heard = system_->HeardCaptions();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].caption, "[Scream]");
    scream->Stop();
    Step();
    EXPECT_TRUE(system_->HeardCaptions().empty());
}

}  // namespace
