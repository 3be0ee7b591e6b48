/*
 * Turns a plan into files. Groups fill a list of jobs and a list of items through add() and
 * add_item(); run() then shares the jobs among threads and writes the index last, once they have
 * succeeded. The lists are not locked, so planning must be over before run() starts.
 */
#include "kit/workshop.h"

#include <atomic>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>

namespace Content {
namespace {

std::string index_of(const std::vector<Item>& items) {
  std::string lines;
  for (const Item& item : items) {
    const nlohmann::ordered_json entry = {{"name", item.name},
                                          {"sex", item.sex ? name_of(*item.sex) : "both"},
                                          {"feature", static_cast<int>(item.feature)},
                                          {"part", item.part},
                                          {"built_in", item.built_in},
                                          {"color", item.takes_color}};
    lines += (lines.empty() ? "\n" : ",\n") + entry.dump();
  }
  return "[" + lines + "\n]\n";
}

}  // namespace

void Workshop::add(const Path& path, Job job) {
  if (std::ranges::count(jobs_, path, &std::pair<Path, Job>::first)) {
    throw std::runtime_error(path.string() + " is planned twice");
  }
  jobs_.emplace_back(path, std::move(job));
}

void Workshop::add_item(const Item& item, Job job) {
  items_.push_back(item);
  add(Path("items") / item.name, std::move(job));
}

// An unwanted group still runs, for its add_item() calls; its jobs are then cut off the end of the
// list while its items stay.
void Workshop::plan(void (*group)(Workshop&), bool wanted) {
  const size_t before = jobs_.size();
  group(*this);
  if (!wanted) jobs_.resize(before);
}

void Workshop::run() {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The shared counter hands out every index once. A job that throws ends its own worker, while
    // the others go on taking jobs.
    for (size_t i = next++; i < jobs_.size(); i = next++) {
      const auto& [path, job] = jobs_[i];
      try {
        job(folder_ / path);
      } catch (const std::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
      }
    }
  };
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // get() rethrows a worker's error, so a failed run leaves the index unwritten.
  for (auto& worker : workers) worker.get();
  write_file(folder_ / "items/index.json", index_of(items_));
}

void write_file(const Path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // The temporary file lies beside the target, so the rename stays within one file system.
  const Path unfinished = path.string() + ".tmp";
  std::ofstream file(unfinished, std::ios::binary);
  file << bytes;
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(unfinished, path);
}

}  // namespace Content
