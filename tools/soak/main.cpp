// brewhollow_soak: the soak player and the save kill test.
//   brewhollow_soak [--seed N] [--record new|shop|FILE.json] [--hours H | --seconds S] [--size WxH]
//                   [--data-dir DIR] [-v]
// Without --size each start of the scene draws its screen from a list of phone, tablet and window shapes.
//   brewhollow_soak --kills N [--seed N]
// Exit code 0 when every promise held, 1 at the first broken one (the line says the seed, the step and
// the action), 2 for bad arguments.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/soak/SaveKillTest.h"
#include "tools/soak/SoakPlayer.h"

namespace {

const char* kUsage =
    "usage: brewhollow_soak [--seed N] [--record new|shop|FILE.json] [--hours H | --seconds S] [--size WxH]\n"
    "                       [--data-dir DIR] [-v]\n"
    "       brewhollow_soak --kills N [--seed N]\n";

double Number(const std::string& flag, const std::string& text) {
  try {
    std::size_t used = 0;
    const double v = std::stod(text, &used);
    if (used == text.size() && v >= 0) return v;
  } catch (const std::exception&) {
  }
  throw std::invalid_argument(flag + " needs a number that is not negative, not \"" + text + "\"");
}

// "WxH" with both sides whole numbers from 1 to 10000.
void Size(const std::string& text, int& w, int& h) {
  const std::size_t x = text.find('x');
  auto side = [&](const std::string& part) {
    if (part.empty() || part.size() > 5 || part.find_first_not_of("0123456789") != std::string::npos)
      throw std::invalid_argument("--size needs WxH, not \"" + text + "\"");
    const int v = std::stoi(part);
    if (v < 1 || v > 10000)
      throw std::invalid_argument("--size needs sides from 1 to 10000, not \"" + text + "\"");
    return v;
  };
  if (x == std::string::npos) throw std::invalid_argument("--size needs WxH, not \"" + text + "\"");
  w = side(text.substr(0, x));
  h = side(text.substr(x + 1));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    brew::soak::SoakOptions o;
    int kills = 0;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
      const std::string& a = args[i];
      auto value = [&]() -> const std::string& {
        if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
        return args[++i];
      };
      if (a == "--seed")
        o.seed = static_cast<std::uint32_t>(Number(a, value()));
      else if (a == "--record")
        o.record = value();
      else if (a == "--hours")
        o.gameSeconds = Number(a, value()) * 3600;
      else if (a == "--seconds")
        o.gameSeconds = Number(a, value());
      else if (a == "--size")
        Size(value(), o.width, o.height);
      else if (a == "--data-dir")
        o.dataDir = value();
      else if (a == "--kills")
        kills = static_cast<int>(Number(a, value()));
      else if (a == "-v")
        o.verbose = true;
      else if (a == "-h" || a == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
      } else
        throw std::invalid_argument("unknown argument \"" + a + "\"");
    }
    if (kills > 0) {
      const brew::soak::KillTestResult r = brew::soak::RunKillTest(kills, o.seed);
      std::printf("kill test seed %u: %s, %d kills, %lld saves finished%s%s\n", o.seed,
                  r.ok ? "ok" : "BROKEN", r.kills, r.saves, r.ok ? "" : ": ", r.broken.c_str());
      return r.ok ? 0 : 1;
    }
    if (!o.verbose)
      engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Error)
          std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
      });
    brew::soak::SoakPlayer player(o);
    const brew::soak::SoakResult r = player.Run();
    std::printf("%s\n", r.Describe(o).c_str());
    return r.ok ? 0 : 1;
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "brewhollow_soak: %s\n%s", e.what(), kUsage);
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brewhollow_soak: %s\n", e.what());
    return 1;
  }
}
