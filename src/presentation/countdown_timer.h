#pragma once
// The hurdle-removal power-up: its button, after a rewarded video (or for free
// while "Hurdles_Count" is 1), takes every obstacle and the pedestrians off the
// board for five seconds, counting 5-4-3-2-1 on the button while the other HUD
// buttons are locked. It also raises the blocker over the HUD buttons while a
// car drives out.

#include "platform/core/behaviour.h"

namespace velmora {

class Button;
class GameObject;
class Text;

class CountdownTimer : public Behaviour {
  public:
    static constexpr float kRemovalSeconds = 5.0f;
    static inline const char kIdleLabel[] = "AD";

    // Authored on the scene object.
    Text* timerText = nullptr;
    Button* startButton = nullptr;
    Button* replay = nullptr;
    Button* setting = nullptr;
    Button* pause = nullptr;
    Button* skip = nullptr;
    Button* shield_button = nullptr;
    GameObject* ButtonsTrigger = nullptr;
    GameObject* peopleParent = nullptr;

    float countdownTime = kRemovalSeconds;
    bool isCounting = false;

    // The active countdown of the scene, if any. Cars ask every frame of a
    // drive, so it is kept rather than searched for.
    static CountdownTimer* InScene();

    // The button's click: asks for a removal.
    void StartCountdown();
    // The reward of the video: the removal starts.
    void after_hide_hurdle();
    // The five seconds are over: the obstacles and pedestrians come back.
    void ResetCountdown();
    // Leaving the level: stops a removal without restoring the board.
    void ResetCompletly();
    // The blocker over the HUD while a car drives out; a failed level keeps it down.
    void HideButtons();
    void ShowButtons();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

  private:
    void SetButtonsInteractable(bool interactable);
};

}  // namespace velmora
