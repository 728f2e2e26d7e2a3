/*
 * Guards references to scene objects and declares the QML properties through which a scene fills
 * them in. A Ref wraps a QPointer, so it turns null by itself when its object is deleted, and it
 * never owns that object. Conversion and get() hand out the possibly null pointer, while -> and *
 * throw a Failure instead. The SCENE macros put a Ref, a RefList or a plain value next to its
 * Q_PROPERTY; the list form lets QML reach the vector through detail::listProperty.
 */
#pragma once

#include "engine/core/failure.h"

#include <QPointer>
#include <QQmlListProperty>

#include <vector>

/// A guarded reference to a scene object. Using one that is unset or gone is a failure, not a crash.
template <class T>
class Ref {
public:
    // Implicit on purpose of use: a plain pointer or nullptr can be assigned to a Ref or pushed
    // into a RefList directly, as World does with `&node`.
    Ref(T* object = nullptr) : object_(object) {}

    // Null once the object is gone, so `if (ref)` is the test to make before a use that must not
    // throw.
    operator T*() const { return object_.data(); }
    T* get() const { return object_.data(); }
    // `*this` goes through operator*, so a call through an empty reference throws there before any
    // member is reached.
    T* operator->() const { return &**this; }
    T& operator*() const {
        // The name in the message comes from the static type T, because there is no object left to
        // ask.
        if (!object_)
            throw Failure(
                QStringLiteral("A %1 is missing").arg(QLatin1String(T::staticMetaObject.className())));
        return *object_;
    }

private:
    QPointer<T> object_;
};

template <class T>
using RefList = std::vector<Ref<T>>;

namespace detail {

// The property keeps only the address of `list`, so the vector has to live as long as the property
// is used; as a member of `owner` it does.
template <class T>
QQmlListProperty<T> listProperty(QObject* owner, RefList<T>& list) {
    using Property = QQmlListProperty<T>;
    // Static, so the lambdas below can use it without a capture; with one they would not convert
    // to the plain function pointers that QQmlListProperty takes.
    static constexpr auto listOf = [](Property* self) { return static_cast<RefList<T>*>(self->data); };
    // Append, count, at and clear, in the order the constructor expects. An entry whose object has
    // died still counts and reads as null, so the indexes of the others do not shift.
    return Property(
        owner, &list, [](Property* self, T* item) { listOf(self)->push_back(item); },
        [](Property* self) { return static_cast<qsizetype>(listOf(self)->size()); },
        [](Property* self, qsizetype index) { return (*listOf(self))[index].get(); },
        [](Property* self) { listOf(self)->clear(); });
}

} // namespace detail

// Each of these declares a member that the scene sets, and its QML property, in one line. A QML property
// cannot begin with a capital or be called `id`; the _AS forms give such a member another name in QML.

#define SCENE_REF_AS(Type, member, qmlName)                                                                  \
    Q_PROPERTY(Type* qmlName MEMBER member)                                                                  \
    Ref<Type> member;
#define SCENE_REF(Type, member) SCENE_REF_AS(Type, member, member)

// `SCENE_LIST(Node, cards)` gives the vector `cards` and the getter `cardsProperty()`. CONSTANT
// holds because the getter gives a view of the same vector each time; a change of its contents
// notifies nobody.
#define SCENE_LIST_AS(Type, member, qmlName)                                                                 \
    Q_PROPERTY(QQmlListProperty<Type> qmlName READ member##Property CONSTANT)                                \
    QQmlListProperty<Type> member##Property() {                                                              \
        return detail::listProperty(this, member);                                                           \
    }                                                                                                        \
    RefList<Type> member;
#define SCENE_LIST(Type, member) SCENE_LIST_AS(Type, member, member)

// Without a NOTIFY signal, QML bindings do not follow later changes made in C++; use OBSERVABLE
// for that. Braces do not shield commas from the preprocessor, so `initial` can be `{}` but not
// `{1, 2}`.
#define SCENE_VALUE_AS(Type, member, qmlName, initial)                                                       \
    Q_PROPERTY(Type qmlName MEMBER member)                                                                   \
    Type member = initial;
#define SCENE_VALUE(Type, member, initial) SCENE_VALUE_AS(Type, member, member, initial)

/// A property that QML can bind to: public `name()`, `setter()` and `nameChanged()`. Leaves the access
/// private.
#define OBSERVABLE(Type, name, setter, initial)                                                              \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                                        \
public:                                                                                                      \
    Type name() const {                                                                                      \
        return name##_;                                                                                      \
    }                                                                                                        \
    void setter(Type value) {                                                                                \
        if (name##_ == value)                                                                                \
            return;                                                                                          \
        name##_ = std::move(value);                                                                          \
        Q_EMIT name##Changed();                                                                              \
    }                                                                                                        \
    Q_SIGNAL void name##Changed();                                                                           \
                                                                                                             \
private:                                                                                                     \
    Type name##_ = initial;
