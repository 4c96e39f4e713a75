/*
 * Holds small steps that menus share: a button's sound and action, a change of screen, and a note
 * to the top bar.
 */
#include "menus/MenuActions.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "framework/ui/CanvasManager.h"
#include "menus/TopBar.h"

namespace zen {

void BindButton(Button& button, MenuSoundIndex sound, Action action) {
  // Whatever `action` captures must stay valid for as long as the button can be clicked.
  button.onClick.Subscribe(&button, [sound, action = std::move(action)] {
    AudioManager::I()->PlaySound(sound);
    action();
  });
}

void MoveOn(BaseUIMenu& from, std::string_view to) {
  // If the next screen doesn't open, this one stays.
  if (CanvasManager::Open(to)) from.Pop();
}

void TellTopBarOf(const Button& source) {
  if (TopBar* bar = World::Current().Find<TopBar>()) bar->SetPositionOnCanvas(source.Position());
}

}  // namespace zen
