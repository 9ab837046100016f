/*
 * Exercises publishing by event id: handlers subscribe under an id, Publish calls those of the
 * matching id in subscription order, and a token ends a subscription. The tests also cover changes
 * made during delivery and subscriptions bound to an object, which end when that object is
 * destroyed. Results are gathered in plain vectors, so both the order and the number of calls are
 * compared.
 */
#include "engine/services/EventBus.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::EventBus;
using engine::ServiceEvent;

// Writes down what it hears as sender and argument, so sender "svc" with argument "a" becomes
// "svc:a".
struct Listener : engine::Object {
    std::vector<std::string> heard;
    void OnEvent(std::string_view sender, const ServiceEvent& event) {
        heard.push_back(std::string(sender) + ":" + event.argument);
    }
};

TEST(EventBus, DeliversToTheSubscribersOfTheEventIdInOrder) {
    EventBus bus;
    std::vector<std::string> calls;
    const auto first = bus.Subscribe("Result", [&](std::string_view sender, const ServiceEvent& e) {
        calls.push_back("first " + std::string(sender) + " " + e.argument + (e.success ? " ok" : " no"));
    });
    (void)bus.Subscribe("Result", [&](std::string_view, const ServiceEvent& e) { calls.push_back("second " + e.argument); });
    (void)bus.Subscribe("Other", [&](std::string_view, const ServiceEvent& e) { calls.push_back("other " + e.argument); });

    bus.Publish("svc", ServiceEvent{"Result", "relife", true});
    bus.Publish("svc", ServiceEvent{"Unheard", "x", true});
    bus.Unsubscribe(first);
    // Using a token twice, or one that was not handed out, must leave the other subscriptions
    // alone; "second" still hears the last event.
    bus.Unsubscribe(first);
    bus.Unsubscribe(12345);
    bus.Publish("svc", ServiceEvent{"Result", "GiveHint", false});

    EXPECT_EQ(calls, (std::vector<std::string>{"first svc relife ok", "second relife", "second GiveHint"}));
    EXPECT_EQ(bus.SubscriberCount("Result"), 1u);
}

TEST(EventBus, HandlersMayUnsubscribeAndSubscribeWhileAnEventIsDelivered) {
    EventBus bus;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference, and filled in further
    // down. That is early enough because the handler runs only inside Publish.
    EventBus::Token second = 0;
    (void)bus.Subscribe("Result", [&](std::string_view, const ServiceEvent&) {
        calls.push_back("first");
        // "second" is removed while its event is already being delivered and must still be
        // skipped. "late", added in the same delivery, has to wait for the next event.
        bus.Unsubscribe(second);
        (void)bus.Subscribe("Result", [&](std::string_view, const ServiceEvent&) { calls.push_back("late"); });
    });
    second = bus.Subscribe("Result", [&](std::string_view, const ServiceEvent&) { calls.push_back("second"); });

    bus.Publish("svc", ServiceEvent{"Result", "", true});
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    bus.Publish("svc", ServiceEvent{"Result", "", true});
    // The first handler adds another "late" during this delivery too, but only the one from the
    // previous event is called.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(EventBus, ABoundSubscriptionEndsWithItsOwner) {
    EventBus bus;
    auto owner = std::make_unique<Listener>();
    auto other = std::make_unique<Listener>();
    (void)bus.Subscribe("Result", owner.get(), &Listener::OnEvent);
    const auto token = bus.Subscribe("Result", other.get(), &Listener::OnEvent);

    bus.Publish("svc", ServiceEvent{"Result", "a", true});
    // Destroying the owner is enough; nobody unsubscribes it, and the next event must not call
    // into the dead object.
    owner.reset();
    bus.Publish("svc", ServiceEvent{"Result", "b", true});
    bus.Unsubscribe(token);
    bus.Publish("svc", ServiceEvent{"Result", "c", true});

    EXPECT_EQ(other->heard, (std::vector<std::string>{"svc:a", "svc:b"}));
    EXPECT_EQ(bus.SubscriberCount("Result"), 0u);
}

}  // namespace
