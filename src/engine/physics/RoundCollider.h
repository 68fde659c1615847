#pragma once

#include "engine/physics/Collider.h"

namespace quendrel {

/// What capsules and cylinders share. Both stand along their object's Y axis.
class RoundCollider : public Collider {
public:
    static void Describe(Schema<RoundCollider>& schema);

    float Radius() const { return _radius; }
    float Height() const { return _height; }
    void SetHeight(float height);

protected:
    explicit RoundCollider(Shape::Kind kind) : _kind(kind) {}

private:
    std::vector<Shape> LocalShapes() const override { return {{_kind, {_radius, _height * 0.5f, _radius}, _center}}; }

    Shape::Kind _kind;
    Vec3 _center{0.0f};
    float _radius = 0.5f;
    float _height = 1.0f;  ///< From end to end, a capsule's caps included.
};

}  // namespace quendrel
