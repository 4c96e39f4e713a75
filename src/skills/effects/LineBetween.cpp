#include "engine/render/LineRenderer.h"

namespace zen {

/// Keeps the lines on and below its object strung between two objects.
class LineBetween final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("start", start)("end", end); }
  void Awake() override {
    std::ranges::copy(Self().GetAllInChildren<LineRenderer>(Search::All), std::back_inserter(mLines));
  }

  void LateUpdate() override {
    for (const Ref<LineRenderer>& line : mLines) line->SetEnds(start->Position(), end->Position());
  }

 private:
  Ref<Object> start;
  Ref<Object> end;
  std::vector<Ref<LineRenderer>> mLines;
};

ZEN_REGISTER(LineBetween);

}  // namespace zen
