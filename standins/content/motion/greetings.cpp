// Greetings: a scenario and a voice for each sex, and for some an effect that both share.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kit/workshop.h"
#include "motion/gestures.h"
#include "motion/performance.h"
#include "props/props.h"

namespace Content {
namespace {

using namespace Arms;

// Writes the words as a WAV file and returns its length in seconds.
float speak(const Path& file, const char* words, Sex sex) {
  // The length comes from the file's size, which holds for a single channel of two-byte samples at
  // 22050 a second: 88200 bytes count as 2 seconds. The short header is counted too, which hardly
  // matters.
  constexpr float bytes_per_second = 2 * 22050;
  const bool female = sex == Sex::female;
  // The words reach the program as one argument without a shell, so their apostrophes need no
  // quoting. The list has to end with a null pointer.
  const char* arguments[] = {"espeak-ng",
                             "-v",
                             female ? "en-us+f4" : "en-us+m3",
                             "-p",
                             female ? "68" : "58",
                             "-s",
                             "150",
                             "-w",
                             file.c_str(),
                             words,
                             nullptr};
  // The speech program writes the file itself, without write_file(), so the folder has to be made
  // first.
  create_directories(file.parent_path());
  pid_t child = 0;
  int status = 0;
  // Waiting is needed before the size is read. A status other than 0 covers both an exit code and
  // death by a signal.
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("espeak-ng is missing, or failed");
  }
  return static_cast<float>(file_size(file)) / bytes_per_second;
}

// Three waves inwards and two outwards, a quarter of a second apart, then a welcome. The same pose
// under two keys, as at 2.1 and 2.9, is a hold in which little but the breath moves.
Performance hello() {
  const Pose in = leaning(down, wave_in, {0, 0, 7}), out = leaning(flared, wave_out, {-2, 0, 10});
  const Pose welcome = mirrored(leaning(wide, wide, {-3, 0, 5}));
  return {{{0, standing()},
           {0.45f, in},
           {0.7f, out},
           {0.95f, in},
           {1.2f, out},
           {1.45f, in},
           {2.1f, welcome},
           {2.9f, welcome},
           {3.6f, standing()}},
          false,
          "smile"};
}

// The kiss leaves the lips between 1.95 and 2.4 seconds. The first of the hearts() starts at 2.25,
// so a change of these times must be made there too.
Performance love() {
  const Pose fond = leaning(on_heart, down, {4, 0, -9}), kiss = {down, at_lips, {5, 0, 0}, {4, 0, 0}};
  const Pose blown = skipping(flared, offering);
  return {{{0, standing()},
           {0.55f, fond},
           {1.1f, fond},
           {1.65f, kiss},
           {1.95f, kiss},
           {2.4f, blown},
           {3.4f, blown},
           {4.2f, standing()}},
          false,
          "smile"};
}

// Three claps, then a crouch at 1.55, a leap of 0.08 at 1.85 and a softer crouch for the landing
// at 2.12. The confetti of party() bursts at 1.7, on the way up.
Performance congratulations() {
  const Pose open{apart, apart, {-2, 0, 4}}, clap{clapping, clapping, {2, 0, 5}, {2, 0, 0}, {}, {0, -0.008f, 0}};
  const Pose cheer = astride(high, high, {-6, 0, 0});
  return {{{0, standing()},
           {0.4f, open},
           {0.55f, clap},
           {0.73f, open},
           {0.88f, clap},
           {1.06f, open},
           {1.21f, clap},
           {1.55f, astride(guard, guard, {5, 0, 0}, 0.04f)},
           {1.85f, at({0, 0.08f, 0}, cheer)},
           {2.12f, astride(high, high, {2, 0, 0}, 0.025f)},
           {2.5f, leaning(high, high)},
           {2.95f, mirrored(leaning(high, high))},
           {3.3f, cheer},
           {4, standing()}},
          false,
          "grin"};
}

// In the bow the hips move back by 0.035 as the trunk tips forward, which keeps the weight over
// the feet.
Performance thanks() {
  const Pose ready{behind, on_heart, {-3, 0, 0}},
      bow{behind, on_heart, {8, 0, 0}, {12, 0, 0}, {9, 0, 0}, {0, 0, -0.035f}};
  const Pose praise = leaning(on_hip, approving);
  return {{{0, standing()}, {0.5f, ready}, {1.05f, bow}, {1.35f, bow}, {2, praise}, {2.9f, praise}, {3.6f, standing()}},
          false,
          "smile"};
}

// A piece of an effect: it pops up at `start`, flies along its path and shrinks away.
struct Particle {
  Mesh mesh;
  // The start and the life are in seconds, and the size is the scale at full growth. A piece
  // should be gone before the performance ends, since the effect's clip is no longer than that.
  float start, life, size;
  std::vector<vec3> path;
};

std::vector<Particle> hearts() {
  std::vector<Particle> particles;
  const vec4 colors[] = {rgb(0xff5c8a), rgb(0xff8fb3), rgb(0xff4560)};
  // Even pieces leave from near the offering right hand and drift to the right, odd ones from the
  // left side. The last starts at 2.88 and is gone at 4.13, just within the 4.2 seconds of love().
  for (int i = 0; i < 8; ++i) {
    const float side = i % 2 ? 1 : -1, out = 0.33f + 0.14f * noise(i);
    const vec3 from = i % 2 ? vec3(0.25f, 0.85f, 0.2f) : vec3(-0.24f, 1.02f, 0.38f);
    particles.push_back({heart(colors[i % 3]),
                         2.25f + 0.09f * i,
                         1.25f,
                         0.1f + 0.07f * noise(i + 20),
                         {from,
                          {side * out, 1.15f + 0.1f * noise(i + 9), 0.3f},
                          {side * (out - 0.04f), 1.3f + 0.4f * noise(i + 40), 0.25f}}});
  }
  return particles;
}

std::vector<Particle> party() {
  std::vector<Particle> particles;
  const vec4 colors[] = {rgb(0xff7a90), rgb(0x5ac8fa), rgb(0xffd23f), rgb(0x9b7bff)};
  // The balloons start 0.3 seconds apart, so the last lives from 1.0 to 3.9, within the 4 seconds
  // of congratulations(). The first two rise further out than the other two.
  for (int i = 0; i < 4; ++i) {
    const float side = i % 2 ? 1 : -1, x = side * (i < 2 ? 0.42f : 0.34f);
    particles.push_back({balloon(colors[i]),
                         0.1f + 0.3f * i,
                         2.9f,
                         0.2f,
                         {{x, 0.35f, -0.25f}, {x * 1.15f, 1, -0.3f}, {x, 1.8f, -0.3f}}});
    particles.push_back(
        {star(),
         1.75f + 0.07f * i,
         1.3f,
         0.11f,
         {{side * 0.3f, 1.2f, 0.1f}, {x * 1.1f, 1.5f + 0.06f * i, 0.1f}, {x * 1.3f, 1.4f + 0.08f * i, 0.1f}}});
  }
  for (const float side : {1.f, -1.f}) {
    particles.push_back({confetti(45, side > 0),
                         1.7f,
                         2.2f,
                         0.6f,
                         {{side * 0.25f, 1.3f, 0}, {side * 0.36f, 1.55f, 0}, {side * 0.4f, 0.9f, 0}}});
  }
  return particles;
}

void write_effect(const Path& file, const std::vector<Particle>& particles, float length) {
  const std::string name = file.filename();
  Bundle bundle;
  const int root = bundle.list_template(name, bundle.add({name}));
  Clip clip{name, length};
  // `i` is raised when the node is named, so names and phases count from 1. The functions given to
  // the clip refer to locals of this turn, so they must be called before it ends.
  for (int i = 0; const Particle& particle : particles) {
    // Too small to see; a scale of zero would have no normals.
    constexpr float hidden = 1e-3f;
    const std::string node = "piece_" + std::to_string(++i);
    const Curve<vec3> path = through(particle.path);
    // The age is 0 until the start and 1 from the end on, so a piece waits at the start of its
    // path and rests at the end of it. A star that starts at 1.75 and lives 1.3 seconds is at 0.5
    // at 2.4 seconds.
    const auto age = [&](float time) { return std::clamp((time - particle.start) / particle.life, 0.f, 1.f); };
    bundle.add({.name = node, .parent = root, .position = path(0), .scale = vec3(hidden), .mesh = particle.mesh});
    // Flies fast at first and then slows down: at half its age a piece has covered 0.625 of the
    // path parameter, and at age 1 exactly all of it.
    clip.move(node, [&](float time) { return path(age(time) * (1.5f - 0.5f * age(time))); });
    clip.rotate(node, [&](float time) {
      return turn(0, 25 * std::sin(age(time) * 5 + i), 14 * std::sin(age(time) * 7 + 2 * i));
    });
    // Grows within the first 0.14 of its age, with a bump around 0.17 that overshoots the full
    // size, and shrinks from 0.82 on. `hidden` is added so that the scale stays above zero at both
    // ends.
    clip.scale(node, [&](float time) {
      const float pop = ease(0, 0.14f, age(time)) + 0.2f * bell(age(time) - 0.17f, 0.06f);
      return vec3(hidden + particle.size * pop * ease(1, 0.82f, age(time)));
    });
  }
  // The clip is moved away here, so its curves must be complete by now.
  bundle.node(root).components.push_back({{"type", "Animation"}, {"clip", bundle.add_clip(std::move(clip))}});
  bundle.write(file);
}

struct Greeting {
  const char* name;
  const char* words;
  Performance (*perform)();
  // Null for a greeting without an effect; plan_greetings() then plans no prop.
  std::vector<Particle> (*effect)() = nullptr;
};

// The table holds functions instead of finished performances, so the poses are built when a job
// asks for them, after the arms in gestures.h have been initialised.
constexpr Greeting greetings[] = {
    {"hello_", "Hi there! It's so good to see you!", hello},
    {"love_", "I miss you. Sending you lots of love!", love, hearts},
    {"party_", "Congratulations! Hooray, you did it!", congratulations, party},
    {"thanks_", "Thank you so much. You're the best!", thanks},
};

void write_greeting(const Path& file, const Greeting& greeting, Sex sex) {
  const float spoken = speak(file.string() + ".wav", greeting.words, sex);
  // The end of the clip stops the voice.
  Performance performance = greeting.perform();
  // The added key is later than the last one, so the keys stay in order. For hello(), 3.6 seconds
  // long, speech of 4 seconds puts it at 4.1, and shorter speech than the gestures puts it at 3.7.
  performance.keys.emplace_back(std::max(performance.length(), spoken) + 0.1f, standing());
  write_scenario(file, performance, Mouth::speaks);
}

}  // namespace

void plan_greetings(Workshop& workshop) {
  for (const Greeting& greeting : greetings) {
    const std::string stem = std::string("greetings/") + greeting.name;
    for (const Sex sex : sexes) {
      // The job may refer to the greeting because the table is static and outlives planning; `sex`
      // is a loop variable and has to be copied.
      workshop.add(stem + name_of(sex), [&greeting, sex](const Path& file) { write_greeting(file, greeting, sex); });
    }
    if (!greeting.effect) continue;
    // The prop takes the length of the gestures alone, without the time that write_greeting() may
    // add for the voice.
    workshop.add(stem + "prop",
                 [&greeting](const Path& file) { write_effect(file, greeting.effect(), greeting.perform().length()); });
  }
}

}  // namespace Content
