#pragma once
// The hint button's work: the next swipe of a shortest solution from the board
// as it stands, shown with the tutorial's pointer on the right car in the right
// direction. The search runs on a worker thread; a frame only looks whether it
// is done. The first kFreeHints hints of a level are free; each one after costs
// kHintPrice coins, or a rewarded video when the player has too few.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "presentation/tutorial_database.h"

namespace velmora {

class MovableController;
class Text;
struct Level;

// The board a hint is searched on: grid, obstacles, and the cars at rest in the
// order of the board's car list. Cells count columns from the left, rows from the top.
struct HintBoard {
    struct Block {
        int column = 0;
        int row = 0;
        int columns = 1;
        int rows = 1;
    };
    struct Car {
        Block cells;
        bool across = false;  // lies across the board: swiped left or right
    };
    int columns = 0;
    int rows = 0;
    std::vector<Block> obstacles;
    std::vector<Car> cars;
};

struct HintMove {
    int car = 0;  // index into HintBoard::cars
    SwipeDirection direction = SwipeDirection::Top;
};

// The first swipe of a shortest solution, or nullopt when no sequence of swipes
// clears the board. Runs on a worker thread: it must touch nothing shared.
using HintSearch = std::function<std::optional<HintMove>(const HintBoard&)>;

class HintController : public Behaviour {
  public:
    static constexpr int kFreeHints = 3;
    static constexpr int kHintPrice = 50;

    static HintController* instance;

    // The search the hint button uses, installed once by the program; without
    // one the game shows no hint button.
    static void InstallSearch(HintSearch search);
    static bool HasSearch();

    // Authored: the button's price caption ("FREE" or the price).
    Text* priceText = nullptr;

    // The hint button.
    void RequestHint();

    int HintsUsed() const { return hintsUsed_; }
    bool Searching() const;
    // The swipe the pointer shows: the car's index in the board's car list and
    // the direction; car -1 when none is shown.
    int ShownCar() const;
    SwipeDirection ShownDirection() const { return shownDirection_; }
    // What the hint last said when it could not show a swipe; empty otherwise.
    const std::string& Message() const { return message_; }

    // The cars at rest on the board as the search sees them; `cars` gets the
    // car behind each entry. Empty when a car is still moving.
    static std::optional<HintBoard> BoardAsItStands(std::vector<MovableController*>& cars);

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Job;

    void Reset();
    void Launch();
    void Finish();
    void RefreshPrice();

    std::shared_ptr<Job> job_;
    const Level* level_ = nullptr;
    int hintsUsed_ = 0;
    bool pending_ = false;  // asked for: waits for the board to come to rest
    int price_ = 0;         // to pay when the pending hint shows
    std::vector<MovableController*> searchedCars_;
    MovableController* shownCar_ = nullptr;
    SwipeDirection shownDirection_ = SwipeDirection::Top;
    std::string message_;
};

}  // namespace velmora
