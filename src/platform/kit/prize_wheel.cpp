/*
 * Draws a weighted piece and turns the wheel until that piece rests at the pointer. The piece is
 * drawn when a spin starts, so the updates only move the angle towards a known end, and easing or
 * frame rate cannot change the result. A spin stores its start angle and total turn, and the
 * updates interpolate between them until the duration has passed.
 */
#include "platform/kit/prize_wheel.h"

#include <cmath>

#include "platform/core/check.h"
#include "platform/core/math.h"

namespace velmora {

PrizeWheel::PrizeWheel(std::vector<PrizeWheelPiece> pieces, PrizeWheelSettings settings,
                       RandomGenerator& random)
    : pieces_(std::move(pieces)), settings_(settings), random_(random) {
    VELMORA_CHECK(!pieces_.empty(), "a prize wheel needs at least one piece");
    VELMORA_CHECK(std::isfinite(settings_.duration) && settings_.duration >= 0, "spin duration must be >= 0");
    VELMORA_CHECK(settings_.fullTurns >= 0, "full turns must be >= 0");
    for (size_t i = 0; i < pieces_.size(); ++i) {
        VELMORA_CHECK(std::isfinite(pieces_[i].Chance) && pieces_[i].Chance >= 0,
                      "a prize wheel piece's weight must be finite and not negative");
        // Any index the caller set is overwritten, so the copy given to the end callback tells the
        // piece's true position.
        pieces_[i].Index = static_cast<int>(i);
        totalWeight_ += pieces_[i].Chance;
    }
}

int PrizeWheel::PickIndex() {
    if (totalWeight_ <= 0)
        return -1;
    // Value() includes 1, so the draw can equal the total: that lands on the last weighted piece.
    double draw = static_cast<double>(random_.Value()) * totalWeight_;
    // With weights 1, 0 and 3 the total is 4: a draw of 0.5 gives index 0, a draw of 1 gives index
    // 2, and a draw of 4 passes every test and returns the remembered index 2.
    int last = -1;
    double sum = 0;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        if (pieces_[i].Chance <= 0)
            continue;
        last = static_cast<int>(i);
        sum += pieces_[i].Chance;
        if (draw < sum)
            return last;
    }
    return last;
}

int PrizeWheel::PieceAt(float angle) const {
    // Turning the wheel forward moves the pointer backward over the wheel's own angles, hence the
    // minus sign.
    float local = WrapAngle360(-angle);
    int count = static_cast<int>(pieces_.size());
    int index = static_cast<int>(local / 360.0f * static_cast<float>(count));
    return index < count ? index : count - 1;
}

float PrizeWheel::RestAngle(int index) const {
    VELMORA_CHECK(index >= 0 && index < static_cast<int>(pieces_.size()), "no such prize wheel piece");
    float sector = 360.0f / static_cast<float>(pieces_.size());
    // With four pieces, index 1 has its centre at 135 degrees, so the wheel rests at 225;
    // PieceAt(225) leads back to 1.
    return WrapAngle360(-(static_cast<float>(index) + 0.5f) * sector);
}

bool PrizeWheel::Spin() {
    if (spinning_)
        return false;
    int picked = PickIndex();
    if (picked < 0)
        return false;
    picked_ = picked;
    from_ = angle_;
    float rest = RestAngle(picked);
    // Wrapping keeps the part turn forward: from 300 to a rest at 45 with five full turns it is
    // 1800 + 105 degrees.
    turn_ = static_cast<float>(settings_.fullTurns) * 360.0f + WrapAngle360(rest - angle_);
    elapsed_ = 0;
    spinning_ = true;
    return true;
}

void PrizeWheel::Update(float dt) {
    if (!spinning_ || !std::isfinite(dt) || dt < 0)
        return;
    elapsed_ += dt;
    // A zero duration fails this test at the first update, so the division below never sees zero.
    if (elapsed_ < settings_.duration) {
        angle_ = WrapAngle360(from_ + turn_ * Evaluate(settings_.ease, elapsed_ / settings_.duration));
        return;
    }
    // Exact rest, not the eased sum, so the pointer is on the piece's centre.
    angle_ = RestAngle(picked_);
    // Cleared before the callback runs, as Spin refuses to start while this is set.
    spinning_ = false;
    // The callback may spin again or destroy the wheel: hand it a copy.
    PrizeWheelPiece piece = pieces_[static_cast<size_t>(picked_)];
    if (onSpinEnd_) {
        SpinEndCallback callback = onSpinEnd_;
        callback(piece);
    }
}

}  // namespace velmora
