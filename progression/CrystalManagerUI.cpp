#include "progression/CrystalManagerUI.h"

#include "battle/GameStatus.h"

namespace kivalor {

void CrystalManagerUI::OnCreate() {
    instance = this;
    open = false;
}

void CrystalManagerUI::OpenCrystalUI() {
    open = true;
    SaveAndPlay();  // no screen to edit on yet: confirmed as it is
}

void CrystalManagerUI::SaveAndPlay() {
    if (GameStatus* status = GameStatus::instance.Get()) status->CountTotalTimeSetTimeBarAndStartGame();
    open = false;
}

}  // namespace kivalor
