#pragma once
// Something attached to a scene object: a script, a widget, a collider, an animator. Component
// types are created by name from the registry so that templates (JSON) can carry them.

#include <memory>
#include <string_view>

#include "platform/json/Fields.h"
#include "platform/scene/Method.h"
#include "platform/scene/PointerHooks.h"
#include "platform/scene/Ref.h"

namespace eng {

class Object;

class Component : public Tracked {
public:
    ~Component() override = default;

    Object* object() const { return object_; }
    // The registered type name ("Button", "UiManager").
    virtual std::string_view TypeName() const = 0;
    // Fields a template may set, listed with ENG_FIELDS in the concrete class.
    virtual void VisitFields(FieldVisitor&) {}
    // Methods callable by name (ENG_METHODS); empty unless the class declares some.
    virtual const MethodTable& Methods() const;
    // The pointer hooks the concrete class overrides (PointerHandler bits); ENG_COMPONENT fills it.
    virtual unsigned overriddenPointerHooks() const { return 0; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);

    // Lifecycle notifications, called by the scene. Scripts turn them into their hooks.
    virtual void OnAttached() {}
    virtual void OnActivated() {}    // enabled and object active in hierarchy
    virtual void OnDeactivated() {}  // no longer both
    virtual void OnDestroying() {}

    template <class T>
    T* GetComponent() const;

private:
    friend class Object;
    Object* object_ = nullptr;
    bool enabled_ = true;
};

}  // namespace eng

// Declares a component class: its registered name and the base whose method table it extends.
#define ENG_COMPONENT(Class, Base)                                 \
public:                                                            \
    using Self = Class;                                            \
    using Super = Base;                                            \
    static constexpr std::string_view kTypeName = #Class;          \
    std::string_view TypeName() const override { return kTypeName; } \
    unsigned overriddenPointerHooks() const override {             \
        return ::eng::detail::DeclaredPointerHooks<Class>();        \
    }

#define ENG_SCRIPT(Class, Base) ENG_COMPONENT(Class, Base)
