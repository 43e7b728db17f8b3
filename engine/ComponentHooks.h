#pragma once
// Which of the every-frame hooks a component kind has its own version of, told from its type when
// a component is added: a frame calls each hook only on the components whose kind overrides it,
// instead of calling every component's mostly empty ones.
#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

// The hook by that name, reached through the kind, is still Component's empty one. An override the
// kind keeps private can't be named from here and so counts as its own, which is the safe answer.
template <class T>
concept KeepsBaseUpdate = std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>;
template <class T>
concept KeepsBaseLateUpdate = std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>;

struct ComponentHooks {
    static constexpr std::uint8_t kUpdate = 1;
    static constexpr std::uint8_t kLateUpdate = 2;
    // For a component whose kind is not known: visited for every hook.
    static constexpr std::uint8_t kAll = 0xFF;

    template <class T>
    static constexpr std::uint8_t Of() {
        std::uint8_t hooks = 0;
        if (!KeepsBaseUpdate<T>) hooks |= kUpdate;
        if (!KeepsBaseLateUpdate<T>) hooks |= kLateUpdate;
        return hooks;
    }
};

}  // namespace engine
