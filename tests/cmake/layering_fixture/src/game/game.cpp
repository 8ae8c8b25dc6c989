/*
 * Passes on Base's value unchanged, calling the base layer directly.
 */
#include "game/game.h"
#include "platform/base/base.h"

int Game() {
    return Base();
}
