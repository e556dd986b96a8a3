#pragma once
// A key per type, the same wherever in the program it is asked for, compared as a pointer: a
// std::type_index compares (and hashes) the types' names, a string walk for every lookup.

namespace lh {

template <class T>
const void* TypeKey() {
    static const char key = 0;
    return &key;
}

}  // namespace lh
