// zandory-content OUT_DIR [GROUP...]: writes the starter content, or only the named groups of it.

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "kit/workshop.h"

namespace Content {

// A new group needs a declaration here and an entry in `groups`. These stand outside the unnamed
// namespace because other source files define them.
void plan_clothes(Workshop& workshop);
void plan_face(Workshop& workshop);
void plan_head_figures(Workshop& workshop);
void plan_poses(Workshop& workshop);
void plan_skin_layers(Workshop& workshop);
void plan_figures(Workshop& workshop);
void plan_avatars(Workshop& workshop);
void plan_scenarios(Workshop& workshop);
void plan_booth(Workshop& workshop);
void plan_greetings(Workshop& workshop);
void plan_hair(Workshop& workshop);
void plan_backgrounds(Workshop& workshop);
void plan_stickers(Workshop& workshop);

namespace {

struct Group {
  const char* name;
  void (*plan)(Workshop&);
};

// The names are what the command line accepts. The order is that of planning, and so also the
// order of the items in the index.
constexpr Group groups[] = {
    {"figures", plan_figures},     {"clothes", plan_clothes},     {"face", plan_face},
    {"heads", plan_head_figures},  {"poses", plan_poses},         {"skin", plan_skin_layers},
    {"avatars", plan_avatars},     {"scenarios", plan_scenarios}, {"booth", plan_booth},
    {"greetings", plan_greetings}, {"hair", plan_hair},           {"backgrounds", plan_backgrounds},
    {"stickers", plan_stickers},
};

std::string group_names() {
  std::string names;
  for (const Group& group : groups) names += std::string(names.empty() ? "" : " ") + group.name;
  return names;
}

void print_usage(std::ostream& out) {
  out << "usage: zandory-content OUT_DIR [GROUP...]\n"
         "Writes the starter content into OUT_DIR, or only the named groups of it. The build runs it on "
         "build/content.\ngroups: "
      << group_names() << '\n';
}

// Bad usage ends with 2, while an exception caught in main() ends with 1.
int refuse(const std::string& reason) {
  std::cerr << "zandory-content: " << reason << " (--help gives the usage)\n";
  return 2;
}

// The first word is the folder and the rest are groups. Help wins wherever it stands, and the
// words are checked before a Workshop exists, so a misspelt group leaves the disk untouched.
int generate(const std::vector<std::string>& words) {
  if (std::ranges::any_of(words, [](const std::string& word) { return word == "--help" || word == "-h"; })) {
    print_usage(std::cout);
    return 0;
  }
  if (words.empty()) return refuse("expected the folder to write into");
  for (const std::string& word : words) {
    if (word.starts_with('-')) return refuse("unknown option " + word);
  }
  // The set drops repeats: "out face face" plans the same as "out face". The check for no words
  // above keeps begin() + 1 valid.
  const std::set<std::string> wanted(words.begin() + 1, words.end());
  for (const std::string& name : wanted) {
    if (std::ranges::none_of(groups, [&](const Group& group) { return name == group.name; })) {
      return refuse("there is no group " + name + "; the groups are " + group_names());
    }
  }
  Workshop workshop(words.front());
  // Unwanted groups are planned too, so that the index stays complete: "out hair" runs the jobs of
  // hair alone but lists the items of the other groups as well.
  for (const Group& group : groups) workshop.plan(group.plan, wanted.empty() || wanted.contains(group.name));
  workshop.run();
  return 0;
}

}  // namespace
}  // namespace Content

int main(int argc, char** argv) try {
  return Content::generate({argv + 1, argv + argc});
} catch (const std::exception& error) {
  std::cerr << "zandory-content: " << error.what() << '\n';
  return 1;
}
