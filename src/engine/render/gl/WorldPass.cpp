#include "engine/render/gl/WorldPass.h"

#include <glm/ext/matrix_transform.hpp>

namespace quendrel {
namespace {

constexpr int kShadowSides = 10;
constexpr std::uint8_t kShadowAlpha = 140;
constexpr float kShadowCore = 0.45f;  // The share of its radius at which a shadow begins to fade.
constexpr float kShadowReach = 1.5f;  // Metres above the ground, at which nothing is left of it.
constexpr float kShadowLift = 0.006f;
constexpr float kDeepestFoot = 0.1f;  // How far a thing may have sunk into its ground.

void BuildShadowSpot(Mesh& mesh) {
    const auto corner = [](int side, float radius) {
        const Vec3 position = AngleAxis(360.0f * static_cast<float>(side) / kShadowSides, kUp) * kForward * radius;
        return MeshVertex{position, kUp, {}, Pixel(0, 0, 0, radius < 1.0f ? kShadowAlpha : 0)};
    };
    for (int side = 0; side < kShadowSides; ++side) {
        for (const auto& [inner, outer] : {std::pair{0.0f, kShadowCore}, {kShadowCore, 1.0f}}) {
            mesh.Add(nullptr, Blend::Transparent,
                     {corner(side, outer), corner(side + 1, outer), corner(side + 1, inner), corner(side, inner)});
        }
    }
}

Vec4 LiquidSurface(const Mesh& mesh, const Mat4& meshToWorld, const Appearance& appearance) {
    constexpr float kClearOfEnds = 1.02f;  // So that the full level leaves the top whole, and the empty one no bottom.
    const Vec3 up = appearance.followsGravity ? kUp : Normalized(meshToWorld[1]);
    const Vec3 reach = glm::abs(up * glm::mat3(meshToWorld)) * mesh.Bounds().HalfSize();
    const float level = Clamp01((appearance.fill - mesh.fillRange.x) / (mesh.fillRange.y - mesh.fillRange.x));
    const Vec3 middle = meshToWorld * Vec4(mesh.Bounds().Center(), 1.0f);
    const Vec3 point = middle + up * (reach.x + reach.y + reach.z) * (level * 2.0f - 1.0f) * kClearOfEnds;
    const Vec3 normal = Normalized(up - Vec3(appearance.slosh.x, 0.0f, appearance.slosh.y));
    return {normal, -glm::dot(normal, point)};
}

/// False unless `next` is solid, looks the same, and begins where `draw` ends.
bool Extend(SurfaceDraw& draw, const SurfaceDraw& next) {
    if (IsSeenThrough(next.blend) || !next.LooksLike(draw) || next.firstFace != draw.firstFace + draw.faceCount)
        return false;
    draw.faceCount += next.faceCount;
    draw.distance = std::min(draw.distance, next.distance);
    return true;
}

/// A change of texture costs more than painting over a little, so the solid scenery of each texture takes one turn:
/// at its mean distance. `draws` are in the scenery's own order.
void KeepTexturesTogether(std::span<SurfaceDraw> draws) {
    for (auto first = draws.begin(); first != draws.end() && !IsSeenThrough(first->blend);) {
        const auto differs = [first](const SurfaceDraw& draw) { return !draw.LooksLike(*first); };
        const std::span group(first, std::find_if(first, draws.end(), differs));
        std::ranges::stable_sort(group, {}, &SurfaceDraw::distance);
        float mean = 0.0f;
        for (const SurfaceDraw& draw : group) mean += draw.distance / static_cast<float>(group.size());
        for (SurfaceDraw& draw : group) draw.distance = mean;
        first = group.end();
    }
}

/// What is solid goes from near to far, so that little is painted over; what is seen through, from far to near.
bool GoesBefore(const SurfaceDraw& a, const SurfaceDraw& b) {
    const auto rank = [](const SurfaceDraw& draw) {
        return IsSeenThrough(draw.blend) ? std::tuple(Blend::Transparent, false, -draw.distance)
                                         : std::tuple(draw.blend, draw.instance != nullptr, draw.distance);
    };
    return rank(a) < rank(b);
}

}  // namespace

WorldPass::WorldPass(const DataFiles& files, Uploads& uploads, const Samplers& samplers)
    : _uploads(uploads), _painter(files, uploads, samplers) {
    BuildShadowSpot(_shadowSpot);
}

void WorldPass::Draw(const Stage& stage, const Camera& main, const PostProcessProfile& profile) {
    if (std::exchange(_sceneryVersion, stage.sceneryVersion) != stage.sceneryVersion) Bake(stage);
    _scenery->Sort(stage.drawables, _loose);
    _lighting->Follow(stage.lights, profile.ambient);
    _painter.SetLightmap(_lighting->LightmapPicture());

    LayerMask overlaid;
    for (const Camera* camera : stage.cameras) {
        if (camera->overlay) overlaid = overlaid | camera->layers;
    }
    DrawView(main, {main.layers.bits & ~overlaid.bits}, profile);
    for (const Camera* camera : stage.cameras) {
        if (camera->overlay) DrawView(*camera, camera->layers, profile);
    }
}

void WorldPass::Bake(const Stage& stage) {
    _scenery.emplace(stage.scenery);
    _lighting.emplace(_scenery->faces, std::exchange(_scenery->occluders, {}));
    _painter.SetScenery(std::exchange(_scenery->faces, {}));
    for (const MergedScenery::Piece& piece : _scenery->Pieces()) _uploads.Bind(piece.texture);
}

void WorldPass::DrawView(const Camera& camera, LayerMask layers, const PostProcessProfile& profile) {
    const Mat4 worldToClip = camera.WorldToClip();
    const View view{Frustum(worldToClip), camera.Position(), layers, camera.overlay};
    _instances.clear();
    _draws.clear();
    CollectScenery(view);
    KeepTexturesTogether(_draws);
    for (Drawable* drawable : _loose) {
        if (!layers.Contains(drawable->Object().GetLayer())) continue;
        Guarded(*drawable, [&] { CollectLoose(*drawable, view); });
    }
    if (_draws.empty()) return;

    std::ranges::stable_sort(_draws, GoesBefore);
    if (camera.overlay) glClear(GL_DEPTH_BUFFER_BIT);
    _painter.Draw(_draws, worldToClip, profile);
}

void WorldPass::CollectScenery(const View& view) {
    for (const MergedScenery::Piece& piece : _scenery->Pieces()) {
        if (!_scenery->Shows(piece, view.layers) || !view.frustum.MaySee(piece.bounds)) continue;
        const float distance = view.DistanceTo(piece.bounds);
        const SurfaceDraw draw{nullptr, piece.texture, piece.blend, piece.firstFace, piece.faceCount, distance};
        if (_draws.empty() || !Extend(_draws.back(), draw)) _draws.push_back(draw);
    }
}

void WorldPass::CollectLoose(Drawable& drawable, const View& view) {
    const Mesh* mesh = drawable.MeshToDraw(view.eye);
    if (!mesh || mesh->Bounds().IsEmpty()) return;
    const Mat4 meshToWorld = drawable.MeshToWorld();
    const Aabb bounds = mesh->Bounds().Transformed(meshToWorld);
    const Appearance& appearance = drawable.GetAppearance();
    if (appearance.shadowRadius > 0.0f && !view.isOverlay) CollectShadow(bounds, appearance.shadowRadius, view);
    if (!view.frustum.MaySee(bounds)) return;

    // What is drawn over everything may well be inside a wall, where the camera never is.
    const Mat4 probe = _lighting->Probe(view.isOverlay ? view.eye : bounds.Center());
    Collect({mesh, meshToWorld, probe, ToVec4(appearance.tint), appearance.glow,
             LiquidSurface(*mesh, meshToWorld, appearance)},
            view.DistanceTo(bounds));
}

void WorldPass::CollectShadow(const Aabb& bounds, float radius, const View& view) {
    const Vec3 foot{bounds.Center().x, bounds.min.y, bounds.Center().z};
    if (!view.frustum.MaySee(Aabb{foot - kUp * kShadowReach, foot}.Grown(radius))) return;
    const std::optional<float> ground = _lighting->GroundUnder(foot + kUp * kDeepestFoot, kShadowReach);
    if (!ground) return;

    const Vec3 middle{foot.x, *ground + kShadowLift, foot.z};
    MeshInstance spot{&_shadowSpot, glm::scale(glm::translate(Mat4(1.0f), middle), Vec3(radius))};
    spot.tint.a = Clamp01(1.0f - (foot.y - *ground) / kShadowReach);
    Collect(spot, std::numeric_limits<float>::max());  // All in one go, and under whatever else is seen through.
}

void WorldPass::Collect(const MeshInstance& instance, float distance) {
    const MeshInstance& kept = _instances.emplace_back(instance);
    std::size_t firstFace = 0;
    for (const MeshSurface& surface : instance.mesh->Surfaces()) {
        _draws.push_back({&kept, surface.texture.Get(), surface.blend, firstFace, surface.faces.size(), distance});
        firstFace += surface.faces.size();
    }
}

}  // namespace quendrel
