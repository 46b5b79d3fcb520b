#pragma once
// ShareSheet: the system's share dialog, given a file (and an optional text). It returns at once.
// Headless, the default only logs and remembers the requests.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ShareSheet {
 public:
  ShareSheet() = default;
  ShareSheet(const ShareSheet&) = delete;
  ShareSheet& operator=(const ShareSheet&) = delete;
  virtual ~ShareSheet() = default;

  // True when the dialog was asked to open.
  virtual bool Share(const std::string& filePath, const std::string& text) = 0;

  static ShareSheet& Current();
  // nullptr puts back a fresh recording one.
  static void Install(std::unique_ptr<ShareSheet> sheet);
};

class RecordingShareSheet final : public ShareSheet {
 public:
  struct Request {
    std::string filePath;
    std::string text;
  };
  // Logs "share " followed by the path.
  bool Share(const std::string& filePath, const std::string& text) override;
  std::vector<Request> requests;
};

}  // namespace engine
