/*
 * Checks when callbacks, tweens, delayed calls, routines and event subscriptions run, and when
 * they end. A Diarist logs its lifecycle in one static diary, which outlives the objects that
 * write in it, and runs onFrame so that a test can act from within a frame. Repeat gives a routine
 * an endless loop to be cut short. Destruction is deferred, so the tests ask for it and then let
 * frames pass before they look for its effects.
 */
#include "engine/core/Clock.h"
#include "engine/data/Registry.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down its callbacks as "Name.callback".
class Diarist final : public Component {
public:
    static inline std::vector<std::string> diary;
    Action onFrame;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        if (onFrame) onFrame();
    }

    void Note(const char* callback) { diary.push_back(Object().Name() + "." + callback); }
};

// Waits before the first call, and has no end of its own: its owner has to end it. The action is
// taken by value so that it lives in the coroutine across the waits.
Routine Repeat(Action action, float seconds) {
    for (;;) {
        co_await Seconds(seconds);
        action();
    }
}

class LifetimeTest : public EngineTest {
protected:
    // The type has to be registered before scene text can name it.
    LifetimeTest() { Use<Registry>().Add<Diarist>(); }

    static std::vector<std::string> TakeDiary() { return std::exchange(Diarist::diary, {}); }

    Diarist& AddDiarist(const std::string& name) {
        Add("- {name: " + name + ", Diarist: {}}");
        return Find<Diarist>("/" + name);
    }
};

TEST_F(LifetimeTest, CallbacksComeInFileOrderAndOnlyOnceActive) {
    // The diary is static, so entries of an earlier test may still be in it.
    TakeDiary();
    Add("- {name: A, Diarist: {}, children: [{name: B, Diarist: {}}]}\n- {name: C, active: false, Diarist: {}}");
    EXPECT_THAT(TakeDiary(), ElementsAre("A.create", "A.enable", "B.create", "B.enable"));

    Object("/A/B").SetActive(false);
    Step(2);
    // B was switched off before its first frame and gets no start. C, inactive from the outset,
    // does not even get a create.
    EXPECT_THAT(TakeDiary(), ElementsAre("B.disable", "A.start"));

    const Ref<SceneObject> child = Object("/A/B");
    Object("/A").Destroy();
    Object("/C").Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_FALSE(child);
    // B has had its disable already and gets no second one; C was not created and gets no destroy.
    EXPECT_THAT(TakeDiary(), ElementsAre("A.disable", "A.destroy", "B.destroy"));
}

TEST_F(LifetimeTest, AComponentSwitchedOffAndOnAgainStepsInItsOldPlace) {
    std::vector<std::string> steps;
    std::vector<Diarist*> diarists;
    for (const char* name : {"A", "B", "C"}) {
        diarists.push_back(&AddDiarist(name));
        diarists.back()->onFrame = [&steps, name] { steps.emplace_back(name); };
    }
    Step();
    const auto stepsOfAFrame = [&] {
        steps.clear();
        Step();
        return steps;
    };
    EXPECT_THAT(stepsOfAFrame(), ElementsAre("A", "B", "C"));

    diarists[1]->SetEnabled(false);
    EXPECT_THAT(stepsOfAFrame(), ElementsAre("A", "C"));
    diarists[1]->SetEnabled(true);
    EXPECT_THAT(stepsOfAFrame(), ElementsAre("A", "B", "C"));

    // Off before its turn and on again after it, within one phase: it missed this frame's step only.
    diarists[0]->onFrame = [&] {
        steps.emplace_back("A");
        diarists[1]->SetEnabled(false);
    };
    diarists[2]->onFrame = [&] {
        steps.emplace_back("C");
        diarists[1]->SetEnabled(true);
    };
    EXPECT_THAT(stepsOfAFrame(), ElementsAre("A", "C"));
    // A would otherwise switch B off in the next frame too. C may go on switching it on.
    diarists[0]->onFrame = [&] { steps.emplace_back("A"); };
    EXPECT_THAT(stepsOfAFrame(), ElementsAre("A", "B", "C"));
}

TEST_F(LifetimeTest, AllThatAComponentOwnsEndsWithItWhicheverOfThemDestroysIt) {
    for (const std::string culprit : {"event", "tween", "call", "routine"}) {
        Diarist& victim = AddDiarist("Victim");
        const Ref<SceneObject> object = victim.Object();
        Event<> event;
        int calls = 0;
        // The callback named after the culprit destroys the victim from inside its own call. who
        // is captured by value, since the parameter is gone by the time the inner lambda runs.
        const auto act = [&](const char* who) {
            return [&, who] {
                ++calls;
                if (who == culprit) victim.Object().Destroy();
            };
        };
        event.Subscribe(&victim, act("event"));
        victim.TweenValue(victim, 0.0f, 1.0f, 9.0f, [step = act("tween")](float) { step(); });
        victim.After(0.1f, act("call"));
        // Matches no culprit: it is merely still pending when the victim ends.
        victim.AfterUnscaled(5.0f, act("late call"));
        victim.StartRoutine(Repeat(act("routine"), 0.1f));
        event.Raise();
        ASSERT_TRUE(RunUntil([&] { return !object; }, 1.0f)) << culprit;

        calls = 0;
        event.Raise();
        // Outlasts the tween's 9 s and the late call's 5 s, so whatever survived its owner would
        // be counted.
        Run(10.0f);
        EXPECT_EQ(calls, 0) << culprit;
    }
}

TEST_F(LifetimeTest, WhileInactiveDelayedCallsGoOnAndRoutinesStop) {
    Diarist& owner = AddDiarist("Owner");
    std::vector<std::string> ran;
    owner.After(0.5f, [&] { ran.emplace_back("call"); });
    owner.StartRoutine(Repeat([&] { ran.emplace_back("routine"); }, 0.5f));
    owner.Object().SetActive(false);
    Run(1.0f);
    owner.Object().SetActive(true);
    Run(1.0f);
    // The call falls due at 0.5 s, while its owner is inactive, and still runs. The routine does
    // not resume in the second half either, or it would be listed.
    EXPECT_THAT(ran, ElementsAre("call"));
}

TEST_F(LifetimeTest, TheTimeScaleHoldsAllButUnscaledWaits) {
    Diarist& owner = AddDiarist("Owner");
    std::vector<std::string> ran;
    owner.After(1.0f, [&] { ran.emplace_back("scaled"); });
    owner.AfterUnscaled(1.0f, [&] { ran.emplace_back("unscaled"); });
    owner.StartRoutine(Repeat([&] { ran.emplace_back("routine"); }, 1.0f));
    Use<Clock>().SetTimeScale(0.5f);
    // A frame is 1/60 s here. After 59 nothing is due. After 119 unscaled time stands at 1.98 s
    // but scaled time at 0.99 s, and the 120th brings the scaled waits to 1 s.
    Step(59);
    EXPECT_THAT(ran, IsEmpty());
    Step(60);
    EXPECT_THAT(ran, ElementsAre("unscaled"));
    Step();
    EXPECT_THAT(ran, ElementsAre("unscaled", "routine", "scaled"));
}

TEST_F(LifetimeTest, ADeadReferenceCostsOneCallbackAndATweenEndsWithItsTarget) {
    Diarist& careless = AddDiarist("Careless");
    Diarist& bystander = AddDiarist("Bystander");
    const Ref<SceneObject> cup = AddDiarist("Cup").Object();
    // A tween cut short by the end of its target must not report completion.
    careless.TweenPosition(*cup, kUp, 0.5f).OnComplete([] { ADD_FAILURE(); });
    cup->Destroy();
    Run(1.0f);

    int frames = 0;
    careless.onFrame = [&] { cup->SetTag("Gone"); };
    bystander.onFrame = [&] { ++frames; };
    Step();
    // Bystander steps after Careless, so its count shows that the failure ended one callback and
    // not the frame.
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(log.Take(LogLevel::Error, "Diarist on /Careless used a dead reference to SceneObject"), 1);
}

TEST_F(LifetimeTest, AnEventToleratesAnyChangeOfItsSubscribersWhileRaised) {
    struct Listener : Trackable {
        void Once() {
            ++calls;
            // Removes one entry at a time: the second subscription of the same method still gets
            // its call.
            event->Unsubscribe(this, &Listener::Once);
        }
        Event<int>* event = nullptr;
        int calls = 0;
    };
    auto event = std::make_unique<Event<int>>();
    Listener twice;
    Listener dropped;
    twice.event = dropped.event = event.get();
    event->Subscribe(&twice, &Listener::Once);
    event->Subscribe(&twice, &Listener::Once);
    // Drops a listener before its turn, adds one that must not hear this raise, and destroys the
    // event while Raise is still running. The reset comes last because the lines above it need the
    // event.
    event->Subscribe(this, [&](int value) {
        EXPECT_EQ(value, 7);
        event->Unsubscribe(&dropped, &Listener::Once);
        event->Subscribe(this, [] { ADD_FAILURE(); });
        event.reset();
    });
    event->Subscribe(&dropped, &Listener::Once);
    event->Raise(7);
    EXPECT_EQ(twice.calls, 2);
    EXPECT_EQ(dropped.calls, 0);
}

}  // namespace
}  // namespace quendrel
