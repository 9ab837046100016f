#pragma once

#include <cstddef>

namespace engine {

namespace detail {
std::size_t NextTypeKey();
}  // namespace detail

// A small dense number per C++ type, handed out on first use: the index of per-type answers
// kept in tables (component type checks, module look-ups) without comparing type names.
template <class T>
std::size_t TypeKeyOf() {
    static const std::size_t key = detail::NextTypeKey();
    return key;
}

}  // namespace engine
