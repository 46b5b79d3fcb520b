#pragma once
// Clipboard: the system clipboard's text. Headless it is kept in memory; the desktop front-end
// installs the system's.
#include <memory>
#include <string>

namespace engine {

class Clipboard {
 public:
  Clipboard() = default;
  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;
  virtual ~Clipboard() = default;

  virtual void SetText(const std::string& text) = 0;
  [[nodiscard]] virtual std::string GetText() const = 0;

  // The installed clipboard (the in-memory one until another is installed).
  static Clipboard& Current();
  // nullptr puts back a fresh in-memory clipboard.
  static void Install(std::unique_ptr<Clipboard> clipboard);
};

class InMemoryClipboard final : public Clipboard {
 public:
  void SetText(const std::string& text) override { text_ = text; }
  [[nodiscard]] std::string GetText() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace engine
