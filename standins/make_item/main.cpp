// zandory-make-item MODEL.glb ITEM --joint NAME X Y Z --size S --bottom X Y Z [--turn DEGREES] [--shader NAME]
// [--tinted]: makes an item bundle from a binary glTF.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iostream>

#include "item.h"
#include "kit/skeleton.h"
#include "platform/render/shader.h"

namespace {

constexpr const char* description = R"(Makes the bundle ITEM from the binary glTF MODEL.glb.
Every mesh of the model's scene, as it stands there, becomes one skinned mesh on the template's root, turned DEGREES
about the vertical (its front towards the avatar's left), scaled to S metres at its longest and moved so that the
middle of its underside lies at the point given. All of it follows the avatar's joint NAME, which stands at X Y Z.
Pictures, texture coordinates, vertex colours and normals are kept, and each material's base colour factor is
multiplied into the vertex colours; the model's own joints, clips and blend shapes are left out. Every material draws
with the shader NAME, one of the engine's. Unless --tinted, the vertices' alpha is 0, so that under Zandory/Gloss the
item keeps its own colours whatever the avatar's colour for its part.)";

/// The usage was wrong, or the model cannot be made into an item.
constexpr int bad_usage = 2, bad_model = 1;

// Returns the status it is given, so that a caller can report and leave in one statement. Only
// wrong usage points to --help.
int refuse(const std::string& reason, int status) {
  std::cerr << "zandory-make-item: " << reason << (status == bad_usage ? " (--help gives the usage)" : "") << '\n';
  return status;
}

// Takes the text only if all of it is a number: for "1.5m" the parse stops at the "m", short of
// the end, and the text is refused. The message names --joint, the one option whose numbers arrive
// as text.
float number(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw CLI::ValidationError("--joint", text + " is not a number");
  }
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  std::string model, item;
  std::vector<std::string> joint;
  std::vector<float> bottom;
  Content::Placing placing;

  CLI::App app(description, "zandory-make-item");
  app.add_option("MODEL.glb", model, "The model, with everything inside the file")->required();
  app.add_option("ITEM", item, "The bundle to write, named as the item")->required();
  // Read as four texts because a name and three numbers share the option; number converts the last
  // three after parsing.
  app.add_option("--joint", joint, "The avatar's joint that the item follows, and where it stands")
      ->expected(4)
      ->type_name("NAME X Y Z")
      ->required();
  app.add_option("--size", placing.size, "The item's longest side, in metres")->required();
  app.add_option("--bottom", bottom, "Where the middle of its underside goes")
      ->expected(3)
      ->type_name("X Y Z")
      ->required();
  app.add_option("--turn", placing.turn, "Degrees about the vertical")->default_val(0);
  // The default is taken from Placing, so that the help and make_item's other callers cannot
  // disagree about it.
  app.add_option("--shader", placing.shader, "The shader of every material")->default_val(placing.shader);
  app.add_flag("--tinted", placing.tinted, "Let the avatar's colour for the part tint the item");

  // The checks in this block throw CLI's ValidationError, which is a ParseError, so they end in
  // the same handler as the parser's own complaints and give the same status.
  try {
    app.parse(argc, argv);
    // NaN is not <= 0, so the test for a finite number is what refuses it.
    if (!std::isfinite(placing.size) || placing.size <= 0) {
      throw CLI::ValidationError("--size", "expected a length above 0");
    }
    // The last part of the path becomes the item's name in the bundle, so a path such as "out/",
    // which has none, is refused as well as an existing folder.
    if (std::filesystem::path(item).filename().empty() || std::filesystem::is_directory(item)) {
      throw CLI::ValidationError("ITEM", item + " is a folder; give the path of the bundle to write");
    }
    // expected(4) and expected(3) above guarantee that joint and bottom have all the elements read
    // from here on.
    placing.joint = joint[0];
    if (std::ranges::find(Content::skeleton(), placing.joint, &Content::Joint::name) == Content::skeleton().end()) {
      throw CLI::ValidationError("--joint", "the avatar has no joint named " + placing.joint);
    }
    if (!Zandory::Shader::find(placing.shader)) {
      throw CLI::ValidationError("--shader", "the engine has no shader named " + placing.shader);
    }
    for (int axis = 0; axis < 3; ++axis) {
      // joint[0] is the name, so x, y and z stand at 1 to 3.
      placing.joint_position[axis] = number(joint[axis + 1]);
      placing.bottom[axis] = bottom[axis];
    }
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help as a ParseError too, with the exit code 0; app.exit then prints the
    // help, and the program ends with 0.
    if (error.get_exit_code() == 0) return app.exit(error) == 0 ? 0 : bad_usage;
    return refuse(error.what(), bad_usage);
  }

  const std::filesystem::path path(item);
  try {
    const Zandory::Bytes glb = Zandory::read_file(model);
    Content::Item made;
    // The inner handler adds the model's name to what make_item reports. Failures to read the
    // model or write the bundle go to the outer one with their own message; the status is the
    // same.
    try {
      made = Content::make_item(glb, path.filename(), placing);
    } catch (const std::exception& error) {
      return refuse("cannot make an item of " + model + ": " + error.what(), bad_model);
    }
    made.bundle.write(path);
    std::cout << fmt::format("{}: {} vertices in {} parts, scaled by {:.4g}\n", path.filename().string(), made.vertices,
                             made.parts, made.scale);
    return 0;
  } catch (const std::exception& error) {
    return refuse(error.what(), bad_model);
  }
}
