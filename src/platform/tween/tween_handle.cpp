/*
 * Forwards each handle operation to the current runtime's TweenManager, which checks the handle's
 * serial and generation before touching a slot.
 */
#include "platform/tween/tween_handle.h"

#include "platform/core/runtime.h"
#include "platform/tween/tween_manager.h"

namespace velmora {

TweenManager* TweenHandle::Manager() const {
    // Generation 0 marks a default handle. Testing HasCurrent first lets handles be used after
    // their runtime has gone.
    if (generation_ == 0 || !Runtime::HasCurrent())
        return nullptr;
    return Runtime::Current().Find<TweenManager>();
}

bool TweenHandle::IsActive() const {
    TweenManager* m = Manager();
    return m && m->IsActive(*this);
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (TweenManager* m = Manager())
        m->SetEase(*this, ease);
    // Returned even when nothing was set, so a chain on a dead handle simply runs through.
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (TweenManager* m = Manager())
        m->SetDelay(*this, seconds);
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> call) const {
    if (TweenManager* m = Manager())
        m->SetOnComplete(*this, std::move(call));
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    if (TweenManager* m = Manager())
        m->Kill(*this, complete);
}

}  // namespace velmora
