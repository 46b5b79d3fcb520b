/*
 * Asks the mixer afresh on each call, keeping no gain of its own.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

float AudioBackend::EffectiveGain(std::string_view group) const {
  return mixer_ != nullptr ? mixer_->EffectiveGain(group) : 1.0F;
}

}  // namespace engine
