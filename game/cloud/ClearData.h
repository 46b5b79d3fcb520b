#pragma once
// ClearData: the component of the restart scene "_clear". At its first frame it destroys an active
// "Main" that is still there, puts the time scale back to 1 and loads "_Main", whose objects all start
// anew and whose save manager reads the save file the cloud download wrote. Loading a scene drops
// every tween and delayed call of the scene before it.
#include "engine/core/Component.h"

namespace brew {

class ClearData : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace brew
