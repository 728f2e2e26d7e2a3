#pragma once

#include "engine/scene/component.h"

/// Gives a component a static instance: the first copy that claims it, for as long as that copy lives.
template <class T>
class SingleInstance {
public:
    /// Fails when there is none.
    static T& Instance() { return *instance_; }
    static bool hasInstance() { return instance_; }

protected:
    /// For `onCreate`. A later copy destroys its own node and gets false.
    bool claimInstance() {
        T* self = static_cast<T*>(this);
        if (!instance_)
            instance_ = self;
        else if (instance_ != self)
            self->node()->destroy();
        return instance_ == self;
    }

private:
    static inline Ref<T> instance_;
};
