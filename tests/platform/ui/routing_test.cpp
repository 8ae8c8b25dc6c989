/*
 * Sends pointer events through the event system and checks which control receives them, using
 * buttons, sliders, toggles, scrollbars and small handlers defined here. The fixture lays a clear,
 * screen-filling Surface on a canvas sorted at -1, below the Hud where most controls go, so a
 * press that no control takes shows up in the surface's record. Buttons append their names to a
 * shared click log that grows through a test unless it is cleared. Press, Move and Release each
 * run a frame, while Tap sends down and up within a single one. The last two tests leave pointers
 * aside and check drawing order and the listener list of UiEvent.
 */
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_draw_list.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

namespace velmora {
namespace {

using testing::UiFixture;

// The touch input's screen-filling surface, recording what reaches it.
class Surface : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
  public:
    // Holds copies of the event's values, so that a whole gesture can be compared after it has
    // ended.
    struct Event {
        std::string kind;
        Vec2 position, pressPosition, delta;
    };
    void OnPointerDown(const PointerEventData& e) override { Record("down", e); }
    void OnDrag(const PointerEventData& e) override { Record("drag", e); }
    void OnPointerUp(const PointerEventData& e) override { Record("up", e); }
    std::vector<Event> events;

  private:
    void Record(const char* kind, const PointerEventData& e) {
        events.push_back({kind, e.position, e.pressPosition, e.delta});
    }
};

class RoutingTest : public UiFixture {
  protected:
    // The surface is built before the Hud, but it is the sorting order, -1 against the Hud's
    // default 0, that keeps it underneath.
    RoutingTest() {
        GameObject* back = MakeCanvas("TouchCanvas", -1);
        GameObject* go = MakeRect("Surface", back, Vec2(0), Vec2(0));
        go->GetComponent<RectTransform>()->StretchToParent();
        go->AddComponent<Image>().color.a = 0;  // clear, still a raycast target
        surface = &go->AddComponent<Surface>();
        hud = MakeCanvas("Hud");
    }

    // The listener holds the log by reference, so the log has to outlive the button's last click.
    // The name is captured by copy, because the argument is often a temporary string that is gone
    // once this function returns.
    Button& MakeButton(const std::string& name, GameObject* parent, Vec2 position,
                       std::vector<std::string>& log) {
        Button& b = Make<Button>(name, parent, position, Vec2(200, 100));
        b.onClick.AddListener([&log, name] { log.push_back(name); });
        return b;
    }
    // Screen point of a canvas position (the screen is the reference size).
    static Vec2 At(Vec2 canvasPosition) { return canvasPosition + Vec2(540, 960); }

    Surface* surface = nullptr;
    GameObject* hud = nullptr;
    // Names of the clicked buttons in the order the clicks arrived.
    std::vector<std::string> clicks;
};

TEST_F(RoutingTest, TopmostButtonTakesThePress) {
    MakeButton("Below", hud, Vec2(0), clicks);
    MakeButton("Above", hud, Vec2(50, 0), clicks);  // later sibling: drawn over
    // Below covers x -100 to 100 and Above covers -50 to 150, so 20 lies in both and -80 in Below
    // alone.
    Tap(At(Vec2(20, 0)));
    Tap(At(Vec2(-80, 0)));  // only Below is there
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));

    // A canvas with a higher sorting order is on top whatever the hierarchy
    // says; between equal orders the later canvas is on top.
    GameObject* popup = MakeCanvas("Popup", 5);
    MakeButton("Popup", popup, Vec2(-50, 0), clicks);
    GameObject* later = MakeCanvas("Later", 0);
    MakeButton("Later", later, Vec2(-50, 0), clicks);
    clicks.clear();
    // Popup and Later both span -150 to 50, and Below lies under this point as well. Popup wins by
    // its order of 5. Once its canvas is disabled, Later wins over Below because their orders are
    // equal and its canvas was created after the Hud.
    Tap(At(Vec2(-60, 0)));
    popup->GetComponent<Canvas>()->SetEnabled(false);
    Tap(At(Vec2(-60, 0)));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Popup", "Later"}));
    EXPECT_TRUE(surface->events.empty());
}

TEST_F(RoutingTest, TheTopmostFollowsSiblingOrderParentsAndActivation) {
    Button& below = MakeButton("Below", hud, Vec2(0), clicks);
    Button& above = MakeButton("Above", hud, Vec2(0), clicks);
    Tap(At(Vec2(0)));
    above.transform().SetSiblingIndex(0);  // now drawn first, under Below
    Tap(At(Vec2(0)));
    below.gameObject().SetActive(false);
    Tap(At(Vec2(0)));
    below.gameObject().SetActive(true);
    Tap(At(Vec2(0)));
    GameObject* popup = MakeCanvas("Popup", 5);
    // Passing false keeps the local placement, so the button stays at the centre of its new canvas
    // and the same tap point still hits it, now through order 5.
    above.transform().SetParent(&popup->transform(), false);
    Tap(At(Vec2(0)));
    // Each entry answers one change: creation order, the sibling move, Below switched off, Below
    // back on, and the move to the popup.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below", "Above", "Below", "Above"}));
}

TEST_F(RoutingTest, PressOutsideEveryElementReachesTheInputSurface) {
    MakeButton("Play", hud, Vec2(0), clicks);
    Press(Vec2(100, 200));
    Move(Vec2(130, 260));
    events().PointerMove(Vec2(130, 260));  // no movement, no drag
    events().PointerMove(Vec2(150, 300));
    events().PointerUp(Vec2(150, 300));
    Frames(1);
    // An ASSERT, since indexing a shorter record would read past its end. The four entries are
    // down, two drags and up; the repeated position added none.
    ASSERT_EQ(surface->events.size(), 4u);
    const auto& e = surface->events;
    EXPECT_EQ(e[0].kind, "down");
    EXPECT_EQ(e[0].position, Vec2(100, 200));
    EXPECT_EQ(e[0].pressPosition, Vec2(100, 200));
    EXPECT_EQ(e[1].kind, "drag");
    EXPECT_EQ(e[1].delta, Vec2(30, 60));
    EXPECT_EQ(e[1].pressPosition, Vec2(100, 200));
    EXPECT_EQ(e[2].kind, "drag");
    EXPECT_EQ(e[2].position, Vec2(150, 300));
    // The delta runs from the last reported position, (130, 260), while pressPosition stays at the
    // start for the whole gesture.
    EXPECT_EQ(e[2].delta, Vec2(20, 40));
    EXPECT_EQ(e[3].kind, "up");
    EXPECT_EQ(e[3].pressPosition, Vec2(100, 200));

    // A drag that passes over a button stays with the surface and clicks nothing.
    surface->events.clear();
    Press(Vec2(100, 200));
    Move(At(Vec2(0)));
    Release(At(Vec2(0)));
    // Down, one drag and up: the surface keeps the pointer it took on the press, even with a
    // button under the release.
    EXPECT_EQ(surface->events.size(), 3u);
    EXPECT_TRUE(clicks.empty());
    // And a press on the button never reaches the surface.
    surface->events.clear();
    Tap(At(Vec2(0)));
    EXPECT_TRUE(surface->events.empty());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
}

// A press that never came up (a lost release event) is ended by the next press
// of the same pointer, at the place the pointer was last seen.
TEST_F(RoutingTest, ASecondPressEndsTheFirstWhereThePointerWasLast) {
    Press(Vec2(100, 200));
    Move(Vec2(130, 260));
    Press(Vec2(400, 500));
    Release(Vec2(400, 500));
    const auto& e = surface->events;
    // The record reads down, drag, up, down, up, the third being the one supplied for the lost
    // release. No drag is reported for the jump from (130, 260) to (400, 500).
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[2].kind, "up");
    EXPECT_EQ(e[2].position, Vec2(130, 260));
    EXPECT_EQ(e[2].pressPosition, Vec2(100, 200));
    EXPECT_EQ(e[3].kind, "down");
    EXPECT_EQ(e[3].pressPosition, Vec2(400, 500));
    EXPECT_EQ(e[4].kind, "up");
}

TEST_F(RoutingTest, ClickNeedsTheReleaseOverThePressedButton) {
    Button& a = MakeButton("A", hud, Vec2(-300, 0), clicks);
    MakeButton("B", hud, Vec2(300, 0), clicks);
    Press(At(Vec2(-300, 0)));
    EXPECT_TRUE(a.isPressed());
    Release(At(Vec2(300, 0)));
    EXPECT_FALSE(a.isPressed());
    // The release over A is not enough by itself, since the press began on the surface.
    Press(Vec2(10, 10));  // on the surface
    Release(At(Vec2(-300, 0)));
    EXPECT_TRUE(clicks.empty());
    // Sliding off and back before letting go still clicks.
    Press(At(Vec2(-300, 0)));
    Move(At(Vec2(0, 400)));
    Move(At(Vec2(-290, 10)));
    Release(At(Vec2(-290, 10)));
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
    // A press on the button's label reaches the button.
    GameObject* label = MakeRect("Label", &a.gameObject(), Vec2(0), Vec2(150, 60));
    label->AddComponent<Text>().text = "Play";
    // The label is drawn over the button and is hit first. It does not handle presses itself, so
    // the press climbs to its parent.
    Tap(At(Vec2(-300, 0)));
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "A"}));
}

TEST_F(RoutingTest, NonInteractableButtonSwallowsThePressUnlessItsGroupLetsPressesThrough) {
    Button& button = MakeButton("Shield", hud, Vec2(0), clicks);
    auto& outer = hud->AddComponent<CanvasGroup>();
    outer.interactable = false;
    EXPECT_FALSE(button.IsInteractable());
    Tap(At(Vec2(0)));
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(surface->events.empty());  // blocked, not passed on
    EXPECT_FALSE(button.Click());
    // This fails only when the submit both reports success and produces a click; the return value
    // alone is not fixed here.
    EXPECT_FALSE(ExecuteSubmit(button.gameObject()) && !clicks.empty());

    // An inner group cannot undo the outer one, unless it ignores its parents.
    auto& inner = button.gameObject().AddComponent<CanvasGroup>();
    EXPECT_FALSE(button.IsInteractable());
    inner.ignoreParentGroups = true;
    EXPECT_TRUE(button.IsInteractable());
    // Put back so that the button obeys the outer group again; otherwise turning off the outer
    // group's blocking below would not reach it.
    inner.ignoreParentGroups = false;

    outer.blocksRaycasts = false;
    Tap(At(Vec2(0)));
    EXPECT_TRUE(clicks.empty());
    // With raycasts unblocked the button is no longer hit at all. That differs from being
    // non-interactable, where it is hit and absorbs the press.
    EXPECT_EQ(surface->events.size(), 2u);  // down and up reached the surface

    // The button's own flag works the same way as a group's.
    outer.interactable = outer.blocksRaycasts = true;
    // Both groups permit interaction again, so whatever stops the click now comes from this flag
    // alone.
    button.interactable = false;
    surface->events.clear();
    Tap(At(Vec2(0)));
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(surface->events.empty());
}

TEST_F(RoutingTest, DisabledCanvasesAndInactiveObjectsTakeNoPresses) {
    Button& button = MakeButton("Next", hud, Vec2(0), clicks);
    hud->GetComponent<Canvas>()->SetEnabled(false);
    Tap(At(Vec2(0)));
    EXPECT_EQ(FindButtonByName("Next"), nullptr);
    hud->GetComponent<Canvas>()->SetEnabled(true);
    button.gameObject().SetActive(false);
    Tap(At(Vec2(0)));
    EXPECT_EQ(FindButtonByName("Next"), nullptr);
    EXPECT_TRUE(clicks.empty());
    // Both taps fell through to the surface, each leaving a down and an up.
    EXPECT_EQ(surface->events.size(), 4u);
    button.gameObject().SetActive(true);
    ASSERT_EQ(FindButtonByName("Next"), &button);
    EXPECT_TRUE(FindButtonByName("Next")->Click());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Next"}));
}

TEST_F(RoutingTest, SubmitActivatesTheControlsOnTheObjectItself) {
    Button& button = MakeButton("Collect", hud, Vec2(0), clicks);
    EXPECT_TRUE(ExecuteSubmit(button.gameObject()));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Collect"}));
    // Not its parents: the canvas takes no submit.
    EXPECT_FALSE(ExecuteSubmit(*hud));
    Toggle& toggle = Make<Toggle>("Music", hud, Vec2(0, 400), Vec2(100, 100));
    ExecuteSubmit(toggle.gameObject());
    // A toggle starts switched on, so a single submit turns it off.
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(RoutingTest, PressedButtonDestroyedBeforeTheReleaseDoesNotClick) {
    Button& button = MakeButton("Gone", hud, Vec2(0), clicks);
    Press(At(Vec2(0)));
    runtime->Destroy(&button.gameObject());
    // Lets the removal take effect while the pointer is still down. The button reference must not
    // be used from here on.
    Frames(1);
    Release(At(Vec2(0)));
    EXPECT_TRUE(clicks.empty());
    // The release has to clear the pointer's state even though its target no longer exists, or the
    // pointer would stay pressed.
    EXPECT_FALSE(events().IsPointerDown());
}

TEST_F(RoutingTest, SliderFollowsTheDragAlongItsRectangle) {
    // 600 wide, centred: x 240 .. 840 on screen.
    Slider& slider = Make<Slider>("Volume", hud, Vec2(0), Vec2(600, 40));
    slider.SetMaxValue(10);
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    Press(Vec2(240 + 150, 960));
    // 150 of 600 is a quarter of the way along, and a quarter of the maximum 10 is 2.5.
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    Move(Vec2(240 + 420, 2000));  // off the bar vertically still counts
    EXPECT_FLOAT_EQ(slider.value(), 7.0f);
    Move(Vec2(2000, 960));
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    Move(Vec2(2100, 960));  // still clamped: no event
    Release(Vec2(2100, 960));
    // The three changes each raise one event. The move to 2100 and the release leave the value at
    // 10 and add nothing.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.0f, 10.0f}));

    slider.SetWholeNumbers(true);
    slider.direction = SliderDirection::RightToLeft;
    Press(Vec2(240 + 130, 960));  // 0.783 from the right: 7.83
    // From the right edge the point is 470 of 600 away, which gives 7.83, and whole numbers round
    // it to 8.
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);
    Release(Vec2(240 + 130, 960));

    slider.interactable = false;
    Press(Vec2(240, 960));
    // Had this press been accepted, the left end would have read 10 in the right-to-left
    // direction. It is refused, yet still kept from the surface, as the last check shows.
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);
    Release(Vec2(240, 960));
    EXPECT_TRUE(surface->events.empty());
}

TEST_F(RoutingTest, ToggleFlipsOnClickOnlyWhileInteractable) {
    Toggle& toggle = Make<Toggle>("Sound", hud, Vec2(0), Vec2(100, 100));
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Tap(At(Vec2(0)));
    Tap(At(Vec2(0)));
    toggle.SetIsOn(true);  // no change, no event
    toggle.interactable = false;
    Tap(At(Vec2(0)));
    EXPECT_TRUE(toggle.isOn());
    // The toggle begins on, so the first tap reports false and the second true. Setting the value
    // it already has, and tapping while it is not interactable, report nothing.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(RoutingTest, ScrollbarHandleFollowsTheDragAndAListenerMayResetIt) {
    // 500 wide with a handle of a fifth: the handle's centre travels x 340 .. 740.
    Scrollbar& bar = Make<Scrollbar>("Bar", hud, Vec2(0), Vec2(500, 40));
    bar.SetSize(0.2f);
    Press(Vec2(440, 960));
    // The handle is 100 wide, which leaves 400 of travel, and 440 is 100 along it. Dividing by the
    // full 500 would give a different value.
    EXPECT_FLOAT_EQ(bar.value(), 0.25f);
    Move(Vec2(100, 960));
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);
    Release(Vec2(100, 960));
    // A listener that puts the value back to 1 whenever it changes.
    int calls = 0;
    bar.onValueChanged.AddListener([&](float) {
        ++calls;
        // Calls back into the event that is running. Setting 0.5 gives the first call, the reset
        // to 1 gives a nested second one, and that call's own reset changes nothing, which ends
        // the recursion.
        bar.SetValue(1);
    });
    bar.SetValue(0.5f);
    EXPECT_EQ(bar.value(), 1.0f);
    EXPECT_EQ(calls, 2);
    bar.numberOfSteps = 3;
    // Set without notifying because the listener above would pull the value to 1. Three steps
    // allow 0, 0.5 and 1, and 0.3 is nearest to 0.5.
    bar.SetValueWithoutNotify(0.3f);
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
}

// A control that only answers clicks, as a two-sprite toggle does.
class ClickOnly : public Component, public IPointerClickHandler {
  public:
    // There is no press handler beside this one, so the event system has to treat a click handler
    // as reason enough to claim the press.
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

TEST_F(RoutingTest, ClickOnlyControlTakesThePressAndTheClick) {
    auto& control = Make<ClickOnly>("Toggle", hud, Vec2(0), Vec2(100, 100));
    Tap(At(Vec2(0)));
    Press(At(Vec2(0)));
    Release(At(Vec2(400, 0)));
    // Only the tap counts. The second release, at x 400, is far outside the control's -50 to 50.
    EXPECT_EQ(control.clicks, 1);
    EXPECT_TRUE(surface->events.empty());
}

// A draggable list that holds buttons, as a snap list does.
class DragList : public Component, public IDragHandler {
  public:
    // Counts drags that start on a child, since the button inside the list has no use for them.
    void OnDrag(const PointerEventData&) override { ++drags; }
    int drags = 0;
};

TEST_F(RoutingTest, DraggingAListFromOneOfItsButtonsCancelsTheClick) {
    GameObject* list = MakeRect("List", hud, Vec2(0), Vec2(800, 400));
    list->AddComponent<Image>();
    auto& dragList = list->AddComponent<DragList>();
    Button& item = MakeButton("Item", list, Vec2(0), clicks);
    Tap(At(Vec2(0)));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Item"}));
    Press(At(Vec2(0)));
    Move(At(Vec2(30, 0)));
    // The pointer is still over the button, which reaches 100 to each side, but the list above it
    // has taken the drag, and that ends the press. Returning to the start does not revive it,
    // unlike on a button with no draggable parent.
    EXPECT_FALSE(item.isPressed());
    Move(At(Vec2(0)));
    Release(At(Vec2(0)));
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(dragList.drags, 2);
}

TEST_F(RoutingTest, DrawListOrdersWorldThenScreenBySortingOrderThenHierarchy) {
    GameObject* world = runtime->CreateObject("World");
    world->AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    Image& panel = world->AddComponent<Image>();
    Image& hudImage = Make<Image>("HudImage", hud, Vec2(0), Vec2(10, 10));
    GameObject* nested = MakeRect("Nested", hud, Vec2(0), Vec2(10, 10));
    auto& nestedCanvas = nested->AddComponent<Canvas>();
    // Takes the nested canvas out of the Hud's order. At -5 its image comes before the surface at
    // -1 and before its own parent's image at 0.
    nestedCanvas.overrideSorting = true;
    nestedCanvas.sortingOrder = -5;
    Image& nestedImage = nested->AddComponent<Image>();
    GameObject* hidden = MakeCanvas("Hidden", 9);
    Make<Image>("HiddenImage", hidden, Vec2(0), Vec2(10, 10));
    hidden->GetComponent<Canvas>()->SetEnabled(false);

    std::vector<Graphic*> order;
    for (const CanvasGraphic& g : CollectCanvasGraphics(*runtime))
        order.push_back(g.graphic);
    Graphic* surfaceImage = surface->gameObject().GetComponent<Image>();
    // The world canvas leads regardless of sorting numbers. The surface's image is listed although
    // its alpha is 0, and the disabled canvas contributes nothing despite its order of 9.
    EXPECT_EQ(order, (std::vector<Graphic*>{&panel, &nestedImage, surfaceImage, &hudImage}));
}

TEST(UiEventTest, ListenersRunInOrderOverACopyAndCanBeRemoved) {
    UiEvent<int> event;
    std::vector<int> calls;
    // Declared before the first listener so that it can be captured by reference; the real id
    // arrives below, before the first Invoke.
    UiEvent<int>::ListenerId second = 0;
    event.AddListener([&](int v) {
        calls.push_back(v);
        event.RemoveListener(second);  // takes effect from the next call
        event.AddListener([&](int w) { calls.push_back(w * 100); });
    });
    second = event.AddListener([&](int v) { calls.push_back(v * 10); });
    event.Invoke(1);
    // The second listener still runs after its removal, and the one added meanwhile, which would
    // have logged 100, does not. Both hold because the call walks a copy of the list.
    EXPECT_EQ(calls, (std::vector<int>{1, 10}));
    // One listener was removed and one added, so the first and the newcomer remain.
    EXPECT_EQ(event.listenerCount(), 2);
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace velmora
