#pragma once
// A real WebDAV server for the tests: lighttpd with mod_webdav over TLS on a free loopback port, with
// its own configuration, a certificate made by openssl and one account with basic authentication,
// all in a temporary folder that goes with it.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace online_test {

namespace fs = std::filesystem;

class WebDavServer {
 public:
  static constexpr const char* kUser = "wren";
  static constexpr const char* kPassword = "moss-lantern-417";

  // Starts the server; throws std::runtime_error (naming what is missing) when it cannot.
  WebDavServer();
  ~WebDavServer();
  WebDavServer(const WebDavServer&) = delete;
  WebDavServer& operator=(const WebDavServer&) = delete;

  [[nodiscard]] int port() const { return port_; }
  // "https://127.0.0.1:<port><path>" (path starting with "/").
  [[nodiscard]] std::string Url(const std::string& path, int port = 0) const;
  // The certificate the server shows (self-signed: also the CA file that verifies it).
  [[nodiscard]] static std::string CaFile();
  // The folder served at "/".
  [[nodiscard]] const fs::path& root() const { return root_; }

  void Kill();   // SIGKILL, as a crash or a power cut would stop it
  void Start();  // again, on the same port

 private:
  void Spawn();
  fs::path dir_;
  fs::path root_;
  fs::path config_;
  int port_ = 0;
  pid_t pid_ = -1;
};

}  // namespace online_test
