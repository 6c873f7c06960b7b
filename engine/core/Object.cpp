/*
 * Gives objects their timers and observations, and holds new objects until the frame ends. An
 * object owns its entries through shared pointers, while the scheduler and the notification list
 * refer to them weakly. The `ended` flag covers the moment in which one of those still holds an
 * entry that was just cancelled.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

std::vector<Handle<Object>>& framePool() {
    static auto& pool = *new std::vector<Handle<Object>>;
    return pool;
}

// The scheduler and the notification centre may be in the middle of calling these entries, so they
// are marked rather than just dropped.
template <class Entry, class Predicate>
void cancelIf(std::vector<std::shared_ptr<Entry>>& entries, Predicate matches) {
    // Entries that had already ended, such as one-shot timers that have fired, are swept out here
    // too.
    std::erase_if(entries, [&](const auto& entry) { return entry->ended |= matches(*entry); });
}

}  // namespace

Object::~Object() {
    unscheduleAll();
    stopObservingAll();
}

void Object::schedule(std::string_view key, float interval, std::function<void(float)> tick) {
    if (Timer* timer = findTimer(key)) {
        // The timer keeps its old tick and the time it has waited: cut from 5 to 2 seconds after
        // waiting 3, it fires on its next run.
        timer->interval = interval;
        return;
    }
    addTimer({.key = std::string(key), .interval = interval, .repeats = true, .tick = std::move(tick)});
}

void Object::scheduleOnce(std::string_view key, float delay, std::function<void()> action) {
    unschedule(key);
    addTimer({.key = std::string(key), .interval = delay, .tick = [action](float) { action(); }});
}

void Object::unschedule(std::string_view key) {
    cancelIf(timers_, [key](const Timer& timer) { return timer.key == key; });
}

void Object::unscheduleAll() {
    cancelIf(timers_, [](const Timer&) { return true; });
}

bool Object::isScheduled(std::string_view key) const {
    return findTimer(key) != nullptr;
}

Timer* Object::findTimer(std::string_view key) const {
    for (const auto& timer : timers_) {
        // A one-shot timer is marked before its action runs, so inside the action its key already
        // counts as free.
        if (timer->key == key && !timer->ended) return timer.get();
    }
    return nullptr;
}

void Object::addTimer(Timer timer) {
    timer.owner = this;
    unschedule(timer.key);
    timers_.push_back(std::make_shared<Timer>(std::move(timer)));
    scheduler::add(timers_.back());
}

void Object::observe(std::string_view name, std::function<void(const Notification&)> handler) {
    if (std::ranges::any_of(observations_, [name](const auto& o) { return o->name == name; })) return;
    observations_.push_back(addObservation(name, std::move(handler)));
}

void Object::observe(std::string_view name, std::function<void()> handler) {
    observe(name, [handler = std::move(handler)](const Notification&) { handler(); });
}

void Object::stopObserving(std::string_view name) {
    cancelIf(observations_, [name](const Observation& o) { return o.name == name; });
}

void Object::stopObservingAll() {
    cancelIf(observations_, [](const Observation&) { return true; });
}

std::weak_ptr<void> Object::lifetime() const {
    // Created on first request; it goes when the object's members do, which turns the Weak
    // pointers null.
    if (!lifetime_) lifetime_ = std::make_shared<char>();
    return lifetime_;
}

void keepForThisFrame(Handle<Object> object) {
    framePool().push_back(std::move(object));
}

void releaseFrameObjects() {
    // A destructor may put more objects into the pool.
    while (!framePool().empty()) std::exchange(framePool(), {}).clear();
}

}  // namespace engine
