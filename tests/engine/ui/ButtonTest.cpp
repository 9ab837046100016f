/*
 * Clicks buttons on a test canvas and checks which onClick listeners run, in what order, and what
 * is left of them after removal, destruction, loading and copying. Listeners append text to the
 * list behind Trace(), so comparing one vector shows both the calls and their order. Persistent
 * listeners name a reflected ClickTarget method and may come from JSON, whose target paths
 * PathContext binds in a second step. Run-time listeners are lambdas or member pointers.
 */
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace engine;

namespace {

// One list for the whole program, so lambdas can write to it without captures. SetUp empties it;
// otherwise entries of one test would show up in the next.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Methods that scene-bound listeners call by name.
class ClickTarget : public Component {
public:
    // Bound is missing from these names because the tests reach it through its member pointer.
    static void Reflect(TypeBuilder<ClickTarget>& type) {
        type.Method("Hit", &ClickTarget::Hit).Method("HitWith", &ClickTarget::HitWith).Method("Say", &ClickTarget::Say);
    }
    void Hit() { Trace().push_back("persistent"); }
    void HitWith(int n) { Trace().push_back("persistent " + std::to_string(n)); }
    void Say(std::string text) { Trace().push_back("say " + text); }
    void Bound() { Trace().push_back("bound"); }
};

// Resolves references as object paths, like the scene loader's second pass.
class PathContext : public FieldLoadContext {
public:
    explicit PathContext(Scene& scene) : scene_(scene) {}
    // Looks nothing up yet: the text and its callback wait in pending_ until Resolve runs.
    void DeferReference(const std::string& text, std::function<std::string(GameObject*)> assign) override {
        pending_.emplace_back(text, std::move(assign));
    }
    // Looks up the stored paths in order and hands each result to its callback. It stops at the
    // first non-empty error and returns it; an empty string means that no callback complained. The
    // list is not cleared, so a second call would run the callbacks again.
    std::string Resolve() {
        for (auto& [text, assign] : pending_)
            if (std::string error = assign(scene_.FindByPath(text)); !error.empty()) return error;
        return {};
    }

private:
    Scene& scene_;
    std::vector<std::pair<std::string, std::function<std::string(GameObject*)>>> pending_;
};

class ButtonTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        TypeRegistry::Instance().Add<ClickTarget>("ClickTarget");
        Trace().clear();
        canvas_ = MakeCanvas();
        target_ = World().CreateGameObject("Target")->AddComponent<ClickTarget>();
        button_ = MakeButton("Button", Rect{100, 100, 200, 80});
    }
    Button* MakeButton(const std::string& name, Rect r) {
        return MakeElement(canvas_, name, r)->gameObject()->AddComponent<Button>();
    }
    // The default point lies inside button_, which covers x 100 to 300 and y 100 to 180.
    void Click(float x = 150, float y = 120) {
        Press(1, x, y);
        Release(1, x, y);
    }
    // The drawn colour of the button's image this frame.
    Color DrawnColor() const {
        // Takes the first draw command whose source is the button's object; Clear stands for a
        // button that drew nothing.
        for (const UiDrawCommand& c : ui_->DrawList())
            if (c.source == button_->gameObject()->Id()) return c.color;
        return Color::Clear();
    }

    GameObject* canvas_ = nullptr;
    ClickTarget* target_ = nullptr;
    Button* button_ = nullptr;
};

TEST_F(ButtonTest, SceneBoundListenersRunFirstAndRemoveAllKeepsThem) {
    button_->onClick.AddListener([] { Trace().push_back("A"); });
    // The returned id is kept because a lambda cannot be compared, so there is no other way to
    // name it for RemoveListener.
    const uint64_t b = button_->onClick.AddListener([] { Trace().push_back("B"); });
    button_->onClick.AddListener([] { Trace().push_back("C"); });
    // Added after A, B and C, yet expected before them; the two persistent calls keep their own
    // order of adding.
    ASSERT_TRUE(button_->onClick.AddPersistentListener(*target_, "Hit"));
    ASSERT_TRUE(button_->onClick.AddPersistentListener(*target_, "HitWith", 3));
    Click();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"persistent", "persistent 3", "A", "B", "C"}));

    Trace().clear();
    button_->onClick.RemoveListener(b);
    Click();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"persistent", "persistent 3", "A", "C"}));

    Trace().clear();
    button_->onClick.RemoveAllListeners();
    Click();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"persistent", "persistent 3"}));
}

TEST_F(ButtonTest, BoundListenersAreRemovedByMethodAndDroppedWithTheirOwner) {
    button_->onClick.AddListener(target_, &ClickTarget::Bound);
    button_->onClick.AddListener([] { Trace().push_back("plain"); });
    button_->onClick.RemoveListener(target_, &ClickTarget::Bound);
    Click();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"plain"}));

    Trace().clear();
    button_->onClick.AddListener(target_, &ClickTarget::Bound);
    // Only the owner goes; the plain lambda from above is still registered and has to keep
    // running.
    World().Destroy(*target_->gameObject());
    Step();
    Click();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"plain"}));
}

TEST_F(ButtonTest, ChangesMadeDuringAClickApplyFromTheNextClick) {
    // Filled in after the first listener is added, because A has to run before C. The lambda reads
    // it by reference at click time, when the id is known.
    uint64_t late = 0;
    bool changed = false;
    button_->onClick.AddListener([&] {
        Trace().push_back("A");
        // Limits the edits to the first click; otherwise each click would add another D.
        if (changed) return;
        changed = true;
        button_->onClick.RemoveListener(late);
        button_->onClick.AddListener([] { Trace().push_back("D"); });
    });
    late = button_->onClick.AddListener([] { Trace().push_back("C"); });
    Click();
    // C still runs although A has just removed it, and D, added by A, does not run yet.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A", "C"}));
    Trace().clear();
    Click();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A", "D"}));
}

TEST_F(ButtonTest, NonInteractableButtonIgnoresPressesAndShowsTheDisabledTint) {
    button_->onClick.AddListener([] { Trace().push_back("click"); });
    Step();
    EXPECT_EQ(DrawnColor(), button_->normalColor);

    Press(1, 150, 120);
    EXPECT_EQ(DrawnColor(), button_->pressedColor);
    button_->SetInteractable(false);  // while held: the release does not click
    Release(1, 150, 120);
    Click();
    EXPECT_TRUE(Trace().empty());
    EXPECT_FALSE(button_->IsPressed());
    EXPECT_EQ(DrawnColor(), button_->disabledColor);

    button_->SetInteractable(true);
    Click();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"click"}));
    EXPECT_EQ(DrawnColor(), button_->normalColor);
}

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOnTheSameLiveButton) {
    Button* other = MakeButton("Other", Rect{600, 100, 100, 80});
    button_->onClick.AddListener([] { Trace().push_back("button"); });
    other->onClick.AddListener([] { Trace().push_back("other"); });
    Press(1, 150, 120);
    // The pointer ends inside the other button, which covers x 600 to 700. That one gets a release
    // without a press and button_ a press without a release, so neither clicks.
    Move(1, 650, 120);
    Release(1, 650, 120);
    EXPECT_TRUE(Trace().empty());

    // Hidden while held, shown again before the release: the press was forgotten.
    Press(1, 150, 120);
    button_->gameObject()->SetActive(false);
    Step();
    button_->gameObject()->SetActive(true);
    Step();
    Release(1, 150, 120);
    EXPECT_TRUE(Trace().empty());

    // A complete click still works and is traced once, so the forgotten press has not left the
    // button stuck.
    Click();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"button"}));
}

TEST_F(ButtonTest, SceneFileListenersBindByNameAndCopiesPointIntoTheCopy) {
    // Loads through the registered field, as its load function reports problems as text and an
    // empty string means success.
    const FieldInfo* field = TypeRegistry::Instance().Find("Button")->FindField("onClick");
    ASSERT_NE(field, nullptr);
    PathContext ctx(World());
    const auto listeners = nlohmann::json::parse(R"([
        {"target": "/Target", "method": "HitWith", "argument": 4},
        {"target": "/Target", "method": "Say", "argument": "hi"},
        {"target": "/Target", "component": "ClickTarget", "method": "Hit"}])");
    // Both steps are needed before the click: load reads the entries, and Resolve supplies the
    // objects their paths name.
    ASSERT_EQ(field->load(*button_, listeners, ctx), "");
    ASSERT_EQ(ctx.Resolve(), "");
    Click();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"persistent 4", "say hi", "persistent"}));

    struct BadCase {
        const char* json;
        const char* mentions;
    };
    const BadCase bad[] = {
        {R"([{"target": "/Target", "method": "Missing"}])", "Missing"},
        {R"([{"target": "/Target", "method": "Hit", "argument": 2}])", "takes no argument"},
        {R"([{"target": "/Target", "method": "HitWith", "argument": 1.5}])", "does not fit"},
        {R"([{"target": "/Target", "method": "HitWith"}])", "needs an argument"},
        {R"([{"target": "/Target", "method": "Hit", "extra": 1}])", "extra"},
    };
    for (const BadCase& c : bad) {
        // Each case gets its own button and context, so entries or pending references of one bad
        // case cannot affect the next.
        Button* scratch = MakeButton("Scratch", Rect{0, 0, 1, 1});
        PathContext badCtx(World());
        std::string error = field->load(*scratch, nlohmann::json::parse(c.json), badCtx);
        // An error may come from reading the JSON or only once the target is bound, so either
        // source is accepted.
        if (error.empty()) error = badCtx.Resolve();
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.json << " gave: " << error;
    }

    // A copy of a tree holding both the button and its target calls the copied target.
    GameObject* root = World().CreateGameObject("Root", canvas_);
    Button* inner = MakeElement(root, "InnerButton", Rect{0, 0, 10, 10})->gameObject()->AddComponent<Button>();
    auto* innerTarget = World().CreateGameObject("InnerTarget", root)->AddComponent<ClickTarget>();
    ASSERT_TRUE(inner->onClick.AddPersistentListener(*innerTarget, "Hit"));
    inner->onClick.AddListener([] { Trace().push_back("run-time"); });
    GameObject* copy = World().Instantiate(*root);
    Button* copiedButton = copy->FindChild("InnerButton")->GetComponent<Button>();
    ASSERT_EQ(copiedButton->onClick.persistentCalls.size(), 1u);
    EXPECT_EQ(copiedButton->onClick.persistentCalls[0].target.Get(), copy->FindChild("InnerTarget")->GetComponent<ClickTarget>());
    // ListenerCount leaves persistent calls out: the copy holds one of those, yet the count is 0
    // because the original's lambda was not copied.
    EXPECT_EQ(copiedButton->onClick.ListenerCount(), 0u);
}

}  // namespace
