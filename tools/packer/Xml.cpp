/*
 * Wraps libxml2 so that a drawing can be parsed, walked, edited in place and written back as text.
 * Parse returns the owning Document, and the node pointers that the other functions take and
 * return point into that tree, so the Document must outlive them. Strings that libxml2 allocates
 * pass through Adopt, which copies and frees them.
 */
#include "Xml.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace radever::packer::xml {
namespace {

const xmlChar* Chars(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// Null becomes nullopt, which keeps an absent attribute distinct from an empty one.
std::optional<std::string> Adopt(xmlChar* text) {
  const std::unique_ptr<xmlChar, xmlFreeFunc> owned{text, xmlFree};
  if (!owned) return std::nullopt;
  return reinterpret_cast<const char*>(owned.get());
}

}  // namespace

Document Parse(std::string_view text) {
  // The parser prints nothing itself; its last error goes into the exception below instead.
  constexpr int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  Document document{xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", options), xmlFreeDoc};
  if (document) return document;
  const xmlError* error = xmlGetLastError();
  throw std::runtime_error{error ? fmt::format("line {}: {}", error->line, error->message) : "it is empty"};
}

std::string Serialize(xmlNode* node) {
  const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer{xmlBufferCreate(), xmlBufferFree};
  xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
  return reinterpret_cast<const char*>(xmlBufferContent(buffer.get()));
}

std::vector<xmlNode*> Children(xmlNode* parent) {
  std::vector<xmlNode*> children;
  for (xmlNode* child = xmlFirstElementChild(parent); child; child = xmlNextElementSibling(child)) {
    children.push_back(child);
  }
  return children;
}

// Each element precedes its own descendants: a holding b, followed by c, gives a, b, c.
std::vector<xmlNode*> Descendants(xmlNode* root) {
  std::vector<xmlNode*> found;
  for (xmlNode* child : Children(root)) {
    found.push_back(child);
    std::ranges::copy(Descendants(child), std::back_inserter(found));
  }
  return found;
}

std::string_view Name(const xmlNode* element) { return reinterpret_cast<const char*>(element->name); }

std::string Text(const xmlNode* element) { return Adopt(xmlNodeGetContent(element)).value_or(""); }

std::optional<std::string> Attribute(const xmlNode* element, const char* name) {
  return Adopt(xmlGetProp(element, Chars(name)));
}

// Reading stops at the first word that is no number, so "4 8 none 2" gives 4 and 8.
std::vector<double> Numbers(const xmlNode* element, const char* name) {
  std::istringstream words{Attribute(element, name).value_or("")};
  return {std::istream_iterator<double>{words}, {}};
}

double Number(const xmlNode* element, const char* name, double fallback) {
  const auto numbers = Numbers(element, name);
  return numbers.empty() ? fallback : numbers.front();
}

void SetAttribute(xmlNode* element, const char* name, const std::string& value) {
  xmlSetProp(element, Chars(name), Chars(value.c_str()));
}

void Recast(xmlNode* element, const char* name) {
  xmlNodeSetName(element, Chars(name));
  // This frees the children, so pointers to them from an earlier Children or Descendants call
  // dangle.
  xmlNodeSetContent(element, nullptr);
}

}  // namespace radever::packer::xml
