#include "platform/tween/tween_manager.h"

#include <algorithm>

#include "platform/core/runtime.h"

namespace velmora {

namespace {
// Tweens end when their clock is within this much of the duration, so that
// float frame times summing to 0.49999997 do not cost a whole frame.
constexpr double kTimeTolerance = 1e-6;
uint32_t gNextSerial = 1;
}  // namespace

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime), serial_(gNextSerial++) {}

TweenManager::~TweenManager() = default;

TweenHandle TweenManager::Start(TweenTarget target, float duration, BeginFn begin, StepFn step) {
    const Ref ref = slots_.Acquire();
    Slot& s = slots_[ref.index];
    s.target = target.object;
    if (target.object)
        s.alive = target.object->aliveToken();
    s.bornFrame = runtime_.time().frameCount();
    s.duration = duration > 0 ? duration : 0;
    s.begin = std::move(begin);
    s.step = std::move(step);
    order_.push_back(ref);
    return HandleOf(ref);
}

TweenHandle TweenManager::DelayedCall(TweenTarget target, float delay, std::function<void()> call) {
    TweenHandle h = Start(target, 0, nullptr, nullptr);
    slots_[h.index_].call = std::move(call);
    SetDelay(h, delay);
    return h;
}

TweenHandle TweenManager::HandleOf(Ref ref) const {
    return TweenHandle(serial_, ref.index, ref.generation);
}

const TweenManager::Slot* TweenManager::Pending(Ref ref) const {
    const Slot* s = slots_.Find(ref);
    return s && !s->killed ? s : nullptr;
}

TweenManager::Slot* TweenManager::Live(TweenHandle h) {
    return const_cast<Slot*>(std::as_const(*this).Live(h));
}

const TweenManager::Slot* TweenManager::Live(TweenHandle h) const {
    if (h.manager_ != serial_)
        return nullptr;
    return Pending(Ref{h.index_, h.generation_});
}

bool TweenManager::IsActive(TweenHandle h) const {
    return Live(h) != nullptr;
}

void TweenManager::SetEase(TweenHandle h, Ease ease) {
    if (Slot* s = Live(h))
        s->ease = ease;
}

void TweenManager::SetDelay(TweenHandle h, float seconds) {
    if (Slot* s = Live(h))
        s->delay = seconds > 0 ? seconds : 0;
}

void TweenManager::SetOnComplete(TweenHandle h, std::function<void()> call) {
    if (Slot* s = Live(h))
        s->onComplete = std::move(call);
}

bool TweenManager::TargetAlive(const Slot& s) const {
    // A destroyed object is still in memory until the end of its frame, but
    // its tweens stop at once, as its behaviours do.
    return !s.target || (!s.alive.expired() && !s.target->destroyPending());
}

void TweenManager::Kill(TweenHandle h, bool complete) {
    Slot* s = Live(h);
    if (!s)
        return;
    if (s->busy) {
        // From the tween's own begin or step: finish once that returns.
        s->killed = true;
        s->finishPending = complete;
        return;
    }
    ++depth_;
    if (complete && TargetAlive(*s)) {
        Complete(*s);
    } else {
        Retire(*s);
    }
    --depth_;
    SweepIfIdle();
}

int TweenManager::KillAll(TweenTarget target, bool complete) {
    if (!target.object)
        return 0;
    std::vector<TweenHandle> victims;
    for (const Ref& r : order_) {
        const Slot* s = Pending(r);
        if (s && s->target == target.object)
            victims.push_back(HandleOf(r));
    }
    int killed = 0;
    for (TweenHandle h : victims) {
        // A completion run by an earlier kill may have ended a later one.
        if (!IsActive(h))
            continue;
        Kill(h, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const Ref& r : order_)
        n += Pending(r) ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------------------
// The tween phase.
// ---------------------------------------------------------------------------
void TweenManager::OnTweenPhase(float scaledDelta) {
    const uint64_t frame = runtime_.time().frameCount();
    ++depth_;
    // By position: callbacks may start tweens, which append to order_.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const Ref r = order_[i];
        const Slot* s = Pending(r);
        if (!s || s->bornFrame >= frame)
            continue;
        Advance(r.index, scaledDelta);
    }
    --depth_;
    SweepIfIdle();
}

void TweenManager::Advance(uint32_t index, float delta) {
    Slot& s = slots_[index];
    if (!TargetAlive(s)) {
        Retire(s);
        return;
    }
    s.elapsed += delta;
    if (!s.started) {
        if (s.elapsed + kTimeTolerance < s.delay)
            return;
        s.started = true;
        if (s.begin) {
            s.busy = true;
            s.begin();
            s.busy = false;
            if (s.killed) {
                if (s.finishPending && TargetAlive(s))
                    Complete(s);
                return;
            }
        }
    }
    const double local = s.elapsed - s.delay;
    if (local + kTimeTolerance >= s.duration) {
        Complete(s);
        return;
    }
    RunStep(s, Evaluate(s.ease, static_cast<float>(local / s.duration)));
    if (s.killed && s.finishPending && TargetAlive(s))
        Complete(s);
}

void TweenManager::RunStep(Slot& s, float eased) {
    if (!s.step)
        return;
    s.busy = true;
    s.step(eased, false);
    s.busy = false;
}

void TweenManager::Complete(Slot& s) {
    // Inactive from here: a handle checked inside the completion reads false,
    // and a kill from it does nothing.
    s.killed = true;
    s.finishPending = false;
    s.busy = true;
    if (!s.started) {
        s.started = true;
        if (s.begin)
            s.begin();
    }
    if (s.step && TargetAlive(s))
        s.step(1, true);
    if (s.call && TargetAlive(s))
        s.call();
    s.busy = false;
    std::function<void()> done = std::move(s.onComplete);
    s.onComplete = nullptr;
    if (done && TargetAlive(s))
        done();
}

void TweenManager::Retire(Slot& s) {
    s.killed = true;
    s.finishPending = false;
}

void TweenManager::OnSceneUnloaded() {
    ++depth_;
    for (const Ref& r : order_) {
        Slot* s = slots_.Find(r);
        if (s && !s->killed && (!s->target || !TargetAlive(*s)))
            Retire(*s);
    }
    --depth_;
    SweepIfIdle();
}

void TweenManager::SweepIfIdle() {
    // Freeing destroys the slot's callbacks, so never while one of them may be running.
    if (depth_ == 0)
        Sweep();
}

void TweenManager::Sweep() {
    // The callbacks of freed slots are destroyed after the walk: their captures'
    // destructors may call back into the manager.
    auto gone = [&](const Ref& r) {
        if (!slots_.IsCurrent(r))
            return true;
        Slot& s = slots_[r.index];
        if (!s.killed)
            return false;
        trashBegins_.push_back(std::move(s.begin));
        trashSteps_.push_back(std::move(s.step));
        trashCalls_.push_back(std::move(s.onComplete));
        trashCalls_.push_back(std::move(s.call));
        s.begin = nullptr;
        s.step = nullptr;
        s.onComplete = nullptr;
        s.call = nullptr;
        s.alive.reset();
        s.target = nullptr;
        slots_.Release(r.index);
        return true;
    };
    ++depth_;
    order_.erase(std::remove_if(order_.begin(), order_.end(), gone), order_.end());
    trashBegins_.clear();
    trashSteps_.clear();
    trashCalls_.clear();
    --depth_;
}

}  // namespace velmora
