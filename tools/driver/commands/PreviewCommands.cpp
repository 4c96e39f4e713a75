// For looking at one screen, template or sheet of art without playing up to it.

#include "driver/Driver.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ui/CanvasManager.h"

namespace zen {
namespace {

constexpr float kFightViewSize = 70;
constexpr Color kBackdrop = Color::Rgb(0x2B2450);
// The share of a cell that a sprite may take up; the rest keeps neighbours apart.
constexpr float kCellFill = 0.9F;

// Returns the main camera as it is, or makes one if a scene has none, as after Blank. Only a new
// camera gets the size and backdrop from above.
Camera& EnsureCamera() {
  if (Camera* main = Camera::Main()) return *main;
  Camera& camera = *Object::Create("Preview Camera")->Add<Camera>();
  camera.orthographicSize = kFightViewSize;
  camera.background = kBackdrop;
  return camera;
}

void Push(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  const std::string uiId = arguments.Word();
  // Checked first, as Push needs the manager that the main scene brings.
  if (!CanvasManager::IsInstanceValid()) throw CommandError("the main scene isn't loaded yet");
  if (!CanvasManager::Push(uiId)) throw CommandError("there is no screen '{}'", uiId);
  driver.Frame();
}

void Spawn(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  const std::string path = arguments.Word();
  const Object* const source = Assets::Template(path);
  if (!source) throw CommandError("there is no template '{}'", path);
  // X and Y go together, and SCALE can only follow them. Without them the copy stays where the
  // template is.
  const Vec2 position = arguments.Left() > 0 ? arguments.Point() : source->Position();
  const auto scale = static_cast<float>(arguments.NumberOr(1));
  Object& object = *Instantiate(*source);
  object.SetPosition(position);
  // Multiplies the template's own scale: 2 with a SCALE of 0.5 gives 1.
  object.SetScale(object.Scale() * scale);
  // A copy of an inactive template wouldn't show otherwise.
  object.SetActive(true);
  EnsureCamera();
  driver.Frame();
}

/// Replaces all scenes with an empty one.
void Blank(Driver& driver, Arguments& /*arguments*/, Reply& /*reply*/) {
  // Adds the scene from memory, so that LoadScene finds it by name without a file on disk.
  Assets::AddFile("scenes/Blank.yaml", "children: []");
  driver.GetWorld().LoadScene("Blank");
  driver.Frame();
}

void PlaceCamera(Driver& /*driver*/, Arguments& arguments, Reply& /*reply*/) {
  Camera& camera = EnsureCamera();
  camera.SetPosition(arguments.Point());
  // Without SIZE the present size is kept.
  camera.orthographicSize = static_cast<float>(arguments.NumberOr(camera.orthographicSize));
}

/// Lays the sprites of one SVG file out in a grid, in alphabetical order, and names them.
void Sheet(Driver& driver, Arguments& arguments, Reply& reply) {
  const std::string path = arguments.Word();
  const std::vector<std::string> names = Sprite::NamesIn(path);
  // Checked before Blank, so a mistyped name doesn't cost the scenes that are loaded.
  if (names.empty()) throw CommandError("there are no sprites in art/{}.svg", path);
  // The old scenes must go first, or EnsureCamera would return their camera.
  Blank(driver, arguments, reply);
  const Rect view = EnsureCamera().View();
  const auto count = static_cast<float>(names.size());
  // Makes the cells roughly square. Ten sprites at an aspect of 1.6 give 4 columns and 3 rows; a
  // single one would give 2 columns and is held to 1.
  const float columns = std::min(std::ceil(std::sqrt(count * Screen::Aspect())), count);
  const Vec2 cell = view.Size() / Vec2{columns, std::ceil(count / columns)};
  Vec2 place{};
  for (const std::string& name : names) {
    SpriteRenderer& renderer = *Object::Create(name)->Add<SpriteRenderer>();
    const Sprite* const sprite = Sprite::Find(name);
    renderer.sprite = sprite;
    const Vec2 fit = cell * kCellFill / sprite->Size();
    // The smaller ratio fits both ways: a 30 by 18 sprite in a 10 by 10 cell gets 0.3, not 0.5,
    // and ends up 9 wide.
    renderer.unit = std::min(fit.x, fit.y);
    // Counts from the top left corner, with rows going down. For cells of 10 by 8, place (1, 0) is
    // centred 15 to the right and 4 below.
    const Vec2 centre = view.At({0, 1}) + (place + 0.5F) * cell * Vec2{1, -1};
    // A sprite's origin needn't be its middle, so the scaled offset between them is taken off.
    renderer.SetPosition(centre - sprite->Extent().Centre() * renderer.unit);
    // With 4 columns, the place after x 3 is the start of the next row.
    place = place.x + 1 < columns ? place + Vec2{1, 0} : Vec2{0, place.y + 1};
  }
  reply.Add("sprites", names);
}

}  // namespace

ZEN_COMMANDS({"push", "UI_ID", Push}, {"spawn", "TEMPLATE [X Y SCALE]", Spawn}, {"blank", "", Blank},
             {"camera", "X Y [SIZE]", PlaceCamera}, {"sheet", "ART_FILE", Sheet});

}  // namespace zen
