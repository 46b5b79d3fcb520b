// The online module's entry point. Built only into brewhollow-online.so, whose engine symbols come from
// the program that loads it.
#include "engine/online/WebDavLibrary.h"

extern "C" __attribute__((visibility("default"))) const engine::OnlineLibrary* brewhollow_online_1() {
  return &engine::WebDavLibrary();
}
