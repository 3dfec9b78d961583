/*
 * Checks calling script methods by name, either later through Invoke and InvokeRepeating or at
 * once through SendMessage. Names are looked up in the script's method table, pending calls come
 * due as frames advance the clock, and arguments are converted to the parameter's type. Calls can
 * be cancelled by name, even from within the method being called.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>

#include "TestEngine.h"
#include "platform/scene/Script.h"

namespace {

class Ticker : public eng::Script {
    ENG_SCRIPT(Ticker, eng::Script)
    int ticks = 0;
    int stops = 0;
    void Tick() { ++ticks; }
    void StopSelf() {
        ++stops;
        // This cancels the repeat while its own call is still running, so the list of pending
        // calls changes under the code that is working through it.
        CancelInvoke("StopSelf");
    }
    void Count(int n) { ticks += n; }
    ENG_METHODS(Tick, StopSelf, Count)
};

}  // namespace

TEST(Invoke, CallsByNameAfterTheDelayAndAllowsSeveralPending) {
    TestEngine t;
    auto* s = t.scene().CreateObject("A")->AddComponent<Ticker>();
    s->Invoke("Tick", 1.0f);
    s->Invoke("Tick", 1.5f);
    EXPECT_TRUE(s->IsInvoking("Tick"));
    // The checks fall at about 0.9, 1.1 and 1.6 s, clear of the due times 1.0 and 1.5, so frame
    // rounding cannot change the counts.
    t->RunSeconds(0.9);
    EXPECT_EQ(s->ticks, 0);
    t->RunSeconds(0.2);
    EXPECT_EQ(s->ticks, 1);
    t->RunSeconds(0.5);
    EXPECT_EQ(s->ticks, 2);
    EXPECT_FALSE(s->IsInvoking("Tick"));
}

TEST(Invoke, RepeatingKeepsItsPeriodWithoutDrift) {
    TestEngine t;
    auto* s = t.scene().CreateObject("A")->AddComponent<Ticker>();
    s->InvokeRepeating("Tick", 0.0f, 0.3f);
    // If each call were timed from the frame that ran the one before, small delays would add up
    // over the hundred periods and calls would go missing.
    t->RunSeconds(30.0);
    // Due at 0, 0.3, ..., 29.7 and 30.0: frame boundaries must not push later calls back.
    EXPECT_NEAR(s->ticks, 101, 1);
}

TEST(Invoke, CancelAndUnknownNamesAndDeathWithTheScript) {
    TestEngine t;
    eng::Object* o = t.scene().CreateObject("A");
    auto* s = o->AddComponent<Ticker>();
    s->InvokeRepeating("StopSelf", 0.1f, 0.1f);
    t->RunSeconds(1.0);
    EXPECT_EQ(s->stops, 1) << "a repeating call can cancel itself";

    s->Invoke("NoSuchMethod", 0.1f);
    // An unknown name is logged and never queued.
    EXPECT_FALSE(s->IsInvoking("NoSuchMethod"));
    EXPECT_TRUE(eng::Log::Contains("NoSuchMethod"));

    s->InvokeRepeating("Tick", 0.1f, 0.1f);
    s->CancelInvoke("Tick");
    // Without a name, IsInvoking asks about any pending call, so this also shows that StopSelf
    // left nothing behind.
    EXPECT_FALSE(s->IsInvoking());

    s->InvokeRepeating("Tick", 0.1f, 0.1f);
    eng::Destroy(o);
    t->RunSeconds(1.0);  // must not call into the destroyed script
    SUCCEED();
}

TEST(Invoke, SendMessageReachesEveryScriptThatDeclaresTheMethod) {
    TestEngine t;
    eng::Object* o = t.scene().CreateObject("A");
    auto* a = o->AddComponent<Ticker>();
    auto* b = o->AddComponent<Ticker>();
    EXPECT_TRUE(o->SendMessage("Count", eng::Arg{3}));
    // The text "2" is converted for the int parameter, so each script ends at 3 + 2 = 5.
    EXPECT_TRUE(o->SendMessage("Count", eng::Arg{std::string("2")}));
    EXPECT_EQ(a->ticks, 5);
    EXPECT_EQ(b->ticks, 5);
    EXPECT_FALSE(o->SendMessage("Missing"));
}

// In C++ it is undefined to cast a float to int when the value does not fit, so such values are
// held at the nearest limit and NaN becomes 0. Values in range lose their fraction towards zero:
// -2.9 gives -2.
TEST(Invoke, AFloatArgumentToAnIntMethodSaturatesPastIntsRange) {
    const struct {
        float given;
        int expect;
    } cases[] = {{2.9f, 2},         {-2.9f, -2},         {1e10f, INT_MAX},
                 {-1e10f, INT_MIN}, {INFINITY, INT_MAX}, {NAN, 0}};
    for (const auto& c : cases) EXPECT_EQ(eng::ArgToInt(eng::Arg{c.given}), c.expect) << c.given;
}
