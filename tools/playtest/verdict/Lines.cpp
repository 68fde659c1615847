/*
 * Follows the dialogue and checks that no line is skipped, cut short or spoken by someone out of
 * sight, and that a choice leads where it should. When a line ends, `_ways` takes the indexes that
 * may come next; when the line changes, the new one must be reachable from one of them. A click is
 * checked against a copy of the ways, since the conversation has moved on by then. The handlers
 * only store a fault; `Check`, called after each frame, throws it.
 */
#include "playtest/verdict/Lines.h"

#include "engine/Engine.h"
#include "engine/data/Values.h"
#include "engine/dialogue/ConversationSet.h"
#include "engine/dialogue/Dialogue.h"
#include "engine/dialogue/DialogueDatabase.h"
#include "engine/dialogue/SubtitlePanel.h"
#include "engine/dialogue/Typewriter.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Model.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "playtest/Sight.h"
#include "shop/npc/Customer.h"
#include "shop/npc/Risa.h"

namespace quendrel {
namespace {

std::vector<Asset<ConversationSet>> SetsOf(const DialogueDatabase& database) {
    // The cast to `void*` gives the start of the whole object, from which a field is located; the
    // `const_cast` only serves that call, as nothing is written.
    void* const self = dynamic_cast<void*>(const_cast<DialogueDatabase*>(&database));
    for (const FieldInfo& field : database.Type().fields) {
        // The field is known by its type's read function, not by its name.
        if (field.type.read == kValueType<std::vector<Asset<ConversationSet>>>.read) {
            return *static_cast<const std::vector<Asset<ConversationSet>>*>(field.locate(self));
        }
    }
    return {};
}

/// Whether any model of the person shows, and where: the box that holds what it draws.
std::optional<Aabb> DrawnBounds(const SceneObject& person, const Vec3& eye) {
    std::optional<Aabb> bounds;
    for (const auto& model : person.GetAllInChildren<Model>()) {
        const Mesh* mesh = model->IsEnabled() ? model->MeshToDraw(eye) : nullptr;
        const auto hasFaces = [](const MeshSurface& surface) { return !surface.faces.empty(); };
        if (!mesh || !std::ranges::any_of(mesh->Surfaces(), hasFaces)) continue;
        const Aabb placed = mesh->Bounds().Transformed(model->MeshToWorld());
        bounds ? bounds->Add(placed) : void(bounds = placed);
    }
    return bounds;
}

}  // namespace

Lines::Lines(Engine& engine) : _engine(engine) {
    Dialogue& dialogue = engine.Use<Dialogue>();
    dialogue.OnLineChanged.Subscribe(this, &Lines::Dialogue_OnLineChanged);
    dialogue.OnLineEnding.Subscribe(this, &Lines::Dialogue_OnLineEnding);
}

void Lines::Check() {
    WatchChoices();
    if (_fault) throw std::runtime_error(*std::exchange(_fault, std::nullopt));
}

void Lines::Dialogue_OnLineChanged() {
    const DialogueLine* line = _engine.Use<Dialogue>().CurrentLine();
    std::optional<Place> place = line ? Find(*line) : std::nullopt;
    if (line && !place) return Fail("A line was shown that no conversation of the scene holds");
    if (!line && !_current) return;  // One that had nothing to show, or was stopped before it showed anything.
    const Place& before = _current ? *_current : *place;
    // The end counts as the index after the last line: in a conversation of 4 lines it is 4.
    const std::size_t to = place ? place->index : before.conversation->lines.size();
    const auto reaches = [&](std::size_t from) { return Reaches(*before.conversation, from, to); };
    if ((place && _current && place->conversation != _current->conversation) || !std::ranges::any_of(_ways, reaches)) {
        Fail(fmt::format("In '{}', {} came after line {}, though a line between was never shown", before.title,
                         place ? fmt::format("line {}", place->index + 1) : "the end",
                         _current ? fmt::format("{}", _current->index + 1) : "none"));
    }
    _current = std::move(place);
    // The next conversation must start at its first line, or at one reachable from it.
    if (!_current) _ways = {0};
}

void Lines::Dialogue_OnLineEnding() {
    const Dialogue& dialogue = _engine.Use<Dialogue>();
    const DialogueLine* line = dialogue.CurrentLine();
    if (!line || !_current) return;
    MustBeShown(*line);
    MustBeInSight();
    // Each choice opens its own way; a line without choices has the single way `next`.
    _ways.clear();
    for (const DialogueStep* choice : dialogue.CurrentChoices()) _ways.push_back(choice->next);
    _chooser.reset();
    if (!_ways.empty()) {
        _chooser = _current;
        _choiceWays = _ways;
    }
    if (_ways.empty()) _ways.push_back(line->next);
}

// Heard after the subtitles have chosen, so the conversation has gone on already.
void Lines::Choice_OnClicked(std::size_t index) {
    if (!_chooser || index >= _choiceWays.size()) return;
    // Emptied, so further clicks count for nothing until another line ends with choices.
    const Place chooser = *std::exchange(_chooser, std::nullopt);
    const Conversation& conversation = *chooser.conversation;
    const bool isThere = _current && _current->conversation == &conversation;
    const std::size_t to = isThere ? _current->index : conversation.lines.size();
    if (Reaches(conversation, _choiceWays[index], to)) return;
    Fail(fmt::format("In '{}', choice {} of line {} led to {}, which it does not lead to", chooser.title, index + 1,
                     chooser.index + 1, isThere ? fmt::format("line {}", to + 1) : "the end"));
}

void Lines::WatchChoices() {
    const auto panel = _engine.Use<Scene>().Root().GetInChildren<SubtitlePanel>();
    if (!panel) return;
    std::erase_if(_choices, [](const Ref<UiButton>& button) { return !button; });
    const auto open = panel->OpenChoices();
    for (std::size_t index = 0; index < open.size(); ++index) {
        // A button is listened to once; its index is bound here, when it is first seen open.
        if (std::ranges::find(_choices, open[index]) != _choices.end()) continue;
        _choices.push_back(open[index]);
        open[index]->OnClicked.Subscribe(this, [this, index] { Choice_OnClicked(index); });
    }
}

bool Lines::Reaches(const Conversation& conversation, std::size_t from, std::size_t to, std::size_t depth) const {
    const std::size_t count = conversation.lines.size();
    if (from >= count || from == to) return from == to || to >= count;
    if (depth > count) return false;  // Round in a circle.
    const DialogueLine& line = conversation.lines[from];
    if (!line.condition.empty() && Reaches(conversation, from + 1, to, depth + 1)) return true;
    return !line.text && Reaches(conversation, line.next, to, depth + 1);
}

void Lines::MustBeShown(const DialogueLine& line) {
    const std::string text = line.text.Resolve();
    const auto typewriter = _engine.Use<Scene>().Root().GetInChildren<Typewriter>();
    const bool isShown = typewriter && typewriter->Object().IsActive() && !typewriter->IsTyping() &&
                         typewriter->Get<UiText>()->Text() == text;
    // Empty text counts as not shown, even when the typewriter is empty too.
    if (text.empty() || !isShown) {
        Fail(fmt::format("In '{}', line {} ('{}') ended without being shown whole", _current->title,
                         _current->index + 1, text));
    }
}

void Lines::MustBeInSight() {
    const Ref<SceneObject> conversant = _engine.Use<Dialogue>().CurrentConversant();
    if (!conversant || !(conversant->Get<Customer>() || conversant->Get<Risa>())) return;  // A voice, or a thing.
    const Ref<Camera> camera = Camera::Main(_engine.GetServices());
    const Vec3 eye = camera->Object().Position();
    const std::string who =
        fmt::format("{}, spoken with in line {} of '{}',", conversant->Label(), _current->index + 1, _current->title);
    // From coarse to fine, so the message names the first reason that holds: nothing drawn, the
    // box outside the view, or no visible spot.
    const auto drawn = DrawnBounds(*conversant, eye);
    if (!drawn) return Fail(who + " is not drawn");
    if (!Frustum(camera->WorldToClip()).MaySee(*drawn)) return Fail(who + " is out of view");
    if (!Sight(*conversant).SpotFrom(eye, camera->farPlane)) Fail(who + " is hidden");
}

// A line is found by its address within the array of its conversation, so two lines with the same
// words stay distinct, and the index is the distance from the first. This needs the dialogue to
// hand out pointers into the sets themselves, not to copies.
std::optional<Lines::Place> Lines::Find(const DialogueLine& line) const {
    for (const auto& database : _engine.Use<Scene>().Root().GetAllInChildren<DialogueDatabase>()) {
        for (const Asset<ConversationSet>& set : SetsOf(*database)) {
            for (const auto& [title, conversation] : set->conversations) {
                const auto& lines = conversation.lines;
                if (lines.empty() || &line < &lines.front() || &line > &lines.back()) continue;
                return Place{title, &conversation, static_cast<std::size_t>(&line - &lines.front())};
            }
        }
    }
    return std::nullopt;
}

void Lines::Fail(std::string what) {
    // Later faults are dropped until `Check` has thrown the first.
    if (!_fault) _fault = std::move(what);
}

}  // namespace quendrel
