/*
 * Turns JSON scene descriptions into Scene trees, either in one go (load, build, instantiate) or
 * in slices (beginLoad, then step until built). Both ways go through buildNode, which creates one
 * object and runs the registered factory for each of its component entries. For sliced loading,
 * flatten first lists the nodes with parents ahead of their children, so step can find each parent
 * among the objects already built. Bad descriptions are reported by exceptions.
 */
#include "engine/SceneLoader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/BoxCollider.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"

namespace engine {

namespace {

// The largest size_t cannot be an index into the node list, so it marks objects that hang directly
// from the scene's root.
constexpr std::size_t noParent = static_cast<std::size_t>(-1);

// An absent key gives the fallback, but a present one must be an array of exactly three: [1, 2]
// throws instead of being padded.
Vec3 vec3(const nlohmann::json& node, const char* key, Vec3 fallback) {
    if (!node.contains(key)) return fallback;
    const auto& v = node.at(key);
    if (!v.is_array() || v.size() != 3) throw std::runtime_error(std::string("\"") + key + "\" needs three numbers");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

Color color(const nlohmann::json& node, const char* key, Color fallback) {
    if (!node.contains(key)) return fallback;
    const auto& v = node.at(key);
    if (!v.is_array() || (v.size() != 3 && v.size() != 4))
        throw std::runtime_error(std::string("\"") + key + "\" needs three or four numbers");
    // A missing fourth number means opaque: [1, 0, 0] becomes 1, 0, 0, 1.
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
}

void buildSprite(SceneObject& object, const nlohmann::json& d, Resources& resources) {
    auto material = std::make_shared<Material>();
    // The material gets a plain pointer to a texture that the Resources cache owns, so the
    // Resources must outlive the sprite.
    if (d.contains("texture")) material->setTexture(&resources.texture(d.at("texture").get<std::string>()));
    material->setColor(color(d, "color", Color{}));
    // The size goes through vec3, so it needs three numbers although just x and y are used: [2, 3,
    // 0] makes a 2 by 3 sprite, while [2, 3] throws.
    const Vec3 size = vec3(d, "size", {1.0f, 1.0f, 0.0f});
    auto* sprite = object.addComponent<Sprite>(std::move(material), Vec2{size.x, size.y});
    sprite->setCullBackFace(d.value("cullBackFace", true));
}

void buildCollider(SceneObject& object, const nlohmann::json& d, Resources&) {
    object.addComponent<BoxCollider>(vec3(d, "size", {1.0f, 1.0f, 0.01f}), vec3(d, "center", {}));
}

}  // namespace

SceneLoader::SceneLoader(Resources& resources) : resources_(resources) {
    registerComponent("sprite", buildSprite);
    registerComponent("collider", buildCollider);
}

SceneLoader::~SceneLoader() = default;

void SceneLoader::registerComponent(const std::string& type, ComponentFactory factory) {
    // Registering a type again replaces its factory, and that includes the two the constructor
    // sets up.
    factories_[type] = std::move(factory);
}

std::string SceneLoader::sceneFile(const std::string& sceneName) const {
    const std::string exact = resources_.file("Scenes/" + sceneName, ".json");
    std::error_code ec;
    if (std::filesystem::exists(exact, ec)) return exact;
    // Scene names are not case-sensitive: "game" finds Game.json.
    const auto folder = std::filesystem::path(exact).parent_path();
    const auto lower = [](std::string text) {
        // The parameter is unsigned char because tolower is undefined for negative values, which a
        // plain char can hold for non-ASCII bytes.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    const std::string wanted = lower(std::filesystem::path(exact).filename().string());
    // With the error code passed, a folder that cannot be opened gives an empty loop instead of an
    // exception. The exact path is then returned, so the later open error names the file that was
    // asked for.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (lower(entry.path().filename().string()) == wanted) return entry.path().string();
    return exact;
}

SceneObject* SceneLoader::buildNode(const nlohmann::json& node, SceneObject& parent) {
    if (!node.is_object()) throw std::runtime_error("an object description must be a JSON object");
    // The object joins its parent before its description is read in full. If a later key throws,
    // build discards the whole scene, but a direct call to instantiate leaves the part built so
    // far under the parent.
    SceneObject* object = parent.createChild(node.value("name", std::string{}));
    object->setActive(node.value("active", true));
    object->setLocalPosition(vec3(node, "position", {}));
    object->setLocalEulerAngles(vec3(node, "rotation", {}));
    object->setLocalScale(vec3(node, "scale", {1.0f, 1.0f, 1.0f}));
    if (node.contains("components")) {
        // nlohmann::json keeps object keys sorted, so components are added in alphabetical order
        // of type, "collider" before "sprite", whatever the order in the file.
        for (const auto& [type, description] : node.at("components").items()) {
            auto it = factories_.find(type);
            if (it == factories_.end())
                throw std::runtime_error("unknown component \"" + type + "\" on \"" + object->path() + "\"");
            it->second(*object, description, resources_);
        }
    }
    return object;
}

SceneObject* SceneLoader::instantiate(const nlohmann::json& node, SceneObject& parent) {
    SceneObject* object = buildNode(node, parent);
    // The children are built after the object's own components, so a factory sees an object that
    // has no children yet.
    if (node.contains("children"))
        for (const auto& child : node.at("children")) instantiate(child, *object);
    return object;
}

std::unique_ptr<Scene> SceneLoader::build(const std::string& sceneName, const nlohmann::json& description) {
    auto scene = std::make_unique<Scene>(sceneName);
    if (!description.is_object() || !description.contains("objects") || !description.at("objects").is_array())
        throw std::runtime_error("scene \"" + sceneName + "\" needs an \"objects\" array");
    for (const auto& node : description.at("objects")) instantiate(node, scene->root());
    return scene;
}

namespace {
nlohmann::json readJson(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file);
    auto parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded()) throw std::runtime_error(file + " is not valid JSON");
    return parsed;
}
}  // namespace

std::unique_ptr<Scene> SceneLoader::load(const std::string& sceneName) {
    return build(sceneName, readJson(sceneFile(sceneName)));
}

void SceneLoader::flatten(const nlohmann::json& node, std::size_t parent, std::vector<Pending::Node>& out) {
    // The index is taken before the push, so it is this node's own place. A with children B and C,
    // followed by D, gives A (no parent), B (0), C (0), D (no parent).
    const std::size_t self = out.size();
    out.push_back({&node, parent});
    if (node.is_object() && node.contains("children"))
        for (const auto& child : node.at("children")) flatten(child, self, out);
}

std::unique_ptr<SceneLoader::Pending> SceneLoader::beginLoad(const std::string& sceneName) {
    auto pending = std::make_unique<Pending>();
    pending->name_ = sceneName;
    // The parsed JSON is kept in the Pending because nodes_ holds pointers into it; it must stay
    // unchanged until the last object is built.
    pending->description_ = std::make_unique<nlohmann::json>(readJson(sceneFile(sceneName)));
    const auto& d = *pending->description_;
    if (!d.is_object() || !d.contains("objects") || !d.at("objects").is_array())
        throw std::runtime_error("scene \"" + sceneName + "\" needs an \"objects\" array");
    pending->scene_ = std::make_unique<Scene>(sceneName);
    for (const auto& node : d.at("objects")) flatten(node, noParent, pending->nodes_);
    return pending;
}

// built_ grows in step with next_, so built_[i] is the object made from nodes_[i], and a parent's
// index is always below next_. Call take() only once built() is true, since top-level objects
// still need scene_ here.
void SceneLoader::step(Pending& pending, std::size_t objects) {
    for (std::size_t n = 0; n < objects && !pending.built(); ++n) {
        const auto& node = pending.nodes_[pending.next_];
        SceneObject& parent = node.parent == noParent ? pending.scene_->root() : *pending.built_[node.parent];
        pending.built_.push_back(buildNode(*node.description, parent));
        ++pending.next_;
    }
}

// With 5 of 20 objects built this gives 0.9 * 0.25 = 0.225. A scene without objects reports 0.9 at
// once.
float SceneLoader::Pending::progress() const {
    // Building counts to 0.9; the last tenth is the activation, so a held scene stays at 0.9.
    const float built = nodes_.empty() ? 1.0f : static_cast<float>(next_) / static_cast<float>(nodes_.size());
    return 0.9f * built;
}

}  // namespace engine
