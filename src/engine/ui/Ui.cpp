/*
 * Walks the object trees below the running canvases, working out each object's frame and its
 * inherited fading on the way. Drawing and hit testing share this walk, so a pointer finds things
 * where they are painted, and hits are simply the drawing order reversed. Frames are computed
 * afresh on each request, not stored. Canvases add themselves to the list that the walk starts
 * from.
 */
#include "engine/ui/Ui.h"

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiParts.h"

namespace quendrel {
namespace {

/// What an object has from the canvas groups on and above it.
struct Fading {
    // Opacities multiply, so a group at 0.5 inside another at 0.5 shows at 0.25; one group that
    // refuses pointers refuses them for everything below.
    Fading Under(const CanvasGroup* group) const {
        return group ? Fading{alpha * group->Alpha(), takesPointers && group->takesPointers} : *this;
    }

    float alpha = 1.0f;
    bool takesPointers = true;
};

Fading FadingOf(const SceneObject* object) {
    // Climbs to the root first, then applies the groups from the top down to the object itself.
    return object ? FadingOf(object->Parent()).Under(UiParts(*object).group) : Fading();
}

UiFrame PlaceChild(const SceneObject& child, const UiFrame& parent, const UiStack* stack) {
    // Under a stack, the child is placed in its slot instead of the parent's whole frame.
    return UiRect::Place(child, stack ? stack->SlotOf(child, parent) : parent);
}

template <class Visit>
void Walk(SceneObject& object, const UiParts& parts, const UiFrame& frame, Fading fading, Visit& visit) {
    // Visiting the parent before its children puts it behind them, and later siblings in front of
    // earlier ones.
    visit(object, parts, frame, fading);
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) continue;
        const UiParts childParts(*child);
        const Fading childFading = fading.Under(childParts.group);
        // A nested canvas has its own entry in the list and would otherwise be visited twice. At
        // opacity 0 the whole branch can go, since no product below it can rise again.
        if (childParts.canvas || childFading.alpha <= 0.0f) continue;
        Walk(*child, childParts, PlaceChild(*child, frame, parts.stack), childFading, visit);
    }
}

bool BlocksPointers(const SceneObject& object) {
    const UiParts parts(object);
    return (parts.image && parts.image->blocksPointers) || (parts.text && parts.text->blocksPointers);
}

}  // namespace

template <class Visit>
void Ui::ForEachShown(Visit visit) const {
    for (const Ref<Canvas>& canvas : _canvases) {
        SceneObject& top = canvas->Object();
        // The walk starts at the canvas, so the groups above it have to be gathered here.
        const Fading fading = FadingOf(&top);
        if (fading.alpha > 0.0f) Walk(top, UiParts(top), FrameOf(top), fading, visit);
    }
}

Ui::Ui(Services& services)
    : _services(services), _pointers(std::make_unique<PointerRouter>(*this, services.Use<Input>())) {
    services.Use<Renderer>().OnDrawInterface.Subscribe(this, &Ui::Draw);
}

// Defined here because the unique_ptr needs the complete PointerRouter to delete it.
Ui::~Ui() = default;

UiFrame Ui::ScreenFrame() const {
    // At least one pixel each way, so that a window of size zero does not lead to a division by
    // zero.
    const Vec2 pixels = glm::max(_services.Use<Display>().Size(), 1);
    // The smaller ratio wins: 1920 by 1080 gives a scale of 1.5 and 1280 by 720 units, while 480
    // by 720 gives 0.5 and 960 by 1440.
    const float scale = std::min(pixels.x / kLeastSize.x, pixels.y / kLeastSize.y);
    return {Vec2(0.0f), pixels / scale, Vec2(scale)};
}

UiFrame Ui::FrameOf(const SceneObject& object) const {
    const SceneObject* parent = object.Parent();
    return parent ? PlaceChild(object, FrameOf(*parent), UiParts(*parent).stack) : UiRect::Place(object, ScreenFrame());
}

std::vector<Ref<SceneObject>> Ui::Raycast(const Vec2& pixel) const {
    std::vector<Ref<SceneObject>> hits;
    ForEachShown([&](SceneObject& object, const UiParts& parts, const UiFrame& frame, Fading fading) {
        if (fading.takesPointers && frame.Contains(pixel) && (parts.image || parts.text || IsControl(object))) {
            hits.emplace_back(object);
        }
    });
    std::ranges::reverse(hits);
    return hits;
}

bool Ui::IsControl(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsRunning() && dynamic_cast<const IPointerListener*>(component.get());
    });
}

Ref<SceneObject> Ui::ControlAt(const Vec2& pixel) const {
    for (const Ref<SceneObject>& hit : Raycast(pixel)) {
        // A plain text or image that does not block is passed over, and the search goes on to what
        // lies behind it.
        if (IsControl(*hit) || BlocksPointers(*hit)) return hit;
    }
    return nullptr;
}

bool Ui::IsPointerOver(const SceneObject& object) const {
    const std::optional<Vec2>& pointer = _pointers->Position();
    return pointer && std::ranges::any_of(Raycast(*pointer), [&object](const auto& hit) { return hit == &object; });
}

bool Ui::IsPointerOverLabelOf(const SceneObject& object) const {
    const Ref<UiText> label = object.GetInChildren<UiText>();
    return label && IsPointerOver(label->Object());
}

void Ui::Step() {
    _services.Use<GlyphAtlas>().MakeRoom();
    _pointers->Step();
}

void Ui::Draw(QuadBatch& batch) const {
    UiPainter painter(batch, _services.Use<GlyphAtlas>(), _services.Use<Display>().Size());
    ForEachShown([&painter](const SceneObject&, const UiParts& parts, const UiFrame& frame, Fading fading) {
        // The image goes first, so that a text on the same object lies over it.
        if (parts.image) parts.image->Paint(painter, frame, fading.alpha);
        if (parts.text) parts.text->Paint(painter, frame, fading.alpha);
    });
}

}  // namespace quendrel
