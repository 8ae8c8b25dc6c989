/*
 * Drives one car from the player's swipe to its exit. TryMove picks a world axis and FixedUpdate
 * pushes the car along it until a contact or a road trigger takes over. A contact snaps the car to
 * its cell and runs a short bounce, while a trigger starts a routine that drives a list of legs
 * chosen by the trigger's name. The flags isMoving, isCollisionMovement and isFinishing_ decide
 * which of these may write the position, so they have to be set before the matching routine
 * starts. Each leg is saved in finishSnap as it begins, which is what lets a restored car carry
 * on.
 */
#include "traffic/movable_controller.h"

#include <cmath>
#include <optional>
#include <string>

#include "level/game_configurations.h"
#include "level/game_controller.h"
#include "level/level_controller.h"
#include "level/level_objects_spawner.h"
#include "level/placement.h"
#include "level/stored_keys.h"
#include "level/ui_touch_handler.h"
#include "platform/core/bounds.h"
#include "platform/core/check.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/kit/audio_facility.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/layer_collision_matrix.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween.h"
#include "presentation/countdown_timer.h"
#include "presentation/game_ui_controller.h"
#include "presentation/ui_controller.h"
#include "traffic/obstacle_controller.h"
#include "traffic/path_transforms.h"
#include "traffic/traffic_audio.h"

namespace velmora {

int MovableController::Pathcount = 0;
int MovableController::ALBEDO_ID = Shader::PropertyToID("_Albedo");
int MovableController::GRAYSCALE_INTENSITY_ID = Shader::PropertyToID("_GrayscaleIntensity");

namespace {

// The counter is static and outlives the cars of a scene, so it has to be cleared by hand when the
// scene goes.
const bool kStaticsRegistered = Statics::OnSceneUnload([] { MovableController::Pathcount = 0; });

constexpr int kCarsLayer = 8;
constexpr int kObstacleLayer = 9;
constexpr const char kWorldSpaceButtonTag[] = "WorldSpaceButton";
// Vectors closer than this (squared) are the same direction.
constexpr float kSameDirection = 9.9999994e-11f;

constexpr float kTouchLockSeconds = 0.5f;
constexpr float kShinePhase = 0.2f;
constexpr Vec4 kShineOff{0, 0, 0, 0};
constexpr Vec4 kShineOn{0.4f, 0.4f, 0.4f, 0.4f};
constexpr float kGrayOutSeconds = 1.0f;

constexpr float kBouncePhase = 0.075f;
constexpr float kBounceLurch = 0.3f;

// World units. A quarter turn at the default top speed of 18 takes 3.927 / 18, about 0.22 s.
constexpr float kTurnRadius = 2.5f;
constexpr float kQuarterCircumference = 3.926991f;  // of radius 2.5
constexpr float kReverseAcceleration = 400.0f;
// A car that leaves in reverse drives this much further past the edge of the lot before it turns,
// because its turn is much tighter than the forward one.
constexpr float kBackwardsEdgeRun = 1.5f;
constexpr float kArrived = 0.001f;

// kNudge is a distance, kNudgeHalf the seconds for each way. Out and back take 0.3 s, which must
// stay below kWaitPoll: the next poll reads the body's position as its rest position, and a nudge
// still running would make the body creep.
constexpr float kNudge = 0.3f;
constexpr float kNudgeHalf = 0.15f;
constexpr float kWaitPoll = 0.5f;

// A piece's cells on the ground: its centre and its offset, half its footprint turned by its yaw.
struct Footprint {
    Vec3 centre;
    // The yaw can make a component negative, which is why Overlaps takes absolute values.
    Vec3 offset;

    // Sharing at least half a cell along both axes; neighbours on adjacent cells do not.
    bool Overlaps(const Footprint& other) const {
        // Two pieces one cell wide have a reach of 0.5 + 0.5 - 0.5 = 0.5 across. Side by side
        // their centres are 1 apart, so they do not overlap; the half cell taken off also absorbs
        // rounding errors in the positions.
        const Vec3 reach = glm::abs(offset) + glm::abs(other.offset) - Vec3(0.5f);
        const Vec3 apart = glm::abs(centre - other.centre);
        return apart.x < reach.x && apart.z < reach.z;
    }
};

// The threshold is a squared length, so it amounts to about 0.00001 units. That only forgives
// rounding in directions that are meant to be equal.
bool SameDirection(const Vec3& a, const Vec3& b) {
    Vec3 d = a - b;
    return glm::dot(d, d) < kSameDirection;
}

float Dt() {
    return GameTime().deltaTime();
}

PreferenceStore& Prefs() {
    return PreferenceStore::Current();
}

AudioFacility& Audio() {
    return AudioFacility::Instance();
}

// The player's touch comes back 0.5 s after a move. It runs on the game clock
// and not as a call of the car: a car that is disabled within the 0.5 s (it
// finished, the board was replayed) would otherwise leave touch locked for good.
void UnlockTouch() {
    Prefs().SetInt(StoredKeys::kBlockTouch, 0);
    MovableController::Pathcount = 0;
    UITouchHandler::Enabled = true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Life cycle and properties.
// ---------------------------------------------------------------------------

void MovableController::Awake() {
    PathStr.reset();
    propertyBlock = MaterialPropertyBlock{};
    isInteractable_ = true;
    if (collidablePart) {
        // The rest pose has to be read here, before a tilt or a nudge can move the body. Disable
        // puts the body back to it.
        bodyRestPosition_ = collidablePart->localPosition();
        bodyRestEuler_ = collidablePart->localEulerAngles();
    }
}

void MovableController::Start() {
    rb = gameObject().GetComponent<Rigidbody>();
    isCollisionMovement = false;
    isTilting_ = false;
    isWaitingForOtherCarToPass_ = false;
}

void MovableController::OnEnable() {
    // Runs at each activation, so a car taken from the pool again clears the stored flag too and
    // gets its box back. With the box off, MeetWhatItAlreadyTouchesAhead would find nothing.
    Prefs().SetInt(StoredKeys::kIsTrigger, 0);
    if (auto* box = gameObject().GetComponent<BoxCollider>())
        box->SetEnabled(true);
}

// Before Init, or for a placement without an element, the car counts as one cell, so the bumper
// positions can still be worked out.
Vec2i MovableController::Size() const {
    return data_ && data_->element ? data_->element->Size() : Vec2i(1, 1);
}

Vec3 MovableController::Position() const {
    return transform().position();
}
void MovableController::SetPosition(const Vec3& position) {
    transform().SetPosition(position);
}
Vec3 MovableController::Euler() const {
    return transform().eulerAngles();
}
void MovableController::SetEuler(const Vec3& euler) {
    transform().SetEulerAngles(euler);
}
Quat MovableController::Rotation() const {
    return transform().rotation();
}
void MovableController::SetRotation(const Quat& rotation) {
    transform().SetRotation(rotation);
}
Vec3 MovableController::ForwardPosition() const {
    // Half the length from the centre: a car two cells long has its bumper 1 unit ahead.
    return Position() + transform().forward() * (static_cast<float>(Size().y) * 0.5f);
}
Vec3 MovableController::BackPosition() const {
    return Position() - transform().forward() * (static_cast<float>(Size().y) * 0.5f);
}

// Shine and GrayOut write different properties into the same block, and the whole block is handed
// over each time. That way a flash and a fade running together do not wipe out each other's value.
void MovableController::ApplyPropertyBlock() {
    if (movableRenderer)
        movableRenderer->SetPropertyBlock(propertyBlock);
}

// ---------------------------------------------------------------------------
// Placement and snapshots.
// ---------------------------------------------------------------------------

void MovableController::Init(const MovableObjectData& data) {
    // Only the address is kept, so the placement data must stay alive and in place for as long as
    // the car uses it.
    data_ = &data;
    const int levelHeight = LevelController::CurrentLevel ? LevelController::CurrentLevel->size.y : 0;
    Placement placement = PlacePiece(Size(), data.position, data.angle, levelHeight);
    SetEuler(placement.euler);
    offset = placement.offset;
    SetPosition(placement.position);

    // isFinishing_ and isTilting_ are not touched here. A car coming from the pool relies on
    // Disable having cleared them.
    isMoving = false;
    speed = 0;
    isInteractable_ = true;
    movementDirection = Vec3(0);
    propertyBlock.SetFloat(GRAYSCALE_INTENSITY_ID, 0.0f);
    ApplyPropertyBlock();
    isCollisionMovement = false;
    // The first child is hidden when a car finishes; a pooled car placed again
    // is back on the board.
    if (transform().childCount() > 0)
        transform().GetChild(0)->gameObject().SetActive(true);
    Log::Info("dddd");
}

void MovableController::Init(const State& state, const MovableObjectData& data) {
    data_ = &data;
    speed = state.speed;
    offset = state.offset;
    movementDirection = state.movementDirection;
    isMoving = state.isMoving;
    isFinishing_ = state.isFinishing;
    isMovingBackwards = state.isMovingBackwards;
    finishSnap = state.finishSnap;
    // The route's legs depend on the road; without it a car would take the
    // shortest route from whatever leg it was on.
    PathStr = state.pathStr;
    // A finishing car goes back to where its current leg began and not to state.position, because
    // a turn works out its centre from the pose it starts with. Speed, direction and PathStr have
    // to be restored before the routine starts: they choose the route, the edge point and the
    // length of the turns.
    if (state.isFinishing) {
        SetPosition(finishSnap.position);
        SetEuler(finishSnap.euler);
        StartRoutine(MoveToFinish(finishSnap));
    } else {
        SetPosition(state.position);
        SetEuler(state.euler);
    }
    // The trigger's transform is not part of the snapshot. The resumed route needs only PathStr
    // and the finish position held in finishSnap.
    road_ = nullptr;
    isInteractable_ = true;
    propertyBlock.SetFloat(GRAYSCALE_INTENSITY_ID, 0.0f);
    ApplyPropertyBlock();
    isCollisionMovement = false;
}

// The placement data is left out, so the caller has to pass it to Init again together with the
// state. A tilt or a bounce in progress is not recorded either.
MovableController::State MovableController::CreateState() const {
    State s;
    s.position = Position();
    s.euler = Euler();
    s.speed = speed;
    s.offset = offset;
    s.movementDirection = movementDirection;
    s.isMoving = isMoving;
    s.isFinishing = isFinishing_;
    s.isMovingBackwards = isMovingBackwards;
    s.finishSnap = finishSnap;
    s.pathStr = PathStr;
    return s;
}

// ---------------------------------------------------------------------------
// The move request and the motion.
// ---------------------------------------------------------------------------

void MovableController::TryMove(const Vec2& delta) {
    // Cleared even when the move itself is refused below.
    GameUIController::isLevelFail = false;
    // A car on its exit route is out of the player's hands; a fresh move would
    // drop its speed to 0, and a turn that starts at speed 0 never ends.
    if (isCollisionMovement || isFinishing_)
        return;
    Log::Info("moveing");

    Vec3 axis;
    float c;
    // A car can only drive along its own length: at 0 or 180 degrees that is world z, at 90 or 270
    // it is world x. The part of the swipe across the car is ignored.
    if (Data().angle % 180 != 0) {
        axis = Vec3(1, 0, 0);
        c = delta.x;
    } else {
        axis = Vec3(0, 0, 1);
        c = delta.y;
    }
    // The delta is press minus pointer, so its sign is opposite to the swipe. A press at x = 100
    // dragged to 160 gives -60, and the car drives towards +x.
    movementDirection = c > 0 ? -axis : axis;

    speed = 0;
    isMoving = true;
    // The direction lies along the car's length, so if it is not the forward direction it is the
    // reverse one.
    isMovingBackwards = !SameDirection(movementDirection, transform().forward());

    // The first move counts and sets the lock at once. A further move within the 0.5 s finds the
    // lock set, so it neither counts nor schedules a second unlock.
    if (Prefs().GetInt(StoredKeys::kBlockTouch) == 0)
        ++Pathcount;
    if (Pathcount >= 1 && Prefs().GetInt(StoredKeys::kBlockTouch) == 0) {
        Prefs().SetInt(StoredKeys::kBlockTouch, 1);
        UITouchHandler::Enabled = false;
        Tween::DelayedCall(kTouchLockSeconds, UnlockTouch);
    }

    StartRoutine(Shine());
    Audio().VibrateShort();
}

void MovableController::FixedUpdate() {
    if (!isMoving)
        return;
    const float dt = Dt();
    // The speed goes on rising during the exit route, whose straight legs read it each frame. With
    // the default values a car reaches 18 from rest in 0.3 s.
    if (speed < maxSpeed) {
        speed += acceleration * dt;
        if (speed > maxSpeed)
            speed = maxSpeed;
    }
    // From here on the position belongs to the bounce or the route routine; a step added here
    // would push the car off their path.
    if (isFinishing_ || isCollisionMovement)
        return;
    // Has to run before the step. A hit snaps the car back onto its cell, and moving it afterwards
    // would take it off again.
    MeetWhatItAlreadyTouchesAhead();
    if (isCollisionMovement)
        return;
    SetPosition(Position() + movementDirection * speed * dt);
}

// A contact that began while the car stood (a neighbour swelling past full size
// as it pops in, or lurching in its bounce) is not reported again when the car
// drives on into it: what the car already overlaps ahead of it blocks it now.
void MovableController::MeetWhatItAlreadyTouchesAhead() {
    auto* box = gameObject().GetComponent<BoxCollider>();
    if (!box || !box->isActiveAndEnabled())
        return;
    const Bounds own = box->bounds();
    auto& physics = gameObject().runtime().Get<PhysicsWorld>();
    const uint32_t pieces = LayerBit(kCarsLayer) | LayerBit(kObstacleLayer);
    for (Collider* other : physics.OverlapBox(own.center, own.extents, Quat(1, 0, 0, 0), pieces, false)) {
        // The dot product is positive only for pieces whose centre lies ahead. For a car driving
        // towards +x, a piece centred 0.5 further left gives -0.5 and does not stop it from
        // driving away.
        if (other == box || glm::dot(other->bounds().center - own.center, movementDirection) <= 0)
            continue;
        // Passing a hand-made contact to the normal handler gives this case the same snap, sound
        // and bounce as a reported one. The namespace is needed because inside the class the name
        // Collision means the tilt routine.
        velmora::Collision contact;
        contact.collider = other;
        contact.gameObject = &other->gameObject();
        OnCollisionEnter(contact);
        // The handler has moved the car, so the bounds read above no longer fit and the remaining
        // pieces must not be tested against them.
        if (isCollisionMovement)
            return;
    }
}

// Brightens for 0.2 s and fades for 0.2 s. The wait between the two phases gives the brightest
// value a frame of its own.
Routine MovableController::Shine() {
    struct Phase {
        Vec4 from, to;
        Ease ease;
    };
    const Phase phases[] = {{kShineOff, kShineOn, Ease::SineOut}, {kShineOn, kShineOff, Ease::SineIn}};
    for (const Phase& phase : phases) {
        float elapsed = 0;
        while (true) {
            elapsed += Dt();
            float t = Evaluate(phase.ease, elapsed / kShinePhase);
            propertyBlock.SetVector(ALBEDO_ID, phase.from + (phase.to - phase.from) * t);
            ApplyPropertyBlock();
            if (elapsed >= kShinePhase)
                break;
            co_await NextFrame{};
        }
        co_await NextFrame{};
    }
    // Ends on exactly zero, whatever value the last eased frame produced.
    propertyBlock.SetVector(ALBEDO_ID, kShineOff);
    ApplyPropertyBlock();
}

void MovableController::SetInteractable(bool interactable) {
    // A repeated call with the same value must not restart the one-second fade.
    if (interactable == isInteractable_)
        return;
    isInteractable_ = interactable;
    StartRoutine(GrayOut(interactable));
}

Routine MovableController::GrayOut(bool toInteractable) {
    float elapsed = 0;
    while (true) {
        elapsed += Dt();
        float t = elapsed / kGrayOutSeconds;
        propertyBlock.SetFloat(GRAYSCALE_INTENSITY_ID, toInteractable ? 1.0f - t : t);
        ApplyPropertyBlock();
        if (elapsed >= kGrayOutSeconds)
            break;
        co_await NextFrame{};
    }
}

void MovableController::Disable() {
    gameObject().SetActive(false);
    // The routines that would normally clear these flags are stopped below, so it has to happen
    // here. A leftover isTilting_ would keep the car from ever being tilted again, and a leftover
    // isCollisionMovement would refuse moves.
    isMoving = false;
    isFinishing_ = false;
    isCollisionMovement = false;
    isTilting_ = false;
    StopAllRoutines();
    // A tilt or a nudge cut short would leave the body askew for the car's
    // next life in the pool, and every later tilt would rest on that pose.
    if (collidablePart) {
        // The nudge is a tween and not a routine of the car, so StopAllRoutines does not end it.
        // It has to be killed before the pose is reset, or it would move the body again.
        Tween::KillAll(*collidablePart);
        collidablePart->SetLocalPosition(bodyRestPosition_);
        collidablePart->SetLocalEulerAngles(bodyRestEuler_);
    }
}

// Unlocks at once and without a condition, ahead of the delayed call that TryMove scheduled.
void MovableController::enableTouchNew() {
    UnlockTouch();
}

void MovableController::enableTouch() {
    // Unlike enableTouchNew this acts only when more than one move was counted, and it leaves the
    // stored lock as it is.
    if (Pathcount > 1) {
        Pathcount = 0;
        UITouchHandler::Enabled = true;
    }
}

void MovableController::enablePosition() {
    if (!hitObject)
        return;
    if (auto* body = hitObject->GetComponent<Rigidbody>())
        body->SetConstraints(RigidbodyConstraints::FreezePosition);
}

// ---------------------------------------------------------------------------
// Contacts, the bounce and the tilt.
// ---------------------------------------------------------------------------

void MovableController::OnCollisionEnter(const velmora::Collision& collision) {
    // A standing car ignores its own side of the contact; the moving car makes it tilt through
    // Collide. A car on its exit route ignores contacts altogether.
    if (isFinishing_ || !isMoving || !collision.collider)
        return;
    GameObject& other = collision.collider->gameObject();
    const bool hitObstacle = other.layer() == kObstacleLayer;

    // The other party reacts first. A car that is itself moving gets no tilt:
    // its own handler runs for the same contact and makes it bounce.
    std::optional<Footprint> blocker;
    if (hitObstacle) {
        // The collider may sit on a child of the piece, so the controller is looked for up the
        // hierarchy. If there is none, blocker stays empty and the car is only snapped.
        if (auto* obstacle = other.GetComponentInParent<ObstacleController>()) {
            blocker = Footprint{obstacle->Position(), obstacle->offset};
            if (!obstacle->IsTilting())
                obstacle->Collide(movementDirection);
        }
    } else if (!other.CompareTag(kWorldSpaceButtonTag)) {
        if (auto* car = other.GetComponentInParent<MovableController>()) {
            // A car that is moving too settles where its own snap puts it.
            if (!car->IsFinishing())
                blocker = Footprint{car->SnappedPosition(), car->offset};
            if (!car->IsTilting() && !car->isMoving)
                car->Collide(movementDirection);
        }
    }

    // A second contact before the car has stopped still makes the other piece react, but must not
    // start a second bounce: that one would take a point in the middle of the lurch as its home.
    if (isCollisionMovement)
        return;

    if (hitParticle) {
        Transform& puff = hitParticle->transform();
        Vec3 local = puff.localPosition();
        // Puts the puff at the end that hit: the rear when reversing, otherwise the front.
        // Starting from the absolute value keeps the side right however often the car changes
        // direction.
        local.z = isMovingBackwards ? -std::fabs(local.z) : std::fabs(local.z);
        puff.SetLocalPosition(local);
        hitParticle->Play();
    }
    Audio().PlaySound(hitObstacle ? TrafficAudio::kObstacleHit : TrafficAudio::kHornShort);
    if (rb)
        rb->SetVelocity(Vec3(0));

    StartRoutine(StopMovingNextStep());

    Vec3 p = SnappedPosition();
    // A piece still popping in is small: the car gets further into its cells
    // than a third before it touches (or it has turned round meanwhile and the
    // piece touches it from behind), and the rounding alone would leave it
    // there. Step cell by cell away from the piece to where it clears it.
    if (blocker) {
        // Normally this points back along the path. If the piece's centre lies behind the snapped
        // position, the car is moved on in its direction of travel instead.
        const Vec3 away =
            glm::dot(blocker->centre - p, movementDirection) > 0 ? -movementDirection : movementDirection;
        // Take a car two cells long snapped to x = 5 and a one-cell piece at 5.5 in the same row.
        // The reach is 1 + 0.5 - 0.5 = 1 and the distance 0.5, so the car steps back to x = 4,
        // where the distance of 1.5 clears it. The cap on the steps makes sure the loop ends.
        for (int cells = 0; cells < kMaxGridSide && blocker->Overlaps(Footprint{p, offset}); ++cells)
            p += away;
    }
    SetPosition(p);

    // Set after the final position and before the routine, which takes the current position as its
    // home. Until it is cleared, TryMove and FixedUpdate leave the car alone.
    isCollisionMovement = true;
    StartRoutine(CollisionMovement());
    Audio().VibrateShort();
}

// Back onto the grid, halves to even. A third of a cell is taken off in the
// direction of travel, so a car less than 5/6 of a cell past a cell goes back
// to it; a car standing on its cell stays there.
Vec3 MovableController::SnappedPosition() const {
    Vec3 p = Position();
    // With offset 0.5 and travel towards +x, a car at 4.2 gives 4.2 - 0.5 - 0.333 = 3.367, rounds
    // to 3 and goes back to 3.5. At 4.4 it gives 3.567, rounds to 4 and goes on to 4.5.
    p.x = std::nearbyint(p.x - offset.x - movementDirection.x / 3.0f) + offset.x;
    p.z = std::nearbyint(p.z - offset.z - movementDirection.z / 3.0f) + offset.z;
    p.y = offset.y;
    return p;
}

Routine MovableController::StopMovingNextStep() {
    // When two moving cars meet, each gets its own handler call. If isMoving were cleared at once,
    // the second handler would take the first car for a standing one and tilt it on top of its
    // bounce.
    co_await NextStep{};
    isMoving = false;
}

Routine MovableController::CollisionMovement() {
    const Vec3 home = Position();
    const Vec3 end = home + movementDirection * kBounceLurch;

    // The lambda is a named local so that its capture of this lives on in the outer routine while
    // the inner one is suspended.
    auto phase = [this](Vec3 from, Vec3 to) -> Routine {
        float elapsed = 0;
        while (elapsed < kBouncePhase) {
            elapsed += Dt();
            // The last frame may go past the end: with frames of 0.02 s the phase stops at 0.08 s,
            // a factor of 1.07. That is why the way back starts from the actual position and home
            // is set exactly at the end.
            SetPosition(from + (to - from) * (elapsed / kBouncePhase));
            co_await NextFrame{};
        }
    };
    co_await phase(home, end);
    co_await phase(Position(), home);

    SetPosition(home);
    isCollisionMovement = false;
}

void MovableController::Collide(const Vec3& direction) {
    // Set before the routine starts, so that another hit during the tilt is turned away by the
    // IsTilting check in OnCollisionEnter.
    isTilting_ = true;
    // Only a yaw of exactly 0 gives +1. The hitter's z direction becomes the tilt about x, and its
    // x direction the tilt about z.
    const float s = Euler().y == 0.0f ? 1.0f : -1.0f;
    StartRoutine(Collision(direction.z * s, direction.x * s));
}

Routine MovableController::Collision(float xRotation, float zRotation) {
    if (!collidablePart) {
        isTilting_ = false;
        co_return;
    }
    // The angles are put back to this value at the end, so small errors from the swings do not add
    // up over many hits.
    const Vec3 saved = collidablePart->localEulerAngles();
    Vec3 start = saved;
    const std::vector<CollisionData>& table = GameController::GameConfigurations().collisionData;
    // About the body's own horizontal axes; the body keeps its local yaw of 90.
    const Quat q = EulerToQuat(Vec3(0, Euler().y + 90.0f, 0));
    for (const CollisionData& row : table) {
        // For a car at yaw 90 hit by one driving towards +x, Collide passes (0, -1). The
        // quaternion turns by 180 degrees, which makes it (0, 0, 1) before row.offset scales it,
        // and the 90 added last keeps the body's own yaw.
        const Vec3 target = q * Vec3(xRotation, 0, zRotation) * row.offset + Vec3(0, 90, 0);
        co_await NextFrame{};
        float elapsed = 0;
        while (true) {
            elapsed += Dt();
            Vec3 angles = start + (target - start) * Evaluate(row.easeFunction, elapsed / row.duration);
            collidablePart->SetLocalEulerAngles(angles);
            if (elapsed >= row.duration) {
                // The next row swings on from the angle actually reached, so the body does not
                // jump between rows.
                start = angles;
                break;
            }
            co_await NextFrame{};
        }
    }
    collidablePart->SetLocalEulerAngles(saved);
    isTilting_ = false;
}

// ---------------------------------------------------------------------------
// The exit route.
// ---------------------------------------------------------------------------

void MovableController::OnTriggerEnter(Collider& other) {
    if (!isMoving || isFinishing_ || isCollisionMovement)
        return;
    // Set first, so that a second road trigger touched on the way out cannot change the route.
    // isMoving stays true, which keeps FixedUpdate raising the speed.
    isFinishing_ = true;
    road_ = &other.transform();
    // The name of the trigger object picks the route in RouteFor, so renaming it in the scene
    // changes how cars leave.
    PathStr = other.gameObject().name();
    Log::Info("path string" + *PathStr);
    Log::Info("path" + std::to_string(Pathcount));
    if (CountdownTimer* countdown = CountdownTimer::InScene())
        countdown->HideButtons();
    StartRoutine(MoveToFinish(LevelController::GetFinishPosition(*road_)));
    Log::Info("move here" + other.gameObject().name());
    Audio().PlaySound(TrafficAudio::kDrivingAway);
}

Routine MovableController::MoveToFinish(Vec3 finishPosition) {
    // The finish position goes into finishSnap before the route starts, so a snapshot taken during
    // any leg already contains it.
    finishSnap.finishPosition = finishPosition;
    finishSnap.Save(FinishStage::WAITING, Position(), Euler());
    co_await MoveToFinish(finishSnap);
}

namespace {

enum class Leg {
    Wait,
    Edge,
    FirstTurn,
    RoadLeg,
    Corner,
    WayPoint,
};

// leg says what to do, stage is what gets saved. A stage may occur only once in a route, because a
// restored car finds its leg by searching for it.
struct RouteLeg {
    Leg leg;
    MovableController::FinishStage stage;
    // Stays -1 for legs that do not use a way point; WayPoint does not check the range.
    int wayPoint = -1;  // index into the six way points
    bool final = false;
};

using Stage = MovableController::FinishStage;

// Way point indices, in the order PathTransforms holds them.
enum { kBottom1, kRight1, kRight2, kTop1, kTop2, kTop3 };

// The legs stand in driving order, which is not the order of the stage numbers: ROTATING2 (5)
// comes before MOVING_IN_PARKING2 (4). The last leg of BottomRoad is not final, so that route ends
// on arrival and not when the car goes out of view.
std::vector<RouteLeg> RouteFor(const std::string& road) {
    if (road == "BottomRoad")
        return {{Leg::Wait, Stage::WAITING},       {Leg::Edge, Stage::MOVING_IN_PARKING},
                {Leg::FirstTurn, Stage::ROTATING}, {Leg::RoadLeg, Stage::FINISHING},
                {Leg::Corner, Stage::ROTATING2},   {Leg::WayPoint, Stage::MOVING_IN_PARKING2, kBottom1}};
    if (road == "RightRoad")
        return {{Leg::Wait, Stage::WAITING},       {Leg::Edge, Stage::MOVING_IN_PARKING},
                {Leg::FirstTurn, Stage::ROTATING}, {Leg::RoadLeg, Stage::FINISHING},
                {Leg::Corner, Stage::ROTATING2},   {Leg::WayPoint, Stage::MOVING_IN_PARKING2, kRight1},
                {Leg::Corner, Stage::ROTATING3},   {Leg::WayPoint, Stage::MOVING_IN_PARKING3, kRight2, true}};
    if (road == "TopRoad")
        return {{Leg::Wait, Stage::WAITING},       {Leg::Edge, Stage::MOVING_IN_PARKING},
                {Leg::FirstTurn, Stage::ROTATING}, {Leg::RoadLeg, Stage::FINISHING},
                {Leg::Corner, Stage::ROTATING2},   {Leg::WayPoint, Stage::MOVING_IN_PARKING2, kTop1},
                {Leg::Corner, Stage::ROTATING3},   {Leg::WayPoint, Stage::MOVING_IN_PARKING3, kTop2},
                {Leg::Corner, Stage::ROTATING4},   {Leg::WayPoint, Stage::MOVING_IN_PARKING4, kTop3, true}};
    // Any other name, and a car without a road name, gets this short route, which ends on the way
    // to the finish position.
    return {{Leg::Wait, Stage::WAITING},
            {Leg::Edge, Stage::MOVING_IN_PARKING},
            {Leg::FirstTurn, Stage::ROTATING},
            {Leg::RoadLeg, Stage::FINISHING, -1, true}};
}

Vec3 WayPoint(int index) {
    PathTransforms* path = PathTransforms::InScene();
    VELMORA_CHECK(path, "the ring road's way points (PathTransforms) are missing from the scene");
    // The order must match the enum of way point indices above.
    Transform* const points[] = {path->EndPointBottom1, path->EndPointRight1, path->EndPointRight2,
                                 path->EndPointTop1,    path->EndPointTop2,   path->EndPointTop3};
    Transform* point = points[index];
    VELMORA_CHECK(point, "a way point of PathTransforms is not set");
    return point->position();
}

}  // namespace

Vec3 MovableController::EdgePoint() const {
    // The car keeps its coordinate across the direction of travel and gets y = 0. On a level 8
    // cells high, a car at x = 2.5 driving towards +z aims for (2.5, 0, 8), or (2.5, 0, 9.5) when
    // reversing.
    const Vec3 p = Position();
    const float back = isMovingBackwards ? kBackwardsEdgeRun : 0.0f;
    if (PathStr && *PathStr == "BottomRoad")
        return Vec3(p.x, 0, -back);
    const Level* level = LevelController::CurrentLevel;
    const float w = level ? static_cast<float>(level->size.x) : 0.0f;
    const float h = level ? static_cast<float>(level->size.y) : 0.0f;
    if (SameDirection(movementDirection, Vec3(0, 0, 1))) {
        Log::Info("destination1");
        return Vec3(p.x, 0, h + back);
    }
    if (SameDirection(movementDirection, Vec3(0, 0, -1))) {
        Log::Info("destination2");
        return Vec3(p.x, 0, -back);
    }
    if (SameDirection(movementDirection, Vec3(1, 0, 0))) {
        Log::Info("destination3");
        return Vec3(w + back, 0, p.z);
    }
    // What remains is travel towards -x, across the edge at x = 0.
    Log::Info("destination4");
    return Vec3(-back, 0, p.z);
}

Routine MovableController::MoveToFinish(FinishSnap snap) {
    const std::string road = PathStr.value_or("");
    const std::vector<RouteLeg> route = RouteFor(road);
    const bool otherRoad = road != "BottomRoad" && road != "RightRoad" && road != "TopRoad";
    if (otherRoad)
        Log::Info("waiting");

    // With this start value the loop below is skipped and the car is reported as finished right
    // away.
    size_t first = route.size();  // a stage this route does not have: finish at once
    for (size_t i = 0; i < route.size(); ++i) {
        if (route[i].stage == snap.stage) {
            first = i;
            break;
        }
    }

    for (size_t i = first; i < route.size(); ++i) {
        const RouteLeg& leg = route[i];
        // Saved before the leg runs, with the pose it starts from, so a restored car repeats the
        // leg from its beginning.
        finishSnap.Save(leg.stage, Position(), Euler());
        switch (leg.leg) {
            case Leg::Wait:
                co_await IsOtherFinishingMovableClose();
                break;
            case Leg::Edge: {
                PlayExhaust();
                Vec3 edge = EdgePoint();
                Log::Info("move in parking checkin");
                co_await MoveToTarget(edge, false);
                break;
            }
            case Leg::FirstTurn:
                if (isMovingBackwards)
                    co_await BeckwardsCircle();
                else
                    co_await MoveInCircle();
                if (road != "BottomRoad")
                    Log::Info("move in circle checkin1");
                if (otherRoad)
                    Log::Info("move in circle checkin2");
                break;
            case Leg::RoadLeg:
                co_await MoveToTarget(finishSnap.finishPosition, leg.final);
                break;
            case Leg::Corner:
                // The forward turn also fits a car that came out in reverse, since BeckwardsCircle
                // ends with it driving forwards.
                co_await MoveInCircle();
                break;
            case Leg::WayPoint:
                PlayExhaust();
                co_await MoveToTarget(WayPoint(leg.wayPoint), leg.final);
                break;
        }
    }
    if (road == "RightRoad")
        Log::Info("Finish");

    Log::Info("finsihed");
    // Disables this car, which ends this routine at its next wait.
    LevelController::MovableFinished(*this);
    // Takes back the HideButtons call that MoveToTarget makes on each frame.
    if (CountdownTimer* countdown = CountdownTimer::InScene())
        countdown->ShowButtons();
    StopExhaust();
}

void MovableController::PlayExhaust() {
    if (ParticleSystem* exhaust = Exhaust())
        exhaust->Play();
}

void MovableController::StopExhaust() {
    if (ParticleSystem* exhaust = Exhaust())
        exhaust->Stop();
}

ParticleSystem* MovableController::Exhaust() const {
    if (exhaustParticle.empty())
        return nullptr;
    // A smoke colour this car has no effect for shows the first one.
    const int index = Prefs().GetInt(StoredKeys::kDustColour);
    // With three effects, a stored value of 3 or more, or a negative one, picks the first.
    if (index < 0 || index >= static_cast<int>(exhaustParticle.size()))
        return exhaustParticle.front();
    return exhaustParticle[static_cast<size_t>(index)];
}

void MovableController::LastCarCheck() {
    // The car on its way out is still counted, so 1 means no other car is left. MoveToTarget calls
    // this each frame, so what follows has to bear being repeated.
    if (LevelObjectsSpawner::MovablesCount() != 1)
        return;
    Log::Info("game win" + std::to_string(LevelObjectsSpawner::MovablesCount()));
    UIController::SetSkipButtonVisibility(false);
    if (auto* panels = FindObjectOfType<GameUIController>())
        panels->hidepeopleAagain();
}

Routine MovableController::MoveToTarget(Vec3 target, bool final) {
    LastCarCheck();
    while (true) {
        if (CountdownTimer* countdown = CountdownTimer::InScene())
            countdown->HideButtons();
        // The step is cut off at the target: at speed 18 a frame of 0.02 s covers up to 0.36
        // units, but with 0.2 left the car lands exactly on it. The distance includes y.
        SetPosition(MoveTowards(Position(), target, speed * Dt()));
        // The last leg ends as soon as the car is out of sight, even far from its target. A car
        // without a renderer counts as out of sight and ends after its first step.
        if (final && !(movableRenderer && movableRenderer->isVisible())) {
            Audio().PlaySound(TrafficAudio::kFinish);
            break;
        }
        if (glm::distance(Position(), target) < kArrived)
            break;
        co_await NextFrame{};
        LastCarCheck();
    }
}

Routine MovableController::MoveInCircle() {
    const float yaw0 = Euler().y;
    // The speed is read once and must be above 0. Later changes of speed do not alter a turn that
    // is under way.
    const float duration = kQuarterCircumference / speed;
    const float degreesPerSecond = 90.0f / duration;
    const float yaw0Rad = glm::radians(yaw0);
    // The centre lies 2.5 units to the car's right. From the origin at yaw 0 it is (2.5, 0, 0),
    // and the turn ends at (2.5, 0, 2.5) facing +x.
    const Vec3 centre = Position() + kTurnRadius * Vec3(std::cos(yaw0Rad), 0, -std::sin(yaw0Rad));

    auto place = [&](float a) {
        const float rad = glm::radians(a);
        SetPosition(centre + kTurnRadius * Vec3(std::cos(rad + glm::pi<float>()), 0, std::sin(rad)));
        SetEuler(Vec3(0, a, 0));
    };
    float elapsed = 0;
    while (true) {
        elapsed += Dt();
        if (elapsed >= duration) {
            // The last frame is placed at exactly 90 degrees, so the heading does not depend on
            // the frame rate and the next straight leg starts in line.
            place(yaw0 + 90.0f);
            break;
        }
        place(yaw0 + elapsed * degreesPerSecond);
        co_await NextFrame{};
    }
}

Routine MovableController::BeckwardsCircle() {
    // The turn has two arcs of 45 degrees: back while braking to rest, then forwards, so the yaw
    // falls by 90 in all. At speed 18 each arc takes 0.045 s and covers d = 0.405 units.
    const float v = speed;
    const float duration = v / kReverseAcceleration;
    const float d = 0.5f * kReverseAcceleration * duration * duration;
    // Chosen so that d is an eighth of the circle: 2 * pi * r / 8 = d. For d = 0.405 the radius is
    // about 0.516.
    const float r = 4.0f * d / glm::pi<float>();
    const float theta0 = glm::radians(Euler().y);
    const float quarter = d / r;  // 45 degrees

    // Reversing and braking to rest.
    const Vec3 c1 = Position() + r * Vec3(std::cos(theta0), 0, -std::sin(theta0));
    float elapsed = 0;
    while (true) {
        elapsed += Dt();
        // Distance covered under constant braking, v * t - a * t * t / 2, divided by the radius to
        // give the angle.
        float theta = theta0 - (elapsed * speed - 0.5f * kReverseAcceleration * elapsed * elapsed) / r;
        if (elapsed >= duration)
            theta = theta0 - quarter;
        SetPosition(c1 + r * Vec3(std::cos(theta + glm::pi<float>()), 0, std::sin(theta)));
        SetEuler(Vec3(0, glm::degrees(theta), 0));
        if (elapsed >= duration)
            break;
        co_await NextFrame{};
    }

    // Forwards from rest.
    const float theta1 = theta0 - quarter;
    // The centre changes to the car's left side. Driving forwards then goes on lowering the yaw,
    // where the first centre would have turned it back.
    const Vec3 c2 = Position() - r * Vec3(std::cos(theta1), 0, -std::sin(theta1));
    elapsed = 0;
    while (true) {
        // Waits first, because the last frame of the first arc has already placed the car where
        // this one begins.
        co_await NextFrame{};
        elapsed += Dt();
        // Speeding up from rest covers the same distance in the same time as the braking did, so
        // the car leaves the turn as fast as it entered.
        float theta = theta1 - 0.5f * kReverseAcceleration * elapsed * elapsed / r;
        if (elapsed >= duration)
            theta = theta1 - quarter;
        SetPosition(c2 + r * Vec3(std::cos(theta), 0, -std::sin(theta)));
        SetEuler(Vec3(0, glm::degrees(theta), 0));
        if (elapsed >= duration)
            break;
    }
}

Routine MovableController::IsOtherFinishingMovableClose() {
    // Asked again every 0.5 s, with another nudge and honk each time, until the way is clear. The
    // route's next leg does not start before that.
    while (LevelController::IsOtherFinishingMovableClose(*this)) {
        Log::Info("mvoeable close" + (collidablePart ? collidablePart->gameObject().name() : std::string()));
        isWaitingForOtherCarToPass_ = true;
        if (collidablePart) {
            // The tween's callback runs outside this routine, so it captures copies of the body
            // pointer and the rest position and not the car.
            Transform* body = collidablePart;
            const Vec3 p = body->localPosition();
            const float s = isMovingBackwards ? -1.0f : 1.0f;
            Tween::LocalMove(*body, p + Vec3(0, 0, kNudge * s), kNudgeHalf)
                .SetEase(Ease::QuadOut)
                .OnComplete([body, p] { Tween::LocalMove(*body, p, kNudgeHalf).SetEase(Ease::SineInOut); });
        }
        Audio().PlaySound(TrafficAudio::kHornShort);
        co_await WaitSeconds{kWaitPoll};
    }
    // Also reached when the way was clear from the start, so the flag is false once the car
    // drives.
    isWaitingForOtherCarToPass_ = false;
}

}  // namespace velmora
