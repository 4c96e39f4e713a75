#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill2.h"

namespace zen {

/// Dresses the caster for some steps of an ultimate, with no help from the script. On a child of the
/// ultimate's template, it shows its own children meanwhile, and moves, tilts and mirrors with the body.
///
///   StepEffect: {firstStep: 2, lastStep: 3}
class StepEffect final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("firstStep", firstStep)("lastStep", lastStep); }
  void Awake() override {
    mSkill = Self().GetInParent<BaseSkill2>();
    Show(false);
  }
  void OnDisable() override { Show(false); }

  void LateUpdate() override {
    // A part is also built alone, under no script.
    if (!mSkill || !mSkill->initDone || !mSkill->owner) return;
    const Object& body = *mSkill->owner->bodyTrans;
    Self().SetPosition(body.Position());
    Self().SetAngle(body.Angle());
    Self().SetScale(body.Scale());
    Show(mSkill->currentStep >= firstStep && mSkill->currentStep <= lastStep);
  }

 private:
  void Show(bool shown) const {
    for (const auto& child : Self().Children()) child->SetActive(shown);
  }

  int firstStep = 0;
  int lastStep = 0;
  Ref<BaseSkill2> mSkill;
};

ZEN_REGISTER(StepEffect);

}  // namespace zen
