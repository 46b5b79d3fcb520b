// The content's start-up work on its own: the tables of the content folder, one large file's text read by
// the quick reader, by the library's parser and into a content document, and the sprite names read from their
// keys alone and from the whole tree.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/json/ContentDocument.h"
#include "engine/json/QuickParse.h"
#include "game/state/ContentFile.h"
#include "game/state/ContentLoader.h"

namespace {

std::string Text(const std::string& file) {
  std::ifstream in(brew::ContentFolder() + "/" + file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void LoadContentTables(benchmark::State& state) {
  const std::string folder = brew::ContentFolder();
  const auto sprites = std::make_shared<const std::set<std::string>>(brew::LoadSpriteNames(folder));
  for (auto _ : state) benchmark::DoNotOptimize(brew::LoadContent(folder, sprites));
}
BENCHMARK(LoadContentTables)->Unit(benchmark::kMillisecond);

void QuickReadOfLayout(benchmark::State& state) {
  const std::string text = Text("layout.json");
  for (auto _ : state) benchmark::DoNotOptimize(engine::QuickParse::Parse(text));
}
BENCHMARK(QuickReadOfLayout)->Unit(benchmark::kMicrosecond);

void LibraryReadOfLayout(benchmark::State& state) {
  const std::string text = Text("layout.json");
  for (auto _ : state) benchmark::DoNotOptimize(engine::Json::parse(text));
}
BENCHMARK(LibraryReadOfLayout)->Unit(benchmark::kMicrosecond);

void SpriteNamesFromTheirKeys(benchmark::State& state) {
  const std::string text = Text("sprites.json");
  for (auto _ : state) benchmark::DoNotOptimize(engine::QuickParse::KeysOfMember(text, "sprites"));
}
BENCHMARK(SpriteNamesFromTheirKeys)->Unit(benchmark::kMicrosecond);

void SpriteNamesFromTheWholeTree(benchmark::State& state) {
  const std::string text = Text("sprites.json");
  for (auto _ : state) benchmark::DoNotOptimize(engine::QuickParse::Parse(text));
}
BENCHMARK(SpriteNamesFromTheWholeTree)->Unit(benchmark::kMicrosecond);

void QuickReadOfItems(benchmark::State& state) {
  const std::string text = Text("items.json");
  for (auto _ : state) benchmark::DoNotOptimize(engine::QuickParse::Parse(text));
}
BENCHMARK(QuickReadOfItems)->Unit(benchmark::kMicrosecond);

// The two large files read into content documents, values and all.
void ContentReadOfItems(benchmark::State& state) {
  const std::string text = Text("items.json");
  for (auto _ : state) benchmark::DoNotOptimize(engine::ContentDocument::FromText(text, "items.json"));
}
BENCHMARK(ContentReadOfItems)->Unit(benchmark::kMicrosecond);

void ContentReadOfLayout(benchmark::State& state) {
  const std::string text = Text("layout.json");
  for (auto _ : state) benchmark::DoNotOptimize(engine::ContentDocument::FromText(text, "layout.json"));
}
BENCHMARK(ContentReadOfLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
