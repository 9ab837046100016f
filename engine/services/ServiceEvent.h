#pragma once

#include <string>

namespace engine {

// One event of the publisher's event bus.
struct ServiceEvent {
    std::string type;      // the event id it was published under
    std::string argument;  // the request's text argument (a rewarded video's argument)
    bool success = false;
};

}  // namespace engine
