/*
 * Indexes the template files by name, reads the theme, and rewrites markup into elements of
 * registered types. In Expand, a tag that TypeInfo doesn't know is replaced by the file of that
 * name, filled in by Inclusion, and the result is expanded again; a known tag gets its styles
 * merged and its children expanded. Files are parsed when first asked for and kept. The theme must
 * be read before anything is expanded, because ApplyStyles looks styles up by name.
 */
#include "engine/markup/MarkupLibrary.h"

#include "core/Assets.h"
#include "engine/base/Values.h"
#include "engine/markup/TypeInfo.h"

#include <fmt/format.h>

#include <algorithm>

namespace tw {

namespace {

constexpr std::string_view THEME_FOLDER = "theme";
constexpr std::string_view KIT_TAG = "Kit";
constexpr int MAX_DEPTH = 100;

/// Removes the attribute and gives its value.
std::optional<std::string> Take(XmlElement& element, std::string_view name)
{
    const auto found = std::ranges::find(element.attributes, name, &XmlElement::Attribute::name);
    if (found == element.attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    element.attributes.erase(found);
    return value;
}

bool IsTrue(std::string_view text)
{
    // An empty text and "false" count as no; anything else, even "0", counts as yes.
    return !text.empty() && text != "false";
}

/// One use of another file as a tag: that file's elements, given the use's parameters, attributes and children.
class Inclusion {
public:
    Inclusion(const XmlElement& source, XmlElement usedAs) : use(std::move(usedAs))
    {
        const bool isKit = source.tag == KIT_TAG;
        if (isKit && source.children.size() != 1) source.Fail("a kit part has exactly one root");
        root = isKit ? source.children.front() : source;
        if (!isKit) return;
        // Taking the parameters out of the use leaves just the attributes meant for the root. With
        // `width="10"` on the kit and `width="20"` on the use, $width is 20 and the root gets no
        // `width` from the use.
        for (const auto& [name, fallback] : source.attributes) parameters[name] = Take(use, name).value_or(fallback);
    }

    XmlElement Build() &&
    {
        // Slots take their content out of `use` first. What is left goes to the end of the root,
        // and is refused if it names a slot.
        Fill(root);
        for (XmlElement& child : use.children) {
            if (const auto slot = child.Find("slot")) child.Fail(fmt::format("<{}> has no slot '{}'", use.tag, *slot));
            root.children.push_back(std::move(child));
        }
        for (const auto& [name, value] : use.attributes) {
            // These two add up: `A` on the root and `B` on the use give `A B`. Other attributes of
            // the use replace the root's.
            const auto own = name == "behaviour" || name == "ref" ? root.Find(name) : std::nullopt;
            root.Set(name, own ? fmt::format("{} {}", *own, value) : value);
        }
        root.file = use.file;
        root.line = use.line;
        return std::move(root);
    }

private:
    /// False when the element's `if` or `unless` leaves it out.
    bool Fill(XmlElement& element)
    {
        // Parameters go in before the conditions are read, so `if="$big"` works. Empty attributes
        // are dropped after the conditions, because a missing `if` counts as true and an empty one
        // as false.
        for (auto& attribute : element.attributes) attribute.value = Substitute(attribute.value, element);
        if (!IsTrue(Take(element, "if").value_or("true")) || IsTrue(Take(element, "unless").value_or(""))) return false;
        std::erase_if(element.attributes, [](const auto& attribute) { return Trim(attribute.value).empty(); });

        // The list is emptied and refilled in order, so content lands where its Slot stood. That
        // content isn't filled: this file's parameters don't apply to it.
        for (XmlElement& child : std::exchange(element.children, {})) {
            if (child.tag == "Slot")
                MoveContent(child.Find("name").value_or(""), element);
            else if (Fill(child))
                element.children.push_back(std::move(child));
        }
        return true;
    }

    void MoveContent(std::string_view slot, XmlElement& into)
    {
        for (XmlElement& child : std::exchange(use.children, {})) {
            const bool belongs = child.Find("slot").value_or("") == slot;
            if (belongs) Take(child, "slot");
            (belongs ? into : use).children.push_back(std::move(child));
        }
    }

    std::string Substitute(std::string text, const XmlElement& element) const
    {
        for (size_t at = text.find('$'); at != text.npos; at = text.find('$', at)) {
            size_t end = at + 1;
            while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
            const auto found = parameters.find(text.substr(at + 1, end - at - 1));
            if (found == parameters.end()) element.Fail(fmt::format("'{}' is no parameter", text.substr(at, end - at)));
            text.replace(at, end - at, found->second);
            // Going on behind the inserted value keeps a '$' in it from being read again. For
            // "x$a-1" with a = "20", the text becomes "x20-1" and the search resumes at 3.
            at += found->second.size();
        }
        return text;
    }

    XmlElement use;
    XmlElement root;
    StringMap<std::string> parameters;
};

} // namespace

MarkupLibrary::MarkupLibrary()
{
    for (const std::string_view folder : {"ui", "scenes"}) {
        for (const std::string& path : Assets::List(folder, ".xml")) {
            const auto [other, unique] = paths.emplace(std::filesystem::path(path).stem().string(), path);
            if (!unique) throw AssetError(path, "has the same name as " + other->second);
        }
    }
    ReadTheme();
}

void MarkupLibrary::ReadTheme()
{
    for (const std::string& path : Assets::List(THEME_FOLDER, ".xml")) {
        for (XmlElement& entry : XmlElement::Load(path).children) {
            if (entry.tag == "Values") {
                for (const auto& [name, value] : entry.attributes) DefineNamedValue(name, value);
                continue;
            }
            if (entry.tag != "Style") entry.Fail("a theme holds <Values> and <Style>");
            const std::string name(entry.Require("name"));
            Take(entry, "name");
            // Stored styles are already merged, so a style can build only on those read before it.
            // Its name is removed first, or styled elements would inherit it.
            ApplyStyles(entry);
            if (styles.contains(name)) entry.Fail(fmt::format("the style '{}' is defined twice", name));
            styles.emplace(name, std::move(entry));
        }
    }
}

std::vector<std::string> MarkupLibrary::StandaloneNames()
{
    std::vector<std::string> names;
    for (const auto& [name, path] : paths)
        if (Source(name).tag != KIT_TAG) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

const XmlElement& MarkupLibrary::Source(std::string_view name)
{
    if (const auto found = sources.find(name); found != sources.end()) return found->second;
    const auto path = paths.find(name);
    if (path == paths.end()) throw AssetError(name, "there is no such template");
    return sources.emplace(name, XmlElement::Load(path->second)).first->second;
}

XmlElement MarkupLibrary::ExpandFile(std::string_view name)
{
    const XmlElement& source = Source(name);
    if (source.tag != KIT_TAG) return Expand(source);
    // A kit part by itself acts as a use without attributes or children, so its parameters get
    // their fallbacks.
    return Expand(Inclusion(source, {.tag = std::string(name), .file = source.file, .line = source.line}).Build());
}

XmlElement MarkupLibrary::Expand(XmlElement element, int depth)
{
    // Depth counts nested children as well as inclusions, so a plain tree of more than 100 levels
    // below its root fails too.
    if (depth > MAX_DEPTH) element.Fail("the template includes itself");

    const TypeInfo* type = TypeInfo::Find(element.tag);
    if (!type) {
        // The file is looked up without asking TypeInfo again, so this form reaches a template
        // whose name is also a type's.
        if (element.tag == "Include") {
            element.tag = element.Require("template");
            Take(element, "template");
        }
        if (!Has(element.tag)) element.Fail(fmt::format("<{}> is no widget, behaviour or template", element.tag));
        const XmlElement& source = Source(element.tag);
        return Expand(Inclusion(source, std::move(element)).Build(), depth + 1);
    }

    ApplyStyles(element);
    // Such a type reads its children itself, so they stay as written and their tags need not be
    // types.
    if (type->TakesContent()) return element;
    for (XmlElement& child : element.children) child = Expand(std::move(child), depth + 1);
    return element;
}

// A style's attributes go first, so that the element's own are read last and win.
void MarkupLibrary::ApplyStyles(XmlElement& element) const
{
    const std::string names = Take(element, "style").value_or("");
    std::vector<XmlElement::Attribute> merged;
    const auto add = [&merged](const XmlElement& from) {
        for (const auto& attribute : from.attributes) {
            // Erasing first moves the attribute to the end: a=1 b=2 plus a=3 gives b=2 a=3. In
            // `style="Big Red"`, Red wins over Big.
            std::erase_if(merged, [&](const auto& earlier) { return earlier.name == attribute.name; });
            merged.push_back(attribute);
        }
    };
    for (const std::string_view name : Words(names)) {
        const auto style = styles.find(name);
        if (style == styles.end()) element.Fail(fmt::format("the theme has no style '{}'", name));
        add(style->second);
    }
    add(element);
    element.attributes = std::move(merged);
}

} // namespace tw
