/*
 * Checks how messages are formatted and stamped on their way to the fixture's log, what Fatal
 * throws, and that logging without a helper throws too.
 */
#include "framework/log.h"

#include "support/engine_test.h"

namespace Zandory {
namespace {

using QFrame::Log;
using testing::MatchesRegex;
using testing::ThrowsMessage;
using LogFacade = EngineTest;

TEST_F(LogFacade, StampsAllButErrorsAndThrowsWhatIsFatal) {
  Log::Warning("{1} and {0}", 1, "two");
  // Without arguments the text is not taken as a format, so its unmatched brace does no harm.
  Log::Error("{not a format}");
  Log::Error("{0}+{1}", std::vector<std::string>{"a", "b"});
  EXPECT_THAT([] { Log::Fatal(42); }, ThrowsMessage<std::runtime_error>("42"));
  EXPECT_THAT(log,
              ElementsAre(MatchesRegex(R"(\[[0-9-]{10} [0-9:]{8} [0-9]{3}\] two and 1)"), "{not a format}", "a+b"));

  Log::SetLogHelper(nullptr);
  EXPECT_THAT([] { Log::Info("x"); }, ThrowsMessage<std::runtime_error>("Log helper is invalid."));
}

}  // namespace
}  // namespace Zandory
