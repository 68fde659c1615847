/*
 * Keeps the shared list of running canvases sorted by order as they come and go.
 */
#include "engine/ui/Canvas.h"

#include "engine/data/Schema.h"
#include "engine/ui/Ui.h"

namespace quendrel {

void Canvas::Describe(Schema<Canvas>& schema) { schema.Field("order", &Canvas::_order); }

void Canvas::OnEnable() {
    auto& canvases = Use<Ui>()._canvases;
    // Equal orders stay in the order of enabling: a 5 joining 0, 5, 9 goes just before the 9.
    const auto place = std::ranges::find_if(canvases, [this](const auto& other) { return other->_order > _order; });
    canvases.emplace(place, this);
}

void Canvas::OnDisable() { std::erase(Use<Ui>()._canvases, this); }

}  // namespace quendrel
