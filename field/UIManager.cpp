#include "field/UIManager.h"

namespace kivalor {

engine::Sequence UIManager::StartAllButtons(bool /*updateButtons*/) { co_return; }
void UIManager::DeselectButtons() {}
void UIManager::DisableButtons() {}
void UIManager::EnableButtons() {}
void UIManager::UpdateButtons() {}
void UIManager::EndAllCooldowns() {}

}  // namespace kivalor
