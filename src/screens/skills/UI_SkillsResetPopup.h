#pragma once

#include <cstdint>

#include "platform/async/Event.h"
#include "platform/async/Task.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

namespace sw {

class PlayerSO;

// The popup that resets every skill of one kind for a price in the premium currency; the cards spent on them come
// back. Once the price is paid the reset goes through: a reset that failed after the payment is tried again by the
// next confirm without charging a second time.
class UI_SkillsResetPopup : public Component {
public:
    Event<> OnSkillsReseted;
    std::int32_t cost = 50;
    Ref<Text> costUiText;
    Ref<Button> resetSkillsButton;
    PlayerSO* playerSO = nullptr;
    bool IsForPracticalSkills = false;  // set by the opener

    Task<> ResetButtonEventHandler();
    void CloseButtonEventHandler();

protected:
    void OnStart() override;

private:
    Task<> ReadResetState();
    bool paid = false;
};

}  // namespace sw
