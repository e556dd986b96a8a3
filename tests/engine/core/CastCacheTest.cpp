/*
 * Holds CachedCast to the results of dynamic_cast over small class hierarchies, then drives a
 * CastCache directly. The cache maps a type and a number to a pointer offset, or to kNone for a
 * cast that has no answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/CastCache.h"

using namespace lh;

namespace {

// The virtual destructor makes the type polymorphic, which dynamic_cast needs of its source.
struct Base {
    virtual ~Base() = default;
    int base = 1;
};
struct Listener {
    virtual ~Listener() = default;
    int listener = 2;
};
struct Plain : Base {};
// Listener is the second base, so a cast to it from Base has to move the pointer.
struct Heard : Base, Listener {};
struct Deeper : Heard {
    double more = 3;
};
// With a virtual base, the distance from Base to the rest depends on the complete object's type.
struct Shared : virtual Base {};
struct Diamond : Shared, Listener {};
// Two Base subobjects: which one a pointer enters by decides what it casts to.
struct Left : Base {};
struct Right : Base {};
struct Twice : Left, Right, Listener {};

}  // namespace

// The remembered answer is dynamic_cast's own, asked again and again through the same and
// through other objects of each type, whatever order the types first come in.
TEST(CastCache, AgreesWithDynamicCastForEveryKindOfInheritance) {
    auto twice = std::make_unique<Twice>();
    std::vector<std::unique_ptr<Base>> owned;
    owned.push_back(std::make_unique<Plain>());
    owned.push_back(std::make_unique<Heard>());
    owned.push_back(std::make_unique<Deeper>());
    owned.push_back(std::make_unique<Diamond>());
    // Types already seen, in new objects: the answer has to fit this object's address and not the
    // first one's.
    owned.push_back(std::make_unique<Heard>());
    owned.push_back(std::make_unique<Plain>());
    std::vector<Base*> objects;
    for (const auto& o : owned) objects.push_back(o.get());
    // Twice does not convert to Base* directly, since it holds two of them. Entering by Left and
    // then by Right gives one dynamic type with two different offsets to the same target.
    objects.push_back(static_cast<Left*>(twice.get()));
    objects.push_back(static_cast<Right*>(twice.get()));
    for (int round = 0; round < 3; ++round) {
        for (Base* b : objects) {
            EXPECT_EQ(CachedCast<Listener>(b), dynamic_cast<Listener*>(b));
            EXPECT_EQ(CachedCast<Heard>(b), dynamic_cast<Heard*>(b));
            EXPECT_EQ(CachedCast<Shared>(b), dynamic_cast<Shared*>(b));
            EXPECT_EQ(CachedCast<Right>(b), dynamic_cast<Right*>(b));
            EXPECT_EQ(CachedCast<const Listener>(b), dynamic_cast<const Listener*>(b));
            const Base* c = b;
            EXPECT_EQ(CachedCast<const Deeper>(c), dynamic_cast<const Deeper*>(c));
        }
    }
    // The static_cast gives the null a source type to cast from.
    EXPECT_EQ(CachedCast<Listener>(static_cast<Base*>(nullptr)), nullptr);
}

// Past the first sizes of its table, every type seen stays found.
TEST(CastCache, KeepsEveryTypeAsItsTableGrows) {
    CastCache cache;
    const std::type_info* types[] = {&typeid(Base),   &typeid(Listener), &typeid(Plain),   &typeid(Heard),
                                     &typeid(Deeper), &typeid(Shared),   &typeid(Diamond), &typeid(Left),
                                     &typeid(Right),  &typeid(Twice),    &typeid(int),     &typeid(double),
                                     &typeid(char),   &typeid(long),     &typeid(short),   &typeid(float),
                                     &typeid(bool),   &typeid(unsigned), &typeid(void*),   &typeid(int*)};
    std::ptrdiff_t offset = 0;
    for (size_t i = 0; i < std::size(types); ++i) {
        // False means the pair is unknown; a remembered failed cast is found, with kNone as its
        // offset.
        EXPECT_FALSE(cache.Find(types[i], 8, offset));
        cache.Add(types[i], 8, static_cast<std::ptrdiff_t>(i));
        // The same type under a second number must stay a separate entry. Odd indexes store kNone
        // and even ones a negative offset: 3 gives kNone, 4 gives -4.
        cache.Add(types[i], 0, i % 2 ? CastCache::kNone : -static_cast<std::ptrdiff_t>(i));
        // Looks up all earlier entries after each addition, so one lost while the table grows
        // shows at once.
        for (size_t k = 0; k <= i; ++k) {
            ASSERT_TRUE(cache.Find(types[k], 8, offset));
            EXPECT_EQ(offset, static_cast<std::ptrdiff_t>(k));
            ASSERT_TRUE(cache.Find(types[k], 0, offset));
            EXPECT_EQ(offset, k % 2 ? CastCache::kNone : -static_cast<std::ptrdiff_t>(k));
        }
    }
}
