/*
 * Converts between XML bytes and a plain XmlElement tree, with pugixml doing the parsing and
 * writing. Input whose declaration names an encoding outside the UTF family is first converted to
 * UTF-8 by iconv; everything else goes straight to pugixml, which detects the encoding. The parsed
 * document is then copied into the tree, and WriteXml goes the opposite way. The float helpers at
 * the end convert numbers to and from their XML spelling, independent of the tree.
 */
#include "engine/serialization/Xml.h"

#include <iconv.h>

#include <pugixml.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace lh {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The encoding named by the declaration of a byte-compatible-with-ASCII document; empty when
// there is none or it is one pugixml reads itself.
std::string DeclaredEncoding(std::string_view bytes) {
    // A byte order mark settles the encoding, so the declaration is not consulted.
    if (bytes.substr(0, 2) == "\xFE\xFF" || bytes.substr(0, 2) == "\xFF\xFE" ||
        bytes.substr(0, 3) == kUtf8Bom)
        return {};
    if (bytes.substr(0, 5) != "<?xml") return {};
    const size_t end = bytes.find("?>");
    if (end == std::string_view::npos) return {};
    const std::string_view decl = bytes.substr(0, end);
    const size_t at = decl.find("encoding");
    if (at == std::string_view::npos) return {};
    size_t q = decl.find_first_of("\"'", at);
    if (q == std::string_view::npos) return {};
    // The closing quote must be of the same kind as the opening one, as XML allows either.
    const size_t close = decl.find(decl[q], q + 1);
    if (close == std::string_view::npos) return {};
    // Lower case serves the comparison only; the name is returned as written. "ISO-8859-1" comes
    // back unchanged, while "UTF-8" gives an empty result.
    std::string name = Lower(decl.substr(q + 1, close - q - 1));
    if (name == "utf-8" || name == "utf8" || name.rfind("utf-16", 0) == 0 || name.rfind("utf-32", 0) == 0)
        return {};
    return std::string(decl.substr(q + 1, close - q - 1));
}

bool ToUtf8(std::string_view bytes, std::string_view encoding, std::string& out, std::string* error) {
    iconv_t cd = iconv_open("UTF-8", std::string(encoding).c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        if (error) *error = "unknown encoding '" + std::string(encoding) + "'";
        return false;
    }
    out.clear();
    // iconv takes a pointer to non-const input, so it works on a copy.
    std::string input(bytes);
    char* in = input.data();
    size_t inLeft = input.size();
    char buffer[4096];
    bool ok = true;
    // Each round converts as much as fits into the buffer, while iconv advances the input pointer
    // and lowers the count of bytes left.
    while (inLeft > 0) {
        char* o = buffer;
        size_t outLeft = sizeof buffer;
        const size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
        out.append(buffer, o);
        // E2BIG only means that the buffer is full, and the next round continues with an empty
        // one. Other errors are invalid or cut-off sequences and end the conversion; with 10 bytes
        // of input and 4 left, the reported offset is 6.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            ok = false;
            if (error)
                *error = "bytes that are not " + std::string(encoding) + " at offset " +
                         std::to_string(input.size() - inLeft);
            // Leaves the loop instead of returning, so the descriptor is still closed below.
            break;
        }
    }
    iconv_close(cd);
    return ok;
}

// Appends to the given element, so it expects an empty one. Text and CDATA pieces are joined and
// their position among the children is lost: "a", a child, then "c" gives the text "ac".
void Copy(const pugi::xml_node& node, XmlElement& out) {
    out.name = node.name();
    for (const pugi::xml_attribute& a : node.attributes()) out.attributes.emplace_back(a.name(), a.value());
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            out.children.emplace_back();
            // The reference to the last child stays valid, since the recursion grows only that
            // child's own lists.
            Copy(child, out.children.back());
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out.text += child.value();
        }
    }
}

bool Parse(std::string_view bytes, pugi::xml_encoding encoding, XmlElement& root, std::string* error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result r =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_declaration, encoding);
    if (!r) {
        if (error) *error = std::string(r.description()) + " at offset " + std::to_string(r.offset);
        return false;
    }
    // The parse flags keep the declaration as a node of the document; this call skips it and finds
    // the first real element.
    const pugi::xml_node element = doc.document_element();
    if (!element) {
        if (error) *error = "no root element";
        return false;
    }
    // Cleared only after a successful parse, so a failure leaves the caller's tree as it was.
    root = XmlElement{};
    Copy(element, root);
    return true;
}

void Build(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    // Text is written ahead of the children, whatever its place was in a parsed source. Empty text
    // adds no node.
    if (!element.text.empty()) node.append_child(pugi::node_pcdata).set_value(element.text.c_str());
    for (const XmlElement& child : element.children) Build(child, node);
}

}  // namespace

const XmlElement* XmlElement::Child(std::string_view childName) const {
    // The first match in document order wins. The pointer refers into the children vector, so
    // changing that vector can invalidate it.
    for (const XmlElement& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

bool ParseXml(std::string_view bytes, XmlElement& root, std::string* error) {
    const std::string declared = DeclaredEncoding(bytes);
    if (declared.empty()) return Parse(bytes, pugi::encoding_auto, root, error);
    return ParseXmlAs(bytes, declared, root, error);
}

bool ParseXmlAs(std::string_view bytes, std::string_view encoding, XmlElement& root, std::string* error) {
    std::string utf8;
    if (!ToUtf8(bytes, encoding, utf8, error)) return false;
    // The encoding is forced because the converted text still carries its old declaration, which
    // no longer matches the bytes.
    return Parse(utf8, pugi::encoding_utf8, root, error);
}

std::string WriteXml(const XmlElement& root) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    Build(root, doc);
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
    return out.str();
}

std::string XmlFloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buf[32];
    // Gives the shortest digits that read back as the same float, which fit easily in 32
    // characters. The exponent is then put in upper case: 1e-05 becomes "1E-05".
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, r.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

bool ParseXmlFloat(std::string_view text, float& out) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    // For " 1.5" plus a newline, the first kept index is 1 and the last is 3, which gives a length
    // of 3.
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (text == "INF" || text == "+INF") {
        out = std::numeric_limits<float>::infinity();
        return true;
    }
    if (text == "-INF") {
        out = -std::numeric_limits<float>::infinity();
        return true;
    }
    if (text == "NaN") {
        out = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    // from_chars takes no leading plus, so "+1.5" is cut to "1.5". "+-1" keeps its plus and
    // therefore fails below.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    // Only digits, one sign, a point and an exponent: from_chars alone would take "inf" and "nan".
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+' && c != 'e' &&
            c != 'E')
            return false;
    float value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number in range: "1.5.2" stops at the second point and "1e999"
    // overflows, so both are refused and the output stays unchanged.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace lh
