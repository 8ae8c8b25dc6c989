#pragma once
// The ads manager and its seven format managers: one object kept
// across scene loads, with a child for each format manager, made by the first
// scene of a run.

namespace velmora {
class Runtime;
class GameObject;
struct AdSettings;
}  // namespace velmora

namespace velmora::content {

inline constexpr const char kAdsManagerObject[] = "All_AdsManager";

// Makes them unless a live ads manager exists already; returns the manager's object.
GameObject* EnsureAdsManager(Runtime& runtime, const AdSettings& settings);

}  // namespace velmora::content
