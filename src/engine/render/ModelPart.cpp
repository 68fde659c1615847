/*
 * Names the fields of a part for the data reader and sets the limits that the mesher relies on.
 * Ranges guard single fields, while two checks look at the part as a whole: that it has one shape,
 * and that its copies do not add up to too many faces.
 */
#include "engine/render/ModelPart.h"

#include "engine/data/Schema.h"

namespace quendrel {
namespace {

constexpr int kMostCopies = 64;
constexpr int kMostSides = 32;
// The messages in Describe spell this number out, so change them together.
constexpr std::size_t kMostPoints = 64;
constexpr std::size_t kMostFaces = 16384;

// `from` stands for the pair in the count, and the second condition rejects either corner without
// the other. FacesOf depends on this: it takes the first shape it finds, and a lathe if it finds
// none.
bool HasOneShape(const ModelPart& part) {
    const std::array shapes{part.box.has_value(),    part.from.has_value(),     part.quad.has_value(),
                            part.sphere.has_value(), part.cylinder.has_value(), !part.lathe.empty(),
                            !part.outline.empty(),   !part.tube.empty(),        !part.loft.empty()};
    return std::ranges::count(shapes, true) == 1 && part.from.has_value() == part.to.has_value();
}

// An estimate from rings, sides and copies. The 1 stands for shapes that list no points: a
// cylinder of 32 sides, repeated 64 times, may go around 8 times (16384) but not 9 (18432). Within
// the ranges below the product of the three is at most 131072, which fits an int.
bool IsModest(const ModelPart& part) {
    const std::size_t rings = part.lathe.size() + part.loft.size() + part.outline.size() + part.tube.size() + 1;
    return rings * static_cast<std::size_t>(part.sides * part.repeat * part.around) <= kMostFaces;
}

// An empty list passes, because it only means that the part has another shape.
auto HasPoints(std::size_t fewest) {
    return [fewest](const auto& points) {
        return points.empty() || (points.size() >= fewest && points.size() <= kMostPoints);
    };
}

}  // namespace

void ModelPart::Describe(Schema<ModelPart>& schema) {
    schema.Field("box", &ModelPart::box);
    schema.Field("from", &ModelPart::from);
    schema.Field("to", &ModelPart::to);
    schema.Field("quad", &ModelPart::quad);
    schema.Field("cylinder", &ModelPart::cylinder);
    schema.Field("sphere", &ModelPart::sphere);
    schema.Field("lathe", &ModelPart::lathe).Must("2 to 64 rings", HasPoints(2));
    schema.Field("loft", &ModelPart::loft).Must("2 to 64 ovals", HasPoints(2));
    schema.Field("outline", &ModelPart::outline).Must("3 to 64 points", HasPoints(3));
    schema.Field("tube", &ModelPart::tube).Must("2 to 64 points", HasPoints(2));
    schema.Field("bevel", &ModelPart::bevel).Within(0.0f, 1.0f);
    schema.Field("taper", &ModelPart::taper);
    schema.Field("omit", &ModelPart::omit);
    schema.Field("sides", &ModelPart::sides).Within(3, kMostSides);
    schema.Field("flat", &ModelPart::flat);
    schema.Field("depth", &ModelPart::depth).Positive();
    schema.Field("radius", &ModelPart::radius).Positive();
    schema.Field("at", &ModelPart::at);
    schema.Field("turn", &ModelPart::turn);
    schema.Field("scale", &ModelPart::scale);
    schema.Field("material", &ModelPart::material);
    schema.Field("color", &ModelPart::color);
    schema.Field("glow", &ModelPart::glow);
    schema.Field("uv", &ModelPart::uv);
    schema.Field("repeat", &ModelPart::repeat).Within(1, kMostCopies);
    schema.Field("step", &ModelPart::step);
    schema.Field("around", &ModelPart::around).Within(1, kMostCopies);
    schema.Field("mirror", &ModelPart::mirror);
    schema.Check({}, "one shape: box, from and to, quad, cylinder, sphere, lathe, loft, outline or tube", HasOneShape);
    schema.Check({}, "fewer copies of so detailed a shape", IsModest);
}

}  // namespace quendrel
