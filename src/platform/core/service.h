#pragma once
// A subsystem that the runtime owns and drives from the frame loop: the physics
// world, the tweens, the UI event system, a renderer. A service is created on
// first use with Runtime::Get<T>() and must be constructible from Runtime&.

namespace velmora {

class Service {
  public:
    virtual ~Service() = default;

    // Frame phases, in the order the frame loop calls them.
    virtual void OnPointerPhase() {}
    virtual void OnPhysicsStep(float /*step*/) {}
    virtual void OnTweenPhase(float /*scaledDelta*/) {}
    virtual void OnDrawPhase() {}
    // After the objects of a scene have been destroyed and before the next is built.
    virtual void OnSceneUnloaded() {}
};

}  // namespace velmora
