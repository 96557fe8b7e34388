#pragma once

namespace foundation {

/// Storage for a process-wide object that must stay usable while other statics are destroyed.
template <class T>
union NeverDestroyed {
    constexpr NeverDestroyed() : value() {}
    ~NeverDestroyed() {}

    T value;
};

/// The one object of type T in this process, built on first use.
template <class T>
T& processWide() {
    static NeverDestroyed<T> storage;
    return storage.value;
}

} // namespace foundation
