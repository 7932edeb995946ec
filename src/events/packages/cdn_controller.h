#pragma once

#include <memory>
#include <vector>

#include "base/bytes.h"
#include "base/event.h"
#include "base/object.h"
#include "events/framework/records/cdn_response.h"

namespace tessaly::events {

class SubControllerNetwork;

/// Fetches the list of CDN bases once a run and keeps it: once accepted it is never asked for again. A failed list is
/// asked again at the next session, or when a new package is queued.
class CdnController final : public base::Object {
 public:
  base::Event<> CdnReceived;
  base::Event<> CdnFailed;

  explicit CdnController(SubControllerNetwork& network) : _network(network) {}

  void RequestCdn();
  void OnSessionChanged();
  /// The bases while the list is correct, else null.
  const std::vector<std::string>* GetApi() const;

  bool IsCdnRequested() const { return _isCdnRequested; }
  bool IsCdnReceived() const { return _isCdnReceived; }
  bool IsCdnCorrect() const { return _isCdnCorrect; }

 private:
  bool IsWaitingOrDone() const { return _isCdnCorrect || (_isCdnRequested && !_isCdnReceived); }
  void Send();
  void OnCdn(bool success, std::shared_ptr<const base::Bytes> data, std::optional<std::string> reason,
             std::optional<std::string> error, std::string url);
  void Fail();

  SubControllerNetwork& _network;
  std::shared_ptr<CdnContent> _content;
  bool _isCdnRequested = false;
  bool _isCdnReceived = false;
  bool _isCdnCorrect = false;
};

}  // namespace tessaly::events
