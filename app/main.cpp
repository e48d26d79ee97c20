// SPDX-License-Identifier: MIT
// The game's entry point: everything happens in the application object's start-up.
#include "app/game_app.h"

int main(int argc, char** argv) {
    return theApp.Run(argc, argv);
}
