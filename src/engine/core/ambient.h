#pragma once

#include <QtGlobal>

/// Base of an engine service that exists once at a time and is reached from anywhere as `T::instance()`.
/// It is an ordinary member of its owner, so a test gets fresh services with every app it starts.
template <class T>
class Ambient {
public:
    static T& instance() {
        if (!current_)
            qFatal("%s: there is no instance", Q_FUNC_INFO);
        return static_cast<T&>(*current_);
    }
    static bool hasInstance() { return current_ != nullptr; }

    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

protected:
    Ambient() { current_ = this; }
    ~Ambient() { current_ = nullptr; }

private:
    static inline Ambient* current_ = nullptr;
};
