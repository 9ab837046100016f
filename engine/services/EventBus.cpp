/*
 * Routes events to handlers through one signal per event id, and issues tokens that lead back to a
 * handler's place in its signal. Subscribing creates a channel on demand, while publishing and
 * counting only look one up.
 */
#include "engine/services/EventBus.h"

namespace engine {

EventBus::Token EventBus::Subscribe(const std::string& eventId, Handler handler) {
    return Register(eventId, Channel(eventId).Add(std::move(handler)));
}

void EventBus::Unsubscribe(Token token) {
    const auto found = subscriptions_.find(token);
    if (found == subscriptions_.end()) return;
    const auto channel = channels_.find(found->second.eventId);
    // The channel stays in the map even when its last handler goes, so the signal is not destroyed
    // if this runs during its own publish.
    if (channel != channels_.end()) channel->second.Remove(found->second.signalId);
    subscriptions_.erase(found);
}

void EventBus::Publish(std::string_view sender, const ServiceEvent& event) {
    const auto channel = channels_.find(event.type);
    if (channel == channels_.end()) return;
    channel->second.Invoke(sender, event);
}

std::size_t EventBus::SubscriberCount(std::string_view eventId) const {
    const auto channel = channels_.find(eventId);
    return channel == channels_.end() ? 0 : channel->second.ListenerCount();
}

EventBus::Signal& EventBus::Channel(const std::string& eventId) { return channels_[eventId]; }

EventBus::Token EventBus::Register(const std::string& eventId, uint64_t signalId) {
    const Token token = nextToken_++;
    subscriptions_.emplace(token, Subscription{eventId, signalId});
    return token;
}

}  // namespace engine
