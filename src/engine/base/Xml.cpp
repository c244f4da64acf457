/*
 * Parses XML with pugixml and copies it into a tree of elements that own their strings, so nothing
 * refers to the parser's document afterwards. Load reads a packaged file and hands it to Parse,
 * where Convert walks the elements depth first. That visits them in document order, so one
 * LineCounter finds all their lines in a single pass. Failures on an element go through Fail,
 * which throws with its file and line.
 */
#include "engine/base/Xml.h"

#include "core/Assets.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace tw {

namespace {

/// Turns byte offsets, asked for in rising order, into line numbers.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text(text) {}

    int LineAt(ptrdiff_t offset)
    {
        for (; position < offset && position < std::ssize(text); ++position) line += text[position] == '\n';
        return line;
    }

private:
    std::string_view text;
    ptrdiff_t position = 0;
    int line = 1;
};

XmlElement Convert(pugi::xml_node node, std::string_view file, LineCounter& lines)
{
    // The text is only the first run of character data directly inside the element: "x" for
    // <a>x<b/>y</a>.
    XmlElement element{.tag = node.name(), .text = node.text().get(), .file = std::string(file)};
    // Comes before the attributes, whose failure reports this line, and before the children, whose
    // offsets are larger.
    element.line = lines.LineAt(node.offset_debug());
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // pugixml accepts repeated attributes, so they are caught here; Find sees those added so
        // far.
        if (element.Find(attribute.name())) element.Fail(fmt::format("'{}' is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, file, lines));
    return element;
}

} // namespace

XmlElement XmlElement::Load(std::string_view assetPath)
{
    return Parse(Assets::Read(assetPath), assetPath);
}

XmlElement XmlElement::Parse(std::string_view xml, std::string_view file)
{
    LineCounter lines(xml);
    pugi::xml_document document;
    // load_buffer parses a copy, so `xml` stays intact for the counter to search for newlines.
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw AssetError(file, lines.LineAt(result.offset), result.description());
    return Convert(document.document_element(), file, lines);
}

std::optional<std::string_view> XmlElement::Find(std::string_view name) const
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    // The view points into this element, so setting the same attribute or destroying the element
    // can invalidate it.
    return found->value;
}

std::string_view XmlElement::Require(std::string_view name) const
{
    const auto value = Find(name);
    if (!value) Fail(fmt::format("<{}> needs '{}'", tag, name));
    return *value;
}

void XmlElement::Set(std::string_view name, std::string_view value)
{
    // Replacing in place keeps names unique and their order unchanged; a new attribute goes last.
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found != attributes.end())
        found->value = value;
    else
        attributes.push_back({std::string(name), std::string(value)});
}

void XmlElement::AllowOnly(std::initializer_list<std::string_view> names) const
{
    for (const Attribute& attribute : attributes)
        if (std::ranges::find(names, attribute.name) == names.end())
            Fail(fmt::format("<{}> has no attribute '{}'", tag, attribute.name));
}

void XmlElement::Fail(std::string_view reason) const
{
    throw AssetError(file, line, reason);
}

} // namespace tw
