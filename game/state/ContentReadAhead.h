#pragma once
// ContentReadAhead: the documents of the content files that LoadContent reads (and, for the scene's
// assembly, its sprite names and the documents of its looks and its layout), read on two workers in the order
// the loader takes them while the loader builds the tables of those before (or while the caller still does
// something else). Each is taken once, when the loader comes to it; a file that cannot be read fails then,
// with the fault that reading it there gives, so the first fault in the loader's order is still the one
// reported. The workers stop before their next file once the read-ahead goes. A document the loader is done
// with may be given back, to be freed on the first worker (idle once it has read items.json) instead of on
// the loader's thread.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/ContentDocument.h"

namespace brew {

class ContentReadAhead {
 public:
  // Starts reading the files of `folder`; for the scene, its sprite names and layout.json too.
  explicit ContentReadAhead(const std::string& folder, bool forScene = false);
  ~ContentReadAhead();
  ContentReadAhead(const ContentReadAhead&) = delete;
  ContentReadAhead& operator=(const ContentReadAhead&) = delete;

  // The document of `file` as ContentFile::Read gives it, or its fault; a file not read ahead, or taken
  // before, is read now.
  engine::ContentDocument Take(const std::string& file);
  // Reads `file` here at once unless a worker has begun it, for the Take to come.
  void ReadNow(const std::string& file);
  // The sprite names as LoadSpriteNames gives them, or its fault; read now unless a worker has begun.
  std::set<std::string> TakeSpriteNames();
  // Frees doc on a worker (or, once the read-ahead goes, as it goes).
  void Drop(engine::ContentDocument doc);

 private:
  // Whether file i is still to be read, marking it read by the caller.
  bool Claim(std::size_t i);

  std::string folder_;
  std::vector<std::string> files_;
  std::vector<std::packaged_task<engine::ContentDocument()>> tasks_;
  std::vector<std::future<engine::ContentDocument>> documents_;
  std::vector<std::atomic<bool>> claimed_;
  std::packaged_task<std::set<std::string>()> spriteTask_;
  std::future<std::set<std::string>> spriteNames_;
  std::atomic<bool> spritesClaimed_ = false;
  std::mutex droppedMutex_;
  std::condition_variable_any droppedChanged_;
  std::vector<engine::ContentDocument> dropped_;
  // Last, so that the workers stop before what they use goes.
  std::vector<std::jthread> workers_;
};

}  // namespace brew
