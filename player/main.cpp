#include "app/RunPlayer.h"

int main(int argc, char* argv[]) {
    // VESK_INSTALLED_DATA: the installed data folder relative to the installed programs' folder.
    return vesk::RunPlayer(argc, argv, VESK_INSTALLED_DATA);
}
