#include "engine/async/Scope.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/async/Wait.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"

namespace Engine {

namespace {

Task<> CallAfter(float seconds, std::function<void()> action) {
    co_await Delay(seconds);
    action();
}

}  // namespace

bool TaskHandle::IsRunning() const {
    const auto job = _job.lock();
    return job && job->IsRunning();
}

void TaskHandle::Cancel() {
    if (const auto job = _job.lock()) job->Cancel();
}

Scope::Scope(Scope* parent) : _parent(parent) {
    if (_parent) _parent->_children.push_back(this);
}

Scope::~Scope() {
    Close();
    if (_parent) std::erase(_parent->_children, this);
    for (Scope* child : _children) child->_parent = nullptr;
}

TaskHandle Scope::Run(Task<> task) {
    if (_isClosed) return {};
    // Handles of work that is over are dropped only when the list would grow, so that steady use allocates nothing.
    if (_tasks.size() == _tasks.capacity()) std::erase_if(_tasks, [](const TaskHandle& t) { return !t.IsRunning(); });
    auto job = std::make_shared<Detail::Job>(std::move(task));
    _tasks.emplace_back(job);
    Service<Scheduler>().Start(job);
    return TaskHandle(job);
}

TaskHandle Scope::After(float seconds, std::function<void()> action) {
    return Run(CallAfter(seconds, std::move(action)));
}

void Scope::OnEnd(std::function<void()> cleanUp) {
    // Nothing would call it later.
    if (_isClosed) {
        Guarded(cleanUp);
        return;
    }
    _cleanUps.push_back(std::move(cleanUp));
}

ScopeToken Scope::Token() {
    if (!_open) _open = std::make_shared<bool>(!_isClosed);
    return ScopeToken(_open);
}

void Scope::End() {
    if (_open) {
        *_open = false;
        _open.reset();
    }
    // Each list is taken before it is worked through: what a cancellation or clean-up starts in this scope belongs
    // to its next use.
    std::vector<TaskHandle> tasks = std::exchange(_tasks, {});
    for (TaskHandle& task : tasks) task.Cancel();
    tasks.clear();
    if (_tasks.empty()) _tasks.swap(tasks);  // keeps the room for the next use
    if (!_children.empty()) {
        const std::vector<Scope*> children = _children;
        for (Scope* child : children) {
            // A clean-up of an earlier child may have destroyed this one.
            if (std::ranges::find(_children, child) != _children.end()) child->End();
        }
    }
    std::vector<std::function<void()>> cleanUps = std::exchange(_cleanUps, {});
    for (auto it = cleanUps.rbegin(); it != cleanUps.rend(); ++it) Guarded(*it);
    cleanUps.clear();
    if (_cleanUps.empty()) _cleanUps.swap(cleanUps);
}

void Scope::Close() {
    _isClosed = true;
    End();
}

}  // namespace Engine
