#pragma once
// The game's scene started from a record of a later start and played until the intro is gone, for the
// tests of the panels and their boxes.
#include <filesystem>

#include "tests/game/scene/GameSceneFixture.h"

namespace brew::testing {

class PanelFixture : public GameSceneFixture {
 protected:
  // A later start, played until the intro is gone; the file is removed again so that a save shows.
  void Play() {
    WriteRecord(PlayedRecord());
    StartGame();
    Seconds(4);
    std::filesystem::remove(dir / kSaveFileName);
  }
  // A box's buttons take taps once its frame has grown in.
  void PopInDone() { Seconds(0.35); }
};

}  // namespace brew::testing
