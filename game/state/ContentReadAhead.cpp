#include "game/state/ContentReadAhead.h"

#include <cstddef>
#include <stop_token>
#include <string_view>
#include <utility>

#include "game/state/ContentFile.h"

namespace brew {

namespace {

// LoadContent's files in the order it reads them.
constexpr const char* kLoadOrder[] = {"items.json",     "trees.json",  "recipes.json",  "catalog.json",
                                      "customers.json", "gems.json",   "messages.json", "remarks.json",
                                      "themes.json",    "fonts.json",  "cashier.json",  "new_game.json",
                                      "tutorial.json",  "thanks.json", "sounds.json"};
// The scene's looks, which it reads after the tables, and its layout.
constexpr const char* kLooks[] = {"effects.json", "item_looks.json", "customer.json"};
constexpr const char* kLayout = "layout.json";
// items.json, the largest and the first the loader needs, has a worker of its own, which reads the sprite
// names first (for the scene, whose thread reads items.json meanwhile) and then the layout, the other large
// file, needed last.
bool OnFirstWorker(std::string_view file) { return file == "items.json" || file == kLayout; }

}  // namespace

ContentReadAhead::ContentReadAhead(const std::string& folder, bool forScene) : folder_(folder) {
  for (const char* file : kLoadOrder) files_.emplace_back(file);
  if (forScene) {
    for (const char* file : kLooks) files_.emplace_back(file);
    files_.emplace_back(kLayout);
    spriteTask_ = std::packaged_task<std::set<std::string>()>([folder] { return LoadSpriteNames(folder); });
    spriteNames_ = spriteTask_.get_future();
  }
  for (const std::string& file : files_) {
    tasks_.emplace_back([folder, file] { return ContentFile::Read(folder, file); });
    documents_.push_back(tasks_.back().get_future());
  }
  claimed_ = std::vector<std::atomic<bool>>(files_.size());
  workers_.emplace_back([this](const std::stop_token& stop) {
    if (spriteNames_.valid() && !spritesClaimed_.exchange(true)) spriteTask_();
    for (std::size_t i = 0; i < tasks_.size() && !stop.stop_requested(); ++i)
      if (OnFirstWorker(files_[i]) && Claim(i)) tasks_[i]();
    // Then frees the documents given back, until the read-ahead goes.
    std::vector<engine::ContentDocument> done;
    for (;;) {
      {
        std::unique_lock lock(droppedMutex_);
        if (!droppedChanged_.wait(lock, stop, [this] { return !dropped_.empty(); })) return;
        done.swap(dropped_);
      }
      done.clear();
    }
  });
  workers_.emplace_back([this](const std::stop_token& stop) {
    for (std::size_t i = 0; i < tasks_.size() && !stop.stop_requested(); ++i)
      if (!OnFirstWorker(files_[i]) && Claim(i)) tasks_[i]();
  });
}

ContentReadAhead::~ContentReadAhead() {
  for (auto& worker : workers_) worker.request_stop();
  for (auto& worker : workers_) worker.join();
}

void ContentReadAhead::Drop(engine::ContentDocument doc) {
  {
    const std::lock_guard lock(droppedMutex_);
    dropped_.push_back(std::move(doc));
  }
  droppedChanged_.notify_one();
}

bool ContentReadAhead::Claim(std::size_t i) { return !claimed_[i].exchange(true); }

void ContentReadAhead::ReadNow(const std::string& file) {
  for (std::size_t i = 0; i < files_.size(); ++i)
    if (files_[i] == file && Claim(i)) tasks_[i]();
}

std::set<std::string> ContentReadAhead::TakeSpriteNames() {
  if (!spriteNames_.valid()) return LoadSpriteNames(folder_);
  if (!spritesClaimed_.exchange(true)) spriteTask_();
  return spriteNames_.get();
}

engine::ContentDocument ContentReadAhead::Take(const std::string& file) {
  for (std::size_t i = 0; i < files_.size(); ++i) {
    if (files_[i] != file || !documents_[i].valid()) continue;
    // A file no worker has begun is read here at once, rather than waited for.
    if (Claim(i)) tasks_[i]();
    return documents_[i].get();
  }
  return ContentFile::Read(folder_, file);
}

}  // namespace brew
