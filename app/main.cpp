// SPDX-License-Identifier: MIT
// The game's entry point: everything happens in the application object's start-up.
#include "app/game_app.h"

int main(int argc, char** argv) {
    CGameApp app;
    return app.Run(argc, argv);
}
