#pragma once

#include "engine/core/Event.h"
#include "engine/services/ServiceEvent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// The publisher's event bus: handlers subscribe to an event id and receive the sender's name
// and the event. Handlers of one id run in the order subscribed. Subscribing and unsubscribing
// from inside a handler is safe: a handler removed during a publish is not called again, one
// added during a publish first hears the next event.
class EventBus {
public:
    using Handler = std::function<void(std::string_view sender, const ServiceEvent& event)>;
    using Token = uint64_t;  // 0 is never issued

    [[nodiscard]] Token Subscribe(const std::string& eventId, Handler handler);
    // Bound to a method of OWNER (a component or another engine object): dropped without a call
    // once OWNER is destroyed, so a forgotten Unsubscribe cannot reach a dead component.
    template <class T>
    Token Subscribe(const std::string& eventId, T* owner, void (T::*method)(std::string_view, const ServiceEvent&)) {
        return Register(eventId, Channel(eventId).Add(owner, method));
    }
    // Unknown or already removed tokens are ignored.
    void Unsubscribe(Token token);

    // Calls every handler of EVENT.type now.
    void Publish(std::string_view sender, const ServiceEvent& event);

    [[nodiscard]] std::size_t SubscriberCount(std::string_view eventId) const;

private:
    using Signal = Event<std::string_view, const ServiceEvent&>;
    struct Subscription {
        std::string eventId;
        uint64_t signalId = 0;
    };

    Signal& Channel(const std::string& eventId);
    Token Register(const std::string& eventId, uint64_t signalId);

    // A map keeps every channel at a fixed address while handlers subscribe to new ids.
    std::map<std::string, Signal, std::less<>> channels_;
    std::unordered_map<Token, Subscription> subscriptions_;
    Token nextToken_ = 1;
};

}  // namespace engine
