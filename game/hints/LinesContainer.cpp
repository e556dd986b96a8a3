/*
 * Stores a hint's strokes as XML and reads them back. ToXml builds an element tree from the
 * strokes; FromXml and FromXmlAs parse the bytes into a tree and share ReadLines to turn it into
 * records. Read and Save wrap these with resource and file access, while Convert chains a read in
 * a forced encoding with a write.
 */
#include "game/hints/LinesContainer.h"

#include <fstream>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serialization/Xml.h"

namespace lh {
namespace {

constexpr std::string_view kXsi = "http://www.w3.org/2001/XMLSchema-instance";
constexpr std::string_view kXsd = "http://www.w3.org/2001/XMLSchema";

XmlElement Leaf(std::string name, float value) {
    XmlElement e;
    e.name = std::move(name);
    e.text = XmlFloatText(value);
    return e;
}

// Fails on a missing element as well as on text that is not a float; error may be null when the
// caller wants no reason.
bool ReadCoordinate(const XmlElement& point, std::string_view name, float& out, std::string* error) {
    const XmlElement* e = point.Child(name);
    if (e && ParseXmlFloat(e->text, out)) return true;
    if (error) *error = Cat("a Vector3 without a float '", name, "'");
    return false;
}

// Elements with unexpected names are skipped, and a LineRecord without a line element still adds
// an empty stroke. One bad coordinate, however, rejects the whole hint.
bool ReadLines(const XmlElement& root, std::vector<LineRecord>& out, std::string* error) {
    if (root.name != "LinesContainer") {
        if (error) *error = Cat("the root element is '", root.name, "', not LinesContainer");
        return false;
    }
    const XmlElement* lines = root.Child("lines");
    if (!lines) return true;
    for (const XmlElement& record : lines->children) {
        if (record.name != "LineRecord") continue;
        LineRecord r;
        if (const XmlElement* line = record.Child("line"))
            for (const XmlElement& point : line->children) {
                if (point.name != "Vector3") continue;
                Vec3 v;
                if (!ReadCoordinate(point, "x", v.x, error) || !ReadCoordinate(point, "y", v.y, error) ||
                    !ReadCoordinate(point, "z", v.z, error))
                    return false;
                r.line.push_back(v);
            }
        out.push_back(std::move(r));
    }
    return true;
}

// The stream keeps any failure from open, write or close, so the single test after close covers
// all three. An existing file is replaced.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (file) return true;
    Log::Error(Cat("Hint file cannot be written: ", path.string()));
    return false;
}

}  // namespace

// Level 5 gives 2005 in space, 1005 underwater and 5 in the other worlds. The numbers of different
// worlds stay apart only while level numbers are below 1000.
int LinesContainer::HintNumber(LevelsWorlds world, int level) {
    if (world == LevelsWorlds::space) return level + 2000;
    if (world == LevelsWorlds::underwater) return level + 1000;
    return level;
}

std::string LinesContainer::FileName(int number) {
    return Cat("help", number);
}

std::string LinesContainer::ToXml() const {
    XmlElement root;
    root.name = "LinesContainer";
    root.attributes = {{"xmlns:xsi", std::string(kXsi)}, {"xmlns:xsd", std::string(kXsd)}};
    XmlElement& list = root.children.emplace_back();
    list.name = "lines";
    for (const LineRecord& record : lines) {
        // Each element is filled completely before its next sibling is appended, so a reference
        // into a growing list is not used after the list may have moved.
        XmlElement& r = list.children.emplace_back();
        r.name = "LineRecord";
        XmlElement& line = r.children.emplace_back();
        line.name = "line";
        for (const Vec3& p : record.line) {
            XmlElement& v = line.children.emplace_back();
            v.name = "Vector3";
            v.children = {Leaf("x", p.x), Leaf("y", p.y), Leaf("z", p.z)};
        }
    }
    return WriteXml(root);
}

// Strokes are collected in a local list and moved over only when the whole text was good, so a
// failure halfway leaves lines empty rather than partly filled.
bool LinesContainer::FromXml(std::string_view bytes, std::string* error) {
    lines.clear();
    XmlElement root;
    std::vector<LineRecord> read;
    if (!ParseXml(bytes, root, error) || !ReadLines(root, read, error)) return false;
    lines = std::move(read);
    return true;
}

bool LinesContainer::FromXmlAs(std::string_view bytes, std::string_view encoding, std::string* error) {
    lines.clear();
    XmlElement root;
    std::vector<LineRecord> read;
    if (!ParseXmlAs(bytes, encoding, root, error) || !ReadLines(root, read, error)) return false;
    lines = std::move(read);
    return true;
}

// Looks in helpPath, which a caller may change, whereas Convert reads from the fixed "Help/"
// folder.
bool LinesContainer::Read(Resources& resources, int number) {
    lines.clear();
    const std::string name = helpPath + FileName(number);
    std::string text, error;
    if (!resources.LoadText(name, text)) return false;  // logged by the resources
    if (FromXml(text, &error)) return true;
    Log::Error(Cat("Hint ", name, " cannot be read: ", error));
    return false;
}

bool LinesContainer::Save(const std::filesystem::path& folder, int number) const {
    return WriteFile(folder / FileName(number), ToXml());
}

// Number 12 reads "Help/help12" and writes help12.txt; Save, by contrast, adds no extension. The
// strokes pass through lines, so whatever the container held before is lost.
bool LinesContainer::Convert(Resources& resources, int number, const std::filesystem::path& outFolder) {
    lines.clear();
    const std::string name = "Help/" + FileName(number);
    std::string text, error;
    if (!resources.LoadText(name, text)) return false;  // logged by the resources
    // The encoding is forced here, overriding the one the text declares.
    if (!FromXmlAs(text, "WINDOWS-1252", &error)) {
        Log::Error(Cat("Hint ", name, " cannot be read: ", error));
        return false;
    }
    return WriteFile(outFolder / (FileName(number) + ".txt"), ToXml());
}

// Covers 58 hints and then 34, the second run being underwater levels 1 to 34 by HintNumber. Each
// Convert replaces lines, so after a full run the container holds hint 1034.
bool LinesContainer::ConvertAll(Resources& resources, const std::filesystem::path& outFolder) {
    for (int n = ConvertFirst; n <= ConvertLast; ++n)
        if (!Convert(resources, n, outFolder)) return false;
    for (int n = ConvertUnderwaterFirst; n <= ConvertUnderwaterLast; ++n)
        if (!Convert(resources, n, outFolder)) return false;
    return true;
}

}  // namespace lh
