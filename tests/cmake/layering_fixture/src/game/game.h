/*
 * Declares Game, whose result is whatever Base returns.
 */
#pragma once
int Game();
