#pragma once

#include <exception>

#include "base/bytes.h"
#include "base/enum_names.h"
#include "storage/local_storage/backups.h"

namespace tessaly::storage {

enum class ReadFailureReason { None, Undefined, FileNotFound, FileIsEmpty, OperationCanceled, IncorrectPath };
TESSALY_ENUM_NAMES(ReadFailureReason, None, Undefined, FileNotFound, FileIsEmpty, OperationCanceled, IncorrectPath)

enum class WriteFailureReason { None, Undefined, OutOfDiskSpace, DataIsEmpty, OperationCanceled, IncorrectPath };
TESSALY_ENUM_NAMES(WriteFailureReason, None, Undefined, OutOfDiskSpace, DataIsEmpty, OperationCanceled, IncorrectPath)

struct ReadResult {
  /// A copy was read and held at least one byte.
  bool IsSuccess = false;
  base::Bytes Bytes;
  ReadFailureReason FailureReason = ReadFailureReason::None;
  /// The error behind an `Undefined` failure.
  std::exception_ptr Exception;
  storage::Backups Backups;

  static ReadResult FromSuccess(base::Bytes bytes, storage::Backups backups) {
    return {.IsSuccess = true, .Bytes = std::move(bytes), .Backups = std::move(backups)};
  }
  static ReadResult FromFailure(ReadFailureReason reason, storage::Backups backups, std::exception_ptr error = {}) {
    return {.FailureReason = reason, .Exception = std::move(error), .Backups = std::move(backups)};
  }
};

struct WriteResult {
  /// The new copy is complete and on the disk.
  bool IsSuccess = false;
  WriteFailureReason FailureReason = WriteFailureReason::None;
  /// The error behind an `Undefined` failure.
  std::exception_ptr Exception;
  /// The copies as they were before the write.
  storage::Backups Backups;

  static WriteResult FromSuccess(storage::Backups backups) {
    return {.IsSuccess = true, .Backups = std::move(backups)};
  }
  static WriteResult FromFailure(WriteFailureReason reason, storage::Backups backups, std::exception_ptr error = {}) {
    return {.FailureReason = reason, .Exception = std::move(error), .Backups = std::move(backups)};
  }
};

}  // namespace tessaly::storage
