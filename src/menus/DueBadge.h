#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {

class Image;

/// Shows the image on its own object while a free offer is due. Nothing announces the end of a cooldown, so
/// it has to ask.
class DueBadge : public Behaviour {
 public:
  void Need(Needs& needs) override;
  void Awake() override;
  void OnEnable() override { StartRoutine(CRWatch()); }

 private:
  virtual bool IsDue() const = 0;
  Routine CRWatch();

  Ref<Image> mIcon;
};

/// For the casino's free spin.
class CasinoNotification final : public DueBadge {
  bool IsDue() const override;
};

/// For either of the shop's free gifts.
class FreeMoneyNotification final : public DueBadge {
  bool IsDue() const override;
};

}  // namespace zen
