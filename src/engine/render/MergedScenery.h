#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Model.h"
#include "engine/render/lighting/Occluder.h"

namespace quendrel {

class Scenery;

/// The steady models of the scenery as one list of faces in the world, ordered so that few calls draw them.
/// A model that is hidden later is left out, and one that moves after all is drawn by itself; their shadows stay.
class MergedScenery {
public:
    /// Neighbouring faces of one model that are drawn alike.
    struct Piece {
        const Texture* texture;
        Blend blend;
        std::size_t member;
        Aabb bounds;
        std::size_t firstFace;
        std::size_t faceCount;
    };

    explicit MergedScenery(std::span<Scenery* const> roots);

    /// Finds out which of the models are still as they were merged, and lists the drawables that remain.
    void Sort(std::span<Drawable* const> running, std::vector<Drawable*>& loose);

    const std::vector<Piece>& Pieces() const { return _pieces; }
    bool Shows(const Piece& piece, LayerMask layers) const { return (_shownOn[piece.member].bits & layers.bits) != 0; }

    std::vector<MeshFace> faces;
    std::vector<Occluder> occluders;

private:
    struct Member {
        Ref<Model> model;
        Pose pose;
        Color color;
        std::size_t index;
    };

    void Merge(Model& model, const Mesh& mesh);
    void AddFace(const MeshSurface& surface, const MeshFace& face);
    void GroupPieces();

    std::unordered_map<const Drawable*, Member> _members;
    std::vector<LayerMask> _shownOn;  ///< For each member; empty when it is not to be drawn from here.
    std::vector<Piece> _pieces;
};

}  // namespace quendrel
