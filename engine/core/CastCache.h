#pragma once
// dynamic_cast remembered per dynamic type. This toolchain's dynamic_cast walks the class
// hierarchy comparing type names as strings, and the lookups of the frame loop
// (GameObject::GetComponent, Scene::FindObjectsOfType, a collider's listeners) would pay that
// for every component they pass. The way from an object to one of its types is the same for
// every object of the same dynamic type, entered at the same place of that object: it is worked
// out once with dynamic_cast and then only looked up.
//
// Used from the main thread only, like the scenes whose components it casts.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace lh {

// The remembered casts to one target type: an offset per dynamic type and entry point. (A
// table of something else worked out once per dynamic type may keep it in the offset.)
class CastCache {
public:
    // The offset from the source pointer to the target, or kNone when the cast fails.
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

    // False when this dynamic type, entered `top` bytes from the start of its object, is new.
    bool Find(const std::type_info* type, std::ptrdiff_t top, std::ptrdiff_t& offset) const;
    void Add(const std::type_info* type, std::ptrdiff_t top, std::ptrdiff_t offset);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t top = 0;
        std::ptrdiff_t offset = 0;
    };
    size_t SlotOf(const std::type_info* type, std::ptrdiff_t top) const;

    std::vector<Slot> _slots;  // open addressing, a power of two in size, at most half full
    size_t _used = 0;
};

// dynamic_cast<T*>(from) for a polymorphic `from`, remembered per dynamic type.
template <class T, class From>
T* CachedCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (!from) return nullptr;
    static CastCache cache;
    using Bytes = std::conditional_t<std::is_const_v<From>, const char, char>;
    auto* at = reinterpret_cast<Bytes*>(from);
    const std::type_info* type = &typeid(*from);
    const std::ptrdiff_t top = at - static_cast<const char*>(dynamic_cast<const void*>(from));
    std::ptrdiff_t offset = 0;
    if (!cache.Find(type, top, offset)) {
        T* cast = dynamic_cast<T*>(from);
        cache.Add(type, top, cast ? reinterpret_cast<const char*>(cast) - at : CastCache::kNone);
        return cast;
    }
    return offset == CastCache::kNone ? nullptr : reinterpret_cast<T*>(at + offset);
}

}  // namespace lh
