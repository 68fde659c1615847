#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Opens the main menu from black, and answers its two buttons that belong to the publisher.
class MainMenuScript final : public Component {
public:
    static void Describe(Schema<MainMenuScript>& schema);

    void OnClickYinsi();  ///< The privacy policy.
    void OnClickKeFu();   ///< Customer service.

private:
    void OnStart() override { StartRoutine(OpenFromBlack()); }

    Routine OpenFromBlack();

    float _delayBeforeFadeIn = 2.0f;  ///< Seconds.
};

}  // namespace quendrel
