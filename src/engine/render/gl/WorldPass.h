/*
 * Turns a stage into sorted lists of surfaces, one for each view. A new scenery version is first
 * baked into merged pieces and a lightmap, which the later steps read. The main camera leaves out
 * the layers of overlay cameras, and those follow on a cleared depth buffer.
 */
#pragma once

#include <deque>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MergedScenery.h"
#include "engine/render/Stage.h"
#include "engine/render/gl/SurfacePainter.h"
#include "engine/render/lighting/Lighting.h"

namespace quendrel {

/// Decides what each camera sees of the stage, and in which order it is drawn.
class WorldPass {
public:
    WorldPass(const DataFiles& files, Uploads& uploads, const Samplers& samplers);

    void WarmUp() { _painter.WarmUp(); }

    /// Into the bound target, which has been cleared.
    void Draw(const Stage& stage, const Camera& main, const PostProcessProfile& profile);

private:
    struct View {
        float DistanceTo(const Aabb& bounds) const { return std::sqrt(bounds.SquaredDistanceTo(eye)); }

        Frustum frustum;
        Vec3 eye;
        LayerMask layers;
        bool isOverlay;
    };

    void Bake(const Stage& stage);
    void DrawView(const Camera& camera, LayerMask layers, const PostProcessProfile& profile);
    void CollectScenery(const View& view);
    void CollectLoose(Drawable& drawable, const View& view);
    void CollectShadow(const Aabb& bounds, float radius, const View& view);
    void Collect(const MeshInstance& instance, float distance);

    Uploads& _uploads;
    SurfacePainter _painter;
    Mesh _shadowSpot;
    std::optional<MergedScenery> _scenery;
    std::optional<Lighting> _lighting;
    // No stage numbered from 0 up matches this, so the first one is baked before `_scenery` is
    // read.
    int _sceneryVersion = -1;

    std::vector<Drawable*> _loose;
    // `_draws` points into it, and a deque leaves its elements in place as it grows.
    std::deque<MeshInstance> _instances;
    std::vector<SurfaceDraw> _draws;
};

}  // namespace quendrel
