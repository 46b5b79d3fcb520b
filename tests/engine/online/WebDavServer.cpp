#include "tests/engine/online/WebDavServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace online_test {

namespace {

constexpr const char* kLighttpd = "/usr/sbin/lighttpd";
constexpr const char* kOpenssl = "/usr/bin/openssl";

fs::path MakeTempDir(const char* what) {
  std::string pattern =
      (fs::temp_directory_path() / (std::string("brewhollow-") + what + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// Runs a program to its end with its output in `log`; returns its exit status.
int RunProgram(const std::vector<std::string>& args, const fs::path& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The certificate and key of the test server, made once per test program.
struct Certificate {
  fs::path dir = MakeTempDir("cert");
  fs::path cert = dir / "cert.pem";
  fs::path key = dir / "key.pem";
  Certificate() {
    if (!fs::exists(kOpenssl)) throw std::runtime_error("openssl is not installed (make deps installs it)");
    const int rc =
        RunProgram({kOpenssl, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-keyout", key.string(), "-out", cert.string(), "-days", "2", "-subj",
                    "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"},
                   dir / "openssl.log");
    if (rc != 0) throw std::runtime_error("openssl could not make the test certificate");
  }
  ~Certificate() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  Certificate(const Certificate&) = delete;
  Certificate& operator=(const Certificate&) = delete;
};

const Certificate& TheCertificate() {
  static const Certificate c;
  return c;
}

int FreePort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    if (s >= 0) ::close(s);
    throw std::runtime_error("no free loopback port");
  }
  ::close(s);
  return ntohs(a.sin_port);
}

bool Accepts(int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  const bool ok = s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  if (s >= 0) ::close(s);
  return ok;
}

}  // namespace

std::string WebDavServer::CaFile() { return TheCertificate().cert.string(); }

WebDavServer::WebDavServer() {
  if (!fs::exists(kLighttpd))
    throw std::runtime_error(
        "lighttpd is not installed (make deps installs lighttpd, lighttpd-mod-webdav and "
        "lighttpd-mod-openssl)");
  const Certificate& cert = TheCertificate();
  dir_ = MakeTempDir("webdav");
  root_ = dir_ / "root";
  fs::create_directories(root_ / "dav");
  fs::create_directories(dir_ / "uploads");
  std::ofstream(dir_ / "users") << kUser << ":" << kPassword << "\n";
  Start();
  (void)cert;
}

void WebDavServer::Start() {
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (port_ == 0 || attempt > 0) port_ = FreePort();
    config_ = dir_ / "lighttpd.conf";
    std::ofstream conf(config_, std::ios::trunc);
    conf << "server.document-root = \"" << root_.string() << "\"\n"
         << "server.bind = \"127.0.0.1\"\n"
         << "server.port = " << port_ << "\n"
         << "server.modules = (\"mod_auth\", \"mod_authn_file\", \"mod_webdav\", \"mod_openssl\")\n"
         << "server.errorlog = \"" << (dir_ / "error.log").string() << "\"\n"
         << "server.upload-dirs = (\"" << (dir_ / "uploads").string()
         << "\")\n"
         // Tests write files beneath the server: it must not answer from what it saw of them before.
         << "server.stat-cache-engine = \"disable\"\n"
         << "ssl.engine = \"enable\"\n"
         << "ssl.pemfile = \"" << TheCertificate().cert.string() << "\"\n"
         << "ssl.privkey = \"" << TheCertificate().key.string() << "\"\n"
         << "auth.backend = \"plain\"\n"
         << "auth.backend.plain.userfile = \"" << (dir_ / "users").string() << "\"\n"
         << "auth.require = (\"/\" => (\"method\" => \"basic\", \"realm\" => \"cloud\", \"require\" => "
            "\"valid-user\"))\n"
         << "webdav.activate = \"enable\"\n"
         << "webdav.is-readonly = \"disable\"\n";
    conf.close();
    const fs::path errors = dir_ / "error.log";
    std::error_code ec;
    fs::remove(errors, ec);
    Spawn();
    for (int i = 0; i < 500; ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        break;  // it stopped (the port was taken): another port
      }
      // Its own log says it listens: another test's server that took the port does not count.
      std::ifstream log(errors);
      bool started = false;
      for (std::string line; !started && std::getline(log, line);)
        started = line.find("server started") != std::string::npos;
      if (started && Accepts(port_)) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (pid_ > 0) Kill();
  }
  throw std::runtime_error("lighttpd did not start; see " + (dir_ / "error.log").string());
}

void WebDavServer::Spawn() {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string out = (dir_ / "lighttpd.out").string();
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  const std::string conf = config_.string();
  std::vector<char*> argv{const_cast<char*>(kLighttpd), const_cast<char*>("-D"), const_cast<char*>("-f"),
                          const_cast<char*>(conf.c_str()), nullptr};
  const int rc = posix_spawn(&pid_, kLighttpd, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("lighttpd cannot be started");
}

void WebDavServer::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

WebDavServer::~WebDavServer() {
  Kill();  // nothing of it needs keeping; a graceful stop would only take longer
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

std::string WebDavServer::Url(const std::string& path, int port) const {
  return "https://127.0.0.1:" + std::to_string(port != 0 ? port : port_) + path;
}

}  // namespace online_test
