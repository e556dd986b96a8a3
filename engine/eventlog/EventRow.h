#pragma once
// One recorded event: when, in which session, what kind, its name, an optional number, extra
// fields as JSON text and the grouping value that was current.
#include <cstdint>
#include <optional>
#include <string>

namespace lh {

struct EventRow {
    // Row number in the log, set when the row is read back (0 while it waits to be written).
    int64_t id = 0;
    // UTC seconds since 1970-01-01.
    double time = 0;
    std::string session;
    std::string kind;
    // The event's id, or its parts joined by ':'.
    std::string name;
    std::optional<double> value;
    // A JSON object.
    std::string fields = "{}";
    std::string dimension;
};

}  // namespace lh
