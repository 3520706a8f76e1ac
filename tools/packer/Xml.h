#pragma once

#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The little of libxml2 that reading and rewriting a drawing takes.
namespace radever::packer::xml {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

/// Throws, naming the line, unless the text is well formed.
Document Parse(std::string_view text);
std::string Serialize(xmlNode* node);

std::vector<xmlNode*> Children(xmlNode* parent);
/// Every element below `root`, in document order.
std::vector<xmlNode*> Descendants(xmlNode* root);
std::string_view Name(const xmlNode* element);
std::string Text(const xmlNode* element);

std::optional<std::string> Attribute(const xmlNode* element, const char* name);
/// The attribute's numbers, separated by spaces; none when it is absent.
std::vector<double> Numbers(const xmlNode* element, const char* name);
double Number(const xmlNode* element, const char* name, double fallback);
void SetAttribute(xmlNode* element, const char* name, const std::string& value);
/// Turns the element into an empty one of another kind, keeping its attributes.
void Recast(xmlNode* element, const char* name);

}  // namespace radever::packer::xml
