/*
 * Builds interface components from the JSON data of scene objects. Each factory registered with
 * the loader first checks the field names, then adds its component and sets it up, using a default
 * for an absent optional field. Small readers for vectors, colours, named choices and borders are
 * shared between the factories, and so is the setup common to the pressable elements. Mistakes
 * these helpers detect are thrown as exceptions that carry the object's path, so a bad scene stops
 * with the place named.
 */
#include "engine/ui/ComponentFactories.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSizeGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

namespace {

using nlohmann::json;

// Being noreturn, it can end a branch of a function that returns a value, and callers can rely on
// their checks having passed.
[[noreturn]] void fail(const SceneObject& object, const std::string& what) {
    throw std::runtime_error("\"" + object.path() + "\": " + what);
}

// A misspelled field is an error instead of a silently used default. Only one level of names is
// checked, so nested objects such as "tints" and "plate" are checked by their own readers. A new
// field must be added to the list as well as read.
void checkFields(const SceneObject& object, const char* type, const json& d, std::initializer_list<const char*> known) {
    if (!d.is_object()) fail(object, std::string(type) + " needs a JSON object");
    for (const auto& [key, value] : d.items())
        if (std::none_of(known.begin(), known.end(), [&key](const char* k) { return key == k; }))
            fail(object, std::string("unknown field \"") + key + "\" in " + type);
}

Vec2 vec2(const SceneObject& o, const json& d, const char* key, Vec2 fallback) {
    if (!d.contains(key)) return fallback;
    const json& v = d.at(key);
    // One number serves both axes: "size": 40 gives 40 by 40.
    if (v.is_number()) return {v.get<float>(), v.get<float>()};
    if (!v.is_array() || v.size() != 2) fail(o, std::string("\"") + key + "\" needs two numbers");
    return {v[0].get<float>(), v[1].get<float>()};
}

// Value of one hexadecimal digit in either case, or -1 for another character, which the colour
// reader turns into an error.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Colours are [r, g, b(, a)] from 0 to 1, or "#rrggbb" / "#rrggbbaa".
Color color(const SceneObject& o, const json& d, const char* key, Color fallback) {
    if (!d.contains(key)) return fallback;
    const json& v = d.at(key);
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') fail(o, std::string("\"") + key + "\" is not #rrggbb(aa)");
        // Alpha starts at 255, so the six-digit form is opaque.
        int bytes[4] = {0, 0, 0, 255};
        // `i` steps over digit pairs behind the '#', and i / 2 is the channel. In "#ff8000" the
        // pairs at i = 0, 2 and 4 give 255, 8 * 16 + 0 = 128 and 0; the nine-character form adds a
        // fourth pair for alpha.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
            const int hi = hexDigit(s[i + 1]), lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
            if (hi < 0 || lo < 0) fail(o, std::string("\"") + key + "\" is not #rrggbb(aa)");
            bytes[i / 2] = hi * 16 + lo;
        }
        return Color::rgb255(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4))
        fail(o, std::string("\"") + key + "\" needs three or four numbers");
    // Components given as numbers are passed on as they are, without clamping to 0 to 1; a missing
    // fourth one means opaque.
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
}

// Looks up an enum value by its name in the scene. The fallback covers an absent field only: a
// name not in the table is an error.
template <class E>
E choice(const SceneObject& o, const json& d, const char* key, const std::map<std::string, E>& names, E fallback) {
    if (!d.contains(key)) return fallback;
    const auto it = names.find(d.at(key).get<std::string>());
    if (it == names.end()) fail(o, std::string("unknown value of \"") + key + "\"");
    return it->second;
}

// Leaves `out` untouched when there is no "border", so the caller must have filled it with its
// defaults beforehand. A single number sets the four sides alike.
void border(const SceneObject& o, const json& d, float (&out)[4]) {
    if (!d.contains("border")) return;
    const json& v = d.at("border");
    if (v.is_number()) {
        std::fill(std::begin(out), std::end(out), v.get<float>());
        return;
    }
    if (!v.is_array() || v.size() != 4) fail(o, "\"border\" needs one or four numbers (left, bottom, right, top)");
    for (int i = 0; i < 4; ++i) out[i] = v[i].get<float>();
}

// Reuses a transform the object already has, so that reading "rect" does not add a second one.
RectTransform& rectOf(SceneObject& o) {
    if (auto* rt = o.getComponent<RectTransform>()) return *rt;
    return *o.addComponent<RectTransform>();
}

void buildRect(SceneObject& o, const json& d, Resources&) {
    checkFields(
        o, "rect", d,
        {"anchor", "anchorMin", "anchorMax", "pivot", "size", "pos", "stretch", "offsetMin", "offsetMax", "rotation"});
    RectTransform& rt = rectOf(o);
    // Applied first as a starting point: the fields read below replace what it sets. With
    // "stretch" and "anchorMin" [0, 0.5], the anchors become (0, 0.5) to (1, 1).
    if (d.value("stretch", false)) {
        rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rt.setSizeDelta({0.0f, 0.0f});
    }
    // "anchor" is shorthand for both corners, and "anchorMin" or "anchorMax" overrides its own
    // one. Without "anchor" each corner falls back to its current value, which keeps the far
    // corner set by "stretch".
    const Vec2 anchor = vec2(o, d, "anchor", rt.anchorMin());
    rt.setAnchors(vec2(o, d, "anchorMin", anchor),
                  vec2(o, d, "anchorMax", d.contains("anchor") ? anchor : rt.anchorMax()));
    rt.setPivot(vec2(o, d, "pivot", rt.pivot()));
    rt.setSizeDelta(vec2(o, d, "size", rt.sizeDelta()));
    // Set only when present, so an absent field leaves the position as it is instead of moving it
    // to zero.
    if (d.contains("pos")) rt.setAnchoredPosition(vec2(o, d, "pos", {}));
    if (d.contains("rotation")) rt.setRotation(d.at("rotation").get<float>());
    // The offsets come last, when the anchors, pivot, size and position they are applied on top of
    // are settled.
    if (d.contains("offsetMin")) rt.setOffsetMin(vec2(o, d, "offsetMin", {}));
    if (d.contains("offsetMax")) rt.setOffsetMax(vec2(o, d, "offsetMax", {}));
}

void buildImage(SceneObject& o, const json& d, Resources& resources) {
    checkFields(
        o, "image", d,
        {"texture", "color", "type", "border", "borderScale", "fill", "fillMethod", "raycast", "preserveAspect"});
    auto* image = o.addComponent<Image>();
    if (d.contains("texture")) image->setTexture(&resources.texture(d.at("texture").get<std::string>()));
    image->setColor(color(o, d, "color", Color{}));
    image->setType(choice<Image::Type>(
        o, d, "type",
        {{"simple", Image::Type::Simple}, {"sliced", Image::Type::Sliced}, {"filled", Image::Type::Filled}},
        Image::Type::Simple));
    // Zeroed here because border() writes nothing when the field is absent.
    float b[4] = {0, 0, 0, 0};
    border(o, d, b);
    image->setBorder(b[0], b[1], b[2], b[3]);
    image->setBorderScale(d.value("borderScale", 1.0f));
    image->setFillAmount(d.value("fill", 1.0f));
    image->setFillMethod(choice<Image::FillMethod>(
        o, d, "fillMethod", {{"horizontal", Image::FillMethod::Horizontal}, {"vertical", Image::FillMethod::Vertical}},
        Image::FillMethod::Horizontal));
    // Images take touches unless told otherwise, while texts must ask for it. A touch on a
    // button's caption thus passes the text and can land on the image beneath.
    image->setRaycastTarget(d.value("raycast", true));
    image->setPreserveAspect(d.value("preserveAspect", false));
}

// Names accepted by "align". The middle of both axes is called "center", without a "middle"
// prefix.
const std::map<std::string, TextAlign> alignments = {
    {"upperLeft", TextAlign::UpperLeft},   {"upperCenter", TextAlign::UpperCenter},
    {"upperRight", TextAlign::UpperRight}, {"middleLeft", TextAlign::MiddleLeft},
    {"center", TextAlign::MiddleCenter},   {"middleRight", TextAlign::MiddleRight},
    {"lowerLeft", TextAlign::LowerLeft},   {"lowerCenter", TextAlign::LowerCenter},
    {"lowerRight", TextAlign::LowerRight},
};

// Reads the nested "plate" object of a text. Padding and border keep the defaults of Text::Plate
// when absent.
Text::Plate plate(SceneObject& o, const json& d, Resources& resources) {
    checkFields(o, "text plate", d, {"texture", "color", "padding", "border", "borderScale"});
    Text::Plate p;
    // The plate holds a bare pointer to a texture obtained from Resources, so that texture must
    // stay alive as long as the plate is used.
    if (d.contains("texture")) p.texture = &resources.texture(d.at("texture").get<std::string>());
    p.color = color(o, d, "color", Color{});
    p.padding = vec2(o, d, "padding", p.padding);
    border(o, d, p.border);
    p.borderScale = d.value("borderScale", 1.0f);
    return p;
}

void buildText(SceneObject& o, const json& d, Resources& resources) {
    checkFields(o, "text", d, {"text", "key", "size", "color", "align", "wrap", "bold", "bestFit", "raycast", "plate"});
    auto* text = o.addComponent<Text>();
    text->setText(d.value("text", std::string{}));
    text->setKey(d.value("key", std::string{}));
    text->setFontSize(d.value("size", 24.0f));
    text->setColor(color(o, d, "color", Color{}));
    text->setAlignment(choice(o, d, "align", alignments, TextAlign::MiddleCenter));
    text->setWrap(d.value("wrap", false));
    text->setBold(d.value("bold", false));
    // The presence of the field turns fitting on and its number is handed over with it; leave the
    // field out to keep fitting off.
    if (d.contains("bestFit")) text->setBestFit(true, d.at("bestFit").get<float>());
    text->setRaycastTarget(d.value("raycast", false));
    if (d.contains("plate")) text->setPlate(plate(o, d.at("plate"), resources));
}

// Setup shared by button, toggle, switch and scrollbar. It does not check the outer object, so
// each caller must list "interactable", "target" and "tints" among its known fields.
void selectable(SceneObject& o, const json& d, Selectable& s) {
    s.setInteractable(d.value("interactable", true));
    if (d.contains("target")) s.setTargetPath(d.at("target").get<std::string>());
    if (!d.contains("tints")) return;
    const json& t = d.at("tints");
    checkFields(o, "tints", t, {"normal", "pressed", "disabled", "fade"});
    // Starts from the default tints, so a scene may give just one of them, for example "pressed",
    // and keep the rest.
    Selectable::Tints tints;
    tints.normal = color(o, t, "normal", tints.normal);
    tints.pressed = color(o, t, "pressed", tints.pressed);
    tints.disabled = color(o, t, "disabled", tints.disabled);
    tints.fadeDuration = t.value("fade", tints.fadeDuration);
    s.setTints(tints);
}

}  // namespace

// Ties each component name used in scenes to its factory. The lambdas capture `tweens` and
// `camera` by reference, and the components receive them too, so both must outlive the loader's
// use of these factories and the objects built. Where value() reads a field, the default applies
// only if the field is absent; a value of the wrong type throws from the JSON library.
void registerInterfaceComponents(SceneLoader& loader, Tweens& tweens, const Camera& camera) {
    loader.registerComponent("canvas", [&camera](SceneObject& o, const json& d, Resources&) {
        // The empty list accepts no fields at all: only {} passes.
        checkFields(o, "canvas", d, {});
        o.addComponent<Canvas>(camera);
    });
    loader.registerComponent("rect", buildRect);
    loader.registerComponent("image", buildImage);
    loader.registerComponent("text", buildText);
    loader.registerComponent("button", [&tweens](SceneObject& o, const json& d, Resources&) {
        checkFields(o, "button", d, {"interactable", "target", "tints"});
        selectable(o, d, *o.addComponent<Button>(&tweens));
    });
    loader.registerComponent("toggle", [&tweens](SceneObject& o, const json& d, Resources&) {
        checkFields(o, "toggle", d, {"interactable", "target", "tints", "isOn", "checkmark", "group"});
        auto* t = o.addComponent<Toggle>(&tweens);
        selectable(o, d, *t);
        if (d.contains("checkmark")) t->setCheckmarkPath(d.at("checkmark").get<std::string>());
        t->setInGroup(d.value("group", false));
        // The starting state is applied last, once the check mark's path and the group flag are in
        // place.
        t->setIsOnWithoutNotify(d.value("isOn", false));
    });
    loader.registerComponent("toggleGroup", [](SceneObject& o, const json& d, Resources&) {
        checkFields(o, "toggleGroup", d, {"allowSwitchOff"});
        o.addComponent<ToggleGroup>()->setAllowSwitchOff(d.value("allowSwitchOff", false));
    });
    loader.registerComponent("switch", [&tweens](SceneObject& o, const json& d, Resources&) {
        checkFields(o, "switch", d,
                    {"interactable", "target", "tints", "isOn", "handle", "onTrack", "handleOff", "handleOn"});
        auto* s = o.addComponent<Switch>(&tweens);
        selectable(o, d, *s);
        // Parts come before the state, so the handle's two positions are known when set() runs. By
        // default they are -24 and 24, a travel of 48.
        s->setParts(d.value("handle", std::string("Handle")), d.value("onTrack", std::string("TrackOn")),
                    d.value("handleOff", -24.0f), d.value("handleOn", 24.0f));
        s->set(d.value("isOn", false), false);
    });
    loader.registerComponent("scrollbar", [&tweens](SceneObject& o, const json& d, Resources&) {
        checkFields(o, "scrollbar", d, {"interactable", "target", "tints", "value", "size", "handle"});
        auto* s = o.addComponent<Scrollbar>(&tweens);
        selectable(o, d, *s);
        if (d.contains("handle")) s->setHandlePath(d.at("handle").get<std::string>());
        // Size is set before the value, so the value is applied to a bar whose handle path and
        // size are already given.
        s->setSize(d.value("size", 0.2f));
        s->setValueWithoutNotify(d.value("value", 1.0f));
    });
    loader.registerComponent("scrollView", [](SceneObject& o, const json& d, Resources&) {
        checkFields(o, "scrollView", d,
                    {"viewport", "content", "scrollbar", "movement", "elasticity", "inertia", "deceleration"});
        auto* s = o.addComponent<ScrollView>();
        // A scene whose objects follow these default names can leave the three fields out.
        s->setParts(d.value("viewport", std::string("Viewport")), d.value("content", std::string("Viewport/Content")),
                    d.value("scrollbar", std::string("Scrollbar Vertical")));
        s->setMovement(choice<ScrollView::Movement>(o, d, "movement",
                                                    {{"elastic", ScrollView::Movement::Elastic},
                                                     {"clamped", ScrollView::Movement::Clamped},
                                                     {"unrestricted", ScrollView::Movement::Unrestricted}},
                                                    ScrollView::Movement::Elastic));
        s->setElasticity(d.value("elasticity", 0.1f));
        s->setInertia(d.value("inertia", true));
        s->setDecelerationRate(d.value("deceleration", 0.135f));
    });
    loader.registerComponent("canvasGroup", [](SceneObject& o, const json& d, Resources&) {
        checkFields(o, "canvasGroup", d, {"alpha", "blocksRaycasts", "interactable"});
        auto* g = o.addComponent<CanvasGroup>();
        // setAlpha() clamps to 0 to 1, so 1.5 in a scene becomes 1.
        g->setAlpha(d.value("alpha", 1.0f));
        g->setBlocksRaycasts(d.value("blocksRaycasts", true));
        g->setInteractable(d.value("interactable", true));
    });
    loader.registerComponent("mask", [](SceneObject& o, const json& d, Resources&) {
        checkFields(o, "mask", d, {"showGraphic"});
        // With false the object's own graphics are not drawn, but its rectangle still clips the
        // children.
        o.addComponent<Mask>()->setShowGraphic(d.value("showGraphic", true));
    });
    loader.registerComponent("textSizeGroup", [](SceneObject& o, const json& d, Resources&) {
        checkFields(o, "textSizeGroup", d, {"members"});
        // The member list goes to the constructor; an absent field gives an empty list.
        o.addComponent<TextSizeGroup>(d.value("members", std::vector<std::string>{}));
    });
}

}  // namespace engine::ui
