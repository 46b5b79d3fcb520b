// "Scene/Greenhouse": the plots.
#include "game/scene/MainAssembly.h"
#include "game/simulation/greenhouse/GreenhouseManager.h"

namespace brew {

void AssembleGreenhouse(MainAssembly& a) {
  a.Require("Scene/Greenhouse", "world")->AddComponent<GreenhouseManager>();
}

}  // namespace brew
