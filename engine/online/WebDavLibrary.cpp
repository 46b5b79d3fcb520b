/*
 * Bundles the WebDAV services and the ICU date format into one OnlineLibrary object.
 */
#include "engine/online/WebDavLibrary.h"

#include "engine/online/IcuDateFormat.h"
#include "engine/online/WebDavServices.h"

namespace engine {
namespace {

class WebDavOnlineLibrary final : public OnlineLibrary {
 public:
  [[nodiscard]] std::unique_ptr<OnlineServices> ServicesFromSettings() const override {
    return WebDavServices::FromSettings();
  }
  [[nodiscard]] const DateFormat& dates() const override { return dates_; }

 private:
  IcuDateFormat dates_;
};

}  // namespace

const OnlineLibrary& WebDavLibrary() {
  // Built on the first call and shared by later ones, so returned references outlast the call.
  static const WebDavOnlineLibrary library;
  return library;
}

}  // namespace engine
