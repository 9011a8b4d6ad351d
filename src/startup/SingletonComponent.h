// A base for component types that want one shared instance: the first component made is the instance, a
// duplicate removes itself, and asking for the instance when none exists makes a temporary object carrying one.
#pragma once

#include <exception>
#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/TypeName.h"

// T derives from SingletonComponent<T> and can be made without arguments (the temporary instance needs that).
template <class T>
class SingletonComponent : public engine::Component {
public:
    ~SingletonComponent() override {
        // A destroyed instance is no instance; this also forgets it when the scenes are torn down at quit.
        if (instance == this) instance = nullptr;
    }

    // The live instance, else a temporary one. Every T makes itself the instance when it is made while none
    // lives, so a live T that is not the instance cannot exist and the scenes need no search.
    static T* Instance(engine::Engine& engine) {
        if (!instance) createTemporary(engine);
        return instance;
    }

    virtual void Init() {}
    void Idle() {}
    bool IsValid(engine::Engine& engine) { return Instance(engine) == this; }

protected:
    void attached() override {
        if (instance && instance != this) {
            engine::log::error("Destory for " + engine::typeName<SingletonComponent>());
            owner()->destroyComponent(*this);
            return;
        }
        instance = static_cast<T*>(this);
        Init();
    }

private:
    static void createTemporary(engine::Engine& engine) {
        const std::string name = engine::typeName<T>();
        engine::log::warning("No instance of " + name + ", a temporary one is created.");
        engine::SceneObject* object = engine.scene().root().createChild("Temp Instance of " + name);
        try {
            object->addComponent<T>();
        } catch (const std::exception&) {
            engine::log::error("Problem during the creation of " + name);
        }
    }

    static inline T* instance = nullptr;
};
