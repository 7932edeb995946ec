/*
 * Listens to the log and fails the test on an error that matches no expectation, then checks at
 * its end that each expectation was met.
 */
#include "support/engine/error_watch.h"

#include <gtest/gtest.h>

namespace tessaly::test {

ErrorWatch::ErrorWatch() {
  _listener = engine::Log::AddListener([this](const engine::LogEntry& entry) { Check(entry); });
}

ErrorWatch::~ErrorWatch() {
  // Removed before the expectations are read, since the loop below takes no lock.
  engine::Log::RemoveListener(_listener);
  for (const Expectation& expectation : _expectations) {
    EXPECT_TRUE(expectation.isMet) << "No logged error contained: " << expectation.text;
  }
}

void ErrorWatch::Expect(std::string text) {
  const std::scoped_lock lock(_mutex);
  _expectations.push_back({std::move(text)});
}

void ErrorWatch::Check(const engine::LogEntry& entry) {
  if (entry.level < engine::LogLevel::Error) return;
  const std::scoped_lock lock(_mutex);
  bool isExpected = false;
  for (Expectation& expectation : _expectations) {
    // There is no early exit: one message meets every expectation whose text it contains.
    if (entry.message.find(expectation.text) != std::string::npos) isExpected = expectation.isMet = true;
  }
  if (!isExpected) ADD_FAILURE() << "Unexpected logged error: " << entry.message << " (" << entry.origin << ")";
}

}  // namespace tessaly::test
