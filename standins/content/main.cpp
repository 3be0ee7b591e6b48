// zandory-content OUT_DIR [GROUP...]: writes the starter content, or only the named groups of it.

#include <algorithm>
#include <iostream>
#include <set>

#include "kit/workshop.h"

namespace Content {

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

constexpr Group groups[] = {
    {"figures", plan_figures},     {"clothes", plan_clothes},     {"face", plan_face},
    {"heads", plan_head_figures},  {"poses", plan_poses},         {"skin", plan_skin_layers},
    {"avatars", plan_avatars},     {"scenarios", plan_scenarios}, {"booth", plan_booth},
    {"greetings", plan_greetings}, {"hair", plan_hair},           {"backgrounds", plan_backgrounds},
    {"stickers", plan_stickers},
};

int usage() {
  std::cerr << "usage: zandory-content OUT_DIR [GROUP...]\ngroups:";
  for (const Group& group : groups) std::cerr << ' ' << group.name;
  std::cerr << '\n';
  return 2;
}

int generate(const char* folder, const std::set<std::string>& wanted) {
  for (const std::string& name : wanted) {
    if (std::ranges::none_of(groups, [&](const Group& group) { return name == group.name; })) return usage();
  }
  Workshop workshop(folder);
  for (const Group& group : groups) workshop.plan(group.plan, wanted.empty() || wanted.contains(group.name));
  workshop.run();
  return 0;
}

}  // namespace
}  // namespace Content

int main(int argc, char** argv) try {
  if (argc < 2 || argv[1][0] == '-') return Content::usage();
  return Content::generate(argv[1], {argv + 2, argv + argc});
} catch (const std::exception& error) {
  std::cerr << "zandory-content: " << error.what() << '\n';
  return 1;
}
