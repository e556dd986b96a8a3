#pragma once
// XML documents as a plain element tree, for the few files the game keeps in XML (recorded hint
// strokes). Reading takes any encoding the byte-order mark or the declaration names; writing
// gives UTF-8 with a byte-order mark, the declaration and two spaces of indent per depth.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lh {

struct XmlElement {
    std::string name;
    // In document order.
    std::vector<std::pair<std::string, std::string>> attributes;
    // The text directly inside the element (its character data, joined).
    std::string text;
    std::vector<XmlElement> children;

    // The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;
};

// Parses a document and gives its root element. The encoding is the byte-order mark's, else the
// declaration's (any name iconv knows, "windows-1252" included), else UTF-8. False with a
// one-line reason in `error` when the bytes are not a well-formed document.
bool ParseXml(std::string_view bytes, XmlElement& root, std::string* error = nullptr);
// The same, with the bytes taken in this encoding whatever the declaration says.
bool ParseXmlAs(std::string_view bytes, std::string_view encoding, XmlElement& root,
                std::string* error = nullptr);
// The document text: UTF-8 byte-order mark, <?xml version="1.0" encoding="utf-8"?>, elements
// indented by two spaces, an element without text or children written empty ("<lines />").
std::string WriteXml(const XmlElement& root);

// XML Schema float text: the shortest text that reads back to the same float, exponent as
// "1E-05", and "INF", "-INF", "NaN".
std::string XmlFloatText(float value);
// Reads XML Schema float text (surrounding whitespace allowed); false on anything else.
bool ParseXmlFloat(std::string_view text, float& out);

}  // namespace lh
