#pragma once
// A reference to a scene object or component that reads as none once the target is destroyed.
// Every Object and Component carries a lifetime token; a Ref watches it.

#include <memory>

namespace eng {

class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    const std::shared_ptr<const char>& LifeToken() const { return life_; }
    // Called when the target is really destroyed (end of frame), before its memory goes.
    void EndLife() { life_.reset(); }
    bool Alive() const { return life_ != nullptr; }

private:
    std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) token_ = target->LifeToken();
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const char> token_;
};

}  // namespace eng
