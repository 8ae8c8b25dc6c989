/*
 * Adds one to Base: if Base gives 4, Middle gives 5.
 */
#include "platform/middle/middle.h"

#include "platform/base/base.h"

int Middle() {
    return Base() + 1;
}
