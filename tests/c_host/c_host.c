/* The least a host can be: no GL context, and only four of the host's functions. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <zandory/host_plugin.h>
#include <zandory/zandory.h>

/* Unlike assert, this still checks when NDEBUG is defined. It ends the process with status 1 at
   the first failure. */
#define CHECK(condition)                                    \
  if (!(condition)) {                                       \
    fprintf(stderr, "line %d: %s\n", __LINE__, #condition); \
    exit(1);                                                \
  }

/* The host functions below take no user pointer, so what they share with main is static. */
static const char* folder;
static int homes_loaded;
static int missing_function_named;

/* Each call returns a new block from malloc, with one byte more than the length for the
   terminator. */
static char* copy(const char* text) { return strcpy(malloc(strlen(text) + 1), text); }

char* _getCurrentUserInfoFolder(void) { return copy(folder); }
char* _getCurrentFeatureSaveBundleFolder(void) { return copy(folder); }
void _loadSceneComplete(const char* sceneName) { homes_loaded += strcmp(sceneName, "Home") == 0; }
void _loadSceneAssetsComplete(const char* name) { (void)name; }

static void hear(void* user, ZandorySeverity severity, const char* line) {
  (void)user;
  missing_function_named += severity == ZANDORY_FAULT && strstr(line, "_orvelShowCurrentSceneSuccess") != NULL;
}

static const char usage[] =
    "usage: c_host DATA_DIR\nStarts and stops the engine twice as a host in plain C does, with DATA_DIR as its "
    "folder, and exits 1 naming the first check that fails.\n";

int main(int argc, char** argv) {
  if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
    fputs(usage, stdout);
    return 0;
  }
  /* A leading dash is taken for an unknown option and not for a folder. Status 2 marks wrong
     usage, where a failed check gives 1. */
  if (argc != 2 || argv[1][0] == '-') {
    fprintf(stderr, "c_host: expected one folder for the engine's files (--help gives the usage)\n");
    return 2;
  }
  ZandoryConfig config = {0};
  config.persistent_folder = folder = argv[1];
  config.host_library = "";
  config.log = hear;

  /* The second run shows that the engine can start again after a stop, with the counters back at
     zero. */
  for (int run = 0; run < 2; ++run) {
    homes_loaded = missing_function_named = 0;
    CHECK(zandory_start(&config));
    /* A start while the engine is running must be refused. */
    CHECK(!zandory_start(&config));
    for (int frame = 0; frame < 20; ++frame) zandory_frame(1.0 / 60);
    CHECK(homes_loaded == 1);

    zandory_send("Home", "LoadScene", "Home");
    /* No frame runs between the message and this check, so the scene has to report before
       zandory_send returns. */
    CHECK(homes_loaded == 2);
    /* Still one after two loads of Home: the absent function is named once in a run. */
    CHECK(missing_function_named == 1);
    zandory_stop();
  }
  return 0;
}
