// Takes pictures of a scene or a template from any viewpoint, with the game's own renderer.
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "engine/data/DataFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace quendrel {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Stands in when no --scene is given, so that a template alone still has light and a background.
constexpr const char* kStudio = R"(
- PostProcessVolume: {profile: {ambient: "#555555", fogColor: "#30343c", lines: 720}}
- {position: [8, 12, 8], Light: {intensity: 60, range: 50}}
)";

using Point = std::array<float, 3>;

// Eyes and targets are paired by index: the first --look belongs to the first --at.
struct Request {
    std::vector<std::string> scenes;
    std::vector<std::string> templates;
    std::vector<Point> eyes;
    std::vector<Point> targets;
    std::filesystem::path out = "snapshot.png";
    float fieldOfView = 60.0f;
    int frames = 0;
    int columns = 2;
    bool showsInterface = false;
};

Vec3 ToVec3(const Point& point) { return {point[0], point[1], point[2]}; }

// Joins the meshes' boxes in world space, so the result holds wherever the object stands.
// Drawables without a mesh, or with an empty one, add nothing.
Aabb BoundsOf(SceneObject& object) {
    Aabb bounds;
    for (const Ref<Drawable>& drawable : object.GetAllInChildren<Drawable>()) {
        const Mesh* mesh = drawable->MeshToDraw({});
        if (mesh && !mesh->Bounds().IsEmpty()) bounds.Add(mesh->Bounds().Transformed(drawable->MeshToWorld()));
    }
    return bounds;
}

class Photographer {
public:
    Photographer(Engine& engine, float fieldOfView) : _engine(engine) {
        Add(fmt::format("- Camera: {{fieldOfView: {}, nearPlane: 0.03}}", fieldOfView));
        _camera = Camera::Main(engine.GetServices());
    }

    // Returns the last child of the root, so the YAML should add a single object at the top level.
    SceneObject& Add(const std::string& yaml) {
        _engine.Use<Scene>().Add(DataNode::Parse(yaml, "the command line"));
        return *_engine.Use<Scene>().Root().Children().back();
    }

    void Shoot(const Vec3& eye, const Vec3& target) {
        // The camera was added directly under the root, which lets world coordinates serve as its
        // local pose.
        _camera->Object().SetLocalPose({eye, LookRotation(target - eye)});
        _pictures.push_back(_engine.Use<Renderer>().Screenshot());
    }

    /// From the front, a little above and to one side.
    void Frame(const Aabb& bounds) {
        // The distance at which a sphere around the box just touches the edges of the view. A half
        // size of (1, 2, 2) has length 3, and with 60 degrees the sine of 30 is 0.5, so the camera
        // stands 6 away.
        const float distance = glm::length(bounds.HalfSize()) / std::sin(glm::radians(_camera->fieldOfView) * 0.5f);
        Shoot(bounds.Center() + glm::normalize(Vec3(-0.45f, 0.4f, 1.0f)) * distance, bounds.Center());
    }

    /// All the pictures, side by side.
    Bitmap Sheet(int columns) const {
        const int count = static_cast<int>(_pictures.size());
        // With no pictures at(0) throws. The first picture's size is used for every cell of the
        // sheet.
        const Int2 size = _pictures.at(0).size;
        columns = std::min(columns, count);
        // The division rounds up: 3 pictures in 2 columns need (3 + 1) / 2 = 2 rows, and the cell
        // left over stays black. Fewer pictures than columns narrow the sheet instead.
        Bitmap sheet(size * Int2(columns, (count + columns - 1) / columns), Pixel(0, 0, 0, 255));
        for (int index = 0; const Bitmap& picture : _pictures) {
            const Int2 origin = size * Int2(index % columns, index / columns);
            // Copied row by row, because a row of the sheet spans several pictures.
            for (int y = 0; y < size.y; ++y) std::copy_n(&picture.At(0, y), size.x, &sheet.At(origin.x, origin.y + y));
            ++index;
        }
        return sheet;
    }

private:
    Engine& _engine;
    Ref<Camera> _camera;
    std::vector<Bitmap> _pictures;
};

// Loads the scenes or the studio, plays the frames, takes the pictures and saves one sheet.
// Without templates each view is shot once. With them each template is shown in turn, from every
// view, or framed by its own bounds if no view is given. Two templates and three views make six
// pictures, ordered by template.
void Run(const Request& request, const EngineOptions& options) {
    if (request.eyes.size() != request.targets.size()) throw std::runtime_error("Each --at needs its --look");
    if (request.eyes.empty() && request.templates.empty()) throw std::runtime_error("Give --at, or a --template");
    Engine engine(GameTypes(), options);
    std::string includes = request.scenes.empty() ? kStudio : "";
    for (const std::string& scene : request.scenes) includes += "- include: " + scene + "\n";
    engine.Use<Scene>().Add(DataNode::Parse(includes, "the command line"));
    // The played frames only move the scene on; the pictures come from Screenshot().
    engine.Use<Renderer>().drawsEveryStep = false;
    if (!request.showsInterface) engine.Use<Renderer>().OnDrawInterface.Clear();
    const auto play = [&] {
        // Each step has the same fixed length, so 60 frames are one second of the scene, however
        // long they take to run.
        for (int frame = 0; frame < request.frames; ++frame) engine.Step(kFrameSeconds);
    };
    // With templates the frames are played after each is added instead, so that it gets them too.
    // The scene runs on meanwhile: at 30 frames it has played 60 by the second template.
    if (request.templates.empty()) play();

    Photographer photographer(engine, request.fieldOfView);
    const auto shootViews = [&] {
        for (std::size_t view = 0; view < request.eyes.size(); ++view) {
            photographer.Shoot(ToVec3(request.eyes[view]), ToVec3(request.targets[view]));
        }
    };
    if (request.templates.empty()) shootViews();
    for (const std::string& name : request.templates) {
        SceneObject& object = photographer.Add("- template: " + name);
        play();
        shootViews();
        // Measured after the frames were played, so the box fits the template as it then stands.
        if (request.eyes.empty()) photographer.Frame(BoundsOf(object));
        // Hidden before the next one is added, since they would otherwise share the picture.
        object.SetActive(false);
    }
    photographer.Sheet(request.columns).SavePng(request.out);
}

}  // namespace
}  // namespace quendrel

// The try block spans the whole of main, so whatever Run() throws ends as a message and a failing
// exit code.
int main(int argc, char** argv) try {
    using namespace quendrel;
    Request request;
    EngineOptions options;
    options.display = {.kind = DisplayKind::Offscreen, .vsync = false};
    options.language = "en";

    CLI::App app("Takes pictures of scenes or templates, and saves them side by side in one PNG file.");
    app.add_option("--scene", request.scenes, "Files of scenes/, loaded together");
    app.add_option("--template", request.templates, "Files of templates/, shown one by one at the origin");
    // The delimiter splits one argument into the three numbers of a point; repeating the option
    // adds another view.
    app.add_option("--at", request.eyes, "x,y,z of the camera, for each view")->delimiter(',');
    app.add_option("--look", request.targets, "x,y,z that it looks at, for each view")->delimiter(',');
    app.add_option("--out", request.out, "The file to write");
    app.add_option("--fov", request.fieldOfView, "Degrees from top to bottom");
    app.add_option("--width", options.display.size.x, "Of each view")->check(CLI::Range(320, 4096));
    app.add_option("--height", options.display.size.y, "Of each view")->check(CLI::Range(180, 4096));
    app.add_option("--columns", request.columns, "Views in a row")->check(CLI::PositiveNumber);
    app.add_option("--frames", request.frames, "Frames to play first, at 60 a second");
    app.add_flag("--interface", request.showsInterface, "Draw the interface too");
    app.add_option("--language", options.language, "The string table");
    app.add_option("--data", options.dataFolders, "Folders to search before the game's data");
    // This macro returns from main by itself, for --help as well as for arguments that do not
    // parse.
    CLI11_PARSE(app, argc, argv);
    // Added after parsing, so that the folders from --data come first in the list.
    options.dataFolders.push_back(ShippedDataFolder());

    Run(request, options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
