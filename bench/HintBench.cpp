// The hint of a legacy level: reading its file and building the vertices of its lines, as the
// hint dialog does (LinesContainer over the engine's XML tree, then the curve of each stroke),
// against the most direct way to the same vertices: pugixml alone on the same bytes, each point
// read with strtof straight from the document, and the same curve.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/drawing/BezierPath.h"
#include "game/hints/LinesContainer.h"

namespace {

constexpr float kBezierScale = 0.25f;

// The largest shipped hint file.
std::filesystem::path LargestHint() {
    std::filesystem::path best;
    std::uintmax_t size = 0;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(LINEHAUL_ASSETS_DIR) / "Help"))
        if (e.is_regular_file() && e.file_size() > size) {
            size = e.file_size();
            best = e.path();
        }
    return best;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<lh::Vec3> Curve(const std::vector<lh::Vec3>& points) {
    lh::BezierPath path;
    path.Interpolate(points, kBezierScale);
    return path.GetDrawingPoints2();
}

void BM_HintReadAndBuildLines(benchmark::State& state) {
    const std::filesystem::path file = LargestHint();
    size_t vertices = 0;
    for (auto _ : state) {
        lh::LinesContainer container;
        if (!container.FromXml(ReadFile(file))) state.SkipWithError("the hint does not read");
        vertices = 0;
        for (const lh::LineRecord& r : container.lines) vertices += Curve(r.line).size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_HintReadAndBuildLines);

void BM_HintPugixmlAndDirectVertices(benchmark::State& state) {
    const std::filesystem::path file = LargestHint();
    size_t vertices = 0;
    for (auto _ : state) {
        const std::string bytes = ReadFile(file);
        pugi::xml_document doc;
        if (!doc.load_buffer(bytes.data(), bytes.size())) state.SkipWithError("the hint does not parse");
        vertices = 0;
        for (pugi::xml_node record : doc.child("LinesContainer").child("lines").children("LineRecord")) {
            std::vector<lh::Vec3> points;
            for (pugi::xml_node v : record.child("line").children("Vector3"))
                points.push_back({std::strtof(v.child_value("x"), nullptr),
                                  std::strtof(v.child_value("y"), nullptr),
                                  std::strtof(v.child_value("z"), nullptr)});
            vertices += Curve(points).size();
        }
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_HintPugixmlAndDirectVertices);

}  // namespace
