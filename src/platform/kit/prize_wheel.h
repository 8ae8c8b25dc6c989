#pragma once
// A wheel of equal-sized pieces, each with a weight. Spin() picks a piece by
// weight from a seedable generator and turns the wheel over time, driven by
// Update(dt), so that it comes to rest with the picked piece's centre under the
// pointer; then the end callback receives the piece.
//
// Geometry: the pointer stands at 0 degrees. Piece i covers the wheel's own
// angles [i, i + 1) x 360 / count, so at rotation `angle()` the piece under the
// pointer is PieceAt(angle()).

#include <functional>
#include <string>
#include <vector>

#include "platform/kit/random.h"
#include "platform/tween/ease.h"

namespace velmora {

struct PrizeWheelPiece {
    std::string Label;
    int Amount = 0;
    // Weight of the piece (a percentage by convention); 0 is never picked.
    float Chance = 0;
    // Position on the wheel, set by the wheel.
    int Index = 0;
};

struct PrizeWheelSettings {
    float duration = 4.0f;  // seconds, of the frame's delta time
    int fullTurns = 5;      // whole turns before the final part turn
    Ease ease = Ease::CubicOut;
};

class PrizeWheel {
  public:
    using SpinEndCallback = std::function<void(const PrizeWheelPiece&)>;

    // Weights must be finite and not negative; the generator must outlive the wheel.
    PrizeWheel(std::vector<PrizeWheelPiece> pieces, PrizeWheelSettings settings = {},
               RandomGenerator& random = Random::Generator());

    void SetSpinEndCallback(SpinEndCallback callback) { onSpinEnd_ = std::move(callback); }

    // Starts a spin; false (and nothing changes) while spinning or when no piece has weight.
    bool Spin();
    // Advances the spin by `dt` seconds; a negative or non-finite `dt` is ignored.
    void Update(float dt);

    // A weighted pick, or -1 when no piece has weight.
    int PickIndex();
    int PieceAt(float angle) const;
    // The rotation that puts piece `index`'s centre under the pointer, in [0, 360).
    float RestAngle(int index) const;

    float angle() const { return angle_; }
    bool spinning() const { return spinning_; }
    int pickedIndex() const { return picked_; }
    const std::vector<PrizeWheelPiece>& pieces() const { return pieces_; }

  private:
    std::vector<PrizeWheelPiece> pieces_;
    PrizeWheelSettings settings_;
    RandomGenerator& random_;
    SpinEndCallback onSpinEnd_;
    double totalWeight_ = 0;
    float angle_ = 0;
    float from_ = 0;
    float turn_ = 0;  // degrees added over the spin
    float elapsed_ = 0;
    bool spinning_ = false;
    int picked_ = -1;
};

}  // namespace velmora
