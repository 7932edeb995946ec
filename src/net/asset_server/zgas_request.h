#pragma once

#include <cstdint>

#include "base/event.h"
#include "engine/scene/component.h"
#include "net/http/web_request.h"

namespace tessaly::net {

/// The progress of one read from the asset server. The caller may drop it.
class ZGASRequest final : public base::Object {
 public:
  static constexpr int kDone = 100;

  base::Event<int> OnProgressChanged;

  explicit ZGASRequest(std::uint64_t id) : _id(id) {}

  std::uint64_t Id() const { return _id; }
  /// From 0 to 100. It only rises: a lower value is ignored.
  int Progress() const { return _progress; }
  void SetProgress(int progress);

  /// Follows the download's progress frame by frame, in place of any earlier download's.
  void StartWatchingWebRequest(engine::Component& requestHelper, WebRequest webRequest);
  void StopWatchingWebRequest() { _watch.Stop(); }

 private:
  engine::Routine Watch(WebRequest webRequest);

  std::uint64_t _id;
  int _progress = 0;
  engine::RoutineHandle _watch;
};

}  // namespace tessaly::net
