#pragma once
// The sounds the pieces on the board ask the kit's audio facility for.

namespace velmora::TrafficAudio {

inline constexpr const char kObstacleHit[] = "ObstacleHit";
inline constexpr const char kHornShort[] = "HornShort";
inline constexpr const char kDrivingAway[] = "DrivingAway";
inline constexpr const char kFinish[] = "Finish";
inline constexpr const char kFinalCoinCollect[] = "FinalCoinCollect";

}  // namespace velmora::TrafficAudio
