#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Notifications.h"

namespace engine {

struct Timer;

// The base of whatever has timers, observes notifications or is referred to weakly: nodes, and the
// game's long-lived models. Timers and observations end with the object. Main thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) : Object() {}  // a copy shares no owner, timer or observation
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Calls `tick(interval)` every `interval` seconds, several times in a frame if need be; 0 means
    // once per frame. Scheduling a key that is already scheduled only changes its interval.
    void schedule(std::string_view key, float interval, std::function<void(float)> tick);
    // Calls `action` once. A key that is already scheduled starts its wait again.
    void scheduleOnce(std::string_view key, float delay, std::function<void()> action);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

    // One observation per name: a second call for the same name changes nothing.
    void observe(std::string_view name, std::function<void(const Notification&)> handler);
    void observe(std::string_view name, std::function<void()> handler);
    void stopObserving(std::string_view name);
    void stopObservingAll();

    // Timers wait while this is false.
    virtual bool isActive() const { return true; }

protected:
    // The second step of make(): the place for set-up that calls virtual functions.
    virtual void init() {}

private:
    template <class T>
    friend class Handle;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend T* make(Args&&...);

    std::weak_ptr<void> lifetime() const;
    Timer* findTimer(std::string_view key) const;
    void addTimer(Timer timer);

    int owners_ = 0;
    mutable std::shared_ptr<void> lifetime_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Observation>> observations_;
};

// Shared ownership of an object that came from make().
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object) {
        if (object_) ++object_->owners_;
    }
    Handle(const Handle& other) : Handle(other.get()) {}
    Handle(Handle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Handle() {
        if (object_ && --object_->owners_ == 0) delete object_;
    }

    T* get() const { return static_cast<T*>(object_); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    Object* object_ = nullptr;
};

// A pointer that turns null when its object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object) {
        if (object) lifetime_ = static_cast<const Object*>(object)->lifetime();
    }

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> lifetime_;
};

// Holds the object until the end of the frame, so that nothing is destroyed under its own handler.
void keepForThisFrame(Handle<Object> object);
void releaseFrameObjects();

// Creates an object that lives until the end of the frame, or for as long as a parent or a Handle
// takes it over before then.
template <class T, class... Args>
T* make(Args&&... args) {
    auto* object = new T(std::forward<Args>(args)...);
    keepForThisFrame(object);
    static_cast<Object*>(object)->init();
    return object;
}

}  // namespace engine
