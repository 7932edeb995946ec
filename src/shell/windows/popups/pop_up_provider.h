#pragma once

namespace tessaly::shell {

/// A feature that may want to put a popup over the main menu or the result screen. Held by `shared_ptr`.
class IPopUpProvider {
 public:
  virtual ~IPopUpProvider() = default;

  /// Shows the feature's popup if it has one, and answers whether it did.
  virtual bool TryShowPopUp() = 0;
  /// Between these two, the popup is shown as soon as the feature asks.
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;
};

}  // namespace tessaly::shell
