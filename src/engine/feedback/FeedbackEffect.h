#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Something that the `FeedbackPlayer` on its object sets off.
class FeedbackEffect : public Component {
public:
    virtual void Play() = 0;
};

}  // namespace quendrel
