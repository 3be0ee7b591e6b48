/*
 * The host's root address gets exactly one closing slash whether or not it came with one, and an
 * empty answer throws and leaves the earlier base URL in force.
 */
#include "assets/zandory_interface.h"

#include "support/engine_test.h"

namespace Zandory {
namespace {

using RootUrl = EngineTest;

TEST_F(RootUrl, EndsInOneSlashAndSurvivesANullAnswer) {
  for (const char* answer : {"http://server/api", "http://server/api/"}) {
    host.answer("_getRootUrl", answer);
    Help::GetRootUrl();
    EXPECT_EQ(ZandoryInterface::BaseURL(), "http://server/api/");
  }
  host.answer("_getRootUrl", {});
  EXPECT_THROW(Help::GetRootUrl(), std::runtime_error);
  EXPECT_EQ(ZandoryInterface::BaseURL(), "http://server/api/");
}

}  // namespace
}  // namespace Zandory
