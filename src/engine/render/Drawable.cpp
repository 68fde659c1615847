/*
 * Keeps the stage's list of drawables to those that are enabled now.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Stage.h"

namespace quendrel {

void Drawable::OnEnable() { Use<Stage>().drawables.push_back(this); }

void Drawable::OnDisable() { std::erase(Use<Stage>().drawables, this); }

}  // namespace quendrel
