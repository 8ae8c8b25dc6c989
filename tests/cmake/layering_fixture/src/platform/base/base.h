/*
 * Declares Base, the value that Game and Middle build on.
 */
#pragma once
int Base();
