#pragma once

namespace quendrel {

/// What a `UiRect` can fit itself to.
class IUiContent {
public:
    virtual ~IUiContent() = default;

    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;
};

}  // namespace quendrel
