/*
 * Bakes the steady models under the given roots into one list of world-space faces, cut into small
 * pieces and grouped by blend and texture. A member's index ties its pieces to its entry in the
 * list of layers. Sort fills that list from the running drawables, so it has to run before Shows
 * can say yes.
 */
#include "engine/render/MergedScenery.h"

#include <algorithm>

#include "engine/render/Scenery.h"

namespace quendrel {
namespace {

constexpr float kWidestPiece = 1.5f;  // Metres from its middle to a corner, unless one face is wider.

bool IsSame(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

}  // namespace

MergedScenery::MergedScenery(std::span<Scenery* const> roots) {
    for (const Scenery* root : roots) {
        for (const Ref<Model>& model : root->Object().GetAllInChildren<Model>()) {
            // Roots may lie inside one another; a model found twice is merged once.
            if (!model->IsRunning() || !model->IsSteady() || _members.contains(model.Get())) continue;
            const Mesh* mesh = model->MeshToDraw({});
            if (mesh && std::ranges::count(mesh->Surfaces(), Blend::Liquid, &MeshSurface::blend) == 0) {
                Merge(*model, *mesh);
            }
        }
    }
    GroupPieces();
}

void MergedScenery::Merge(Model& model, const Mesh& mesh) {
    // The index is the place that the next line adds, which AddFace finds again as the last one.
    _members[&model] = {model, model.Object().WorldPose(), model.color, _shownOn.size()};
    _shownOn.emplace_back();

    const Mat4 toWorld = model.MeshToWorld();
    const Vec4 tint = ToVec4(model.color) / 255.0f;
    for (const MeshSolid& solid : mesh.solids) occluders.emplace_back(solid, toWorld);
    for (const MeshSurface& surface : mesh.Surfaces()) {
        for (const MeshFace& own : surface.faces) {
            MeshFace face = Transformed(own, toWorld);
            // The tint is baked in here, which is why Sort turns a model loose once its colour
            // changes.
            for (MeshVertex& corner : face) corner.color = ToPixel(Vec4(corner.color) * tint);
            if (IsWithinReach(face)) AddFace(surface, face);
        }
    }
}

void MergedScenery::AddFace(const MeshSurface& surface, const MeshFace& face) {
    Piece piece{surface.texture.Get(), surface.blend, _shownOn.size() - 1, {}, faces.size(), 1};
    for (const MeshVertex& corner : face) piece.bounds.Add(corner.position);
    faces.push_back(face);

    if (!_pieces.empty()) {
        Piece& last = _pieces.back();
        Aabb joined = last.bounds;
        joined.Add(piece.bounds);
        // Only the latest piece can grow, as its faces must stay in one run. A joined box of 2 by
        // 2 by 1 metres has a half diagonal of exactly 1.5, so it starts a new piece.
        if (last.member == piece.member && last.texture == piece.texture && last.blend == piece.blend &&
            glm::length(joined.HalfSize()) < kWidestPiece) {
            last.bounds = joined;
            ++last.faceCount;
            return;
        }
    }
    _pieces.push_back(piece);
}

void MergedScenery::GroupPieces() {
    std::ranges::stable_sort(_pieces, {}, [](const Piece& piece) {
        return std::pair(piece.blend, piece.texture ? std::string_view(piece.texture->Name()) : "");
    });
    std::vector<MeshFace> grouped;
    grouped.reserve(faces.size());
    for (Piece& piece : _pieces) {
        // The exchange hands over the old start for copying and stores the new one. If a piece of
        // 4 faces sorts behind one of 2, their starts become 2 and 0.
        const auto own = std::span(faces).subspan(std::exchange(piece.firstFace, grouped.size()), piece.faceCount);
        grouped.insert(grouped.end(), own.begin(), own.end());
    }
    faces = std::move(grouped);
}

void MergedScenery::Sort(std::span<Drawable* const> running, std::vector<Drawable*>& loose) {
    // Models that are not running keep this empty mask, and so vanish from the merged faces.
    std::ranges::fill(_shownOn, LayerMask());
    loose.clear();
    for (Drawable* drawable : running) {
        const auto found = _members.find(drawable);
        const Member* member = found == _members.end() || !found->second.model ? nullptr : &found->second;
        if (member && member->model->color == member->color && IsSame(member->pose, drawable->Object().WorldPose())) {
            _shownOn[member->index] = LayerMask::Of(drawable->Object().GetLayer());
        } else {
            loose.push_back(drawable);
        }
    }
}

}  // namespace quendrel
