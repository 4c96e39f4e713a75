#include "support/WorldTest.h"

namespace zen {
namespace {

using testing::HasSubstr;

enum class Mood { Calm, Angry = 3 };

struct Gadget : Behaviour {
  void Describe(Fields& fields) override {
    fields("text", text)("mood", mood)("target", target)("twin", twin).Optional()("parts", parts);
  }
  void Awake() override { textAtAwake = text; }

  std::string text;
  Mood mood = Mood::Calm;
  Maybe<Ref<Object>> target;
  Maybe<Ref<Gadget>> twin;
  std::vector<Ref<Object>> parts;
  std::string textAtAwake;
};

/// Follows its parts without a check, so they are required without saying so.
struct Holder : Behaviour {
  void Describe(Fields& fields) override {
    fields("note", note);
    fields("part", part)("gadgets", gadgets);
  }
  void Awake() override { woken = true; }

  std::string note;
  Ref<Object> part;
  std::vector<Ref<Gadget>> gadgets;
  bool woken = false;
};
/// Rows whose buttons code presses without a check.
struct Row {
  void Describe(Fields& fields) { fields("label", label)("button", button); }
  std::string label;
  Ref<Object> button;
};
struct Rows : Behaviour {
  void Describe(Fields& fields) override { fields("rows", rows); }
  std::vector<Row> rows;
};
/// Finds its part by name, as a fighter finds its body.
struct Finder : Behaviour {
  void Validate(const Data& source, Reader& reader) override {
    if (!Self().FindChild("Part")) reader.Report(source, "a finder needs its Part");
  }
};
/// May lose its part to damage, but must name it.
struct Naming : Behaviour {
  void Describe(Fields& fields) override { fields.Named()("part", part); }
  Maybe<Ref<Object>> part;
};
/// Finds a gadget beside it and a title below it, indexes three slots, and takes its second child by place.
struct Needy : Behaviour {
  void Describe(Fields& fields) override { fields("slots", slots); }
  void Need(Needs& needs) override {
    needs.Component<Gadget>().Child<Gadget>("Panel/Title").Entries("slots", slots, 3).Children(2);
  }
  std::vector<int> slots;
};
ZEN_REGISTER(Gadget, Holder, Rows, Finder, Naming, Needy);

// An optional part can't be followed without a check, so the compiler finds every unchecked use.
template <class Part>
concept Followable = requires(Part part) {
  part->name;
};
static_assert(Followable<Ref<Object>> && !Followable<Maybe<Ref<Object>>>);
static_assert(!std::is_convertible_v<Maybe<Ref<Object>>, Object*>);
static_assert(!std::is_convertible_v<Maybe<const Mood*>, const Mood*>);

struct Mark {
  void Describe(Fields& fields) { fields("text", text); }
  std::string text;
};

/// A record that code follows to another, as a definition follows its skin.
struct Marked {
  void Describe(Fields& fields) { fields("mark", mark); }
  const Mark* mark = nullptr;
};

using TemplateTest = WorldTest;

TEST_F(TemplateTest, ExtendsNestsAndRepeats) {
  Assets::AddFile("Button.yaml", R"(
params: {label: OK}
Gadget: {target: Label}
children: [{name: Label, Gadget: {text: "<${label}>"}}])");
  Assets::AddFile("Gold.yaml", "{extends: Button, size: [30, 10]}");
  Assets::AddFile("Dialog.yaml",
                  "{Gadget: {text: base, mood: Angry}, children: [{name: Panel, at: [1, 2]}]}");
  Object& root = Spawn(R"(
extends: Dialog
Gadget: {text: mine, parts: Row*}
children:
  - name: Panel
    children: [{name: "Row${i}", use: Gold, label: $n, repeat: 3, at: [5, 0], step: [0, -10]}])");

  const Gadget& gadget = *root.Get<Gadget>();
  EXPECT_EQ(gadget.textAtAwake, "mine");
  EXPECT_EQ(gadget.mood, Mood::Angry);
  ASSERT_EQ(gadget.parts.size(), 3);
  Object& last = *gadget.parts[2];
  EXPECT_EQ(&last, root.FindChild("Panel/Row2"));
  EXPECT_EQ(last.Position(), Vec2(6, -18));
  EXPECT_EQ(last.Size(), Vec2(30, 10));
  EXPECT_EQ(last.Get<Gadget>()->target.Get(), last.FindChild("Label"));
  EXPECT_EQ(last.FindChild("Label")->Get<Gadget>()->text, "<3>");
}

TEST_F(TemplateTest, ACloneKeepsInnerReferencesInsideAndOuterOnesOutside) {
  Assets::AddFile("Spark.yaml", "{}");
  Object& original = Spawn("{Gadget: {target: /Spark, twin: '.:Gadget#2'}, Gadget#2: {text: second}}");
  Object& copy = *Instantiate(original);

  const Gadget& gadget = *copy.Get<Gadget>();
  ASSERT_TRUE(gadget.twin && gadget.target);
  EXPECT_EQ(&gadget.twin.Get()->Self(), &copy);
  EXPECT_EQ(gadget.twin.Get()->text, "second");
  EXPECT_EQ(gadget.target.Get(), Assets::Template("Spark"));
  EXPECT_TRUE(gadget.target.Get()->IsTemplate());
}

TEST_F(TemplateTest, AnchorsAndMarginsFollowTheParent) {
  Object& root = Spawn(R"(
size: [200, 100]
children:
  - {name: Corner, anchor: [1, 1], at: [-10, -10], size: [20, 20]}
  - {name: Fill, margin: [1, 2, 3, 4]})");
  root.SetSize({400, 100});
  EXPECT_EQ(root.FindChild("Corner")->WorldRect(), (Rect{{170, 20}, {190, 40}}));
  EXPECT_EQ(root.FindChild("Fill")->WorldRect(), (Rect{{-199, -48}, {197, 46}}));
}

TEST_F(TemplateTest, EveryMistakeNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"colour: red", "colour: unknown key"},
      {"Gizmo: {}", "Gizmo: unknown behaviour"},
      {"Gadget: {txet: a}", "txet: unknown key"},
      {"Gadget: {mood: Sad}", "mood: expected one of Calm, Angry"},
      {"Gadget: {target: Nobody}", "target: there is no object"},
      {"Gadget: {target: /Nothing}", "target: Nothing.yaml: no such asset"},
      {"at: [1, x]", "expected a number"},
      {"layer: Attic", "layer: layers.yaml has no layer"},
      {"extends: Nothing", "extends: Nothing.yaml: no such asset"},
      {"Image: {sprite: [a, b]}", "sprite: expected a name"},
      {"name: Again", "'name' is given twice"},
      {"at: [1, 2", ""},
  };
  int number = 0;
  for (const auto& [line, message] : cases) {
    const std::string path = fmt::format("Bad{}", ++number);
    Assets::AddFile(path + ".yaml", fmt::format("name: Bad\n{}", line));
    Assets::Template(path);
    EXPECT_THAT(errors.Take(), HasSubstr(fmt::format("{}.yaml:2: {}", path, message)));
  }

  Assets::AddFile("Loop.yaml", "children: [{use: Loop}]");
  Assets::Template("Loop");
  EXPECT_THAT(errors.Take(), HasSubstr("contains itself"));
  EXPECT_EQ(Assets::Template("Missing"), nullptr);
  EXPECT_THAT(errors.Take(), HasSubstr("Missing.yaml"));
}

TEST_F(TemplateTest, OneWhoseTopObjectCantBeBuiltIsNullAndSaysWhy) {
  Assets::AddFile("Part.yaml", "name: Part\nGadget: {mood: Sad}");
  // The template's text after its first line, and what its one error says: what was left out comes first.
  const std::pair<const char*, const char*> cases[] = {
      {"Gadget: {mood: Sad}", ":2: mood: expected one of Calm, Angry"},
      {"extends: Part", "Part.yaml:2: mood: expected one of Calm, Angry"},
      {"children: [{name: G, Gadget: {}}]\nHolder: {gadgets: G}",
       ":3: Holder: part is required, but not set"},
      {"children: [{name: P}]\nHolder: {part: P, gadgets: []}",
       ":3: Holder: gadgets is required, but not set"},
      {"children: [{name: G, use: Part}]\nHolder: {part: G, gadgets: G}",
       "Part.yaml:2: mood: expected one of"},
      // One that it follows, and that can't be built, is named for what to mend.
      {"Holder: {part: /Part, gadgets: []}", ":2: part: Part.yaml:2: mood: expected one of"},
      {"children: [{name: B}]\nRows: {rows: [{label: a, button: B}, {label: b}]}",
       ":3: Rows: rows is required, but not set"},
      {"children: [{name: Part, Gadget: {mood: Sad}}]\nFinder: {}", ":3: Finder: a finder needs its Part"},
      {"Naming: {}", ":2: Naming: part is required, but not set"},
      // What code finds for itself is declared, and missing it is named where the template says so.
      {"Needy: {slots: [1, 2, 3]}\nchildren: [{name: Panel, children: [{name: Title, Gadget: {}}]}]",
       ":2: Needy: it needs a Gadget beside it"},
      {"Gadget: {}\nNeedy: {slots: [1, 2, 3]}\nchildren: [{name: Panel}]",
       ":3: Needy: it needs a child 'Panel/Title'"},
      {"Gadget: {}\nNeedy: {slots: [1, 2, 3]}\nchildren: [{name: Panel, children: [{name: Title}]}]",
       ":3: Needy: its child 'Panel/Title' needs a Gadget"},
      {"Gadget: {}\nNeedy:\n  slots: [1, 2]\nchildren: [{name: Panel, children: [{name: Title, Gadget: "
       "{}}]}]",
       ":4: slots: has 2 entries, and 3 are needed"},
      {"Gadget: {}\nNeedy: {slots: [1, 2, 3]}\nchildren: [{name: Panel, children: [{name: Title, Gadget: "
       "{}}]}]",
       ":3: Needy: it needs 2 children, and has 1"},
  };
  int number = 0;
  for (const auto& [text, message] : cases) {
    const std::string path = fmt::format("Screen{}", ++number);
    Assets::AddFile(path + ".yaml", fmt::format("name: Screen\n{}", text));
    EXPECT_EQ(Assets::Template(path), nullptr) << text;
    const std::string logged = errors.Take();
    EXPECT_THAT(logged,
                testing::ContainsRegex(fmt::format("{}[^\n]*, so {}.yaml can't be built\n$", message, path)));
    EXPECT_EQ(Assets::Template(path), nullptr);
    EXPECT_EQ(errors.Take(), "") << "reported once";
  }

  Assets::AddFile("Whole.yaml", "children: [{name: P, Gadget: {}}]\nHolder: {part: P, gadgets: P}");
  EXPECT_TRUE(Instantiate(*Assets::Template("Whole"))->Get<Holder>()->woken);
}

TEST_F(TemplateTest, AChildThatCantBeBuiltIsLeftOutWithOneErrorThatNamesTheDamagedFile) {
  Assets::AddFile("Part.yaml", "name: Part\nGadget: {mood: Sad}\nchildren: [{name: Inner}]");
  Assets::AddFile("Other.yaml", "Gadget: {mood: Glad}");
  Assets::AddFile("Unreadable.yaml", "at: [1, 2");
  Assets::AddFile("Shown.yaml", "Image: {sprite: broken}");
  Assets::AddFile("art/broken.svg", "<sv");
  struct Case {
    const char* child;  // beside a kept one, K
    const char* top;    // the top object's behaviour, which names what was left out
    const char* error;  // the one line logged
  };
  const Case cases[] = {
      {"{name: L, use: Part}", "Gadget: {target: L, parts: [K, L, K]}",
       "Part.yaml:2: mood: expected one of Calm, Angry, not 'Sad', so Menu1/L is left out of Menu1.yaml"},
      {"{name: L, Gadget: {mood: Glum}, children: [{name: Inner}]}",
       "Gadget: {target: Inner, parts: [K, L, K]}",
       "Menu2.yaml:1: mood: expected one of Calm, Angry, not 'Glum', so Menu2/L is left out of Menu2.yaml"},
      {"{name: L, use: Gone}", "Gadget: {twin: L, parts: [K, L, K]}",
       "Menu3.yaml:1: use: Gone.yaml: no such asset, so Menu3/L is left out of Menu3.yaml"},
      {"{name: L, Gizmo: {}, children: [{name: Inner}]}", "Gadget: {target: Inner, parts: [K, L, K]}",
       "Menu4.yaml:1: Gizmo: unknown behaviour, so Menu4/L is left out of Menu4.yaml"},
      {"{name: L, use: Shown}", "Gadget: {target: L, parts: [K, L, K]}",
       "art/broken.svg:1: expected <svg> and </svg>"},
      // What holds a part that was left out, and requires it, is left out in turn.
      {"{name: H, Holder: {part: L, gadgets: K}, children: [{name: L, use: Other}]}",
       "Gadget: {target: H, parts: [K, H, K]}",
       "Other.yaml:1: mood: expected one of Calm, Angry, not 'Glad', so Menu6/H is left out of Menu6.yaml"},
      // So is a child that lacks what it finds for itself.
      {"{name: L, Needy: {slots: [1]}}", "Gadget: {target: L, parts: [K, L, K]}",
       "Menu7.yaml:1: Needy: it needs a Gadget beside it, so Menu7/L is left out of Menu7.yaml"},
  };
  int number = 0;
  for (const auto& [child, top, error] : cases) {
    const std::string path = fmt::format("Menu{}", ++number);
    Assets::AddFile(path + ".yaml", fmt::format("children: [{}, {{name: K, Gadget: {{}}}}]\n{}", child, top));
    const Object* const menu = Assets::Template(path);
    ASSERT_NE(menu, nullptr) << child;
    EXPECT_EQ(errors.Take(), fmt::format("error: {}\n", error));
    EXPECT_EQ(menu->ChildCount(), 1) << child;
    const Gadget& gadget = *menu->Get<Gadget>();
    EXPECT_EQ(gadget.target, nullptr) << child;
    EXPECT_EQ(gadget.twin, nullptr) << child;
    // A list written as names keeps the place of what was left out, so that a required one notices.
    ASSERT_EQ(gadget.parts.size(), 3) << child;
    EXPECT_EQ(gadget.parts[0], menu->FindChild("K"));
    EXPECT_EQ(gadget.parts[1], nullptr);
  }

  // A second user of the same damaged part, and a reference to a template that can't be built, say nothing
  // more than the damage itself.
  Assets::AddFile("Again.yaml", "children: [{name: L, use: Part}]\nGadget: {target: /Part}");
  const Object* const again = Assets::Template("Again");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Get<Gadget>()->target, nullptr);
  EXPECT_EQ(
      errors.Take(),
      "error: Part.yaml:2: mood: expected one of Calm, Angry, not 'Sad', so Part.yaml can't be built\n");
  EXPECT_EQ(Instantiate(*again)->ChildCount(), 0);
}

TEST_F(TemplateTest, WhatASharedFileLacksIsNamedInThatFile) {
  Assets::AddFile("Pressable.yaml", "name: Pressable\nNeedy: {slots: [1, 2, 3]}");
  Assets::AddFile("Tile.yaml", "name: Tile\nchildren: [{name: Icon, Gadget: {text: $icon}}]");
  Assets::AddFile("Bare.yaml", "name: Bare\nat: [1, 1]");
  struct Case {
    const char* text;  // of the file that uses the shared one
    const char* says;  // its first problem, which the launch notice shows
  };
  const Case cases[] = {
      // A part that the shared file lacks, which its own behaviour finds for itself.
      {"children: [{name: T, use: Pressable}]\nHolder: {part: T, gadgets: T}",
       "Pressable.yaml:2: Needy: it needs a Gadget beside it"},
      // A parameter that it uses and no longer declares.
      {"children: [{name: T, use: Tile, icon: star}]\nHolder: {part: T, gadgets: []}",
       "Tile.yaml:2: text: there is no parameter 'icon'"},
      // A part that it no longer gives, which another file names.
      {"children: [{name: T, use: Bare}]\nHolder: {part: T, gadgets: T}",
       "Users3.yaml:3: gadgets: 'Users/T', made from Bare.yaml:1, has no Gadget"},
      {"children: [{name: T, use: Bare, Needy: {slots: [1, 2, 3]}}]\nHolder: {part: T, gadgets: []}",
       "Users4.yaml:2: Needy: it needs a Gadget beside it, and its object is made from Bare.yaml:1"},
      // A base that is gone, which would leave every key and child that it explained unknown.
      {"extends: Gone\nicon: star\nchildren: [{name: T, use: Tile}]",
       "Users5.yaml:2: extends: Gone.yaml: no such asset"},
      // A part that is left out, and what then misses it.
      {"children: [{name: Box, Holder: {part: L, gadgets: G}, children: [{name: G, Gadget: {}}, {name: L, "
       "use: "
       "Gone}]}]\nHolder: {part: Box, gadgets: Box/G}",
       "Users6.yaml:2: use: Gone.yaml: no such asset"},
  };
  int number = 0;
  for (const auto& [text, says] : cases) {
    const std::string path = fmt::format("Users{}", ++number);
    Assets::AddFile(path + ".yaml", fmt::format("name: Users\n{}", text));
    EXPECT_EQ(Assets::Template(path), nullptr) << text;
    EXPECT_THAT(Assets::ProblemOf(path), testing::StartsWith(says)) << text;
    const std::string logged = errors.Take();
    EXPECT_THAT(logged, HasSubstr(fmt::format("error: {}", says))) << logged;
    EXPECT_THAT(logged, testing::EndsWith(fmt::format("so {}.yaml can't be built\n", path))) << logged;
    EXPECT_THAT(logged, testing::Not(HasSubstr("unknown key"))) << logged;
  }
}

// A backing that couldn't be read took with it whatever stood on it, a screen's labels with their plate.
TEST_F(TemplateTest, AnObjectWhoseBaseCantBeReadIsBuiltWithoutItAndKeepsItsChildren) {
  struct Case {
    const char* text;  // each names a base of its own
    const char* kept;  // a child that stays, or null if the template can't be built
    const char* error;
  };
  const Case cases[] = {
      {"children: [{name: K}, {name: L, use: Base1, label: b, at: [3, 4], Gadget: {mood: Angry}, children: "
       "[{name: Inner}]}]\n"
       "Gadget: {target: Inner, parts: [K, L, K]}",
       "L/Inner", "error: Base1.yaml:3: end of sequence flow not found\n"},
      // As a fighter's stat extends a plate.
      {"children: [{name: S, use: Stat}]\nGadget: {target: Inner, parts: [S]}", "S/Inner",
       "error: Base2.yaml:3: end of sequence flow not found\n"},
      // Its own arguments and behaviours were for that base too.
      {"children: [{name: K}, {name: L, use: Stat, label: b, Gadget: {text: c}}]\nGadget: {target: Inner, "
       "parts: [L]}",
       "L/Inner", ""},
      // What wants a part that the base would have given is told why it isn't there.
      {"children: [{name: K}, {name: L, use: Base4}]\nGadget: {parts: [K]}\nHolder: {part: K, gadgets: [L]}",
       nullptr,
       "error: Base4.yaml:3: end of sequence flow not found\nerror: Backed4.yaml:3: Base4.yaml:3: end of "
       "sequence "
       "flow not found; Backed4.yaml:3: Holder: gadgets is required, but not set, so Backed4.yaml can't be "
       "built\n"},
      // The object asked for is nothing without its base, however far down that is.
      {"extends: Stat\nGadget: {}", nullptr,
       "error: Backed5.yaml:1: extends: Base2.yaml:3: end of sequence flow not found, so Backed5.yaml can't "
       "be "
       "built\n"},
  };
  Assets::AddFile("Stat.yaml", "extends: Base2\nlabel: b\nGadget: {}\nchildren: [{name: Inner}]");
  int number = 0;
  for (const auto& [text, kept, error] : cases) {
    ++number;
    Assets::AddFile(fmt::format("Base{}.yaml", number),
                    "params: {label: a}\nGadget: {text: $label}\nchildren: [{name: [");
    const std::string path = fmt::format("Backed{}", number);
    Assets::AddFile(path + ".yaml", text);
    const Object* const menu = Assets::Template(path);
    EXPECT_EQ(errors.Take(), error) << text;
    if (!kept) {
      EXPECT_EQ(menu, nullptr) << text;
      continue;
    }
    ASSERT_NE(menu, nullptr) << text;
    const Ref<Object> inner = menu->FindChild(kept);
    ASSERT_TRUE(inner) << text;
    EXPECT_EQ(menu->Get<Gadget>()->target, inner);
    // Nothing of the base, nor the behaviours that may only change it, nor its arguments.
    EXPECT_EQ(menu->Get<Gadget>()->text, "") << text;
    EXPECT_FALSE(inner->Parent()->Get<Gadget>()) << text;
  }
  EXPECT_EQ(Assets::Template("Backed1")->FindChild("L")->AnchoredPosition(), Vec2(3, 4));
}

TEST_F(TemplateTest, ARecordWhoseBaseCantBeReadIsOneError) {
  Assets::AddFile("Unreadable.yaml", "at: [1, 2");
  Assets::AddFile("Marked.yaml", "extends: Unreadable\ntext: a\nmore: b");
  EXPECT_EQ(Assets::Load<Mark>("Marked"), nullptr);
  const std::string logged = errors.Take();
  EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
  EXPECT_THAT(logged, HasSubstr("Unreadable.yaml:1: end of sequence flow not found"));
}

TEST_F(TemplateTest, ABehaviourMadeWithoutARequiredPartNeverRuns) {
  Object& object = *Object::Create("Bare");
  Holder& holder = *object.Add<Holder>();
  EXPECT_FALSE(holder.woken);
  EXPECT_FALSE(holder.IsRunning());
  EXPECT_THAT(errors.Take(), HasSubstr("Holder on 'Bare' has no part, so it doesn't run"));
  object.SetActive(false);
  object.SetActive(true);
  Frames();
  EXPECT_FALSE(holder.woken);
  EXPECT_EQ(errors.Take(), "");
}

TEST_F(TemplateTest, AnEmptyFileAndNumbersOutOfRangeAreErrorsNamingTheFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Empty1.yaml: the file is empty"},
      {"# only a note\n", "Empty2.yaml: the file is empty"},
      {"children: [{repeat: 1001}]", "Empty3.yaml:1: repeat: expected a number from 0 to 1000, not '1001'"},
      {"children: [{repeat: 200, children: [{repeat: 200}]}]", "Empty4.yaml:1: repeats make more than 10000"},
      // Where no screen could show it, nor a finger press it.
      {"at: [0, -99999999999999999999]", "Empty5.yaml:1: at: expected a number from -100000 to 100000"},
      {"scale: 1e9", "Empty6.yaml:1: scale: expected a number from -1000 to 1000"},
  };
  int number = 0;
  for (const auto& [text, message] : cases) {
    const std::string path = fmt::format("Empty{}", ++number);
    Assets::AddFile(path + ".yaml", text);
    Assets::Template(path);
    EXPECT_THAT(errors.Take(), HasSubstr(message)) << text;
  }
  // A record read from an empty file is none, rather than one of defaults.
  Assets::AddFile("EmptyRecord.yaml", "");
  EXPECT_EQ(Assets::Load<Mark>("EmptyRecord"), nullptr);
  EXPECT_THAT(errors.Take(), HasSubstr("EmptyRecord.yaml: the file is empty"));
  // And one that leaves out what code follows is none as well.
  Assets::AddFile("Unmarked.yaml", "{}");
  EXPECT_EQ(Assets::Load<Marked>("Unmarked"), nullptr);
  EXPECT_THAT(errors.Take(), HasSubstr("Unmarked.yaml:1: mark is required, but not set"));
}

}  // namespace
}  // namespace zen
