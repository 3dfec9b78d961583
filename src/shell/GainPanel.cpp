#include "shell/GainPanel.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"

ENG_REGISTER(GainPanel)

void GainPanel::Update() {
    if (isTime <= 0) {
        eng::Destroy(gameObject());
        return;
    }
    if (eng::Object* bg = gameObject()->Find("Bg"))
        if (auto* image = bg->GetComponent<eng::Image>())
            image->color = {0, 0, 0, isTime < 0.8f ? isTime * 0.5f : 0.4f};
    // A fixed amount per frame, so the slide slows as the time runs out.
    gameObject()->SetLocalPosition(gameObject()->localPosition() - glm::vec3(5 * isTime, 0, 0));
    isTime -= eng::Time::deltaTime();
}
