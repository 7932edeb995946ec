#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace tessaly::events {

/// The base of an event's own content in the finish popup: made at each show, it says how tall it is.
class CommonFinishPopupContent : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  engine::Node& Rt() const { return GetNode(); }
  std::uint32_t EventId() const { return _eventId; }

  virtual void SetEventId(std::uint32_t eventId) { _eventId = eventId; }
  virtual float ShowAndGetHeight() = 0;
  /// After the popup's real close.
  virtual void AfterHide() {}

 private:
  std::uint32_t _eventId = 0;
};

/// Content of a fixed height, its template's: for an event whose content is only pictures.
class CommonFinishPopupFixedContent final : public CommonFinishPopupContent {
 public:
  float ShowAndGetHeight() override { return GetNode().Size().y; }
};

}  // namespace tessaly::events
