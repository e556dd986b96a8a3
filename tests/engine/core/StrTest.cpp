#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/base/Str.h"

using namespace lh;

namespace {

template <class T>
std::string Streamed(const T& v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

enum Plain { plainTwo = 2 };

// Every piece reads as a stream prints it: log texts and stored keys keep their spelling.
TEST(StrTest, PiecesReadAsAStreamPrintsThem) {
    const float floats[] = {0, -0.0f, 0.1f, 1.5f, -2.25f, 1e-5f, 123456789.0f, 3.14159265f,
                            std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), std::nanf("")};
    for (float f : floats) EXPECT_EQ(Cat(f), Streamed(f)) << f;
    const double doubles[] = {0.000123456789, 1e300, -7.0, 2.0 / 3.0};
    for (double d : doubles) EXPECT_EQ(Cat(d), Streamed(d)) << d;
    EXPECT_EQ(Cat(std::numeric_limits<int64_t>::min()), Streamed(std::numeric_limits<int64_t>::min()));
    EXPECT_EQ(Cat(std::numeric_limits<uint64_t>::max()), Streamed(std::numeric_limits<uint64_t>::max()));
    EXPECT_EQ(Cat(-42), "-42");
    EXPECT_EQ(Cat(size_t{7}), "7");
    EXPECT_EQ(Cat(short{-3}), "-3");
    // Characters stay characters, bytes among them; a bool is a digit.
    EXPECT_EQ(Cat('x', static_cast<unsigned char>('y'), static_cast<signed char>('z')), "xyz");
    EXPECT_EQ(Cat(uint8_t{65}), Streamed(uint8_t{65}));
    EXPECT_EQ(Cat(true, false), "10");
    // Anything else through its operator<<: an unscoped enum as its number, a path quoted.
    EXPECT_EQ(Cat(plainTwo), "2");
    const std::filesystem::path path = "levels/a b.json";
    EXPECT_EQ(Cat(path), Streamed(path));
}

TEST(StrTest, TextsJoinWhole) {
    const std::string s = "two";
    const std::string_view v = "three";
    const char* c = "four";
    char buffer[8] = "five";
    EXPECT_EQ(Cat("one ", s, ' ', v, ' ', c, ' ', buffer, ' ', 5, '/', 6.5f), "one two three four five 5/6.5");
    const char* none = nullptr;
    EXPECT_EQ(Cat("a", none, "b"), "ab");
    EXPECT_EQ(Cat(), "");
    EXPECT_EQ(Cat(std::string("with\0zero", 9)).size(), 9u);
}

}  // namespace
