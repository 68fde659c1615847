/*
 * Loads scenes from templates and assets and checks what the objects end up with, or how bad data
 * is turned away. Gadget and Recipe describe their fields to the loader and refer to each other;
 * the fixture writes files for both and registers the types. The tests then change an instance,
 * stack templates, copy a live object and feed in a series of faulty lines.
 */
#include "engine/data/Registry.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using testing::HasSubstr;
// The gap at 1 has no name, and the refusal for Mango below must list only Plain and Taro.
enum class Flavour { Plain, Taro = 2 };
class Gadget;

struct Recipe final : DataAsset {
    // Defined further down, because Gadget is still incomplete here and in turn holds an asset of
    // type Recipe.
    static void Describe(Schema<Recipe>& schema);
    Template<Gadget> product;
    int price = 1;
};

struct Slot {
    static void Describe(Schema<Slot>& schema) { schema.Field("place", &Slot::place).Required(); }
    Ref<SceneObject> place;
};

class Gadget : public Component {
public:
    static void Describe(Schema<Gadget>& schema) {
        schema.Field("recipe", &Gadget::recipe);
        schema.Field("slots", &Gadget::slots);
        schema.Field("twin", &Gadget::twin);
        schema.Field("flavour", &Gadget::flavour);
        schema.Field("tint", &Gadget::tint);
        schema.Field("weight", &Gadget::weight).Positive();
        schema.Field("onUse", &Gadget::onUse);
        schema.Operation("Weigh", &Gadget::Weigh);
    }
    void Weigh(float kilograms) { weight = kilograms; }

    Asset<Recipe> recipe;
    std::vector<Slot> slots;
    Ref<Gadget> twin;
    Flavour flavour = Flavour::Plain;
    Color tint;
    float weight = 1.0f;
    EventList onUse;
};

// Has no Describe of its own and relies on the one it inherits, so its fields and the Weigh
// operation are those of Gadget.
class FancyGadget final : public Gadget {};

void Recipe::Describe(Schema<Recipe>& schema) {
    schema.Field("product", &Recipe::product);
    schema.Field("price", &Recipe::price);
}

class LoadingTest : public EngineTest {
protected:
    LoadingTest() {
        // The recipe names the gadget template and the template names the recipe, a circle that
        // must load. The loop template contains itself and must not.
        files.Write("recipes/tea.yaml", "{type: Recipe, product: gadget, price: 4}");
        files.Write("templates/loop.yaml", "children:\n  - template: loop");
        // Lid carries two components that are both Gadgets, so Lid#second is needed to say which
        // one twin and onUse mean.
        files.Write("templates/gadget.yaml", R"(
layer: Item
Gadget:
  recipe: recipes/tea
  flavour: Taro
  slots: [{place: Lid}]
  twin: Lid#second
  onUse: [{target: Lid#second, call: FancyGadget.Weigh, with: 3}]
children:
  - {name: Lid, position: [0, 1, 0], Gadget: {}, FancyGadget#second: {weight: 2}}
)");
        Use<Registry>().Add<Recipe>();
        Use<Registry>().Add<Gadget>();
        Use<Registry>().Add<FancyGadget>();
    }
};

TEST_F(LoadingTest, AnInstanceChangesItsTemplateFieldByFieldAndChildByChild) {
    Add(R"(
- name: A
  template: gadget
  Gadget: {tint: "#ff000080"}
  children: [{name: Lid, position: [0, 2, 0]}, {name: Straw}]
)");
    const Gadget& gadget = Find<Gadget>("/A");
    EXPECT_EQ(gadget.flavour, Flavour::Taro);
    EXPECT_NEAR(gadget.tint.a, 0.5f, 0.01f);
    EXPECT_EQ(gadget.twin->weight, 2.0f);
    // The slot leads to the instance's own Lid, moved to y = 2: a child with a known name changes
    // the template's child, while Straw is added.
    EXPECT_EQ(gadget.slots.at(0).place->Position().y, 2.0f);
    EXPECT_EQ(Object("/A/Straw").GetLayer(), gadget.Object().GetLayer());
}

TEST_F(LoadingTest, OfSeveralTemplatesTheLaterChangesTheEarlier) {
    files.Write("templates/heavy.yaml", "Gadget: {flavour: Plain, weight: 9}");
    Add("- {name: A, template: [heavy, gadget]}");
    EXPECT_EQ(Find<Gadget>("/A").flavour, Flavour::Taro);
    // The gadget template comes later and wins on flavour, but says nothing of the root's weight,
    // so the 9 from heavy stays.
    EXPECT_EQ(Find<Gadget>("/A").weight, 9.0f);
}

TEST_F(LoadingTest, ACloneRefersToItsOwnInsidesAndSharesItsAssets) {
    Add("- {name: A, Gadget: {recipe: recipes/tea}}");
    const Asset<Recipe> recipe = Find<Gadget>("/A").recipe;
    Gadget& first = recipe->product.Instantiate({.position = Vec3(5, 0, 0)});
    // This copies a live gadget rather than one from a file. Its slot must lead to the new Lid at
    // (7, 1, 0), not to the first gadget's at (5, 1, 0).
    const Gadget& second = Template<Gadget>(first).Instantiate({.position = Vec3(7, 0, 0)});

    EXPECT_EQ(second.recipe, recipe);
    EXPECT_EQ(first.slots.at(0).place->Position(), Vec3(5, 1, 0));
    EXPECT_EQ(second.slots.at(0).place->Position(), Vec3(7, 1, 0));
    // Sets the copy's twin to 3. Were the target still the first gadget's Lid, that one would
    // change from 2.
    second.onUse.Invoke();
    EXPECT_EQ(second.twin->weight, 3.0f);
    EXPECT_EQ(first.twin->weight, 2.0f);
    EXPECT_EQ(Use<AssetLibrary>().LoadAll<Recipe>("recipes").size(), 1U);
}

TEST_F(LoadingTest, BadDataIsRefusedWithItsPlaceAndWhatWasExpected) {
    const std::pair<const char*, const char*> cases[] = {
        {"Gizmo: {}", "test.yaml:2: expected a component"},
        {"Recipe: {}", "test.yaml:2: expected a component"},
        {"Gadget: {wieght: 2}", "test.yaml:2: expected a field of Gadget"},
        {"Gadget: {weight: heavy}", "test.yaml:2: expected a number, found 'heavy'"},
        {"Gadget: {weight: nan}", "test.yaml:2: expected a number"},
        {"Gadget: {weight: 0}", "test.yaml:2: Gadget.weight: expected a number above 0"},
        {"Gadget: {flavour: Mango}", "test.yaml:2: expected one of Plain, Taro, found"},
        {"Gadget: {twin: /Nobody}", "test.yaml:2: expected a path from /A"},
        {"Gadget: {slots: [{}]}", "test.yaml:2: expected a value for Slot.place"},
        {"Gadget: {recipe: recipes/coffee}", "test.yaml:2: expected the name of an asset of type Recipe"},
        {"Gadget: {recipe: recipes/../recipes/tea}", "test.yaml:2: expected the name of an asset"},
        {"Gadget: {onUse: [{target: ., call: Gadget.Spin}]}", "test.yaml:2: expected an operation"},
        {"Gadget: {onUse: [{target: ., call: Gadget.Weigh}]}", "test.yaml:2: expected a `with`"},
        {"InteractReceiver: {_localizedInteractPromptString: no.such}", "test.yaml:2: expected a key"},
        {"InteractableToggle: {}", "test.yaml:2: InteractableToggle: expected a InteractReceiver"},
        {"position: [1, 2]", "test.yaml:2: expected a list of 3 numbers"},
        {"name: B", "test.yaml:2: 'name' is given twice"},
        {"tag: [", "expected valid YAML"},
        {"template: loop", "loop.yaml:2: expected an end to the nesting"},
    };
    for (const auto& [line, message] : cases) {
        // The case stands on the second line, hence test.yaml:2, while the loop template is
        // reported under its own file.
        EXPECT_THAT(Refusal(std::string("- name: A\n  ") + line), HasSubstr(message));
    }
    // A refused load must leave no half-built objects behind.
    EXPECT_TRUE(Use<Scene>().Root().Children().empty());
}

}  // namespace
}  // namespace quendrel
