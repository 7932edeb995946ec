#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace tessaly::core {

enum class FallbackReason { None = 0, Storage = 10001, Network, Exception, Message, Server };

/// Why an asynchronous operation failed; handed to its callback in place of an exception.
class IFallbackData {
 public:
  virtual ~IFallbackData() = default;

  virtual FallbackReason Reason() const = 0;
  /// One line for logs and analytics. It looks like JSON, but its texts are not escaped.
  virtual std::string ToString() const = 0;

  int Code() const { return static_cast<int>(Reason()); }
};

using FallbackDelegate = std::function<void(std::shared_ptr<IFallbackData>)>;

struct StorageFallbackData final : IFallbackData {
  std::int64_t RequiredStorageSpace = 0;
  std::int64_t AvailableSpace = 0;

  FallbackReason Reason() const override { return FallbackReason::Storage; }
  std::string ToString() const override;
};

struct NetworkFallbackData final : IFallbackData {
  FallbackReason Reason() const override { return FallbackReason::Network; }
  std::string ToString() const override;
};

struct ExceptionFallbackData final : IFallbackData {
  std::exception_ptr Exception;

  ExceptionFallbackData() = default;
  explicit ExceptionFallbackData(std::exception_ptr exception) : Exception(std::move(exception)) {}

  /// The message of `Exception`; empty without one.
  std::string Message() const;
  FallbackReason Reason() const override { return FallbackReason::Exception; }
  std::string ToString() const override;
};

struct MessageFallbackData final : IFallbackData {
  std::string Message;

  MessageFallbackData() = default;
  explicit MessageFallbackData(std::string message) : Message(std::move(message)) {}

  FallbackReason Reason() const override { return FallbackReason::Message; }
  std::string ToString() const override;
};

struct ServerFallbackData final : IFallbackData {
  std::string Url;
  int ServerCode = 0;
  std::string Message;
  /// How long the request took, in seconds.
  int Time1s = 0;

  FallbackReason Reason() const override { return FallbackReason::Server; }
  std::string ToString() const override;
};

}  // namespace tessaly::core
