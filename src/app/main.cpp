// velmora: the game and the level designer's tools, one program.

#include "app/command_line.h"

int main(int argc, char** argv) {
    return velmora::app::Run(argc, argv);
}
