#include "Shell/Buttons/ButtonUi.h"

namespace Shell {

Engine::Button& ClickButtonUi::Button() const
{
    return *Engine::Ref<Engine::Button>(_button ? _button : GetComponent<Engine::Button>());
}

void ClickButtonUi::OnCreated()
{
    Engine::Listen(&Button(), &Engine::Button::clicked, this, [this] { OnClick(); });
}

} // namespace Shell
