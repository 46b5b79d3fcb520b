#pragma once
// ShareSheet: the system's share dialog, given a file (and an optional text). It returns at once and
// says how the file was handed over. Headless, the default logs and remembers the requests and puts
// the file's path on the clipboard; the desktop front-end installs DesktopShareSheet.
#include <memory>
#include <string>
#include <vector>

namespace engine {

// How a share handed its file over.
enum class ShareWay {
  None,        // it was not handed over
  Revealed,    // the file is shown in the file manager
  PathCopied,  // the file's path is on the clipboard
};

struct ShareResult {
  ShareWay way = ShareWay::None;
  // The file was handed over.
  explicit operator bool() const { return way != ShareWay::None; }
};

class ShareSheet {
 public:
  ShareSheet() = default;
  ShareSheet(const ShareSheet&) = delete;
  ShareSheet& operator=(const ShareSheet&) = delete;
  virtual ~ShareSheet() = default;

  virtual ShareResult Share(const std::string& filePath, const std::string& text) = 0;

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
  // Logs "share " followed by the path and remembers the request; then hands the file over as
  // `answer` says (PathCopied: the path goes on the clipboard).
  ShareResult Share(const std::string& filePath, const std::string& text) override;
  std::vector<Request> requests;
  ShareWay answer = ShareWay::PathCopied;
};

}  // namespace engine
