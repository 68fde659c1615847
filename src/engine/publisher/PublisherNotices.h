#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Switches on the notices that stand in for the publisher's two pages. Each has its own button to close it.
class PublisherNotices final : public Component {
public:
    static void Describe(Schema<PublisherNotices>& schema);

private:
    void OnCreate() override;

    Ref<SceneObject> _privacyPolicy;
    Ref<SceneObject> _customerService;
};

}  // namespace quendrel
