#pragma once
// The game's short sounds, made in code: no sound files. Each name the game
// asks the audio facility for has a recipe; a name without one gets a soft
// blip, so that a new sound is heard before it is designed.

#include <string_view>
#include <vector>

namespace velmora::desktop {

// The recipe a sound name uses.
enum class SoundRecipe { BounceIn, BounceOut, Horn, DrivingAway, Finish, ObstacleHit, Coin, Click, Blip };

SoundRecipe RecipeFor(std::string_view soundName);

// Mono samples in [-1, 1] at `sampleRate`, at pitch 1; a player changes the
// pitch by the rate at which it steps through them.
std::vector<float> Synthesize(SoundRecipe recipe, int sampleRate);

}  // namespace velmora::desktop
